// The progress dialog, the start window, the print-order and the job-name dialogs shown through Qt
// (offscreen) for their screenshots, saved in the build tree.

#include "app/FileInputDlg.h"
#include "app/JobNameSettingDlg.h"
#include "app/PrintOrderDialog.h"
#include "app/ProgressDlg.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "platform/ui/window.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexStrings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <set>
#include <string>

namespace {

class SendingScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetAppName(CString(cp932::FromUtf8("Varnex ZT-PW4410シリーズ")));
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::SetResourceModule("");
        hv::ui::ResetWindowTableForTesting();
    }

    // The window of hwnd as shown, saved as name; answers the picture.
    QImage Shoot(HWND hwnd, const std::string& name) {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(hwnd);
        EXPECT_NE(window, nullptr);
        if (!window)
            return QImage();
        QImage shot = window->grab().toImage();
        const std::string path = std::string(HV_BINARY_DIR) + "/" + name;
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        return shot;
    }
    // Runs step inside the modal loop of the next window, as a user looking at it.
    void WhenShown(std::function<void()> step) {
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }
    static int Colours(const QImage& shot) {
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        return int(colours.size());
    }

    hv::qt::Presenter presenter;
    hv::testing::TempFolder tmp;
};

TEST_F(SendingScreenshot, ProgressDialogHalfWay) {
    CProgressDlg dlg;
    dlg.m_strFileName = CString(tmp.Write("docs/report.pdf", "%PDF-1.4\n").c_str());
    dlg.SetTotalSize(4000000);
    ASSERT_TRUE(dlg.Create(varnex::IDD_PROGRESS, nullptr));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetFileCounter(1, 2);
    dlg.SetProgress(2000000);
    QImage shot = Shoot(dlg.m_hWnd, "qt_progress_dialog.png");
    EXPECT_GT(Colours(shot), 4);
    EXPECT_EQ(dlg.m_progressBar.GetPos(), 50);
    dlg.DestroyWindow();
}

TEST_F(SendingScreenshot, StartWindow) {
    CFileInputDlg dlg;
    WhenShown([&] {
        // The start window shows the program's icon.
        EXPECT_NE(dlg.SendDlgItemMessage(varnex::IDI_PROGRAM, STM_GETICON), 0);
        QImage shot = Shoot(dlg.m_hWnd, "qt_start_window.png");
        // Symptom: "Varnex ZT-P…4410シリーズ" in the title bar. The window is as wide as its title in the
        // title bar's bold font beside the bar's icon and buttons.
        QFont title = QApplication::font();
        title.setBold(true);
        const int titleBar = QFontMetrics(title).horizontalAdvance(QString::fromUtf8("Varnex ZT-PW4410シリーズ")) + 120;
        EXPECT_GE(shot.width(), titleBar);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(SendingScreenshot, PrintOrderDialogWithThreeFiles) {
    CPrintOrderDialog dlg;
    CStringArray files;
    files.Add(CString(tmp.Write("docs/report.pdf", std::string(150000, 'p')).c_str()));
    files.Add(CString(tmp.Write("docs/cover.ps", std::string(3000, 's')).c_str()));
    files.Add(CString(tmp.Write("docs/photo.tif", std::string(2500000, 't')).c_str()));
    dlg.SetFileList(files);
    WhenShown([&] {
        Shoot(dlg.m_hWnd, "qt_print_order_dialog.png");
        // Symptom: the path column ran past the list's right edge, and the list has no horizontal bar.
        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(varnex::IDC_ORDER_LIST));
        int columns = ::GetSystemMetrics(SM_CXVSCROLL);
        for (int c = 0; c < 5; ++c)
            columns += list->GetColumnWidth(c);
        CRect client;
        list->GetClientRect(&client);
        EXPECT_GE(client.Width(), columns);
        // The buttons stay at the right edge of the wider window.
        CRect ok, window;
        dlg.GetDlgItem(IDOK)->GetWindowRect(&ok);
        dlg.ScreenToClient(&ok);
        dlg.GetClientRect(&window);
        EXPECT_EQ(window.right - ok.right, 8);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(SendingScreenshot, JobNameDialogWithATypedName) {
    CJobNameSettingDlg dlg;
    dlg.SetJobName(cp932::FromUtf8("月次報告").c_str());
    WhenShown([&] {
        Shoot(dlg.m_hWnd, "qt_job_name_dialog.png");
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
