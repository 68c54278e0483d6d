/*
 * Paints a trackbar from the state its Win32 messages report: the range, the position, the tick
 * positions, the style and focus. Every x comes from TrackbarValueX for the range's ends and the
 * thumb, or from TBM_GETTICPOS for the ticks, so the drawing matches the positions the model uses.
 * The channel comes first, then the ticks below it, then the thumb on top, and a dotted focus
 * frame when the trackbar has focus.
 */
#include "platform/qt/trackbar.h"

#include "platform/ui/commctrl.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace hv::qt {

void PaintTrackbar(QPainter& p, HWND trackbar, const QWidget& widget) {
    const DWORD style = DWORD(::GetWindowLong(trackbar, GWL_STYLE));
    const bool enabled = ::IsWindowEnabled(trackbar);
    const int minimum = int(::SendMessage(trackbar, TBM_GETRANGEMIN, 0, 0));
    const int maximum = int(::SendMessage(trackbar, TBM_GETRANGEMAX, 0, 0));
    const int pos = int(::SendMessage(trackbar, TBM_GETPOS, 0, 0));
    const int h = widget.height();
    const bool ticks = (style & TBS_AUTOTICKS) && !(style & TBS_NOTICKS);
    // The thumb takes the upper part; the ticks, when shown, the lowest pixels.
    const int thumbBottom = ticks ? std::max(8, h - 5) : h - 1;
    const int channelY = std::max(2, thumbBottom / 2 - 1);
    const int left = hv::ui::TrackbarValueX(trackbar, minimum);
    const int right = hv::ui::TrackbarValueX(trackbar, maximum);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(QColor(231, 234, 234));
    p.drawRect(QRect(left, channelY, std::max(1, right - left), 3));

    if (ticks) {
        p.setPen(enabled ? QColor(100, 100, 100) : QColor(170, 170, 170));
        int freqCount = int(::SendMessage(trackbar, TBM_GETNUMTICS, 0, 0));
        // TBM_GETNUMTICS counts the first and last ticks too, while TBM_GETTICPOS indexes only the
        // ticks between them, so the loop stops two short; the ends are drawn a pixel longer at
        // left and right.
        for (int i = 0; i + 2 < freqCount; ++i) {
            int x = int(::SendMessage(trackbar, TBM_GETTICPOS, WPARAM(i), 0));
            if (x >= 0)
                p.drawLine(x, h - 4, x, h - 2);
        }
        for (int x : {left, right})
            p.drawLine(x, h - 4, x, h - 1);
    }

    // Taking the larger of minimum and maximum as the upper bound keeps std::clamp valid when the
    // range is reversed.
    const int x = hv::ui::TrackbarValueX(trackbar, std::clamp(pos, minimum, std::max(minimum, maximum)));
    const int half = hv::ui::kTrackbarThumbHalf;
    QPolygon thumb;
    // The shoulder is where the sides turn into the point. For example, a thumb bottom of 25 with
    // half = 5 puts it at 20, at least two pixels below the top.
    const int top = 1, shoulder = std::max(top + 2, thumbBottom - half);
    thumb << QPoint(x - half, top) << QPoint(x + half, top) << QPoint(x + half, shoulder) << QPoint(x, thumbBottom)
          << QPoint(x - half, shoulder);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(enabled ? QColor(0, 120, 215) : QColor(170, 170, 170));
    p.setBrush(enabled ? QColor(0, 120, 215) : QColor(204, 204, 204));
    p.drawPolygon(thumb);
    if (::GetFocus() == trackbar) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(widget.rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace hv::qt
