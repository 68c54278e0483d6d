#include "platform/qt/painting.h"

#include "platform/qt/convert.h"
#include "platform/qt/fields.h"

#include "platform/base/cp932.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/gdi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

namespace hv::qt {
namespace {

// The dialog face, hinted to the pixel grid as the platform the windows were designed on draws its
// dialog font: crisp strokes at small sizes, and each glyph is loaded once rather than once for every
// fraction of a pixel it is placed at. Its characters are set one after the other as that platform sets
// them: text of a script that needs shaping (joined or reordered letters) is still shaped.
QFont DialogFace() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The pixel size at which the shown font's line (ascent and descent) is no taller than the text
// height the model measures for a font of that height, so that text fits where the model put it.
// Asked from any thread (the program can find the common height while its window is built).
int FittedPixelSize(int height) {
    static std::mutex mutex;
    static std::map<int, int> fitted;
    std::lock_guard lock(mutex);
    auto it = fitted.find(height);
    if (it != fitted.end())
        return it->second;
    QFont font = DialogFace();
    int size = height;
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= height)
            break;
    }
    fitted[height] = size;
    return size;
}

} // namespace

// The font a window draws with: its WM_SETFONT font, else the dialog's 9 point font.
QFont ModelFont(const LOGFONT* lf) {
    QFont font = DialogFace();
    int height = lf && lf->lfHeight ? std::abs(int(lf->lfHeight)) : 12;
    font.setPixelSize(FittedPixelSize(std::max(height, 6)));
    if (lf) {
        font.setBold(lf->lfWeight >= FW_BOLD);
        font.setItalic(lf->lfItalic != 0);
        font.setUnderline(lf->lfUnderline != 0);
    }
    HintKeepingEveryStroke(font);
    return font;
}

namespace {

QFont FontOf(const LOGFONT* lf) {
    return ModelFont(lf);
}

} // namespace

QFont WindowFont(HWND hwnd) {
    auto handle = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    LOGFONT lf;
    if (handle && ::GetObject(handle, sizeof lf, &lf))
        return FontOf(&lf);
    return FontOf(nullptr);
}

QImage ResourceImage(UINT id, int cell, int cx, int cy, bool hasKey, COLORREF key) {
    hv::Image image;
    if (!id || !hv::ui::LoadResourceImage(id, image))
        return QImage();
    QImage q = FromPixels(image);
    if (cx > 0 && image.width > cx)
        q = q.copy(cell * cx, 0, cx, std::min(cy, image.height));
    if (hasKey) {
        QRgb k = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x)
                if ((q.pixel(x, y) & 0xFFFFFF) == (k & 0xFFFFFF))
                    q.setPixel(x, y, 0);
    }
    return q;
}

void PaintOps(QPainter& p, const std::vector<hv::ui::DrawOp>& ops) {
    using hv::ui::DrawOp;
    for (const DrawOp& op : ops) {
        p.save();
        CRect clip(op.clip);
        if (!clip.IsRectEmpty() || clip.left != 0 || clip.top != 0)
            p.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
        QRect r(op.rect.left, op.rect.top, op.rect.right - op.rect.left, op.rect.bottom - op.rect.top);
        switch (op.kind) {
        case DrawOp::Fill:
            p.fillRect(r, Color(op.color));
            break;
        case DrawOp::Frame:
            p.setPen(QPen(Color(op.color), op.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case DrawOp::Line:
            // Connecting lines of a tree are dotted.
            p.setPen(QPen(Color(op.color), op.penWidth, op.penStyle == PS_DOT ? Qt::DotLine : Qt::SolidLine));
            p.drawLine(op.rect.left, op.rect.top, op.rect.right, op.rect.bottom);
            break;
        case DrawOp::RoundRect:
            p.setPen(op.penWidth > 0 ? QPen(Color(op.color), op.penWidth) : QPen(Qt::NoPen));
            p.setBrush(op.filled ? QBrush(Color(op.back)) : QBrush(Qt::NoBrush));
            p.drawRoundedRect(r.adjusted(0, 0, -1, -1), op.ellipse.cx / 2.0, op.ellipse.cy / 2.0);
            break;
        case DrawOp::Text: {
            p.setFont(FontOf(&op.font));
            if (op.opaque)
                p.fillRect(QRect(r.topLeft(), p.fontMetrics().size(0, Text(op.text))).intersected(r), Color(op.back));
            p.setPen(Color(op.color));
            int flags = (op.format & DT_CENTER)  ? Qt::AlignHCenter
                        : (op.format & DT_RIGHT) ? Qt::AlignRight
                                                 : Qt::AlignLeft;
            flags |= (op.format & DT_VCENTER) && (op.format & DT_SINGLELINE) ? Qt::AlignVCenter
                     : (op.format & DT_BOTTOM)                               ? Qt::AlignBottom
                                                                             : Qt::AlignTop;
            QString text = Text(op.text);
            if (op.format & DT_WORDBREAK)
                flags |= Qt::TextWordWrap;
            else if (op.format & DT_END_ELLIPSIS)
                text = FitEllipsisText(p, op.font, op.text, text, r.width());
            p.drawText(r, flags, text);
            break;
        }
        case DrawOp::Image: {
            if (op.pixels && !op.pixels->IsNull()) {
                // A GDI+ image: scaled into the rectangle, smoothly as GDI+ interpolates.
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(r, FromPixels(*op.pixels));
                break;
            }
            QImage image = ResourceImage(op.resource, op.cell, r.width(), r.height(), op.hasKey, op.key);
            if (image.isNull())
                p.fillRect(r.adjusted(2, 2, -2, -2), QColor(160, 160, 160)); // no pixels for the resource
            else
                p.drawImage(r.topLeft(), image);
            break;
        }
        case DrawOp::FocusRect:
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        }
        p.restore();
    }
}

int ModelTextWidth(const LOGFONT& font, std::string_view text) {
    int height = font.lfHeight ? std::abs(int(font.lfHeight)) : 16; // the system font's without one
    int average = (height + 1) / 2, width = 0;
    for (std::size_t i = 0; i < text.size(); i = cp932::CharNext(text, i))
        width += cp932::CharNext(text, i) - i == 2 ? 2 * average : average;
    return width;
}

QString FitEllipsisText(QPainter& p, const LOGFONT& font, std::string_view modelText, const QString& text, int width) {
    int shown = p.fontMetrics().horizontalAdvance(text);
    if (shown <= width || ModelTextWidth(font, modelText) > width)
        return p.fontMetrics().elidedText(text, Qt::ElideRight, width);
    QFont narrow = p.font();
    narrow.setStretch(std::max(50, width * 100 / shown));
    p.setFont(narrow);
    return text;
}

} // namespace hv::qt
