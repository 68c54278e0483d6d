#include "pages/job/PropMixSize.h"
#include "resources/VarnexPages_MixSize.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Mixed sizes on, the first page B5 upright (so the other pages are B4), the others lying, the
// upright originals turned; the preview picture at the right.
TEST_F(JobPageScreenshot, MixSizePage) {
    UsePage<CPropMixSize>(SheetPageSlot::MixSize, ShippedItems(45), "サイズ混在原稿");
    SetValue("OUT_SMX", "1");
    SetValue("OUT_SMXFSZ", "6");
    SetValue("OUT_SMXFOR", "1");
    SetValue("OUT_SMXMOR", "2");
    SetValue("OUT_SMXROT", "1");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_mix_size.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        char text[32] = {};
        ::GetWindowText(::GetDlgItem(page, varnex::IDC_MIX_OTHER_SIZE), text, sizeof text);
        EXPECT_STREQ(text, "B4");
        EXPECT_NE(::GetDlgItem(page, varnex::IDC_MIX_PREVIEW), nullptr);
    });
}

} // namespace
} // namespace pagetest
