#include "pages/job/Prop1BitTiffBasic.h"
#include "pages/job/PropBasic.h"
#include "resources/VarnexPages_Basic.h"
#include "tests/pages/job/OneBitItems.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

using namespace varnex;

// Copies given, "原稿ページ指定" with its list, a named stock whose name is longer than its place
// (it ends in "...").
TEST_F(JobPageScreenshot, BasicPage) {
    UsePage<CPropBasic>(SheetPageSlot::Basic, ShippedItems(36), "基本");
    SetValue("PG_NUMBR", "3");
    SetValue("PG_RANGE", "3");
    SetValue("PG_RTEXT", "1,3,5-12");
    SetValue("OUT_BOTH", "1");
    SetValue("ST_NAME", "Gloss 128 coated heavyweight white duplex archive stock");
    auto sheet = MakeSheet();
    sheet->SetCopiesSpecified(1);
    Shoot(*sheet, "qt_job_page_basic.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_BASIC_COPIES)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_BASIC_PAGE_LIST)));
    });
}

// The one-bit TIFF page in its sheet mode, density one step darker, job deletion allowed.
TEST_F(JobPageScreenshot, OneBitBasicPage) {
    UsePage<CProp1BitTiffBasic>(SheetPageSlot::OneBitBasic, OneBitItems(), "１bitTIFFジョブの一般設定");
    SetValue("OBT_DGAINLV", "4");
    SetValue("OUT_LOCK", "1");
    SetValue("OUT_TRAY", "21");
    SetValue("OUT_FACE", "0");
    SetValue("OUT_OFST", "1");
    auto sheet = MakeSheet(SheetModeOneBit);
    Shoot(*sheet, "qt_job_page_onebit_basic.png",
          [&] { EXPECT_EQ(PageOf<CProp1BitTiffBasic>(*sheet)->GetSlider().GetPos(), 1); });
}

} // namespace
} // namespace pagetest
