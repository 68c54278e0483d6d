/*
 * Builds the first other-settings page from shipped item 32 with three option values set. It then
 * saves a screenshot, clicks the first list row and checks that the value control becomes usable.
 */
#include "pages/job/PropOtherSettings.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPages_OtherSettings.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// The shipped options of the first other-settings page, the noise reduction row chosen.
TEST_F(JobPageScreenshot, OtherSettingsPage) {
    UsePage<CPropOtherSettings>(SheetPageSlot::OtherSettings1, ShippedItems(32), "その他の設定");
    SetValue("CL_CMODE", "1");
    SetValue("OUT_INR", "2");
    SetValue("OT_ATRPRS", "4");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_othersettings.png", [&] {
        const HWND list = ::GetDlgItem(sheet->GetActivePage()->m_hWnd, varnex::IDC_OTHER_LIST);
        // The shipped item gives the list exactly two rows.
        EXPECT_EQ(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 2);
        hv::ui::ScriptedWindow(sheet->GetActivePage()->m_hWnd).ClickRow(varnex::IDC_OTHER_LIST, 0);
        // The click goes through the scripted window, so Sync is needed for the presenter to apply
        // the new enable state before the value control is read.
        presenter.Sync();
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(sheet->GetActivePage()->m_hWnd, varnex::IDC_OTHER_VALUE)));
    });
}

} // namespace
} // namespace pagetest
