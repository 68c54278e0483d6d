/*
 * Builds the pagination page from shipped item 14 with numbering on, its own start number and a
 * sheet list. It then saves a screenshot and checks that the placeholder is hidden and the sheets
 * box is enabled.
 */
#include "pages/job/PropPagination.h"
#include "resources/VarnexPages_Pagination.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Numbers from an own start on the listed sheets only.
TEST_F(JobPageScreenshot, PaginationPage) {
    UsePage<CPropPagination>(SheetPageSlot::Pagination, ShippedItems(14), "ページ番号");
    SetValue("OUT_PAGI", "1");
    SetValue("OUT_PGST", "2");
    SetValue("OUT_PGOWSTN", "1");
    SetValue("OUT_PGSTNUM", "101");
    SetValue("OUT_PGSR", "1");
    // A list with both a single sheet and a range, so the sheets box holds text when it is checked
    // below.
    SetValue("OUT_PGSS", "1,3-12");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_pagination.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_PAGINATION_NO_OPTIONS)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_PAGINATION_SHEETS)));
    });
}

} // namespace
} // namespace pagetest
