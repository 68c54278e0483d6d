/*
 * Pictures the cover page with a front cover from tray 2 and no back cover, checking while shown
 * that only the front tray control is enabled.
 */
#include "pages/job/PropCover.h"
#include "resources/VarnexPages_Cover.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// A front cover from tray 2 printed on, no back cover.
TEST_F(JobPageScreenshot, CoverPage) {
    UsePage<CPropCover>(SheetPageSlot::Cover, ShippedItems(27), "表紙付け");
    SetNumber("BUILD_COVER_FRONT", 1);
    SetNumber("BUILD_PRINT_SETUP_F", 1);
    SetNumber("BUILD_NOT_INSIDE_F", 1);
    SetNumber("BUILD_COVER_TRAY_F", 2);
    // With the back cover off, its tray control must be disabled.
    SetNumber("BUILD_COVER_REVERSE", 0);
    SetNumber("BUILD_PRINT_SETUP_R", 0);
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_cover.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_COVER_FRONT_TRAY)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_COVER_BACK_TRAY)));
    });
}

} // namespace
} // namespace pagetest
