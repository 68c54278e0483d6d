// The presenter's windows behave as a desktop user expects: clicks land where controls are drawn,
// the focus shows and moves, dialogs stay above their owners, the progress bar fills from the left,
// scroll bars are drawn and work, list boxes take the keyboard, and Qt's own dialogs speak the
// user's language. Every case acts through Qt's mouse and key events.

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/qt/presenter.h"
#include "platform/qt/scrollbars.h"
#include "platform/qt/windowpixels.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/editfield.h"
#include "platform/ui/user.h"
#include "tests/platform/qt/qtuser.h"

#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QPainter>
#include <QPushButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace {

using hv::testing::HandleEventsUntil;

using qtuser::Click;
using qtuser::Press;
using qtuser::Shown;

enum : int {
    IDC_MODE = 701,  // a drop-down list over the controls below it
    IDC_BELOW = 702, // a check box inside the combo box's rectangle, below its field
    IDC_RADIO = 703,
    IDC_RUN = 704,
    IDC_NOTE = 705,
    IDC_PRINTERS = 706,
    IDC_PROGRESS = 707,
    IDC_PAGES = 708,
    IDC_TREE = 709,
};

const hv::DialogTemplate kDesktopDialog = {
    9700,
    "デスクトップ",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    330,
    200,
    "MS UI Gothic",
    9,
    {{IDC_MODE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 7, 100, 80},
     {IDC_BELOW, WC_BUTTON, "下の項目", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 26, 100, 12},
     {IDC_RADIO, WC_BUTTON, "片面", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 42, 60, 12},
     {IDC_RUN, WC_BUTTON, "実行", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 7, 58, 50, 14},
     {IDC_NOTE, WC_EDIT, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 120,
      7, 90, 40},
     {IDC_PRINTERS, WC_LISTBOX, "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 120, 52, 90, 60},
     {IDC_PROGRESS, PROGRESS_CLASS, "", WS_BORDER, 7, 120, 100, 10},
     {IDC_PAGES, WC_LISTVIEW, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 220, 7, 100, 80},
     {IDC_TREE, WC_TREEVIEW, "", TVS_HASLINES | WS_BORDER | WS_TABSTOP, 220, 92, 100, 60},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 200, 180, 50, 14},
     {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 260, 180, 50, 14}}};

const char* const kPrinters[] = {"Alpha", "Beta",   "Carbon", "Cobalt", "Delta", "Echo",    "Foxtrot",  "Golf",
                                 "Hotel", "India",  "Juliet", "Kilo",   "Lima",  "Mike",    "November", "Oscar",
                                 "Papa",  "Quebec", "Romeo",  "Sierra", "Tango", "Uniform", "Victor",   "Whiskey",
                                 "Xray",  "Yankee", "Zulu",   "Zeta",   "Zinc",  "Zircon"};
constexpr int kPrinterCount = int(std::size(kPrinters));

class CDesktopDlg : public CDialog {
public:
    CDesktopDlg() { InitModalIndirect(&kDesktopDialog); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* mode = static_cast<CComboBox*>(GetDlgItem(IDC_MODE));
        for (const char* m : {"片面", "両面 長辺", "両面 短辺"})
            mode->AddString(cp932::FromUtf8(m).c_str());
        mode->SetCurSel(0);
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PRINTERS));
        for (const char* p : kPrinters)
            list->AddString(p);
        auto* pages = static_cast<CListCtrl*>(GetDlgItem(IDC_PAGES));
        pages->InsertColumn(0, "page", LVCFMT_LEFT, 80);
        for (int i = 0; i < 40; ++i)
            pages->InsertItem(i, std::to_string(i + 1).c_str());
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE));
        for (int i = 0; i < 25; ++i)
            tree->InsertItem(("node " + std::to_string(i)).c_str());
        std::string note;
        for (int i = 0; i < 20; ++i)
            note += "line " + std::to_string(i) + "\r\n";
        SetDlgItemText(IDC_NOTE, note.c_str());
        return TRUE;
    }
    void OnPrinterChange() { ++selChanges; }
    int selChanges = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDesktopDlg, CDialog)
ON_LBN_SELCHANGE(IDC_PRINTERS, &CDesktopDlg::OnPrinterChange)
END_MESSAGE_MAP()

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtuser::TheApp();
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
    QWidget* Control(HWND dialog, int id) const { return Window(::GetDlgItem(dialog, id)); }
    // A click at a point of the top-level window reaches the control Qt finds there.
    void ClickAt(QWidget* top, QPoint at) {
        QWidget* target = top->childAt(at);
        if (!target)
            target = top;
        Click(target, target->mapFrom(top, at));
        presenter.Sync();
    }
    // Runs act on a shown CDesktopDlg and ends it.
    void WithDialog(const std::function<void(CDesktopDlg&, QWidget*)>& act) {
        CDesktopDlg dlg;
        WhenShown([&] {
            act(dlg, Window(dlg.m_hWnd));
            ::PostMessage(dlg.m_hWnd, WM_COMMAND, IDCANCEL, 0);
        });
        dlg.DoModal();
    }

    // Made before the presenter, which takes the screen's size from it.
    QApplication& app = qtuser::TheApp();
    hv::qt::Presenter presenter;
};

TEST_F(DesktopTest, AClosedComboBoxTakesClicksOnlyOnItsField) {
    struct Case {
        const char* name;
        int control; // where the click goes: the control's widget's centre
        QPoint offset;
        bool listOpens;
        int belowChecked;
    } cases[] = {
        {"a click on the field opens the list", IDC_MODE, QPoint(0, 0), true, BST_UNCHECKED},
        // Symptom: the combo box's widget was as tall as field and list, and took this click.
        {"a click on the check box below the field checks it", IDC_BELOW, QPoint(0, 0), false, BST_CHECKED},
        {"a click on the radio button further down selects it", IDC_RADIO, QPoint(0, 0), false, BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithDialog([&](CDesktopDlg& dlg, QWidget* top) {
            QWidget* combo = Control(dlg.m_hWnd, IDC_MODE);
            EXPECT_LE(combo->height(), hv::ui::kComboFieldHeight);
            QWidget* target = Control(dlg.m_hWnd, c.control);
            QPoint at = target->mapTo(top, QPoint(target->width() / 2, target->height() / 2)) + c.offset;
            ClickAt(top, at);
            EXPECT_EQ(presenter.DropDownList() != nullptr, c.listOpens);
            EXPECT_EQ(::SendMessage(::GetDlgItem(dlg.m_hWnd, IDC_MODE), CB_GETDROPPEDSTATE, 0, 0) != 0, c.listOpens);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BELOW), UINT(c.belowChecked));
            if (c.control == IDC_RADIO) {
                EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO), UINT(BST_CHECKED));
            }
            if (QWidget* list = presenter.DropDownList()) {
                // The open list lies below the field, as wide as the box at least.
                EXPECT_GE(list->geometry().top(), qtuser::OnScreen(combo).bottom());
                EXPECT_GE(list->width(), combo->width());
                Press(list, Qt::Key_Escape);
            }
        });
    }
}

TEST_F(DesktopTest, TheFocusMarkAppearsAndGoesWithTabShiftTabAndClicks) {
    WithDialog([&](CDesktopDlg& dlg, QWidget* top) {
        // The controls Tab passes, in order, that show the focus with a mark of their own.
        const int ring[] = {IDC_MODE, IDC_BELOW, IDC_RADIO, IDC_RUN, IDC_NOTE, IDC_PRINTERS};
        const char* kinds[] = {"drop-down list", "check box", "radio button", "push button", "edit", "list box"};
        // A line that fits: Tab selects an edit's text and scrolls its caret into view.
        dlg.SetDlgItemText(IDC_NOTE, "memo");
        ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_RUN));
        presenter.Sync();
        // Every control as it shows without the focus.
        std::map<int, QImage> plain;
        for (int id : ring)
            if (id != IDC_RUN)
                plain[id] = Shown(Control(dlg.m_hWnd, id));
        ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_MODE));
        presenter.Sync();
        plain[IDC_RUN] = Shown(Control(dlg.m_hWnd, IDC_RUN));
        auto check = [&](int focused, const char* how) {
            for (std::size_t i = 0; i < std::size(ring); ++i) {
                SCOPED_TRACE(std::string(how) + ": " + kinds[i]);
                QImage now = Shown(Control(dlg.m_hWnd, ring[i]));
                if (ring[i] == focused)
                    EXPECT_NE(now, plain[ring[i]]) << "no focus mark";
                else
                    EXPECT_EQ(now, plain[ring[i]]) << "a stale focus mark";
            }
        };
        check(IDC_MODE, "start");
        for (std::size_t i = 1; i < std::size(ring); ++i) {
            Press(top, Qt::Key_Tab);
            ASSERT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, ring[i]));
            check(ring[i], "Tab");
        }
        for (std::size_t i = std::size(ring) - 1; i-- > 0;) {
            Press(top, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, ring[i]));
            check(ring[i], "Shift+Tab");
        }
        QWidget* run = Control(dlg.m_hWnd, IDC_RUN);
        Click(run, QPoint(run->width() / 2, run->height() / 2));
        presenter.Sync();
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_RUN));
        check(IDC_RUN, "click");
        std::string path = std::string(HV_BINARY_DIR) + "/qt_focus_mark.png";
        EXPECT_TRUE(Shown(top).save(QString::fromStdString(path), "PNG")) << path;
    });
}

// A second dialog owned by the first.
const hv::DialogTemplate kOwnedDialog = {
    9701,           "所有", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,         0, 0, 120, 60,
    "MS UI Gothic", 9,      {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 35, 40, 50, 14}}};

TEST_F(DesktopTest, OwnedWindowsAreTransientForTheirOwnerAndOfferOnlyTheirStylesButtons) {
    struct Case {
        const char* name;
        std::function<QWidget*(HWND owner)> open; // opens the window, answers its widget (then closes it)
        bool maximiseBox;
    } cases[] = {
        {"a modal dialog, centred on its owner",
         [this](HWND owner) {
             CDialog owned;
             owned.InitModalIndirect(&kOwnedDialog, CWnd::FromHandle(owner));
             QWidget* widget = nullptr;
             WhenShown([&] {
                 widget = Window(owned.m_hWnd);
                 CRect mine, theirs;
                 ::GetWindowRect(owned.m_hWnd, &mine);
                 ::GetWindowRect(owner, &theirs);
                 EXPECT_NEAR(mine.CenterPoint().x, theirs.CenterPoint().x, 1);
                 EXPECT_NEAR(mine.CenterPoint().y, theirs.CenterPoint().y, 1);
                 EXPECT_FALSE(::IsWindowEnabled(owner));
                 ASSERT_NE(widget, nullptr);
                 ASSERT_NE(widget->windowHandle(), nullptr);
                 EXPECT_EQ(widget->windowHandle()->transientParent(), Window(owner)->windowHandle());
                 EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
                 owned.EndDialog(IDOK);
             });
             owned.DoModal();
             return widget;
         },
         false},
        {"a message box",
         [this](HWND owner) {
             QWidget* widget = nullptr;
             QTimer::singleShot(0, [&] {
                 widget = QApplication::activeModalWidget();
                 ASSERT_NE(widget, nullptr);
                 ASSERT_NE(widget->windowHandle(), nullptr);
                 EXPECT_EQ(widget->windowHandle()->transientParent(), Window(owner)->windowHandle());
                 qobject_cast<QDialog*>(widget)->reject();
             });
             ::MessageBox(owner, "?", "Varnex", MB_OK);
             return widget;
         },
         false},
        {"a window with a maximise box",
         [this](HWND owner) {
             CWnd wnd;
             EXPECT_TRUE(wnd.CreateEx(0, "AfxWnd", "sized",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_VISIBLE,
                                      10, 10, 300, 200, owner, nullptr));
             presenter.Sync();
             QWidget* widget = Window(wnd.m_hWnd);
             EXPECT_TRUE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
             EXPECT_EQ(widget->windowHandle()->transientParent(), Window(owner)->windowHandle());
             wnd.DestroyWindow();
             return widget;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithDialog([&](CDesktopDlg& dlg, QWidget* top) {
            // The owner itself has no owner and no maximise box.
            EXPECT_EQ(top->windowHandle()->transientParent(), nullptr);
            EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_NE(c.open(dlg.m_hWnd), nullptr);
        });
    }
}

// A dialog that nothing owns (the first window of a start without the main window) shows whole and
// centred on the screen's free area, its title bar within reach, wherever its template puts it.
TEST_F(DesktopTest, ADialogWithoutAnOwnerIsCentredOnTheScreen) {
    const hv::DialogTemplate placedAtTopLeft = {
        9702,
        "所有者なし",
        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
        0,
        0,
        220,
        120,
        "MS UI Gothic",
        9,
        {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 100, 50, 14}}};
    ASSERT_EQ(::GetActiveWindow(), nullptr);
    CDialog alone;
    alone.InitModalIndirect(&placedAtTopLeft);
    QRect frame, free;
    WhenShown([&] {
        QWidget* widget = Window(alone.m_hWnd);
        ASSERT_NE(widget, nullptr);
        frame = widget->frameGeometry();
        free = widget->screen()->availableGeometry();
        alone.EndDialog(IDOK);
    });
    alone.DoModal();
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_TRUE(free.contains(frame)) << frame.x() << "," << frame.y() << " in " << free.width() << "x"
                                      << free.height();
    // The model's frame and the desktop's differ by a few pixels; the title bar's height at most.
    EXPECT_NEAR(frame.center().x(), free.center().x(), 12);
    EXPECT_NEAR(frame.center().y(), free.center().y(), 16);
}

TEST_F(DesktopTest, TheProgressBarFillsFromTheLeft) {
    struct Case {
        int lower, upper, pos;
        double filled; // the share of the bar's width that is filled
    } cases[] = {{0, 100, 50, 0.5}, {0, 100, 0, 0.0}, {0, 100, 100, 1.0}, {0, 200, 50, 0.25}, {10, 20, 15, 0.5}};
    WithDialog([&](CDesktopDlg& dlg, QWidget*) {
        auto* bar = static_cast<CProgressCtrl*>(dlg.GetDlgItem(IDC_PROGRESS));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.pos << " of " << c.lower << ".." << c.upper);
            bar->SetRange32(c.lower, c.upper);
            bar->SetPos(c.pos);
            presenter.Sync();
            QWidget* widget = Window(bar->m_hWnd);
            QImage shot = Shown(widget);
            QColor fill = widget->palette().color(QPalette::Highlight);
            auto filledAt = [&](int x, int y) {
                QColor p = shot.pixelColor(x, y);
                return std::abs(p.hue() - fill.hue()) < 20 && p.saturation() > 60;
            };
            // Along the middle row the filled columns are one run from the left edge.
            int y = shot.height() / 2, run = 0;
            while (run + 3 < shot.width() && filledAt(run + 3, y))
                ++run;
            int columns = 0;
            for (int x = 0; x < shot.width(); ++x)
                columns += filledAt(x, y) ? 1 : 0;
            double share = double(columns) / (shot.width() - 6);
            EXPECT_NEAR(share, c.filled, 0.06);
            if (c.filled > 0) {
                EXPECT_GE(run + 6, columns); // no gap: filled from the left
                // Filled from the top to the bottom row of the bar's inside, not growing upwards.
                EXPECT_TRUE(filledAt(4, 3));
                EXPECT_TRUE(filledAt(4, shot.height() - 4));
            }
        }
        bar->SetRange32(0, 100);
        bar->SetPos(50);
        presenter.Sync();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_progress_half.png";
        EXPECT_TRUE(Shown(Window(bar->m_hWnd)).save(QString::fromStdString(path), "PNG")) << path;
    });
}

// The top row as the model keeps it.
int TopOf(HWND hwnd) {
    hv::qt::ScrollState s;
    EXPECT_TRUE(hv::qt::VerticalScrollState(hwnd, s));
    return s.top;
}

TEST_F(DesktopTest, ScrollBarsAreDrawnWorkWithTheMouseAndStopAtTheEnd) {
    struct Case {
        const char* name;
        int id;
        int total; // rows, lines or items
    } cases[] = {{"list box", IDC_PRINTERS, kPrinterCount},
                 {"list view", IDC_PAGES, 40},
                 {"tree view", IDC_TREE, 25},
                 {"multi-line edit", IDC_NOTE, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithDialog([&](CDesktopDlg& dlg, QWidget*) {
            HWND hwnd = ::GetDlgItem(dlg.m_hWnd, c.id);
            QWidget* w = Window(hwnd);
            QRect bar = hv::qt::VerticalBarRect(hwnd);
            ASSERT_FALSE(bar.isEmpty());
            EXPECT_EQ(bar.right(), w->width() - 2); // inside the frame, at the right
            hv::qt::ScrollState s;
            ASSERT_TRUE(hv::qt::VerticalScrollState(hwnd, s));
            EXPECT_EQ(s.total, c.total);
            ASSERT_GT(s.page, 1);
            ASSERT_EQ(s.top, 0);
            // The bar is drawn: its track is not the content's white.
            QImage shot = Shown(w);
            EXPECT_NE(shot.pixelColor(bar.center().x(), bar.bottom() - 30), QColor(Qt::white));
            auto part = [&](QStyle::SubControl sc) {
                QRect r = hv::qt::VerticalBarPart(hwnd, *w, sc);
                EXPECT_FALSE(r.isEmpty()) << sc;
                return r.center();
            };
            Click(w, part(QStyle::SC_ScrollBarAddLine));
            EXPECT_EQ(TopOf(hwnd), 1);
            Click(w, part(QStyle::SC_ScrollBarSubLine));
            EXPECT_EQ(TopOf(hwnd), 0);
            Click(w, part(QStyle::SC_ScrollBarAddPage));
            EXPECT_EQ(TopOf(hwnd), s.page);
            Click(w, part(QStyle::SC_ScrollBarSubPage));
            EXPECT_EQ(TopOf(hwnd), 0);
            // The thumb dragged below the bar's end shows the last page, and back up the first.
            QPoint thumb = part(QStyle::SC_ScrollBarSlider);
            qtuser::Drag(w, thumb, thumb + QPoint(0, w->height()));
            EXPECT_EQ(TopOf(hwnd), s.total - s.page);
            thumb = part(QStyle::SC_ScrollBarSlider);
            qtuser::Drag(w, thumb, thumb - QPoint(0, w->height()));
            EXPECT_EQ(TopOf(hwnd), 0);
            qtuser::Wheel(w, QPoint(w->width() / 3, w->height() / 2), -20);
            EXPECT_EQ(TopOf(hwnd), s.total - s.page);
            // Symptom: the wheel scrolled past the end into blank space.
            qtuser::Wheel(w, QPoint(w->width() / 3, w->height() / 2), -1);
            EXPECT_EQ(TopOf(hwnd), s.total - s.page);
            qtuser::Wheel(w, QPoint(w->width() / 3, w->height() / 2), 1);
            EXPECT_EQ(TopOf(hwnd), s.total - s.page - 3);
            qtuser::Wheel(w, QPoint(w->width() / 3, w->height() / 2), 20);
            EXPECT_EQ(TopOf(hwnd), 0);
        });
    }
    // Rows that all fit show no bar, but for an edit whose style asks for one: it stays, greyed.
    WithDialog([&](CDesktopDlg& dlg, QWidget*) {
        auto* tree = static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_TREE));
        tree->DeleteAllItems();
        tree->InsertItem("one");
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_PRINTERS));
        while (list->GetCount() > 2)
            list->DeleteString(0);
        dlg.SetDlgItemText(IDC_NOTE, "one line");
        presenter.Sync();
        EXPECT_TRUE(hv::qt::VerticalBarRect(tree->m_hWnd).isEmpty());
        EXPECT_TRUE(hv::qt::VerticalBarRect(list->m_hWnd).isEmpty());
        HWND note = ::GetDlgItem(dlg.m_hWnd, IDC_NOTE);
        ASSERT_FALSE(hv::qt::VerticalBarRect(note).isEmpty());
        QWidget* noteWidget = Window(note);
        Click(noteWidget, hv::qt::VerticalBarRect(note).center()); // a greyed bar does nothing
        EXPECT_EQ(TopOf(note), 0);
        std::string path = std::string(HV_BINARY_DIR) + "/qt_scroll_bars.png";
        EXPECT_TRUE(Shown(Window(dlg.m_hWnd)).save(QString::fromStdString(path), "PNG")) << path;
    });
}

TEST_F(DesktopTest, AListBoxTakesTheKeyboard) {
    struct Step {
        int key;
        const char* text;
        int selection;
        int top;
        int changes; // LBN_SELCHANGE so far
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"arrows, Home and End",
         {{Qt::Key_Down, "", 0, 0, 1},
          {Qt::Key_Down, "", 1, 0, 2},
          {Qt::Key_Up, "", 0, 0, 3},
          {Qt::Key_Up, "", 0, 0, 3}, // at the first item: nothing changes, nothing is sent
          {Qt::Key_End, "", kPrinterCount - 1, kPrinterCount - 5, 4},
          {Qt::Key_Down, "", kPrinterCount - 1, kPrinterCount - 5, 4},
          {Qt::Key_Home, "", 0, 0, 5}}},
        {"Page Down and Page Up go a page at a time",
         {{Qt::Key_PageDown, "", 0, 0, 1},
          {Qt::Key_PageDown, "", 4, 0, 2},
          {Qt::Key_PageDown, "", 8, 4, 3},
          {Qt::Key_PageUp, "", 4, 4, 4},
          {Qt::Key_PageUp, "", 0, 0, 5}}},
        {"typed characters find the item",
         {{Qt::Key_C, "c", 2, 0, 1},
          {Qt::Key_C, "c", 3, 0, 2}, // the same letter again: the next item with it
          {Qt::Key_W, "w", 23, 19, 3},
          {Qt::Key_Z, "z", 26, 22, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithDialog([&](CDesktopDlg& dlg, QWidget* top) {
            HWND list = ::GetDlgItem(dlg.m_hWnd, IDC_PRINTERS);
            ::SetFocus(list);
            presenter.Sync();
            for (const Step& step : c.steps) {
                SCOPED_TRACE(step.key);
                Press(top, step.key, Qt::NoModifier, QString::fromLatin1(step.text));
                EXPECT_EQ(::SendMessage(list, LB_GETCURSEL, 0, 0), step.selection);
                EXPECT_EQ(::SendMessage(list, LB_GETTOPINDEX, 0, 0), step.top);
                EXPECT_EQ(dlg.selChanges, step.changes);
            }
        });
    }
    // Down then Return picks the printer under the selection.
    CDesktopDlg dlg;
    int picked = -1;
    WhenShown([&] {
        HWND list = ::GetDlgItem(dlg.m_hWnd, IDC_PRINTERS);
        ::SetFocus(list);
        QWidget* top = Window(dlg.m_hWnd);
        Press(top, Qt::Key_Down);
        Press(top, Qt::Key_Down);
        picked = int(::SendMessage(list, LB_GETCURSEL, 0, 0));
        Press(top, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(picked, 1);
}

TEST_F(DesktopTest, QtsDialogsSpeakJapaneseAndShowEachFilterOnce) {
    ASSERT_TRUE(hv::qt::InstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
    // The Cancel button of each dialog Qt draws, as its user sees it.
    auto cancelText = [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return QString();
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
                return cancel->text();
        return QString();
    };
    struct Case {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"open",
         [this] {
             hv::ui::FileDialogRequest request;
             request.open = true;
             presenter.FileDialog(request);
         }},
        {"save",
         [this] {
             hv::ui::FileDialogRequest request;
             request.open = false;
             presenter.FileDialog(request);
         }},
        {"folder",
         [this] {
             hv::ui::FolderDialogRequest request;
             presenter.FolderDialog(request);
         }},
        {"colour",
         [this] {
             hv::ui::ColorDialogRequest request;
             presenter.ColorDialog(request);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString cancel;
        QTimer::singleShot(0, [&] {
            cancel = cancelText();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        c.open();
        EXPECT_EQ(cancel.remove(QLatin1Char('&')).toStdString(), "キャンセル");
    }
    // The filters show as the program names them, whether or not the names hold the patterns.
    hv::ui::FileDialogRequest request;
    request.open = true;
    request.filters = {{cp932::FromUtf8("PDF (*.pdf)").c_str(), "*.pdf"},
                       {cp932::FromUtf8("画像ファイル").c_str(), "*.png;*.jpg"},
                       {cp932::FromUtf8("すべてのファイル (*.*)").c_str(), "*.*"}};
    request.filterIndex = 2;
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i)
            shown.push_back(types->itemText(i).toStdString());
        EXPECT_EQ(types->currentIndex(), 1);
        dialog->reject();
    });
    presenter.FileDialog(request);
    EXPECT_EQ(shown, (std::vector<std::string>{"PDF (*.pdf)", "画像ファイル", "すべてのファイル (*.*)"}));
}

TEST_F(DesktopTest, EveryWindowCarriesTheProgramsIcon) {
    // A picture of two sizes, each a colour of its own.
    std::vector<std::vector<unsigned char>> pngs;
    for (auto [size, colour] : {std::pair{16, 0xFF2050A0u}, std::pair{32, 0xFFA05020u}}) {
        hv::Image image;
        image.width = image.height = size;
        image.pixels.assign(std::size_t(size * size), colour);
        pngs.emplace_back();
        ASSERT_TRUE(hv::EncodePng(image, pngs.back()));
    }
    ASSERT_TRUE(hv::ui::SetProgramIcon(pngs));
    EXPECT_FALSE(hv::ui::SetProgramIcon({{1, 2, 3}})); // no picture in it
    auto shows = [](QWidget* window) {
        ASSERT_NE(window, nullptr);
        QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixmap(32, 32).toImage().pixelColor(8, 8), QColor(0xA0, 0x50, 0x20));
        EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0x20, 0x50, 0xA0));
    };
    WithDialog([&](CDesktopDlg& dlg, QWidget* top) {
        shows(top);
        QTimer::singleShot(0, [&] {
            shows(QApplication::activeModalWidget());
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        ::MessageBox(dlg.m_hWnd, "?", "Varnex", MB_OK);
    });
    QApplication::setWindowIcon(QIcon());
}

// A window that fills itself with one colour and counts its paints.
class FilledWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0x20, 0x80, 0x40));
        ++paints;
    }
};

TEST(FirstPaint, DeferredWorkRunsOnceTheFirstWindowHasBeenPainted) {
    qtuser::TheApp();
    // As at the program's start: no window shown (earlier cases may leave theirs).
    for (QWidget* shown : QApplication::topLevelWidgets())
        shown->hide();
    ASSERT_TRUE(HandleEventsUntil([] {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isExposed())
                return false;
        return true;
    }));
    int paintsWhenRun = -1;
    int runs = 0;
    FilledWindow window;
    hv::ui::AfterFirstPaint([&] {
        paintsWhenRun = window.paints;
        ++runs;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "no window is shown yet";
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(HandleEventsUntil([&] { return runs > 0; }));
    EXPECT_GE(paintsWhenRun, 1) << "it ran before the window was painted";
    // Asked for once a window has been painted, the work is queued at once (not run inside the call).
    bool later = false;
    hv::ui::AfterFirstPaint([&] { later = true; });
    EXPECT_FALSE(later);
    EXPECT_TRUE(HandleEventsUntil([&] { return later; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "the first work ran once";
}

TEST(WindowPixels, ANewWindowIsPaintedIntoThePixelsMadeForItBeforeItsFirstPaint) {
    qtuser::TheApp();
    FilledWindow window;
    window.resize(300, 200);
    window.winId(); // its native window, as the presenter makes it before preparing the pixels
    std::future<void> ready = hv::qt::PrepareWindowPixels(window);
    ASSERT_TRUE(ready.valid());
    ready.wait();
    QBackingStore* store = window.backingStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), QSize(300, 200));
    const auto* prepared = static_cast<const QImage*>(store->paintDevice());
    ASSERT_NE(prepared, nullptr);
    const uchar* pixels = prepared->constBits();
    EXPECT_FALSE(hv::qt::PrepareWindowPixels(window).valid()) << "the pixels are made once";

    window.show();
    ASSERT_TRUE(HandleEventsUntil([&] { return window.paints > 0; }));
    const auto* painted = static_cast<const QImage*>(store->paintDevice());
    EXPECT_EQ(painted->constBits(), pixels) << "the first paint made the pixels again";
    EXPECT_EQ(painted->pixelColor(150, 100), QColor(0x20, 0x80, 0x40));
    EXPECT_FALSE(hv::qt::PrepareWindowPixels(window).valid()) << "a painted window's pixels are Qt's to size";
}

} // namespace
