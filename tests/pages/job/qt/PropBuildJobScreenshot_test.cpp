/*
 * Pictures the build job page with a new sheet for the first page printed on its back, checking
 * while shown that both boxes are ticked.
 */
#include "pages/job/PropBuildJob.h"
#include "resources/VarnexPages_BuildJob.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// A new sheet for the first page, printed on its back.
TEST_F(JobPageScreenshot, BuildJobPage) {
    UsePage<CPropBuildJob>(SheetPageSlot::BuildJob, ShippedItems(28), "ビルドジョブ");
    SetValue("BUILD_NEW_SHEET", "1");
    // The back flag is written straight into the record block rather than through SetValue.
    record.m_block.BUILD_NEW_SHEET_BACK = 1;
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_build_job.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, varnex::IDC_BUILD_NEW_SHEET), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, varnex::IDC_BUILD_NEW_SHEET_BACK), BM_GETCHECK, 0, 0), BST_CHECKED);
    });
}

} // namespace
} // namespace pagetest
