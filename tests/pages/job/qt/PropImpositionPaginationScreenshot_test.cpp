#include "pages/job/PropImpositionPagination.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexPages_ImpositionPagination.h"
#include "tests/pages/job/ShippedItems.h"
#include "tests/support/QtApp.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// Weak: every screenshot file of this test program may carry it.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace pagetest {
namespace {

class PropImpositionPaginationScreenshot : public PageTest {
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

// The imposition pagination page with page numbers on and the third settings file chosen.
TEST_F(PropImpositionPaginationScreenshot, PageNumbersOn) {
    UsePage<CPropImpositionPagination>(SheetPageSlot::ImpositionPagination, ShippedItems(30), "面付け(ページ番号)");
    SetValue("OUT_IMPO", "1");
    SetValue("OUT_IMPG", "1");
    SetValue("OUT_IMPGS", "2");
    auto sheet = MakeSheet();
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(sheet->m_hWnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_page_imposition_pagination.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_IMPO_PAGINATION_FILE)));
        sheet->PressButton(PSBTN_CANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
