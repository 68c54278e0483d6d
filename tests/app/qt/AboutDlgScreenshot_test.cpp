/*
 * Takes screenshots of the about dialog and the calibration dialog as the Qt presenter shows them,
 * then saves each as a PNG in the build folder. Each test schedules a step with WhenShown and then
 * calls DoModal. The step runs inside the modal loop, grabs the dialog's widget and ends the
 * dialog by clicking OK or calling EndDialog. The about test also checks the picture's pixels, its
 * text lines and where its OK button sits.
 */
#include "app/AboutDlg.h"
#include "app/CalibrationDlg.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_About.h"
#include "resources/VarnexStrings.h"
#include "resources/VarnexVersion.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <set>
#include <string>

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this C-linkage function at start-up; each line of the returned text is
    // one suppression pattern.
    return "leak:libglib-2.0\n";
}

namespace {

class AboutScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        varnex::RegisterAboutCalibrationResources();
        varnex::RegisterVarnexVersion();
        hv::SetResourceModule(varnex::kModuleName);
        hv::SetProgramModuleName(varnex::kModuleName);
        // With the presenter as driver, the dialogs' windows get Qt widgets; TearDown removes it
        // and resets the window table so handles don't carry into the next test.
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::SetProgramModuleName("");
        hv::ui::ResetWindowTableForTesting();
    }

    // Runs step inside the modal loop of the next window, as a user looking at the shown window.
    void WhenShown(std::function<void()> step) {
        // A zero-delay timer fires only once an event loop runs, so WhenShown must come before
        // DoModal; step is copied in because it runs after WhenShown returns.
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }

    static QRect InParent(HWND hwnd) {
        CRect r;
        ::GetWindowRect(hwnd, &r);
        ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
        return QRect(r.left, r.top, r.Width(), r.Height());
    }

    hv::qt::Presenter presenter;
};

TEST_F(AboutScreenshot, PictureWithItsTwoLinesAndTheOkButton) {
    CAboutDlg about;
    WhenShown([&] {
        HWND dlg = about.m_hWnd;
        QWidget* window = presenter.WidgetFor(dlg);
        ASSERT_NE(window, nullptr);
        QImage shot = window->grab().toImage();
        ASSERT_EQ(shot.size(), QSize(640, 490));
        std::string path = std::string(HV_BINARY_DIR) + "/qt_about_dialog.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;

        // The picture fills the dialog: many colours, and none of the dialog's plain face.
        std::set<QRgb> colours;
        // Every fourth pixel in each direction is sampled; more than 16 distinct colours means a
        // picture rather than a flat face.
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 16u);

        // Each line is white text straight on the picture, and the text fits in its control.
        for (int id : {varnex::IDC_ABOUT_VERSION, varnex::IDC_ABOUT_SECOND_LINE}) {
            SCOPED_TRACE(id);
            HWND line = ::GetDlgItem(dlg, id);
            QRect place = InParent(line);
            // Inside each line's rectangle, any pixel of the face colour 240,240,240 means the
            // control filled a background; over 20 pixels with every channel above 200 means text
            // was drawn.
            int face = 0, white = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    QColor c = shot.pixelColor(x, y);
                    face += c == QColor(240, 240, 240);
                    white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
                }
            EXPECT_EQ(face, 0) << "the control paints a background over the picture";
            EXPECT_GT(white, 20) << "no text to be seen";
            QWidget* widget = presenter.WidgetFor(line);
            ASSERT_NE(widget, nullptr);
            CString text;
            CWnd::FromHandle(line)->GetWindowText(text);
            LOGFONT lf;
            ::GetObject(reinterpret_cast<HFONT>(::SendMessage(line, WM_GETFONT, 0, 0)), sizeof lf, &lf);
            // As shown: the whole text within the control, descenders included.
            QFontMetrics metrics(hv::qt::ModelFont(&lf));
            // The text is measured in UTF-8 with the Qt font made from the control's own LOGFONT,
            // so the check follows the font the window holds.
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(cp932::ToUtf8(text.view()))), place.width());
            EXPECT_LE(metrics.height(), place.height());
        }

        // OK in the lower right corner, inside the picture, taking a click.
        HWND ok = ::GetDlgItem(dlg, IDOK);
        QRect button = InParent(ok);
        // QRect's right() and bottom() are inclusive, so adding 1 gives the edge; the button ends
        // 15 pixels inside the 640 × 490 picture on both sides.
        EXPECT_EQ(button.right() + 1, 640 - 15);
        EXPECT_EQ(button.bottom() + 1, 490 - 15);
        QWidget* okWidget = presenter.WidgetFor(ok);
        ASSERT_NE(okWidget, nullptr);
        EXPECT_EQ(okWidget->geometry(), button);
        QPoint at(4, 4);
        // Press and release at (4, 4) inside the widget make one click, with no buttons held on
        // release; that click ends the dialog, so DoModal returns IDOK.
        QMouseEvent press(QEvent::MouseButtonPress, at, okWidget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(okWidget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, okWidget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(okWidget, &release);
    });
    EXPECT_EQ(about.DoModal(), IDOK);
}

TEST_F(AboutScreenshot, CalibrationDialogWithItsDestinationAndBothImages) {
    CServerInfoArray destinations;
    CServerInfo press;
    press.SetDestinationName(cp932::FromUtf8("印刷室").c_str());
    press.SetPrinterName("ZT-A130 Press");
    press.SetServerAddress("192.168.10.20");
    destinations.Add(press);
    CPrintSetting settings;
    CCalibrationDlg dlg(&settings, &destinations, press.GetDestinationName());
    QImage shot;
    WhenShown([&] {
        HWND hwnd = dlg.m_hWnd;
        // The step ticks the box and types a path as a user would, then syncs so the grab shows
        // both.
        hv::ui::user::Click(::GetDlgItem(hwnd, varnex::IDC_CALIB_TARGET_CHECK));
        hv::ui::user::ReplaceText(::GetDlgItem(hwnd, varnex::IDC_CALIB_TARGET_PATH),
                                  "/home/user/calibration/target.tif");
        presenter.Sync();
        if (QWidget* window = presenter.WidgetFor(hwnd))
            shot = window->grab().toImage();
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_FALSE(shot.isNull());
    RECT client;
    // The expected size converts the template's 290 × 151 units: 290 × 6 / 4 = 435 wide and 151 ×
    // 12 / 8 = 226.5 high, rounded by MulDiv.
    client.right = ::MulDiv(290, 6, 4);
    client.bottom = ::MulDiv(151, 12, 8);
    EXPECT_EQ(shot.size(), QSize(client.right, client.bottom));
    std::string path = std::string(HV_BINARY_DIR) + "/qt_calibration_dialog.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
}

} // namespace
