#include "pages/job/PropUserInfo2.h"
#include "resources/VarnexPages_UserInfo2.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// The job window's mode: the name and account framed and editable; a cover page with its text.
TEST_F(JobPageScreenshot, UserInfo2Page) {
    UsePage<CPropUserInfo2>(SheetPageSlot::UserInfo2, ShippedItems(39), "ユーザー情報");
    SetValue("USR_NAME", cp932::FromUtf8("山田太郎").c_str());
    SetValue("USR_ACNT", "sales-01");
    SetValue("USR_COMT", cp932::FromUtf8("第3四半期の会議資料です。両面で10部お願いします。").c_str());
    SetValue("BS_PRINT", "1");
    SetValue("BS_COMMENT", cp932::FromUtf8("営業部 山田").c_str());
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_userinfo2.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_USERINFO2_COVER_TEXT)));
    });
}

} // namespace
} // namespace pagetest
