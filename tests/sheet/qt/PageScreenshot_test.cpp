#include "platform/qt/presenter.h"
#include "tests/sheet/SamplePage.h"
#include "tests/support/QtApp.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace pagetest {
namespace {

class PageScreenshot : public PageTest {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        PageTest::SetUp();
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        PageTest::TearDown();
    }
    hv::qt::Presenter presenter;
};

// The sample page in the sheet, in inches, with pagination on: the note shows, the label names the unit.
TEST_F(PageScreenshot, SamplePageInTheSheet) {
    UsePage<CSamplePage>(SheetPageSlot::Spool, SampleItems(), "サンプル");
    SetValue("OUT_PRPS", "1");
    SetValue("PG_RTEXT", "Sample");
    SetValue("PG_NUMBR", "3");
    SetValue("OUT_PAGI", "1");
    SetValue("OUT_PGSTNUM", "1");
    SetValue("OUT_PPSW", "12.70");
    auto sheet = MakeSheet(0, 20, 3);
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(sheet->m_hWnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_option_sample_page.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(sheet->GetActivePage()->m_hWnd, kPaginationNote)));
        sheet->PressButton(PSBTN_CANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
