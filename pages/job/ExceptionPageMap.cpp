/*
 * Parses page-range texts and keeps the exception page list in step with a page map of the pages
 * each entry covers. Load and RemoveEntry rebuild the map from the entries' texts.
 * InsertExceptionPage and RemovePages edit the map directly, and RebuildEntries then turns the map
 * back into entries, one per run of pages. Entry ids tie map entries to list entries, so the map
 * only matches the ids the list carries at the time.
 */
#include "pages/job/ExceptionPageMap.h"

#include "helpers/StringHelpers.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

// atol: blanks skipped, an optional sign, digits up to the first other character; saturates.
int ReadNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() &&
           (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' || s[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Capping at each digit keeps the long long from overflowing however many digits follow;
        // "99999999999" gives INT_MAX.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return int(negative ? -value : value);
}

int Bounded(int page) {
    // A 0 from a missing number becomes page 1, so "-5" maps from page 1.
    return std::clamp(page, 1, kLastExceptionPage);
}

// A part of a range text from the editor's lists, bounded to the pages an exception page can have;
// last stays 0 for an open part.
void ParseBoundedPart(const CString& part, int& first, int& last) {
    ParsePageRange(part, first, last, false);
    first = Bounded(first);
    if (last != 0)
        last = Bounded(last);
}

} // namespace

void ParsePageRange(const CString& text, int& first, int& last, bool openEnd) {
    const std::string_view s = text.view();
    const std::size_t dash = s.find('-');
    if (dash == std::string_view::npos) {
        first = last = ReadNumber(s);
        return;
    }
    first = ReadNumber(s.substr(0, dash));
    std::string_view after = s.substr(dash + 1);
    // Anything after a second dash is ignored: "3-7-9" gives 3 and 7.
    after = after.substr(0, after.find('-'));
    last = ReadNumber(after);
    if (openEnd && last == 0)
        last = kLastExceptionPage;
}

std::vector<CString> SplitCommaList(const CString& text) {
    std::vector<CString> parts;
    const int count = CountCommaFields(text);
    for (int i = 0; i < count; ++i)
        parts.push_back(GetDelimitedField(text, i, ','));
    return parts;
}

CString NormalizePageRangeText(const CString& text) {
    CString result;
    for (const CString& part : SplitCommaList(text)) {
        int first = 0, last = 0;
        ParsePageRange(part, first, last, false);
        // A part that starts with "-" has no first page; with first 0 it is written from page 1.
        if (part.view().substr(0, 1) == "-")
            first = 0;
        CString piece;
        if (first == last)
            piece.Format("%d", first);
        else if (last == 0)
            piece.Format("%d-", first);
        else if (first == 0)
            piece.Format("1-%d", last);
        else
            piece.Format("%d-%d", first, last);
        if (!result.IsEmpty())
            result += ",";
        result += piece;
    }
    return result;
}

void ExceptionPageMap::Load(const std::vector<ddb::ExceptionPageRecord>& records) {
    entries_.clear();
    for (const ddb::ExceptionPageRecord& record : records)
        entries_.push_back({0, record});
    // RenumberEntries also sets the next id past the loaded entries, which the map rebuild does
    // not.
    RenumberEntries();
    RebuildPageMap();
}

std::vector<ddb::ExceptionPageRecord> ExceptionPageMap::Records() const {
    std::vector<ddb::ExceptionPageRecord> records;
    for (const ExceptionPageEntry& entry : entries_)
        records.push_back(entry.record);
    return records;
}

void ExceptionPageMap::Clear() {
    entries_.clear();
    map_.clear();
    nextEntryId_ = 0;
}

void ExceptionPageMap::RenumberEntries() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].id = int(i);
    nextEntryId_ = int(entries_.size());
}

void ExceptionPageMap::SortMap() {
    std::stable_sort(map_.begin(), map_.end(),
                     [](const PageMapEntry& a, const PageMapEntry& b) { return a.page < b.page; });
}

void ExceptionPageMap::RebuildPageMap() {
    map_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The map uses list positions as ids, so each entry's id is reset to its position here
        // too.
        entries_[i].id = int(i);
        for (const CString& part : SplitCommaList(entries_[i].record.pageRange)) {
            int first = 0, last = 0;
            ParseBoundedPart(part, first, last);
            // An open part is one map entry at its first page; a closed part gets one entry per
            // page, so "3-5,9-" maps 3, 4, 5 and an open 9.
            if (last == 0) {
                map_.push_back({int(i), first, 1});
                continue;
            }
            for (int page = first; page <= last; ++page)
                map_.push_back({int(i), page, 0});
        }
    }
    SortMap();
}

const ExceptionPageEntry* ExceptionPageMap::FindEntryById(int id) const {
    for (const ExceptionPageEntry& entry : entries_)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

int ExceptionPageMap::FindOverlappingEntry(const CString& text, int skip) const {
    for (const CString& part : SplitCommaList(text)) {
        int first = 0, last = 0;
        ParsePageRange(part, first, last, false);
        if (last == 0)
            last = kLastExceptionPage;
        for (const PageMapEntry& mapped : map_) {
            // An open map entry covers its page and every later one, so a part shares it once the
            // part reaches it; e.g. an open 10 and the text "3-12" share pages.
            const bool shared = mapped.open ? last >= mapped.page : first <= mapped.page && mapped.page <= last;
            if (!shared)
                continue;
            // Map entries name ids; the id is turned back into a list position for the caller.
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].id == mapped.entryId && int(i) != skip)
                    return int(i);
        }
    }
    return -1;
}

void ExceptionPageMap::RemovePageRange(int first, int last) {
    std::erase_if(map_, [&](const PageMapEntry& e) { return first <= e.page && e.page <= last; });
}

void ExceptionPageMap::InsertExceptionPage(const ddb::ExceptionPageRecord& record) {
    bool remembered = false;
    int openId = 0, openPage = 0;
    for (const CString& part : SplitCommaList(record.pageRange)) {
        int first = 0, last = 0;
        ParseBoundedPart(part, first, last);
        // Remembers the last open map entry found, whose range the part may cut in two.
        for (const PageMapEntry& mapped : map_)
            if (mapped.open) {
                remembered = true;
                openId = mapped.entryId;
                openPage = mapped.page;
            }
        const int id = TakeNextEntryId();
        if (last != 0) {
            RemovePageRange(first, last);
            for (int page = first; page <= last; ++page)
                map_.push_back({id, page, 0});
            // Traced: the map "5-" (open 5) and the record "10-12" give pages 10-12 to the new id,
            // 6-9 to the old one and a new open 13. RebuildEntries turns these into "5-9", "10-12"
            // and "13-".
            if (remembered && openPage <= last) {
                for (int page = openPage + 1; page <= first - 1; ++page)
                    map_.push_back({openId, page, 0});
                if (last + 1 <= kLastExceptionPage)
                    map_.push_back({openId, last + 1, 1});
            }
        } else {
            // An open part removes every page from first on, including a later open entry; the old
            // open range keeps only the pages before first.
            RemovePageRange(first, kLastExceptionPage);
            if (remembered)
                for (int page = openPage + 1; page <= first - 1; ++page)
                    map_.push_back({openId, page, 0});
            map_.push_back({id, first, 1});
        }
        // Each part gets its own id and entry, each with a copy of the whole record;
        // RebuildEntries later sets each text from the map.
        entries_.push_back({id, record});
    }
    SortMap();
}

void ExceptionPageMap::RemovePages(const CString& text) {
    for (const CString& part : SplitCommaList(text)) {
        int first = 0, last = 0;
        ParseBoundedPart(part, first, last);
        RemovePageRange(first, last == 0 ? kLastExceptionPage : last);
    }
}

void ExceptionPageMap::RebuildEntries() {
    std::vector<ExceptionPageEntry> rebuilt;
    std::size_t i = 0;
    while (i < map_.size()) {
        std::size_t end = i + 1;
        // A run continues while the id stays the same and each page is at most one past the one
        // before.
        while (end < map_.size() && map_[end].entryId == map_[i].entryId && map_[end].page <= map_[end - 1].page + 1)
            ++end;
        const PageMapEntry& head = map_[i];
        const PageMapEntry& tail = map_[end - 1];
        ExceptionPageEntry entry;
        // The record's other fields come from the old entry with that id; an id without one leaves
        // a default record.
        if (const ExceptionPageEntry* old = FindEntryById(head.entryId))
            entry.record = old->record;
        // Only the map's last run can be written open; an open entry inside the map ends its run
        // as a closed range.
        if (end == map_.size() && tail.open)
            entry.record.pageRange.Format("%d-", head.page);
        else if (head.page == tail.page)
            entry.record.pageRange.Format("%d", head.page);
        else
            entry.record.pageRange.Format("%d-%d", head.page, tail.page);
        // New ids count on from nextEntryId_, so they no longer match positions until renumbered.
        entry.id = TakeNextEntryId();
        rebuilt.push_back(entry);
        i = end;
    }
    entries_ = std::move(rebuilt);
}

void ExceptionPageMap::RemoveEntry(int position) {
    if (position < 0 || position >= int(entries_.size()))
        return;
    entries_.erase(entries_.begin() + position);
    RenumberEntries();
    RebuildPageMap();
}
