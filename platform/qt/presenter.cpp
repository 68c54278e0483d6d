#include "platform/qt/presenter.h"

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/qt/convert.h"
#include "platform/qt/droplist.h"
#include "platform/qt/fields.h"
#include "platform/qt/painting.h"
#include "platform/qt/scrollbars.h"
#include "platform/qt/trackbar.h"
#include "platform/qt/windowpixels.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/editfield.h"
#include "platform/ui/user.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <map>
#include <future>
#include <mutex>
#include <utility>
#include <cstdlib>

namespace hv::qt {
namespace {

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

UINT Keys(Qt::KeyboardModifiers modifiers) {
    return UINT((modifiers & Qt::ControlModifier) ? MK_CONTROL : 0) |
           UINT((modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0);
}

bool IsField(HWND hwnd) {
    const hv::ui::EditField* field = nullptr;
    hv::ui::FieldSpec spec;
    return hwnd && hv::ui::ShownField(hwnd, field, spec);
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
        // The top-level window takes the keyboard and the input method for the model's focus.
        setAttribute(Qt::WA_InputMethodEnabled, parent == nullptr);
        std::string cls = ClassOf(hwnd);
        DWORD type = StyleOf(hwnd) & BS_TYPEMASK;
        bool passive = (cls == WC_BUTTON && type == BS_GROUPBOX) || (cls == WC_STATIC && !(StyleOf(hwnd) & SS_NOTIFY) &&
                                                                     (StyleOf(hwnd) & SS_TYPEMASK) != SS_OWNERDRAW);
        setAttribute(Qt::WA_TransparentForMouseEvents, passive);
        setAcceptDrops(true);
    }
    HWND Hwnd() const { return hwnd_; }
    // Takes the model's revision of the window; true when it moved on since the last one taken.
    bool TakeRevision(unsigned revision) {
        if (revision == revision_)
            return false;
        revision_ = revision;
        return true;
    }
    // The children's order the widget last stacked (bottom first), so that a sync restacks only
    // when it changed.
    std::vector<HWND> stack;
    // The geometry Sync last gave the window, so that only a user's move or resize reaches the model.
    QRect placed;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool) override { return false; } // Tab belongs to the model's dialog manager
    // The model shows which control has the focus (Sync repaints the two that change); Qt's own
    // handling repainted the whole window each time it gained or lost the keyboard focus, so a new
    // window was painted a second time, identically, as the window system gave it the focus.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FollowUserGeometry();
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PaintStandard(QPainter& p);
    void After() { presenter_.Sync(); }
    // Mouse messages go to the window that holds the capture, in its client coordinates.
    bool ToCapture(QMouseEvent* event, UINT message);
    // The model's Shift and Control keys follow the desktop's before a key goes on.
    void FollowModifiers(Qt::KeyboardModifiers modifiers, int except);
    // A press on a list view's column header: a click on a column or a drag of its right edge.
    bool HeaderPress(QPoint at);
    bool HeaderRelease(QPoint at);
    HWND hwnd_;
    QPoint pressAt_;
    int pressRow_ = -1;       // the list row a press began on, until it moves into a drag
    int headerColumn_ = -1;   // the column a press on the header began on
    bool headerEdge_ = false; // ... on its right edge: the release sets its width
    int headerWidth_ = 0;
    ScrollBarMouse scrollBar_; // a press on the window's scroll bar and its thumb's drag
    Presenter& presenter_;
    unsigned revision_ = ~0u;
};

void ModelWidget::paintEvent(QPaintEvent*) {
    if (!::IsWindow(hwnd_))
        return;
    QPainter p(this);
    p.setFont(WindowFont(hwnd_));
    // What the window's painting touches in the model is no change to show: no repaint follows.
    presenter_.painting_ = true;
    std::vector<hv::ui::DrawOp> ops = hv::ui::PaintWindow(hwnd_);
    if (ops.empty())
        PaintStandard(p);
    presenter_.painting_ = false;
    TakeRevision(hv::ui::GetWindowRevision(hwnd_));
    if (!ops.empty()) {
        PaintOps(p, ops);
        // A list view with the focus shows it even where it marks no row (it has none, or none is
        // focused): a dotted frame inside its edge.
        if (::GetFocus() == hwnd_ && ClassOf(hwnd_) == WC_LISTVIEW &&
            std::none_of(ops.begin(), ops.end(),
                         [](const hv::ui::DrawOp& op) { return op.kind == hv::ui::DrawOp::FocusRect; })) {
            p.setClipping(false);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(2, 2, -3, -3));
        }
        if ((StyleOf(hwnd_) & WS_BORDER) || (::GetWindowLong(hwnd_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) {
            p.setClipping(false);
            p.setPen(QColor(122, 122, 122));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    if (parentWidget()) {
        p.setClipping(false);
        PaintVerticalBar(p, hwnd_, *this);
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
    bool focused = ::GetFocus() == hwnd_;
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
        if (focused)
            o.state |= QStyle::State_HasFocus;
        if (::SendMessage(hwnd_, BM_GETSTATE, 0, 0) & BST_PUSHED)
            o.state |= QStyle::State_Sunken;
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
        if (focused && type != BS_GROUPBOX) {
            // The dotted focus rectangle: inside a push button's face, around a check box's or a
            // radio button's text.
            QRect mark = r.adjusted(3, 3, -4, -4);
            if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
                type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
                bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
                QRect label =
                    st->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, this);
                int w = std::min(label.width(), p.fontMetrics().horizontalAdvance(o.text) + 4);
                int h = std::min(label.height(), p.fontMetrics().height() + 2);
                mark = QRect(label.left(), label.top() + (label.height() - h) / 2, std::max(w, 4), h);
            }
            p.setPen(QPen(ink, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(mark);
        }
        return;
    }
    if (cls == WC_STATIC) {
        DWORD type = style & SS_TYPEMASK;
        // The brush fills the face; the text mode only decides whether the text has a background.
        if (fill)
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
            // A sunken edge only frames a text static: its text is drawn inside the frame.
            if (!(style & SS_SUNKEN) || QString(text).isEmpty())
                return;
            r = r.adjusted(3, 3, -3, -3);
        }
        p.setPen(ink);
        int align = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        if (style & SS_CENTERIMAGE)
            align |= Qt::AlignVCenter;
        QString shown = QString(text).remove(QLatin1Char('&'));
        if (style & SS_ELLIPSISMASK) // one line, cut with "..." where it runs out of room
            shown = p.fontMetrics().elidedText(
                shown, (style & SS_ELLIPSISMASK) == SS_PATHELLIPSIS ? Qt::ElideMiddle : Qt::ElideRight, r.width());
        else if (type != SS_LEFTNOWORDWRAP)
            align |= Qt::TextWordWrap;
        p.drawText(r, align, shown);
        return;
    }
    if (cls == WC_EDIT || cls == RICHEDIT_CLASS) {
        bool readOnly = style & ES_READONLY;
        p.fillRect(r, fill ? Color(colors.brush) : (readOnly || !enabled ? face : QColor(Qt::white)));
        p.setPen(focused ? Color(::GetSysColor(COLOR_HIGHLIGHT)) : QColor(122, 122, 122));
        if ((style & WS_BORDER) || (GetWindowLong(hwnd_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
            p.drawRect(r.adjusted(0, 0, -1, -1));
        PaintField(p, hwnd_, ink, focused, presenter_.preeditWindow_ == hwnd_ ? presenter_.preedit_ : QString());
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
        o.rect = QRect(0, 0, width(), std::min(height(), hv::ui::kComboFieldHeight));
        if (fill) { // the colours the box's parent (or the box itself) gives it
            o.palette.setColor(QPalette::Base, Color(colors.brush));
            o.palette.setColor(QPalette::Button, Color(colors.brush));
            o.palette.setColor(QPalette::Window, Color(colors.brush));
        }
        o.editable = (style & 0x3) != CBS_DROPDOWNLIST;
        o.currentText = o.editable ? QString() : Text(current.view());
        QImage image = ComboItemImage(hwnd_, sel);
        if (!image.isNull()) {
            o.currentIcon = QIcon(QPixmap::fromImage(image));
            o.iconSize = image.size();
        } else if (!o.editable) {
            // The text where the list's rows show it: after a picture's room once any item has a picture.
            if (const QSize room = ComboPictureRoom(hwnd_); !room.isEmpty()) {
                QPixmap blank(room);
                blank.fill(Qt::transparent);
                o.currentIcon = QIcon(blank);
                o.iconSize = room;
            }
        }
        if (focused)
            o.state |= QStyle::State_HasFocus;
        if (hv::ui::IsOwnerDrawnCombo(hwnd_) && !o.editable) {
            // The parent draws the current item into the field, left of the button; an editable
            // box shows its edit text as any other does (the parent draws only the list's items).
            o.currentText.clear();
            st->drawComplexControl(QStyle::CC_ComboBox, &o, &p, this);
            QRect field = st->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
            RECT item{field.left(), field.top(), field.right() + 1, field.bottom() + 1};
            UINT state = ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0);
            if (sel >= 0)
                PaintOps(p, hv::ui::PaintComboItem(hwnd_, sel, item, state));
            return;
        }
        st->drawComplexControl(QStyle::CC_ComboBox, &o, &p, this);
        if (o.editable) {
            PaintField(p, hwnd_, ink, focused, presenter_.preeditWindow_ == hwnd_ ? presenter_.preedit_ : QString());
            return;
        }
        if (focused) {
            // A focused drop-down list shows its text in the selection's colours.
            QRect field = st->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
            p.fillRect(field.adjusted(1, 2, -1, -2), Color(::GetSysColor(COLOR_HIGHLIGHT)));
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                o.palette.setColor(role, Color(::GetSysColor(COLOR_HIGHLIGHTTEXT)));
        }
        st->drawControl(QStyle::CE_ComboBoxLabel, &o, &p, this);
        return;
    }
    if (cls == WC_LISTBOX) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hwnd_));
        p.fillRect(r, Qt::white);
        p.setPen(QColor(122, 122, 122));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        int h = int(::SendMessage(hwnd_, LB_GETITEMHEIGHT, 0, 0));
        QRect bar = VerticalBarRect(hwnd_);
        int right = bar.isEmpty() ? width() - 1 : bar.left();
        p.setClipRect(QRect(1, 1, width() - 2, height() - 2));
        int caret = int(::SendMessage(hwnd_, LB_GETCARETINDEX, 0, 0));
        for (int i = list->GetTopIndex(), y = 1; i < list->GetCount() && y < height(); ++i, y += h) {
            CString item;
            list->GetText(i, item);
            bool selected = list->GetSel(i) > 0;
            if (selected)
                p.fillRect(QRect(1, y, right - 1, h), Color(::GetSysColor(COLOR_HIGHLIGHT)));
            p.setPen(selected ? QColor(Qt::white) : ink);
            p.drawText(QRect(4, y, right - 7, h), Qt::AlignVCenter | Qt::AlignLeft, Text(item.view()));
            if (focused && i == std::max(caret, 0)) { // the focus rectangle on the current item
                p.setPen(QPen(selected ? QColor(Qt::white) : ink, 1, Qt::DotLine));
                p.drawRect(QRect(1, y, right - 2, h - 1));
            }
        }
        if (focused && list->GetCount() == 0) {
            p.setPen(QPen(ink, 1, Qt::DotLine));
            p.drawRect(QRect(1, 1, right - 2, h - 1));
        }
        p.setClipping(false);
        return;
    }
    if (cls == TRACKBAR_CLASS && !(style & TBS_VERT)) {
        PaintTrackbar(p, hwnd_, *this);
        return;
    }
    if (cls == TRACKBAR_CLASS) {
        auto* slider = static_cast<CSliderCtrl*>(CWnd::FromHandle(hwnd_));
        QStyleOptionSlider o;
        o.initFrom(this);
        o.orientation = Qt::Vertical;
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
        o.progress = std::clamp(progress->GetPos(), std::min(lower, upper), std::max(lower, upper));
        o.textVisible = false;
        // Left to right, unless the bar stands upright.
        if (style & PBS_VERTICAL)
            o.state &= ~QStyle::State_Horizontal;
        else
            o.state |= QStyle::State_Horizontal;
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
            if (focused && i == current) {
                p.setPen(QPen(ink, 1, Qt::DotLine));
                p.drawRect(t.adjusted(3, 3, -4, -3));
            }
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
    if (scrollBar_.Press(hwnd_, *this, at) || HeaderPress(at)) {
        After();
        return;
    }
    if (cls == WC_LISTVIEW) {
        // The release decides a press on a row of a multiple selection (it may start a drag).
        pressAt_ = at;
        pressRow_ = static_cast<CListCtrl*>(CWnd::FromHandle(hwnd_))->HitTest(CPoint(pt));
        user::MouseDown(hwnd_, pt, Keys(event->modifiers()));
    } else if (cls == WC_TREEVIEW) {
        user::ClickTreeAt(hwnd_, pt);
    } else if (cls == WC_LISTBOX) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hwnd_));
        int index = list->GetTopIndex() + (pt.y - 1) / int(::SendMessage(hwnd_, LB_GETITEMHEIGHT, 0, 0));
        if (index >= 0 && index < list->GetCount())
            user::SelectItem(hwnd_, index);
    } else if (cls == WC_COMBOBOX || cls == WC_COMBOBOXEX) {
        // The text field of an editable box takes the press; the button (or a drop-down list box
        // anywhere) opens the list.
        const hv::ui::EditField* field = nullptr;
        hv::ui::FieldSpec spec;
        if (hv::ui::ShownField(hwnd_, field, spec) && pt.x < spec.area.right)
            user::MouseDown(hwnd_, pt, Keys(event->modifiers()));
        else if (presenter_.DropDownList() && presenter_.dropList_->Combo() == hwnd_)
            presenter_.dropList_->hide();
        else
            presenter_.OpenDropList(hwnd_);
    } else if (cls == WC_TABCONTROL) {
        std::vector<QRect> tabs = TabRects(hwnd_, fontMetrics());
        for (int i = 0; i < int(tabs.size()); ++i)
            if (tabs[std::size_t(i)].contains(at))
                user::SelectTab(hwnd_, i);
    } else if (cls == TRACKBAR_CLASS) {
        // The trackbar takes the thumb or pages toward the press, and holds the mouse: the moves
        // and the release reach it through the capture.
        user::MouseDown(hwnd_, pt, Keys(event->modifiers()));
    } else if (cls == UPDOWN_CLASS) {
        user::ClickSpin(hwnd_, at.y() < height() / 2 ? +1 : -1);
    } else if (cls == TOOLBARCLASSNAME) {
        auto buttons = hv::ui::ToolButtons(hwnd_);
        std::vector<QRect> rects = ToolRects(hwnd_);
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i].contains(at))
                user::ClickToolButton(hwnd_, buttons[i].command);
    } else if (cls == WC_EDIT || cls == RICHEDIT_CLASS) {
        user::MouseDown(hwnd_, pt, Keys(event->modifiers()));
    } else if (parentWidget()) {
        user::Click(hwnd_);
    }
    After();
}

bool ModelWidget::HeaderPress(QPoint at) {
    HWND list = ClassOf(hwnd_) == WC_HEADER ? ::GetParent(hwnd_) : hwnd_;
    if (ClassOf(list) != WC_LISTVIEW || at.y() >= hv::ui::ListViewHeaderHeight(list))
        return false;
    auto* view = static_cast<CListCtrl*>(CWnd::FromHandle(list));
    headerColumn_ = -1;
    int left = 0;
    for (int c = 0; c < view->GetHeaderCtrl()->GetItemCount(); ++c) {
        int width = view->GetColumnWidth(c);
        // A press within a few pixels of a column's right edge takes the edge.
        if (std::abs(at.x() - (left + width)) <= 3) {
            headerColumn_ = c;
            headerEdge_ = true;
            headerWidth_ = width;
        } else if (headerColumn_ < 0 && at.x() >= left && at.x() < left + width) {
            headerColumn_ = c;
            headerEdge_ = false;
        }
        left += width;
    }
    pressAt_ = at;
    return true;
}

bool ModelWidget::HeaderRelease(QPoint at) {
    int column = std::exchange(headerColumn_, -1);
    if (column < 0)
        return false;
    HWND list = ClassOf(hwnd_) == WC_HEADER ? ::GetParent(hwnd_) : hwnd_;
    if (headerEdge_)
        hv::ui::user::DragColumnWidth(list, column, std::max(0, headerWidth_ + at.x() - pressAt_.x()));
    else if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance())
        hv::ui::user::ClickColumn(list, column);
    return true;
}

void ModelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!::IsWindow(hwnd_))
        return;
    std::string cls = ClassOf(hwnd_);
    QPoint at = event->position().toPoint();
    const hv::ui::EditField* field = nullptr;
    hv::ui::FieldSpec spec;
    if (VerticalBarRect(hwnd_).contains(at)) {
        mousePressEvent(event); // quick clicks on a scroll bar scroll twice
        return;
    }
    if (hv::ui::ShownField(hwnd_, field, spec) && at.x() < spec.area.right) {
        hv::ui::user::MouseDoubleClick(hwnd_, POINT{at.x(), at.y()}, Keys(event->modifiers()));
    } else if (cls == WC_LISTVIEW && at.y() >= hv::ui::ListViewHeaderHeight(hwnd_)) {
        hv::ui::user::DoubleClickAt(hwnd_, POINT{at.x(), at.y()});
    } else if (cls == WC_TREEVIEW) {
        hv::ui::user::DoubleClickTreeAt(hwnd_, POINT{at.x(), at.y()});
    } else if (cls == WC_LISTBOX) {
        auto* list = static_cast<CListBox*>(CWnd::FromHandle(hwnd_));
        int index = list->GetTopIndex() + (at.y() - 1) / int(::SendMessage(hwnd_, LB_GETITEMHEIGHT, 0, 0));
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
    if (scrollBar_.Move(hwnd_, *this, event->position().toPoint())) {
        After();
        return;
    }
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
    if (ClassOf(hwnd_) == WC_LISTBOX || (ClassOf(hwnd_) == WC_EDIT && (StyleOf(hwnd_) & ES_MULTILINE))) {
        ::SendMessage(hwnd_, WM_MOUSEWHEEL,
                      MAKEWPARAM(WORD(Keys(event->modifiers())), WORD(short(event->angleDelta().y()))), 0);
        After();
        return;
    }
    // Three rows a notch, no further than the last page.
    if (WheelScroll(hwnd_, event->angleDelta().y()))
        After();
}

void ModelWidget::mouseReleaseEvent(QMouseEvent* event) {
    pressRow_ = -1;
    if (event->button() != Qt::LeftButton || !::IsWindow(hwnd_))
        return;
    if (scrollBar_.Release()) {
        After();
        return;
    }
    if (HeaderRelease(event->position().toPoint())) {
        After();
        return;
    }
    if (!ToCapture(event, WM_LBUTTONUP)) {
        if (ClassOf(hwnd_) != WC_LISTVIEW)
            return;
        QPoint at = event->position().toPoint();
        hv::ui::user::MouseUp(hwnd_, POINT{at.x(), at.y()}, Keys(event->modifiers()));
    }
    After();
}

void ModelWidget::FollowModifiers(Qt::KeyboardModifiers modifiers, int except) {
    struct Modifier {
        Qt::KeyboardModifier qt;
        int vk;
    };
    for (Modifier m : {Modifier{Qt::ShiftModifier, VK_SHIFT}, Modifier{Qt::ControlModifier, VK_CONTROL}}) {
        if (m.vk == except)
            continue;
        bool down = modifiers & m.qt;
        bool held = ::GetKeyState(m.vk) & 0x8000;
        if (down && !held)
            hv::ui::user::KeyDown(hwnd_, m.vk);
        else if (!down && held)
            hv::ui::user::KeyUp(hwnd_, m.vk);
    }
}

void ModelWidget::keyPressEvent(QKeyEvent* event) {
    int vk = VirtualKeyOf(*event);
    // Backtab is Shift+Tab whether or not the event carries the Shift modifier.
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    FollowModifiers(modifiers, vk);
    if (!vk || !::IsWindow(hwnd_)) {
        After();
        return;
    }
    // The character the desktop's layout gives the key; one CP932 cannot hold is refused.
    std::string character;
    QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        bool ok = false;
        character = cp932::FromUtf8(text.toStdString(), &ok);
        if (!ok) {
            ::MessageBeep(0);
            character.clear();
            if (vk == VK_PACKET) {
                After();
                return;
            }
        }
    }
    HWND focus = ::GetFocus();
    std::string cls = focus ? ClassOf(focus) : std::string();
    bool alt = event->modifiers() & Qt::AltModifier;
    if ((cls == WC_COMBOBOX || cls == WC_COMBOBOXEX) && (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP)))) {
        presenter_.OpenDropList(focus); // F4 and Alt+Down open a combo box's list
    } else {
        hv::ui::user::KeyDown(hwnd_, vk, character, event->isAutoRepeat());
    }
    After();
}

void ModelWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat())
        return;
    int vk = VirtualKeyOf(*event);
    if (vk && ::IsWindow(hwnd_))
        hv::ui::user::KeyUp(hwnd_, vk);
    FollowModifiers(event->modifiers(), vk);
    After();
}

void ModelWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        presenter_.preedit_.clear();
        hv::ui::user::InputMethodText(hwnd_, event->commitString().toStdString());
    }
    HWND focus = ::GetFocus();
    presenter_.preeditWindow_ = focus;
    presenter_.preedit_ = event->preeditString();
    if (QWidget* field = presenter_.WidgetFor(focus))
        field->update();
    event->accept();
    After();
}

QVariant ModelWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    HWND focus = ::GetFocus();
    bool field = IsField(focus) && ::IsChild(hwnd_, focus);
    switch (query) {
    case Qt::ImEnabled:
        return field;
    case Qt::ImCursorRectangle: {
        QWidget* widget = field ? presenter_.WidgetFor(focus) : nullptr;
        if (!widget)
            return QRect();
        return FieldCaretRect(focus).translated(widget->mapTo(this, QPoint(0, 0)));
    }
    case Qt::ImHints:
        return field && (StyleOf(focus) & ES_PASSWORD) && ClassOf(focus) == WC_EDIT
                   ? int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText)
                   : int(Qt::ImhNone);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void ModelWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowUserGeometry();
}

void ModelWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FollowUserGeometry();
}

// A top-level window the user moved or resized: the model's rectangle follows (the outer one; the
// widget is the client area), so that the next sync keeps the window where the user put it.
void ModelWidget::FollowUserGeometry() {
    if (parentWidget() || !::IsWindow(hwnd_) || geometry() == placed)
        return;
    placed = geometry();
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, StyleOf(hwnd_), FALSE, DWORD(::GetWindowLong(hwnd_, GWL_EXSTYLE)));
    RECT now;
    ::GetWindowRect(hwnd_, &now);
    POINT topLeft{placed.x() + frame.left, placed.y() + frame.top};
    SIZE size{placed.width() + frame.right - frame.left, placed.height() + frame.bottom - frame.top};
    if (topLeft.x != now.left || topLeft.y != now.top)
        hv::ui::user::MoveWindowTo(hwnd_, topLeft);
    if (size.cx != now.right - now.left || size.cy != now.bottom - now.top)
        hv::ui::user::ResizeWindow(hwnd_, size);
    presenter_.dirty_ = true; // a size the model keeps to its limits goes back to the widget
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

Presenter::Presenter() : waker_(std::make_unique<QObject>()) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect all = screen->geometry(), work = screen->availableGeometry();
        hv::ui::SetScreen(RECT{all.left(), all.top(), all.left() + all.width(), all.top() + all.height()},
                          RECT{work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
    }
    UseDesktopClipboard(true);
    InstallQtTranslations(UserInterfaceLocale());
}

Presenter::~Presenter() {
    UseDesktopClipboard(false);
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
    if (dropList_)
        dropList_->Forget();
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
    if (!painting_)
        ScheduleSync();
}

void Presenter::WindowDestroyed(HWND hwnd) {
    if (dropList_ && dropList_->Combo() == hwnd)
        dropList_->Forget();
    if (preeditWindow_ == hwnd) {
        preeditWindow_ = nullptr;
        preedit_.clear();
    }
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
    dirty_ = true;
    if (syncScheduled_)
        return;
    syncScheduled_ = true;
    QTimer::singleShot(0, waker_.get(), [this] { Sync(); });
}

QWidget* Presenter::WidgetFor(HWND hwnd) const {
    auto it = widgets_.find(hwnd);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* Presenter::DropDownList() const {
    return dropList_ && dropList_->isVisible() ? dropList_.get() : nullptr;
}

ModelWidget* Presenter::Ensure(HWND hwnd, ModelWidget* parent) {
    QWidget* within = parent ? static_cast<QWidget*>(parent) : hwnd == hostedWindow_ ? host_ : nullptr;
    auto it = widgets_.find(hwnd);
    if (it != widgets_.end() && it->second->parentWidget() == within)
        return it->second;
    if (it != widgets_.end()) { // moved to another parent
        it->second->hide();
        it->second->deleteLater();
        widgets_.erase(it);
    }
    auto* widget = new ModelWidget(hwnd, within, *this);
    widgets_[hwnd] = widget;
    return widget;
}

// A top-level window's frame: the title bar's buttons its style names and, for a window with an
// owner, a dialog that stays above the owner's window (centred on it unless placed).
void Presenter::Decorate(HWND hwnd, QWidget& w) {
    HWND owner = ::GetWindow(hwnd, GW_OWNER);
    while (owner && (StyleOf(owner) & WS_CHILD))
        owner = ::GetParent(owner);
    DWORD style = StyleOf(hwnd);
    Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (w.parentWidget()) // hosted inside a Qt dialog
        return;
    // Qt adds flags of its own to those set: the ones set last are kept beside them.
    const char* const kSet = "hvWindowFlags";
    if (w.property(kSet).toInt() != int(flags)) {
        bool shown = w.isVisible();
        w.setWindowFlags(flags); // hides the window
        w.setProperty(kSet, int(flags));
        if (shown)
            w.show();
    }
    MakeTransient(w, owner);
}

void Presenter::MakeTransient(QWidget& w, HWND owner) {
    while (owner && (StyleOf(owner) & WS_CHILD))
        owner = ::GetParent(owner);
    QWidget* ownerWidget = owner ? WidgetFor(owner) : nullptr;
    QWindow* ownerWindow = nullptr;
    if (ownerWidget && !ownerWidget->parentWidget()) {
        ownerWidget->winId(); // the owner's native window, so that the dialog can name it
        ownerWindow = ownerWidget->windowHandle();
    }
    w.winId();
    if (QWindow* window = w.windowHandle(); window && window->transientParent() != ownerWindow)
        window->setTransientParent(ownerWindow);
}

void Presenter::Sync() {
    syncScheduled_ = false;
    // The control that lost the focus and the one that has it show it, whether or not anything
    // else changed.
    if (HWND focus = ::GetFocus(); focus != focusShown_) {
        for (HWND changed : {std::exchange(focusShown_, focus), focus})
            if (QWidget* w = WidgetFor(changed))
                w->update();
    }
    if (!dirty_)
        return;
    dirty_ = false;
    // Children bottom of the z-order first, so that each later one lies above; group boxes stay
    // below the controls they frame. A widget is moved, enabled, titled or restacked only when that
    // changed: each of those is an event of its own in Qt.
    std::function<void(HWND, ModelWidget*)> place = [&](HWND hwnd, ModelWidget* parent) {
        ModelWidget* w = Ensure(hwnd, parent);
        RECT rect;
        ::GetWindowRect(hwnd, &rect);
        QRect target;
        if (parent) {
            POINT origin{rect.left, rect.top};
            ::ScreenToClient(::GetParent(hwnd), &origin);
            target = QRect(origin.x, origin.y, rect.right - rect.left, rect.bottom - rect.top);
            // A closed drop-down combo box is its field: the rest of its rectangle is the height of
            // its list, and the controls there take their own clicks.
            std::string cls = ClassOf(hwnd);
            if ((cls == WC_COMBOBOX || cls == WC_COMBOBOXEX) && (StyleOf(hwnd) & 0x3) != CBS_SIMPLE)
                target.setHeight(std::min(target.height(), hv::ui::kComboFieldHeight));
        } else {
            Decorate(hwnd, *w);
            RECT client;
            ::GetClientRect(hwnd, &client);
            POINT origin{0, 0};
            ::ClientToScreen(hwnd, &origin);
            target = QRect(origin.x, origin.y, client.right, client.bottom);
            QString title = Text(WindowText(hwnd));
            if (w->windowTitle() != title)
                w->setWindowTitle(title);
            if (StyleOf(hwnd) & WS_THICKFRAME) {
                MINMAXINFO limits = hv::ui::GetMinMaxInfo(hwnd);
                RECT frame{0, 0, 0, 0};
                ::AdjustWindowRectEx(&frame, StyleOf(hwnd), FALSE, DWORD(::GetWindowLong(hwnd, GWL_EXSTYLE)));
                QSize least(std::max(0, int(limits.ptMinTrackSize.x - (frame.right - frame.left))),
                            std::max(0, int(limits.ptMinTrackSize.y - (frame.bottom - frame.top))));
                if (w->minimumSize() != least || w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
                    w->setMinimumSize(least);
                    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                }
            } else if (w->minimumSize() != target.size() || w->maximumSize() != target.size()) {
                w->setFixedSize(target.size());
            }
        }
        if (!parent && w->parentWidget())
            target.moveTo(0, 0); // a hosted window lies at the top left of its host
        w->placed = target;
        if (w->geometry() != target)
            w->setGeometry(target);
        if (!parent && !w->parentWidget())
            if (std::future<void> ready = PrepareWindowPixels(*w); ready.valid())
                preparingPixels_.push_back(std::move(ready));
        bool enabled = ::IsWindowEnabled(hwnd);
        if (w->isEnabled() != enabled)
            w->setEnabled(enabled);
        std::vector<HWND> children;
        for (HWND c = ::GetWindow(hwnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            children.push_back(c);
        std::vector<HWND> shown;
        for (auto c = children.rbegin(); c != children.rend(); ++c) {
            if (!(::GetWindowLong(*c, GWL_STYLE) & WS_VISIBLE)) {
                if (QWidget* hidden = WidgetFor(*c); hidden && !hidden->isHidden())
                    hidden->hide();
                continue;
            }
            bool isNew = !WidgetFor(*c);
            place(*c, w);
            QWidget* cw = WidgetFor(*c);
            if (isNew || cw->isHidden()) {
                cw->show();
                w->stack.clear(); // a newly shown widget takes its place in the stack
            }
            shown.push_back(*c);
        }
        if (shown != w->stack) {
            for (HWND c : shown)
                WidgetFor(c)->raise();
            for (HWND c : shown)
                if (ClassOf(c) == WC_BUTTON && (StyleOf(c) & BS_TYPEMASK) == BS_GROUPBOX)
                    WidgetFor(c)->lower();
            w->stack = std::move(shown);
        }
        if (!parent && !w->isVisible())
            w->show();
    };
    for (HWND top : hv::ui::TopLevelWindows()) {
        if (::IsWindowVisible(top))
            place(top, nullptr);
        else if (QWidget* w = WidgetFor(top); w && !w->isHidden())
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
        if (widget->TakeRevision(hv::ui::GetWindowRevision(hwnd)))
            widget->update();
    // A list the model closed (or whose box went) closes here too.
    if (dropList_ && dropList_->isVisible() &&
        (!::IsWindow(dropList_->Combo()) || !::SendMessage(dropList_->Combo(), CB_GETDROPPEDSTATE, 0, 0)))
        dropList_->Forget();
    // The input method hears of a new focus and of the caret's place.
    HWND focus = ::GetFocus();
    if (focus != focus_) {
        focus_ = focus;
        if (preeditWindow_ != focus) {
            preeditWindow_ = nullptr;
            preedit_.clear();
        }
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints | Qt::ImCursorRectangle);
    } else if (IsField(focus)) {
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }
    UpdateCursor();
    // Nothing paints into a window, resizes it or lets it go during a Sync: the pixels prepared above
    // are ready before anything can.
    for (std::future<void>& ready : preparingPixels_)
        ready.wait();
    preparingPixels_.clear();
}

void Presenter::UpdateCursor() {
    bool wait = hv::ui::WaitCursorDepth() > 0;
    if (wait == waitCursor_)
        return;
    waitCursor_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Presenter::CursorChanged() {
    // From another thread the cursor changes on the presenter's, when it next looks at its events.
    if (QThread::currentThread() == waker_->thread())
        UpdateCursor();
    else
        QMetaObject::invokeMethod(
            waker_.get(), [this] { UpdateCursor(); }, Qt::QueuedConnection);
}

void Presenter::OpenDropList(HWND combo) {
    if (!hv::ui::user::OpenDropDown(combo)) // CBN_DROPDOWN: the parent may fill the list now
        return;
    Sync();
    QWidget* under = WidgetFor(combo);
    if (!::IsWindow(combo) || !under || !::SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0))
        return;
    if (!dropList_)
        dropList_ = std::make_unique<DropList>(*this);
    dropList_->Open(combo, under);
}

void Presenter::Idle(HWND) {
    Sync();
    WaitForWork();
}

int Presenter::RunDialog(QDialog& dialog, HWND owner) {
    // As a Win32 message box's own loop does, the model's posted messages and timers go on while
    // the dialog waits for its user.
    std::optional<int> result;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&](int r) { result = r; });
    dialog.setWindowModality(Qt::ApplicationModal);
    Sync();
    MakeTransient(dialog, owner); // above the window it belongs to
    // ... and above a dialog of Qt's that is open meanwhile (a question about the file chosen in it).
    if (QWidget* open = QApplication::activeModalWidget(); open && open != &dialog && open->isVisible()) {
        open->winId();
        if (dialog.windowHandle() && open->windowHandle())
            dialog.windowHandle()->setTransientParent(open->windowHandle());
    }
    dialog.show();
    while (!result) {
        MSG msg;
        if (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(int(msg.wParam)); // for the loop outside, as a modal loop leaves it
                dialog.reject();
                break;
            }
            hv::ui::TranslateAndDispatch(msg);
            continue;
        }
        Sync();
        WaitForWork();
    }
    dialog.hide();
    return result.value_or(QDialog::Rejected);
}

void Presenter::WaitForWork() {
    if (hv::ui::PostedMessageElseMarkIdle())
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
    // Sleeps until input, a posted message (Wake) or the timer; then the model's loop looks again.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Presenter::Wake() {
    // Safe from any thread: an event queued for the presenter's thread ends the wait.
    QMetaObject::invokeMethod(
        waker_.get(), [] {}, Qt::QueuedConnection);
}

void Presenter::Unhost() {
    if (!host_)
        return;
    // The window outlives the dialog by a moment: its widget leaves the host before the host goes.
    if (auto it = widgets_.find(hostedWindow_); it != widgets_.end()) {
        it->second->hide();
        it->second->setParent(nullptr);
    }
    hostedWindow_ = nullptr;
    host_ = nullptr;
    dirty_ = true;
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

} // namespace hv::qt
