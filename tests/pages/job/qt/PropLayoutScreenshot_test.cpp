/*
 * Pictures three layout pages: the layout page as it comes, the repeat print page in a job edit
 * sheet, and the layout output page once per child. Each test sets its keys, shows the sheet
 * through Shoot and checks, while it is shown, which controls are checked, enabled or visible.
 */
#include "optionmodel/JobRecordFields.h"
#include "pages/job/PropLayout.h"
#include "pages/job/PropLayoutOutput.h"
#include "pages/job/PropRepeatPrint.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexPages_LayoutOutput.h"
#include "resources/VarnexPages_RepeatPrint.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

using namespace varnex;

// With no key set, the page must show the none kind as checked.
TEST_F(JobPageScreenshot, LayoutPage) {
    UsePage<CPropLayout>(SheetPageSlot::Layout, ShippedItems(40), "レイアウト");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_layout.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_LAYOUT_KIND_NONE), BM_GETCHECK, 0, 0), BST_CHECKED);
    });
}

// In a sheet with a job, so that the repeat count shows; origins and gaps typed in.
TEST_F(JobPageScreenshot, RepeatPrintPage) {
    UsePage<CPropRepeatPrint>(SheetPageSlot::RepeatPrint, ShippedItems(17), "リピート");
    SetValue("RPT_RPTP", "1");
    SetValue("RPT_OPSZ", "1");
    SetValue("RPT_R180", "1");
    SetValue("PG_PSIZE", "5");
    // The job header's output size is set to the same 5 as PG_PSIZE.
    job.m_header.SetInt(ddb::jobfield::kOutputSize, 5);
    // The repeat count only shows in a sheet with a job, hence the job edit mode.
    auto sheet = MakeSheet(SheetModeJobEdit);
    Shoot(*sheet, "qt_job_page_repeat_print.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_REPEAT_ALLOW_ROTATION))) << "a count is shown";
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_REPEAT_ICON_ROTATE_ON)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, IDC_REPEAT_ICON_ROTATE_OFF)));
    });
}

// The output page in each of its three children.
TEST_F(JobPageScreenshot, LayoutOutputPageInEachChild) {
    struct Case {
        const char* kindKey;
        const char* file;
        int shown;
    } cases[] = {
        {nullptr, "qt_job_page_layout_output_none.png", IDC_LOUT_NONE_NOTE},
        {"OUT_IMPO", "qt_job_page_layout_output_imposition.png", IDC_LOUT_IMP_RANGE},
        {"OUT_BKLP", "qt_job_page_layout_output_booklet.png", IDC_LOUT_BKL_FEED_SIDE},
    };
    // Both kind keys are cleared first, so each case turns on at most one child; the none case
    // sets neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UsePage<CPropLayoutOutput>(SheetPageSlot::LayoutOutput, ShippedItems(41), "レイアウト出力");
        SetValue("OUT_IMPO", "0");
        SetValue("OUT_BKLP", "0");
        if (c.kindKey)
            SetValue(c.kindKey, "1");
        SetValue("OUT_IMSR", "3");
        SetValue("OUT_IMSN", "1,3,5-12");
        auto sheet = MakeSheet();
        // The control named by shown is looked up through the page's current child and must be
        // visible.
        Shoot(*sheet, c.file, [&] {
            auto* page = dynamic_cast<CPropLayoutOutput*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            CWnd* control = page->GetModeDlgItem(c.shown);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->IsWindowVisible());
        });
        // The sheet and page table are dropped before the next case's UsePage.
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
