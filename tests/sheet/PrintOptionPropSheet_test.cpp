/*
 * Tests of the option sheet run through the scripted driver: each test makes a sheet, queues a
 * script with ui.OnPropertySheet that runs while DoModal is open, and checks the records and
 * positions once DoModal returns. CNumberPage takes the Spool slot through SetSheetPageFactory to
 * give the sheet a page that can refuse to be left and that writes into the sheet's working
 * record. The tests that register it take it out again at the end, because a registered page class
 * outlives the test in the shared process. The cases cover the page list in place of tabs, what
 * each mode builds, the three positions of a page, OK and Cancel, folding, help, and the globals a
 * sheet sets only while it lives.
 */
#include "controls/OptionControlSheet.h"
#include "tests/sheet/SheetFixture.h"

#include "optionrules/OptionDisplayName.h"
#include "sheet/LumpCheckManager.h"

#include <algorithm>

namespace sheettest {
namespace {

// Id of the page's only edit, shared by the template below and by the scripts that type into it.
constexpr int kNumberEdit = 1000;

// A page with one edit that stores its number into PG_NUMBR and refuses "0", naming the edit.
class CNumberPage : public CPrintOptionPropPage {
public:
    CNumberPage() : CPrintOptionPropPage(&Template()) {}
    // Returns TRUE when the page has no window, since nothing was typed. Returns FALSE for "0",
    // which keeps the sheet on this page with the focus queued for the edit. Otherwise non-empty
    // text goes into the working record, and empty text leaves it alone. For example, "7" sets
    // PG_NUMBR to "7" in the working record, and only OK carries that value to the caller's
    // record.
    BOOL ValidateAndStore() override {
        if (!m_hWnd)
            return TRUE;
        CString text;
        GetDlgItemText(kNumberEdit, text);
        if (text == "0") {
            // The pending focus is what the following script step finds on the edit after the
            // refused move.
            SetPendingFocus(kNumberEdit);
            return FALSE;
        }
        // The write goes to the sheet's working record and not to the caller's, so Cancel can
        // leave the caller's record as it was.
        if (!text.IsEmpty() && g_pPrintOptionSheet)
            SetOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), text, "PG_NUMBR", 1);
        return TRUE;
    }
    static const hv::DialogTemplate& Template() {
        // Built once as a function-local static, so the pointer handed to each page's constructor
        // stays valid for every page built in the process.
        static const hv::DialogTemplate t = {
            16009,
            "出力方法",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{kNumberEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 60, 12}}};
        return t;
    }
};

// Matches the factory signature SetSheetPageFactory takes; it ignores the slot information and
// builds a new page on each call.
std::unique_ptr<CPrintOptionPropPage> MakeNumberPage(const SheetPageSlotInfo&) {
    return std::make_unique<CNumberPage>();
}

// Gives the page-information id only when the active page is an option page whose window exists
// and is visible, and -1 otherwise, so "nothing shown" cannot be mistaken for page 0.
int ActivePageId(CPrintOptionPropSheet& sheet) {
    auto* page = dynamic_cast<CPrintOptionPropPage*>(sheet.GetActivePage());
    return page && page->m_hWnd && page->IsWindowVisible() ? page->GetPageInfoEntry().pageId : -1;
}

// Maps both corners of the child's screen rectangle (two POINTs) into the sheet's client
// coordinates, so list and page edges compare in one frame.
CRect InSheet(HWND sheet, HWND child) {
    CRect r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, sheet, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

// One mode and the page ids its list rows show, top to bottom.
struct ModeCase {
    int mode;
    std::vector<int> listedPages; // in list order, the layout family by its record's page
};

class SheetModes : public SheetTest, public ::testing::WithParamInterface<ModeCase> {};

// Every row of the page list, by click and by Ctrl+Tab; the pages sit right of the list.
TEST_P(SheetModes, WalksEveryPageByTheListAndByKeyboard) {
    // The page count exceeds the rows by three because the four layout-family pages share row 0.
    const ModeCase c = GetParam();
    auto sheet = MakeSheet(c.mode);
    EXPECT_EQ(sheet->GetPageCount(), int(c.listedPages.size()) + 3); // the family's three other pages
    std::vector<int> clicked;
    std::vector<int> keyed;
    int sheetHeight = 0;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageListCtrl* list = sheet->GetPageList();
        ASSERT_NE(list, nullptr);
        // The tab control stays hidden; the page list takes its place at the tab rectangle's left
        // edge.
        EXPECT_FALSE(::IsWindowVisible(w.Item(AFX_IDC_TAB_CONTROL)));
        const CRect listRect = InSheet(w.Handle(), list->m_hWnd);
        EXPECT_EQ(listRect.left, sheet->GetTabRect().left);
        for (int row = 0; row < list->GetItemCount(); ++row) {
            w.ClickRow(IDC_SHEET_PAGE_LIST, row);
            controls::PageListRowData data;
            ASSERT_TRUE(list->GetPageEntry(data, int(list->GetItemData(row))));
            EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), row);
            const int id = ActivePageId(*sheet);
            clicked.push_back(id);
            const CRect page = InSheet(w.Handle(), sheet->GetActivePage()->m_hWnd);
            EXPECT_GE(page.left, listRect.right) << "page " << id << " lies under the list";
        }
        // Ctrl+Tab starts from row 1, the basic page, so each press moves one row down, wraps past
        // the end, and the last press lands back on row 1.
        w.ClickRow(IDC_SHEET_PAGE_LIST, 1);
        for (std::size_t i = 0; i < c.listedPages.size(); ++i) {
            w.Key(VK_TAB, true);
            keyed.push_back(ActivePageId(*sheet));
            controls::PageListRowData data;
            ASSERT_TRUE(list->GetPageEntry(data, int(list->GetItemData(list->GetNextItem(-1, LVNI_SELECTED)))));
            // After each key the selected row must name the tab that is now current, so the list
            // and the sheet stay in step.
            EXPECT_EQ(data.pageIndex, sheet->GetCurrentTabIndex());
        }
        CRect window;
        ::GetWindowRect(w.Handle(), &window);
        sheetHeight = window.Height();
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(clicked, c.listedPages);
    // Worked for mode 0: {40,36,3,10,16,1,2} from row 1 gives 3,10,16,1,2 and then wraps to 40,36,
    // which makes seven presses for seven rows.
    std::vector<int> afterBasic(c.listedPages.begin() + 2, c.listedPages.end());
    afterBasic.push_back(c.listedPages[0]);
    afterBasic.push_back(c.listedPages[1]);
    EXPECT_EQ(keyed, afterBasic);
    EXPECT_GT(sheetHeight, 0);
}

// Mode 7 lists five rows and has no pages 1 or 2; each instance is named "Mode" plus its number.
INSTANTIATE_TEST_SUITE_P(Modes, SheetModes,
                         ::testing::Values(ModeCase{0, {40, 36, 3, 10, 16, 1, 2}},
                                           ModeCase{3, {40, 36, 3, 10, 16, 1, 2}}, ModeCase{7, {40, 36, 3, 10, 16}},
                                           ModeCase{9, {40, 36, 3, 10, 16, 1, 2}}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(SheetTest, ModesChooseTheirPagesAndLayout) {
    // The drop sheet's height is taken first, because the template-mode check below measures
    // against it.
    auto drop = MakeSheet(SheetModeDrop);
    EXPECT_EQ(drop->GetPage(16), drop->GetSlotPage(SheetPageSlot::PrintPosition));
    EXPECT_EQ(drop->GetJobRecord(), nullptr); // mode 0 takes no job record
    EXPECT_FALSE(drop->IsCheckBoxMode());
    int dropHeight = 0;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CRect r;
        ::GetWindowRect(w.Handle(), &r);
        dropHeight = r.Height();
        w.Click(IDCANCEL);
    });
    drop->DoModal();
    // Each sheet is destroyed before the next is made, so g_pPrintOptionSheet, which a sheet sets
    // when made and clears when destroyed, names the sheet being checked.
    drop.reset();

    auto oneBit = MakeSheet(SheetModeOneBit);
    // In one-bit mode page id 16 resolves to the one-bit print-position page, which sits at tab
    // index 7.
    EXPECT_EQ(oneBit->GetPage(16), oneBit->GetSlotPage(SheetPageSlot::OneBitPrintPosition));
    EXPECT_EQ(oneBit->CPropertySheet::GetPage(7), oneBit->GetSlotPage(SheetPageSlot::OneBitPrintPosition));
    EXPECT_EQ(oneBit->GetJobRecord(), &job);
    oneBit.reset();

    auto bulk = MakeSheet(SheetModeJobBulkEdit);
    EXPECT_TRUE(bulk->IsCheckBoxMode());
    // The bulk-edit sheet's table holds neither information page 1 nor page 2.
    EXPECT_EQ(bulk->GetTable()->FindPageIndex(1, 0), -1);
    EXPECT_EQ(bulk->GetTable()->FindPageIndex(2, 0), -1);
    bulk.reset();

    auto templ = MakeSheet(SheetModeTemplateEdit);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CRect r;
        ::GetWindowRect(w.Handle(), &r);
        EXPECT_EQ(r.Height(), dropHeight + 50); // room for the per-option check boxes
        const CRect list = InSheet(w.Handle(), templ->GetPageList()->m_hWnd);
        // The list keeps its 4-unit gap above the tab rectangle's bottom and grows by the same 50
        // as the window.
        EXPECT_EQ(list.bottom, templ->GetTabRect().bottom - 4 + 50);
        w.Click(IDCANCEL);
    });
    templ->DoModal();
}

// The three positions of one page, for a table whose layout family stands in front of page 36.
TEST_F(SheetTest, TablePositionTabIndexAndListPositionStayApart) {
    auto sheet = MakeSheet(SheetModeDrop);
    // In drop mode the table index and the tab index agree, but the list position does not. The
    // four family pages 40, 29, 11 and 17 share list row 0, so page 36 at tab 4 is list row 1.
    const SheetPositions positions = sheet->Positions();
    struct Case {
        int id, table, tab, list;
    };
    const Case cases[] = {{40, 0, 0, 0}, {29, 1, 1, 0}, {11, 2, 2, 0}, {17, 3, 3, 0}, {36, 4, 4, 1},
                          {3, 5, 5, 2},  {10, 6, 6, 3}, {16, 7, 7, 4}, {1, 8, 8, 5},  {2, 9, 9, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(sheet->GetTable()->FindPageIndex(c.id, 0), c.table) << c.id;
        EXPECT_EQ(positions.TabIndexOfPage(c.id), c.tab) << c.id;
        EXPECT_EQ(positions.ListPositionOfPage(c.id), c.list) << c.id;
        // The base class indexes pages by tab, while the sheet's GetPage goes by page id; both
        // lookups must give the same page.
        EXPECT_EQ(sheet->CPropertySheet::GetPage(c.tab), sheet->GetPage(c.id)) << c.id;
    }
    // Layout kind 3 leads to tab 3 (page 17) and kind 0 leads to tab 0 (page 40), the family's
    // first page.
    EXPECT_EQ(positions.TabIndexOfLayoutKind(3), 3);
    EXPECT_EQ(positions.TabIndexOfLayoutKind(0), 0);

    // The start page and a click on the family row each show the page they name. Symptom: the
    // basic page's list position (1) was taken for its tab index and showed the imposition page.
    sheet->SetStartPage(36);
    // With RPT_RPTP at "1" in the working record, the family row opens page 17.
    SetOptionValueText(sheet->GetWorkingRecord(), "1", "RPT_RPTP", 1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(ActivePageId(*sheet), 36);
        EXPECT_EQ(sheet->GetPageList()->GetNextItem(-1, LVNI_SELECTED), 1);
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(ActivePageId(*sheet), 17);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(SheetTest, StartPageOfTheLayoutFamilySetsTheRecordsLayoutKind) {
    auto sheet = MakeSheet(SheetModeDrop);
    // Page 17 is accepted as a family start page and writes its layout keys into both the working
    // record and the working template.
    EXPECT_TRUE(sheet->SetStartPage(17));
    for (ddb::CPrintOptionBase* r :
         std::initializer_list<ddb::CPrintOptionBase*>{sheet->GetWorkingRecord(), sheet->GetWorkingTemplate()}) {
        EXPECT_EQ(GetOptionValueText(r, "RPT_RPTP"), "1");
        EXPECT_EQ(GetOptionValueText(r, "OUT_IMPO"), "0");
        EXPECT_EQ(GetOptionValueText(r, "OUT_BKLP"), "0");
    }
    // Page 36 gives FALSE here, yet the sheet still opens on it.
    EXPECT_FALSE(sheet->SetStartPage(36));
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(ActivePageId(*sheet), 36);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(SheetTest, PageThatRefusesToBeLeftKeepsItsRowAndGetsTheFocusBack) {
    // The number page takes the Spool slot, which the list shows as row 3 with page id 10.
    SetSheetPageFactory(SheetPageSlot::Spool, &MakeNumberPage);
    auto sheet = MakeSheet(SheetModeDrop);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          w.ClickRow(IDC_SHEET_PAGE_LIST, 3);
          ASSERT_EQ(ActivePageId(*sheet), 10);
          w.SetText(kNumberEdit, "0");
          // With "0" typed, every way out is refused: a row click, Ctrl+Tab and the family row all
          // leave page 10 shown, and exactly one row stays selected.
          w.ClickRow(IDC_SHEET_PAGE_LIST, 4);
          EXPECT_EQ(ActivePageId(*sheet), 10);
          EXPECT_EQ(sheet->GetPageList()->GetNextItem(-1, LVNI_SELECTED), 3);
          EXPECT_EQ(sheet->GetPageList()->GetSelectedCount(), 1u);
          w.Key(VK_TAB, true);
          EXPECT_EQ(ActivePageId(*sheet), 10);
          w.ClickRow(IDC_SHEET_PAGE_LIST, 0); // the layout family's row
          EXPECT_EQ(ActivePageId(*sheet), 10);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(::GetFocus(), w.Item(kNumberEdit));
        w.SetText(kNumberEdit, "7");
        // Once "7" is accepted, the same click moves on to row 4, page 16.
        w.ClickRow(IDC_SHEET_PAGE_LIST, 4);
        EXPECT_EQ(ActivePageId(*sheet), 16);
        EXPECT_EQ(sheet->GetPageList()->GetNextItem(-1, LVNI_SELECTED), 4);
        EXPECT_EQ(sheet->GetPageList()->GetSelectedCount(), 1u);
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    // Taking the page class out brings back the Spool slot's minimal page for later tests.
    SetSheetPageFactory(SheetPageSlot::Spool, nullptr);
}

TEST_F(SheetTest, OkCopiesTheWorkingRecordBackAndCancelLeavesTheCallersRecord) {
    SetSheetPageFactory(SheetPageSlot::Spool, &MakeNumberPage);
    SetOptionValueText(&record, "3", "PG_NUMBR", 1);
    const ddb::CPrintOption before = record;
    // Cancel runs first: it must leave the record at before, which is also where the OK run then
    // starts.
    for (const int answer : {IDCANCEL, IDOK}) {
        auto sheet = MakeSheet(SheetModeDrop);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.ClickRow(IDC_SHEET_PAGE_LIST, 3);
            w.SetText(kNumberEdit, "7");
            // Leaving the page makes it store, so the working record already holds "7" before
            // either button is pressed.
            w.ClickRow(IDC_SHEET_PAGE_LIST, 1);
            EXPECT_EQ(GetOptionValueText(sheet->GetWorkingRecord(), "PG_NUMBR"), "7");
            w.Click(answer);
        });
        EXPECT_EQ(sheet->DoModal(), answer);
        if (answer == IDCANCEL) {
            // A byte compare of the whole block catches any field the sheet touched, not only
            // PG_NUMBR.
            EXPECT_EQ(std::memcmp(&record.m_block, &before.m_block, sizeof(record.m_block)), 0);
        } else {
            ddb::CPrintOption expected = before;
            SetOptionValueText(&expected, "7", "PG_NUMBR", 1);
            EXPECT_EQ(std::memcmp(&record.m_block, &expected.m_block, sizeof(record.m_block)), 0);
            EXPECT_EQ(std::memcmp(&record.m_job, &expected.m_job, sizeof(record.m_job)), 0);
        }
    }
    SetSheetPageFactory(SheetPageSlot::Spool, nullptr);
}

TEST_F(SheetTest, ExpandAndCollapseButtonsFoldEveryGroup) {
    // The basic page heads a group of two pages; the information pages come after it.
    std::string pages;
    int order = 10;
    // Each caption is a "::" path; one more level puts a page inside the group of the row above
    // it, so 3 and 10 fold under 36.
    for (const auto& [id, caption] : std::vector<std::pair<int, const char*>>{{36, "オプション::基本"},
                                                                              {3, "オプション::基本::用紙/ページ"},
                                                                              {10, "オプション::基本::出力方法"},
                                                                              {16, "オプション::プリント位置"},
                                                                              {2, "情報::情報"},
                                                                              {1, "情報::ジョブ情報"}}) {
        // The row's name is the last segment of the caption, for example "基本" from "オプション::基本".
        const std::string name = cp932::FromUtf8(caption).substr(cp932::FromUtf8(caption).rfind("::") + 2);
        // The order starts at 20 because the first row adds 10 to the starting 10 before writing.
        pages += "P\t" + name + "\t" + std::to_string(id) + "\t0\t" + cp932::FromUtf8(caption) + "\t" +
                 std::to_string(order += 10) + "\t0\t16600\n";
    }
    auto sheet = MakeSheet(SheetModeDrop, tmp.Write("grouped", pages));
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageListCtrl* list = sheet->GetPageList();
        EXPECT_EQ(list->GetItemCount(), 6);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SHEET_EXPAND)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SHEET_COLLAPSE)));
        w.Click(IDC_SHEET_COLLAPSE);
        // Collapsing hides 3 and 10 under 36 and leaves four rows.
        EXPECT_EQ(list->GetItemCount(), 4);
        w.Click(IDC_SHEET_EXPAND);
        EXPECT_EQ(list->GetItemCount(), 6);
        EXPECT_EQ(w.TextUtf8(IDC_SHEET_EXPAND), "展開する");
        EXPECT_EQ(w.TextUtf8(IDC_SHEET_COLLAPSE), "たたむ");
        // Ctrl+Tab from the group's head reaches the first page in its collapsed group, and opens it.
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        w.Click(IDC_SHEET_COLLAPSE);
        // Ctrl+Tab from the collapsed head opens its first child, page 3, expands the group again
        // (six rows), and selects row 1.
        w.Key(VK_TAB, true);
        EXPECT_EQ(ActivePageId(*sheet), 3);
        EXPECT_EQ(list->GetItemCount(), 6);
        EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 1);
        // Symptom: with a group collapsed, Ctrl+Tab from a page below it went back to the first page.
        w.ClickRow(IDC_SHEET_PAGE_LIST, 4);
        ASSERT_EQ(ActivePageId(*sheet), 2);
        w.Click(IDC_SHEET_COLLAPSE);
        // From page 2 at row 4, Ctrl+Tab must reach page 1 below it, even with the basic group
        // folded.
        w.Key(VK_TAB, true);
        EXPECT_EQ(ActivePageId(*sheet), 1);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(SheetTest, GoToOptionSelectsThePageAndHelpReachesTheHook) {
    hv::ui::SetAppHelpFile("/opt/varnex/HV_Varnex.hlp");
    auto sheet = MakeSheet(SheetModeDrop);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ::SendMessage(w.Handle(), WM_OPTSHEET_GOTOOPTION, 7, 0);
        EXPECT_EQ(ActivePageId(*sheet), 16);
        ::SendMessage(w.Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        w.KeyTo(IDC_SHEET_PAGE_LIST, VK_F1);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    // One request comes from the context-help command and one from F1 on the list; both name a
    // file in the application help file's folder.
    ASSERT_EQ(ui.HelpRequests().size(), 2u);
    for (const auto& help : ui.HelpRequests())
        EXPECT_EQ(help.fileUtf8, "/opt/varnex/Help\\Manual.hta");
    // The application help file is shared by the process, so it is emptied for later tests.
    hv::ui::SetAppHelpFile("");
}

TEST_F(SheetTest, SheetInstallsItsTableForOptionNamesAndForgetsItWhenGone) {
    EXPECT_EQ(optionrules::CurrentPageInfoLookup(), nullptr);
    // A page row of the basic page with one item: control 16581, the text "部数を指定する" (column 8),
    // show state 1, key PG_NUMBR, listed 1.
    const std::string path =
        tmp.Write("named", "P\t" + cp932::FromUtf8("基本") + "\t36\t0\t" + cp932::FromUtf8("オプション::基本") +
                               "\t10\t0\t16581\t" + cp932::FromUtf8("部数を指定する") +
                               "\t0\t\t\t0\t0\t0\t0\t0\t0\t\t1\t\tPG_NUMBR\t1\n");
    auto sheet = MakeSheet(SheetModeDrop, path);
    EXPECT_EQ(g_pPrintOptionSheet, sheet.get());
    ASSERT_NE(optionrules::CurrentPageInfoLookup(), nullptr);
    // An option's display name is the text of the item that carries its key.
    EXPECT_EQ(optionrules::GetOptionDisplayName(optionrules::CurrentPageInfoLookup(), "PG_NUMBR"),
              cp932::FromUtf8("部数を指定する"));
    sheet.reset();
    EXPECT_EQ(g_pPrintOptionSheet, nullptr);
    EXPECT_EQ(optionrules::CurrentPageInfoLookup(), nullptr);
    // Destroying the sheet also deletes its page-information table.
    EXPECT_EQ(GetPageInfoTable(""), nullptr);
}

TEST_F(SheetTest, SheetAnswersItsControlsAndTheConflictCheckWhileItLives) {
    EXPECT_EQ(controls::CurrentOptionControlSheet(), nullptr);
    const std::string path =
        tmp.Write("named", "P\t" + cp932::FromUtf8("基本") + "\t36\t0\t" + cp932::FromUtf8("オプション::基本") +
                               "\t10\t0\t16581\t" + cp932::FromUtf8("部数を指定する") +
                               "\t0\t\t\t0\t0\t0\t0\t0\t0\t\t1\t\tPG_NUMBR\t1\n");
    auto sheet = MakeSheet(SheetModeJobBulkEdit, path);
    ASSERT_EQ(controls::CurrentOptionControlSheet(), sheet.get());
    EXPECT_EQ(optionrules::CurrentConflictSheet(), sheet.get());
    const controls::IOptionControlSheet& answers = *sheet;
    EXPECT_EQ(answers.GetSheetMode(), SheetModeJobBulkEdit);
    EXPECT_EQ(answers.GetTemplateRecord(), &sheet->GetDefaultTemplate());
    // PG_NUMBR is listed in the file and so gives a positive value; OUT_TRMF has no item and gives
    // 0.
    EXPECT_GT(answers.GetPageInfoListing("PG_NUMBR"), 0);
    EXPECT_EQ(answers.GetPageInfoListing("OUT_TRMF"), 0);
    // The bulk-edit registry behind the sheet takes the ticks of the controls.
    sheet->SetBulkEditEnabled("PG_NUMBR", 1);
    // The sheet's answer must match what the lump-check manager reports for the key after the
    // tick.
    EXPECT_EQ(answers.GetBulkEditEnabled("PG_NUMBR"), GetLumpCheckManager()->IsTicked("PG_NUMBR") ? TRUE : FALSE);
    sheet->SetBulkEditEnabled("PG_NUMBR", 0);
    EXPECT_FALSE(answers.GetBulkEditEnabled("PG_NUMBR"));
    sheet.reset();
    EXPECT_EQ(controls::CurrentOptionControlSheet(), nullptr);
    EXPECT_EQ(optionrules::CurrentConflictSheet(), nullptr);
}

TEST_F(SheetTest, EveryPageSlotBuildsItsMinimalPageFromItsTemplate) {
    auto sheet = MakeSheet(SheetModeDrop);
    // Each slot's enum value equals its place in kSheetPageSlots, and its minimal page resolves to
    // the slot's template with a non-zero width.
    for (int slot = 0; slot < kSheetPageSlotCount; ++slot) {
        const SheetPageSlotInfo& info = kSheetPageSlots[std::size_t(slot)];
        EXPECT_EQ(int(info.slot), slot);
        CPrintOptionPropPage* page = sheet->GetSlotPage(info.slot);
        ASSERT_NE(page, nullptr);
        const hv::DialogTemplate* t = page->ResolveTemplate();
        ASSERT_NE(t, nullptr) << info.className;
        EXPECT_EQ(t->id, info.templateId);
        EXPECT_GT(t->cx, 0);
    }
    // Every page id from 0 to 45 resolves, and ids outside that range give null.
    for (int id = 0; id <= 45; ++id)
        EXPECT_NE(sheet->GetPage(id), nullptr) << id;
    EXPECT_EQ(sheet->GetPage(46), nullptr);
    EXPECT_EQ(sheet->GetPage(-1), nullptr);
}

TEST_F(SheetTest, ShippedDropFileGivesEveryListedPageARow) {
    auto sheet = MakeSheet(SheetModeDrop, std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop");
    sheet->SetStartPage(36);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(ActivePageId(*sheet), 36);
        CPageListCtrl* list = sheet->GetPageList();
        std::vector<int> tabs;
        for (const controls::PageListRowData& row : list->Rows())
            tabs.push_back(row.pageIndex);
        // One row per page, the layout family's four pages on one.
        EXPECT_EQ(int(tabs.size()), sheet->GetPageCount() - 3);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

TEST_F(SheetTest, ShippedDropFileListPagesByPageKeysAndHasNothingToFold) {
    auto sheet = MakeSheet(SheetModeDrop, std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop");
    sheet->SetStartPage(36);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPageListCtrl* list = sheet->GetPageList();
        // Symptom: "展開する" and "たたむ" were offered on a list without group rows and changed nothing.
        EXPECT_FALSE(list->HasGroups());
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SHEET_EXPAND)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SHEET_COLLAPSE)));
        // A list about ten rows high, shorter than the list of pages.
        CRect row;
        ASSERT_TRUE(list->GetItemRect(0, &row, LVIR_BOUNDS));
        CRect frame;
        CRect client;
        list->GetWindowRect(&frame);
        list->GetClientRect(&client);
        // The new height keeps the border (frame minus client) and gives the client room for
        // exactly ten rows.
        list->SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() - client.Height() + 10 * row.Height(),
                           SWP_NOMOVE | SWP_NOZORDER);
        const int page = list->GetCountPerPage();
        ASSERT_GT(page, 2);
        // More than two screens of rows, so the second Page Down cannot stop at the end of the
        // list.
        ASSERT_GT(list->GetItemCount(), 2 * page);
        ASSERT_EQ(list->GetTopIndex(), 0);
        // Symptom: Page Down and Page Up left the selection, and the page shown, where they were.
        const struct {
            int key;
            int row;
        } kSteps[] = {{VK_NEXT, page - 1}, {VK_NEXT, 2 * page - 2}, {VK_PRIOR, page - 1}, {VK_PRIOR, 0}};
        for (const auto& step : kSteps) {
            w.KeyTo(IDC_SHEET_PAGE_LIST, step.key);
            EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), step.row);
            controls::PageListRowData data;
            ASSERT_TRUE(list->GetPageEntry(data, int(list->GetItemData(step.row))));
            EXPECT_EQ(sheet->GetCurrentTabIndex(), data.pageIndex) << "row " << step.row;
        }
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(SheetTest, StoreAllPagesClearsTheCopiesWhenTheBasicPagesBoxIsUnset) {
    // A basic page that always reports its copies box as unset.
    struct CopiesPage : CPrintOptionPropPage {
        CopiesPage() : CPrintOptionPropPage(16056) {}
        BOOL IsCopiesBoxUnset() override { return TRUE; }
    };
    SetSheetPageFactory(SheetPageSlot::Basic, [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
        return std::make_unique<CopiesPage>();
    });
    SetOptionValueText(&record, "4", "PG_NUMBR", 1);
    auto sheet = MakeSheet(SheetModeDrop);
    // StoreAllPages runs without DoModal and writes straight into the caller's record, so "4"
    // becomes "-1".
    sheet->StoreAllPages();
    EXPECT_EQ(GetOptionValueText(&record, "PG_NUMBR"), "-1");
    SetSheetPageFactory(SheetPageSlot::Basic, nullptr);
}

TEST_F(SheetTest, SwitchModelTypeResetsEveryPage) {
    auto sheet = MakeSheet(SheetModeDrop);
    // Switching returns TRUE, leaves model-type index 0 current, and marks every page as having a
    // model change pending.
    EXPECT_TRUE(sheet->SwitchModelType(-1));
    EXPECT_EQ(sheet->GetCurrentModelTypeIndex(), 0);
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        EXPECT_TRUE(static_cast<CPrintOptionPropPage*>(sheet->CPropertySheet::GetPage(i))->IsModelChangedPending());
}

} // namespace
} // namespace sheettest

namespace sheettest {
namespace {

// The Windows 8 corrections, where a caller turns them on: for Japanese the tab rectangle is 150
// shorter and every child but the tab control moves up by a further 150.
TEST_F(SheetTest, Windows8JapaneseLayoutMovesTheChildrenUp) {
    struct Shape {
        CRect tab;
        CRect ok;
    };
    auto shape = [&](BOOL windows8) {
        Shape s;
        auto sheet = MakeSheet(SheetModeDrop);
        // The second argument stays 3 in both runs, so the only difference between them is the
        // Windows 8 flag.
        sheet->SetLayoutFacts(windows8, 3);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            s.tab = sheet->GetTabRect();
            s.ok = InSheet(w.Handle(), w.Item(IDOK));
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        return s;
    };
    const Shape seven = shape(FALSE);
    const Shape eight = shape(TRUE);
    // Both differences come from two separate sheets measured in the same way, so only the flag
    // accounts for them.
    EXPECT_EQ(seven.tab.Height() - eight.tab.Height(), 150);
    EXPECT_EQ(seven.ok.top - eight.ok.top, 150);
}

TEST_F(SheetTest, HelpFileOfTheOptionDialogsAndTopicsOfTheirControls) {
    hv::ui::SetAppHelpFile("/opt/varnex/HV_Varnex.chm");
    // The option dialogs' help file is PrintOptionPropUI.chm, placed in the folder of the
    // application's help file.
    EXPECT_EQ(CPrintOptionPropSheet::GetHelpFilePath(), "/opt/varnex/PrintOptionPropUI.chm");
    hv::ui::SetAppHelpFile("");
    // Pairs of control id and topic, ending at a 0,0 pair.
    const DWORD pairs[] = {1001, 501, 1002, 502, 0, 0};
    HELPINFO info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = 1002;
    DWORD topic = 0;
    EXPECT_TRUE(CPrintOptionPropSheet::FindHelpContextId(&info, pairs, &topic, nullptr));
    EXPECT_EQ(topic, 502u);
    info.iCtrlId = 0xE800; // a toolbar whose id has no pair
    EXPECT_FALSE(CPrintOptionPropSheet::FindHelpContextId(&info, pairs, &topic, nullptr));
    info.iContextType = HELPINFO_MENUITEM;
    info.iCtrlId = 1001;
    // A menu-item context finds no topic, even for control id 1001, which has a pair.
    EXPECT_FALSE(CPrintOptionPropSheet::FindHelpContextId(&info, pairs, &topic, nullptr));
}

} // namespace
} // namespace sheettest

namespace sheettest {
namespace {

TEST_F(SheetTest, TemplateModeOkCopiesTheWorkingTemplateBack) {
    ddb::CPrintOptionTemplate callerTemplate;
    SetOptionValueText(&callerTemplate, "2", "PG_NUMBR", 1);
    // Built directly rather than through MakeSheet, using the fixture's page-information path and
    // kTypes.
    auto sheet =
        std::make_unique<CPrintOptionPropSheet>("t", SheetModeTemplateEdit, 1, pageInfoPath.c_str(), nullptr, 0, 0);
    sheet->SetupForTemplate(0, &callerTemplate, &defaults, &job, 1, kTypes, 1, nullptr, nullptr, 1, 1);
    // SetupForTemplate copies the caller's template into the working record, so "2" is visible
    // before the sheet opens.
    EXPECT_EQ(GetOptionValueText(sheet->GetWorkingRecord(), "PG_NUMBR"), "2");
    EXPECT_EQ(sheet->GetJobRecord(), nullptr); // mode 3 takes no job record
    sheet->SetTemplateName("Weekly", "");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        SetOptionValueText(sheet->GetWorkingRecord(), "9", "PG_NUMBR", 1);
        w.Click(IDOK); // page 2 is listed: it stores first, the name is accepted, the sheet closes
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(GetOptionValueText(&callerTemplate, "PG_NUMBR"), "9");
    // OK also writes the template name into the reserved bytes of the caller's template, read back
    // as a C string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(callerTemplate.m_template.reserved)), "Weekly");
}

} // namespace
} // namespace sheettest
