#include "helpers/PageInfoTable.h"

#include "platform/base/cp932.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/OptionKeyTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <future>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace {

enum : UINT {
    kIdsPageInfoMissing = 18502,
    kIdsPageInfoError = 18503,
};
constexpr UINT kErrorIcon = 0x00000010; // the stop icon of a message box

constexpr int kFirstControlId = 16500;
constexpr int kLastControlId = 18499;
constexpr int kConditionCount = 10;
constexpr std::size_t kPageIdCount = 46;

CPageInfoTable* g_pageInfoTable = nullptr;

// The columns of one line of the file, viewed in the text read (no copy). The texts before, between
// and after its TABs; a line without any TAB has no columns at all. Columns past the last one read are
// never needed and are not split off.
class Row {
public:
    static constexpr int kColumns = 33;

    explicit Row(std::string_view line) {
        // One pass by characters: a TAB is never the second byte of a double-byte character.
        std::size_t start = 0;
        bool sawTab = false;
        for (std::size_t pos = 0; pos < line.size() && count_ < kColumns;) {
            const auto c = static_cast<unsigned char>(line[pos]);
            if (c == '\t') {
                columns_[std::size_t(count_++)] = line.substr(start, pos - start);
                start = ++pos;
                sawTab = true;
            } else {
                pos += cp932::IsLeadByte(c) && pos + 1 < line.size() ? 2 : 1;
            }
        }
        if (sawTab && count_ < kColumns)
            columns_[std::size_t(count_++)] = line.substr(start);
    }

    // Column n; a row shorter than that reads as empty there.
    std::string_view Text(int n) const { return n < count_ ? columns_[std::size_t(n)] : std::string_view(); }
    CString String(int n) const { return CString(Text(n)); }
    // As atoi reads the column.
    int Int(int n) const {
        const std::string_view text = Text(n);
        char digits[32];
        if (text.size() < sizeof digits) {
            text.copy(digits, text.size());
            digits[text.size()] = '\0';
            return std::atoi(digits);
        }
        return std::atoi(std::string(text).c_str());
    }
    int Flag(int n) const { return Int(n) != 0 ? 1 : 0; }

private:
    std::array<std::string_view, kColumns> columns_{};
    int count_ = 0;
};

PageInfoItem ReadItem(const Row& row) {
    PageInfoItem item;
    item.order = row.Int(6);
    item.controlId = row.Int(7);
    item.text = row.String(8);
    item.setText = row.Flag(9);
    item.groupLabel = row.String(10);
    item.controlKind = row.Int(12);
    item.rectMode = row.Int(13);
    item.left = row.Int(14);
    item.top = row.Int(15);
    item.right = row.Int(16);
    item.bottom = row.Int(17);
    item.showState = row.Int(19);
    item.jobKindList = row.String(20);
    item.key = row.String(21);
    item.listed = row.Flag(22);
    item.colorModeList = row.String(23);
    item.bulkEditBox = row.Int(24);
    item.templateBox = row.Int(25);
    item.commonBox = row.Int(26);
    item.buildRole = row.Int(27);
    item.helpId = row.Int(28);
    if (!row.Text(29).empty()) {
        CString texts = row.String(29);
        for (int i = 0; i < kConditionCount; ++i) {
            const CString token = CutFirstToken(texts, ";;");
            if (token.IsEmpty())
                break;
            item.conditions.Add(token);
        }
    }
    item.action = row.String(30);
    item.linkedPages = row.String(31);
    item.modelTypeList = row.String(32);
    return item;
}

// The items of one page in their order. Items of order 0 are appended; any other item goes directly
// after the last present item whose order is not larger (items of order 0 count with 0), or first
// when all are larger. That item is always one of the items smaller than everything after them, so
// only those are kept in a map by order: each item is placed in logarithmic time, in any input order.
// The items stay where they were read; only their numbers are placed, and the items are moved once,
// into their order, at the end.
class ItemPlacer {
public:
    void Clear() {
        read_.clear();
        order_.clear();
        smallest_.clear();
    }
    void Place(PageInfoItem item) {
        const int order = item.order;
        auto at = order_.end();
        if (order == 0) {
            smallest_.erase(smallest_.lower_bound(0), smallest_.end());
        } else {
            const auto above = smallest_.upper_bound(order);
            at = above == smallest_.begin() ? order_.begin() : std::next(std::prev(above)->second);
        }
        smallest_[order] = order_.insert(at, read_.size());
        read_.push_back(std::move(item));
    }
    std::vector<PageInfoItem> Take() {
        std::vector<PageInfoItem> items;
        items.reserve(read_.size());
        for (const std::size_t index : order_)
            items.push_back(std::move(read_[index]));
        Clear();
        return items;
    }

private:
    std::vector<PageInfoItem> read_;
    std::list<std::size_t> order_;
    std::map<int, std::list<std::size_t>::iterator> smallest_;
};

// The next line of text from at (moved past it), without its line end; CRLF ends a line as LF does.
// False when no line is left.
bool NextLine(std::string_view text, std::size_t& at, std::string_view& line) {
    if (at >= text.size())
        return false;
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
        line = text.substr(at);
        at = text.size();
        return true;
    }
    line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    at = end + 1;
    return true;
}

} // namespace

const CString& PageInfoConditions::None() {
    static const CString none;
    return none;
}

const std::vector<PageInfoItem>& PageInfoItems::Empty() {
    static const std::vector<PageInfoItem> none;
    return none;
}

CPageInfoTable::CPageInfoTable(const CString& path) : m_path(path) {
    Load();
}

CPageInfoTable::CPageInfoTable(const CString& path, Quiet) : m_path(path), m_quiet(true) {
    Load();
}

std::unique_ptr<CPageInfoTable> CPageInfoTable::LoadQuietly(const CString& path) {
    std::unique_ptr<CPageInfoTable> table(new CPageInfoTable(path, Quiet{}));
    if (table->m_failed)
        table.reset();
    return table;
}

BOOL CPageInfoTable::Open() {
    if (m_path.IsEmpty())
        return FALSE;
    CFileException error;
    if (m_file.Open(m_path, CFile::modeRead | CFile::typeText | CFile::modeRegularOnly, &error)) {
        m_file.SetReadLimit(kMaxFileSize);
        return TRUE;
    }
    if (m_quiet) {
        m_failed = true;
        return FALSE;
    }
    CString format;
    CString message;
    if (error.m_lOsError == LONG(ERROR_BAD_FILE_TYPE)) {
        error.ReportError(kErrorIcon);
        return FALSE;
    }
    if (error.m_cause == CFileException::fileNotFound) {
        format.LoadString(kIdsPageInfoMissing);
        message.Format(format, static_cast<LPCTSTR>(m_path));
    } else {
        format.LoadString(kIdsPageInfoError);
        message.Format(format, error.m_cause, static_cast<LPCTSTR>(m_path));
    }
    hv::ReportMessage(message, kErrorIcon);
    return FALSE;
}

void CPageInfoTable::Load() {
    if (!Open())
        return;
    // The file is read whole (it is small, and capped) and parsed in place: each line's columns are
    // viewed in the text, so that only the items' own texts are copied out of it.
    std::string text;
    try {
        char block[16384];
        for (UINT got = 0; (got = m_file.Read(block, sizeof block)) > 0;)
            text.append(block, got);
    } catch (CException* e) {
        // A file that cannot be read to its end leaves the table empty.
        if (m_quiet)
            m_failed = true;
        else
            e->ReportError();
        e->Delete();
        m_file.Abort();
        return;
    }
    // Read-only: closing cannot lose anything, so the closing that never throws will do.
    m_file.Abort();
    Parse(text);
}

void CPageInfoTable::Parse(std::string_view text) {
    // The items stay with their page's placer until the end, so that a page reopened any number of
    // times is never copied.
    std::array<ItemPlacer, kPageIdCount> placers;
    PageInfoEntry current; // no page yet: id -1
    std::size_t at = 0;
    std::string_view line;
    while (NextLine(text, at, line)) {
        const Row row(line);
        if (row.Text(0) == "#")
            continue;

        const int pageId = row.Int(2);
        if (IsValidPageId(pageId) && !row.Text(4).empty() && pageId != current.pageId) {
            if (IsValidPageId(current.pageId) && current.order != 0)
                InsertSorted(std::move(current));
            const int earlier = FindPageIndex(pageId, 0);
            if (earlier >= 0) {
                // A page read before is reopened: it keeps its own name, caption and order.
                current = std::move(m_entries[std::size_t(earlier)]);
                RemoveAt(earlier);
            } else {
                current = PageInfoEntry();
                current.name = row.String(1);
                current.pageId = pageId;
                current.number = row.Int(3);
                current.caption = row.String(4);
                current.order = row.Int(5);
                placers[std::size_t(current.pageId)].Clear();
            }
        }

        const int controlId = row.Int(7);
        if (controlId < kFirstControlId || controlId > kLastControlId)
            continue;
        PageInfoItem item = ReadItem(row);
        if (item.listed)
            m_listed.push_back(item);
        if (IsValidPageId(current.pageId))
            placers[std::size_t(current.pageId)].Place(std::move(item));
    }
    if (IsValidPageId(current.pageId) && !current.caption.IsEmpty() && current.order != 0)
        InsertSorted(std::move(current));
    for (PageInfoEntry& entry : m_entries)
        entry.items = placers[std::size_t(entry.pageId)].Take();
    // An other-settings page without a shown item would be an empty page in the list: it is not opened.
    std::erase_if(m_entries, [](const PageInfoEntry& entry) {
        return IsOtherSettingsPage(entry.pageId) &&
               std::none_of(entry.items.begin(), entry.items.end(),
                            [](const PageInfoItem& item) { return item.showState != 0; });
    });
    m_listed.shrink_to_fit();
}

void CPageInfoTable::InsertSorted(PageInfoEntry entry) {
    auto it = m_entries.begin();
    while (it != m_entries.end() && it->order < entry.order)
        ++it;
    m_entries.insert(it, std::move(entry));
}

void CPageInfoTable::RemoveAt(int index) {
    if (index >= 0 && index < GetPageCount())
        m_entries.erase(m_entries.begin() + index);
}

PageInfoEntry CPageInfoTable::GetPageEntry(int index) const {
    return index >= 0 && index < GetPageCount() ? m_entries[std::size_t(index)] : PageInfoEntry();
}

int CPageInfoTable::GetPageId(int index) const {
    return index >= 0 && index < GetPageCount() ? m_entries[std::size_t(index)].pageId : -1;
}

CString CPageInfoTable::GetPageName(int index) const {
    return index >= 0 && index < GetPageCount() ? m_entries[std::size_t(index)].name : CString();
}

CString CPageInfoTable::GetPageCaption(int index) const {
    return index >= 0 && index < GetPageCount() ? m_entries[std::size_t(index)].caption : CString();
}

int CPageInfoTable::FindPageIndex(int id, int group) const {
    if (group == 0) {
        for (int i = 0; i < GetPageCount(); ++i)
            if (m_entries[std::size_t(i)].pageId == id)
                return i;
        return -1;
    }
    const bool familyWanted = IsLayoutFamilyPage(id);
    bool familySeen = false;
    int extra = 0;
    for (int i = 0; i < GetPageCount(); ++i) {
        const int pageId = m_entries[std::size_t(i)].pageId;
        const bool family = IsLayoutFamilyPage(pageId);
        if (pageId == id || (familyWanted && family))
            return i - extra;
        if (family) {
            if (familySeen)
                ++extra;
            familySeen = true;
        }
    }
    return -1;
}

PageInfoItem CPageInfoTable::FindListedItem(const CString& key) const {
    for (const PageInfoItem& item : m_listed)
        if (ddb::IsSameKey(item.key.view(), key.view()))
            return item;
    return PageInfoItem();
}

CString CPageInfoTable::FindPageNameOfKey(const CString& key) const {
    for (const PageInfoEntry& entry : m_entries)
        for (const PageInfoItem& item : entry.items)
            if (ddb::IsSameKey(item.key.view(), key.view()))
                return entry.name;
    return CString();
}

void CPageInfoTable::RemoveBulkEditPages() {
    RemoveAt(FindPageIndex(1, 0));
    RemoveAt(FindPageIndex(2, 0));
}

namespace {

// The table being read ahead, and the path it is read from; started and taken on the program's thread.
struct Preload {
    CString path;
    std::future<std::unique_ptr<CPageInfoTable>> table;
};

Preload& ThePreload() {
    static Preload preload;
    return preload;
}

// The table read ahead for path, or null (none, another path, or a file that could not be read).
std::unique_ptr<CPageInfoTable> TakePreloaded(const CString& path) {
    Preload& preload = ThePreload();
    if (!preload.table.valid())
        return nullptr;
    std::unique_ptr<CPageInfoTable> table = preload.table.get();
    const bool same = preload.path == path;
    preload.path.Empty();
    return same ? std::move(table) : nullptr;
}

} // namespace

CPageInfoTable* GetPageInfoTable(const CString& path) {
    if (!g_pageInfoTable && !path.IsEmpty()) {
        std::unique_ptr<CPageInfoTable> preloaded = TakePreloaded(path);
        g_pageInfoTable = preloaded ? preloaded.release() : new CPageInfoTable(path);
    }
    return g_pageInfoTable;
}

void DeletePageInfoTable() {
    delete g_pageInfoTable;
    g_pageInfoTable = nullptr;
}

void PreloadPageInfoTable(const CString& path) {
    EndPageInfoTablePreload();
    if (path.IsEmpty() || g_pageInfoTable)
        return;
    Preload& preload = ThePreload();
    try {
        preload.table = std::async(std::launch::async, [path] { return CPageInfoTable::LoadQuietly(path); });
        preload.path = path;
    } catch (const std::system_error&) {
        // no thread: the table is read when first needed
    }
}

void EndPageInfoTablePreload() {
    Preload& preload = ThePreload();
    if (preload.table.valid())
        preload.table.get();
    preload.path.Empty();
}

CString MakePageInfoPath(const CString& fileName) {
    CString path = fileName;
    AdjustPathToResourceFolder(path);
    if (hv::FindLastSeparator(path) < 0)
        path = MakeModuleFolderPath(path);
    return path;
}

int MapPageInfoDeviceCode(int code) {
    switch (code) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 0;
    default:
        return -1;
    }
}
