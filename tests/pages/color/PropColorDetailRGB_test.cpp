/*
 * Tests the RGB colour detail page, which shows one of several children chosen by colour mode and
 * model type. The fixture installs the page in its slot. Each test loads record values, builds a
 * sheet with MakeSheet (optionally with a model type), drives the dialog through chained
 * ui.OnPropertySheet steps, and after DoModal checks the stored values with Value. Later steps are
 * chained with Then because the sliders' moves and other changes arrive as posted messages. Tests
 * that loop over cases reset the sheet and call DeletePageInfoTable between cases. The last
 * fixture builds its own page file so that the colour detail, RGB and CMYK pages share one sheet.
 */
#include "pages/color/PropColorDetail.h"
#include "pages/color/PropColorDetailCMYK.h"
#include "pages/color/PropColorDetailRGB.h"
#include "platform/base/cp932.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "resources/VarnexPages_ColorDetailCMYK.h"
#include "resources/VarnexPages_ColorDetailRGB.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/job/ShippedItems.h"

#include <algorithm>

namespace pagetest {
namespace {

using namespace varnex;

// Fixture that puts the RGB detail page into its sheet slot with shipped item list 6.
class RgbDetailPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropColorDetailRGB>(SheetPageSlot::ColorDetailRGB, ShippedItems(6), "カラー詳細 (RGB)");
    }
    // Returns the RGB page object held by the sheet, for the slider, preview and mode queries.
    CPropColorDetailRGB* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropColorDetailRGB>(sheet); }
};

// Tells a round-trip case how to read what it shows: a list selection, a check state or a slider
// position.
enum class Shown { List, Check, Slider };

// One round-trip case. The test loads recordValue for key in colorMode on modelType, expects the
// control to show the value in shown, and after OK expects key to hold stored.
struct RgbCase {
    const char* what;
    int colorMode;
    const char* key;
    const char* recordValue;
    // The dialog item to read; slider cases leave it 0 because the slider is read through the
    // page.
    int control;
    int shown; // list: its selection; check box: its state; slider: its position
    const char* stored;
    // Defaults: a list control on model type 20.
    Shown kind = Shown::List;
    int modelType = 20;
};

// Model type 20 lists the corrections 0 "しない", 2 "する", 1 "sRGB", 3, then 11 to 110; model types 5
// and 8 also 4 to 7 after 3.
TEST_F(RgbDetailPageTest, RecordToControlToRecord) {
    // The cases are checked through three callbacks: load writes the record, sheet builds the
    // sheet for the case's model type, and shown reads the control. A slider position is the
    // stored value minus 3. For example, CL_BRGT 6 shows position 3; "-1" and the out-of-range 9
    // leave the slider at 0, which stores 3. On type 8, correction 5 shows as sRGB at index 2,
    // ticks the auto correction and is index 1 in the photo types.
    CheckRoundTrips(
        std::vector<RgbCase>{
            RgbCase{"portrait shows as sRGB", 1, "CL_RGBMD", "5", IDC_RGB_CORRECTION, 2, "5", Shown::List, 8},
            RgbCase{"portrait ticks the auto correction", 1, "CL_RGBMD", "5", IDC_RGB_AUTO_CORRECTION, 1, "5",
                    Shown::Check, 8},
            RgbCase{"portrait in the photo types", 1, "CL_RGBMD", "5", IDC_RGB_PHOTO_TYPE, 1, "5", Shown::List, 8},
            // Model type 20 has no photo types: their controls are hidden and portrait is not listed (it
            // showed as sRGB with the auto correction and stored 5).
            RgbCase{"no photo types on type 20: portrait not listed", 1, "CL_RGBMD", "5", IDC_RGB_CORRECTION, 0, "0"},
            RgbCase{"standard folded on type 8", 1, "CL_RGBMD", "4", IDC_RGB_CORRECTION, 2, "4", Shown::List, 8},
            RgbCase{"Adobe RGB", 1, "CL_RGBMD", "3", IDC_RGB_CORRECTION, 3, "3"},
            RgbCase{"user setting 2", 1, "CL_RGBMD", "12", IDC_RGB_CORRECTION, 5, "12"},
            RgbCase{"correction not listed shows and stores none", 1, "CL_RGBMD", "9", IDC_RGB_CORRECTION, 0, "0"},
            RgbCase{"no photo types on type 5: portrait directly", 1, "CL_RGBMD", "5", IDC_RGB_CORRECTION, 5, "5",
                    Shown::List, 5},
            RgbCase{"gamma 1.8", 1, "CL_GAMMA", "2", IDC_RGB_GAMMA, 3, "2"},
            RgbCase{"gamma not listed gives the default", 2, "CL_GAMMA", "9", IDC_RGB_GAMMA, 0, "5"},
            RgbCase{"white point by index", 1, "CL_WHITE", "2", IDC_RGB_WHITE_POINT, 2, "2"},
            RgbCase{"white point beyond selects nothing", 1, "CL_WHITE", "3", IDC_RGB_WHITE_POINT, -1, "-1"},
            RgbCase{"brightness not specified is no change", 1, "CL_BRGT", "-1", 0, 0, "3", Shown::Slider},
            RgbCase{"brightness 6", 1, "CL_BRGT", "6", 0, 3, "6", Shown::Slider},
            RgbCase{"brightness beyond leaves the slider", 1, "CL_BRGT", "9", 0, 0, "3", Shown::Slider},
            RgbCase{"output profile 100", 1, "CL_OUTPF", "100", IDC_RGB_OUTPUT_PROFILE, 100, "100"},
            RgbCase{"output intent beyond", 1, "CL_OUTIT", "4", IDC_RGB_OUTPUT_INTENT, -1, "-1"},
            RgbCase{"split images", 1, "CL_RCODI", "1", IDC_RGB_SPLIT_IMAGE, 1, "1", Shown::Check},
            RgbCase{"text reproduction 1 is not offered", 3, "CL_RTCR", "1", IDC_RGB_TEXT_REPRODUCTION, 0, "0"},
            RgbCase{"text reproduction relative", 3, "CL_RTCR", "3", IDC_RGB_TEXT_REPRODUCTION, 1, "3"},
            RgbCase{"image reproduction outdoor", 3, "CL_RICR", "2", IDC_RGB_IMAGE_REPRODUCTION, 2, "2"},
            RgbCase{"image black to grey", 3, "CL_RIKS", "2", IDC_RGB_IMAGE_BLACK, 2, "2"},
            RgbCase{"sharpness beyond stores none", 3, "CL_SHRP", "5", IDC_RGB_IMAGE_SHARPNESS, -1, "0"},
            RgbCase{"image profile 99", 3, "CL_RIPR", "99", IDC_RGB_IMAGE_PROFILE, 99, "99"},
            RgbCase{"image profile beyond stores the first", 3, "CL_RIPR", "100", IDC_RGB_IMAGE_PROFILE, -1, "0"},
            RgbCase{"CMYK source", 3, "CL_CCMYK", "1", IDC_RGB_CMYK_SOURCE, 1, "1", Shown::Check},
            RgbCase{"common profile", 4, "CL_RXPR", "7", IDC_RGB_COMMON_PROFILE, 7, "7"},
            RgbCase{"common black", 4, "CL_RKSU", "1", IDC_RGB_COMMON_BLACK, 1, "1"},
            RgbCase{"embedded priority in full colour 3", 4, "CL_RMUP", "1", IDC_RGB_EMBEDDED_PRIORITY, 1, "1",
                    Shown::Check},
            RgbCase{"embedded priority stored 2 shows clear", 4, "CL_RMUP", "2", IDC_RGB_EMBEDDED_PRIORITY, 0, "0",
                    Shown::Check},
            RgbCase{"greyscale output profile", 0, "CL_OUTPF", "3", IDC_RGB_OUTPUT_PROFILE, 3, "3"},
            RgbCase{"greyscale output intent", 0, "CL_OUTIT", "2", IDC_RGB_OUTPUT_INTENT, 2, "2"}},
        {.load =
             [&](const RgbCase& c) {
                 // Only the colour mode and the tested key are set; other keys keep what the
                 // record already holds.
                 SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
                 SetValue(c.key, c.recordValue);
             },
         .sheet = [&](const RgbCase& c) { return MakeSheet(0, c.modelType); },
         .shown =
             [&](hv::ui::ScriptedWindow& w, const RgbCase& c) {
                 // The slider is not a dialog item, so its position is read from the brightness
                 // slider of the page in the running sheet.
                 if (c.kind == Shown::Slider)
                     return std::to_string(Page(*g_pPrintOptionSheet)->GetBrightnessSlider().GetPos());
                 // Check cases report the check state and list cases the selected index, where -1
                 // means no selection.
                 return std::to_string(c.kind == Shown::Check ? w.Check(c.control) : w.Selection(c.control));
             }});
}

// Each child stores its own keys; the keys of the other children keep what the record holds.
TEST_F(RgbDetailPageTest, EachChildStoresOnlyItsOwnKeys) {
    // All 23 RGB keys that any child may write.
    const std::vector<std::string> all = {"CL_RGBMD", "CL_GAMMA", "CL_WHITE", "CL_RCODI", "CL_BRGT",  "CL_VIVD",
                                          "CL_CNTR",  "CL_AWBA",  "CL_PSCR",  "CL_OUTPF", "CL_OUTIT", "CL_RMUP",
                                          "CL_CCMYK", "CL_RCO2",  "CL_RIPR",  "CL_RICR",  "CL_RIKS",  "CL_SHRP",
                                          "CL_RTPR",  "CL_RTCR",  "CL_RTKS",  "CL_RXPR",  "CL_RKSU"};
    // Per case: colour mode, model type, the child index GetCurrentMode should report, and the
    // keys that child writes. Mode 1 on model type 5 gives child 4, whose keys leave out the
    // sliders and the presets; CL_RMUP is written by children 1 and 2.
    const struct {
        int colorMode, modelType, child;
        std::vector<std::string> own;
    } cases[] = {
        {1,
         20,
         0,
         {"CL_RGBMD", "CL_GAMMA", "CL_WHITE", "CL_RCODI", "CL_BRGT", "CL_VIVD", "CL_CNTR", "CL_AWBA", "CL_PSCR",
          "CL_OUTPF", "CL_OUTIT"}},
        {3,
         20,
         1,
         {"CL_RMUP", "CL_CCMYK", "CL_RCO2", "CL_RIPR", "CL_RICR", "CL_RIKS", "CL_SHRP", "CL_RTPR", "CL_RTCR",
          "CL_RTKS"}},
        {4, 20, 2, {"CL_RMUP", "CL_RXPR", "CL_RKSU"}},
        {0, 20, 3, {"CL_OUTPF", "CL_OUTIT"}},
        {1, 5, 4, {"CL_RGBMD", "CL_GAMMA", "CL_WHITE", "CL_OUTPF", "CL_OUTIT", "CL_RCODI"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
        // Every key holds the marker "555", so a key that still holds it after OK was not written.
        for (const std::string& key : all)
            SetValue(key.c_str(), "555");
        auto sheet = MakeSheet(0, c.modelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            // Confirms which child the colour mode and model type selected before the stored keys
            // are checked.
            EXPECT_EQ(Page(*sheet)->GetCurrentMode(), c.child);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        for (const std::string& key : all) {
            const bool own = std::find(c.own.begin(), c.own.end(), key) != c.own.end();
            // A key differs from the marker exactly when the case's child owns it.
            EXPECT_EQ(Value(key.c_str()) != "555", own) << key;
        }
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Without correction nothing of the photo correction may be used: the auto correction, the photo
// types, the presets' boxes and the sliders.
TEST_F(RgbDetailPageTest, NoCorrectionLeavesThePhotoControlsUnavailable) {
    // Both no correction ("0") and not specified ("-1") have to leave the photo controls disabled.
    for (const char* code : {"0", "-1"}) {
        SCOPED_TRACE(code);
        SetValue("CL_CMODE", "1");
        SetValue("CL_RGBMD", code);
        // Model type 8 has photo types, so their controls exist and can be checked for being
        // disabled.
        auto sheet = MakeSheet(0, 8);
        // A catalogue with one registered correction name is in use during this check.
        UseCatalog(*sheet, "RGBProfile1=Vivid\n");
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (int id : {IDC_RGB_AUTO_CORRECTION, IDC_RGB_PHOTO_TYPE, IDC_RGB_PHOTO_TYPE_LABEL, IDC_RGB_WHITE_BALANCE,
                           IDC_RGB_SKIN_TONE, IDC_RGB_SPLIT_IMAGE, IDC_RGB_GAMMA, IDC_RGB_WHITE_POINT})
                EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
            CPropColorDetailRGB* page = Page(*sheet);
            // The sliders are separate windows owned by the page, so each is checked through its
            // own window handle.
            for (CWnd* slider :
                 {static_cast<CWnd*>(&page->GetBrightnessSlider()), static_cast<CWnd*>(&page->GetContrastSlider()),
                  static_cast<CWnd*>(&page->GetVividnessSlider())})
                EXPECT_FALSE(::IsWindowEnabled(slider->m_hWnd));
            // The correction list stays usable so that correction can be turned on again.
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_RGB_CORRECTION)));
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// sRGB, the auto correction ticked, then the photo types: each brings its white balance and skin tone.
TEST_F(RgbDetailPageTest, PhotoTypesBringTheirPresets) {
    SetValue("CL_CMODE", "1");
    // Correction 0 with both presets clear, so each step can see what a choice turns on.
    SetValue("CL_RGBMD", "0");
    SetValue("CL_AWBA", "0");
    SetValue("CL_PSCR", "0");
    auto sheet = MakeSheet(0, 8);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_RGB_AUTO_CORRECTION)));
          // The trackbar inside the brightness slider is disabled while there is no correction.
          EXPECT_FALSE(::IsWindowEnabled(Page(*sheet)->GetBrightnessSlider().m_slider.m_hWnd));
          // Picking sRGB enables the auto correction box but not the photo types yet.
          w.Select(IDC_RGB_CORRECTION, 2); // sRGB
      })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_RGB_AUTO_CORRECTION)));
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_RGB_PHOTO_TYPE)));
            // Ticking the auto correction is what enables the photo type list.
            w.Click(IDC_RGB_AUTO_CORRECTION);
        })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_RGB_PHOTO_TYPE)));
            // Portrait ticks both the white balance and the skin tone presets.
            w.Select(IDC_RGB_PHOTO_TYPE, 1); // portrait
        })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_RGB_WHITE_BALANCE), 1);
            EXPECT_EQ(w.Check(IDC_RGB_SKIN_TONE), 1);
            // A photo type makes the sliders usable.
            const HWND trackbar = Page(*sheet)->GetBrightnessSlider().m_slider.m_hWnd;
            EXPECT_TRUE(::IsWindowEnabled(trackbar));
            // Landscape keeps the white balance and clears the skin tone, as the checks in the
            // next step expect.
            w.Select(IDC_RGB_PHOTO_TYPE, 2); // landscape
        })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_RGB_WHITE_BALANCE), 1);
            EXPECT_EQ(w.Check(IDC_RGB_SKIN_TONE), 0);
            w.Click(IDOK);
        });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Landscape is stored as correction 6 with CL_AWBA 1 and CL_PSCR 0.
    EXPECT_EQ(Value("CL_RGBMD"), "6");
    EXPECT_EQ(Value("CL_AWBA"), "1");
    EXPECT_EQ(Value("CL_PSCR"), "0");
}

// Under APPE, "する" or a photo type picked directly asks to change the RIP type: Cancel puts the
// previous entry back and changes nothing; OK switches to CPSI and keeps the choice.
TEST_F(RgbDetailPageTest, CorrectionsThatApPeCannotTakeAsk) {
    // Per case: model type, list index picked, the answer given to the RIP-type question, the
    // expected CL_RGBMD and BS_RIPMODE, and the label quoted in the question. The record starts at
    // correction 3 (index 3) under RIP mode 1. Cancel puts index 3 back and keeps 3 and mode 1. OK
    // stores the picked code (2 on type 20, 4 on type 8) and sets RIP mode 0.
    const struct {
        int modelType;
        int index;
        int answer;
        const char* stored;
        const char* ripMode;
        const char* label;
    } cases[] = {
        {20, 1, IDCANCEL, "3", "1", "する"},
        {20, 1, IDOK, "2", "0", "する"},
        {8, 4, IDCANCEL, "3", "1", "標準"},
        {8, 4, IDOK, "4", "0", "標準"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.modelType) + " " + std::to_string(c.answer));
        SetValue("CL_CMODE", "1");
        SetValue("CL_RGBMD", "3");
        SetValue("BS_RIPMODE", "1");
        // The answer for the box titled "RIPの種類" is registered before the sheet exists, so the box
        // is answered as soon as it appears.
        ui.OnMessageBox("RIPの種類", c.answer);
        auto sheet = MakeSheet(0, c.modelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              w.Select(IDC_RGB_CORRECTION, c.index);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            // After Cancel the list is back on index 3; after OK it keeps the picked index.
            EXPECT_EQ(w.Selection(IDC_RGB_CORRECTION), c.answer == IDOK ? c.index : 3);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // The question must have been shown, and its text must quote the picked entry's label.
        ASSERT_FALSE(ui.MessageBoxes().empty());
        const std::string text = ui.MessageBoxes().back().TextUtf8();
        EXPECT_NE(text.find(std::string("”RGB色補正 : ") + c.label + "”"), std::string::npos) << text;
        EXPECT_EQ(Value("CL_RGBMD"), c.stored);
        EXPECT_EQ(Value("BS_RIPMODE"), c.ripMode);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The sliders move the preview and store their positions; each shows its left icon only.
TEST_F(RgbDetailPageTest, SlidersStoreTheirPositions) {
    SetValue("CL_CMODE", "1");
    SetValue("CL_RGBMD", "5");
    // Correction 5 on model type 8 keeps the sliders enabled.
    auto sheet = MakeSheet(0, 8);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPropColorDetailRGB* page = Page(*sheet);
        EXPECT_TRUE(::IsWindowEnabled(page->GetBrightnessSlider().m_hWnd));
        // The trackbars are moved to -2, 3 and 1, which store 1, 6 and 4 (position plus 3).
        ASSERT_TRUE(hv::ui::user::DragTrackbar(page->GetBrightnessSlider().m_slider.m_hWnd, -2));
        ASSERT_TRUE(hv::ui::user::DragTrackbar(page->GetContrastSlider().m_slider.m_hWnd, 3));
        ASSERT_TRUE(hv::ui::user::DragTrackbar(page->GetVividnessSlider().m_slider.m_hWnd, 1));
        // The right-hand icon of the slider holds no icon.
        const HWND right = ::GetDlgItem(page->GetBrightnessSlider().m_hWnd, IDC_SLIDER_RIGHT_ICON);
        EXPECT_EQ(::SendMessage(right, STM_GETICON, 0, 0), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_BRGT"), "1");
    EXPECT_EQ(Value("CL_CNTR"), "6");
    EXPECT_EQ(Value("CL_VIVD"), "4");
}

// The preview recolours as each slider moves and is back to the picture at no change; 標準に戻す puts
// the sliders at the template's values and the preview follows them.
TEST_F(RgbDetailPageTest, PreviewFollowsTheSlidersAndDefaultsMoveThem) {
    SetValue("CL_CMODE", "1");
    SetValue("CL_RGBMD", "5");
    // Starting at 3, all three sliders are at position 0.
    for (const char* key : {"CL_BRGT", "CL_CNTR", "CL_VIVD"})
        SetValue(key, "3");
    // The template values 5, 1 and 3 mean positions 2, -2 and 0 after RestoreDefaults.
    SetOptionValueText(&defaults, "5", "CL_BRGT", 1);
    SetOptionValueText(&defaults, "1", "CL_CNTR", 1);
    SetOptionValueText(&defaults, "3", "CL_VIVD", 1);
    SetOptionValueText(&defaults, "5", "CL_RGBMD", 1); // the sliders stay available after the restore
    auto sheet = MakeSheet(0, 8);
    // The child dialog that holds the sliders posts their moves on to the page: each check is a step
    // of its own, after the posted messages.
    std::vector<DWORD> original, vivid, restored;
    // Samples every 7th pixel, in both directions, of the preview's first picture layer; it
    // returns an empty vector when there is no layer or no bitmap.
    auto picture = [&] {
        std::vector<DWORD> pixels;
        const CUserPreViewCtrl& preview = Page(*sheet)->GetPreview();
        if (preview.m_picture.m_layers.empty() || !preview.m_picture.m_layers[0].bitmap)
            return pixels;
        const auto& bitmap = *preview.m_picture.m_layers[0].bitmap;
        for (UINT y = 0; y < bitmap.GetHeight(); y += 7)
            for (UINT x = 0; x < bitmap.GetWidth(); x += 7) {
                DWORD argb = 0;
                bitmap.GetPixel(INT(x), INT(y), &argb);
                pixels.push_back(argb);
            }
        return pixels;
    };
    // Gets the trackbar window inside a slider control, which is the window DragTrackbar needs.
    auto trackbar = [&](CUserSliderCtrl& slider) { return slider.m_slider.m_hWnd; };
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow&) {
          original = picture();
          // The preview must have a picture, or the comparisons below would compare empty vectors.
          ASSERT_FALSE(original.empty());
          ASSERT_TRUE(hv::ui::user::DragTrackbar(trackbar(Page(*sheet)->GetBrightnessSlider()), 2));
      })
        .Then([&](hv::ui::ScriptedWindow&) {
            EXPECT_NE(picture(), original);
            // Back at position 0 the picture must match the original pixel for pixel; this is
            // checked in the next step, after the posted move.
            ASSERT_TRUE(hv::ui::user::DragTrackbar(trackbar(Page(*sheet)->GetBrightnessSlider()), 0));
        })
        .Then([&](hv::ui::ScriptedWindow&) {
            EXPECT_EQ(picture(), original);
            ASSERT_TRUE(hv::ui::user::DragTrackbar(trackbar(Page(*sheet)->GetVividnessSlider()), -3));
        })
        .Then([&](hv::ui::ScriptedWindow&) {
            vivid = picture();
            EXPECT_NE(vivid, original);
            CPropColorDetailRGB* page = Page(*sheet);
            // RestoreDefaults moves the sliders at once; the preview is compared in the next step.
            page->RestoreDefaults();
            EXPECT_EQ(page->GetBrightnessSlider().GetPos(), 2);
            EXPECT_EQ(page->GetContrastSlider().GetPos(), -2);
            EXPECT_EQ(page->GetVividnessSlider().GetPos(), 0);
        })
        .Then([&](hv::ui::ScriptedWindow&) {
            restored = picture();
            EXPECT_NE(restored, original);
            // Differing from both earlier pictures shows that the preview was redrawn for the
            // restored positions.
            EXPECT_NE(restored, vivid) << "the preview follows the restored sliders";
            // The picture of the restored positions, made by moving a slider away and back.
            ASSERT_TRUE(hv::ui::user::DragTrackbar(trackbar(Page(*sheet)->GetVividnessSlider()), 1));
        })
        .Then([&](hv::ui::ScriptedWindow&) {
            // Vividness returns to 0, so the picture drawn from the restored positions can be
            // compared with the one taken after RestoreDefaults.
            ASSERT_TRUE(hv::ui::user::DragTrackbar(trackbar(Page(*sheet)->GetVividnessSlider()), 0));
        })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(picture(), restored);
            w.Click(IDOK);
        });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // The stored values are the template's 5, 1 and 3, which are positions 2, -2 and 0 plus 3.
    EXPECT_EQ(Value("CL_BRGT"), "5");
    EXPECT_EQ(Value("CL_CNTR"), "1");
    EXPECT_EQ(Value("CL_VIVD"), "3");
}

// A printer or profile change refills the correction list for the new model type; a correction it lacks
// gives way to the template's, which the page then stores; a listed one stays.
TEST_F(RgbDetailPageTest, ModelChangeFallsBackToTheTemplatesCorrection) {
    // Per case: the stored correction, the index shown after the model change, and the value
    // stored after OK. The template correction is 3: on type 20, 5 is not listed and falls back to
    // 3 at index 3, while 12 stays at index 5.
    const struct {
        const char* what;
        const char* stored;
        int shownAfter;
        const char* storedAfter;
    } cases[] = {{"portrait is not listed on type 20", "5", 3, "3"}, {"user setting 2 stays", "12", 5, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetValue("CL_CMODE", "1");
        SetValue("CL_RGBMD", c.stored);
        // The template's correction is the one used when the new model type does not list the
        // record's.
        SetOptionValueText(&defaults, "3", "CL_RGBMD", 1);
        auto sheet = MakeSheet(0, 20);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            // Sending the message directly makes the page refill its list before the selection is
            // read.
            Page(*sheet)->SendMessage(WM_OPTPAGE_MODELCHANGED);
            EXPECT_EQ(w.Selection(IDC_RGB_CORRECTION), c.shownAfter);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("CL_RGBMD"), c.storedAfter);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The sliders and the preview stand 20 pixels lower under code page 936.
TEST_F(RgbDetailPageTest, ChineseLayoutMovesTheSlidersDown) {
    for (UINT codePage : {932u, 936u}) {
        SCOPED_TRACE(codePage);
        // The ANSI code page picks the layout; it is set back to 932 at the end of each case so
        // that other tests see the default.
        hv::SetAnsiCodePage(codePage);
        SetValue("CL_CMODE", "1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CPropColorDetailRGB* page = Page(*sheet);
            // Positions are taken in the client coordinates of the correction child that holds the
            // sliders and the preview.
            CWnd* child = page->GetModeChild(CPropColorDetailRGB::kModeCorrection);
            const int shift = codePage == 936 ? 20 : 0;
            // The expected tops under code page 932 are 250, 310 and 370 for the sliders and 250
            // for the preview; 936 adds 20 to each.
            const std::pair<CWnd*, int> placed[] = {{&page->GetBrightnessSlider(), 250},
                                                    {&page->GetContrastSlider(), 310},
                                                    {&page->GetVividnessSlider(), 370},
                                                    {&page->GetPreview(), 250}};
            for (const auto& [control, top] : placed) {
                CRect rect;
                control->GetWindowRect(&rect);
                child->ScreenToClient(&rect);
                EXPECT_EQ(rect.top, top + shift);
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        hv::SetAnsiCodePage(932);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Registered correction names take the places and codes of 11, 12, ... with the user icon; the user
// settings beyond them are gone.
TEST_F(RgbDetailPageTest, CatalogueNamesReplaceTheUserSettings) {
    SetValue("CL_CMODE", "1");
    SetValue("CL_RGBMD", "1");
    auto sheet = MakeSheet();
    // Two registered names replace the user settings: the list holds 6 entries, with the names at
    // indexes 4 and 5.
    UseCatalog(*sheet, "RGBProfile1=Vivid\nRGBProfile2=Soft\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          const HWND box = w.Item(IDC_RGB_CORRECTION);
          ASSERT_EQ(::SendMessage(box, CB_GETCOUNT, 0, 0), 6);
          EXPECT_EQ(ComboTextUtf8(box, 4), "1-Vivid");
          EXPECT_EQ(ComboTextUtf8(box, 5), "2-Soft");
          // CBEM_GETITEM with CBEIF_IMAGE reads an entry's image index; image indexes count from
          // IDI_RGB_USER, so the user icon is index 0.
          COMBOBOXEXITEM item{};
          item.mask = CBEIF_IMAGE;
          item.iItem = 5;
          ::SendMessage(box, CBEM_GETITEM, 0, LPARAM(&item));
          EXPECT_EQ(item.iImage, int(IDI_RGB_USER - IDI_RGB_USER));
          item.iItem = 3;
          ::SendMessage(box, CBEM_GETITEM, 0, LPARAM(&item));
          EXPECT_EQ(item.iImage, int(IDI_RGB_ADOBE - IDI_RGB_USER));
          // The second name takes code 12, which is what OK stores.
          w.Select(IDC_RGB_CORRECTION, 5);
      }).Then([&](hv::ui::ScriptedWindow& w) { w.Click(IDOK); });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_RGBMD"), "12");
}

// Full colour 3's profile list keeps the names of an earlier catalogue unless the new one renames the
// entries; a catalogue that cannot be read gives the list its own labels back.
TEST_F(RgbDetailPageTest, CommonProfileKeepsEarlierCatalogueNames) {
    SetValue("CL_CMODE", "4");
    SetValue("CL_RXPR", "1");
    auto sheet = MakeSheet();
    // QMProfileRGB2 names list entry 1, so entry n-1 carries the name of QMProfileRGBn.
    UseCatalog(*sheet, "QMProfileRGB2=Bright\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND box = w.Item(IDC_RGB_COMMON_PROFILE);
        EXPECT_EQ(ComboTextUtf8(box, 1), "1-Bright");
        // A catalogue for another profile names only QMProfileRGB5, which is entry 4; entry 1
        // keeps "1-Bright" from before.
        UseCatalog(*sheet, "QMProfileRGB5=Other\n", "Studio");
        Page(*sheet)->RefreshFromCapabilities();
        EXPECT_EQ(ComboTextUtf8(box, 1), "1-Bright");
        EXPECT_EQ(ComboTextUtf8(box, 4), "1-Other");
        // A profile that cannot be read gives the list its own labels back, and the selection
        // stays on entry 1.
        sheet->SetProfile("Missing", "/nonexistent");
        Page(*sheet)->RefreshFromCapabilities();
        EXPECT_EQ(ComboTextUtf8(box, 1), "プロファイル2");
        EXPECT_EQ(ComboSelection(box), 1);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The black replacement preset of the colour detail page's button shows on this page and on the
// CMYK page at their next load, in one sheet with the three pages.
class ColorDetailFamilyTest : public PageTest {
protected:
    // Registers all three colour detail pages and writes a page file that lists them in one sheet.
    void SetUp() override {
        PageTest::SetUp();
        SetSheetPageFactory(SheetPageSlot::ColorDetail, [](const SheetPageSlotInfo&) {
            return std::unique_ptr<CPrintOptionPropPage>(std::make_unique<CPropColorDetail>());
        });
        SetSheetPageFactory(SheetPageSlot::ColorDetailRGB, [](const SheetPageSlotInfo&) {
            return std::unique_ptr<CPrintOptionPropPage>(std::make_unique<CPropColorDetailRGB>());
        });
        SetSheetPageFactory(SheetPageSlot::ColorDetailCMYK, [](const SheetPageSlotInfo&) {
            return std::unique_ptr<CPrintOptionPropPage>(std::make_unique<CPropColorDetailCMYK>());
        });
        std::string text;
        const std::pair<int, const char*> pages[] = {{5, "Detail"}, {6, "RGB"}, {7, "CMYK"}};
        int order = 10;
        for (const auto& [id, name] : pages) {
            // Takes each page's info text for ids 5, 6 and 7, cut before the last "P\t" row.
            std::string file = PageInfoFile(id, name, ShippedItems(id));
            file = file.substr(0, file.rfind("P\t")); // without the neighbour row
            // The pages in this order in the page list.
            const std::string head = std::string("\t") + name + "\t10\t";
            // Every "\t<name>\t10\t" becomes the page's order, 10, 20 or 30, so the page list
            // shows the detail, RGB and CMYK pages in that order.
            for (std::size_t at = file.find(head); at != std::string::npos; at = file.find(head, at + 1))
                file.replace(at, head.size(), std::string("\t") + name + "\t" + std::to_string(order) + "\t");
            text += file;
            order += 10;
        }
        // The sheet constructor reads this temporary file.
        path = tmp.Write("pages", text);
    }
    // The temporary folder that holds the page file for the test.
    hv::testing::TempFolder tmp;
    std::string path;
};

TEST_F(ColorDetailFamilyTest, MonochromePriorityShowsOnTheRgbAndCmykPages) {
    SetValue("CL_CMODE", "3");
    SetValue("CL_RIKS", "0");
    SetValue("CL_RTKS", "0");
    SetValue("CL_BLHD", "0");
    // One model type, 20, passed with the count 1 to SetupForPrintOption.
    int types[1] = {20};
    // The sheet is built directly from the written file, not through MakeSheet, so that it holds
    // the three pages.
    CPrintOptionPropSheet sheet(cp932::FromUtf8("印刷設定").c_str(), 0, 1, path.c_str(), nullptr, 0, 0);
    sheet.SetupForPrintOption(0, &record, &defaults, &job, 1, types, 1, nullptr, nullptr, 1, 0);
    // The sheet opens on the colour detail page, id 5.
    sheet.SetStartPage(5);
    // The monochrome priority button sets the black presets; rows 1 and 2 of the page list then
    // open the RGB page and the CMYK page.
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(IDC_CD_MONO_PRIORITY); })
        .Then([&](hv::ui::ScriptedWindow& w) { w.ClickRow(IDC_SHEET_PAGE_LIST, 1); })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_RGB_IMAGE_BLACK), w.Selection(IDC_RGB_IMAGE_BLACK)),
                      "グレースケール置換");
            EXPECT_EQ(w.Selection(IDC_RGB_TEXT_BLACK), 2);
            w.ClickRow(IDC_SHEET_PAGE_LIST, 2);
        })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_CMYK_BLACK_PLATE), 1);
            w.Click(IDOK);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Both black keys are stored as 2 and the black plate as 1.
    EXPECT_EQ(Value("CL_RIKS"), "2");
    EXPECT_EQ(Value("CL_RTKS"), "2");
    EXPECT_EQ(Value("CL_BLHD"), "1");
}

} // namespace
} // namespace pagetest
