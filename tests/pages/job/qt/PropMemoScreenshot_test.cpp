/*
 * Builds the memo job page from shipped item 13 with the memo switched on, a comment text, overlay
 * and colour set, then saves a screenshot and checks that the no-options placeholder is hidden and
 * the comment box can be edited.
 */
#include "pages/job/PropMemo.h"
#include "resources/VarnexPages_Memo.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// A comment memo in red over the page content.
TEST_F(JobPageScreenshot, MemoPage) {
    UsePage<CPropMemo>(SheetPageSlot::Memo, ShippedItems(13), "メモ書き");
    SetValue("SP_MEMO", "1");
    SetValue("SP_MEMOT", "3");
    // The UTF-8 literal is converted to CP932 before it is stored, and every value is set before
    // MakeSheet so the page is created with them.
    SetValue("MEMO_CMT", cp932::FromUtf8("社外秘 - 複製禁止").c_str());
    SetValue("MEMO_OVR", "1");
    SetValue("MEMO_CLR", "2");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_memo.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_MEMO_NO_OPTIONS)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_MEMO_COMMENT)));
    });
}

} // namespace
} // namespace pagetest
