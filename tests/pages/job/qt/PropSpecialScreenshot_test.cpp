#include "pages/job/PropSpecial.h"
#include "resources/VarnexPages_Special.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// A front cover printed outside from tray 3 with its stock named, a back cover from the job's tray
// with an attribute stock; the slip sheets off, as the job window shows them.
TEST_F(JobPageScreenshot, SpecialPage) {
    UsePage<CPropSpecial>(SheetPageSlot::Special, ShippedItems(35), "特殊ページ");
    SetValue("BUILD_COVER_FRONT", "1");
    SetValue("BUILD_PFCS_TAG", "2");
    SetValue("BUILD_COVER_TRAY_F", "3");
    SetValue("ST_FCNAME", "Coated Blue 160");
    SetValue("BUILD_COVER_REVERSE", "1");
    SetValue("BUILD_PBCS_TAG", "0");
    SetValue("BUILD_COVER_TRAY_R", "20");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_special.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_SPECIAL_SLIP_SHEETS_EDIT)));
    });
}

} // namespace
} // namespace pagetest
