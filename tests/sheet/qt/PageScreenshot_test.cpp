/*
 * Renders option pages through the Qt presenter, saves screenshots of the sheet as PNG files in
 * the binary folder, and checks that controls the picture depends on are visible. Each test sets
 * up a sample page and its values through the PageTest fixture, then makes the sheet and runs
 * DoModal. A zero-delay timer posted beforehand fires inside the modal loop, where it syncs the
 * presenter, grabs the window and presses Cancel so that DoModal returns.
 */
#include "platform/qt/presenter.h"
#include "tests/sheet/SamplePage.h"
#include "tests/support/QtApp.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// LeakSanitizer reads its suppression rules from this function; the one rule ignores leak reports
// whose stack passes through libglib-2.0.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace pagetest {
namespace {

class PageScreenshot : public PageTest {
protected:
    // QtApp comes first so that a Qt application exists before the fixture builds anything, and
    // the presenter becomes the driver last; TearDown unsets it before the fixture's own teardown.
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
    SetValue("OUT_IMPGS", "20");
    auto sheet = MakeSheet(0, 20, 3);
    // Posted before DoModal with no delay, it runs once the modal loop handles events; Sync brings
    // the Qt widgets up to date with the windows before the grab.
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(sheet->m_hWnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_option_sample_page.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        // The note check comes after the save, so the image is written even when the check fails.
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(sheet->GetActivePage()->m_hWnd, kPaginationNote)));
        sheet->PressButton(PSBTN_CANCEL);
    });
    sheet->DoModal();
}

// The same page in the bulk-edit mode: a "する" box beside each option that carries one, the column
// caption over them and the note band on top.
TEST_F(PageScreenshot, SamplePageWithBulkEditBoxes) {
    std::vector<ItemRow> items = SampleItems();
    // Four fields get a bulk-edit box. The box of a control is found at the control's id plus 200,
    // as the click on the copies box and the trim check below use.
    for (ItemRow& item : items)
        if (item.controlId == kTitle || item.controlId == kCopies || item.controlId == kPagination ||
            item.controlId == kTrim)
            item.bulkEditBox = 1;
    // The labels move with their fields.
    items.push_back(Item(kTitleLabel));
    items.push_back(Item(kCopiesLabel));
    UsePage<CSamplePage>(SheetPageSlot::Spool, items, "サンプル");
    SetValue("OUT_PRPS", "1");
    SetValue("PG_RTEXT", "Sample");
    SetValue("PG_NUMBR", "3");
    SetValue("OUT_PAGI", "1");
    SetValue("OUT_PGSTNUM", "1");
    SetValue("OUT_PPSW", "3.00");
    auto sheet = MakeSheet(7);
    QTimer::singleShot(0, [&] {
        HWND page = sheet->GetActivePage()->m_hWnd;
        ::SendMessage(::GetDlgItem(page, kCopies + 200), BM_CLICK, 0, 0);
        // The copies box was clicked just before, so Sync carries that click into the image.
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(sheet->m_hWnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_option_sample_page_bulk_edit.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, kTrim + 200)));
        sheet->PressButton(PSBTN_CANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
