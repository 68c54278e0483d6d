/*
 * Pictures the imposition page set to saddle stitching with trimming, a square back and page
 * numbers. While the sheet is shown, it checks that the numbered picture shows, the size control
 * is enabled and the template edit is hidden.
 */
#include "pages/job/PropImposition.h"
#include "resources/VarnexPages_Imposition.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

using namespace varnex;

// Saddle stitching with trimming and a square back, page numbers on the imposed image.
TEST_F(JobPageScreenshot, ImpositionPage) {
    UsePage<CPropImposition>(SheetPageSlot::Imposition, ShippedItems(29), "面付け");
    SetValue("OUT_IMPO", "1");
    SetValue("OUT_IMTE", "3");
    SetValue("OUT_IMPG", "1");
    SetValue("OUT_IMPGS", "0");
    SetValue("OUT_IMFN", "3");
    SetValue("OUT_ITRM", "1");
    SetValue("OUT_ISQF", "1");
    SetValue("OUT_ISQFS", "2");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_imposition.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_IMP_PICTURE_NUMBERED)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_IMPO_SIZE)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, IDC_IMP_TEMPLATE_EDIT)));
    });
}

} // namespace
} // namespace pagetest
