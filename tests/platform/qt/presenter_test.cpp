/*
 * Tests a Qt presenter that, installed as the UI driver, shows template-built dialogs and property
 * sheets and passes real input back to them. Each fixture test queues a step with WhenShown; the
 * step runs inside DoModal's loop, finds the Qt widget the presenter keeps for a window handle,
 * and sends it synthetic mouse, key and wheel events. The pages and dialogs log the notifications
 * they get. The tests compare those logs, the widget geometry against the handles' rectangles, and
 * the pixels grabbed from the widgets. One test repeats the sheet actions through the scripted
 * driver and expects the same log, and the last checks which default driver is installed for a
 * given set of display variables.
 */
#include "platform/qt/presenter.h"

#include "platform/base/cp932.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "tests/platform/ui/sampledlg.h"
#include "tests/support/Waits.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// SetUp calls this before any test builds a CSampleDlg.
void RegisterSampleTemplates(); // sampledlg.cpp

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports; the
// suppressions of tests/lsan.supp come on top of these.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads this at start-up as newline-separated rules; each "leak:" line names a
    // library whose blocks are not reported.
    return "leak:libglib-2.0\n";
}

namespace {

// Control ids shared by the templates below; in kBandDlg, IDC_QS_CHECK names a plain static rather
// than a check box.
enum : int {
    IDC_QS_LIST = 3001,
    IDC_QS_TREE = 3002,
    IDC_QS_SWATCH = 3003,
    IDC_QS_LABEL = 3004,
    IDC_QS_CHECK = 3005,
};

// A child page (DS_CONTROL) holding a label, a report list, a tree, an owner-drawn swatch and a
// check box; CRowsPage finds each of them by the ids above.
const hv::DialogTemplate kRowsPage = {
    0,
    "一覧",
    WS_CHILD | DS_CONTROL,
    0,
    0,
    220,
    120,
    "MS UI Gothic",
    9,
    {{IDC_QS_LABEL, WC_STATIC, "ページ：", SS_LEFT, 7, 7, 60, 8},
     {IDC_QS_LIST, WC_LISTVIEW, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 18, 100,
      90},
     {IDC_QS_TREE, WC_TREEVIEW, "",
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 112, 18, 100, 70},
     {IDC_QS_SWATCH, WC_STATIC, "", SS_OWNERDRAW, 112, 92, 60, 16},
     {IDC_QS_CHECK, WC_BUTTON, "強調", BS_AUTOCHECKBOX | WS_TABSTOP, 176, 94, 40, 10}}};

// The second page has one static with id -1, so nothing on it is looked up; it only gives the
// sheet a second page.
const hv::DialogTemplate kOtherPage = {
    0,   "その他", WS_CHILD | DS_CONTROL, 0, 0,
    220, 120,      "MS UI Gothic",        9, {{-1, WC_STATIC, "何もありません", SS_LEFT, 7, 7, 120, 8}}};

// A page with a list, a tree and an owner-drawn colour swatch; it logs what reaches it.
class CRowsPage : public CPropertyPage {
public:
    CRowsPage() : CPropertyPage(&kRowsPage) {}
    // The base call comes first so the template's controls exist. The list gets four rows whose
    // second column holds 1 to 4. The tree gets a group with two children, plus one more root item
    // after it.
    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_QS_LIST));
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The controls take CP932 text, so the UTF-8 literals are converted first; "#" is ASCII
        // and is passed as it is.
        list->InsertColumn(0, cp932::FromUtf8("名前").c_str(), LVCFMT_LEFT, 90);
        list->InsertColumn(1, "#", LVCFMT_RIGHT, 50);
        const char* rows[] = {"基本", "用紙", "仕上げ", "画質"};
        for (int i = 0; i < 4; ++i) {
            list->InsertItem(i, cp932::FromUtf8(rows[i]).c_str());
            list->SetItemText(i, 1, std::to_string(i + 1).c_str());
        }
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_QS_TREE));
        HTREEITEM group = tree->InsertItem(cp932::FromUtf8("レイアウト").c_str());
        tree->InsertItem(cp932::FromUtf8("面付け").c_str(), group);
        tree->InsertItem(cp932::FromUtf8("とじ方向").c_str(), group);
        tree->InsertItem(cp932::FromUtf8("カラー").c_str());
        // The group is opened so that its children have rectangles; the sheet test asserts that
        // GetItemRect succeeds on the first child.
        tree->Expand(group, TVE_EXPAND);
        return TRUE;
    }
    // Only the swatch is painted here: a fixed fill with a black frame. Any other id goes to the
    // base. Each paint is counted, so the test can see that WM_DRAWITEM reached the page.
    void OnDrawItem(int id, DRAWITEMSTRUCT* item) {
        if (id != IDC_QS_SWATCH)
            return CPropertyPage::OnDrawItem(id, item);
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, RGB(95, 102, 127));
        CBrush frame(RGB(0, 0, 0));
        dc->FrameRect(&item->rcItem, &frame);
        ++swatchDraws;
    }
    // LVN_ITEMCHANGED also arrives when the old row loses its selection; only changes that add the
    // selected state are logged. Moving from row 2 to row 3 therefore logs "list 3" once.
    void OnListChanged(NMHDR* hdr, LRESULT* result) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
        if (nm->uNewState & LVIS_SELECTED)
            log.push_back("list " + std::to_string(nm->iItem));
        *result = 0;
    }
    // The new item's text is converted back to UTF-8, with " by mouse" added for a click. The
    // tests expect exactly this form, for example "tree 面付け by mouse".
    void OnTreeChanged(NMHDR* hdr, LRESULT* result) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_QS_TREE));
        log.push_back("tree " + cp932::ToUtf8(tree->GetItemText(nm->itemNew.hItem).view()) +
                      (nm->action == TVC_BYMOUSE ? " by mouse" : ""));
        *result = 0;
    }
    void OnCheck() { log.push_back("check"); }
    // Logs the row that the drag starts from.
    void OnBeginDrag(NMHDR* hdr, LRESULT* result) {
        log.push_back("drag " + std::to_string(reinterpret_cast<NMLISTVIEW*>(hdr)->iItem));
        *result = 0;
    }
    // Notifications in the order they arrived; both sheet tests compare this to the same fixed
    // sequence.
    std::vector<std::string> log;
    int swatchDraws = 0;
    DECLARE_MESSAGE_MAP()
};

// Without an entry here, the matching handler never runs and the log comes out shorter than the
// tests expect.
BEGIN_MESSAGE_MAP(CRowsPage, CPropertyPage)
ON_WM_DRAWITEM()
ON_NOTIFY(LVN_ITEMCHANGED, IDC_QS_LIST, &CRowsPage::OnListChanged)
ON_NOTIFY(TVN_SELCHANGED, IDC_QS_TREE, &CRowsPage::OnTreeChanged)
ON_BN_CLICKED(IDC_QS_CHECK, &CRowsPage::OnCheck)
ON_NOTIFY(LVN_BEGINDRAG, IDC_QS_LIST, &CRowsPage::OnBeginDrag)
END_MESSAGE_MAP()

class CSampleQtSheet : public CPropertySheet {
public:
    // The members are built before this body runs, so AddPage receives constructed pages. m_rows
    // is added first, and the steps act on its controls without switching pages.
    CSampleQtSheet() : CPropertySheet(cp932::FromUtf8("印刷設定").c_str()), m_other(&kOtherPage) {
        AddPage(&m_rows);
        AddPage(&m_other);
    }
    CRowsPage m_rows;
    CPropertyPage m_other;
};

// Each test starts the Qt application, registers the sample templates and installs the presenter.
// TearDown removes the driver and clears the window table, so handles from one test are not seen
// by the next.
class PresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        RegisterSampleTemplates();
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }

    // Runs step inside the modal loop of the next window, as a user acting on the shown window.
    void WhenShown(std::function<void()> step) {
        // A zero-interval single shot only runs when an event loop handles timers, here the one
        // inside DoModal, so WhenShown must be called before DoModal. Sync runs first so the
        // widgets match the windows before the step looks them up.
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }

    // For a modal loop that waits for another thread or a timer: when nothing has ended it at the
    // bound, the test fails and the loop ends with IDABORT instead of waiting in Qt for ever.
    void EndAtTheBound(CDialog& dlg) {
        // Parenting the timer to watchdogs ties it to this fixture, so a bound set by one test
        // cannot fire into another.
        QTimer::singleShot(int(hv::testing::kWorkerBound.count()), &watchdogs, [&dlg] {
            ADD_FAILURE() << "the modal loop was still waiting after " << hv::testing::kWorkerBound.count() << " ms";
            dlg.EndDialog(IDABORT);
        });
    }

    // Synthetic input as the window system would deliver it.
    static void Press(QWidget* w, QPoint at, bool dbl = false) {
        // A failed ASSERT returns from Press only; the rest of the step still runs.
        ASSERT_NE(w, nullptr);
        // Both events are delivered synchronously. For a double click the caller sends a plain
        // Press first and then Press with dbl, which gives Qt's press, release, double-click,
        // release order.
        QMouseEvent press(dbl ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, w->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    static void KeyTo(QWidget* w, int key, const QString& text = QString()) {
        // Only the press is sent, with no release.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    // Writes the screenshot and checks that it shows something of the expected size.
    static void Shoot(QWidget* w, const char* name, QSize expected) {
        // Every second pixel in each direction is sampled; more than eight distinct colours counts
        // as not blank. A PNG that cannot be saved fails the test and reports the path.
        ASSERT_NE(w, nullptr);
        QImage shot = w->grab().toImage();
        EXPECT_EQ(shot.size(), expected);
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 8u) << name << " looks blank";
        std::string path = std::string(HV_BINARY_DIR) + "/" + name;
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
    }

    // The driver under test; WidgetFor maps each HWND to its widget.
    hv::qt::Presenter presenter;
    QObject watchdogs; // a watchdog of a test that ended goes with it
};

TEST_F(PresenterTest, SampleDialogIsShownAndDrivenThroughQt) {
    CSampleDlg dlg;
    WhenShown([&] {
        HWND hwnd = dlg.m_hWnd;
        QWidget* window = presenter.WidgetFor(hwnd);
        ASSERT_NE(window, nullptr);
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(window->windowTitle().toStdString(), cp932::ToUtf8(title.view()));
        RECT client;
        ::GetClientRect(hwnd, &client);
        // Every visible control stands at its rectangle.
        QWidget* collate = presenter.WidgetFor(::GetDlgItem(hwnd, IDC_COLLATE));
        ASSERT_NE(collate, nullptr);
        CRect r;
        ::GetWindowRect(::GetDlgItem(hwnd, IDC_COLLATE), &r);
        // GetWindowRect gives screen coordinates. Moving the rectangle to its client-relative
        // top-left gives the same frame that the child widget's geometry uses.
        POINT origin{r.left, r.top};
        ::ScreenToClient(hwnd, &origin);
        r.MoveToXY(origin.x, origin.y);
        EXPECT_EQ(collate->geometry(), QRect(r.left, r.top, r.Width(), r.Height()));
        // The client rectangle starts at zero, so right and bottom are its width and height.
        Shoot(window, "qt_sample_dialog.png", QSize(client.right, client.bottom));

        // A click on the check box, typing into the name, then Enter for the default button.
        Press(collate, QPoint(4, 4));
        // Clicking the edit gives it the focus. End followed by "x" then appends one character,
        // which is why m_name ends in "x".
        Press(presenter.WidgetFor(::GetDlgItem(hwnd, IDC_NAME)), QPoint(4, 4));
        KeyTo(window, Qt::Key_End);
        KeyTo(window, Qt::Key_A, QStringLiteral("x"));
        // Return goes to the window and triggers the default button, so DoModal returns IDOK; the
        // checked state and the name are read after the loop ends.
        KeyTo(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_collate, BST_CHECKED);
    EXPECT_EQ(dlg.m_name, "jobx");
}

TEST_F(PresenterTest, SamplePropertySheetWithListTreeAndOwnerDrawnControlTakesClicks) {
    CSampleQtSheet sheet;
    WhenShown([&] {
        QWidget* window = presenter.WidgetFor(sheet.m_hWnd);
        ASSERT_NE(window, nullptr);
        HWND page = sheet.m_rows.m_hWnd;
        HWND listWnd = ::GetDlgItem(page, IDC_QS_LIST);
        HWND treeWnd = ::GetDlgItem(page, IDC_QS_TREE);
        RECT client;
        ::GetClientRect(sheet.m_hWnd, &client);
        Shoot(window, "qt_sample_sheet.png", QSize(client.right, client.bottom));
        EXPECT_GT(sheet.m_rows.swatchDraws, 0); // the owner-drawn swatch was painted through WM_DRAWITEM

        // A click on the third row of the list, then on the second tree item's label.
        auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(listWnd));
        CRect row;
        // Row 2's label rectangle, in the list's client coordinates; the click lands a few pixels
        // inside it.
        ASSERT_TRUE(list->GetItemRect(2, &row, LVIR_LABEL));
        Press(presenter.WidgetFor(listWnd), QPoint(row.left + 4, row.top + 3));
        auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(treeWnd));
        // The first child of the first root item: the open group's first child, and the second
        // visible item.
        HTREEITEM second = tree->GetChildItem(tree->GetRootItem());
        CRect label;
        ASSERT_TRUE(tree->GetItemRect(second, &label, TRUE));
        Press(presenter.WidgetFor(treeWnd), QPoint(label.left + 3, label.top + 3));
        // The list takes the Down key from the window's keyboard focus.
        Press(presenter.WidgetFor(listWnd), QPoint(row.left + 4, row.top + 3));
        KeyTo(window, Qt::Key_Down);
        Press(presenter.WidgetFor(::GetDlgItem(page, IDC_QS_CHECK)), QPoint(3, 3));
        // Pressing the first row and moving away starts a drag of it.
        QWidget* listWidget = presenter.WidgetFor(listWnd);
        // Two row heights above row 2 is row 0. The press selects it ("list 0"), and a 30-pixel
        // move with the button held logs "drag 0".
        QPoint start(row.left + 4, row.top + 3 - row.Height() * 2);
        QMouseEvent press(QEvent::MouseButtonPress, start, listWidget->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(listWidget, &press);
        QPoint away = start + QPoint(30, 0);
        QMouseEvent move(QEvent::MouseMove, away, listWidget->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(listWidget, &move);
        Press(presenter.WidgetFor(::GetDlgItem(sheet.m_hWnd, IDOK)), QPoint(5, 5));
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Each click or key adds one entry, in the order the step performs them.
    std::vector<std::string> expected = {"list 2", "tree 面付け by mouse", "list 3", "check", "list 0", "drag 0"};
    EXPECT_EQ(sheet.m_rows.log, expected);
}

// The same user through the scripted driver reaches the page with the same notifications.
TEST(ScriptedSheet, SampleSheetTakesTheSameActionsFromTheScriptedDriver) {
    // No fixture runs here, so this driver is the one in use and the table is reset by hand at the
    // end.
    hv::ui::ScriptedDriver ui;
    CSampleQtSheet sheet;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        HWND page = sheet.m_rows.m_hWnd;
        // A non-empty paint shows that the swatch draws through the scripted driver too.
        EXPECT_FALSE(hv::ui::PaintWindow(::GetDlgItem(page, IDC_QS_SWATCH)).empty());
        HWND listWnd = ::GetDlgItem(page, IDC_QS_LIST);
        ASSERT_TRUE(hv::ui::user::SelectItem(listWnd, 2));
        auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(::GetDlgItem(page, IDC_QS_TREE)));
        // The scripted selection is reported as a mouse action, matching the Qt click, so both
        // tests expect the same entry.
        ASSERT_TRUE(hv::ui::user::SelectTreeItem(tree->m_hWnd, tree->GetChildItem(tree->GetRootItem())));
        ASSERT_TRUE(hv::ui::user::SelectItem(listWnd, 2));
        ASSERT_TRUE(hv::ui::user::Key(listWnd, VK_DOWN));
        ASSERT_TRUE(hv::ui::user::Click(::GetDlgItem(page, IDC_QS_CHECK)));
        ASSERT_TRUE(hv::ui::user::BeginDragItem(listWnd, 0));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    std::vector<std::string> expected = {"list 2", "tree 面付け by mouse", "list 3", "check", "list 0", "drag 0"};
    EXPECT_EQ(sheet.m_rows.log, expected);
    // Confirms that the registered step actually ran.
    EXPECT_TRUE(ui.AllStepsUsed());
    hv::ui::ResetWindowTableForTesting();
}

TEST_F(PresenterTest, MessagesPostedFromAnotherThreadWakeTheModalLoop) {
    CSampleDlg dlg;
    // The thread is only created inside the step. ASSERT_TRUE(worker) checks that the step ran
    // before Join is called.
    std::optional<hv::testing::TestThread> worker;
    WhenShown([&] {
        HWND hwnd = dlg.m_hWnd;
        // PostMessage from another thread has to wake the loop waiting in Qt; IDCANCEL then ends
        // it.
        worker.emplace([hwnd] { ::PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0); });
    });
    // Armed before DoModal, so a loop that never wakes fails the test after kWorkerBound instead
    // of hanging.
    EndAtTheBound(dlg);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_TRUE(worker);
    EXPECT_TRUE(worker->Join());
}

TEST_F(PresenterTest, TimersFireWhileTheModalLoopWaitsInQt) {
    CSampleDlg dlg;
    WhenShown([&] {
        ::SetTimer(dlg.m_hWnd, 7, 20, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
            ::KillTimer(hwnd, id);
            ::PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        });
    });
    EndAtTheBound(dlg);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

const hv::DialogTemplate kTreeDlg = {
    9401,
    "ツリー",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    160,
    120,
    "MS UI Gothic",
    9,
    {{IDC_QS_TREE, WC_TREEVIEW, "",
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 146, 90},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 101, 50, 14}}};

// Thirty groups of five leaves, the first open; it logs double clicks and branch changes.
class CTreeDlg : public CDialog {
public:
    CTreeDlg() { InitModalIndirect(&kTreeDlg); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Thirty groups of five leaves give enough rows for the tree to scroll.
        for (int g = 0; g < 30; ++g) {
            groups.push_back(Tree()->InsertItem(("group " + std::to_string(g)).c_str()));
            for (int l = 0; l < 5; ++l)
                Tree()->InsertItem(("leaf " + std::to_string(g) + "." + std::to_string(l)).c_str(), groups.back());
        }
        // With group 0 open, its five leaves come before group 1, so group 1 sits on the seventh
        // row and is visible.
        Tree()->Expand(groups[0], TVE_EXPAND);
        return TRUE;
    }
    // Every notification is read through an NMTREEVIEW header, but action and itemNew are only
    // read for TVN_ITEMEXPANDED. The base call still runs for every code.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(lParam);
        if (nm->hdr.code == NM_DBLCLK)
            log.push_back("dblclk");
        if (nm->hdr.code == TVN_ITEMEXPANDED)
            log.push_back((nm->action == TVE_EXPAND ? "expanded " : "collapsed ") +
                          Tree()->GetItemText(nm->itemNew.hItem).str());
        return CDialog::OnNotify(wParam, lParam, result);
    }
    // Looked up again on each call.
    CTreeCtrl* Tree() { return static_cast<CTreeCtrl*>(GetDlgItem(IDC_QS_TREE)); }
    std::vector<HTREEITEM> groups;
    std::vector<std::string> log;
};

TEST_F(PresenterTest, TreeShowsLinesAndButtonsAndTakesDoubleClicksTheWheelAndKeys) {
    CTreeDlg dlg;
    WhenShown([&] {
        QWidget* window = presenter.WidgetFor(dlg.m_hWnd);
        HWND treeWnd = ::GetDlgItem(dlg.m_hWnd, IDC_QS_TREE);
        QWidget* widget = presenter.WidgetFor(treeWnd);
        ASSERT_NE(widget, nullptr);
        CTreeCtrl* tree = dlg.Tree();
        CRect bounds;
        ::GetWindowRect(treeWnd, &bounds);
        Shoot(widget, "qt_tree.png", QSize(bounds.Width(), bounds.Height()));
        // The connecting lines are dotted grey, the buttons framed: both show in the pixels.
        QImage shot = widget->grab().toImage();
        int grey = 0;
        // Only the leftmost 20 columns, where the lines and buttons are drawn, are scanned for
        // either grey. More than 20 such pixels counts as drawn.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < 20; ++x)
                grey +=
                    shot.pixelColor(x, y) == QColor(160, 160, 160) || shot.pixelColor(x, y) == QColor(128, 128, 128);
        EXPECT_GT(grey, 20);

        // A double click on a closed branch's label: NM_DBLCLK from the tree's own procedure, then
        // the branch opens.
        CRect label;
        ASSERT_TRUE(tree->GetItemRect(dlg.groups[1], &label, TRUE));
        QPoint at(label.left + 3, label.CenterPoint().y);
        Press(widget, at);
        Press(widget, at, true);
        // The double click both notifies and opens the branch, in that order; the first press has
        // already selected group 1.
        EXPECT_EQ(dlg.log, (std::vector<std::string>{"dblclk", "expanded group 1"}));
        EXPECT_EQ(tree->GetSelectedItem(), dlg.groups[1]);

        // The wheel scrolls three rows a notch; the keypad's minus closes the selected branch.
        QPoint middle(40, 40);
        // One notch (-120) scrolls three rows: group 0, leaf 0.0 and leaf 0.1 move out of view, so
        // leaf 0.2 becomes the first visible item.
        QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
        EXPECT_EQ(tree->GetItemText(tree->GetFirstVisibleItem()), "leaf 0.2");
        // Sent to the window, the keypad minus reaches the tree and closes the selected group 1.
        QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
        QApplication::sendEvent(window, &minus);
        EXPECT_FALSE(tree->GetItemState(dlg.groups[1], TVIS_EXPANDED));
        EXPECT_EQ(dlg.log.back(), "collapsed group 1");
        Press(presenter.WidgetFor(::GetDlgItem(dlg.m_hWnd, IDOK)), QPoint(5, 5));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A full-width label across the top, a plain static for comparison, and OK.
const hv::DialogTemplate kBandDlg = {9402,
                                     "帯",
                                     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                     0,
                                     0,
                                     160,
                                     60,
                                     "MS UI Gothic",
                                     9,
                                     {{IDC_QS_LABEL, WC_STATIC, "", SS_LEFT, 0, 0, 160, 20},
                                      {IDC_QS_CHECK, WC_STATIC, "plain", SS_LEFT, 7, 30, 60, 10},
                                      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 40, 50, 14}}};

// The band's parent answers a grey brush with white, see-through text, as a note band does.
class CBandDlg : public CDialog {
public:
    CBandDlg() { InitModalIndirect(&kBandDlg); }
    // Only the label's WM_CTLCOLORSTATIC is answered here: white text, transparent mode, and the
    // grey brush returned as the result. The plain static gets the base answer, so it keeps its
    // usual background.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CTLCOLORSTATIC && ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_QS_LABEL) {
            ::SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(HBRUSH(grey));
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // A member brush stays valid as long as the dialog paints with it.
    CBrush grey{RGB(130, 130, 130)};
};

// A see-through text mode leaves the text's own background out, but the static still fills its
// face with the brush its parent answers.
TEST_F(PresenterTest, StaticFillsWithTheBrushItsParentAnswers) {
    CBandDlg dlg;
    WhenShown([&] {
        QWidget* band = presenter.WidgetFor(::GetDlgItem(dlg.m_hWnd, IDC_QS_LABEL));
        QWidget* plain = presenter.WidgetFor(::GetDlgItem(dlg.m_hWnd, IDC_QS_CHECK));
        ASSERT_NE(band, nullptr);
        ASSERT_NE(plain, nullptr);
        const QImage shot = band->grab().toImage();
        // The band's centre shows the answered brush. The plain static's bottom-right corner, away
        // from its text, must not show it.
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(130, 130, 130));
        const QImage plainShot = plain->grab().toImage();
        EXPECT_NE(plainShot.pixelColor(plainShot.width() - 1, plainShot.height() - 1), QColor(130, 130, 130));
        Press(presenter.WidgetFor(::GetDlgItem(dlg.m_hWnd, IDOK)), QPoint(5, 5));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

const hv::DialogTemplate kSunkenDlg = {9403,
                                       "説明",
                                       DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                       0,
                                       0,
                                       160,
                                       60,
                                       "MS UI Gothic",
                                       9,
                                       {{IDC_QS_LABEL, WC_STATIC, "WWWWWWWW", SS_SUNKEN, 7, 7, 100, 20},
                                        {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 40, 50, 14}}};

// A sunken edge frames an explanation: its text shows inside the frame.
TEST_F(PresenterTest, SunkenStaticShowsItsText) {
    CDialog dlg;
    dlg.InitModalIndirect(&kSunkenDlg);
    WhenShown([&] {
        QWidget* note = presenter.WidgetFor(::GetDlgItem(dlg.m_hWnd, IDC_QS_LABEL));
        ASSERT_NE(note, nullptr);
        const QImage shot = note->grab().toImage();
        int dark = 0;
        // A two-pixel inset leaves out the sunken edge, so only the text can supply pixels with
        // lightness below 80.
        for (int y = 2; y < shot.height() - 2; ++y)
            for (int x = 2; x < shot.width() - 2; ++x)
                dark += shot.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        // Symptom: the frame alone was drawn, the explanation's text not at all.
        EXPECT_GT(dark, 20);
        Press(presenter.WidgetFor(::GetDlgItem(dlg.m_hWnd, IDOK)), QPoint(5, 5));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST(DefaultDriver, ConsoleWithoutADisplayPresenterWithOne) {
    // Remembers each variable's value and whether it was set, so it can be restored exactly.
    struct Env {
        const char* name;
        std::string saved;
        bool had;
    } env[] = {{"DISPLAY", "", false}, {"WAYLAND_DISPLAY", "", false}, {"QT_QPA_PLATFORM", "", false}};
    for (auto& e : env) {
        const char* v = std::getenv(e.name);
        e.had = v != nullptr;
        e.saved = v ? v : "";
        unsetenv(e.name);
    }
    int argc = 0;
    // With no display variable set, no driver is installed.
    EXPECT_FALSE(hv::ui::DisplayAvailable());
    EXPECT_FALSE(hv::ui::InstallDefaultDriver(argc, nullptr));
    // The offscreen platform counts as a display, so the Qt application can start and the
    // presenter becomes the default driver.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_TRUE(hv::ui::DisplayAvailable());
    hv::testing::QtApp();
    EXPECT_TRUE(hv::ui::InstallDefaultDriver(argc, nullptr));
    EXPECT_NE(dynamic_cast<hv::qt::Presenter*>(&hv::ui::CurrentDriver()), nullptr);
    // Without a fixture, the driver is cleared here. Each variable is then set back, or unset
    // again if it had no value.
    hv::ui::SetDriver(nullptr);
    for (auto& e : env)
        if (e.had)
            setenv(e.name, e.saved.c_str(), 1);
        else
            unsetenv(e.name);
}

} // namespace
