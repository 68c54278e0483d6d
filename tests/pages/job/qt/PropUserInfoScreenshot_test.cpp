/*
 * Builds the security user-info page from shipped item 24 with security print, mail notification
 * and authentication values filled in. It then saves a screenshot and checks that the placeholder
 * is hidden and the user id and password fields are enabled.
 */
#include "pages/job/PageTextChecks.h"
#include "pages/job/PropUserInfo.h"
#include "resources/VarnexPages_UserInfo.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Security print with its password, a notification address and authentication with a typed id.
TEST_F(JobPageScreenshot, UserInfoPage) {
    UsePage<CPropUserInfo>(SheetPageSlot::UserInfo, ShippedItems(24), "その他(セキュリティ)");
    SetValue("USR_SECURITY", "1");
    // Both passwords are stored already transformed by the job-page helpers, in the form the page
    // reads, not as plain text.
    SetValue("USR_SCPS", jobpages::ScrambleFieldPassword("sec-2026"));
    SetValue("OT_MNJE", "1");
    SetValue("USR_MLAD", "print-desk@example.jp;sato@example.jp");
    SetValue("OT_USEICC", "1");
    SetValue("OT_USEICUID", "1");
    SetValue("OT_USEICUC", "sato.k");
    SetValue("OT_USEICUP", jobpages::EncipherAuthPassword("pw-1234"));
    SetValue("OT_USEICAID", "ACC-0042");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_userinfo.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        // The placeholder is only hidden when the shipped item gives the page its options.
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_USERINFO_NO_OPTIONS)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_USERINFO_USER_ID)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_USERINFO_PASSWORD)));
    });
}

} // namespace
} // namespace pagetest
