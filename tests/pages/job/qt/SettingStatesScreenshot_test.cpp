/*
 * Runs a real print-option sheet in drop mode on a page-info file that has three extra option
 * rows, with those three options changed in the record. While the modal loop runs, it saves a
 * screenshot and checks the settings tree's placement and its highlighted leaves. A zero-delay Qt
 * timer queues the checks before DoModal, so they run only once the sheet is shown. They end by
 * pressing Cancel, which is what lets DoModal return. The fixture registers the presenter as the
 * UI driver and resets both the driver and the module name in TearDown.
 */
#include "optionmodel/OptionValueText.h"
#include "pages/job/PropSettingStates.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "tests/sheet/PageTestKit.h"
#include "tests/support/QtApp.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace {

// Converts a control's screen rectangle into coordinates relative to the top window, the same
// frame as the grabbed image. MapWindowPoints with a count of 2 treats the RECT as its two corner
// points.
QRect InWindow(HWND top, HWND hwnd) {
    CRect r;
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, top, reinterpret_cast<LPPOINT>(&r), 2);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The shipped pages, with a few items on three of them, so that the tree has leaves to show.
std::string PagesWithItems() {
    std::string text;
    // Starts from the shipped page-info file, and a missing file yields an empty string rather
    // than an error.
    std::FILE* file = std::fopen((std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop").c_str(), "rb");
    if (!file)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    struct Item {
        const char* page;
        int id;
        const char* caption;
        int order;
        int control;
        const char* label;
        const char* key;
    } items[] = {
        {"基本", 36, "オプション::基本", 20, 16600, "部数：", "PG_NUMBR"},
        {"出力方法", 10, "オプション::出力方法", 70, 16620, "オフセット：", "OUT_OFST"},
        {"面付け", 29, "オプション::レイアウト", 390, 16640, "面付け：", "OUT_IMPO"},
    };
    // Each row starts with six tab-separated fields: P, page name, id, 0, caption and order. The
    // page name and caption are converted to CP932.
    for (const Item& item : items) {
        std::string row = "P\t" + cp932::FromUtf8(item.page) + "\t" + std::to_string(item.id) + "\t0\t" +
                          cp932::FromUtf8(item.caption) + "\t" + std::to_string(item.order);
        // Holds 33 columns, and only indices 6 through 32 are appended, so each index of c is also
        // the column number in the finished row.
        std::vector<std::string> c(33);
        c[7] = std::to_string(item.control);
        c[8] = cp932::FromUtf8(item.label);
        c[19] = "1";
        c[21] = item.key;
        c[22] = "1";
        for (std::size_t i = 6; i < c.size(); ++i)
            row += "\t" + c[i];
        text += row + "\n";
    }
    return text;
}

class SettingStatesScreenshot : public pagetest::SheetHarness {
protected:
    // QtApp must exist before the harness sets up, and the driver is registered last so the sheet
    // created in the test is shown through this presenter.
    void SetUp() override {
        hv::testing::QtApp();
        SheetHarness::SetUp();
        varnex::RegisterControlResources();
        hv::SetProgramModuleName(varnex::kModuleName);
        SetSheetPageFactory(SheetPageSlot::SettingStates, &CPropSettingStates::Make);
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::SetProgramModuleName("");
        SheetHarness::TearDown();
    }
    // The zero-delay timer fires only once the caller enters DoModal's event loop, and Sync brings
    // the Qt widgets up to date before the step looks at them.
    void WhenShown(std::function<void()> step) {
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }
    hv::qt::Presenter presenter;
    hv::testing::TempFolder tmp;
};

TEST_F(SettingStatesScreenshot, TheSettingsTreeBesideThePageList) {
    const std::string pages = tmp.Write("POptUI_PageInfo_Drop", PagesWithItems());
    CPrintOptionPropSheet sheet(cp932::FromUtf8("印刷設定").c_str(), SheetModeDrop, 1, pages.c_str(), nullptr, 0, 0);
    ddb::CPrintOption record;
    // These three keys match the rows added in PagesWithItems, so each added leaf has a changed
    // value.
    SetOptionValueText(&record, "3", "PG_NUMBR", 1);
    SetOptionValueText(&record, "1", "OUT_OFST", 1);
    SetOptionValueText(&record, "1", "OUT_IMPO", 1);
    ddb::CPrintOptionTemplate defaults;
    static const int kTypes[] = {20};
    sheet.SetupForPrintOption(0, &record, &defaults, nullptr, 1, kTypes, 1, nullptr, nullptr, 1, 0);
    sheet.SetStartPage(0);
    WhenShown([&] {
        HWND hwnd = sheet.m_hWnd;
        QWidget* window = presenter.WidgetFor(hwnd);
        ASSERT_NE(window, nullptr);
        auto* page = dynamic_cast<CPropSettingStates*>(sheet.GetPage(0));
        ASSERT_TRUE(page && page->GetTree());
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_settings_tree.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;

        const QRect client(QPoint(0, 0), shot.size());
        const QRect tree = InWindow(hwnd, page->GetTree()->m_hWnd);
        const QRect list = InWindow(hwnd, sheet.GetPageList()->m_hWnd);
        EXPECT_TRUE(client.contains(tree));
        // The page list must end at or before the tree's left edge, so the tree stands to its
        // right.
        EXPECT_LE(list.right(), tree.left());
        EXPECT_GT(tree.height(), 200);
        // The changed options' leaves stand on light blue.
        int blue = 0;
        // Every pixel of the tree rectangle is compared exactly, and more than 100 matches count
        // as highlighted leaves.
        for (int y = tree.top(); y <= tree.bottom(); ++y)
            for (int x = tree.left(); x <= tree.right(); ++x)
                blue += shot.pixelColor(x, y) == QColor(0xDE, 0xEC, 0xFF);
        EXPECT_GT(blue, 100);
        sheet.PressButton(PSBTN_CANCEL);
    });
    // DoModal returns only after the queued step presses Cancel.
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace
