// A user at the Qt presenter: real key, input-method and mouse events reach the model's edits,
// dialogs and controls as the scripted driver's user does, the clipboard is the desktop's, and a
// window the user moves stays where it was put.

#include "platform/qt/presenter.h"

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/user.h"
#include "tests/platform/qt/qtuser.h"
#include "tests/platform/ui/keycases.h"
#include "tests/platform/ui/sampledlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QAbstractItemModel>
#include <QListView>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

void RegisterSampleTemplates(); // sampledlg.cpp

namespace {

using qtuser::Click;
using qtuser::Press;
using qtuser::Shown;
using qtuser::TheApp;

// The presenter, counting the beeps it would sound.
class CountingPresenter : public hv::qt::Presenter {
public:
    void Beep(UINT) override { ++beeps; }
    int beeps = 0;
};

std::string TextOf(HWND hwnd) {
    char buffer[256] = {};
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

std::pair<int, int> SelOf(HWND edit) {
    DWORD s = 0, e = 0;
    SendMessage(edit, EM_GETSEL, WPARAM(&s), LPARAM(&e));
    return {int(s), int(e)};
}

QPoint PosOf(HWND edit, int pos) {
    LRESULT p = SendMessage(edit, EM_POSFROMCHAR, WPARAM(pos), 0);
    return QPoint(short(LOWORD(p)), short(HIWORD(p)));
}

int QtKeyOf(int vk) {
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    switch (vk) {
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    default:
        ADD_FAILURE() << "no Qt key for " << vk;
        return 0;
    }
}

void PressVk(QWidget* window, int vk, bool control = false, bool shift = false) {
    Qt::KeyboardModifiers modifiers =
        (control ? Qt::ControlModifier : Qt::NoModifier) | (shift ? Qt::ShiftModifier : Qt::NoModifier);
    QString text;
    if (vk >= 'A' && vk <= 'Z' && !control)
        text = QChar(shift ? vk : vk - 'A' + 'a');
    else if (vk == VK_SPACE)
        text = QStringLiteral(" ");
    int key = vk == VK_TAB && shift ? int(Qt::Key_Backtab) : QtKeyOf(vk);
    Press(window, key, modifiers, text);
}

void Commit(QWidget* window, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(window, &event);
}

// Typed text: ASCII letters, digits and spaces at the keyboard, every other character committed by
// the input method.
void TypeText(QWidget* window, const char* utf8) {
    QString text = QString::fromUtf8(utf8);
    QString composed;
    for (QChar c : text) {
        bool ascii = c.unicode() < 0x80;
        if (!ascii) {
            composed += c;
            continue;
        }
        if (!composed.isEmpty())
            Commit(window, std::exchange(composed, QString()));
        char a = char(c.unicode());
        int key = a >= 'a' && a <= 'z'   ? Qt::Key_A + (a - 'a')
                  : a >= 'A' && a <= 'Z' ? Qt::Key_A + (a - 'A')
                  : a >= '0' && a <= '9' ? Qt::Key_0 + (a - '0')
                  : a == ' '             ? Qt::Key_Space
                                         : int(Qt::Key_Exclam);
        Press(window, key, a >= 'A' && a <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
    if (!composed.isEmpty())
        Commit(window, composed);
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TheApp();
        RegisterSampleTemplates();
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }
    // Runs step inside the modal loop of the next window, as a user acting on the shown window.
    void WhenShown(std::function<void()> step) {
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }
    QWidget* Window(HWND hwnd) const { return presenter.WidgetFor(hwnd); }

    CountingPresenter presenter;
};

// The table of keycases.h through Qt's events; the window layer's tests play it through the
// scripted driver with the same results.
TEST_F(InputTest, KeySequencesThroughQtEndAsThroughTheScriptedDriver) {
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    WhenShown([&] {
        QWidget* window = Window(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        for (const keycases::Case& c : keycases::Cases()) {
            SCOPED_TRACE(c.name);
            HWND edit = ::GetDlgItem(dialog.m_hWnd, c.edit);
            SendMessage(edit, EM_LIMITTEXT, keycases::kLimit, 0);
            SetWindowText(edit, cp932::FromUtf8(c.start).c_str());
            hv::ui::user::Focus(edit);
            SendMessage(edit, EM_SETSEL, WPARAM(c.selStart), LPARAM(c.selEnd));
            int beeps = presenter.beeps;
            for (const keycases::Step& step : c.steps) {
                if (step.text)
                    TypeText(window, step.text);
                else
                    PressVk(window, step.vk, step.control, step.shift);
            }
            EXPECT_EQ(cp932::ToUtf8(TextOf(edit)), c.text);
            EXPECT_EQ(SelOf(edit), std::make_pair(c.resultStart, c.resultEnd));
            EXPECT_EQ(presenter.beeps - beeps, c.beeps);
        }
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(InputTest, TabSpaceReturnAndEscapeThroughQt) {
    using keycases::IDC_LINE;
    using keycases::IDC_NOTE;
    struct Case {
        const char* name;
        std::function<void(QWidget*, HWND)> act;
        INT_PTR result;
        const char* note;
    } cases[] = {
        {"Tab goes to the multi-line edit, Return breaks its line, Shift+Tab comes back and Return is OK",
         [](QWidget* w, HWND dlg) {
             Press(w, Qt::Key_Tab);
             EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDC_NOTE));
             TypeText(w, "a");
             Press(w, Qt::Key_Return);
             TypeText(w, "b");
             Press(w, Qt::Key_Backtab, Qt::ShiftModifier);
             EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDC_LINE));
             Press(w, Qt::Key_Return);
         },
         IDOK, "a\r\nb"},
        {"Tab leaves the multi-line edit for OK and Cancel, and Space presses Cancel",
         [](QWidget* w, HWND dlg) {
             Press(w, Qt::Key_Tab);
             Press(w, Qt::Key_Tab);
             EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDOK));
             Press(w, Qt::Key_Tab);
             EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDCANCEL));
             Press(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         },
         IDCANCEL, ""},
        // Symptom: a Backtab event without the Shift modifier moved the focus forward.
        {"Backtab moves back even when the event carries no Shift modifier",
         [](QWidget* w, HWND dlg) {
             Press(w, Qt::Key_Tab);
             Press(w, Qt::Key_Tab);
             EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDOK));
             Press(w, Qt::Key_Backtab);
             EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDC_NOTE));
             Press(w, Qt::Key_Escape);
         },
         IDCANCEL, ""},
        {"Escape cancels from inside the multi-line edit",
         [](QWidget* w, HWND) {
             Press(w, Qt::Key_Tab);
             Press(w, Qt::Key_Escape);
         },
         IDCANCEL, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDialog dialog;
        dialog.InitModalIndirect(&keycases::kDialog);
        std::string note;
        WhenShown([&] {
            HWND noteEdit = ::GetDlgItem(dialog.m_hWnd, IDC_NOTE);
            c.act(Window(dialog.m_hWnd), dialog.m_hWnd);
            // An ended dialog is hidden, not gone, until DoModal returns.
            note = TextOf(noteEdit);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(note, c.note);
    }
}

TEST_F(InputTest, TextTravelsThroughTheDesktopsClipboard) {
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    WhenShown([&] {
        QWidget* window = Window(dialog.m_hWnd);
        HWND line = ::GetDlgItem(dialog.m_hWnd, keycases::IDC_LINE);
        HWND note = ::GetDlgItem(dialog.m_hWnd, keycases::IDC_NOTE);
        hv::ui::user::Focus(line);
        TypeText(window, "伝票 1");
        Press(window, Qt::Key_A, Qt::ControlModifier);
        Press(window, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("伝票 1"));
        // Another program's text, with a line break as the desktop writes it.
        QApplication::clipboard()->setText(QString::fromUtf8("外部\n次"));
        Press(window, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cp932::ToUtf8(TextOf(line)), "外部"); // a single-line edit takes the first line
        hv::ui::user::Focus(note);
        Press(window, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cp932::ToUtf8(TextOf(note)), "外部\r\n次");
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(InputTest, AClickPlacesTheCaretAndTheInputMethodComposesAtIt) {
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    WhenShown([&] {
        QWidget* window = Window(dialog.m_hWnd);
        HWND line = ::GetDlgItem(dialog.m_hWnd, keycases::IDC_LINE);
        SetWindowText(line, cp932::FromUtf8("入力欄").c_str());
        presenter.Sync();
        QWidget* field = Window(line);
        Click(field, PosOf(line, 2) + QPoint(1, 3));
        EXPECT_EQ(GetFocus(), line);
        EXPECT_EQ(SelOf(line), std::make_pair(2, 2));
        EXPECT_TRUE(window->inputMethodQuery(Qt::ImEnabled).toBool());
        QRect caret = window->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_EQ(caret.topLeft(), field->mapTo(window, PosOf(line, 2)));
        // While composing, the text shows at the caret but is not the field's yet.
        QInputMethodEvent composing(QString::fromUtf8("へんかん"), {});
        QApplication::sendEvent(window, &composing);
        EXPECT_EQ(cp932::ToUtf8(TextOf(line)), "入力欄");
        Commit(window, QString::fromUtf8("変換"));
        EXPECT_EQ(cp932::ToUtf8(TextOf(line)), "入変換力欄");
        EXPECT_EQ(SelOf(line), std::make_pair(6, 6));
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(InputTest, EditShowsItsCaretSelectionAndPreeditText) {
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    WhenShown([&] {
        QWidget* window = Window(dialog.m_hWnd);
        HWND line = ::GetDlgItem(dialog.m_hWnd, keycases::IDC_LINE);
        HWND note = ::GetDlgItem(dialog.m_hWnd, keycases::IDC_NOTE);
        SetWindowText(note, cp932::FromUtf8("複数行の\r\nメモ欄").c_str());
        SetWindowText(line, cp932::FromUtf8("選択した文字 and caret").c_str());
        hv::ui::user::Focus(line);
        SendMessage(line, EM_SETSEL, 18, 6); // "た文字 and c" selected, the caret at its start
        presenter.Sync();
        QApplication::processEvents();
        QImage shot = window->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_edit_caret_selection.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        // The selection's colour fills the selected characters; the caret is a dark line at its start.
        QWidget* field = Window(line);
        QPoint selected = field->mapTo(window, PosOf(line, 12) + QPoint(2, 2));
        COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
        EXPECT_EQ(QColor(shot.pixel(selected)),
                  QColor(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)));
        QPoint caret = field->mapTo(window, PosOf(line, 6) + QPoint(0, 5));
        EXPECT_LT(QColor(shot.pixel(caret)).lightness(), 60);
        // Pre-edit text of the input method in the multi-line edit.
        hv::ui::user::Focus(note);
        SendMessage(note, EM_SETSEL, 8, 8);
        QInputMethodEvent composing(QString::fromUtf8("にゅうりょく"), {});
        QApplication::sendEvent(window, &composing);
        presenter.Sync();
        QImage composed = window->grab().toImage();
        EXPECT_TRUE(composed.save(QString::fromStdString(std::string(HV_BINARY_DIR) + "/qt_edit_preedit.png"), "PNG"));
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(InputTest, AComboBoxListIsOpenWhileTheModalLoopGoesOn) {
    CSampleDlg dlg;
    bool timerFired = false;
    WhenShown([&] {
        HWND combo = ::GetDlgItem(dlg.m_hWnd, IDC_TRAY);
        Click(Window(combo), QPoint(5, 5));
        ASSERT_NE(presenter.DropDownList(), nullptr);
        EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
        static bool* fired = nullptr;
        fired = &timerFired;
        ::SetTimer(dlg.m_hWnd, 7, 10, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
            ::KillTimer(hwnd, id);
            *fired = true;
        });
        // Symptom: the list was a nested menu loop, and timers and posted messages waited for it.
        QTimer::singleShot(60, [&, combo] {
            EXPECT_TRUE(timerFired);
            auto* list = qobject_cast<QListView*>(presenter.DropDownList());
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->model()->rowCount(), 4);
            const QModelIndex bypass = list->model()->index(3, 0);
            EXPECT_EQ(bypass.data().toString().toStdString(), "Bypass");
            Click(list->viewport(), list->visualRect(bypass).center());
            EXPECT_EQ(presenter.DropDownList(), nullptr);
            EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 3);
            ::PostMessage(dlg.m_hWnd, WM_COMMAND, IDOK, 0);
        });
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_tray, 3);
    EXPECT_EQ(dlg.m_selChanges, 1);
}

const hv::DialogTemplate kListDialog = {612,
                                        "一覧",
                                        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                        0,
                                        0,
                                        160,
                                        90,
                                        "MS UI Gothic",
                                        9,
                                        {{201, WC_LISTVIEW, "", LVS_REPORT | WS_BORDER | WS_TABSTOP, 7, 7, 146, 76}}};

class CListDlg : public CDialog {
public:
    CListDlg() { InitModalIndirect(&kListDialog); }
    void OnColumnClick(NMHDR* hdr, LRESULT*) { clicked.push_back(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem); }
    std::vector<int> clicked;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CListDlg, CDialog)
ON_NOTIFY(LVN_COLUMNCLICK, 201, &CListDlg::OnColumnClick)
END_MESSAGE_MAP()

const hv::DialogTemplate kComboOverEditDialog = {
    613,
    "一覧",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    160,
    90,
    "MS UI Gothic",
    9,
    {{301, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 100, 70},
     {302, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 30, 100, 14}}};

// A closed drop-down box is its field alone: the room its template gives its list does not take
// the clicks of the controls below it.
TEST_F(InputTest, AClosedComboBoxLeavesTheClicksBelowItsField) {
    CDialog dialog;
    dialog.InitModalIndirect(&kComboOverEditDialog);
    WhenShown([&] {
        QWidget* window = Window(dialog.m_hWnd);
        QWidget* combo = Window(::GetDlgItem(dialog.m_hWnd, 301));
        QWidget* edit = Window(::GetDlgItem(dialog.m_hWnd, 302));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(edit, nullptr);
        // Symptom: the box opened its list at a click meant for the edit under it.
        EXPECT_EQ(window->childAt(edit->geometry().center()), edit);
        EXPECT_EQ(window->childAt(combo->geometry().topLeft() + QPoint(5, 5)), combo);
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(InputTest, AListViewsHeaderTakesColumnClicksAndEdgeDrags) {
    CListDlg dlg;
    WhenShown([&] {
        auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(201));
        list->InsertColumn(0, "name", LVCFMT_LEFT, 60);
        list->InsertColumn(1, "size", LVCFMT_LEFT, 50);
        list->InsertItem(0, "a");
        presenter.Sync();
        QWidget* widget = Window(list->m_hWnd);
        Click(widget, QPoint(70, 8)); // on the second column's caption
        EXPECT_EQ(dlg.clicked, std::vector<int>{1});
        // A drag of the first column's right edge.
        QPoint edge(60, 8), to(95, 8);
        QMouseEvent press(QEvent::MouseButtonPress, edge, widget->mapToGlobal(edge), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
        EXPECT_EQ(list->GetColumnWidth(0), 95);
        EXPECT_EQ(dlg.clicked, std::vector<int>{1}); // a drag is no click
        Press(Window(dlg.m_hWnd), Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

const hv::DialogTemplate kImageComboDialog = {613,
                                              "用紙",
                                              DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                              0,
                                              0,
                                              160,
                                              90,
                                              "MS UI Gothic",
                                              9,
                                              {{301, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_TABSTOP, 7, 7, 100, 60}}};

TEST_F(InputTest, AnExtendedComboBoxListShowsItsItemsImages) {
    static std::vector<unsigned char> png = [] {
        hv::Image green;
        green.width = green.height = 16;
        green.pixels.assign(16 * 16, 0xFF00C000u);
        std::vector<unsigned char> out;
        hv::EncodePng(green, out);
        return out;
    }();
    hv::RegisterImageResource("inputtest", 19200, png.data(), png.size());
    hv::ui::AddImageModule("inputtest");
    CDialog dialog;
    dialog.InitModalIndirect(&kImageComboDialog);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1));
    images.Add(LoadIcon(nullptr, MAKEINTRESOURCE(19200)));
    WhenShown([&] {
        auto* combo = static_cast<CComboBoxEx*>(dialog.GetDlgItem(301));
        combo->SetImageList(&images);
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE;
        item.pszText = const_cast<char*>("A4");
        item.iImage = 0;
        combo->InsertItem(&item);
        presenter.Sync();
        Click(Window(combo->m_hWnd), QPoint(5, 5));
        auto* list = qobject_cast<QListView*>(presenter.DropDownList());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->model()->rowCount(), 1);
        QImage shown = list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(0, 0xC0, 0));
        Press(list, Qt::Key_Escape); // closed without a pick
        EXPECT_EQ(presenter.DropDownList(), nullptr);
        EXPECT_FALSE(combo->GetDroppedState());
        Press(Window(dialog.m_hWnd), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

const hv::DialogTemplate kListsDialog = {
    614,
    "一覧",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    200,
    90,
    "MS UI Gothic",
    9,
    {{401, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 100, 60},
     {402, WC_COMBOBOX, "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 7, 27, 100, 60},
     {403, WC_COMBOBOX, "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 7, 47, 100, 60},
     {404, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 67, 100, 60}}};

// A 16 x 16 warning sign: a yellow triangle with a dark rim and mark.
const std::vector<unsigned char>& WarningPng() {
    static const std::vector<unsigned char> png = [] {
        hv::Image sign;
        sign.width = sign.height = 16;
        sign.pixels.assign(16 * 16, 0u);
        for (int y = 1; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                const int half = (y - 1) * 8 / 14;
                if (x >= 7 - half && x <= 8 + half)
                    sign.pixels[std::size_t(y * 16 + x)] =
                        x == 7 - half || x == 8 + half || y == 14 || ((x == 7 || x == 8) && y >= 5 && y != 11 && y < 13)
                            ? 0xFF202020u
                            : 0xFFFFD000u;
            }
        std::vector<unsigned char> out;
        hv::EncodePng(sign, out);
        return out;
    }();
    return png;
}

// The application's style, noting where it puts the text of each list row and of a box's field as it
// paints them.
class TextPlaces : public QProxyStyle {
public:
    TextPlaces() : QProxyStyle(QApplication::style()->name()) {}
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && element == SE_ItemViewItemText)
            rows[item->index.row()] = rect.left();
        return rect;
    }
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override {
        field = rect.left();
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }
    mutable std::map<int, int> rows; // row: the left of its text
    mutable int field = -1;
};

// The list is filled from the model's items in one call: it shows what the items one by one hold, in
// their order and with the current one marked, also for a box of many thousand items. Every row is as
// tall as the tallest, picture or not, and the list shows whole rows only, with no blank space under
// the last, also after a jump to the end. Once a row has a picture, every row's text starts after a
// picture's room, in the list and in the closed box's field.
TEST_F(InputTest, AComboBoxListShowsTheModelsItemsInTheirOrder) {
    hv::RegisterImageResource("inputtest", 19201, WarningPng().data(), WarningPng().size());
    hv::ui::AddImageModule("inputtest");
    const std::vector<const char*> names = {"Office", "東京 営業部", "", "annex"};
    const std::vector<const char*> trays = {"自動選択", "トレイ1", "トレイ2",     "トレイ3",
                                            "トレイ4",  "トレイ6", "手差しトレイ"};
    struct Case {
        int id;
        const std::vector<const char*>& texts;
        int items; // "Printer n" after the texts
        int current;
        std::set<int> pictures; // the rows with a picture (an extended box)
        const char* shot;       // the screenshot of the open list (after End for a long one)
    } cases[] = {
        {401, names, 0, 2, {}, "qt_drop_list.png"},
        {402, names, 0, 0, {}, nullptr},
        {403, names, 0, -1, {}, nullptr},
        {401, names, 20000, 19000, {}, "qt_drop_list_long.png"},
        // Rows without a picture were as tall as their bare text (the current one clipped at its top) and
        // the list as tall as seven of those: the taller rows with a picture cut the last shown row in
        // half, and after End left blank space under the last row.
        // The texts of rows without a picture started at the left, those with one after it: not in line.
        {404, trays, 0, 1, {2, 3, 4}, "qt_drop_list_pictures.png"},
        {404, names, 0, 0, {}, nullptr},
        {404, trays, 20, 3, {2, 3, 4, 20}, "qt_drop_list_pictures_long.png"},
    };
    TextPlaces places;
    int plainRow = -1, plainField = -1; // where the text starts in a list and a field without pictures
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.texts.size() + c.items << " rows");
        CDialog dialog;
        dialog.InitModalIndirect(&kListsDialog);
        CImageList images;
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1));
        images.Add(LoadIcon(nullptr, MAKEINTRESOURCE(19201)));
        WhenShown([&] {
            auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(c.id));
            std::vector<std::string> texts;
            for (const char* text : c.texts)
                texts.push_back(cp932::FromUtf8(text));
            for (int i = 0; i < c.items; ++i)
                texts.push_back("Printer " + std::to_string(i));
            if (c.id == 404) {
                auto* box = static_cast<CComboBoxEx*>(combo);
                box->SetImageList(&images);
                for (const std::string& text : texts) {
                    COMBOBOXEXITEM item;
                    item.mask = CBEIF_TEXT | CBEIF_IMAGE;
                    item.iItem = box->GetCount();
                    item.pszText = const_cast<char*>(text.c_str());
                    item.iImage = c.pictures.count(int(item.iItem)) ? 0 : -1;
                    box->InsertItem(&item);
                }
            } else {
                for (const std::string& text : texts)
                    combo->AddString(text.c_str());
            }
            combo->SetCurSel(c.current);
            presenter.Sync();
            Click(Window(combo->m_hWnd), QPoint(Window(combo->m_hWnd)->width() - 5, 5));
            auto* list = qobject_cast<QListView*>(presenter.DropDownList());
            ASSERT_NE(list, nullptr);
            const int count = combo->GetCount();
            ASSERT_EQ(list->model()->rowCount(), count);
            for (int i = 0; i < count; ++i) {
                CString text;
                combo->GetLBText(i, text);
                ASSERT_EQ(list->model()->index(i, 0).data().toString().toStdString(), cp932::ToUtf8(text.view())) << i;
                ASSERT_EQ(list->model()->index(i, 0).data(Qt::DecorationRole).isValid(), c.pictures.count(i) > 0) << i;
            }
            if (c.current >= 0) {
                EXPECT_EQ(list->currentIndex().row(), c.current);
            }
            auto row = [&](int i) { return list->visualRect(list->model()->index(i, 0)); };
            const int height = row(0).height();
            // Room above and below a line of text, and above and below a picture.
            EXPECT_GE(height, QFontMetrics(list->font()).height() + 2);
            if (!c.pictures.empty()) {
                EXPECT_GE(height, 16 + 2);
            }
            for (int i = 1; i < std::min(count, 100); ++i)
                EXPECT_EQ(row(i).height(), height) << i;
            const int shown = std::min(count, 12);
            // The text of every shown row at one place: where a list without pictures puts it, or after a
            // picture's room.
            auto textInLine = [&](int first) {
                places.rows.clear();
                list->grab();
                ASSERT_EQ(places.rows.size(), std::size_t(shown));
                const int left = places.rows.begin()->second;
                for (const auto& [i, at] : places.rows) {
                    EXPECT_GE(i, first);
                    EXPECT_EQ(at, left) << i;
                }
                if (plainRow < 0)
                    plainRow = left;
                if (c.pictures.empty()) {
                    EXPECT_EQ(left, plainRow);
                } else {
                    EXPECT_GE(left, plainRow + 16);
                }
            };
            // Whole rows only, with the first at the top; as tall as its rows, no blank space under the last.
            auto wholeRows = [&](int first) {
                EXPECT_EQ(list->viewport()->height(), shown * height);
                EXPECT_EQ(row(first).top(), 0);
                EXPECT_EQ(row(first + shown - 1).bottom() + 1, list->viewport()->height());
                textInLine(first);
            };
            list->setStyle(&places);
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            const auto save = [&] {
                EXPECT_TRUE(list->grab().save(QString::fromStdString(std::string(HV_BINARY_DIR) + "/" + c.shot)));
            };
            if (c.shot && count <= 12)
                save();
            Press(list, Qt::Key_End);
            EXPECT_EQ(list->currentIndex().row(), count - 1);
            wholeRows(count - shown);
            if (c.shot && count > 12)
                save();
            Press(list, Qt::Key_Home);
            EXPECT_EQ(list->currentIndex().row(), 0);
            wholeRows(0);
            list->setStyle(nullptr);
            Press(list, Qt::Key_Escape);
            EXPECT_EQ(combo->GetCurSel(), c.current);
            // The closed box shows the chosen row's text at one place too, picture or not: where a box without
            // pictures does, or after a picture's room.
            QWidget* field = Window(combo->m_hWnd);
            field->setStyle(&places);
            std::map<int, int> fieldText; // row chosen: the left of the field's text
            for (int i = 0; c.id != 403 && i < std::min(count, 7); ++i) {
                if (combo->GetLBTextLen(i) == 0)
                    continue; // no text to place
                combo->SetCurSel(i);
                places.field = -1;
                field->grab();
                fieldText[i] = places.field;
                if (plainField < 0)
                    plainField = places.field;
                if (c.pictures.empty()) {
                    EXPECT_EQ(places.field, plainField) << i;
                } else {
                    EXPECT_GE(places.field, plainField + 16) << i;
                    EXPECT_EQ(places.field, fieldText.begin()->second) << i;
                }
            }
            field->setStyle(nullptr);
            Press(Window(dialog.m_hWnd), Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST_F(InputTest, AMessageBoxLeavesTheModelsLoopRunning) {
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    bool timerFired = false;
    int answer = 0;
    WhenShown([&] {
        static bool* fired = nullptr;
        fired = &timerFired;
        ::SetTimer(dialog.m_hWnd, 8, 10, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
            ::KillTimer(hwnd, id);
            *fired = true;
        });
        QTimer::singleShot(60, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(timerFired); // the model's timer fired while the box waited for its user
            box->button(QMessageBox::No)->click();
        });
        answer = ::MessageBox(dialog.m_hWnd, cp932::FromUtf8("保存しますか。").c_str(), "Varnex", MB_YESNO);
        Press(Window(dialog.m_hWnd), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(timerFired);
}

TEST_F(InputTest, AWindowTheUserMovesStaysWhereItWasPut) {
    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    WhenShown([&] {
        QWidget* window = Window(dialog.m_hWnd);
        QRect before = window->geometry();
        window->move(window->pos() + QPoint(40, 25));
        CRect r;
        ::GetWindowRect(dialog.m_hWnd, &r);
        POINT client{0, 0};
        ::ClientToScreen(dialog.m_hWnd, &client);
        EXPECT_EQ(QPoint(client.x, client.y), window->geometry().topLeft());
        // Symptom: the next repaint put the window back where the model had it.
        ::SetWindowText(::GetDlgItem(dialog.m_hWnd, keycases::IDC_LINE), "changed");
        presenter.Sync();
        EXPECT_EQ(window->geometry().topLeft(), before.topLeft() + QPoint(40, 25));
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A resizable window that keeps a minimum size.
class CSizedWnd : public CWnd {
public:
    void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = POINT{300, 200}; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSizedWnd, CWnd)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

TEST_F(InputTest, AResizeReachesTheModelWithinItsLimitsAndAFixedDialogCannotBeResized) {
    CSizedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "AfxWnd", "sized", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 10, 10, 400, 300,
                             nullptr, nullptr));
    presenter.Sync();
    QWidget* window = Window(wnd.m_hWnd);
    ASSERT_NE(window, nullptr);
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, wnd.GetStyle(), FALSE, wnd.GetExStyle());
    EXPECT_EQ(window->minimumWidth(), 300 - (frame.right - frame.left));
    window->resize(500, 350);
    CRect r;
    wnd.GetClientRect(&r);
    EXPECT_EQ(r.Size(), CSize(500, 350));
    presenter.Sync();
    EXPECT_EQ(window->size(), QSize(500, 350));

    CDialog dialog;
    dialog.InitModalIndirect(&keycases::kDialog);
    WhenShown([&] {
        QWidget* fixed = Window(dialog.m_hWnd);
        EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize()); // no sizing frame
        Press(fixed, Qt::Key_Escape);
    });
    dialog.DoModal();
}

const hv::DialogTemplate kSliderDialog = {614,
                                          "明るさ",
                                          DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                          0,
                                          0,
                                          160,
                                          60,
                                          "MS UI Gothic",
                                          9,
                                          {{401, TRACKBAR_CLASS, "", TBS_AUTOTICKS | WS_TABSTOP, 7, 7, 120, 14},
                                           {402, WC_STATIC, "", SS_LEFT, 130, 9, 25, 10},
                                           {403, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 30, 60, 14}}};

// A dialog whose number field follows its slider, as an option page does, noting the scroll codes
// it hears (with the position for the thumb codes).
class CSliderDlg : public CDialog {
public:
    CSliderDlg() { InitModalIndirect(&kSliderDialog); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        Slider().SetRange(-5, 5);
        Slider().SetPageSize(2);
        Slider().SetPos(0);
        return TRUE;
    }
    CSliderCtrl& Slider() { return *static_cast<CSliderCtrl*>(GetDlgItem(401)); }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
        if (!bar || bar->m_hWnd != Slider().m_hWnd)
            return;
        codes.push_back(code);
        if (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) {
            EXPECT_EQ(int(short(pos)), Slider().GetPos()) << code;
        }
        SetDlgItemInt(402, UINT(Slider().GetPos()), TRUE);
    }
    std::vector<UINT> codes;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSliderDlg, CDialog)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

// The slider takes the keys a user moves it with (the arrows are not the dialog's focus moves),
// its thumb follows a drag, and a press in the channel pages toward the press; the field beside it
// follows each move.
TEST_F(InputTest, ASliderMovesWithItsKeysAndTheMouse) {
    CSliderDlg dlg;
    WhenShown([&] {
        CSliderCtrl& slider = dlg.Slider();
        QWidget* window = Window(dlg.m_hWnd);
        QWidget* widget = Window(slider.m_hWnd);
        ASSERT_NE(widget, nullptr);
        auto field = [&] { return TextOf(::GetDlgItem(dlg.m_hWnd, 402)); };
        hv::ui::user::Focus(slider.m_hWnd);
        struct KeyCase {
            Qt::Key key;
            int pos;
            UINT code;
        };
        const KeyCase keys[] = {
            {Qt::Key_Right, 1, TB_LINEDOWN}, {Qt::Key_Down, 2, TB_LINEDOWN},     {Qt::Key_Left, 1, TB_LINEUP},
            {Qt::Key_Up, 0, TB_LINEUP},      {Qt::Key_PageDown, 2, TB_PAGEDOWN}, {Qt::Key_PageUp, 0, TB_PAGEUP},
            {Qt::Key_End, 5, TB_BOTTOM},     {Qt::Key_Right, 5, TB_LINEDOWN},    {Qt::Key_Home, -5, TB_TOP}};
        for (const KeyCase& k : keys) {
            SCOPED_TRACE(k.key);
            dlg.codes.clear();
            Press(window, k.key);
            EXPECT_EQ(slider.GetPos(), k.pos);
            EXPECT_EQ(dlg.codes, (std::vector<UINT>{k.code, TB_ENDTRACK}));
            EXPECT_EQ(field(), std::to_string(k.pos));
            EXPECT_EQ(::GetFocus(), slider.m_hWnd);
        }
        Press(window, Qt::Key_Right);
        presenter.Sync();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_slider_key.png";
        EXPECT_TRUE(Shown(window).save(QString::fromStdString(path), "PNG")) << path;

        // The thumb taken a little off its middle follows the mouse and stays where it is let go.
        hv::ui::user::Focus(::GetDlgItem(dlg.m_hWnd, 403));
        slider.SetPos(0);
        dlg.codes.clear();
        const int y = widget->height() / 2;
        QPoint grab(hv::ui::TrackbarValueX(slider.m_hWnd, 0) + 2, y);
        QPoint over(hv::ui::TrackbarValueX(slider.m_hWnd, 3) + 2, y);
        qtuser::Mouse(widget, QEvent::MouseButtonPress, grab, Qt::LeftButton);
        EXPECT_EQ(::GetFocus(), slider.m_hWnd);
        EXPECT_EQ(slider.GetPos(), 0); // the press alone does not move it
        qtuser::Mouse(widget, QEvent::MouseMove, over, Qt::LeftButton);
        EXPECT_EQ(slider.GetPos(), 3);
        EXPECT_EQ(field(), "3");
        qtuser::Mouse(widget, QEvent::MouseMove, QPoint(widget->width() + 40, y), Qt::LeftButton);
        EXPECT_EQ(slider.GetPos(), 5);
        qtuser::Mouse(widget, QEvent::MouseButtonRelease, QPoint(widget->width() + 40, y), Qt::NoButton);
        EXPECT_EQ(slider.GetPos(), 5);
        EXPECT_EQ(dlg.codes, (std::vector<UINT>{TB_THUMBTRACK, TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK}));
        EXPECT_EQ(::GetCapture(), nullptr);

        // A click in the channel left of the thumb: one page toward it.
        dlg.codes.clear();
        Click(widget, QPoint(hv::ui::TrackbarValueX(slider.m_hWnd, -5), y));
        EXPECT_EQ(slider.GetPos(), 3);
        EXPECT_EQ(dlg.codes, (std::vector<UINT>{TB_PAGEUP, TB_ENDTRACK}));
        EXPECT_EQ(field(), "3");
        Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(InputTest, TheWaitCursorShowsWhileTheModelAsksForIt) {
    {
        CWaitCursor wait;
        QApplication::processEvents();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
