/*
 * Lays out a slate-coloured panel holding a two-line status list and a two-column list of
 * printers, as the job summary panel shows them. It then grabs the panel through the Qt presenter.
 * The test saves the image and checks one pixel of the status line against the panel's background
 * colour. SetUp registers the strings and control resources before installing the presenter, and
 * TearDown undoes both.
 */
#include "controls/PrinterStatusListCtrl.h"
#include "platform/base/cp932.h"
#include "platform/qt/presenter.h"
#include "platform/ui/scripted.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexStrings.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace {

// The status line as the job summary panel shows it: white on slate, two lines, with its icon; and a
// list of printers in the same scheme, one per row.
class PrinterStatusListScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        varnex::RegisterControlResources();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }
    hv::qt::Presenter presenter;
};

TEST_F(PrinterStatusListScreenshot, StatusLineAndPrinterRows) {
    CWnd panel;
    // A visible top-level popup with no parent. Both lists are its children.
    ASSERT_TRUE(panel.CreateEx(0, nullptr, "panel", WS_POPUP | WS_VISIBLE, 0, 0, 420, 150, nullptr, nullptr));
    CImageList images;
    // The list holds one 16×16 icon, so image index 0 in the rows below is the warning mark.
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    images.Add(::LoadIcon(nullptr, MAKEINTRESOURCE(varnex::IDI_WARNING_MARK)));
    CFont font;
    // CreatePointFont takes tenths of a point, so 90 is 9 points.
    font.CreatePointFont(90, cp932::FromUtf8("ＭＳ Ｐゴシック").c_str());

    CCommonPrinterStatusListCtrl status;
    ASSERT_TRUE(status.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | WS_VISIBLE, CRect(8, 8, 412, 44),
                              &panel, 17256));
    // The width is set to the client width once the item is in place.
    status.InsertColumn(0, "", LVCFMT_LEFT, -1);
    status.SetImageList(&images, LVSIL_SMALL);
    status.m_crBack = RGB(95, 102, 127);
    status.m_crText = RGB(255, 255, 255);
    // The list keeps a pointer to the local font. The font is declared before the lists, so it
    // outlives them.
    status.m_pFont = &font;
    status.SetTwoLineMode(TRUE);
    const std::string line =
        cp932::FromUtf8("出力中 ZT-PW4410-1 : トレイ2の用紙がなくなりました。用紙を補給すると出力を続けます。");
    status.InsertOrSetItem(0, 0, 1, 0, line.c_str(), FALSE);
    CRect client;
    status.GetClientRect(&client);
    status.SetColumnWidth(0, client.Width());

    CCommonPrinterStatusListCtrl printers;
    ASSERT_TRUE(printers.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | WS_VISIBLE,
                                CRect(8, 52, 412, 142), &panel, 17119));
    printers.InsertColumn(0, "", LVCFMT_LEFT, 200);
    printers.InsertColumn(1, "", LVCFMT_LEFT, 200);
    printers.SetImageList(&images, LVSIL_SMALL);
    printers.m_crBack = RGB(95, 102, 127);
    printers.m_crText = RGB(255, 255, 255);
    printers.m_pFont = &font;
    const char* rows[][2] = {{"ZT-PW4410-1", "待機中"}, {"ZT-PW4410-2", "出力中"}, {"ZT-PW4410-3", "用紙切れ"}};
    for (int i = 0; i < 3; ++i) {
        // The third argument becomes the row's item data, here 1 to 3. Column 1 of each row gets
        // 0.
        printers.InsertOrSetItem(i, 0, i + 1, 0, rows[i][0], FALSE);
        printers.InsertOrSetItem(i, 1, 0, 0, cp932::FromUtf8(rows[i][1]).c_str(), FALSE);
    }

    presenter.Sync();
    QWidget* window = presenter.WidgetFor(panel.m_hWnd);
    ASSERT_NE(window, nullptr);
    const QImage shot = window->grab().toImage();
    const std::string path = std::string(HV_BINARY_DIR) + "/qt_printer_status_list.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
    // The status line's background is the panel's slate, not the list's own white.
    const QColor corner = shot.pixelColor(8 + 300, 8 + 30);
    EXPECT_EQ(corner, QColor(95, 102, 127));
    // The children are destroyed before the panel that owns them.
    status.DestroyWindow();
    printers.DestroyWindow();
    panel.DestroyWindow();
}

} // namespace
