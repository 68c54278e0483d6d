/*
 * Pictures the form print page in two SP_VARIA modes: printing over form 3, and registering the
 * job as form 12. Each test checks, while the sheet is shown, which controls its mode enables or
 * hides.
 */
#include "pages/job/PageTextChecks.h"
#include "pages/job/PropFormPrint.h"
#include "resources/VarnexPages_FormPrint.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Printing over registered form 3 with its password and the background erased.
TEST_F(JobPageScreenshot, FormPrintPage) {
    UsePage<CPropFormPrint>(SheetPageSlot::FormPrint, ShippedItems(12), "差込印刷");
    SetValue("SP_VARIA", "1");
    SetValue("SP_FMNUM", "3");
    // The password is stored in the form ScrambleFieldPassword gives, not as typed.
    SetValue("SP_FMPAS", jobpages::ScrambleFieldPassword("form-pass"));
    SetValue("SP_FMRMW", "1");
    SetValue("SP_FMNMR", "12");
    // Form names are kept in the record's code page, hence the conversion from UTF-8.
    SetValue("SP_FMSTR", cp932::FromUtf8("請求書").c_str());
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_formprint.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_FORM_LIST)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_FORM_NAME)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_FORM_NO_OPTIONS)));
    });
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

// Registering the job as form 12 under a name, overwriting what the server has under that number.
TEST_F(JobPageScreenshot, FormPrintPageRegistering) {
    UsePage<CPropFormPrint>(SheetPageSlot::FormPrint, ShippedItems(12), "差込印刷");
    SetValue("SP_VARIA", "2");
    SetValue("OT_USEICC", "0");
    SetValue("SP_FMNMR", "12");
    SetValue("SP_FMFOC", "1");
    SetValue("SP_FMSTR", cp932::FromUtf8("請求書 2026年版").c_str());
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_formprint_register.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        // In the registering mode the number spin is usable and the form list is not.
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_FORM_NUMBER_SPIN)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_FORM_LIST)));
    });
}

} // namespace
} // namespace pagetest
