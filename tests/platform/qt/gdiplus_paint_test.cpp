/*
 * Draws a 2 by 2 PNG of red, green, blue and yellow pixels through an owner-drawn static,
 * stretched to 40 by 40 in a dialog under the Qt presenter, then checks the window's grab at
 * corner and inner points. The check runs from a zero-delay timer inside DoModal's loop, after
 * Sync, so the widget exists; it then ends the dialog.
 */
#include "platform/base/images.h"
#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/gdiplus.h"
#include "tests/platform/qt/qtuser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

using qtuser::TheApp;

const hv::DialogTemplate kCanvas = {
    9950,           "canvas", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 60,
    "MS UI Gothic", 9,        {{100, WC_STATIC, "", SS_OWNERDRAW, 4, 4, 20, 20}}};

// Four coloured pixels drawn into a square many times their size.
class CScaledPicture : public CStatic {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override {
        CRect client;
        GetClientRect(&client);
        Gdiplus::Graphics(item->hDC).DrawImage(image.get(), 0, 0, client.Width(), client.Height());
    }
    std::unique_ptr<Gdiplus::Image> image;
};

class CCanvasDlg : public CDialog {
public:
    CCanvasDlg() { InitModalIndirect(&kCanvas); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        picture.SubclassDlgItem(100, this);
        // In the grabbed image the probes expect the picture to span 10 to 49, so each source
        // pixel becomes a 20 by 20 block.
        picture.MoveWindow(10, 10, 40, 40);
        return TRUE;
    }
    CScaledPicture picture;
};

TEST(GdiPlusPainting, TheImageIsPaintedScaledIntoItsRectangle) {
    TheApp();
    hv::Image pixels;
    pixels.width = 2;
    pixels.height = 2;
    // Row by row the pixels are red, green, blue and yellow, which the probes expect at top-left,
    // top-right, bottom-left and bottom-right.
    pixels.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    std::vector<unsigned char> png;
    ASSERT_TRUE(hv::EncodePng(pixels, png));

    hv::qt::Presenter presenter;
    hv::ui::SetDriver(&presenter);
    CCanvasDlg dlg;
    dlg.picture.image.reset(Gdiplus::Image::FromPngData(png.data(), png.size()));
    QImage shot;
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        if (QWidget* window = presenter.WidgetFor(dlg.m_hWnd))
            shot = window->grab().toImage();
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_FALSE(shot.isNull());
    struct Probe {
        QPoint at;
        QColor colour;
    } probes[] = {{{11, 11}, Qt::red},    {{48, 11}, Qt::green}, {{11, 48}, Qt::blue},
                  {{48, 48}, Qt::yellow}, {{20, 20}, Qt::red},   {{40, 40}, Qt::yellow}};
    for (const Probe& p : probes) {
        QColor c = shot.pixelColor(p.at);
        // Allows blending from scaling: a reading of (230, 20, 10) against red scores 25 + 20 + 10
        // = 55 and passes.
        EXPECT_LE(std::abs(c.red() - p.colour.red()) + std::abs(c.green() - p.colour.green()) +
                      std::abs(c.blue() - p.colour.blue()),
                  90)
            << p.at.x() << "," << p.at.y() << " is " << c.name().toStdString();
    }
    // Clears the driver and window table so later tests start empty.
    hv::ui::SetDriver(nullptr);
    hv::ui::ResetWindowTableForTesting();
}

} // namespace
