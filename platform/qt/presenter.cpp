#include "platform/qt/presenter.h"

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/base/numtext.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/user.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <cstdlib>
#include <cstring>

namespace hv::qt {
namespace {

QString Text(std::string_view cp932) {
    return QString::fromStdString(cp932::ToUtf8(cp932));
}

std::string Cp932(const QString& text) {
    return cp932::FromUtf8(text.toStdString());
}

QColor Color(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    ::GetClassName(hwnd, name, sizeof name);
    return name;
}

std::string WindowText(HWND hwnd) {
    int n = ::GetWindowTextLength(hwnd);
    std::string s(std::size_t(n) + 1, '\0');
    ::GetWindowText(hwnd, s.data(), n + 1);
    s.resize(std::size_t(n));
    return s;
}

DWORD StyleOf(HWND hwnd) {
    return DWORD(::GetWindowLong(hwnd, GWL_STYLE));
}

// The pixel size at which the shown font's line (ascent and descent) is no taller than the text
// height the model measures for a font of that height, so that text fits where the model put it.
int FittedPixelSize(int height) {
    static std::map<int, int> fitted;
    auto it = fitted.find(height);
    if (it != fitted.end())
        return it->second;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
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
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    int height = lf && lf->lfHeight ? std::abs(int(lf->lfHeight)) : 12;
    font.setPixelSize(FittedPixelSize(std::max(height, 6)));
    if (lf) {
        font.setBold(lf->lfWeight >= FW_BOLD);
        font.setItalic(lf->lfItalic != 0);
        font.setUnderline(lf->lfUnderline != 0);
    }
    return font;
}

namespace {

QFont FontOf(const LOGFONT* lf) {
    return ModelFont(lf);
}

QFont WindowFont(HWND hwnd) {
    auto handle = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0));
    LOGFONT lf;
    if (handle && ::GetObject(handle, sizeof lf, &lf))
        return FontOf(&lf);
    return FontOf(nullptr);
}

QImage FromPixels(const hv::Image& image) {
    QImage q(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(q.scanLine(y), &image.pixels[std::size_t(y) * std::size_t(image.width)],
                    std::size_t(image.width) * 4);
    return q;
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
                text = p.fontMetrics().elidedText(text, Qt::ElideRight, r.width());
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

int VirtualKey(int key, bool keypad) {
    if (keypad && key == Qt::Key_Plus)
        return VK_ADD;
    if (keypad && key == Qt::Key_Minus)
        return VK_SUBTRACT;
    if (keypad && key == Qt::Key_Asterisk)
        return VK_MULTIPLY;
    switch (key) {
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Space:
        return VK_SPACE;
    default:
        return 0;
    }
}

UINT Keys(Qt::KeyboardModifiers modifiers) {
    return UINT((modifiers & Qt::ControlModifier) ? MK_CONTROL : 0) |
           UINT((modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0);
}

// Tabs of a tab control laid out left to right, as painted and as clicked.
std::vector<QRect> TabRects(HWND hwnd, const QFontMetrics& metrics) {
    std::vector<QRect> out;
    int count = int(::SendMessage(hwnd, TCM_GETITEMCOUNT, 0, 0));
    int x = 2;
    for (int i = 0; i < count; ++i) {
        char buffer[256] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        ::SendMessage(hwnd, TCM_GETITEM, WPARAM(i), LPARAM(&item));
        int w = metrics.horizontalAdvance(Text(buffer)) + 16;
        out.emplace_back(x, 2, w, 20);
        x += w;
    }
    return out;
}

std::vector<QRect> ToolRects(HWND hwnd) {
    std::vector<QRect> out;
    SIZE size = hv::ui::ToolButtonSize(hwnd);
    int x = hv::ui::ToolbarIndent(hwnd);
    for (std::size_t i = 0; i < hv::ui::ToolButtons(hwnd).size(); ++i, x += size.cx)
        out.emplace_back(x, 0, size.cx, size.cy);
    return out;
}

} // namespace

// One widget per window of the model; it paints the window and forwards the user's input.
class ModelWidget : public QWidget {
public:
    ModelWidget(HWND hwnd, QWidget* parent, Presenter& presenter)
        : QWidget(parent, parent ? Qt::Widget : Qt::Window), hwnd_(hwnd), presenter_(presenter) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFocusPolicy(parent ? Qt::NoFocus : Qt::StrongFocus);
        std::string cls = ClassOf(hwnd);
        DWORD type = StyleOf(hwnd) & BS_TYPEMASK;
        bool passive = (cls == WC_BUTTON && type == BS_GROUPBOX) || (cls == WC_STATIC && !(StyleOf(hwnd) & SS_NOTIFY) &&
                                                                     (StyleOf(hwnd) & SS_TYPEMASK) != SS_OWNERDRAW);
        setAttribute(Qt::WA_TransparentForMouseEvents, passive);
        setAcceptDrops(true);
    }
    HWND Hwnd() const { return hwnd_; }
    unsigned revision = ~0u;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PaintStandard(QPainter& p);
    void After() { presenter_.Sync(); }
    // Mouse messages go to the window that holds the capture, in its client coordinates.
    bool ToCapture(QMouseEvent* event, UINT message);
    HWND hwnd_;
    QPoint pressAt_;
    int pressRow_ = -1; // the list row a press began on, until it moves into a drag
    Presenter& presenter_;
};

void ModelWidget::paintEvent(QPaintEvent*) {
    if (!::IsWindow(hwnd_))
        return;
    QPainter p(this);
    p.setFont(WindowFont(hwnd_));
    std::vector<hv::ui::DrawOp> ops = hv::ui::PaintWindow(hwnd_);
    if (ops.empty()) {
        PaintStandard(p);
        return;
    }
    PaintOps(p, ops);
    if ((StyleOf(hwnd_) & WS_BORDER) || (::GetWindowLong(hwnd_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) {
        p.setClipping(false);
        p.setPen(QColor(122, 122, 122));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ModelWidget::PaintStandard(QPainter& p) {
    std::string cls = ClassOf(hwnd_);
    DWORD style = StyleOf(hwnd_);
    bool enabled = ::IsWindowEnabled(hwnd_);
    QString text = Text(WindowText(hwnd_));
    QStyle* st = QWidget::style();
    hv::ui::ControlColors colors = hv::ui::QueryControlColors(hwnd_);
    QColor face = Color(::GetSysColor(COLOR_BTNFACE));
    QColor ink = colors.set ? Color(colors.text) : (enabled ? QColor(Qt::black) : Color(::GetSysColor(COLOR_GRAYTEXT)));
    // The null brush fills nothing: what lies behind the control shows through.
    const bool fill = colors.set && !colors.hollow;
    QRect r = rect();
    if (!parentWidget() || cls == WC_DIALOG) {
        p.fillRect(r, fill ? Color(colors.brush) : face);
        return;
    }
    if (cls == WC_BUTTON) {
        DWORD type = style & BS_TYPEMASK;
        QStyleOptionButton o;
        o.initFrom(this);
        o.rect = r;
        o.text = QString(text).remove(QLatin1Char('&'));
        o.state = enabled ? (o.state | QStyle::State_Enabled) : (o.state & ~QStyle::State_Enabled);
        int check = int(::SendMessage(hwnd_, BM_GETCHECK, 0, 0));
        if (type == BS_GROUPBOX) {
            p.setPen(QColor(160, 160, 160));
            int top = p.fontMetrics().height() / 2;
            p.drawRect(r.adjusted(0, top, -1, -1));
            QRect title(8, 0, p.fontMetrics().horizontalAdvance(o.text) + 4, p.fontMetrics().height());
            p.fillRect(title, fill ? Color(colors.brush) : face);
            p.setPen(ink);
            p.drawText(title, Qt::AlignCenter, o.text);
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
            o.state |= check == BST_CHECKED         ? QStyle::State_On
                       : check == BST_INDETERMINATE ? QStyle::State_NoChange
                                                    : QStyle::State_Off;
            st->drawControl(QStyle::CE_CheckBox, &o, &p, this);
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            o.state |= check == BST_CHECKED ? QStyle::State_On : QStyle::State_Off;
            st->drawControl(QStyle::CE_RadioButton, &o, &p, this);
        } else {
            if (type == BS_DEFPUSHBUTTON)
                o.features |= QStyleOptionButton::DefaultButton;
            st->drawControl(QStyle::CE_PushButton, &o, &p, this);
        }
        return;
    }
    if (cls == WC_STATIC) {
        DWORD type = style & SS_TYPEMASK;
        if (fill && !colors.transparent)
            p.fillRect(r, Color(colors.brush));
        if (type == SS_ICON || type == SS_BITMAP) {
            UINT id = hv::ui::IconResourceId(reinterpret_cast<HICON>(::SendMessage(hwnd_, STM_GETICON, 0, 0)));
            QImage image = ResourceImage(id, 0, 0, 0, false, 0);
            if (!image.isNull())
                p.drawImage(QPoint(0, 0), image);
            return;
        }
        if (type == SS_BLACKFRAME || type == SS_ETCHEDFRAME || type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT ||
            (style & SS_SUNKEN)) {
            p.setPen(QColor(160, 160, 160));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        }
        p.setPen(ink);
        int align = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        if (style & SS_CENTERIMAGE)
            align |= Qt::AlignVCenter;
        if (type != SS_LEFTNOWORDWRAP)
            align |= Qt::TextWordWrap;
        p.drawText(r, align, QString(text).remove(QLatin1Char('&')));
        return;
    }
    if (cls == WC_EDIT || cls == RICHEDIT_CLASS) {
        bool readOnly = style & ES_READONLY;
        p.fillRect(r, fill ? Color(colors.brush) : (readOnly || !enabled ? face : QColor(Qt::white)));
        p.setPen(QColor(122, 122, 122));
        if ((style & WS_BORDER) || (GetWindowLong(hwnd_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
            p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(ink);
        if (style & ES_PASSWORD)
            text = QString(text.size(), QLatin1Char('*'));
        bool multi = style & ES_MULTILINE;
        p.drawText(r.adjusted(3, 2, -3, -2),
                   (multi ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter) | Qt::AlignLeft, text);
        return;
    }
    if (cls == WC_COMBOBOX || cls == WC_COMBOBOXEX) {
        auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(hwnd_));
        CString current;
        int sel = combo->GetCurSel();
        if (sel >= 0)
            combo->GetLBText(sel, current);
        else
            current = WindowText(hwnd_).c_str();
        QStyleOptionComboBox o;
        o.initFrom(this);
        o.rect = QRect(0, 0, width(), std::min(height(), 22));
        o.currentText = Text(current.view());
        o.editable = (style & 0x3) != CBS_DROPDOWNLIST;
        st->drawComplexControl(QStyle::CC_ComboBox, &o, &p, this);
        st->drawControl(QStyle::CE_ComboBoxLabel, &o, &p, this);
        return;
    }
    if (cls == WC_LISTBOX) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hwnd_));
        p.fillRect(r, Qt::white);
        p.setPen(QColor(122, 122, 122));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        int h = 16;
        for (int i = list->GetTopIndex(), y = 1; i < list->GetCount() && y < height(); ++i, y += h) {
            CString item;
            list->GetText(i, item);
            bool selected = list->GetSel(i) > 0;
            if (selected)
                p.fillRect(QRect(1, y, width() - 2, h), Color(::GetSysColor(COLOR_HIGHLIGHT)));
            p.setPen(selected ? QColor(Qt::white) : ink);
            p.drawText(QRect(4, y, width() - 8, h), Qt::AlignVCenter | Qt::AlignLeft, Text(item.view()));
        }
        return;
    }
    if (cls == TRACKBAR_CLASS) {
        auto* slider = static_cast<CSliderCtrl*>(CWnd::FromHandle(hwnd_));
        QStyleOptionSlider o;
        o.initFrom(this);
        o.orientation = (style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal;
        o.minimum = slider->GetRangeMin();
        o.maximum = slider->GetRangeMax();
        o.sliderPosition = o.sliderValue = slider->GetPos();
        st->drawComplexControl(QStyle::CC_Slider, &o, &p, this);
        return;
    }
    if (cls == PROGRESS_CLASS) {
        auto* progress = static_cast<CProgressCtrl*>(CWnd::FromHandle(hwnd_));
        int lower = 0, upper = 100;
        progress->GetRange(lower, upper);
        QStyleOptionProgressBar o;
        o.initFrom(this);
        o.minimum = lower;
        o.maximum = upper;
        o.progress = progress->GetPos();
        st->drawControl(QStyle::CE_ProgressBar, &o, &p, this);
        return;
    }
    if (cls == WC_TABCONTROL) {
        int current = int(::SendMessage(hwnd_, TCM_GETCURSEL, 0, 0));
        std::vector<QRect> tabs = TabRects(hwnd_, p.fontMetrics());
        p.setPen(QColor(160, 160, 160));
        p.drawRect(QRect(0, 22, width() - 1, height() - 23));
        for (int i = 0; i < int(tabs.size()); ++i) {
            char buffer[256] = {};
            TCITEM item;
            item.mask = TCIF_TEXT;
            item.pszText = buffer;
            item.cchTextMax = sizeof buffer;
            ::SendMessage(hwnd_, TCM_GETITEM, WPARAM(i), LPARAM(&item));
            QRect t = tabs[std::size_t(i)].adjusted(0, i == current ? -2 : 0, 0, 0);
            p.fillRect(t, i == current ? QColor(Qt::white) : face);
            p.setPen(QColor(160, 160, 160));
            p.drawRect(t.adjusted(0, 0, -1, 0));
            p.setPen(ink);
            p.drawText(t, Qt::AlignCenter, Text(buffer));
        }
        return;
    }
    if (cls == UPDOWN_CLASS) {
        p.fillRect(r, face);
        p.setPen(QColor(122, 122, 122));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawLine(0, height() / 2, width(), height() / 2);
        p.drawText(QRect(0, 0, width(), height() / 2), Qt::AlignCenter, QStringLiteral("▲"));
        p.drawText(QRect(0, height() / 2, width(), height() / 2), Qt::AlignCenter, QStringLiteral("▼"));
        return;
    }
    if (cls == TOOLBARCLASSNAME) {
        p.fillRect(r, face);
        auto buttons = hv::ui::ToolButtons(hwnd_);
        std::vector<QRect> rects = ToolRects(hwnd_);
        HIMAGELIST images = hv::ui::ToolbarImages(hwnd_);
        int cx = 0, cy = 0;
        ImageList_GetIconSize(images, &cx, &cy);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const QRect& b = rects[i];
            HICON icon = ImageList_GetIcon(images, buttons[i].image, 0);
            QImage image = ResourceImage(hv::ui::IconResourceId(icon), 0, 0, 0, false, 0);
            if (!image.isNull())
                p.drawImage(QRect(b.x() + (b.width() - cx) / 2, b.y() + 4, cx, cy), image);
            p.setPen((buttons[i].state & TBSTATE_ENABLED) ? ink : Color(::GetSysColor(COLOR_GRAYTEXT)));
            p.drawText(QRect(b.x(), b.y() + cy + 4, b.width(), b.height() - cy - 4), Qt::AlignHCenter | Qt::AlignTop,
                       Text(buttons[i].text));
        }
        return;
    }
    // Unknown classes (frames, custom windows without WM_PAINT) show their background.
    if (fill)
        p.fillRect(r, Color(colors.brush));
}

void ModelWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !::IsWindow(hwnd_))
        return;
    QPoint at = event->position().toPoint();
    POINT pt{at.x(), at.y()};
    std::string cls = ClassOf(hwnd_);
    namespace user = hv::ui::user;
    if (cls == WC_LISTVIEW) {
        // The release decides a press on a row of a multiple selection (it may start a drag).
        pressAt_ = at;
        pressRow_ = static_cast<CListCtrl*>(CWnd::FromHandle(hwnd_))->HitTest(CPoint(pt));
        user::MouseDown(hwnd_, pt, Keys(event->modifiers()));
    } else if (cls == WC_TREEVIEW) {
        user::ClickTreeAt(hwnd_, pt);
    } else if (cls == WC_LISTBOX) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hwnd_));
        int index = list->GetTopIndex() + (pt.y - 1) / 16;
        if (index >= 0 && index < list->GetCount())
            user::SelectItem(hwnd_, index);
    } else if (cls == WC_COMBOBOX || cls == WC_COMBOBOXEX) {
        auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(hwnd_));
        user::Focus(hwnd_);
        QMenu menu(this);
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            menu.addAction(Text(item.view()))->setData(i);
        }
        QPointer<ModelWidget> self(this);
        HWND hwnd = hwnd_;
        if (QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height()))))
            user::SelectItem(hwnd, chosen->data().toInt());
        if (!self)
            return;
    } else if (cls == WC_TABCONTROL) {
        std::vector<QRect> tabs = TabRects(hwnd_, fontMetrics());
        for (int i = 0; i < int(tabs.size()); ++i)
            if (tabs[std::size_t(i)].contains(at))
                user::SelectTab(hwnd_, i);
    } else if (cls == TRACKBAR_CLASS) {
        auto* slider = static_cast<CSliderCtrl*>(CWnd::FromHandle(hwnd_));
        bool vertical = StyleOf(hwnd_) & TBS_VERT;
        int span = std::max(1, vertical ? height() : width());
        int lo = slider->GetRangeMin(), hi = slider->GetRangeMax();
        user::DragTrackbar(hwnd_, lo + (hi - lo) * (vertical ? at.y() : at.x()) / span);
    } else if (cls == UPDOWN_CLASS) {
        user::ClickSpin(hwnd_, at.y() < height() / 2 ? +1 : -1);
    } else if (cls == TOOLBARCLASSNAME) {
        auto buttons = hv::ui::ToolButtons(hwnd_);
        std::vector<QRect> rects = ToolRects(hwnd_);
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i].contains(at))
                user::ClickToolButton(hwnd_, buttons[i].command);
    } else if (cls == WC_EDIT || cls == RICHEDIT_CLASS) {
        user::Focus(hwnd_);
    } else if (parentWidget()) {
        user::Click(hwnd_);
    }
    After();
}

void ModelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!::IsWindow(hwnd_))
        return;
    std::string cls = ClassOf(hwnd_);
    QPoint at = event->position().toPoint();
    if (cls == WC_LISTVIEW) {
        hv::ui::user::DoubleClickAt(hwnd_, POINT{at.x(), at.y()});
    } else if (cls == WC_TREEVIEW) {
        hv::ui::user::DoubleClickTreeAt(hwnd_, POINT{at.x(), at.y()});
    } else if (cls == WC_LISTBOX) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hwnd_));
        int index = list->GetTopIndex() + (at.y() - 1) / 16;
        if (index >= 0 && index < list->GetCount())
            hv::ui::user::DoubleClickItem(hwnd_, index);
    } else {
        mousePressEvent(event);
        return;
    }
    After();
}

bool ModelWidget::ToCapture(QMouseEvent* event, UINT message) {
    HWND capture = ::GetCapture();
    QWidget* target = capture ? presenter_.WidgetFor(capture) : nullptr;
    if (!target)
        return false;
    QPoint at = target->mapFromGlobal(event->globalPosition().toPoint());
    ::SendMessage(capture, message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                  MAKELPARAM(WORD(short(at.x())), WORD(short(at.y()))));
    return true;
}

void ModelWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !::IsWindow(hwnd_))
        return;
    if (!ToCapture(event, WM_MOUSEMOVE) && pressRow_ >= 0 &&
        (event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        int row = std::exchange(pressRow_, -1);
        hv::ui::user::StartDragItem(hwnd_, row, POINT{pressAt_.x(), pressAt_.y()});
    }
    After();
}

void ModelWidget::wheelEvent(QWheelEvent* event) {
    if (!::IsWindow(hwnd_) || !::IsWindowEnabled(hwnd_))
        return;
    // Three rows a notch, as the list and the tree scroll.
    int rows = -event->angleDelta().y() / 120 * 3;
    if (ClassOf(hwnd_) == WC_TREEVIEW) {
        for (int i = 0; i < std::abs(rows); ++i)
            ::SendMessage(hwnd_, WM_VSCROLL, rows < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        After();
        return;
    }
    if (ClassOf(hwnd_) != WC_LISTVIEW)
        return;
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(hwnd_));
    CRect r;
    int height = list->GetItemCount() > 0 && list->GetItemRect(0, &r, LVIR_BOUNDS) ? r.Height() : 16;
    list->Scroll(CSize(0, rows * height));
    After();
}

void ModelWidget::mouseReleaseEvent(QMouseEvent* event) {
    pressRow_ = -1;
    if (event->button() != Qt::LeftButton || !::IsWindow(hwnd_))
        return;
    if (!ToCapture(event, WM_LBUTTONUP)) {
        if (ClassOf(hwnd_) != WC_LISTVIEW)
            return;
        QPoint at = event->position().toPoint();
        hv::ui::user::MouseUp(hwnd_, POINT{at.x(), at.y()}, Keys(event->modifiers()));
    }
    After();
}

void ModelWidget::keyPressEvent(QKeyEvent* event) {
    HWND focus = ::GetFocus();
    HWND target = focus ? focus : hwnd_;
    std::string cls = ClassOf(target);
    bool textual = cls == WC_EDIT || cls == RICHEDIT_CLASS || cls == WC_COMBOBOX;
    bool control = event->modifiers() & Qt::ControlModifier;
    bool shift = (event->modifiers() & Qt::ShiftModifier) || event->key() == Qt::Key_Backtab;
    int vk = VirtualKey(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (textual && !control && !event->text().isEmpty() && event->text()[0].isPrint())
        hv::ui::user::Type(target, Cp932(event->text()));
    else if (vk)
        hv::ui::user::Key(hwnd_, vk, control, shift);
    else if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        hv::ui::user::Key(hwnd_, 'A' + (event->key() - Qt::Key_A), true, shift);
    After();
}

void ModelWidget::closeEvent(QCloseEvent* event) {
    event->ignore(); // the model decides whether the window goes
    if (::IsWindow(hwnd_))
        hv::ui::user::Close(hwnd_);
    After();
}

void ModelWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && (::GetWindowLong(hwnd_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
        event->acceptProposedAction();
}

void ModelWidget::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.push_back(Cp932(url.toLocalFile()));
    if (!paths.empty() && hv::ui::user::DropFiles(hwnd_, paths))
        event->acceptProposedAction();
    After();
}

Presenter::Presenter() : waker_(std::make_unique<QObject>()) {}

Presenter::~Presenter() {
    for (auto& [hwnd, widget] : widgets_)
        if (!widget->parentWidget())
            delete widget;
    widgets_.clear();
}

void Presenter::WindowCreated(HWND) {
    ScheduleSync();
}
void Presenter::WindowShown(HWND, bool) {
    ScheduleSync();
}
void Presenter::WindowChanged(HWND) {
    ScheduleSync();
}

void Presenter::WindowDestroyed(HWND hwnd) {
    auto it = widgets_.find(hwnd);
    if (it == widgets_.end())
        return;
    ModelWidget* widget = it->second;
    widgets_.erase(it);
    widget->hide();
    widget->deleteLater(); // it may be handling the very event that destroyed the window
    ScheduleSync();
}

void Presenter::ScheduleSync() {
    if (syncScheduled_)
        return;
    syncScheduled_ = true;
    QTimer::singleShot(0, waker_.get(), [this] { Sync(); });
}

QWidget* Presenter::WidgetFor(HWND hwnd) const {
    auto it = widgets_.find(hwnd);
    return it == widgets_.end() ? nullptr : it->second;
}

ModelWidget* Presenter::Ensure(HWND hwnd, ModelWidget* parent) {
    auto it = widgets_.find(hwnd);
    if (it != widgets_.end() && it->second->parentWidget() == parent)
        return it->second;
    if (it != widgets_.end()) { // moved to another parent
        it->second->hide();
        it->second->deleteLater();
        widgets_.erase(it);
    }
    auto* widget = new ModelWidget(hwnd, parent, *this);
    widgets_[hwnd] = widget;
    return widget;
}

void Presenter::Sync() {
    syncScheduled_ = false;
    std::vector<HWND> seen;
    // Children bottom of the z-order first, so that each later one lies above; group boxes stay
    // below the controls they frame.
    std::function<void(HWND, ModelWidget*)> place = [&](HWND hwnd, ModelWidget* parent) {
        ModelWidget* w = Ensure(hwnd, parent);
        seen.push_back(hwnd);
        RECT rect;
        if (parent) {
            ::GetWindowRect(hwnd, &rect);
            POINT origin{rect.left, rect.top};
            ::ScreenToClient(::GetParent(hwnd), &origin);
            w->setGeometry(origin.x, origin.y, rect.right - rect.left, rect.bottom - rect.top);
        } else {
            RECT client;
            ::GetClientRect(hwnd, &client);
            ::GetWindowRect(hwnd, &rect);
            w->setWindowTitle(Text(WindowText(hwnd)));
            w->setGeometry(rect.left, rect.top, client.right, client.bottom);
        }
        w->setEnabled(::IsWindowEnabled(hwnd));
        unsigned revision = hv::ui::GetWindowRevision(hwnd);
        if (revision != w->revision) {
            w->revision = revision;
            w->update();
        }
        std::vector<HWND> children;
        for (HWND c = ::GetWindow(hwnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            children.push_back(c);
        for (auto c = children.rbegin(); c != children.rend(); ++c) {
            if (!(::GetWindowLong(*c, GWL_STYLE) & WS_VISIBLE)) {
                if (QWidget* hidden = WidgetFor(*c))
                    hidden->hide();
                continue;
            }
            place(*c, w);
            QWidget* cw = WidgetFor(*c);
            cw->raise();
            cw->show();
        }
        for (HWND c : children)
            if (ClassOf(c) == WC_BUTTON && (StyleOf(c) & BS_TYPEMASK) == BS_GROUPBOX)
                if (QWidget* gw = WidgetFor(c))
                    gw->lower();
        if (!parent && !w->isVisible())
            w->show();
    };
    for (HWND top : hv::ui::TopLevelWindows()) {
        if (::IsWindowVisible(top))
            place(top, nullptr);
        else if (QWidget* w = WidgetFor(top))
            w->hide();
    }
    // Widgets of windows that are gone without a call (a reset table).
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (!::IsWindow(it->first)) {
            it->second->hide();
            it->second->deleteLater();
            it = widgets_.erase(it);
        } else {
            ++it;
        }
    }
    // Any widget repaint follows the model's revision counters: children of a changed window too.
    for (auto& [hwnd, widget] : widgets_)
        if (widget->revision != hv::ui::GetWindowRevision(hwnd)) {
            widget->revision = hv::ui::GetWindowRevision(hwnd);
            widget->update();
        }
}

void Presenter::Idle(HWND) {
    Sync();
    if (hv::ui::HasPostedMessages())
        return;
    ULONGLONG due = hv::ui::NextTimerDue();
    QTimer timer;
    if (due != ~0ULL) {
        ULONGLONG now = hv::ui::Now();
        if (due <= now)
            return;
        timer.setSingleShot(true);
        timer.start(int(std::min<ULONGLONG>(due - now, 1u << 30)));
    }
    // Waits for input, a posted message (Wake) or the timer; then the model's loop looks again.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Presenter::Wake() {
    // Safe from any thread: an event queued for the presenter's thread ends the wait.
    QMetaObject::invokeMethod(
        waker_.get(), [] {}, Qt::QueuedConnection);
}

void Presenter::Beep(UINT) {
    QApplication::beep();
}

void Presenter::Help(const hv::ui::HelpRequest&) {
    // The help files are not part of the system: a short note that does not stop the model's loop.
    if (!notes_)
        notes_ = std::make_unique<QWidget>();
    auto* note = new QMessageBox(QMessageBox::Information, QStringLiteral("ヘルプ"),
                                 QStringLiteral("ヘルプはインストールされていません。"), QMessageBox::Ok, notes_.get());
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
}

int Presenter::MessageBox(const hv::ui::MessageBoxRequest& request) {
    UINT type = request.type & MB_TYPEMASK;
    UINT icon = request.type & MB_ICONMASK;
    QMessageBox box(icon == MB_ICONHAND          ? QMessageBox::Critical
                    : icon == MB_ICONQUESTION    ? QMessageBox::Question
                    : icon == MB_ICONEXCLAMATION ? QMessageBox::Warning
                    : icon == MB_ICONASTERISK    ? QMessageBox::Information
                                                 : QMessageBox::NoIcon,
                    Text(request.caption.view()), Text(request.text.view()));
    struct Choice {
        QMessageBox::StandardButton button;
        int id;
    };
    std::vector<Choice> choices;
    switch (type) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_ABORTRETRYIGNORE:
        choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case MB_RETRYCANCEL:
        choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default:
        choices = {{QMessageBox::Ok, IDOK}};
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    std::size_t def = std::min<std::size_t>((request.type & 0xF00) >> 8, choices.size() - 1);
    box.setDefaultButton(choices[def].button);
    Sync();
    auto answer = QMessageBox::StandardButton(box.exec());
    for (const Choice& c : choices)
        if (c.button == answer)
            return c.id;
    // Closed without a button: Cancel where there is one, else the only button.
    for (const Choice& c : choices)
        if (c.id == IDCANCEL)
            return IDCANCEL;
    return choices.size() == 1 ? choices[0].id : IDCANCEL;
}

bool Presenter::FileDialog(hv::ui::FileDialogRequest& request) {
    QStringList filters;
    for (const auto& [description, patterns] : request.filters)
        filters << Text(description.view()) + QStringLiteral(" (") +
                       Text(patterns.view()).replace(QLatin1Char(';'), QLatin1Char(' ')) + QStringLiteral(")");
    QString selected = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                           ? filters[request.filterIndex - 1]
                           : QString();
    QString start = Text(request.initialDir.view());
    if (!request.fileName.IsEmpty())
        start =
            start.isEmpty() ? Text(request.fileName.view()) : start + QLatin1Char('/') + Text(request.fileName.view());
    QString title = Text(request.title.view());
    QString filter = filters.join(QStringLiteral(";;"));
    QStringList chosen;
    if (request.open && (request.flags & OFN_ALLOWMULTISELECT))
        chosen = QFileDialog::getOpenFileNames(nullptr, title, start, filter, &selected);
    else if (request.open)
        chosen << QFileDialog::getOpenFileName(nullptr, title, start, filter, &selected);
    else
        chosen << QFileDialog::getSaveFileName(nullptr, title, start, filter, &selected);
    chosen.removeAll(QString());
    if (chosen.isEmpty())
        return false;
    request.paths.clear();
    for (const QString& path : chosen)
        request.paths.emplace_back(Cp932(path).c_str());
    request.filterIndex = std::max(1, int(filters.indexOf(selected)) + 1);
    return true;
}

bool Presenter::FolderDialog(hv::ui::FolderDialogRequest& request) {
    QString folder =
        QFileDialog::getExistingDirectory(nullptr, Text(request.title.view()), Text(request.initialFolder.view()));
    if (folder.isEmpty())
        return false;
    request.folder = Cp932(folder).c_str();
    return true;
}

bool Presenter::ColorDialog(hv::ui::ColorDialogRequest& request) {
    QColor color = QColorDialog::getColor(Color(request.color));
    if (!color.isValid())
        return false;
    request.color = RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
    return true;
}

} // namespace hv::qt

namespace hv::ui {

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

namespace {

// Creating the application object sets the process locale from the environment; the numbers the system
// writes and reads keep "." all the same. Qt calls this inside every QApplication constructor, whoever
// makes it.
void KeepNumbersClassic() {
    hv::KeepNumericLocaleC();
}
Q_COREAPP_STARTUP_FUNCTION(KeepNumbersClassic)

} // namespace

bool InstallDefaultDriver(int& argc, char** argv) {
    if (!DisplayAvailable()) {
        SetDriver(nullptr);
        return false;
    }
    if (!QApplication::instance())
        new QApplication(argc, argv); // lives as long as the program
    static auto* presenter = new hv::qt::Presenter;
    SetDriver(presenter);
    return true;
}

} // namespace hv::ui
