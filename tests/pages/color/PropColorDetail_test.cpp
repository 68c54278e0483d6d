#include "pages/color/PropColorDetail.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/color/DetailValueCases.h"
#include "tests/pages/job/ShippedItems.h"

#include <map>

namespace pagetest {
namespace {

using namespace varnex;

class ColorDetailPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropColorDetail>(SheetPageSlot::ColorDetail, ShippedItems(5), "カラー詳細");
    }
    CPropColorDetail* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropColorDetail>(sheet); }
};

// The keys of each child; a page stores only those of the child it shows.
const std::map<int, std::vector<const char*>> kChildKeys = {
    {0, {"CL_TOTO2", "CL_RPCL"}},
    {1, {"CL_UNOBJ", "CL_ILCL", "CL_PRPR", "CL_TOTO"}},
    {2, {"CL_PRPR", "CL_TOTO"}},
};

struct DetailCase {
    const char* what;
    int colorMode;
    const char* key;
    const char* recordValue;
    int control; // a combo box (shown = its selection) or the check box (its state)
    int shown;
    const char* stored;
    int modelType = 20;
};

TEST_F(ColorDetailPageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<DetailCase>{
            DetailCase{"toner total 2 is its index", 1, "CL_TOTO2", "3", IDC_CD_TONER_TOTAL2, 3, "3"},
            DetailCase{"toner total 2 beyond the list", 1, "CL_TOTO2", "6", IDC_CD_TONER_TOTAL2, -1, "-1"},
            DetailCase{"replacement 100", 0, "CL_RPCL", "100", IDC_CD_REPLACE, 100, "100"},
            DetailCase{"replacement 101 selects nothing", 1, "CL_RPCL", "101", IDC_CD_REPLACE, -1, "-1"},
            DetailCase{"replacement not specified", -1, "CL_RPCL", "-1", IDC_CD_REPLACE, -1, "-1"},
            DetailCase{"six colours show the first child", 2, "CL_TOTO2", "1", IDC_CD_TONER_TOTAL2, 1, "1"},
            DetailCase{"unprocessable objects stop", 3, "CL_UNOBJ", "1", IDC_CD_UNPROCESSABLE, 1, "1"},
            DetailCase{"unprocessable out of range", 3, "CL_UNOBJ", "2", IDC_CD_UNPROCESSABLE, 0, "0"},
            DetailCase{"illustration for images", 3, "CL_ILCL", "1", IDC_CD_ILLUSTRATION, 1, "1"},
            DetailCase{"illustration beyond the list stores the first", 3, "CL_ILCL", "5", IDC_CD_ILLUSTRATION, -1,
                       "0"},
            DetailCase{"printer profile 0", 3, "CL_PRPR", "0", IDC_CD_PRINTER_PROFILE, 0, "0"},
            DetailCase{"printer profile 99 in full colour 3", 4, "CL_PRPR", "99", IDC_CD_PRINTER_PROFILE, 99, "99"},
            DetailCase{"printer profile beyond stores the first", 4, "CL_PRPR", "100", IDC_CD_PRINTER_PROFILE, -1, "0"},
            DetailCase{"toner total of type 20: 4 is the third", 3, "CL_TOTO", "4", IDC_CD_TONER_TOTAL, 2, "4"},
            DetailCase{"toner total 3 on type 20 shows the first", 4, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 0, "0"},
            DetailCase{"type 13 reads 3 as dark", 3, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 2, "4", 13},
            DetailCase{"type 13 reads 1 as light", 4, "CL_TOTO", "1", IDC_CD_TONER_TOTAL, 0, "0", 13},
            DetailCase{"type 14 does not remap 3", 3, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 0, "0", 14},
            DetailCase{"type 8 lists every step", 3, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 3, "3", 8}},
        {.load =
             [&](const DetailCase& c) {
                 SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
                 SetValue(c.key, c.recordValue);
             },
         .sheet = [&](const DetailCase& c) { return MakeSheet(0, c.modelType); }});
}

// Each child stores its own keys; the keys of the other children keep what the record holds.
TEST_F(ColorDetailPageTest, OnlyTheShownChildsKeysAreStored) {
    const struct {
        int colorMode;
        int child;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colorMode);
        SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
        for (const char* key : {"CL_TOTO2", "CL_RPCL", "CL_UNOBJ", "CL_ILCL", "CL_PRPR", "CL_TOTO"})
            SetValue(key, "555");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(Page(*sheet)->GetCurrentMode(), c.child);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        const std::vector<const char*>& own = kChildKeys.at(c.child);
        for (const char* key : {"CL_TOTO2", "CL_RPCL", "CL_UNOBJ", "CL_ILCL", "CL_PRPR", "CL_TOTO"}) {
            const bool stored =
                std::find_if(own.begin(), own.end(), [&](const char* k) { return std::string(k) == key; }) != own.end();
            if (stored)
                EXPECT_NE(Value(key), "555") << key;
            else
                EXPECT_EQ(Value(key), "555") << key;
        }
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A printer change while the page is shown fills the toner total lists again for the new model type
// (types 13 to 20: "薄く" 0, "標準" 2, "濃く" 4; the others 0 to 4 with "やや薄く" and "やや濃く"). The
// list selects the record's value, or the template's (here 4) where the new list lacks it, and OK
// stores what it shows. (The boxes kept the old type's entries and each stored the code at its place
// in the new type's list: "標準" stored 4 from type 8 to 20 or 14, "濃く" 0, and from 20 to 8 "標準" 1.)
class ColorDetailPrinterChange : public PrinterChangeTest<ColorDetailPageTest> {};

TEST_F(ColorDetailPrinterChange, TheListsFollowTheNewModelType) {
    SetOptionValueText(&defaults, "4", "CL_TOTO", 1);
    CheckPrinterChanges(std::vector<PrinterChangeCase>{
        {"標準 from 8 to 20", 3, "CL_TOTO", "2", IDC_CD_TONER_TOTAL, 8, 20, -1, "標準", "標準", "2"},
        {"濃く from 8 to 20", 3, "CL_TOTO", "4", IDC_CD_TONER_TOTAL, 8, 20, -1, "濃く", "濃く", "4"},
        {"標準 from 8 to 14", 3, "CL_TOTO", "2", IDC_CD_TONER_TOTAL, 8, 14, -1, "標準", "標準", "2"},
        {"標準 from 20 to 8", 3, "CL_TOTO", "2", IDC_CD_TONER_TOTAL, 20, 8, -1, "標準", "標準", "2"},
        {"濃く from 20 to 8", 3, "CL_TOTO", "4", IDC_CD_TONER_TOTAL, 20, 8, -1, "濃く", "濃く", "4"},
        {"標準 picked on 8, then 20", 3, "CL_TOTO", "0", IDC_CD_TONER_TOTAL, 8, 20, 2, "薄く", "標準", "2"},
        {"やや濃く is not on 20: the template's", 3, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 8, 20, -1, "やや濃く", "濃く",
         "4"},
        {"type 13 reads やや濃く as 濃く", 3, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 8, 13, -1, "やや濃く", "濃く", "4"},
        {"full colour 3: 標準 from 8 to 20", 4, "CL_TOTO", "2", IDC_CD_TONER_TOTAL, 8, 20, -1, "標準", "標準", "2"},
        {"model type switch: 標準 from 8 to 20", 3, "CL_TOTO", "2", IDC_CD_TONER_TOTAL, 8, 20, -1, "標準", "標準", "2",
         WM_OPTPAGE_MODELCHANGED},
        {"model type switch: やや濃く is not on 20", 3, "CL_TOTO", "3", IDC_CD_TONER_TOTAL, 8, 20, -1, "やや濃く",
         "濃く", "4", WM_OPTPAGE_MODELCHANGED}});
}

// A printer change while the page is away (the sheet marks it for a capability refresh, as the
// settings window does) shows the new model type's list at the next visit.
TEST_F(ColorDetailPageTest, PrinterChangeWhileAwayShowsTheNewListAtTheNextVisit) {
    SetValue("CL_CMODE", "3");
    SetValue("CL_TOTO", "2");
    auto sheet = MakeSheet(0, 8);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.ItemCount(IDC_CD_TONER_TOTAL), 5);
        LeavePage(w);
        ChangePrinterModelType(20);
        Page(*sheet)->SetCapabilityRefreshPending(TRUE);
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(w.ItemCount(IDC_CD_TONER_TOTAL), 3);
        EXPECT_EQ(w.TextUtf8(IDC_CD_TONER_TOTAL), "標準");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_TOTO"), "2");
}

// A colour mode changed while the page is away shows its child when the page is next activated.
TEST_F(ColorDetailPageTest, ColourModeChangeShowsAnotherChildAtTheNextVisit) {
    SetValue("CL_CMODE", "1");
    SetValue("CL_TOTO2", "2");
    SetValue("CL_PRPR", "7");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Selection(IDC_CD_TONER_TOTAL2), 2);
        w.Select(IDC_CD_TONER_TOTAL2, 4);
        LeavePage(w);
        sheet->SetColorMode(4);
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(Page(*sheet)->GetCurrentMode(), CPropColorDetail::kModeFullColor3);
        EXPECT_EQ(w.Selection(IDC_CD_PRINTER_PROFILE), 7);
        EXPECT_EQ(w.TextUtf8(IDC_CD_MODE_LINE), "選択されているカラーモード：フルカラー3(RGB/CMYK)");
        w.Select(IDC_CD_PRINTER_PROFILE, 9);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_TOTO2"), "4");
    EXPECT_EQ(Value("CL_PRPR"), "9");
}

// The lists of each child and the colour-mode line; a mode not yet known is named as full colour 1.
TEST_F(ColorDetailPageTest, ListsAndColourModeLine) {
    SetValue("CL_CMODE", "-1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_CD_MODE_LINE), "選択されているカラーモード：フルカラー1(RGB/CMYK)");
        const HWND toner2 = w.Item(IDC_CD_TONER_TOTAL2);
        ASSERT_EQ(::SendMessage(toner2, CB_GETCOUNT, 0, 0), 6);
        EXPECT_EQ(ComboTextUtf8(toner2, 0), "標準");
        EXPECT_EQ(ComboTextUtf8(toner2, 5), "薄く(-5)");
        const HWND replace = w.Item(IDC_CD_REPLACE);
        ASSERT_EQ(::SendMessage(replace, CB_GETCOUNT, 0, 0), 101);
        EXPECT_EQ(ComboTextUtf8(replace, 0), "しない");
        EXPECT_EQ(ComboTextUtf8(replace, 100), "設定ファイル100");
        CWnd* child = Page(*sheet)->GetModeChild(CPropColorDetail::kModeFullColor2);
        const HWND profile = ::GetDlgItem(child->m_hWnd, IDC_CD_PRINTER_PROFILE);
        ASSERT_EQ(::SendMessage(profile, CB_GETCOUNT, 0, 0), 100);
        EXPECT_EQ(ComboTextUtf8(profile, 0), "プロファイル1");
        const HWND toner = ::GetDlgItem(child->m_hWnd, IDC_CD_TONER_TOTAL);
        ASSERT_EQ(::SendMessage(toner, CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(ComboTextUtf8(toner, 0), "薄く");
        EXPECT_EQ(ComboTextUtf8(toner, 1), "標準");
        EXPECT_EQ(ComboTextUtf8(toner, 2), "濃く");
        const HWND illustration = ::GetDlgItem(child->m_hWnd, IDC_CD_ILLUSTRATION);
        EXPECT_EQ(ComboTextUtf8(illustration, 1), "画像用処理");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The button presets the RGB and CMYK pages' black-and-white options in the working record; this
// page's own boxes and keys stay as they were.
TEST_F(ColorDetailPageTest, MonochromePriorityPresetsTheOtherPagesKeys) {
    SetValue("CL_CMODE", "3");
    SetValue("CL_RIKS", "0");
    SetValue("CL_RTKS", "1");
    SetValue("CL_BLHD", "0");
    SetValue("CL_PRPR", "4");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(IDC_CD_MONO_PRIORITY); }).Then([&](auto& w) {
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_RIKS"), "2");
    EXPECT_EQ(Value("CL_RTKS"), "2");
    EXPECT_EQ(Value("CL_BLHD"), "1");
    EXPECT_EQ(Value("CL_PRPR"), "4");
}

// Colour replacement is not for APPE; unprocessable objects neither.
TEST_F(ColorDetailPageTest, ApPeDisablesReplacementAndUnprocessableObjects) {
    for (const char* mode : {"1", "3"}) {
        SCOPED_TRACE(mode);
        SetValue("CL_CMODE", mode);
        SetValue("BS_RIPMODE", "1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const int id = mode[0] == '1' ? IDC_CD_REPLACE : IDC_CD_UNPROCESSABLE;
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id)));
            EXPECT_EQ(w.TextUtf8(IDC_CD_RIP_TYPE).rfind("選択されているRIPの種類 : ", 0), 0u);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The catalogue names the printer profiles of the child that is shown; the other child keeps its
// labels until a refresh finds it shown.
TEST_F(ColorDetailPageTest, CatalogueRenamesTheShownChildsProfilesOnly) {
    SetValue("CL_CMODE", "3");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "QMPrinterProfile2=Gloss\n"); // "プロファイル2", the second entry
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_CD_PRINTER_PROFILE), 1), "1-Gloss");
        CWnd* other = Page(*sheet)->GetModeChild(CPropColorDetail::kModeFullColor3);
        EXPECT_EQ(ComboTextUtf8(::GetDlgItem(other->m_hWnd, IDC_CD_PRINTER_PROFILE), 1), "プロファイル2");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The sheet's selection of a colour detail page's child in the build-option mode reaches the page's
// own mode query; in another sheet mode, or for another page, nothing is selected.
TEST_F(ColorDetailPageTest, SheetSelectsTheColourDetailChild) {
    for (int sheetMode : {4, 0}) {
        SCOPED_TRACE(sheetMode);
        SetValue("CL_CMODE", "4");
        auto sheet = MakeSheet(sheetMode);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CPropColorDetail* page = Page(*sheet);
            page->SetCurrentMode(CPropColorDetail::kModeStandard);
            EXPECT_FALSE(sheet->SelectColorDetailMode(20));
            EXPECT_EQ(page->GetCurrentMode(), CPropColorDetail::kModeStandard);
            const BOOL pending = sheet->SelectColorDetailMode(5);
            if (sheetMode != 4) {
                EXPECT_FALSE(pending);
            }
            EXPECT_EQ(page->GetCurrentMode(),
                      sheetMode == 4 ? CPropColorDetail::kModeFullColor3 : CPropColorDetail::kModeStandard);
            page->SetCurrentMode(page->GetModeIndex());
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
