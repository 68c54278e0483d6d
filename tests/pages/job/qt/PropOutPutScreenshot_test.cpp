#include "pages/job/PropOutPut.h"
#include "resources/VarnexPages_OutPut.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

class OutPutScreenshot : public JobPageScreenshot {
protected:
    void SetUp() override {
        JobPageScreenshot::SetUp();
        UsePage<CPropOutPut>(SheetPageSlot::OutPut, ShippedItems(8), "排出/フィニッシング/両面");
        SetValue("OUT_PNCHL", "1");
        SetValue("OUT_TRM", "1");
    }
};

// Two staples at the top with a top punch of four holes over a Z-fold: the picture shows all three.
TEST_F(OutPutScreenshot, CompatibleFinishing) {
    SetValue("OUT_STPL", "5");
    SetValue("OUT_PNCH", "3");
    SetValue("OUT_FOLD", "7");
    SetValue("OUT_OFST", "1");
    SetValue("OUT_OFSTUT", "10");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_output_finishing.png", [&] {
        auto* page = PageOf<CPropOutPut>(*sheet);
        EXPECT_EQ(page->GetPreviewLayers(), (std::vector<int>{16080, 16114, 16157, 16145}));
        EXPECT_FALSE(page->IsConflictNoticeShown());
    });
}

// Saddle stitch with a punch cannot be made: the notice over the impossible-finishing picture.
TEST_F(OutPutScreenshot, ImpossibleFinishing) {
    SetValue("OUT_STPL", "9");
    SetValue("OUT_PNCH", "1");
    SetValue("OUT_FOLD", "0");
    SetValue("OUT_SQF", "1");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_output_impossible.png", [&] {
        auto* page = PageOf<CPropOutPut>(*sheet);
        EXPECT_TRUE(page->IsConflictNoticeShown());
    });
}

} // namespace
} // namespace pagetest
