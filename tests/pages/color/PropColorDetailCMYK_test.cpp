/*
 * Tests the CMYK colour detail page against the option record. Each test sets record values with
 * SetValue, builds a sheet with MakeSheet, scripts the dialog with ui.OnPropertySheet before
 * DoModal runs it, and then reads what the page stored with Value. The cases cover value round
 * trips, which keys each colour-mode child writes, the black-plate box shared by two children, the
 * simulation list being enabled by the correction box, the fallback for a standard the model does
 * not offer, and the list contents. Tests that loop over cases destroy the sheet and call
 * DeletePageInfoTable before the next case.
 */
#include "pages/color/PropColorDetailCMYK.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_ColorDetailCMYK.h"
#include "tests/pages/color/DetailValueCases.h"
#include "tests/pages/job/ShippedItems.h"

#include <algorithm>

namespace pagetest {
namespace {

using namespace varnex;

// Fixture that puts the CMYK detail page into its sheet slot, so MakeSheet builds a sheet that
// contains it.
class CmykDetailPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Registers the page at its slot with shipped item list 7 and the Japanese page title.
        UsePage<CPropColorDetailCMYK>(SheetPageSlot::ColorDetailCMYK, ShippedItems(7), "カラー詳細 (CMYK)");
    }
    // Returns the CMYK page object held by the given sheet, so tests can call its methods
    // directly.
    CPropColorDetailCMYK* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropColorDetailCMYK>(sheet); }
};

// The twenty keys the page can write in any mode; the tests fill every one with a marker value to
// see which keys a child overwrote.
const char* const kAllKeys[] = {"CL_CMYKM", "CL_SIMLT", "CL_PDFXINT", "CL_CMUP", "CL_BLHD", "CL_CIPR", "CL_CICR",
                                "CL_PFSI",  "CL_RTNI",  "CL_RTRI",    "CL_CTPR", "CL_CTCR", "CL_PFSM", "CL_RTNM",
                                "CL_RTRM",  "CL_CXPR",  "CL_CXCR",    "CL_PFSC", "CL_RTNK", "CL_RTNR"};

using CmykCase = DetailValueCase;

class CmykDetailValues : public DetailValueTest<CmykDetailPageTest> {};

TEST_F(CmykDetailValues, RecordToControlToRecord) {
    // Each case loads the key's value in the given colour mode, expects the control to show the
    // given index or check state, and expects the value stored after OK. For example, CL_CTCR 3
    // shows index 2 because 2 is not offered, while CL_CICR 3 shows index 3; CL_CIPR 100 selects
    // nothing (-1) and stores 0.
    CheckDetailValues(
        std::vector<CmykCase>{
            CmykCase{"simulation of type 20 by position", 1, "CL_SIMLT", "12", IDC_CMYK_SIMULATION, 3, "12"},
            CmykCase{"simulation not offered shows the first", 0, "CL_SIMLT", "0", IDC_CMYK_SIMULATION, 0, "179"},
            CmykCase{"correction on", 1, "CL_CMYKM", "1", IDC_CMYK_CORRECTION, 1, "1", false},
            CmykCase{"PDF/X out of range", 0, "CL_PDFXINT", "3", IDC_CMYK_PDFX_INTENT, 0, "0", false},
            CmykCase{"image profile 5", 3, "CL_CIPR", "5", IDC_CMYK_IMAGE_PROFILE, 5, "5"},
            CmykCase{"image profile beyond selects nothing, stores 0", 3, "CL_CIPR", "100", IDC_CMYK_IMAGE_PROFILE, -1,
                     "0"},
            CmykCase{"image reproduction 3 is the fourth", 3, "CL_CICR", "3", IDC_CMYK_IMAGE_REPRODUCTION, 3, "3"},
            CmykCase{"text reproduction 3 is the third", 3, "CL_CTCR", "3", IDC_CMYK_TEXT_REPRODUCTION, 2, "3"},
            CmykCase{"text reproduction 2 is not offered", 3, "CL_CTCR", "2", IDC_CMYK_TEXT_REPRODUCTION, 0, "0"},
            CmykCase{"common reproduction beyond", 4, "CL_CXCR", "9", IDC_CMYK_COMMON_REPRODUCTION, 0, "0"},
            CmykCase{"common profile 99", 4, "CL_CXPR", "99", IDC_CMYK_COMMON_PROFILE, 99, "99"},
            CmykCase{"black plate in full colour 2", 3, "CL_BLHD", "1", IDC_CMYK_BLACK_PLATE, 1, "1", false},
            CmykCase{"black plate in full colour 3", 4, "CL_BLHD", "1", IDC_CMYK_BLACK_PLATE, 1, "1", false},
            CmykCase{"black plate stored 2 shows clear", 3, "CL_BLHD", "2", IDC_CMYK_BLACK_PLATE, 0, "0", false},
            CmykCase{"text RGB 100%", 3, "CL_RTRM", "1", IDC_CMYK_TEXT_RGB100, 1, "1", false},
            CmykCase{"common K 100% unset", 4, "CL_RTNK", "-1", IDC_CMYK_COMMON_K100, 0, "0", false}},
        "CL_CMYKM", "1");
}

// Full colour 2 writes the twelve keys of its child and none of the others.
TEST_F(CmykDetailPageTest, EachChildStoresOnlyItsOwnKeys) {
    // The colour mode of each case, and the keys its child owns. CL_BLHD belongs to both mode 3
    // and mode 4.
    const struct {
        int colorMode;
        std::vector<std::string> own;
    } cases[] = {
        {1, {"CL_CMYKM", "CL_SIMLT", "CL_PDFXINT"}},
        {3,
         {"CL_CMUP", "CL_BLHD", "CL_CIPR", "CL_CICR", "CL_PFSI", "CL_RTNI", "CL_RTRI", "CL_CTPR", "CL_CTCR", "CL_PFSM",
          "CL_RTNM", "CL_RTRM"}},
        {4, {"CL_BLHD", "CL_CXPR", "CL_CXCR", "CL_PFSC", "CL_RTNK", "CL_RTNR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colorMode);
        // Setting CL_CMODE chooses which child the page shows when the sheet opens.
        SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
        // "555" marks every key, so any key that still holds it after OK was not written by the
        // child.
        for (const char* key : kAllKeys)
            SetValue(key, "555");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(IDOK); });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        for (const char* key : kAllKeys) {
            const bool own = std::find(c.own.begin(), c.own.end(), key) != c.own.end();
            // A key must differ from the marker exactly when the child owns it.
            EXPECT_EQ(Value(key) != "555", own) << key;
        }
        // The sheet is destroyed and the page table cleared so the next mode starts from a fresh
        // sheet.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The black-plate box of full colour 3 changed, then the colour mode switched to full colour 2: the
// other child's box shows the new value at the next activation.
TEST_F(CmykDetailPageTest, BlackPlateFollowsBetweenTheTwoChildren) {
    // Mode 4 opens the full colour 3 child, with the black-plate box clear.
    SetValue("CL_CMODE", "4");
    SetValue("CL_BLHD", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_CMYK_BLACK_PLATE), 0);
        w.Click(IDC_CMYK_BLACK_PLATE);
        // Leaving the page stores the ticked box before the colour mode changes.
        LeavePage(w);
        sheet->SetColorMode(3);
        // Reopening the page through row 0 of the page list activates it again, now with the full
        // colour 2 child.
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(Page(*sheet)->GetCurrentMode(), CPropColorDetailCMYK::kModeFullColor2);
        EXPECT_EQ(w.Check(IDC_CMYK_BLACK_PLATE), 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // The value carried over survives OK.
    EXPECT_EQ(Value("CL_BLHD"), "1");
}

// The simulation list is usable only with CMYK correction on; ticking the box enables it at once.
TEST_F(CmykDetailPageTest, CorrectionEnablesTheSimulation) {
    SetValue("CL_CMODE", "1");
    // Mode 1 with CMYK correction off, so the simulation list starts disabled.
    SetValue("CL_CMYKM", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_CMYK_SIMULATION)));
          w.Click(IDC_CMYK_CORRECTION);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_CMYK_SIMULATION)));
        EXPECT_TRUE(::IsWindowVisible(w.Item(IDC_CMYK_PREVIEW)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_CMYKM"), "1");
}

// A standard the model type does not offer: the first entry at load; after a capability refresh the
// default template's standard.
TEST_F(CmykDetailPageTest, SimulationOutsideTheModelsList) {
    std::vector<int> standards;
    // Collects the standards model type 20 allows; at least three are needed, because the template
    // below uses the third one.
    BuildAllowedValues_CL_SIMLT(standards, 20);
    ASSERT_GE(standards.size(), 3u);
    SetValue("CL_CMODE", "1");
    SetValue("CL_CMYKM", "1");
    // 9999 is not in the model's list.
    SetValue("CL_SIMLT", "9999");
    // The default template holds the third allowed standard, which the refresh should fall back
    // to.
    SetOptionValueText(&defaults, std::to_string(standards[2]).c_str(), "CL_SIMLT", 1);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Selection(IDC_CMYK_SIMULATION), 0);
        // A refresh for model type 20 replaces the unlisted standard with the template's, which is
        // index 2 in the list.
        Page(*sheet)->RefreshFromCapabilitiesIfAny(20, nullptr);
        EXPECT_EQ(w.Selection(IDC_CMYK_SIMULATION), 2);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_SIMLT"), std::to_string(standards[2]));
}

// The colour-mode line and the reproduction lists of each source.
TEST_F(CmykDetailPageTest, ListsAndColourModeLine) {
    // Mode 3 is full colour 2; the mode line names it, and the image list has 5 entries while the
    // text list has 4.
    SetValue("CL_CMODE", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_CMYK_MODE_LINE), "選択されているカラーモード：フルカラー2(RGB/CMYK)");
        const HWND image = w.Item(IDC_CMYK_IMAGE_REPRODUCTION);
        ASSERT_EQ(::SendMessage(image, CB_GETCOUNT, 0, 0), 5);
        EXPECT_EQ(ComboTextUtf8(image, 4), "網%再現");
        const HWND text = w.Item(IDC_CMYK_TEXT_REPRODUCTION);
        ASSERT_EQ(::SendMessage(text, CB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(ComboTextUtf8(text, 2), "濃度再現");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_CMYK_IMAGE_PROFILE), 0), "プロファイル1");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
