#include "pages/job/PropPaperSetting.h"
#include "resources/VarnexPages_PaperSetting.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

// Sheets per set 5, a weight of 128 g/m2, the bypass taking the tray settings.
TEST_F(JobPageScreenshot, PaperSettingPage) {
    UsePage<CPropPaperSetting>(SheetPageSlot::PaperSetting, ShippedItems(38), "用紙設定");
    SetValue("PG_MTSEQ", "5");
    SetValue("PG_MTWTV", "128");
    SetValue("PG_ATSB", "1");
    SetValue("PG_MTPRT", "0");
    SetValue("PG_MTDP", "0");
    SetValue("PG_DUPBF", "0");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_paper_setting.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, varnex::IDC_PAPERSET_APPLY_TO_BYPASS), BM_GETCHECK, 0, 0),
                  BST_CHECKED);
    });
}

} // namespace
} // namespace pagetest
