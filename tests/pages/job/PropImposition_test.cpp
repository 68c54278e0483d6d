#include "optionmodel/OptionKeyTable.h"
#include "pages/job/PropImposition.h"
#include "resources/VarnexPages_Imposition.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "tests/pages/job/ShippedItems.h"

#include <algorithm>

namespace pagetest {
namespace {

using namespace varnex;

class ImpositionPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropImposition>(SheetPageSlot::Imposition, ShippedItems(29), "面付け");
        SetValue("OUT_IMPO", "1");
        SetValue("OUT_BKLP", "0");
        SetValue("RPT_RPTP", "0");
    }
    CPropImposition* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropImposition>(sheet); }
    // A control of the page, also a hidden one (the scripted user finds shown controls only).
    HWND Control(CPrintOptionPropSheet& sheet, int id) const { return ::GetDlgItem(Page(sheet)->m_hWnd, id); }
};

struct ValueCase {
    const char* key;
    const char* value;
    int control;
    const char* shownUtf8; // the list's shown entry; "" for no selection
    const char* stored;
};

// A record value, what the page shows for it, and what OK stores back.
TEST_F(ImpositionPageTest, RecordToShownToStored) {
    const ValueCase cases[] = {
        {"OUT_IMTE", "5", IDC_IMP_TEMPLATE, "面付け設定ファイル5", "5"},
        {"OUT_IMTE", "-1", IDC_IMP_TEMPLATE, "", "0"},
        {"OUT_IMTE", "0", IDC_IMP_TEMPLATE, "", "0"},
        {"OUT_IMPGS", "-1", IDC_IMP_PAGE_NUMBER_TEMPLATE, "", "-1"},
        {"OUT_IMPGS", "2", IDC_IMP_PAGE_NUMBER_TEMPLATE, "設定ファイル3", "2"},
        {"OUT_IMFT", "3", IDC_IMP_COVER_TRAY, "トレイ３", "3"},
        {"OUT_IMFT", "77", IDC_IMP_COVER_TRAY, "自動選択", "0"},
        {"OUT_IMOT", "24", IDC_IMP_BODY_TRAY, "表紙と同じ", "24"},
        {"OUT_IMOT", "2", IDC_IMP_BODY_TRAY, "トレイ２", "2"},
        // Trays the body list lacks show the automatic entry, not the list's first row.
        {"OUT_IMOT", "5", IDC_IMP_BODY_TRAY, "自動選択", "0"},
        {"OUT_IMOT", "9", IDC_IMP_BODY_TRAY, "自動選択", "0"},
        {"OUT_IMOT", "-1", IDC_IMP_BODY_TRAY, "自動選択", "0"},
        {"OUT_IMOR", "2", IDC_IMP_RANGE, "本文以降", "2"},
        {"OUT_IMOR", "-1", IDC_IMP_RANGE, "", "-1"},
    };
    CheckRoundTrips(cases, {.shown = [](hv::ui::ScriptedWindow& w, const ValueCase& c) {
                        return w.Selection(c.control) < 0 ? std::string() : w.TextUtf8(c.control);
                    }});
}

// The check boxes and the finishing group's keys travel from the record to the page and back.
TEST_F(ImpositionPageTest, SwitchesRoundTrip) {
    for (const char* key : {"OUT_IMPG", "OUT_IMOF", "OUT_IMHT"})
        SetValue(key, "1");
    SetValue("OUT_IMFN", "4");
    SetValue("OUT_ISQF", "1");
    SetValue("OUT_ISQFS", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_IMP_PAGE_NUMBERS), BST_CHECKED);
        EXPECT_EQ(w.Check(IDC_IMP_HEADS_AND_FEET), BST_CHECKED);
        EXPECT_EQ(w.Selection(IDC_SADDLE_FINISHING), 2);
        w.Click(IDC_IMP_HEADS_AND_FEET);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMPG"), "1");
    EXPECT_EQ(Value("OUT_IMHT"), "0");
    EXPECT_EQ(Value("OUT_IMFN"), "4");
    EXPECT_EQ(Value("OUT_ISQFS"), "3");
}

// The cover list never starts with "same as the cover"; the body list always does and never holds the
// bypass tray or tray code 9.
TEST_F(ImpositionPageTest, TrayLists) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const CodeList& cover = Page(*sheet)->GetCoverTrayCodes();
        const CodeList& body = Page(*sheet)->GetBodyTrayCodes();
        ASSERT_FALSE(cover.empty());
        ASSERT_FALSE(body.empty());
        EXPECT_NE(cover.front(), 24);
        EXPECT_EQ(body.front(), 24);
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_IMP_BODY_TRAY), 0), "表紙と同じ");
        EXPECT_EQ(std::count(body.begin(), body.end(), 5), 0);
        EXPECT_EQ(std::count(body.begin(), body.end(), 9), 0);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Ticking page numbers swaps the picture and enables the page-number list; the manual-feed cover
// tray disables the body tray; the template's edit button never shows.
TEST_F(ImpositionPageTest, ControlStatesFollowTheChoices) {
    SetValue("OUT_IMPG", "0");
    SetValue("OUT_IMFT", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowVisible(Control(*sheet, IDC_IMP_PICTURE_NUMBERED)));
        EXPECT_TRUE(::IsWindowVisible(Control(*sheet, IDC_IMP_PICTURE_PLAIN)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_IMP_PAGE_NUMBER_TEMPLATE)));
        w.Click(IDC_IMP_PAGE_NUMBERS);
        EXPECT_TRUE(::IsWindowVisible(Control(*sheet, IDC_IMP_PICTURE_NUMBERED)));
        EXPECT_FALSE(::IsWindowVisible(Control(*sheet, IDC_IMP_PICTURE_PLAIN)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_IMP_PAGE_NUMBER_TEMPLATE)));

        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_IMP_BODY_TRAY)));
        w.SelectText(IDC_IMP_COVER_TRAY, "手差しトレイ");
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_IMP_BODY_TRAY)));
        ASSERT_NE(Control(*sheet, IDC_IMP_TEMPLATE_EDIT), nullptr);
        EXPECT_FALSE(::IsWindowVisible(Control(*sheet, IDC_IMP_TEMPLATE_EDIT)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMFT"), "5");
    EXPECT_EQ(Value("OUT_IMPG"), "1");
}

// Offset output against the record division: OK takes the offered division, Cancel unticks the box
// and makes it the pending focus.
TEST_F(ImpositionPageTest, OffsetOutputAgainstRecordDivision) {
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        SetValue("OUT_IMOF", "0");
        SetValue("PG_RECDV", "1");
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            ui.AnswerMessageBox(answer);
            w.Click(IDC_IMP_OFFSET);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONEXCLAMATION));
            if (answer == IDOK) {
                EXPECT_EQ(w.Check(IDC_IMP_OFFSET), BST_CHECKED);
                EXPECT_NE(Working("PG_RECDV"), "1");
            } else {
                EXPECT_EQ(w.Check(IDC_IMP_OFFSET), BST_UNCHECKED);
                EXPECT_EQ(Working("PG_RECDV"), "1");
                EXPECT_EQ(Page(*sheet)->GetPendingFocusId(), int(IDC_IMP_OFFSET));
            }
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IMOF"), answer == IDOK ? "1" : "0");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A box ticked from the record whose question is cancelled when the page is left stays as loaded,
// and the page stays.
TEST_F(ImpositionPageTest, LeavingWithLoadedOffsetCancelledKeepsIt) {
    SetValue("OUT_IMOF", "1");
    SetValue("PG_RECDV", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ui.AnswerMessageBox(IDCANCEL);
        LeavePage(w);
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(w.Check(IDC_IMP_OFFSET), BST_CHECKED);
        EXPECT_EQ(sheet->GetActivePage(), Page(*sheet));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The catalogue's name replaces the label of its template in place; the selection stays on its row.
TEST_F(ImpositionPageTest, CatalogueNamesKeepTheRow) {
    SetValue("OUT_IMTE", "5");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "ImpositionTemplate5=Brochure\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Selection(IDC_IMP_TEMPLATE), 4);
        EXPECT_EQ(w.TextUtf8(IDC_IMP_TEMPLATE), "1-Brochure");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_IMP_TEMPLATE), 0), "面付け設定ファイル1");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMTE"), "5");
}

// The stock rows carry no option: their buttons change nothing.
TEST_F(ImpositionPageTest, StockButtonsChangeNothing) {
    SetValue("OUT_IMFT", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ::SendMessage(Page(*sheet)->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_IMP_COVER_STOCK_BUTTON, BN_CLICKED),
                      LPARAM(Control(*sheet, IDC_IMP_COVER_STOCK_BUTTON)));
        EXPECT_EQ(w.TextUtf8(IDC_IMP_COVER_TRAY), "トレイ２");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IMFT"), "2");
}

// Centre folding against the output page's folding, in a window that lists the output page: OK takes
// the offered folding and marks the output page stored, so that its options go out with the job;
// Cancel puts the finishing list back and leaves the output page alone.
TEST_F(ImpositionPageTest, AcceptedFoldingMarksTheOutputPageStored) {
    hv::testing::TempFolder tmp;
    const std::string path =
        tmp.Write("pages", PageInfoFile(29, "面付け", ShippedItems(29)) + cp932::FromUtf8("P\t排出\t8\t0\t排出\t30\n"));
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        SetValue("OUT_IMFN", "0");
        SetValue("OUT_FOLD", "1");
        int types[] = {20};
        auto sheet = std::make_unique<CPrintOptionPropSheet>(cp932::FromUtf8("印刷設定").c_str(), 0, 1, path.c_str(),
                                                             nullptr, 0, 0);
        sheet->SetupForPrintOption(0, &record, &defaults, &job, 1, types, 1, nullptr, nullptr, 1, 0);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CPrintOptionPropPage* output = sheet->GetPage(8);
            ASSERT_NE(output, nullptr);
            EXPECT_FALSE(output->IsPageVisited());
            ui.AnswerMessageBox(answer);
            w.Select(IDC_SADDLE_FINISHING, 2);
            EXPECT_EQ(output->IsPageVisited(), answer == IDOK ? TRUE : FALSE);
            EXPECT_EQ(w.Selection(IDC_SADDLE_FINISHING), answer == IDOK ? 2 : 0);
            EXPECT_EQ(Working("OUT_FOLD") == "1", answer != IDOK);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IMFN"), answer == IDOK ? "4" : "0");
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
