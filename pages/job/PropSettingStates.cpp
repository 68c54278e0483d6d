/*
 * Shows the settings of the sheet's option pages as one tree, built from the sheet's tab control.
 * The tree is created at init, and again on activation whenever the shared state asks for it. Each
 * activation places the tree over the tab area and rebuilds every page's leaves against a copy of
 * the record. Choice texts come from the profile catalogue. The tree asks the page back through
 * three messages: a double-click sends the sheet to the option's page, and the bulk-edit and
 * item-in-effect questions are passed to the page named in the message.
 */
#include "pages/job/PropSettingStates.h"

#include "optionmodel/OptionValueText.h"
#include "optionvalues/ServerCatalog.h"
#include "sheet/LumpCheckManager.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetMessages.h"

namespace {

// A catalogue key paired with the tree list that receives its numbered names.
struct CatalogList {
    LPCTSTR key;
    TreeChoiceList list;
};
// In the order the catalogue is read.
const CatalogList kNumberedLists[] = {
    {"CL_SIMLT", TreeChoiceList::CL_SIMLT},   {"CL_ADUSRI", TreeChoiceList::CL_ADUSRI},
    {"CL_TCFI", TreeChoiceList::CL_TCFI},     {"CL_RGBMD", TreeChoiceList::CL_RGBMD},
    {"CL_OUTPF", TreeChoiceList::CL_OUTPF},   {"SP_FMNUM", TreeChoiceList::SP_FMNUM},
    {"OUT_WTNO", TreeChoiceList::OUT_WTNO},   {"OT_IMGC", TreeChoiceList::OT_IMGC},
    {"CL_RIPR", TreeChoiceList::CL_RIPR},     {"CL_CIPR", TreeChoiceList::CL_CIPR},
    {"CL_PRPR", TreeChoiceList::CL_PRPR},     {"NR_TEMPL", TreeChoiceList::NR_TEMPL},
    {"OT_ATRPRS", TreeChoiceList::OT_ATRPRS}, {"OUT_IMTE", TreeChoiceList::OUT_IMTE},
    {"OUT_IMPGS", TreeChoiceList::OUT_IMPGS}, {"PR_PPRF", TreeChoiceList::PR_PPRF},
    {"OUT_PGST", TreeChoiceList::OUT_PGST},   {"OUT_IDXSTF", TreeChoiceList::OUT_IDXSTF},
    {"OUT_PBSTF", TreeChoiceList::OUT_PBSTF}, {"CL_RPCL", TreeChoiceList::CL_RPCL},
};

// The group name under which an empty layout-family page is cleared, converted by cp932::FromUtf8.
CString LayoutGroupName() {
    return CString(cp932::FromUtf8("レイアウト").c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(CPropSettingStates, CPrintOptionPropPage)
ON_MESSAGE(WM_PAGETREE_ITEMDBLCLK, &CPropSettingStates::OnTreeItemDblClk)
ON_MESSAGE(WM_PAGETREE_ASKBULKEDIT, &CPropSettingStates::OnTreeAskBulkEdit)
ON_MESSAGE(WM_PAGETREE_ASKSHOWITEM, &CPropSettingStates::OnTreeAskShowItem)
END_MESSAGE_MAP()

CPropSettingStates::CPropSettingStates() : CPrintOptionPropPage(IDD_PROP_SETTING_STATES) {}

CPropSettingStates::~CPropSettingStates() = default;

// With a sheet, the flags live in the sheet's shared values, so a recreate request set elsewhere
// reaches this page; without one, the page's own copy is used.
SettingStateValues& CPropSettingStates::States() {
    return Sheet() ? Sheet()->GetSettingStateValues() : m_ownStates;
}

std::unique_ptr<CPrintOptionPropPage> CPropSettingStates::Make(const SheetPageSlotInfo&) {
    return std::make_unique<CPropSettingStates>();
}

BOOL CPropSettingStates::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // The switch is reset before the tree is built, so the first activation is not forced to
    // rebuild it again.
    States().stateImageSwitch = 0;
    return CreateTree() && BuildTreeFromTabs() ? TRUE : FALSE;
}

BOOL CPropSettingStates::CreateTree() {
    CPrintOptionPropSheet* sheet = Sheet();
    // An existing tree window is destroyed before the new control replaces it in m_pTree.
    if (m_pTree && m_pTree->GetSafeHwnd())
        m_pTree->DestroyWindow();
    m_pTree = std::make_unique<CPageTreeCtrl>();
    CRect rect;
    GetClientRect(&rect);
    const BOOL created = m_pTree->CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEW, "PageTree_Setting",
                                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                                               TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                           rect, this, IDC_SETTING_STATES_TREE);
    if (created)
        if (CFont* font = GetFont())
            m_pTree->SetFont(font);
    // The tree reads m_shown, a copy, so substituting the copies count never touches the record.
    if (m_record) {
        TakeShownRecord(sheet && sheet->AreCopiesLeftUnspecified());
        m_pTree->SetJobRecord(&m_shown);
    }
    if (sheet) {
        m_pTree->SetCommonRecord(&sheet->GetDefaultTemplate());
        m_pTree->SetUnit(sheet->GetUnit());
    }
    m_pTree->SetModelType(GetCurrentModelType());
    m_pTree->EnableDoubleClick();
    m_pTree->EnableInfoGroupRemoval();
    FeedChoiceTexts();
    SetCapabilityRefreshPending(FALSE);
    // The sheet's tree switches (all items, per colour mode, bulk-edit filter, force-write view, state
    // images) stay off in the job window.
    m_pTree->SetItemSwitches(FALSE, FALSE);
    m_pTree->SetBulkEditFilter(FALSE);
    m_pTree->SetForceWriteView(FALSE);
    return created;
}

BOOL CPropSettingStates::BuildTreeFromTabs() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Building needs the page window, the sheet, its tab control and the tree; without any of them
    // it answers FALSE.
    if (!m_hWnd || !sheet || !sheet->GetTabControl() || !m_pTree)
        return FALSE;
    return m_pTree->BuildFromTabs(sheet->GetTabControl(), -1);
}

void CPropSettingStates::PlaceTree() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!m_pTree || !m_pTree->GetSafeHwnd() || !sheet)
        return;
    CRect page;
    GetWindowRect(&page);
    CRect rect = page;
    // The right edge sits 4 pixels inside the tab control's right edge, and the bottom matches the
    // page list's bottom, both in screen coordinates until converted below.
    if (CTabCtrl* tabs = sheet->GetTabControl()) {
        CRect tabRect;
        tabs->GetWindowRect(&tabRect);
        rect.right = tabRect.right - 4;
    }
    if (CWnd* list = sheet->GetPageList(); list && list->GetSafeHwnd()) {
        CRect listRect;
        list->GetWindowRect(&listRect);
        rect.bottom = listRect.bottom;
    }
    // The tree is the page's child: beyond the page it would be cut off, frame and scroll bar with it.
    rect.IntersectRect(&rect, &page);
    ScreenToClient(&rect);
    m_pTree->MoveWindow(&rect, TRUE);
}

BOOL CPropSettingStates::OnSetActive() {
    // A state image switch or a reload flag forces a rebuild, and both flags are cleared so the
    // next activation does not rebuild again.
    if (States().stateImageSwitch != 0 || GetCheckReloadFlag()) {
        States().recreate = TRUE;
        States().stateImageSwitch = 0;
        SetCheckReloadFlag(0);
    }
    // If the rebuild fails, the activation is refused and recreate stays set.
    if (States().recreate && (!CreateTree() || !BuildTreeFromTabs()))
        return FALSE;
    PlaceTree();
    RefreshTree();
    States().recreate = FALSE;
    const BOOL answer = CPrintOptionPropPage::OnSetActive();
    // The greyed look follows the enabled state the base activation leaves behind.
    if (m_pTree && m_pTree->GetSafeHwnd())
        m_pTree->SetGreyedLook(m_pTree->IsWindowEnabled() ? FALSE : TRUE);
    return answer;
}

void CPropSettingStates::AfterReload() {
    RefreshTree();
}

void CPropSettingStates::RefreshFromCapabilities() {
    if (m_pTree && Sheet()) {
        m_pTree->SetCommonRecord(&Sheet()->GetDefaultTemplate());
        m_pTree->SetModelType(GetCurrentModelType());
    }
    RefreshChoiceTexts();
    AfterReload();
}

void CPropSettingStates::TakeShownRecord(BOOL copiesUnspecified) {
    if (!m_record)
        return;
    // When copies are left unspecified, the shown copy takes PG_NUMBR from the default template.
    m_shown = *m_record;
    if (copiesUnspecified && Sheet())
        m_shown.m_block.PG_NUMBR = Sheet()->GetDefaultTemplate().m_block.PG_NUMBR;
}

// Every page is built anew at each refresh: what a page lists depends on more than its own items (rules
// that read keys other pages show, stores that write keys of other pages, the colour mode, the copies
// box, a profile or file loaded), and the whole list takes a few milliseconds to build.
BOOL CPropSettingStates::RefreshTree() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!m_pTree || !m_pTree->GetSafeHwnd() || !sheet)
        return FALSE;
    BOOL answer = TRUE;
    TakeShownRecord(sheet->AreCopiesLeftUnspecified());
    PageTreeModel model;
    // The model is read from the control, edited page by page, and written back in one step below.
    model.ReadFromControl(m_pTree->ModelView());
    const int recordKind = controls::LayoutKindOfRecord(m_record);
    for (int i = 0; i < sheet->CPropertySheet::GetPageCount(); ++i) {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(sheet->CPropertySheet::GetPage(i));
        if (!page)
            continue;
        const PageInfoEntry& entry = page->GetPageInfoEntry();
        // Pages with ids 0 to 2 never appear in the tree.
        if (entry.pageId >= 0 && entry.pageId <= 2)
            continue;
        const bool family = CPageInfoTable::IsLayoutFamilyPage(entry.pageId) != FALSE;
        // A layout-family page is listed only when its layout kind matches the record's.
        if (family && controls::LayoutKindOfPage(entry.pageId) != recordKind)
            continue;
        std::vector<PageTreeLeaf> leaves;
        // A page the table does not know leaves the tree as it was.
        if (!m_pTree->BuildPageContent(entry.name, &leaves))
            return FALSE;
        // A page with no leaves has its group cleared; layout-family pages share one group name.
        if (leaves.empty())
            m_pTree->ClearPageContent(model, family ? LayoutGroupName() : entry.name, FALSE);
        else if (!m_pTree->ApplyPageContent(model, entry.name, &leaves))
            answer = FALSE;
    }
    m_pTree->OrderLayoutKinds(model);
    model.ApplyToControl(m_pTree->ModelView());
    m_pTree->ScrollToTopLeft();
    return answer;
}

void CPropSettingStates::FeedChoiceTexts() {
    CPrintOptionPropSheet* sheet = Sheet();
    CString path;
    // Without a catalogue path, or when the file does not load, the tree keeps the texts it had.
    if (!m_pTree || !sheet || !sheet->GetProfileCatalogPath(&path))
        return;
    CServerCatalog catalog;
    if (!catalog.LoadCatalogFile(path))
        return;
    CStringList work;
    for (const CatalogList& entry : kNumberedLists) {
        // The work list is emptied before each key so names do not pile up across lists.
        work.RemoveAll();
        sheet->ApplyCatalogNamesNumbered(&catalog, nullptr, entry.key, &work, 1);
        m_pTree->SetChoiceTexts(entry.list, &work);
    }
    const std::pair<int, TreeChoiceList> colourModes[] = {{1, TreeChoiceList::CL_SCCPRF1},
                                                          {3, TreeChoiceList::CL_SCCPRF3}};
    for (const auto& [mode, list] : colourModes) {
        work.RemoveAll();
        // The same key is read twice, under colour mode 1 and colour mode 3, into separate lists.
        catalog.m_colourMode = mode;
        sheet->ApplyCatalogNamesNumbered(&catalog, nullptr, "CL_SCCPRF", &work, 1);
        m_pTree->SetChoiceTexts(list, &work);
    }
    work.RemoveAll();
    sheet->ApplyCatalogNames(&catalog, nullptr, "PG_PTYPE", &work);
    m_pTree->SetChoiceTexts(TreeChoiceList::PG_PTYPE, &work);
    catalog.Close();
}

void CPropSettingStates::RefreshChoiceTexts() {
    if (!m_pTree)
        return;
    CString path;
    // Without a catalogue path, every list is emptied so no names from an earlier profile remain.
    if (Sheet() && Sheet()->GetProfileCatalogPath(&path)) {
        FeedChoiceTexts();
        return;
    }
    const CStringList empty;
    for (int i = 0; i < kTreeChoiceListCount; ++i)
        m_pTree->SetChoiceTexts(TreeChoiceList(i), &empty);
}

void CPropSettingStates::GoToItem(HTREEITEM item) {
    CPrintOptionPropSheet* sheet = Sheet();
    const CPageInfoTable* table = GetPageInfoTable(CString());
    if (!m_pTree || !item || !sheet || !table)
        return;
    // Item data holds an index into the page info table.
    const int own = int(m_pTree->GetItemData(item));
    // Up to the nearest branch that names a page; a group branch above every page names none, and
    // the walk ends at the top without sending the sheet anywhere.
    HTREEITEM at = item;
    int index = own;
    while (table->GetPageId(index) == -1) {
        at = m_pTree->GetParentItem(at);
        if (!at)
            return;
        index = int(m_pTree->GetItemData(at));
    }
    // The page branch's index goes in WPARAM, and the item's own index goes in LPARAM only when
    // they differ. For example, leaf 57 under page branch 12 sends 12 and 57, while clicking
    // branch 12 itself sends 12 and 0.
    sheet->SendMessage(WM_OPTSHEET_GOTOOPTION, WPARAM(index), own != index ? LPARAM(own) : 0);
}

BOOL CPropSettingStates::IsItemInEffect(int itemIndex, int pageId) {
    CPrintOptionPropPage* page = Sheet() ? Sheet()->GetPage(pageId) : nullptr;
    return page && page->EvaluateItemRule(itemIndex, pageId) ? TRUE : FALSE;
}

BOOL CPropSettingStates::AnswerBulkEditQuery(WPARAM boxId, int pageId) {
    CPrintOptionPropPage* page = Sheet() ? Sheet()->GetPage(pageId) : nullptr;
    if (!page || !GetPageInfoTable(CString()))
        return FALSE;
    PageInfoItem item;
    // The queried box id, less 200, is looked up as a control id on the page; an unknown id
    // answers FALSE.
    if (!page->FindItemByControlId(item, int(boxId) - 200))
        return FALSE;
    return GetLumpCheckManager()->IsTicked(item.key) ? TRUE : FALSE;
}

LRESULT CPropSettingStates::OnTreeItemDblClk(WPARAM wParam, LPARAM) {
    // A null item handle is ignored.
    if (wParam)
        GoToItem(reinterpret_cast<HTREEITEM>(wParam));
    return 0;
}

LRESULT CPropSettingStates::OnTreeAskBulkEdit(WPARAM wParam, LPARAM lParam) {
    return AnswerBulkEditQuery(wParam, int(lParam));
}

LRESULT CPropSettingStates::OnTreeAskShowItem(WPARAM wParam, LPARAM lParam) {
    return IsItemInEffect(int(wParam), int(lParam));
}
