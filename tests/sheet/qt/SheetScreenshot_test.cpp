#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

QRect InWindow(HWND top, HWND hwnd) {
    CRect r;
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, top, reinterpret_cast<LPPOINT>(&r), 2);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

class SheetScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        hv::SetProgramModuleName(varnex::kModuleName);
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::SetProgramModuleName("");
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
    void WhenShown(std::function<void()> step) {
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }
    hv::qt::Presenter presenter;
};

TEST_F(SheetScreenshot, DropModeWithItsPageListBesideTheBasicPage) {
    const std::string pages = std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop";
    CPrintOptionPropSheet sheet(cp932::FromUtf8("印刷設定").c_str(), SheetModeDrop, 1, pages.c_str(), nullptr, 0, 0);
    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    static const int kTypes[] = {20};
    sheet.SetupForPrintOption(0, &record, &defaults, nullptr, 1, kTypes, 1, nullptr, nullptr, 1, 0);
    sheet.SetStartPage(36);
    WhenShown([&] {
        HWND hwnd = sheet.m_hWnd;
        QWidget* window = presenter.WidgetFor(hwnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_option_sheet.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;

        const QRect client(QPoint(0, 0), shot.size());
        const QRect list = InWindow(hwnd, sheet.GetPageList()->m_hWnd);
        const QRect page = InWindow(hwnd, sheet.GetActivePage()->m_hWnd);
        const QRect expand = InWindow(hwnd, ::GetDlgItem(hwnd, IDC_SHEET_EXPAND));
        const QRect collapse = InWindow(hwnd, ::GetDlgItem(hwnd, IDC_SHEET_COLLAPSE));
        const QRect ok = InWindow(hwnd, ::GetDlgItem(hwnd, IDOK));
        const QRect cancel = InWindow(hwnd, ::GetDlgItem(hwnd, IDCANCEL));
        for (const QRect& r : {list, page, expand, collapse, ok, cancel})
            EXPECT_TRUE(client.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // The list on the left under its two buttons, the page right of it, the buttons below the page.
        EXPECT_LE(expand.bottom(), list.top());
        EXPECT_LT(expand.right(), collapse.left());
        EXPECT_LE(list.right(), page.left());
        EXPECT_LE(page.bottom(), ok.top());
        EXPECT_LT(ok.right(), cancel.left());
        EXPECT_GT(list.height(), 300);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace
