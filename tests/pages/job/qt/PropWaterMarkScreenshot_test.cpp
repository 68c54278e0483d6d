#include "pages/job/PropWaterMark.h"
#include "resources/VarnexPages_WaterMark.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// The fifth watermark at the top right, in front of the page content.
TEST_F(JobPageScreenshot, WaterMarkPage) {
    UsePage<CPropWaterMark>(SheetPageSlot::WaterMark, ShippedItems(15), "ウォーターマーク挿入");
    SetValue("OUT_WTMK", "1");
    SetValue("OUT_WTNO", "5");
    SetValue("OUT_WTPO", "2");
    SetValue("OUT_WTOR", "2");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_watermark.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_WATERMARK_NO_OPTIONS)));
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, varnex::IDC_WATERMARK_TOP_RIGHT), BM_GETCHECK, 0, 0), BST_CHECKED);
    });
}

} // namespace
} // namespace pagetest
