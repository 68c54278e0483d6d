#include "pages/job/PropPage.h"
#include "resources/VarnexPages_Page.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Three copies, pages given by hand, records split every 10 pages with a record list, a custom
// paper size, and a stock chosen by name.
TEST_F(JobPageScreenshot, PaperPage) {
    UsePage<CPropPage>(SheetPageSlot::Page, ShippedItems(3), "用紙/ページ");
    SetValue("PG_NUMBR", "3");
    SetValue("PG_RANGE", "3");
    SetValue("PG_RTEXT", "1,3,5-12");
    SetValue("PG_RECDV", "1");
    SetValue("PG_RECPG", "10");
    SetValue("PG_RECSPC", "1");
    SetValue("PG_RECSPN", "2-4");
    SetValue("PG_PSIZE", "20");
    SetValue("PG_PTRAY", "2");
    SetValue("ST_NAME", cp932::FromUtf8("上質紙 A4").c_str());
    auto sheet = MakeSheet();
    sheet->SetCopiesSpecified(1);
    Shoot(*sheet, "qt_job_page_paper.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        char text[64] = {};
        ::GetWindowText(::GetDlgItem(page, varnex::IDC_PAGE_COPIES), text, sizeof text);
        EXPECT_STREQ(text, "3");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_PAGE_WIDTH)));
    });
}

} // namespace
} // namespace pagetest
