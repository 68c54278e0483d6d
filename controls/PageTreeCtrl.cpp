/*
 * Fills a tree control with the pages of a page-information table and, under each page, the page's
 * items as "label : value" leaves. All edits go through a PageTreeModel: the model is read from
 * the control through the View adapter, changed, and written back with ApplyToControl. Captions
 * and leaf texts are "::"-separated paths, and AddPath and AddMarkedPath turn each segment into
 * one node, reusing a child whose text equals the segment's key. BuildPageContent filters a page's
 * items by record, model type, colour mode, rules, bulk edit and force-write flags, and
 * ApplyPageContent replaces a page branch's leaves with the result. Afterwards the layout kinds
 * and colour-mode groups are put in order by writing temporary ranks into the children's params,
 * sorting, and restoring the params.
 */
#include "controls/PageTreeCtrl.h"

#include "controls/OptionControlSheet.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/OptionValueLabels.h"
#include "optionvalues/ValueLabels.h"
#include "platform/base/cp932.h"
#include "platform/base/system.h"
#include "platform/ui/gdi.h"
#include "resources/VarnexDialogs_Controls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Falls back to the given text when the string resource is missing or empty, so each separator and
// mark below has a value even without the resources.
CString LoadText(UINT id, const char* fallback) {
    CString text;
    text.LoadString(id);
    return text.IsEmpty() ? CString(fallback) : text;
}
// Each of these helpers loads its resource again on every call; callers that loop, such as
// GetImageIndexOfCaption, load the text once before the loop.
CString Placeholder() {
    return LoadText(18519, "xxx");
}
CString Separator() {
    return LoadText(18561, "::");
}
CString LabelValueSeparator() {
    return LoadText(18526, " : ");
}
CString Mark() {
    return LoadText(18524, "*");
}
// The group and kind names below are written as UTF-8 literals and converted here to code page
// 932, so that they can be compared with node texts.
CString Sjis(const char* utf8) {
    return CString(cp932::FromUtf8(utf8).c_str());
}
CString LayoutGroupName() {
    return Sjis("レイアウト");
}

// Icon ids in the order they are added to the image list. An image's index is the id's position in
// m_iconIds, which holds only the icons that loaded, not its position here. The first id is also
// the fallback that GetImageIndexOfCaption passes to PageIconOfPageId.
const int kTreeIcons[] = {19110, 19100, 19101, 19102, 19103, 19104, 19105, 19106, 19107,
                          19108, 19109, 19123, 19111, 19112, 16178, 19126, 16177, 16212};

// Option text converted with atoi, so a non-numeric value reads as 0.
int IntValue(const ddb::CPrintOptionBase* record, LPCTSTR key) {
    return std::atoi(GetOptionValueText(record, key));
}

// The text after the last "::" of a list caption.
CString LastSegment(const CString& caption, const CString& separator) {
    // Keeps the position of the last hit by searching again one byte past each match. For
    // "A::B::C" the hits are at 1 and 4, so the result is "C". A caption without the separator is
    // returned whole.
    int last = -1;
    for (int at = caption.Find(separator); at >= 0; at = caption.Find(separator, at + 1))
        last = at;
    return last >= 0 ? caption.Mid(last + separator.GetLength()) : caption;
}

// Returns 0 for an id that is not in the list, so an unknown icon falls back to the first image
// that loaded.
int PositionIn(const std::vector<int>& ids, int id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? 0 : int(it - ids.begin());
}

// Pairs a control id with the choice list whose entries replace that control's numbered values in
// MapValueThroughList; several controls share one list.
struct ListOfControl {
    int controlId;
    TreeChoiceList list;
};
const ListOfControl kValueLists[] = {
    {16520, TreeChoiceList::CL_ADUSRI},  {16525, TreeChoiceList::CL_ADUSRI}, {17297, TreeChoiceList::CL_ADUSRI},
    {16521, TreeChoiceList::CL_TCFI},    {16527, TreeChoiceList::CL_TCFI},   {16583, TreeChoiceList::PG_PTYPE},
    {16584, TreeChoiceList::PG_PTYPE},   {16797, TreeChoiceList::PR_PPRF},   {16798, TreeChoiceList::NR_TEMPL},
    {16811, TreeChoiceList::OUT_WTNO},   {16818, TreeChoiceList::CL_PRPR},   {16838, TreeChoiceList::SP_FMNUM},
    {16849, TreeChoiceList::CL_RGBMD},   {16858, TreeChoiceList::CL_OUTPF},  {16871, TreeChoiceList::CL_RIPR},
    {16875, TreeChoiceList::CL_RIPR},    {16891, TreeChoiceList::CL_RIPR},   {16895, TreeChoiceList::CL_SIMLT},
    {16900, TreeChoiceList::CL_CIPR},    {16902, TreeChoiceList::CL_CIPR},   {16915, TreeChoiceList::CL_CIPR},
    {16926, TreeChoiceList::OT_IMGC},    {16928, TreeChoiceList::OT_IMGC},   {17106, TreeChoiceList::OT_IMGC},
    {17112, TreeChoiceList::OT_IMGC},    {17013, TreeChoiceList::OUT_IMTE},  {17028, TreeChoiceList::OUT_IMPGS},
    {17046, TreeChoiceList::CL_RPCL},    {17075, TreeChoiceList::OUT_PGST},  {17162, TreeChoiceList::CL_SCCPRF1},
    {17167, TreeChoiceList::OUT_IDXSTF}, {17416, TreeChoiceList::OUT_PBSTF}, {18162, TreeChoiceList::OT_ATRPRS},
};

// Cuts "::"-separated tokens off the front until the list is empty. An empty token stops the split
// and drops anything after it.
std::vector<CString> SplitTokens(CString list) {
    std::vector<CString> tokens;
    while (!list.IsEmpty()) {
        const CString token = CutFirstToken(list, "::");
        if (token.IsEmpty())
            break;
        tokens.push_back(token);
    }
    return tokens;
}

// Orders children by the rank put into their item data before a sort.
int CompareRanks(LPARAM a, LPARAM b, LPARAM) {
    // The item data compared here is the rank that RankByLayoutKind or RankByColorMode wrote into
    // each child just before the sort; the third argument is unused.
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

// Page ids 1 and 2 share an icon, and any page id without a case gets the caller's fallback.
int controls::PageIconOfPageId(int pageId, int fallback) {
    switch (pageId) {
    case 1:
    case 2:
        return 19100;
    case 3:
        return 19101;
    case 4:
        return 19102;
    case 8:
        return 19103;
    case 10:
        return 19104;
    case 18:
        return 19105;
    case 19:
        return 19106;
    case 23:
        return 19107;
    case 24:
        return 19108;
    case 25:
        return 19109;
    case 27:
        return 19111;
    case 28:
        return 19112;
    case 36:
        return 16178;
    case 39:
        return 16212;
    case 43:
        return 19123;
    case 44:
        return 19126;
    default:
        return fallback;
    }
}

// Returns the kind each layout-family page shows, in the same numbers LayoutKindOfRecord returns.
// Every other page gets -1, which never equals a record's kind.
int controls::LayoutKindOfPage(int pageId) {
    switch (pageId) {
    case 40:
        return 0;
    case 29:
        return 1;
    case 11:
        return 2;
    case 17:
        return 3;
    default:
        return -1;
    }
}

// The first of the three options that equals 1 decides the kind, checked in this order: a record
// with both OUT_IMPO and OUT_BKLP set is kind 1. With no record, or none of the three set, the
// kind is 0.
int controls::LayoutKindOfRecord(const ddb::CPrintOptionBase* record) {
    if (!record)
        return 0;
    if (IntValue(record, "OUT_IMPO") == 1)
        return 1;
    if (IntValue(record, "OUT_BKLP") == 1)
        return 2;
    if (IntValue(record, "RPT_RPTP") == 1)
        return 3;
    return 0;
}

// The tree control as the tree item model reads and writes it.
class CCommonPageTreeCtrl::View : public IPageTreeControl {
public:
    // Holds a reference to the tree, so the View must not outlive the control; the control owns it
    // through m_view.
    explicit View(CTreeCtrl& tree) : tree_(tree) {}
    TreeItemId GetChildItem(TreeItemId item) override {
        // The model's root id stands for the tree's root, so the child of the root is the first
        // top-level item.
        return Id(item == kTreeItemRoot ? tree_.GetRootItem() : tree_.GetChildItem(Handle(item)));
    }
    TreeItemId GetNextSiblingItem(TreeItemId item) override { return Id(tree_.GetNextSiblingItem(Handle(item))); }
    TreeItemId GetPrevSiblingItem(TreeItemId item) override { return Id(tree_.GetPrevSiblingItem(Handle(item))); }
    TreeItemId GetSelectedItem() override { return Id(tree_.GetSelectedItem()); }
    BOOL GetItem(TreeItemId item, UINT mask, UINT stateMask, TreeItemData& data) override {
        // Reads into a 260-byte local buffer, so a longer label comes back cut short. TVIF_HANDLE
        // is always added because the item is named by its handle.
        char text[260] = {};
        TVITEM tv;
        tv.hItem = Handle(item);
        tv.mask = mask | TVIF_HANDLE;
        tv.stateMask = stateMask;
        tv.pszText = text;
        tv.cchTextMax = int(sizeof(text));
        if (!tree_.GetItem(&tv))
            return FALSE;
        if (mask & TVIF_TEXT)
            data.text = text;
        data.image = tv.iImage;
        data.selectedImage = tv.iSelectedImage;
        // Only the state bits the caller asked for are passed back.
        data.state = tv.state & stateMask;
        data.param = tv.lParam;
        return TRUE;
    }
    TreeItemId InsertItem(TreeItemId parent, TreeItemId insertAfter, UINT mask, const TreeItemData& data,
                          UINT stateMask) override {
        return Id(tree_.InsertItem(mask, data.text, data.image, data.selectedImage, data.state, stateMask, data.param,
                                   Handle(parent), Handle(insertAfter)));
    }
    BOOL SetItem(TreeItemId item, UINT mask, const TreeItemData& data, UINT stateMask) override {
        TVITEM tv;
        tv.hItem = Handle(item);
        tv.mask = mask | TVIF_HANDLE;
        // TVITEM's text pointer is non-const, but setting an item only reads the text.
        tv.pszText = const_cast<LPSTR>(data.text.GetString());
        tv.iImage = data.image;
        tv.iSelectedImage = data.selectedImage;
        tv.state = data.state;
        tv.stateMask = stateMask;
        tv.lParam = data.param;
        return tree_.SetItem(&tv);
    }
    BOOL DeleteItem(TreeItemId item) override {
        // Deleting the root id clears the whole tree.
        return item == kTreeItemRoot ? tree_.DeleteAllItems() : tree_.DeleteItem(Handle(item));
    }
    BOOL SelectItem(TreeItemId item) override { return tree_.SelectItem(Handle(item)); }

private:
    // Model ids and tree handles are the same bits reinterpreted, so an id from the model can be
    // handed straight to the control.
    static HTREEITEM Handle(TreeItemId id) { return reinterpret_cast<HTREEITEM>(id); }
    static TreeItemId Id(HTREEITEM item) { return reinterpret_cast<TreeItemId>(item); }
    CTreeCtrl& tree_;
};

// NM_CUSTOMDRAW is reflected to the control itself, so OnCustomDraw colours the rows without the
// parent taking part.
BEGIN_MESSAGE_MAP(CCommonPageTreeCtrl, CTreeCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CCommonPageTreeCtrl::OnCustomDraw)
END_MESSAGE_MAP()

CCommonPageTreeCtrl::CCommonPageTreeCtrl(const CString& pageInfoPath, ddb::CPrintOptionBase* record)
    : m_pRecord(record), m_strPageInfoPath(pageInfoPath), m_view(new View(*this)) {
    // Calls GetPageInfoTable for the path at construction and drops the result; Table() asks again
    // by path on every use.
    GetPageInfoTable(m_strPageInfoPath);
    ResetMembers();
}

IPageTreeControl& CCommonPageTreeCtrl::ModelView() {
    return *m_view;
}

CCommonPageTreeCtrl::~CCommonPageTreeCtrl() {
    // m_view was created with new in the constructor and is owned here.
    delete m_view;
}

// Defaults: unit 1, differences marked, placeholder mode 0, every record pointer cleared and every
// switch off. The common-copy block is zeroed; BuildPageContent compares against this copy when a
// job record has no common job record.
void CCommonPageTreeCtrl::ResetMembers() {
    m_nUnit = 1;
    m_bMarkDifferences = TRUE;
    m_nPlaceholderMode = 0;
    m_pCommonRecord = nullptr;
    m_pJobRecord = nullptr;
    m_pCommonJobRecord = nullptr;
    m_nModelType = 0;
    m_bAllItems = m_bPerColorMode = m_bRemoveInfoGroups = FALSE;
    m_bBulkEditFilter = m_bForceWriteView = m_bColorTypeRule = FALSE;
    std::memset(static_cast<void*>(&m_commonCopy.m_block), 0, sizeof(m_commonCopy.m_block));
    m_bImages = m_bCustomDraw = m_bCHFinisherInstalled = FALSE;
}

const CPageInfoTable* CCommonPageTreeCtrl::Table() const {
    return GetPageInfoTable(m_strPageInfoPath);
}

const ddb::CPrintOptionBase* CCommonPageTreeCtrl::ValueRecord() const {
    // When a job record is set, values and rules are read from it instead of the main record.
    return m_pJobRecord ? m_pJobRecord : m_pRecord;
}

void CCommonPageTreeCtrl::SetJobRecord(ddb::CPrintOption* record) {
    // A null record is ignored and the earlier one stays. A job record also becomes the main
    // record.
    if (!record)
        return;
    m_pJobRecord = record;
    m_pRecord = record;
}

void CCommonPageTreeCtrl::SetRecord(ddb::CPrintOptionBase* record) {
    if (record)
        m_pRecord = record;
}

void CCommonPageTreeCtrl::SetCommonJobRecord(ddb::CPrintOption* record) {
    // A null record is ignored. A common job record also becomes the common record.
    if (!record)
        return;
    m_pCommonJobRecord = record;
    m_pCommonRecord = record;
}

void CCommonPageTreeCtrl::SetCommonRecord(const ddb::CPrintOptionBase* record) {
    // Keeps its own copy of the record's block in m_commonCopy, while m_pCommonRecord still points
    // at the caller's record.
    if (!record)
        return;
    m_pCommonRecord = record;
    std::memcpy(static_cast<void*>(&m_commonCopy.m_block), &record->m_block, sizeof(record->m_block));
}

void CCommonPageTreeCtrl::SetItemSwitches(BOOL allItems, BOOL perColorMode) {
    // allItems skips the availability, value and rule checks and the layout-kind filter;
    // perColorMode files each item under every colour mode it lists.
    m_bAllItems = allItems;
    m_bPerColorMode = perColorMode;
}

void CCommonPageTreeCtrl::CopyStringList(CStringList* target, const CStringList* source) {
    // Replaces the target's contents; a null on either side leaves the target unchanged.
    if (!target || !source)
        return;
    target->RemoveAll();
    for (POSITION at = source->GetHeadPosition(); at;)
        target->AddTail(source->GetNext(at));
}

void CCommonPageTreeCtrl::SetChoiceTexts(TreeChoiceList which, const CStringList* list) {
    // An index outside the choice lists is ignored.
    if (int(which) >= 0 && int(which) < kTreeChoiceListCount)
        CopyStringList(&m_choiceTexts[std::size_t(which)], list);
}

// Images and drawing

void CCommonPageTreeCtrl::CreateImageList(BOOL replace) {
    // Rebuilds the normal image list from scratch. Only ids whose icon loaded and was added go
    // into m_iconIds, which keeps image indexes and ids in step for PositionIn.
    varnex::RegisterControlResources();
    m_images.DeleteImageList();
    m_iconIds.clear();
    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    SetImageList(&m_images, TVSIL_NORMAL);
    for (int id : kTreeIcons)
        if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(WORD(id))))
            if (m_images.Add(icon) >= 0)
                m_iconIds.push_back(id);
    // Without replace, the first image keeps the first icon of kTreeIcons.
    if (!replace)
        return;
    OSVERSIONINFO version;
    ::GetVersionEx(&version);
    const UINT codePage = ::GetACP();
    // On NT 6.x with one of the listed ANSI code pages, or with minor version 2, the first image,
    // which is the fallback's, is swapped for the alternate default icon.
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == 6 &&
        (codePage == 949 || codePage == 950 || codePage == 1252 || version.dwMinorVersion == 2))
        if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(WORD(IDI_PAGETREE_DEFAULT_ALT))))
            if (m_images.GetImageCount() > 0)
                m_images.Replace(0, icon);
}

void CCommonPageTreeCtrl::AttachStateImages() {
    varnex::RegisterControlResources();
    m_stateImages.DeleteImageList();
    // The state bitmap is cut into 16-pixel-wide images, with red as the transparent colour; the
    // state marks that AddMarkedPath sets index into it.
    m_stateImages.Create(IDB_PAGETREE_STATE, 16, 1, RGB(255, 0, 0));
    SetImageList(&m_stateImages, TVSIL_STATE);
}

int CCommonPageTreeCtrl::GetImageIndexOfCaption(const CString& text) {
    // Takes the page id of the first table caption whose last segment equals text. With no match
    // the page id stays 0, which maps to the fallback icon, and PositionIn turns the icon id into
    // an image index.
    int pageId = 0;
    if (const CPageInfoTable* table = Table()) {
        // A tree asks for every node it adds: the separator is loaded once, and a caption that does not
        // even end with the text is passed over without splitting it.
        const CString separator = Separator();
        for (int i = 0; i < table->GetPageCount(); ++i) {
            const CString caption = table->GetPageCaption(i);
            // For the caption "Group::Paper", the text "Paper" matches; the text "aper" passes the
            // ends_with check but fails the comparison of the whole segment.
            if (caption.view().ends_with(text.view()) && LastSegment(caption, separator) == text) {
                pageId = table->GetPageId(i);
                break;
            }
        }
    }
    return PositionIn(m_iconIds, controls::PageIconOfPageId(pageId, 19110));
}

void CCommonPageTreeCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    *result = CDRF_DODEFAULT;
    // Custom draw is off until EnableCustomDraw; when it is on, the prepaint stage asks for one
    // notification per item.
    if (!m_bCustomDraw || !header)
        return;
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    const CString text = GetItemText(reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec));
    const bool focused = ::GetFocus() == m_hWnd;
    // A selected item is highlighted only while the tree has the focus; in an unfocused tree it is
    // drawn like the others.
    if (focused && (draw->nmcd.uItemState & CDIS_SELECTED)) {
        draw->clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        draw->clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
        return;
    }
    draw->clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    // A text that begins with the mark, which MarkText puts on values that differ, gets a light
    // blue background.
    if (text.Find(Mark()) == 0)
        draw->clrTextBk = RGB(0xDE, 0xEC, 0xFF);
}

void CCommonPageTreeCtrl::ScrollToTopLeft() {
    SendMessage(WM_HSCROLL, SB_LEFT, 0);
    SendMessage(WM_VSCROLL, SB_TOP, 0);
}

// Paths and texts

BOOL CCommonPageTreeCtrl::ReplaceCaptionPlaceholder(CString& path) {
    // In mode -1, a path that starts with the placeholder and the separator loses every
    // placeholder ("xxx::A" becomes "::A"), while one that appears only later is kept. Modes 0 and
    // 1 put a resource text in its place, and any other mode removes it. The result is TRUE
    // whenever a placeholder was found, even when it is kept.
    if (path.IsEmpty())
        return FALSE;
    const CString placeholder = Placeholder();
    const int at = path.Find(placeholder);
    if (at < 0)
        return FALSE;
    CString by;
    switch (m_nPlaceholderMode) {
    case -1:
        if (path.Find(placeholder + Separator()) == 0)
            by = "";
        else if (at > 0)
            by = placeholder;
        break;
    case 0:
        by = LoadText(18517, "");
        break;
    case 1:
        by = LoadText(18518, "");
        break;
    default:
        break;
    }
    path.Replace(placeholder, by);
    return TRUE;
}

BOOL CCommonPageTreeCtrl::RemoveInfoGroups(CString& path) {
    // Acts only when m_bRemoveInfoGroups is set; removes every occurrence of the two resource
    // texts and returns TRUE if either was present.
    if (path.IsEmpty() || !m_bRemoveInfoGroups)
        return FALSE;
    const int job = path.Replace(LoadText(18529, ""), "");
    const int info = path.Replace(LoadText(18664, ""), "");
    return job > 0 || info > 0;
}

CString CCommonPageTreeCtrl::MarkText(const CString& text, BOOL marked) {
    // Puts the mark in front of the text; GetTextKey removes it again.
    if (!marked)
        return text;
    CString out;
    out.Format("%s%s", static_cast<LPCTSTR>(Mark()), static_cast<LPCTSTR>(text));
    return out;
}

CString CCommonPageTreeCtrl::GetTextKey(const CString& text) {
    // With the fallback texts, "*Size : A4" loses its mark and then everything from the first " :
    // ", giving "Size". This key is what node lookups compare.
    CString key = text;
    key.Replace(Mark(), "");
    const int at = key.Find(LabelValueSeparator());
    return at >= 0 ? key.Left(at) : key;
}

// Finding and walking

HTREEITEM CCommonPageTreeCtrl::FindItemByData(DWORD_PTR data, HTREEITEM start) {
    // Walks the siblings from start depth-first. It descends only into items whose first child
    // carries a valid page id, so branches of leaves are not searched.
    for (HTREEITEM item = start ? start : GetRootItem(); item; item = GetNextSiblingItem(item)) {
        if (GetItemData(item) == data)
            return item;
        const HTREEITEM child = GetChildItem(item);
        if (child && CPageInfoTable::IsValidPageId(int(GetItemData(child))))
            if (HTREEITEM found = FindItemByData(data, child))
                return found;
    }
    return nullptr;
}

PageTreeNode* CCommonPageTreeCtrl::FindNodeByLabel(PageTreeModel& model, const CString& text, PageTreeNode* start) {
    // Compares keys, so marks and values are ignored. It descends into a child only when the
    // child's param lies in 1 to 45, and each recursion walks on from that child along its later
    // siblings.
    const CString label = GetTextKey(text);
    for (PageTreeNode* node = start ? start : model.first; node; node = node->nextSibling) {
        if (GetTextKey(node->text) == label)
            return node;
        for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling)
            if (child->param >= 1 && child->param <= 45)
                if (PageTreeNode* found = FindNodeByLabel(model, text, child))
                    return found;
    }
    return nullptr;
}

PageTreeNode* CCommonPageTreeCtrl::FindNodeByText(PageTreeModel& model, const CString& text, PageTreeNode* start) {
    // Like FindNodeByLabel, but compares whole texts, marks and values included.
    for (PageTreeNode* node = start ? start : model.first; node; node = node->nextSibling) {
        if (node->text == text)
            return node;
        for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling)
            if (child->param >= 1 && child->param <= 45)
                if (PageTreeNode* found = FindNodeByText(model, text, child))
                    return found;
    }
    return nullptr;
}

void CCommonPageTreeCtrl::ExpandSubtree(PageTreeModel& model, PageTreeNode* node) {
    // Expands every node of the sibling chain and each of its children, then recurses into the
    // grandchildren.
    for (; node; node = node->nextSibling) {
        model.ExpandNode(node, 2);
        for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling) {
            model.ExpandNode(child, 2);
            ExpandSubtree(model, child->firstChild);
        }
    }
}

void CCommonPageTreeCtrl::ExpandAll(PageTreeModel& model) {
    ExpandSubtree(model, model.first);
}

// The base class's own refresh

BOOL CCommonPageTreeCtrl::RebuildFromTable(int placeholderMode) {
    // The model is read from the control, rebuilt and written back. When there is no table the
    // model has already been emptied, so the tree is cleared. The result is always TRUE.
    PageTreeModel model;
    model.ReadFromControl(ModelView());
    if (BuildPageNodesFromTable(model, placeholderMode))
        FillAllPages(model);
    model.ApplyToControl(ModelView());
    ScrollToTopLeft();
    return TRUE;
}

BOOL CCommonPageTreeCtrl::BuildPageNodesFromTable(PageTreeModel& model, int placeholderMode) {
    // Stored before building because ReplaceCaptionPlaceholder, called from AddMarkedPath, reads
    // the mode. Each page branch gets its table index as param; a caption that reduces to nothing
    // returns the root and is skipped.
    m_nPlaceholderMode = placeholderMode;
    model.DeleteAll();
    const CPageInfoTable* table = Table();
    if (!table)
        return FALSE;
    for (int i = 0; i < table->GetPageCount(); ++i) {
        PageTreeNode* node =
            AddMarkedPath(model, table->GetPageCaption(i), MODEL_ROOT, FALSE, FALSE, FALSE, MODEL_LAST);
        if (node && node != MODEL_ROOT)
            model.SetNodeParam(node, i);
    }
    return TRUE;
}

void CCommonPageTreeCtrl::FillAllPages(PageTreeModel& model) {
    // A page without leaves is skipped. Unless allItems is set, a layout-family page is also
    // skipped when its kind differs from the main record's, so only one layout kind is filled.
    const CPageInfoTable* table = Table();
    for (int i = 0; table && i < table->GetPageCount(); ++i) {
        const CString name = table->GetPageName(i);
        std::vector<PageTreeLeaf> leaves;
        if (!BuildPageContent(name, &leaves) || leaves.empty())
            continue;
        const int pageId = table->GetPageId(i);
        if (!m_bAllItems && CPageInfoTable::IsLayoutFamilyPage(pageId) &&
            controls::LayoutKindOfPage(pageId) != controls::LayoutKindOfRecord(m_pRecord))
            continue;
        ApplyPageContent(model, name, &leaves);
    }
    OrderLayoutKinds(model);
}

// Asking the owner (the base class answers itself)

BOOL CCommonPageTreeCtrl::IsItemShownByBulkEdit(const PageInfoItem*, int) {
    // The base class shows every item to bulk edit; CPageTreeCtrl asks its parent instead.
    return TRUE;
}

// Only the force-write view asks, which the job window never shows; the controls of another page
// are beyond the tree's reach.
BOOL CCommonPageTreeCtrl::IsItemEnabledOnSheet(const PageInfoItem*, int) {
    return TRUE;
}

BOOL CCommonPageTreeCtrl::IsItemShownByRule(int, int, const PageInfoItem& item) {
    // An action has the form "kind?a:b": a is used when EvaluateItemRule holds, b otherwise. For
    // "19?2:1", a true rule gives 2, which kind 19 hides; a false rule gives 1, which is shown. An
    // item without a condition or without a well-formed action is shown.
    if (item.conditions[0].IsEmpty() || item.action.IsEmpty())
        return TRUE;
    const int question = item.action.Find('?');
    const int colon = item.action.Find(':', question + 1);
    if (question < 0 || colon < 0)
        return TRUE;
    const int kind = std::atoi(item.action.Left(question));
    const int result = std::atoi(EvaluateItemRule(item) ? item.action.Mid(question + 1, colon - question - 1)
                                                        : item.action.Mid(colon + 1));
    if (kind == 13)
        return result != 0;
    if (kind == 19)
        return result != 0 && result != 2;
    return result != 0;
}

int CCommonPageTreeCtrl::EvaluateItemRule(const PageInfoItem& item) {
    // Each condition is "KEY::v1::v2…" and holds when the option's value equals any listed value;
    // a lone key holds when its value is not "0". Any one condition that holds makes the result
    // TRUE. With the colour-type rule on, a condition on OUT_COLT holds outright.
    const ddb::CPrintOptionBase* record = ValueRecord();
    for (const CString& condition : item.conditions) {
        if (condition.IsEmpty())
            continue;
        const std::vector<CString> tokens = SplitTokens(condition);
        if (tokens.empty())
            continue;
        if (m_bColorTypeRule && tokens[0] == "OUT_COLT")
            return TRUE;
        const CString value = GetOptionValueText(record, tokens[0]);
        if (tokens.size() == 1) {
            if (value != "0")
                return TRUE;
            continue;
        }
        for (std::size_t i = 1; i < tokens.size(); ++i)
            if (tokens[i] == value)
                return TRUE;
    }
    return FALSE;
}

// CPageTreeCtrl

BEGIN_MESSAGE_MAP(CPageTreeCtrl, CCommonPageTreeCtrl)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CPageTreeCtrl::CPageTreeCtrl() : CPageTreeCtrl(CString()) {}

// A CPageTreeCtrl starts without a record; the records come later through the setters.
CPageTreeCtrl::CPageTreeCtrl(const CString& pageInfoPath) : CCommonPageTreeCtrl(pageInfoPath, nullptr) {}

BOOL CPageTreeCtrl::IsItemShownByBulkEdit(const PageInfoItem* item, int pageId) {
    // A null item is hidden.
    if (!item)
        return FALSE;
    // The id sent is controlId + 200 when bulkEditBox is 1, and bulkEditBox + 200 otherwise:
    // bulkEditBox 1 with controlId 16520 sends 16720.
    const WPARAM id = WPARAM((item->bulkEditBox == 1 ? item->controlId : item->bulkEditBox) + 200);
    CWnd* parent = GetParent();
    // Without a parent window the item is hidden; otherwise a nonzero answer shows it.
    return parent && parent->SendMessage(WM_PAGETREE_ASKBULKEDIT, id, LPARAM(pageId)) != 0;
}

BOOL CPageTreeCtrl::IsItemShownByRule(int itemIndex, int pageId, const PageInfoItem&) {
    CWnd* parent = GetParent();
    // The parent decides by item index and page id; the item's rule text is not used here.
    return parent && parent->SendMessage(WM_PAGETREE_ASKSHOWITEM, WPARAM(itemIndex), LPARAM(pageId)) != 0;
}

BOOL CPageTreeCtrl::BuildFromTabs(CTabCtrl* tabs, int placeholderMode) {
    // Images and custom draw are set up before the tab check, so they are in place even when the
    // result is FALSE.
    m_nPlaceholderMode = placeholderMode;
    PageTreeModel model;
    CreateImageList(TRUE);
    EnableImages();
    EnableCustomDraw();
    if (!tabs || !tabs->GetSafeHwnd())
        return FALSE;
    const int count = tabs->GetItemCount();
    const CPageInfoTable* table = Table();
    for (int i = 0; i < count; ++i) {
        // Tab i is taken to be table page i. Its node gets the tab index as param, except that a
        // layout-family page gets the index FindPageIndex returns for its page id.
        int datum = i;
        if (table && CPageInfoTable::IsLayoutFamilyPage(table->GetPageId(i)))
            datum = table->FindPageIndex(table->GetPageId(i), 1);
        // A tab text longer than the 260-byte buffer is cut short.
        char buffer[260] = {};
        TCITEM tab;
        tab.mask = TCIF_TEXT;
        tab.pszText = buffer;
        tab.cchTextMax = int(sizeof(buffer));
        if (!tabs->GetItem(i, &tab))
            continue;
        PageTreeNode* node = AddPath(model, CString(buffer), MODEL_ROOT, FALSE, MODEL_LAST);
        if (node && node != MODEL_ROOT)
            model.SetNodeParam(node, datum);
    }
    model.ApplyToControl(ModelView());
    return TRUE;
}

PageTreeNode* CPageTreeCtrl::AddPath(PageTreeModel& model, const CString& path, PageTreeNode* parent, BOOL markLast,
                                     PageTreeNode* insertAfter) {
    // Each call handles one segment and recurses on the rest. "A::B" under the root finds or
    // creates "A", then "B" below it, and returns "B". A path that reduces to nothing, or one that
    // the force-write view filters out, returns the parent.
    CString rest = path;
    ReplaceCaptionPlaceholder(rest);
    RemoveInfoGroups(rest);
    if (m_bForceWriteView && IsPathFiltered(rest))
        rest.Empty();
    if (rest.IsEmpty())
        return parent;
    CString segment = CutFirstToken(rest, Separator());
    // With markLast, only the last segment gets the mark.
    const bool marked = markLast && rest.IsEmpty();
    if (marked)
        segment = MarkText(segment, TRUE);
    const CString key = GetTextKey(segment);
    PageTreeNode* node = nullptr;
    // Each child's whole text is compared with the segment's key; the node found takes the
    // segment's text, mark included.
    for (PageTreeNode* child = model.GetChild(parent); child; child = child->nextSibling)
        if (child->text == key) {
            node = child;
            model.SetNodeText(node, segment);
            break;
        }
    if (!node) {
        // A new node gets param -1, which marks it as not being a page branch.
        node = model.InsertText(segment, parent, insertAfter);
        model.SetNodeParam(node, -1);
        if (m_bImages) {
            const int image = GetImageIndexOfCaption(segment);
            model.SetNodeImages(node, image, image);
        }
        // A newly marked last node expands its parent.
        if (marked)
            model.ExpandNode(parent, 2);
    }
    return rest.IsEmpty() ? node : AddPath(model, rest, node, markLast, insertAfter);
}

void CPageTreeCtrl::SetGreyedLook(BOOL greyed) {
    // The greyed look only changes the background colour; the window is enabled rather than
    // disabled.
    const COLORREF grey = ::GetSysColor(COLOR_SCROLLBAR);
    if (greyed) {
        if (!IsWindowEnabled())
            EnableWindow(TRUE);
        // An already grey tree keeps the colour saved before it, so ungreying restores the colour
        // from before the first greying.
        if (GetBkColor() == grey)
            return;
        m_savedBkColor = GetBkColor();
        // The tree is repainted only when setting the colour succeeded.
        if (SetBkColor(grey) != COLORREF(-1))
            Invalidate();
        return;
    }
    // Ungreying does nothing unless the background is still the grey.
    if (GetBkColor() != grey)
        return;
    SetBkColor(m_savedBkColor);
    Invalidate();
}

void CPageTreeCtrl::OnLButtonDblClk(UINT, CPoint point) {
    // With double-click reporting on, a double-click on a label, not on its button, goes to the
    // parent as the item handle and skips the default handling.
    if (m_bDoubleClick) {
        UINT flags = 0;
        const HTREEITEM item = HitTest(point, &flags);
        if (item && (flags & TVHT_ONITEMLABEL) && !(flags & TVHT_ONITEMBUTTON)) {
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_PAGETREE_ITEMDBLCLK, WPARAM(item), 0);
            return;
        }
    }
    Default();
}

// The leaves of a page

BOOL CCommonPageTreeCtrl::MatchesColorModeList(int colorMode, const CString& list) {
    // An empty list matches every mode; code 5 matches any mode, and every other code is mapped
    // with MapPageInfoDeviceCode before it is compared.
    if (list.IsEmpty())
        return TRUE;
    for (const CString& token : SplitTokens(list)) {
        const int code = std::atoi(token);
        if (code == 5 || MapPageInfoDeviceCode(code) == colorMode)
            return TRUE;
    }
    return FALSE;
}

BOOL CCommonPageTreeCtrl::MatchesModelTypeList(const CString& list) {
    // An empty list matches every model type.
    if (list.IsEmpty())
        return TRUE;
    for (const CString& token : SplitTokens(list))
        if (std::atoi(token) == m_nModelType)
            return TRUE;
    return FALSE;
}

BOOL CCommonPageTreeCtrl::IsControlValueShown(int controlId, const CString& key, int) {
    // Without a record every value is shown. The two listed controls are shown only while their
    // option value lies in 4 to 7.
    const ddb::CPrintOptionBase* record = ValueRecord();
    if (!record)
        return TRUE;
    if (controlId == 17414 || controlId == 17427) {
        const int v = IntValue(record, key);
        return v >= 4 && v <= 7;
    }
    return TRUE;
}

void CCommonPageTreeCtrl::AdjustValueText(CString& text, int controlId, const CString& key, int modelType) {
    // Overrides the display text of five controls from the option's integer value. With value 5,
    // control 17412 shows "2", and control 16849 shows the RGB-mode label of 1 because 5 lies in 4
    // to 7.
    const ddb::CPrintOptionBase* record = ValueRecord();
    if (!record)
        return;
    const int v = IntValue(record, key);
    const bool colourDevice = v >= 4 && v <= 7;
    switch (controlId) {
    case 16584:
        if (key != "PG_PTYPEB")
            text = GetValueLabel_OnOff(v == 1 ? 0 : 1, modelType);
        break;
    case 16849:
        text = GetValueLabel_CL_RGBMD(colourDevice ? 1 : v, modelType);
        break;
    case 17412:
        text.Format("%d", v - 3);
        break;
    case 17414:
        text = GetValueLabel_OnOff(colourDevice ? 1 : 0, modelType);
        break;
    case 17427:
        text = GetValueLabel_CL_RGBMD(colourDevice ? v : 4, modelType);
        break;
    default:
        break;
    }
}

void CCommonPageTreeCtrl::MapValueThroughList(CString& text, int controlId) {
    // Controls found in kValueLists have their text replaced by the choice-list entry that the
    // number in the text selects. Three controls do this only while their option is in range, and
    // 17162 also chooses its list by colour mode: modes 0 and 1 use one list, modes 3 and 4 the
    // other, and any other mode keeps the text.
    const ddb::CPrintOptionBase* record = ValueRecord();
    const auto entry = std::find_if(std::begin(kValueLists), std::end(kValueLists),
                                    [controlId](const ListOfControl& l) { return l.controlId == controlId; });
    if (entry == std::end(kValueLists))
        return;
    TreeChoiceList list = entry->list;
    if (controlId == 16849) {
        const int v = IntValue(record, "CL_RGBMD");
        if (v < 11 || v > 110)
            return;
    } else if (controlId == 16895) {
        const int v = IntValue(record, "CL_SIMLT");
        if (v < 20 || v > 119)
            return;
    } else if (controlId == 17162) {
        const int v = IntValue(record, "CL_SCCPRF");
        const int mode = IntValue(record, "CL_CMODE");
        if (v < 2 || v > 101)
            return;
        if (mode == 0 || mode == 1)
            list = TreeChoiceList::CL_SCCPRF1;
        else if (mode == 3 || mode == 4)
            list = TreeChoiceList::CL_SCCPRF3;
        else
            return;
    }
    const CString mapped = GetListEntryOfValue(m_choiceTexts[std::size_t(list)], text);
    // An empty entry keeps the original text.
    if (!mapped.IsEmpty())
        text = mapped;
}

CString CCommonPageTreeCtrl::GetListEntryOfValue(const CStringList& list, const CString& text) {
    // The number of a label is its last run of digits read whole ("名前12" is 12): the digits of a
    // label are not gathered from all over it, so "A4 12" does not become 412.
    const std::string_view bytes = text.view();
    std::string digits;
    std::string run;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A double-byte character counts as one non-digit: it ends any run of digits, and its
        // trail byte is skipped.
        if (cp932::IsLeadByte(c) && i + 1 < bytes.size()) {
            if (!run.empty())
                digits = run;
            run.clear();
            ++i;
            continue;
        }
        if (c >= '0' && c <= '9') {
            run += char(c);
        } else {
            if (!run.empty())
                digits = run;
            run.clear();
        }
    }
    if (!run.empty())
        digits = run;
    // More than nine digits return the text unchanged, which keeps atoi within int range
    // (999999999 still fits).
    if (digits.empty() || digits.size() > 9)
        return text;
    const int n = std::atoi(digits.c_str());
    // Zero, or a number beyond the list's length, returns the text unchanged.
    if (n <= 0 || list.IsEmpty() || list.GetCount() < n)
        return text;
    POSITION at = list.FindIndex(n - 1);
    return at ? list.GetAt(at) : text;
}

BOOL CCommonPageTreeCtrl::BuildPageContent(const CString& name, std::vector<PageTreeLeaf>* leaves) {
    // Returns FALSE for a null leaves pointer, an empty name, or a name not found in the table.
    // With no table it returns TRUE with no leaves.
    if (!leaves || name.IsEmpty())
        return FALSE;
    leaves->clear();
    const CPageInfoTable* table = Table();
    if (!table)
        return TRUE;
    const PageInfoEntry* entry = nullptr;
    for (int i = 0; i < table->GetPageCount() && !entry; ++i)
        if (table->EntryAt(i).name == name)
            entry = &table->EntryAt(i);
    if (!entry)
        return FALSE;
    const ddb::CPrintOptionBase* valueRecord = ValueRecord();
    // The colour mode comes from the main record, not from the value record.
    const int colorMode = IntValue(m_pRecord, "CL_CMODE");
    for (std::size_t index = 0; index < entry->items.size(); ++index) {
        const PageInfoItem& item = entry->items[index];
        // The per-colour-mode view shows an item under each of its colour modes, not only the record's.
        if (!item.listed || item.showState == 0 ||
            (!m_bPerColorMode && !MatchesColorModeList(colorMode, item.colorModeList)))
            continue;
        // The availability, value and rule checks apply only without allItems; with it, only the
        // rule of OUT_COLT still applies, and only under the colour-type rule.
        if (!m_bAllItems) {
            if (!IsOptionAvailable(m_pRecord, item.key, m_nModelType))
                continue;
            if (!IsControlValueShown(item.controlId, item.key, m_nModelType))
                continue;
            if (!item.conditions[0].IsEmpty() && !IsItemShownByRule(int(index), entry->pageId, item))
                continue;
        } else if (m_bColorTypeRule && item.key == "OUT_COLT" && !IsItemShownByRule(int(index), entry->pageId, item)) {
            continue;
        }
        if (!MatchesModelTypeList(item.modelTypeList))
            continue;
        if (m_bBulkEditFilter && !IsItemShownByBulkEdit(&item, entry->pageId))
            continue;
        // In the force-write view, an item with a common box is kept only when its own flag is 2
        // or, failing that, the flag of the last item whose control id equals commonBox is 2.
        if (m_bForceWriteView && item.commonBox > 1) {
            CString key = item.key;
            if (GetForceWriteFlag(m_pRecord, std::string_view(key.view())) != 2) {
                for (const PageInfoItem& other : entry->items)
                    if (other.controlId == item.commonBox)
                        key = other.key;
                if (GetForceWriteFlag(m_pRecord, std::string_view(key.view())) != 2)
                    continue;
            }
        }
        // The sheet is asked again for each item, and the answer is stored in the member.
        const controls::IOptionControlSheet* sheet = controls::CurrentOptionControlSheet();
        m_bCHFinisherInstalled = sheet ? sheet->QueryInstalledOption("CHFinisher") : FALSE;
        CString value =
            m_pJobRecord
                ? GetJobOptionDisplayText(m_pJobRecord, item.key, m_nUnit, m_nModelType, m_bCHFinisherInstalled)
                : GetOptionDisplayText(m_pRecord, item.key, m_nUnit, m_nModelType, m_bCHFinisherInstalled);
        AdjustValueText(value, item.controlId, item.key, m_nModelType);
        MapValueThroughList(value, item.controlId);
        PageTreeLeaf leaf;
        leaf.text = FormatLabelValueText(item.groupLabel, item.text, value);
        // A job record is compared with the common job record; when none is set, m_commonCopy
        // takes its place and stays set for the later items.
        if (m_bMarkDifferences) {
            if (m_pJobRecord) {
                if (!m_pCommonJobRecord)
                    m_pCommonJobRecord = &m_commonCopy;
                leaf.differs = IsJobOptionValueDifferent(m_pJobRecord, m_pCommonJobRecord, item.key) ? TRUE : FALSE;
            } else {
                leaf.differs = IsOptionValueDifferent(valueRecord, m_pCommonRecord, item.key) ? TRUE : FALSE;
            }
        }
        // Any nonzero flag gives the leaf a state mark, and flag 2 shows it as on.
        const int flag = GetForceWriteFlag(m_pRecord, std::string_view(item.key.view()));
        leaf.controlId = item.controlId;
        leaf.hasForceWrite = flag != 0;
        leaf.forceWriteOn = flag == 2;
        // The per-colour-mode view adds one leaf for each mode in the item's list.
        if (m_bPerColorMode)
            ExpandPerColorMode(item.colorModeList, leaf, leaves);
        else
            leaves->push_back(leaf);
    }
    return TRUE;
}

PageTreeNode* CCommonPageTreeCtrl::AddMarkedPath(PageTreeModel& model, const CString& text, PageTreeNode* parent,
                                                 BOOL differs, BOOL hasForceWrite, BOOL forceWriteOn,
                                                 PageTreeNode* insertAfter) {
    // Works like AddPath, but also sets state images, shortens long segments and keeps marked or
    // forced leaves visible.
    CString rest = text;
    ReplaceCaptionPlaceholder(rest);
    RemoveInfoGroups(rest);
    if (rest.IsEmpty())
        return parent;
    const CString whole = rest;
    CString segment = CutFirstToken(rest, Separator());
    // A value that holds "::" (a path, say) stays in its leaf.
    if (segment.Find(LabelValueSeparator()) >= 0) {
        segment = whole;
        rest.Empty();
    }
    // Only the last segment is marked and gets the state image.
    const bool marked = differs && rest.IsEmpty();
    if (marked)
        segment = MarkText(segment, TRUE);
    const BOOL stateMark = hasForceWrite && rest.IsEmpty();
    // A segment longer than 259 bytes is cut to 257 bytes plus the ellipsis, or to 256 when byte
    // 256 is a lead byte, so no character is split in half. With the fallback ellipsis, 300 bytes
    // become 257 + "..." = 260.
    if (segment.GetLength() > 259) {
        const int keep = IsDbcsLeadByteAt(segment, 256) ? 256 : 257;
        segment = segment.Left(keep) + LoadText(18594, "...");
    }
    const CString key = GetTextKey(segment);
    PageTreeNode* node = nullptr;
    // A node found again takes the new text and state image, so a refresh updates it in place.
    for (PageTreeNode* child = model.GetChild(parent); child; child = child->nextSibling)
        if (child->text == key) {
            node = child;
            model.SetTextAndStateImage(node, segment, stateMark, TRUE, forceWriteOn);
            break;
        }
    if (!node) {
        node = model.InsertWithStateImage(segment, stateMark, TRUE, forceWriteOn, parent, insertAfter);
        model.SetNodeParam(node, -1);
        if (m_bImages) {
            const int image = GetImageIndexOfCaption(segment);
            model.SetNodeImages(node, image, image);
        }
    }
    // Marked or forced leaves are brought into view, their parents expanded.
    if (marked || forceWriteOn)
        model.EnsureNodeVisible(node);
    return rest.IsEmpty() ? node : AddMarkedPath(model, rest, node, differs, hasForceWrite, forceWriteOn, insertAfter);
}

void CCommonPageTreeCtrl::RemoveContentChildren(PageTreeModel& model, PageTreeNode* node, BOOL deleteNode) {
    // Deletes only children whose param is not a valid page id, so page branches survive; next is
    // read before the deletion. A null node means the top level.
    PageTreeNode* parent = node ? node : MODEL_ROOT;
    for (PageTreeNode* child = model.GetChild(parent); child;) {
        PageTreeNode* next = child->nextSibling;
        if (!CPageInfoTable::IsValidPageId(child->param))
            model.DeleteNode(child);
        child = next;
    }
    if (deleteNode && node && node != MODEL_ROOT)
        model.DeleteNode(node);
}

void CCommonPageTreeCtrl::ClearPageContent(PageTreeModel& model, const CString& name, BOOL deleteNode) {
    if (name.IsEmpty())
        return;
    // Without its branch a page has no leaves to clear; handing the missing branch on would clear
    // the top level, group branches and all.
    if (PageTreeNode* node = FindNodeByText(model, name, nullptr))
        RemoveContentChildren(model, node, deleteNode);
}

BOOL CCommonPageTreeCtrl::ApplyPageContent(PageTreeModel& model, const CString& name,
                                           const std::vector<PageTreeLeaf>* leaves) {
    // A layout-family page fills the layout group's branch instead of a branch of its own name.
    if (name.IsEmpty() || !leaves)
        return FALSE;
    CString search = name;
    bool family = false;
    if (const CPageInfoTable* table = Table())
        for (int i = 0; i < table->GetPageCount(); ++i)
            if (table->GetPageName(i) == name) {
                family = CPageInfoTable::IsLayoutFamilyPage(table->GetPageId(i)) != FALSE;
                if (family)
                    search = LayoutGroupName();
                break;
            }
    PageTreeNode* node = FindNodeByText(model, search, nullptr);
    // With every item shown, each layout page keeps its own branch below the layout branch.
    if (node && family && m_bAllItems)
        node = node->firstChild ? FindNodeByLabel(model, name, node->firstChild) : nullptr;
    if (!node)
        return FALSE;
    RemoveContentChildren(model, node, FALSE);
    // Inserted in reverse at MODEL_FIRST, so the leaves A, B, C end up in the order A, B, C ahead
    // of any page branches kept below the node.
    for (auto leaf = leaves->rbegin(); leaf != leaves->rend(); ++leaf) {
        PageTreeNode* added =
            AddMarkedPath(model, leaf->text, node, leaf->differs, leaf->hasForceWrite, leaf->forceWriteOn, MODEL_FIRST);
        if (added && added != node)
            model.SetNodeParam(added, leaf->controlId);
    }
    if (m_bPerColorMode)
        OrderColorModeGroups(model);
    return TRUE;
}

// The layout branch's order

void CCommonPageTreeCtrl::OrderLayoutKinds(PageTreeModel& model) {
    const std::vector<CString> names = {Sjis("面付け"), Sjis("小冊子"), Sjis("リピート")};
    // Only the layout group's branch is reordered, and only when it has children.
    PageTreeNode* layout = FindNodeByText(model, LayoutGroupName(), nullptr);
    if (layout && layout->firstChild)
        OrderLayoutKindNodes(model, layout, names);
}

void CCommonPageTreeCtrl::OrderLayoutKindNodes(PageTreeModel& model, PageTreeNode* node,
                                               const std::vector<CString>& names) {
    // Sorts only the first level found whose children include a kind name, and then stops.
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling) {
        if (std::find(names.begin(), names.end(), GetTextKey(child->text)) != names.end()) {
            std::vector<int> saved;
            RankByLayoutKind(model, node, saved);
            model.SortChildren({node, CompareRanks, LPARAM(0)});
            RestoreLayoutParams(model, node, saved);
            return;
        }
        if (child->firstChild)
            OrderLayoutKindNodes(model, child, names);
    }
}

void CCommonPageTreeCtrl::RankByLayoutKind(PageTreeModel&, PageTreeNode* node, std::vector<int>& saved) {
    const std::vector<CString> names = {Sjis("面付け"), Sjis("小冊子"), Sjis("リピート")};
    // The kind names rank 0 to 2 and the other children rank 3, 4 and on, in the order met. The
    // children X, kind 2, kind 0 rank 3, 2, 0 and sort to kind 0, kind 2, X. saved, sized count +
    // 3, holds each child's original param at its rank.
    int count = 0;
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling)
        ++count;
    saved.assign(std::size_t(count + 3), -1);
    int other = 3;
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling) {
        const auto at = std::find(names.begin(), names.end(), GetTextKey(child->text));
        int rank = at != names.end() ? int(at - names.begin()) : other++;
        // Two children of one kind name keep apart: the later one ranks among the others.
        if (saved[std::size_t(rank)] != -1 && rank < 3)
            rank = other++;
        saved[std::size_t(rank)] = child->param;
        child->param = rank;
    }
}

void CCommonPageTreeCtrl::RestoreLayoutParams(PageTreeModel&, PageTreeNode* node, const std::vector<int>& saved) {
    // Puts back each child's original param, found through the rank it carried during the sort.
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling)
        if (child->param >= 0 && std::size_t(child->param) < saved.size())
            child->param = saved[std::size_t(child->param)];
}

// The per-colour-mode view

void CCommonPageTreeCtrl::ExpandPerColorMode(const CString& colorModeList, const PageTreeLeaf& leaf,
                                             std::vector<PageTreeLeaf>* leaves) {
    if (!leaves)
        return;
    std::vector<int> modes;
    // A 5 anywhere in the list means every mode, so the leaf is added once, unchanged. Duplicates
    // and negative mapped modes are dropped.
    for (const CString& token : SplitTokens(colorModeList)) {
        const int code = std::atoi(token);
        if (code == 5) {
            modes.clear();
            break;
        }
        const int mode = MapPageInfoDeviceCode(code);
        if (mode >= 0 && std::find(modes.begin(), modes.end(), mode) == modes.end())
            modes.push_back(mode);
    }
    if (modes.empty()) {
        leaves->push_back(leaf);
        return;
    }
    for (int mode : modes) {
        PageTreeLeaf copy = leaf;
        // Each copy is prefixed with the mode's label and the separator, so AddMarkedPath files it
        // under a node for that mode.
        copy.text = GetValueLabel_CL_CMODE(mode, m_nModelType) + Separator() + leaf.text;
        leaves->push_back(copy);
    }
}

void CCommonPageTreeCtrl::OrderColorModeGroups(PageTreeModel& model) {
    CStringList list;
    // The mode labels come from the colour-mode choice list, without its empty entries; each
    // top-level node with children is searched.
    BuildChoiceList_CL_CMODE(&list, m_nModelType);
    std::vector<CString> names;
    for (POSITION at = list.GetHeadPosition(); at;) {
        const CString name = list.GetNext(at);
        if (!name.IsEmpty())
            names.push_back(name);
    }
    for (PageTreeNode* node = model.first; node && !names.empty(); node = node->nextSibling)
        if (node->firstChild)
            OrderColorModeNodes(model, node, names);
}

void CCommonPageTreeCtrl::OrderColorModeNodes(PageTreeModel& model, PageTreeNode* node,
                                              const std::vector<CString>& names) {
    // Compares whole texts, and sorts only the first level that holds a mode label.
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling) {
        if (std::find(names.begin(), names.end(), child->text) != names.end()) {
            std::vector<int> saved;
            RankByColorMode(model, node, names, saved);
            model.SortChildren({node, CompareRanks, LPARAM(0)});
            RestoreColorModeParams(model, node, saved);
            return;
        }
        if (child->firstChild)
            OrderColorModeNodes(model, child, names);
    }
}

void CCommonPageTreeCtrl::RankByColorMode(PageTreeModel&, PageTreeNode* node, const std::vector<CString>& names,
                                          std::vector<int>& saved) {
    // A child ranks at its label's position in names; unmatched children and repeated labels take
    // known, known + 1 and on, in the order met.
    const int known = int(names.size());
    int count = 0;
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling)
        ++count;
    saved.assign(std::size_t(count + known), -1);
    std::vector<bool> taken(std::size_t(known), false);
    int other = known;
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling) {
        const auto at = std::find(names.begin(), names.end(), child->text);
        int rank = at != names.end() ? int(at - names.begin()) : -1;
        // A second child of one colour mode ranks among the others.
        if (rank < 0 || taken[std::size_t(rank)])
            rank = other++;
        else
            taken[std::size_t(rank)] = true;
        saved[std::size_t(rank)] = child->param;
        child->param = rank;
    }
}

void CCommonPageTreeCtrl::RestoreColorModeParams(PageTreeModel&, PageTreeNode* node, const std::vector<int>& saved) {
    // Puts back each child's original param by the rank it carried during the sort.
    for (PageTreeNode* child = node->firstChild; child; child = child->nextSibling)
        if (child->param >= 0 && std::size_t(child->param) < saved.size())
            child->param = saved[std::size_t(child->param)];
}
