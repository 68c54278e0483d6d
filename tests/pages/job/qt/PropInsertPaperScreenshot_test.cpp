#include "pages/job/PropInsertPaper.h"
#include "resources/VarnexPages_InsertPaper.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Separator sheets after every set from tray 2, placed after; a front sheet from tray 3 with a named
// stock; no back sheet.
TEST_F(JobPageScreenshot, InsertPaperPage) {
    UsePage<CPropInsertPaper>(SheetPageSlot::InsertPaper, ShippedItems(9), "用紙挿入");
    SetValue("OUT_SPRT", "1");
    SetValue("OUT_SSET", "2");
    SetValue("OUT_SPOS", "1");
    SetValue("OUT_STRAY", "2");
    SetValue("OUT_BLPF", "1");
    SetValue("OUT_BPFT", "3");
    SetValue("ST_BFNAME", cp932::FromUtf8("色上質 ブルー").c_str());
    SetValue("OUT_BLPB", "0");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_insert_paper.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_INSERT_TRAY)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_INSERT_BACK_TRAY)));
    });
}

} // namespace
} // namespace pagetest
