#include "pages/color/PropExtraDetail.h"
#include "resources/VarnexPages_ExtraDetail.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/color/DetailValueCases.h"
#include "tests/pages/job/ShippedItems.h"

#include <algorithm>

namespace pagetest {
namespace {

using namespace varnex;

class ExtraDetailPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropExtraDetail>(SheetPageSlot::ExtraDetail, ShippedItems(20), "画質詳細");
    }
    CPropExtraDetail* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropExtraDetail>(sheet); }
};

const char* const kAllKeys[] = {"OT_IQISTT", "OT_IMGS",  "OT_IMGC",  "OT_TXTS",
                                "OT_TXTC",   "OT_RASCC", "OT_RGB2K", "OT_RGB2G"};

using ExtraDetailCase = DetailValueCase;

// Type 20's document types for every colour mode: 0, 1, 3.
class ExtraDetailValues : public DetailValueTest<ExtraDetailPageTest> {};

TEST_F(ExtraDetailValues, RecordToControlToRecord) {
    CheckDetailValues(
        std::vector<ExtraDetailCase>{
            ExtraDetailCase{"second document type", 2, "OT_IMGS", "1", IDC_XD_IMAGE_TYPE, 1, "1"},
            ExtraDetailCase{"document type the list lacks", 2, "OT_IMGS", "2", IDC_XD_IMAGE_TYPE, 0, "0"},
            ExtraDetailCase{"text document type in full colour 2", 3, "OT_TXTS", "3", IDC_XD_FC_TEXT_TYPE, 2, "3"},
            ExtraDetailCase{"automatic calibration", 3, "OT_IMGC", "201", IDC_XD_FC_IMAGE_CALIBRATION, 0, "201"},
            ExtraDetailCase{"calibration 0 is not listed", 2, "OT_IMGC", "0", IDC_XD_IMAGE_CALIBRATION, 0, "201"},
            ExtraDetailCase{"calibration 100", 4, "OT_TXTC", "100", IDC_XD_FC_TEXT_CALIBRATION, 100, "100"},
            ExtraDetailCase{"raster correction", 2, "OT_RASCC", "1", IDC_XD_RASTER_CORRECTION, 1, "1", false},
            ExtraDetailCase{"raster correction in full colour 3", 4, "OT_RASCC", "1", IDC_XD_FC_RASTER_CORRECTION, 1,
                            "1", false},
            ExtraDetailCase{"raster correction stored 2 shows clear", 2, "OT_RASCC", "2", IDC_XD_RASTER_CORRECTION, 0,
                            "0", false},
            ExtraDetailCase{"RGB black to K", 2, "OT_RGB2K", "1", IDC_XD_RGB_BLACK_TO_K, 1, "1", false},
            ExtraDetailCase{"RGB grey to K unset", 2, "OT_RGB2G", "-1", IDC_XD_RGB_GRAY_TO_K, 0, "0", false},
            ExtraDetailCase{"apply to text in six colours stays free", 2, "OT_IQISTT", "0", IDC_XD_APPLY_TO_TEXT, 0,
                            "0", false},
            ExtraDetailCase{"greyscale forces apply to text", 0, "OT_IQISTT", "0", IDC_XD_APPLY_TO_TEXT, 1, "1", false},
            ExtraDetailCase{"full colour 1 forces apply to text", 1, "OT_IQISTT", "0", IDC_XD_APPLY_TO_TEXT, 1, "1",
                            false}},
        "OT_IQISTT", "0");
}

// A printer change while the page is shown fills the document-type lists of both children again for
// the new model type (type 8: 0 to 5; type 20: 0, 1, 3). A list selects the record's value, or the
// template's (here 1) where the new list lacks it, and OK stores what it shows. (The boxes kept the old
// type's entries and each stored the code at its place in the new type's list.)
class ExtraDetailPrinterChange : public PrinterChangeTest<ExtraDetailPageTest> {};

TEST_F(ExtraDetailPrinterChange, TheListsFollowTheNewModelType) {
    SetOptionValueText(&defaults, "1", "OT_IMGS", 1);
    SetOptionValueText(&defaults, "1", "OT_TXTS", 1);
    CheckPrinterChanges(std::vector<PrinterChangeCase>{
        {"image type 3 from 8 to 20", 2, "OT_IMGS", "3", IDC_XD_IMAGE_TYPE, 8, 20, -1, "300dot(地図)", "300dot(地図)",
         "3"},
        {"image type 3 from 20 to 8", 2, "OT_IMGS", "3", IDC_XD_IMAGE_TYPE, 20, 8, -1, "300dot(地図)", "300dot(地図)",
         "3"},
        {"image type 3 picked on 8, then 20", 2, "OT_IMGS", "5", IDC_XD_IMAGE_TYPE, 8, 20, 3,
         "300dot/200dot(文字/写真)", "300dot(地図)", "3"},
        {"200line is not on 20: the template's", 2, "OT_IMGS", "2", IDC_XD_IMAGE_TYPE, 8, 20, -1, "200line",
         "200dot(写真)", "1"},
        {"full colour 2: text type 3 from 8 to 20", 3, "OT_TXTS", "3", IDC_XD_FC_TEXT_TYPE, 8, 20, -1, "300dot(地図)",
         "300dot(地図)", "3"},
        {"model type switch: image type 3 from 8 to 20", 2, "OT_IMGS", "3", IDC_XD_IMAGE_TYPE, 8, 20, -1,
         "300dot(地図)", "300dot(地図)", "3", WM_OPTPAGE_MODELCHANGED}});
}

// Full colour 2 and 3 leave the RGB-to-K keys alone; the other modes store all eight keys.
TEST_F(ExtraDetailPageTest, EachChildStoresOnlyItsOwnKeys) {
    for (int colorMode : {2, 3, 4}) {
        SCOPED_TRACE(colorMode);
        SetValue("CL_CMODE", std::to_string(colorMode).c_str());
        for (const char* key : kAllKeys)
            SetValue(key, "555");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(Page(*sheet)->GetCurrentMode(), colorMode == 2 ? 0 : 1);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        for (const char* key : kAllKeys) {
            const bool rgbToK = std::string(key) == "OT_RGB2K" || std::string(key) == "OT_RGB2G";
            EXPECT_EQ(Value(key) == "555", colorMode != 2 && rgbToK) << key;
        }
        sheet.reset();
        DeletePageInfoTable();
    }
}

// In greyscale and full colour 1 the box is ticked and disabled after every refresh, also after the
// user's click; text settings then follow the image's and are unavailable.
TEST_F(ExtraDetailPageTest, ApplyToTextIsForcedInGreyAndFullColour1) {
    SetValue("CL_CMODE", "1");
    SetValue("OT_IQISTT", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_XD_APPLY_TO_TEXT), 1);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_XD_APPLY_TO_TEXT)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_XD_TEXT_TYPE)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_XD_TEXT_CALIBRATION)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_IQISTT"), "1");
}

// Unticking the box in full colour 2 makes the text lists available at once.
TEST_F(ExtraDetailPageTest, ApplyToTextGovernsTheTextLists) {
    SetValue("CL_CMODE", "3");
    SetValue("OT_IQISTT", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_XD_FC_TEXT_TYPE)));
          w.Click(IDC_XD_FC_APPLY_TO_TEXT);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_XD_FC_TEXT_TYPE)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_XD_FC_TEXT_CALIBRATION)));
        EXPECT_EQ(w.TextUtf8(IDC_XD_MODE_LINE), "選択されているカラーモード：フルカラー2(RGB/CMYK)");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_IQISTT"), "0");
}

// The lists, and the catalogue's calibration names in place of their numbers.
TEST_F(ExtraDetailPageTest, ListsAndCatalogueNames) {
    SetValue("CL_CMODE", "4");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "QMCalibration3=Coated\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_XD_MODE_LINE), "選択されているカラーモード：フルカラー3(RGB/CMYK)");
        const HWND types = w.Item(IDC_XD_FC_IMAGE_TYPE);
        ASSERT_EQ(::SendMessage(types, CB_GETCOUNT, 0, 0), 3);
        const HWND calibration = w.Item(IDC_XD_FC_IMAGE_CALIBRATION);
        ASSERT_EQ(::SendMessage(calibration, CB_GETCOUNT, 0, 0), 101);
        EXPECT_EQ(ComboTextUtf8(calibration, 0), "自動");
        EXPECT_EQ(ComboTextUtf8(calibration, 3), "1-Coated");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_XD_FC_TEXT_CALIBRATION), 3), "1-Coated");
        EXPECT_EQ(ComboTextUtf8(calibration, 4), "キャリブレーション4");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
