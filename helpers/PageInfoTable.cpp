#include "helpers/PageInfoTable.h"

#include "helpers/CSVReader.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/OptionKeyTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <list>
#include <map>
#include <memory>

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

// Column n of a row; a row shorter than that reads as empty there.
CString Column(const CStringArray& row, int n) {
    return n < row.GetSize() ? row[n] : CString();
}

int IntColumn(const CStringArray& row, int n) {
    return std::atoi(Column(row, n));
}

int FlagColumn(const CStringArray& row, int n) {
    return IntColumn(row, n) != 0 ? 1 : 0;
}

PageInfoItem ReadItem(const CStringArray& row) {
    PageInfoItem item;
    item.order = IntColumn(row, 6);
    item.controlId = IntColumn(row, 7);
    item.text = Column(row, 8);
    item.setText = FlagColumn(row, 9);
    item.groupLabel = Column(row, 10);
    item.controlKind = IntColumn(row, 12);
    item.rectMode = IntColumn(row, 13);
    item.left = IntColumn(row, 14);
    item.top = IntColumn(row, 15);
    item.right = IntColumn(row, 16);
    item.bottom = IntColumn(row, 17);
    item.showState = IntColumn(row, 19);
    item.jobKindList = Column(row, 20);
    item.key = Column(row, 21);
    item.listed = FlagColumn(row, 22);
    item.colorModeList = Column(row, 23);
    item.bulkEditBox = IntColumn(row, 24);
    item.templateBox = IntColumn(row, 25);
    item.commonBox = IntColumn(row, 26);
    item.buildRole = IntColumn(row, 27);
    item.helpId = IntColumn(row, 28);
    CString texts = Column(row, 29);
    for (int i = 0; i < kConditionCount; ++i) {
        const CString token = CutFirstToken(texts, ";;");
        if (token.IsEmpty())
            break;
        item.conditions[std::size_t(i)] = token;
    }
    item.action = Column(row, 30);
    item.linkedPages = Column(row, 31);
    item.modelTypeList = Column(row, 32);
    return item;
}

// The items of one page in their order. Items of order 0 are appended; any other item goes directly
// after the last present item whose order is not larger (items of order 0 count with 0), or first
// when all are larger. That item is always one of the items smaller than everything after them, so
// only those are kept in a map by order: each item is placed in logarithmic time, in any input order.
class ItemPlacer {
public:
    void Clear() {
        items_.clear();
        smallest_.clear();
    }
    void Place(PageInfoItem item) {
        const int order = item.order;
        auto at = items_.end();
        if (order == 0) {
            smallest_.erase(smallest_.lower_bound(0), smallest_.end());
        } else {
            const auto above = smallest_.upper_bound(order);
            at = above == smallest_.begin() ? items_.begin() : std::next(std::prev(above)->second);
        }
        smallest_[order] = items_.insert(at, std::move(item));
    }
    std::vector<PageInfoItem> Take() {
        std::vector<PageInfoItem> items(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
        Clear();
        return items;
    }

private:
    std::list<PageInfoItem> items_;
    std::map<int, std::list<PageInfoItem>::iterator> smallest_;
};

} // namespace

const std::vector<PageInfoItem>& PageInfoItems::Empty() {
    static const std::vector<PageInfoItem> none;
    return none;
}

CPageInfoTable::CPageInfoTable(const CString& path) : m_path(path) {
    Load();
}

BOOL CPageInfoTable::Open() {
    if (m_path.IsEmpty())
        return FALSE;
    CFileException error;
    if (m_file.Open(m_path, CFile::modeRead | CFile::typeText | CFile::modeRegularOnly, &error)) {
        m_file.SetReadLimit(kMaxFileSize);
        return TRUE;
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
    // Line by line: the rows of the whole file are never held beside the items made of them.
    try {
        CString line;
        Parse([this, &line](CStringArray& row) {
            if (!m_file.ReadString(line))
                return false;
            row.RemoveAll();
            CCSVReader::SplitLine(line, row);
            return true;
        });
    } catch (CException* e) {
        // A file that cannot be read to its end leaves the table empty.
        m_entries.clear();
        m_listed.clear();
        e->ReportError();
        e->Delete();
        m_file.Abort();
        return;
    }
    // Read-only: closing cannot lose anything, so the closing that never throws will do.
    m_file.Abort();
}

void CPageInfoTable::Parse(const std::function<bool(CStringArray&)>& nextRow) {
    // The items stay with their page's placer until the end, so that a page reopened any number of
    // times is never copied.
    std::array<ItemPlacer, kPageIdCount> placers;
    PageInfoEntry current; // no page yet: id -1
    CStringArray row;
    while (nextRow(row)) {
        if (Column(row, 0) == "#")
            continue;

        PageInfoEntry rowEntry;
        rowEntry.name = Column(row, 1);
        rowEntry.pageId = IntColumn(row, 2);
        rowEntry.number = IntColumn(row, 3);
        rowEntry.caption = Column(row, 4);
        rowEntry.order = IntColumn(row, 5);
        if (IsValidPageId(rowEntry.pageId) && !rowEntry.caption.IsEmpty() && rowEntry.pageId != current.pageId) {
            if (IsValidPageId(current.pageId) && current.order != 0)
                InsertSorted(std::move(current));
            const int earlier = FindPageIndex(rowEntry.pageId, 0);
            if (earlier >= 0) {
                // A page read before is reopened: it keeps its own name, caption and order.
                current = std::move(m_entries[std::size_t(earlier)]);
                RemoveAt(earlier);
            } else {
                current = std::move(rowEntry);
                placers[std::size_t(current.pageId)].Clear();
            }
        }

        PageInfoItem item = ReadItem(row);
        if (item.controlId < kFirstControlId || item.controlId > kLastControlId)
            continue;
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

CPageInfoTable* GetPageInfoTable(const CString& path) {
    if (!g_pageInfoTable && !path.IsEmpty())
        g_pageInfoTable = new CPageInfoTable(path);
    return g_pageInfoTable;
}

void DeletePageInfoTable() {
    delete g_pageInfoTable;
    g_pageInfoTable = nullptr;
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
