#include "pages/job/PropImpositionPagination.h"
#include "resources/VarnexPages_ImpositionPagination.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// The imposition pagination page with page numbers on and the third settings file chosen.
TEST_F(JobPageScreenshot, ImpositionPaginationPage) {
    UsePage<CPropImpositionPagination>(SheetPageSlot::ImpositionPagination, ShippedItems(30), "面付け(ページ番号)");
    SetValue("OUT_IMPO", "1");
    SetValue("OUT_IMPG", "1");
    SetValue("OUT_IMPGS", "2");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_page_imposition_pagination.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_IMPO_PAGINATION_FILE)));
    });
}

} // namespace
} // namespace pagetest
