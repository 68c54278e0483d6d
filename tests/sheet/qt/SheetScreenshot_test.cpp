/*
 * Builds the print option sheet under the Qt presenter in drop mode and in job-edit mode, saves a
 * PNG of each, and checks the layout from the windows' rectangles. Every control must lie inside
 * the captured image, and the pieces must come in the expected order. The fixture registers the
 * strings and the resource module before any sheet is made, and afterwards clears the module name,
 * the page info table and the window table so tests do not share them. WhenShown posts a step to
 * run inside DoModal after the presenter syncs; each step ends by pressing Cancel, the result
 * DoModal must return.
 */
#include "optionmodel/JobRecordFields.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexDialogs_SummaryPanel.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/PropStatusDialog.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <functional>
#include <string>

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

// Maps the window's screen rectangle into top's client coordinates, then rebuilds it as a QRect
// from its size. QRect's right() and bottom() are one less than CRect's right and bottom, which
// the LE and LT checks below rely on.
QRect InWindow(HWND top, HWND hwnd) {
    CRect r;
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, top, reinterpret_cast<LPPOINT>(&r), 2);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

class SheetScreenshot : public ::testing::Test {
protected:
    // Strings and the resource module must be in place before a sheet loads its dialogs, and the
    // presenter must be the driver before a window is made.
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
        // Clears what the sheet left behind, so the next test starts without it.
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
    void WhenShown(std::function<void()> step) {
        // Copies step into the timer callback; the step's own captures refer to the test's locals,
        // which stay alive because DoModal runs before the test body returns.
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
    // No job is passed here; the job-edit test passes one in the same slot.
    sheet.SetupForPrintOption(0, &record, &defaults, nullptr, 1, kTypes, 1, nullptr, nullptr, 1, 0);
    // Both tests open at the same start page, so the same page is active in both images.
    sheet.SetStartPage(36);
    WhenShown([&] {
        HWND hwnd = sheet.m_hWnd;
        QWidget* window = presenter.WidgetFor(hwnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_option_sheet.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;

        // The image's rectangle at the origin stands for the sheet's client area, and every mapped
        // rectangle must lie inside it.
        const QRect client(QPoint(0, 0), shot.size());
        const QRect list = InWindow(hwnd, sheet.GetPageList()->m_hWnd);
        const QRect page = InWindow(hwnd, sheet.GetActivePage()->m_hWnd);
        const QRect expand = InWindow(hwnd, ::GetDlgItem(hwnd, IDC_SHEET_EXPAND));
        const QRect collapse = InWindow(hwnd, ::GetDlgItem(hwnd, IDC_SHEET_COLLAPSE));
        const QRect ok = InWindow(hwnd, ::GetDlgItem(hwnd, IDOK));
        const QRect cancel = InWindow(hwnd, ::GetDlgItem(hwnd, IDCANCEL));
        // On failure the rectangle is printed as x,y followed by width x height.
        for (const QRect& r : {list, page, expand, collapse, ok, cancel})
            EXPECT_TRUE(client.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // The list on the left under its two buttons, the page right of it, the buttons below the page.
        EXPECT_LE(expand.bottom(), list.top());
        // Each LT check demands a gap between the two buttons.
        EXPECT_LT(expand.right(), collapse.left());
        EXPECT_LE(list.right(), page.left());
        EXPECT_LE(page.bottom(), ok.top());
        EXPECT_LT(ok.right(), cancel.left());
        // A page list over 300 pixels tall.
        EXPECT_GT(list.height(), 300);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// A held PDF job of 12 A4 pages being edited: the panel above the page list and the page.
TEST_F(SheetScreenshot, JobEditSheetWithItsSummary) {
    const std::string pages = std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop";
    CPrintOptionPropSheet sheet(cp932::FromUtf8("ジョブの編集").c_str(), SheetModeJobEdit, 1, pages.c_str(), nullptr, 0,
                                0);
    ddb::CPrintOption record;
    // strncpy copies at most 31 bytes of the owner name into the record.
    std::strncpy(record.m_job.USR_NAME, "yamada", 31);
    ddb::CPrintOptionTemplate defaults;
    ddb::CJobInfo job;
    job.m_header.SetInt(ddb::jobfield::kPageCount, 12);
    job.m_header.SetInt(ddb::jobfield::kDocumentFormat, 2);
    job.m_header.SetInt(ddb::jobfield::kOutputSize, 1);
    job.m_option.m_block.PG_PPSIZE = 3;
    static const int kTypes[] = {20};
    sheet.SetupForPrintOption(0, &record, &defaults, &job, 1, kTypes, 1, nullptr, nullptr, 1, 0);
    sheet.SetStartPage(36);
    WhenShown([&] {
        HWND hwnd = sheet.m_hWnd;
        QWidget* window = presenter.WidgetFor(hwnd);
        ASSERT_NE(window, nullptr);
        const QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_summary_panel.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;

        CPropStatusDialog* panel = sheet.GetSummaryPanel();
        ASSERT_NE(panel, nullptr);
        const QRect client(QPoint(0, 0), shot.size());
        const QRect status = InWindow(hwnd, panel->GetStatusList().m_hWnd);
        const QRect detail = InWindow(hwnd, panel->GetDetailList().m_hWnd);
        const QRect list = InWindow(hwnd, sheet.GetPageList()->m_hWnd);
        const QRect page = InWindow(hwnd, sheet.GetActivePage()->m_hWnd);
        for (const QRect& r : {status, detail, list, page})
            EXPECT_TRUE(client.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // The status list ends no lower than where the detail list starts, and the detail list
        // ends above both the page list and the page.
        EXPECT_LE(status.bottom(), detail.top());
        EXPECT_LT(detail.bottom(), list.top());
        EXPECT_LT(detail.bottom(), page.top());
        // Each list in its own scheme, to its last column.
        EXPECT_EQ(shot.pixelColor(status.right() - 2, status.bottom() - 2), QColor(95, 102, 127));
        // Both samples are taken two pixels in from a list's bottom-right corner, inside the last
        // column rather than on its border.
        EXPECT_EQ(shot.pixelColor(detail.right() - 2, detail.bottom() - 2), QColor(131, 139, 166));
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace
