/*
 * Builds the spool page from shipped item 10 with duplex, rotation and the two spool options on.
 * It then saves a screenshot and checks the duplex combo selection and the visibility of the
 * RIP-after-receive control.
 */
#include "pages/job/PropSpool.h"
#include "resources/VarnexPages_Spool.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Long-edge duplex, rotated, stored after printing.
TEST_F(JobPageScreenshot, SpoolPage) {
    UsePage<CPropSpool>(SheetPageSlot::Spool, ShippedItems(10), "出力方法");
    SetValue("OUT_BOTH", "1");
    SetValue("OUT_R180", "1");
    SetValue("SP_SPOPT", "1");
    SetValue("SP_SPRIP", "1");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_spool.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        // The duplex value of 1 must come out as the second entry of the combo box, index 1.
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, varnex::IDC_SPOOL_DUPLEX), CB_GETCURSEL, 0, 0), 1);
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_SPOOL_RIP_AFTER_RECEIVE)));
    });
}

} // namespace
} // namespace pagetest
