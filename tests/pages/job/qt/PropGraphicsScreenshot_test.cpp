#include "pages/job/PropGraphics.h"
#include "resources/VarnexPages_Graphics.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// The graphics page in the sheet with a typed title: the title edit is enabled, the RIP-type line
// stands alone at the top.
TEST_F(JobPageScreenshot, GraphicsPage) {
    UsePage<CPropGraphics>(SheetPageSlot::Graphics, ShippedItems(23), "グラフィックス");
    SetValue("GR_DIRCT", "0");
    SetValue("GR_PTITL", "2");
    SetValue("GR_TITLE", cp932::FromUtf8("作品タイトル").c_str());
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_page_graphics.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_GRAPHICS_TITLE_EDIT)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_GRAPHICS_RIP_NOTE)));
    });
}

} // namespace
} // namespace pagetest
