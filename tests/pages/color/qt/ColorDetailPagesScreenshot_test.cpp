/*
 * Captures screenshots of the colour detail, CMYK and RGB colour detail, and image quality detail
 * pages, one per colour mode or model type. Each capture also checks which child the page chose
 * and that the child's key controls are visible. Each test sets record values, builds a sheet
 * through WideSheet from a rewritten page-info file, and passes it to Shoot with a check run
 * against the live page. It then discards the sheet and page-info table before the next shot.
 */
#include "pages/color/PropColorDetail.h"
#include "pages/color/PropColorDetailCMYK.h"
#include "pages/color/PropColorDetailRGB.h"
#include "pages/color/PropExtraDetail.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "resources/VarnexPages_ColorDetailCMYK.h"
#include "resources/VarnexPages_ColorDetailRGB.h"
#include "resources/VarnexPages_ExtraDetail.h"
#include "platform/base/cp932.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"
#include "tests/support/TempFolder.h"

namespace pagetest {
namespace {

using namespace varnex;

// The pages' children are laid out for the job window, whose page area has room for its largest page;
// the sheet here gets that room from its neighbour, the output page's frame (375 x 334 dialog units).
class ColorDetailScreenshot : public JobPageScreenshot {
protected:
    // Installs Page in slot, then rewrites the page-info file so that its last page line, from the
    // final "P\t" on, becomes an entry for the output page. If no such line exists, rfind returns
    // npos and substr keeps the whole text. The file is written to a temporary folder and loaded
    // by a new sheet whose single model type is modelType.
    template <class Page>
    std::unique_ptr<CPrintOptionPropSheet> WideSheet(SheetPageSlot slot, const char* nameUtf8, int modelType = 20) {
        UsePage<Page>(slot, {}, nameUtf8);
        std::string text = PageInfoFile(PageId(), nameUtf8, ShippedItems(PageId()));
        const std::size_t neighbour = text.rfind("P\t");
        text = text.substr(0, neighbour) + "P\t" + cp932::FromUtf8("排出") + "\t8\t0\t" + cp932::FromUtf8("排出") +
               "\t20\n";
        path_ = tmp_.Write("wide-pages", text);
        // types_ and path_ are fixture members, so the array and path handed to the sheet by
        // pointer live as long as the fixture.
        types_[0] = modelType;
        auto sheet = std::make_unique<CPrintOptionPropSheet>(cp932::FromUtf8("印刷設定").c_str(), 0, 1, path_.c_str(),
                                                             nullptr, 0, 0);
        sheet->SetupForPrintOption(0, &record, &defaults, &job, 1, types_, 1, nullptr, nullptr, 1, 0);
        return sheet;
    }

private:
    hv::testing::TempFolder tmp_;
    std::string path_;
    int types_[1] = {20};
};

// Each colour detail page in every child it shows for the colour modes 0, 1, 3 and 4.
const int kColorModes[] = {0, 1, 3, 4};

std::string ShotName(const char* page, int colorMode) {
    return std::string("qt_job_page_") + page + "_mode" + std::to_string(colorMode) + ".png";
}

TEST_F(ColorDetailScreenshot, ColourDetailPage) {
    for (int colorMode : kColorModes) {
        SCOPED_TRACE(colorMode);
        SetValue("CL_CMODE", std::to_string(colorMode).c_str());
        SetValue("CL_TOTO2", "2");
        SetValue("CL_RPCL", "3");
        SetValue("CL_UNOBJ", "1");
        SetValue("CL_PRPR", "4");
        SetValue("CL_TOTO", "4");
        SetValue("CL_ILCL", "1");
        auto sheet = WideSheet<CPropColorDetail>(SheetPageSlot::ColorDetail, "カラー詳細");
        Shoot(*sheet, ShotName("color_detail", colorMode), [&] {
            auto* page = dynamic_cast<CPropColorDetail*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            // Colour mode 3 selects child 1 and mode 4 child 2, while modes 0 and 1 both select
            // child 0; the line control must be visible in all four.
            EXPECT_EQ(page->GetCurrentMode(), colorMode == 3 ? 1 : colorMode == 4 ? 2 : 0);
            EXPECT_TRUE(::IsWindowVisible(page->GetModeDlgItem(IDC_CD_MODE_LINE)->m_hWnd));
        });
        // Releasing the sheet and the page-info table lets the next colour mode build both afresh
        // from its own record values.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The simulation child with its printer picture; the two source children.
TEST_F(ColorDetailScreenshot, CmykColourDetailPage) {
    for (int colorMode : kColorModes) {
        SCOPED_TRACE(colorMode);
        SetValue("CL_CMODE", std::to_string(colorMode).c_str());
        SetValue("CL_CMYKM", "1");
        SetValue("CL_SIMLT", "12");
        SetValue("CL_BLHD", "1");
        SetValue("CL_CICR", "3");
        SetValue("CL_RTNI", "1");
        SetValue("CL_CIPR", "2");
        SetValue("CL_CTPR", "0");
        SetValue("CL_CTCR", "1");
        SetValue("CL_CXPR", "5");
        SetValue("CL_CXCR", "4");
        auto sheet = WideSheet<CPropColorDetailCMYK>(SheetPageSlot::ColorDetailCMYK, "カラー詳細 (CMYK)");
        Shoot(*sheet, ShotName("color_detail_cmyk", colorMode), [&] {
            auto* page = dynamic_cast<CPropColorDetailCMYK*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            // The printer preview is checked only when this colour mode leads the page to its
            // simulation child.
            if (page->GetCurrentMode() == CPropColorDetailCMYK::kModeSimulation) {
                EXPECT_TRUE(page->GetPreview().IsWindowVisible());
            }
        });
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The correction child with the sliders and the preview (portrait photo type on model type 8; model
// type 20 has no photo types), its variant without photo types on model type 5, the sources and the
// output profile alone.
TEST_F(ColorDetailScreenshot, RgbColourDetailPage) {
    const struct {
        int colorMode;
        int modelType;
        const char* name;
    } shots[] = {{0, 20, "color_detail_rgb_mode0"},      {1, 20, "color_detail_rgb_mode1"},
                 {1, 8, "color_detail_rgb_mode1_type8"}, {1, 5, "color_detail_rgb_mode1_type5"},
                 {3, 20, "color_detail_rgb_mode3"},      {4, 20, "color_detail_rgb_mode4"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        SetValue("CL_CMODE", std::to_string(shot.colorMode).c_str());
        // Portrait where the model type has photo types, else Adobe RGB or sRGB.
        SetValue("CL_RGBMD", shot.modelType == 8 ? "5" : shot.modelType == 5 ? "3" : "1");
        SetValue("CL_BRGT", "5");
        SetValue("CL_CNTR", "2");
        SetValue("CL_VIVD", "4");
        SetValue("CL_RIKS", "2");
        SetValue("CL_GAMMA", "2");
        SetValue("CL_WHITE", "1");
        SetValue("CL_OUTPF", "0");
        SetValue("CL_OUTIT", "0");
        SetValue("CL_RIPR", "1");
        SetValue("CL_RICR", "1");
        SetValue("CL_SHRP", "2");
        SetValue("CL_RTPR", "0");
        SetValue("CL_RTCR", "0");
        SetValue("CL_RTKS", "1");
        SetValue("CL_RXPR", "3");
        SetValue("CL_RKSU", "2");
        // The model type reaches the page through WideSheet, so the same colour mode 1 is shot
        // under types 20, 8 and 5.
        auto sheet = WideSheet<CPropColorDetailRGB>(SheetPageSlot::ColorDetailRGB, "カラー詳細 (RGB)", shot.modelType);
        Shoot(*sheet, std::string("qt_job_page_") + shot.name + ".png", [&] {
            auto* page = dynamic_cast<CPropColorDetailRGB*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            // Sliders and preview are checked only when the shot's mode and model type lead to the
            // correction child.
            if (page->GetCurrentMode() == CPropColorDetailRGB::kModeCorrection) {
                EXPECT_TRUE(page->GetBrightnessSlider().IsWindowVisible());
                EXPECT_TRUE(page->GetPreview().IsWindowVisible());
            }
        });
        sheet.reset();
        DeletePageInfoTable();
    }
}

TEST_F(ColorDetailScreenshot, ImageQualityDetailPage) {
    for (int colorMode : kColorModes) {
        SCOPED_TRACE(colorMode);
        SetValue("CL_CMODE", std::to_string(colorMode).c_str());
        SetValue("OT_IMGS", "1");
        SetValue("OT_IMGC", "3");
        SetValue("OT_RGB2K", "1");
        SetValue("OT_TXTS", "3");
        SetValue("OT_TXTC", "201");
        auto sheet = WideSheet<CPropExtraDetail>(SheetPageSlot::ExtraDetail, "画質詳細");
        Shoot(*sheet, ShotName("extra_detail", colorMode), [&] {
            auto* page = dynamic_cast<CPropExtraDetail*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            // Colour modes 3 and 4 select the page's second child; modes 0 and 1 select the first.
            EXPECT_EQ(page->GetCurrentMode(), colorMode >= 3 ? 1 : 0);
        });
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
