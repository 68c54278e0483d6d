/*
 * Pictures the index print page with a settings file, tray and weight chosen, checking while shown
 * that the index text edit is enabled.
 */
#include "pages/job/PropIndexPrint.h"
#include "resources/VarnexPages_IndexPrint.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Index sheets of the seventh setting file from tray 3, 106-128 g/m2.
TEST_F(JobPageScreenshot, IndexPrintPage) {
    UsePage<CPropIndexPrint>(SheetPageSlot::IndexPrint, ShippedItems(37), "インデックスプリント");
    SetValue("OUT_IDXPRN", "1");
    SetValue("OUT_IDXSTF", "7");
    SetValue("OUT_IDXTRY", "3");
    SetValue("OUT_IDXWT", "3");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_index_print.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_INDEX_EDIT_TEXT)));
    });
}

} // namespace
} // namespace pagetest
