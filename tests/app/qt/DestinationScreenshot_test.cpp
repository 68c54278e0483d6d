/*
 * Takes screenshots of the destination, printer-choice, profile-download, download-progress and
 * save-settings dialogs as the Qt presenter shows them, saving each as a PNG in the build folder.
 * Each test schedules a step with WhenShown before DoModal. The step runs inside the modal loop,
 * grabs the widget into a QImage declared outside and ends the dialog, so pictures are checked
 * only after DoModal returns. The progress test lets a worker report data before cancelling it.
 * The save-settings test checks that the check boxes sit inside the Qt file dialog and react to a
 * click.
 */
#include "app/DownloadProgressDlg.h"
#include "app/KwdSaveDlg.h"
#include "app/ProfileDownloadDialog.h"
#include "app/ProfileDownloadSelPrint.h"
#include "app/SelectPrinterDlg.h"
#include "app/ServerConfigDlg.h"
#include "app/ServerInfoDlg.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "resources/VarnexStrings.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <future>
#include <string>

// LeakSanitizer reads this C-linkage function at start-up and ignores leaks matching the GLib
// pattern it returns.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

// Turns UTF-8 literals into the multibyte code page the dialogs' strings use, so text written here
// compares equal to what they hold.
std::string Sjis(const char* utf8) {
    return cp932::FromUtf8(utf8);
}

class DestinationScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        varnex::RegisterDestinationResources();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }
    void WhenShown(std::function<void()> step) {
        // The timer fires only once the modal loop spins; Sync first brings the widgets up to the
        // model's state before step looks at them.
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }
    static void Save(const QImage& shot, const char* name) {
        const std::string path = std::string(HV_BINARY_DIR) + "/" + name;
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
    }
    static void ClickWidget(QWidget* widget) {
        const QPoint at(4, 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        // The release reports no buttons held, as the left button has just come up; the two events
        // make one click at (4, 4).
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    hv::qt::Presenter presenter;
};

// Fills in proxy, login and printer, so the edit dialog shows every group of fields with values.
CServerInfo Office() {
    CServerInfo d;
    d.SetDestinationName(Sjis("本社3F").c_str());
    d.SetServerAddress("printserver.example.com");
    d.SetProxyHost("proxy.example.com");
    d.SetProxyPort(8080);
    d.SetUserName("alice");
    d.SetPassword("secret");
    d.SetPrinterName("ZT-PW4410/Engine/2 Server");
    d.SetPrinterCount(1);
    return d;
}

TEST_F(DestinationScreenshot, DestinationDialogInEditModeWithProxyAndLogin) {
    CServerInfoDlg dialog(Office(), CServerInfoDlg::kEdit);
    QImage shot;
    WhenShown([&] {
        if (QWidget* window = presenter.WidgetFor(dialog.m_hWnd))
            shot = window->grab().toImage();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_FALSE(shot.isNull());
    // The size converts the template's 232 × 166 units: 232 × 6 / 4 = 348 wide and 166 × 12 / 8 =
    // 249 high.
    EXPECT_EQ(shot.size(), QSize(::MulDiv(232, 6, 4), ::MulDiv(166, 12, 8)));
    Save(shot, "qt_destination_dialog.png");
}

TEST_F(DestinationScreenshot, DestinationListWithTheChosenDestination) {
    CServerInfoArray destinations;
    destinations.Add(Office());
    CServerInfo branch;
    branch.SetDestinationName(Sjis("支店").c_str());
    branch.SetServerAddress("192.168.10.20");
    branch.SetPrinterName("ZT-PW4410-1");
    destinations.Add(branch);
    CServerConfigDlg dialog(Sjis("本社3F").c_str());
    // The dialog gets the list through this pointer, so the local array must outlive DoModal; the
    // constructor's name matches the first entry.
    dialog.m_pDestinations = &destinations;
    QImage shot;
    WhenShown([&] {
        if (QWidget* window = presenter.WidgetFor(dialog.m_hWnd))
            shot = window->grab().toImage();
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    ASSERT_FALSE(shot.isNull());
    Save(shot, "qt_destination_list_dialog.png");
}

// The smaller windows of the printer choice and the profile download, as a user first sees them.
TEST_F(DestinationScreenshot, PrinterChoicesAndTheProfileDownload) {
    // The step captures shot and dialog by reference, which holds because DoModal runs it before
    // shoot returns; an ASSERT failure leaves only the lambda, so later dialogs are still shot.
    auto shoot = [this](CDialog& dialog, const char* file) {
        QImage shot;
        WhenShown([&] {
            if (QWidget* window = presenter.WidgetFor(dialog.m_hWnd))
                shot = window->grab().toImage();
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        ASSERT_FALSE(shot.isNull()) << file;
        Save(shot, file);
    };
    CSelectPrinterDlg choice;
    for (const char* name : {"ZT-PW4410-Engine/2 Server", "ZT-PW4410-Engine/1 Server", "ZT-PW4410-Engine/3 Server"})
        choice.AddPrinterName(name);
    shoot(choice, "qt_select_printer_dialog.png");

    CStringArray names;
    for (const char* name : {"ZT-PW4410-Engine/3", "ZT-PW4410-Engine/4"})
        names.Add(name);
    CProfileDownloadSelPrint engines(names);
    shoot(engines, "qt_profile_select_printer_dialog.png");

    CProfileDownloadDialog download;
    download.m_strProfileName = Sjis("なし").c_str();
    shoot(download, "qt_profile_download_dialog.png");
}

// The download's progress window while the spot-colour data comes, then after the user's Cancel; and
// while the server's printer list comes.
TEST_F(DestinationScreenshot, DownloadProgressShowsWhatComesAndCancels) {
    // Received bytes show in whole kilobytes: 1536 × 1024 reads 1536KB and 3 × 1024 reads 3KB;
    // both cases take a cancelling picture, but only the first saves it.
    const struct {
        UINT stage;
        ULONGLONG received;
        const char* shown;
        const char* runningFile;
        const char* cancellingFile;
    } cases[] = {
        {varnex::IDS_DLPROGRESS_SPOT, 1536 * 1024, "1536KB", "qt_download_progress_dialog.png",
         "qt_download_progress_cancelling.png"},
        {varnex::IDS_DLPROGRESS_PRINTERS, 3 * 1024, "3KB", "qt_download_progress_printers.png", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runningFile);
        std::promise<void> release;
        // The worker blocks on this future until poll releases it; a shared_future can be copied
        // into the worker's lambda, which a plain future cannot.
        std::shared_future<void> released = release.get_future().share();
        CDownloadProgressDlg dialog([released, &c](CDownloadProgressDlg& d) {
            d.SetStage(c.stage);
            d.AddReceived(c.received);
            released.wait(); // stands for a request the abort flag ends
        });
        QImage running, cancelling;
        // poll captures its own std::function by reference and reschedules itself every 10 ms
        // until the size text shows the amount with its suffix, meaning the worker's report
        // reached the dialog.
        std::function<void()> poll = [&] {
            presenter.Sync();
            CString size;
            dialog.GetDlgItemText(varnex::IDC_DLPROGRESS_SIZE, size);
            if (size != c.shown + CString(Sjis("受信済み").c_str())) {
                QTimer::singleShot(10, poll);
                return;
            }
            if (QWidget* window = presenter.WidgetFor(dialog.m_hWnd))
                running = window->grab().toImage();
            // Cancel comes while the worker is still blocked, as a long request would be; the
            // abort flag must be set, and the worker is released only after both grabs.
            dialog.OnCancel();
            presenter.Sync();
            if (QWidget* window = presenter.WidgetFor(dialog.m_hWnd))
                cancelling = window->grab().toImage();
            EXPECT_TRUE(dialog.AbortFlag()->load());
            release.set_value();
        };
        WhenShown(poll);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_FALSE(running.isNull());
        ASSERT_FALSE(cancelling.isNull());
        Save(running, c.runningFile);
        if (c.cancellingFile)
            Save(cancelling, c.cancellingFile);
    }
}

// The check boxes lie inside the file dialog and take the user's clicks while it is modal.
TEST_F(DestinationScreenshot, SaveSettingsDialogHostsItsCheckBoxes) {
    // The filter text pairs descriptions with patterns separated by |, ending in ||, in the
    // dialogs' code page.
    CKwdSaveDlg dialog(FALSE, "vxC", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       Sjis("Varnex設定ファイル (*.vxC)|*.vxC|すべてのファイル (*.*)|*.*||").c_str());
    QImage shot;
    bool orderEnabledBefore = false, orderEnabledAfter = true;
    WhenShown([&] {
        // The active modal widget must be the Qt file dialog, and the check box's widget must be
        // its visible descendant.
        QWidget* fileDialog = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QFileDialog*>(fileDialog), nullptr);
        HWND extension = dialog.m_hWnd;
        ASSERT_NE(extension, nullptr);
        QWidget* direct = presenter.WidgetFor(::GetDlgItem(extension, varnex::IDC_KWDSAVE_DIRECT));
        ASSERT_NE(direct, nullptr);
        EXPECT_TRUE(fileDialog->isAncestorOf(direct));
        EXPECT_TRUE(direct->isVisible());
        orderEnabledBefore = ::IsWindowEnabled(::GetDlgItem(extension, varnex::IDC_KWDSAVE_ORDER));
        ClickWidget(direct);
        // The click reaches the model as input of its loop; look once the loop has dispatched it.
        WhenShown([&, fileDialog, extension] {
            orderEnabledAfter = ::IsWindowEnabled(::GetDlgItem(extension, varnex::IDC_KWDSAVE_ORDER));
            // Processing events lets the file dialog lay itself out at 720 × 480 before the grab;
            // reject ends it, so DoModal returns 0.
            fileDialog->resize(720, 480);
            QApplication::processEvents();
            presenter.Sync();
            shot = fileDialog->grab().toImage();
            qobject_cast<QFileDialog*>(fileDialog)->reject();
        });
    });
    // Without a program (and its INI file) both boxes start unticked.
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(orderEnabledBefore);
    EXPECT_TRUE(orderEnabledAfter) << "the click on the first box reached the model";
    // The click enabled the order box and set m_nDirect to 1, so it changed the model, not only
    // the widget.
    EXPECT_EQ(dialog.m_nDirect, 1);
    ASSERT_FALSE(shot.isNull());
    Save(shot, "qt_save_settings_dialog.png");
}

} // namespace
