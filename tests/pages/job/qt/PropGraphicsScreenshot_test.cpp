#include "pages/job/PropGraphics.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexPages_Graphics.h"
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

class PropGraphicsScreenshot : public PageTest {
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

// The graphics page in the sheet with a typed title: the title edit is enabled, the RIP-type line
// stands alone at the top.
TEST_F(PropGraphicsScreenshot, TypedTitle) {
    UsePage<CPropGraphics>(SheetPageSlot::Graphics, ShippedItems(23), "グラフィックス");
    SetValue("GR_DIRCT", "0");
    SetValue("GR_PTITL", "2");
    SetValue("GR_TITLE", cp932::FromUtf8("作品タイトル").c_str());
    auto sheet = MakeSheet();
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(sheet->m_hWnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_page_graphics.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_GRAPHICS_TITLE_EDIT)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, varnex::IDC_GRAPHICS_RIP_NOTE)));
        sheet->PressButton(PSBTN_CANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
