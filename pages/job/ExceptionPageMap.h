#pragma once
// The special page editor's working list of exception pages with its page map: every page that an
// exception page covers, by page, so that a new range can take over the pages it shares with the
// ranges already there. An open range "N-" is one map entry standing for N and every later page.

#include "optionmodel/SpecialPageRecords.h"

#include <vector>

// The largest page of an exception page's range.
inline constexpr int kLastExceptionPage = 65535;

// One part of a page-range text: "N" gives N and N, "N-M" N and M, "N-" N and 0 (with openEnd:
// 65535), "-M" 0 and M. Numbers read as atol reads them (blanks skipped, up to the first non-digit);
// a field without digits counts 0; a number too large for an int stays at the largest int.
void ParsePageRange(const CString& text, int& first, int& last, bool openEnd);
// The ","-separated parts of a page-range text, in order.
std::vector<CString> SplitCommaList(const CString& text);
// "3-3" becomes "3", "-5" becomes "1-5", "5-" stays open; the parts joined by ",".
CString NormalizePageRangeText(const CString& text);

struct ExceptionPageEntry {
    int id = 0;
    ddb::ExceptionPageRecord record;
};

struct PageMapEntry {
    int entryId = 0;
    int page = 0;
    int open = 0; // 1: this page and every later page
};

class ExceptionPageMap {
public:
    // The working list becomes one entry per record, ids renumbered, the map built from the texts.
    void Load(const std::vector<ddb::ExceptionPageRecord>& records);
    std::vector<ddb::ExceptionPageRecord> Records() const;
    void Clear();

    const std::vector<ExceptionPageEntry>& Entries() const { return entries_; }
    std::vector<ExceptionPageEntry>& Entries() { return entries_; }
    const std::vector<PageMapEntry>& Map() const { return map_; }
    int Count() const { return int(entries_.size()); }

    // Ids become the list positions 0, 1, 2 ... and the next id the count.
    void RenumberEntries();
    // The map from every entry's text, stable-sorted by page. Every part is bounded to pages
    // 1-65535 first, so a stored range however large maps at most 65535 pages.
    void RebuildPageMap();
    // The list position of an exception page other than the one at skip that shares a page with
    // text; -1 when none does.
    int FindOverlappingEntry(const CString& text, int skip) const;
    // The record's parts take over every page they share with the map; what remains of an open
    // range before and after a part stays with its old entry. Each part becomes an entry of its own.
    void InsertExceptionPage(const ddb::ExceptionPageRecord& record);
    // Every page of every part of text leaves the map (an open part N- as N to 65535).
    void RemovePages(const CString& text);
    // The list rebuilt from the map: one entry per run of consecutive pages of one entry, in page
    // order, each a copy of its old entry's record with the run as its text.
    void RebuildEntries();
    void RemoveEntry(int position);

private:
    int TakeNextEntryId() { return nextEntryId_++; }
    const ExceptionPageEntry* FindEntryById(int id) const;
    void SortMap();
    void RemovePageRange(int first, int last);

    std::vector<ExceptionPageEntry> entries_;
    std::vector<PageMapEntry> map_;
    int nextEntryId_ = 0;
};
