/*
 * Pictures the booklet page once per finishing row and checks that its preview fits inside the
 * page. Each case sets the booklet keys and shows the sheet through Shoot. While the sheet is
 * shown, the preview is measured against the page's client area.
 */
#include "pages/job/PropBooklet.h"
#include "resources/VarnexPages_Booklet.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

using namespace varnex;

// The booklet page for each finishing row, the preview whole inside the page.
TEST_F(JobPageScreenshot, BookletPageForEachFinishingRow) {
    const struct {
        const char* finishing;
        const char* side;
        const char* subsets;
        const char* catalogue;
        const char* file;
    } cases[] = {
        {"0", "2", "0", "0", "qt_job_page_booklet_none.png"},
        {"3", "1", "2", "0", "qt_job_page_booklet_saddle_stitch.png"},
        {"4", "2", "1", "1", "qt_job_page_booklet_centre_fold.png"},
    };
    // The sheet is dropped and the page table deleted at the end of each case, so the next UsePage
    // keeps nothing from the last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        UsePage<CPropBooklet>(SheetPageSlot::Booklet, ShippedItems(11), "小冊子");
        SetValue("OUT_BKLP", "1");
        SetValue("OUT_IMPO", "0");
        SetValue("OUT_BKLT", c.finishing);
        SetValue("OUT_BKLB", c.side);
        SetValue("OUT_BKLS", c.subsets);
        SetValue("OUT_BKLC", c.catalogue);
        SetValue("OUT_BKLN", "10");
        SetValue("OUT_BKLW", "10");
        SetValue("OUT_BTRM", "1");
        auto sheet = MakeSheet();
        Shoot(*sheet, c.file, [&] {
            auto* page = dynamic_cast<CPropBooklet*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            CRect client, preview;
            page->GetClientRect(&client);
            // The preview's screen rectangle is turned into page client coordinates before the
            // comparison, and only its right and bottom edges are checked.
            page->GetPreview().GetWindowRect(&preview);
            page->ScreenToClient(&preview);
            EXPECT_TRUE(page->GetPreview().IsWindowVisible());
            EXPECT_LE(preview.right, client.right);
            EXPECT_LE(preview.bottom, client.bottom);
        });
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
