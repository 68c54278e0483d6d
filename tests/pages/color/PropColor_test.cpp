/*
 * Checks the colour page against the job record: record-to-control-to-record round trips for
 * several model types, the lists and slider, the preview, the clash between full colour 2 or 3 and
 * APPE, the colour mode published to the sheet, and catalogue names. Each test seeds record keys
 * with SetValue, builds a sheet with MakeSheet, scripts the page inside OnPropertySheet, then
 * checks what DoModal stored. Tests that loop reset the sheet and call DeletePageInfoTable before
 * the next case, so each case starts from a fresh sheet and page table.
 */
#include "pages/color/PropColor.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Color.h"
#include "tests/pages/job/ShippedItems.h"
#include "tests/support/TempFolder.h"

namespace pagetest {
namespace {

using namespace varnex;

// Installs CPropColor in the Color slot with shipped item set 4 before every test.
class ColorPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropColor>(SheetPageSlot::Color, ShippedItems(4), "カラー");
    }
    // Finds this sheet's CPropColor so a test can reach its slider, preview and defaults directly.
    CPropColor* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropColor>(sheet); }
    // Holds catalogue files such as Office.cps, which the catalogue test points the sheet at.
    hv::testing::TempFolder profiles;
};

// One round-trip row: the record value loaded for key, what the control then shows, and what OK
// writes back; modelType picks the sheet's printer type and is 20 unless a row says otherwise.
struct ColorCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // a combo box (shown = its selection), a check box (its state) or the slider (its position)
    int shown;
    const char* stored;
    int modelType = 20;
};

TEST_F(ColorPageTest, RecordToControlToRecord) {
    // The rows show that on type 20 the mode list runs 1, 3, 4, 0, so record 3 shows index 1 and 0
    // shows index 3, while a mode the type lacks, such as 2 on type 20, shows index 0 and stores
    // 1; the slider shows the brightness minus 5, so record 8 shows 3 and 0 shows -5.
    CheckRoundTrips(
        std::vector<ColorCase>{
            ColorCase{"full colour 2", "CL_CMODE", "3", IDC_COLOR_MODE, 1, "3"},
            ColorCase{"greyscale last", "CL_CMODE", "0", IDC_COLOR_MODE, 3, "0"},
            ColorCase{"not specified shows and stores the first mode", "CL_CMODE", "-1", IDC_COLOR_MODE, 0, "1"},
            ColorCase{"six colours are not offered on type 20", "CL_CMODE", "2", IDC_COLOR_MODE, 0, "1"},
            ColorCase{"type 2 lists six colours first", "CL_CMODE", "3", IDC_COLOR_MODE, 0, "2", 2},
            ColorCase{"type 2 four colours", "CL_CMODE", "1", IDC_COLOR_MODE, 1, "1", 2},
            ColorCase{"type 3 has no full colour 3", "CL_CMODE", "4", IDC_COLOR_MODE, 0, "1", 3},
            ColorCase{"brightness not specified is no change", "OT_BRIGT", "-1", IDC_COLOR_BRIGHTNESS, 0, "5"},
            ColorCase{"brightness 8", "OT_BRIGT", "8", IDC_COLOR_BRIGHTNESS, 3, "8"},
            ColorCase{"darkest", "OT_BRIGT", "0", IDC_COLOR_BRIGHTNESS, -5, "0"},
            ColorCase{"image density not specified stays so", "CL_TCFI", "-1", IDC_COLOR_IMAGE_DENSITY, -1, "-1"},
            ColorCase{"image density 7", "CL_TCFI", "7", IDC_COLOR_IMAGE_DENSITY, 7, "7"},
            ColorCase{"image density beyond the list", "CL_TCFI", "101", IDC_COLOR_IMAGE_DENSITY, -1, "-1"},
            ColorCase{"text density 100", "CL_TCFC", "100", IDC_COLOR_TEXT_DENSITY, 100, "100"},
            ColorCase{"image adjustment not specified shows none", "CL_ADUSRI", "-1", IDC_COLOR_IMAGE_ADJUST, 0, "0"},
            ColorCase{"image adjustment beyond the list", "CL_ADUSRI", "101", IDC_COLOR_IMAGE_ADJUST, 0, "0"},
            ColorCase{"image adjustment 12", "CL_ADUSRI", "12", IDC_COLOR_IMAGE_ADJUST, 12, "12"},
            ColorCase{"text adjustment 100", "CL_ADUSRT", "100", IDC_COLOR_TEXT_ADJUST, 100, "100"},
            ColorCase{"third adjustment 3", "CL_ADUSR", "3", IDC_COLOR_ADJUST, 3, "3"},
            ColorCase{"third adjustment not specified", "CL_ADUSR", "-1", IDC_COLOR_ADJUST, 0, "0"},
            ColorCase{"apply to text", "CL_CISTT", "1", IDC_COLOR_APPLY_TO_TEXT, 1, "1"},
            ColorCase{"apply to text not specified", "CL_CISTT", "-1", IDC_COLOR_APPLY_TO_TEXT, 0, "0"},
            ColorCase{"raster correction", "OT_RASCC", "1", IDC_COLOR_RASTER_CORRECTION, 1, "1"},
            ColorCase{"raster correction out of range", "OT_RASCC", "7", IDC_COLOR_RASTER_CORRECTION, 0, "0"}},
        {.sheet = [&](const ColorCase& c) { return MakeSheet(0, c.modelType); },
         .shown =
             [&](hv::ui::ScriptedWindow& w, const ColorCase& c) {
                 // The slider is no combo box, so its position comes from the page's slider; the
                 // page is found through the global sheet because this callback gets no sheet.
                 if (c.control == IDC_COLOR_BRIGHTNESS)
                     return std::to_string(Page(*g_pPrintOptionSheet)->GetSlider().GetPos());
                 // These two are check boxes, so their check state is what they show.
                 if (c.control == IDC_COLOR_RASTER_CORRECTION || c.control == IDC_COLOR_APPLY_TO_TEXT)
                     return std::to_string(w.Check(c.control));
                 return std::to_string(w.Selection(c.control));
             }});
}

// Uses MakeSheet's default model type, which offers four colour modes with no six-colour entry.
TEST_F(ColorPageTest, ListsOfTheModelType) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND modes = w.Item(IDC_COLOR_MODE);
        ASSERT_EQ(::SendMessage(modes, CB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(ComboTextUtf8(modes, 0), "フルカラー1(RGB/CMYK)");
        EXPECT_EQ(ComboTextUtf8(modes, 2), "フルカラー3(RGB/CMYK)");
        EXPECT_EQ(ComboTextUtf8(modes, 3), "グレースケール(K)");
        // All three adjustment lists hold "しない" plus 100 numbered entries, 101 in all.
        for (int id : {IDC_COLOR_IMAGE_ADJUST, IDC_COLOR_TEXT_ADJUST, IDC_COLOR_ADJUST}) {
            ASSERT_EQ(::SendMessage(w.Item(id), CB_GETCOUNT, 0, 0), 101) << id;
            EXPECT_EQ(ComboTextUtf8(w.Item(id), 0), "しない");
            EXPECT_EQ(ComboTextUtf8(w.Item(id), 100), "ユーザー調整100");
        }
        for (int id : {IDC_COLOR_IMAGE_DENSITY, IDC_COLOR_TEXT_DENSITY}) {
            ASSERT_EQ(::SendMessage(w.Item(id), CB_GETCOUNT, 0, 0), 101) << id;
            EXPECT_EQ(ComboTextUtf8(w.Item(id), 5), "濃度調整5");
        }
        // The edit buttons never show.
        for (int id : {IDC_COLOR_IMAGE_ADJUST_EDIT, IDC_COLOR_TEXT_ADJUST_EDIT, IDC_COLOR_ADJUST_EDIT})
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet->GetActivePage()->m_hWnd, id))) << id;
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The slider goes where the page's item puts it; moving it stores the brightness of its position.
TEST_F(ColorPageTest, SliderMovesStoreTheBrightness) {
    // Each position stores position plus 5: -5 gives "0", 5 gives "10", 2 gives "7".
    const struct {
        int position;
        const char* stored;
    } cases[] = {{-5, "0"}, {5, "10"}, {2, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CUserSliderCtrl& slider = Page(*sheet)->GetSlider();
            CRect placed;
            slider.GetWindowRect(&placed);
            Page(*sheet)->ScreenToClient(&placed);
            // The page places the slider at 15, 306 in its client area, 300 wide, under the
            // brightness control's ID.
            EXPECT_EQ(placed.left, 15);
            EXPECT_EQ(placed.top, 306);
            EXPECT_EQ(placed.Width(), 300);
            EXPECT_EQ(::GetDlgCtrlID(slider.m_hWnd), IDC_COLOR_BRIGHTNESS);
            // Drags the slider's inner trackbar, which is what the user moves; the page's
            // brightness must follow before OK.
            w.DragTrackbar(varnex::IDC_SLIDER_TRACKBAR, c.position);
            EXPECT_EQ(Page(*sheet)->GetBrightness(), std::atoi(c.stored));
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OT_BRIGT"), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The preview shows the picture recoloured by the slider's position, from the picture itself each
// time: back at 0 it is the picture again.
TEST_F(ColorPageTest, SliderRecoloursThePreview) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CUserPreViewCtrl& preview = Page(*sheet)->GetPreview();
        ASSERT_EQ(preview.m_picture.m_layers.size(), 1u);
        ASSERT_NE(preview.m_picture.m_layers[0].bitmap, nullptr);
        EXPECT_EQ(preview.m_picture.m_layers[0].id, int(IDP_COLOR_PREVIEW));
        auto pixel = [&] {
            DWORD argb = 0;
            // Samples one fixed pixel of the preview's only layer to see whether the picture was
            // recoloured.
            preview.m_picture.m_layers[0].bitmap->GetPixel(60, 106, &argb); // on the near hill
            return argb;
        };
        const DWORD original = pixel();
        w.DragTrackbar(varnex::IDC_SLIDER_TRACKBAR, 4);
        const DWORD brighter = pixel();
        EXPECT_NE(brighter, original);
        w.DragTrackbar(varnex::IDC_SLIDER_TRACKBAR, -4);
        EXPECT_NE(pixel(), brighter);
        EXPECT_NE(pixel(), original);
        // Back at 0 the pixel equals the original, so each move recolours from the picture itself,
        // not from the last result.
        w.DragTrackbar(varnex::IDC_SLIDER_TRACKBAR, 0);
        EXPECT_EQ(pixel(), original);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Full colour 2 and 3 cannot go with APPE: the user is asked to go back to CPSI. OK takes the mode
// and CPSI; Cancel puts the previous mode back and changes nothing.
TEST_F(ColorPageTest, ColourModeAgainstAppe) {
    // Runs once accepting and once refusing the question about the RIP type.
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        SetValue("BS_RIPMODE", "1");
        SetValue("CL_CMODE", "1");
        auto sheet = MakeSheet();
        const std::size_t asked = ui.MessageBoxes().size();
        // Answers the box whose text holds "RIPの種類" with this case's button.
        ui.OnMessageBox("RIPの種類", answer);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            // Index 1 is full colour 2, record mode 3, which clashes with the APPE set above.
            w.Select(IDC_COLOR_MODE, 1);
            EXPECT_EQ(w.Selection(IDC_COLOR_MODE), answer == IDOK ? 1 : 0);
            EXPECT_EQ(sheet->GetColorMode(), answer == IDOK ? 3 : 1);
            // Working reads the working record: OK switches the RIP to CPSI ("0") at once; Cancel
            // leaves APPE ("1").
            EXPECT_EQ(Working("BS_RIPMODE"), answer == IDOK ? "0" : "1");
            // Greyscale goes with APPE without a question.
            if (answer == IDCANCEL) {
                // After Cancel, greyscale (index 3, mode 0) is taken under APPE without a box,
                // which the single question counted below confirms.
                w.Select(IDC_COLOR_MODE, 3);
                EXPECT_EQ(sheet->GetColorMode(), 0);
            }
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), asked + 1);
        EXPECT_EQ(ui.MessageBoxes()[asked].TextUtf8(),
                  "”カラーモード : フルカラー2(RGB/CMYK)”と”RIPの種類 : APPE”は同時に指定できません。\n”RIPの種類”を"
                  "CPSIに変更しますか？");
        EXPECT_EQ(ui.MessageBoxes()[asked].Buttons(), UINT(MB_OKCANCEL));
        EXPECT_EQ(Value("BS_RIPMODE"), answer == IDOK ? "0" : "1");
        // Cancel stores "0" because greyscale was picked after the refused full colour 2.
        EXPECT_EQ(Value("CL_CMODE"), answer == IDOK ? "3" : "0");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The sheet's current colour mode follows the page when it is left and when its defaults are
// restored.
TEST_F(ColorPageTest, CurrentColourModeIsPublished) {
    SetValue("CL_CMODE", "1");
    SetOptionValueText(&defaults, "4", "CL_CMODE", 1);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(sheet->GetColorMode(), 1);
        ::SendMessage(w.Item(IDC_COLOR_MODE), CB_SETCURSEL, 3, 0); // no notification: not yet taken
        EXPECT_EQ(sheet->GetColorMode(), 1);
        // Leaving the page reads index 3 and publishes greyscale, mode 0, to the sheet and the
        // working record.
        LeavePage(w);
        EXPECT_EQ(sheet->GetColorMode(), 0);
        EXPECT_EQ(Working("CL_CMODE"), "0");
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        // The template holds mode 4 (full colour 3), so restoring defaults publishes 4 and selects
        // index 2.
        Page(*sheet)->RestoreDefaults();
        EXPECT_EQ(sheet->GetColorMode(), 4);
        EXPECT_EQ(w.Selection(IDC_COLOR_MODE), 2);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_CMODE"), "4");
}

// A new colour mode puts back the template's image document type when the mode does not allow the
// one the job holds (model type 16: type 5 only in full colour and greyscale).
TEST_F(ColorPageTest, ColourModeChangeResetsADocumentTypeItDoesNotAllow) {
    // Index 1 and 2 are full colour 2 and 3, which on type 16 do not allow document type 5, so the
    // template's "2" is stored; index 3, greyscale, keeps "5".
    const struct {
        int modeIndex; // in 1, 3, 4, 0
        const char* stored;
    } cases[] = {{1, "2"}, {2, "2"}, {3, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modeIndex);
        SetValue("CL_CMODE", "1");
        SetValue("OT_IMGS", "5");
        SetOptionValueText(&defaults, "2", "OT_IMGS", 1);
        auto sheet = MakeSheet(0, 16);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.Select(IDC_COLOR_MODE, c.modeIndex);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OT_IMGS"), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Ticking "apply the image settings to text" makes the text lists unavailable at once; under APPE the
// box itself is unavailable.
TEST_F(ColorPageTest, ApplyToTextDisablesTheTextLists) {
    // "0" is CPSI and "1" is APPE.
    for (const char* rip : {"0", "1"}) {
        SCOPED_TRACE(rip);
        SetValue("BS_RIPMODE", rip);
        SetValue("CL_CISTT", "0");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const bool appe = rip[0] == '1';
            // Under APPE both the apply-to-text box and the text adjustment list start disabled,
            // so the click is tried only under CPSI.
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_COLOR_APPLY_TO_TEXT)) != 0, !appe);
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_COLOR_TEXT_ADJUST)) != 0, !appe);
            if (!appe) {
                w.Click(IDC_COLOR_APPLY_TO_TEXT);
                // After ticking, the text adjustment list, text density list and their label are
                // disabled, while the image list stays enabled.
                for (int id : {IDC_COLOR_TEXT_ADJUST, IDC_COLOR_TEXT_DENSITY, IDC_COLOR_TEXT_ADJUST_LABEL})
                    EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
                EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_COLOR_IMAGE_ADJUST)));
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The server's catalogue names registered adjustments: each entry of a registered number shows its
// name with its ordinal, at its own place; the selection stays.
TEST_F(ColorPageTest, CatalogueNamesTheRegisteredAdjustments) {
    // Registers user adjustments 5 and 2 and density adjustment 2; number 3 has no entry and keeps
    // its numbered label.
    profiles.Write("Office.cps", "User5=Portrait\nDensityAdjust2=Light\nUser2=Catalogue\n");
    SetValue("CL_ADUSRI", "5");
    auto sheet = MakeSheet();
    // Turns catalogue use on and points the sheet at the profile Office in the temporary folder,
    // where Office.cps was just written.
    sheet->SetCatalogFlag(1);
    sheet->SetProfile("Office", profiles.Path().c_str());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_COLOR_IMAGE_ADJUST, IDC_COLOR_TEXT_ADJUST, IDC_COLOR_ADJUST}) {
            const HWND box = w.Item(id);
            // Each name shows at its own number's place with an ordinal: Portrait, written first,
            // is 1 and Catalogue 2, in all three adjustment lists.
            EXPECT_EQ(ComboTextUtf8(box, 5), "1-Portrait") << id;
            EXPECT_EQ(ComboTextUtf8(box, 2), "2-Catalogue") << id;
            EXPECT_EQ(ComboTextUtf8(box, 3), "ユーザー調整3") << id;
        }
        // The density entry is named separately: density adjustment 2 shows as "1-Light" at index
        // 2.
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_COLOR_IMAGE_DENSITY), 2), "1-Light");
        EXPECT_EQ(w.Selection(IDC_COLOR_IMAGE_ADJUST), 5);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_ADUSRI"), "5");
}

} // namespace
} // namespace pagetest
