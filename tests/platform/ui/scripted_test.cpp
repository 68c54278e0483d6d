/*
 * Drives dialogs through the scripted UI driver and checks what reaches them. CActionsDlg logs
 * every notification and command from its list, tree, toolbar and combo box, and sums up what it
 * shows when OK is pressed. Each test registers scripts with ui.OnDialog, which run when a modal
 * loop on that template starts, and then calls DoModal. Further tests cover actions that wait for
 * worker messages, errors for impossible actions or stalled loops, scripted message box answers,
 * help requests, and modal loops run with no driver at all.
 */
#include "sampledlg.h"
#include "uitest.h"

#include "platform/base/resources.h"
#include "platform/base/sync.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The template ids are ones the scripts and error messages refer to; the control ids are the ones
// CActionsDlg's handlers test for.
enum : int {
    IDD_ACTIONS = 9301,
    IDD_DETAIL = 9302,
    IDC_A_LIST = 3101,
    IDC_A_TREE = 3102,
    IDC_A_COMBO = 3103,
    IDC_A_PROGRESS = 3104,
    IDC_A_START = 3105,
    IDC_A_STOP = 3106,
    IDC_A_DETAIL = 3107,
    IDC_A_TOOLBAR = 3108,
    ID_TOOL_ADD = 501,
    ID_TOOL_DELETE = 502,
    IDS_OVERWRITE = 7001,
};

constexpr UINT WM_CHUNK = WM_APP + 1;     // wParam: the chunk the worker has sent
constexpr UINT WM_JOB_ENDED = WM_APP + 2; // wParam: chunks sent
// Posted by the dialog to itself from OnChunk. Handling it is what releases the worker to send the
// next chunk.
constexpr UINT WM_CHUNK_SEEN = WM_APP + 3;
// Posted by OnDetail so that the detail window is created later by the message loop, not inside
// the button click.
constexpr UINT WM_OPEN_DETAIL = WM_APP + 4;

// Kept in memory and passed to InitModalIndirect. Its id 9301 is still what ui.OnDialog matches
// and what stall messages print.
const hv::DialogTemplate kActions = {
    IDD_ACTIONS,
    "操作",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    260,
    170,
    "MS UI Gothic",
    9,
    {{IDC_A_LIST, WC_LISTVIEW, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 20, 120, 80},
     {IDC_A_TREE, WC_TREEVIEW, "",
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 133, 20, 120, 80},
     {IDC_A_COMBO, WC_COMBOBOX, "", CBS_DROPDOWN | WS_TABSTOP, 7, 105, 100, 60},
     {IDC_A_PROGRESS, PROGRESS_CLASS, "", 0, 7, 122, 100, 10},
     {IDC_A_START, WC_BUTTON, "送信", BS_PUSHBUTTON | WS_TABSTOP, 133, 105, 36, 14},
     {IDC_A_STOP, WC_BUTTON, "中止", BS_PUSHBUTTON | WS_TABSTOP, 173, 105, 36, 14},
     {IDC_A_DETAIL, WC_BUTTON, "詳細", BS_PUSHBUTTON | WS_TABSTOP, 213, 105, 36, 14},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 150, 50, 14},
     {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 203, 150, 50, 14}}};

// A small window with only an OK button. It is opened modelessly, so WaitForWindow can detect it.
const hv::DialogTemplate kDetail = {IDD_DETAIL,
                                    "詳細",
                                    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                    0,
                                    0,
                                    100,
                                    40,
                                    "MS UI Gothic",
                                    9,
                                    {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 25, 20, 50, 14}}};

// Logs what reaches it from its list, tree, toolbar and combo box; the send button starts a worker
// that sends four chunks, each after the dialog has seen the one before, and stops between
// chunks when asked; a press on a list row may start a drag that follows the mouse.
class CActionsDlg : public CDialog {
public:
    // Uses the in-memory template, so this test needs no resource registration for the actions
    // dialog.
    CActionsDlg() { InitModalIndirect(&kActions); }
    // m_stop is set first and the event is then signalled, so a worker blocked between chunks
    // wakes and leaves its loop. It is waited for and then deleted by hand, because OnStart turned
    // off auto-delete.
    ~CActionsDlg() override {
        m_stop = true;
        if (m_worker) {
            ::SetEvent(m_seen);
            ::WaitForSingleObject(m_worker->m_hThread, INFINITE);
            delete m_worker;
        }
        ::CloseHandle(m_seen);
    }

    // One entry per event, in arrival order. Tests compare it whole against an expected list.
    std::vector<std::string> log;
    std::string state; // what the dialog showed when OK was pressed

    // Fills the controls before the dialog is shown: five rows, and three root tree items of which
    // only the third has no children. Only the first branch is expanded, which is why a child of
    // the second branch is hidden until that branch is expanded.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_A_LIST));
        list->InsertColumn(0, cp932::FromUtf8("名前").c_str(), LVCFMT_LEFT, 80);
        list->InsertColumn(1, cp932::FromUtf8("種類").c_str(), LVCFMT_LEFT, 60);
        for (int i = 0; i < 5; ++i)
            list->InsertItem(i, cp932::FromUtf8("文書" + std::to_string(i + 1)).c_str());
        auto* tree = Tree();
        HTREEITEM job = tree->InsertItem(cp932::FromUtf8("ジョブ").c_str());
        tree->InsertItem(cp932::FromUtf8("基本").c_str(), job);
        tree->InsertItem(cp932::FromUtf8("用紙").c_str(), job);
        HTREEITEM quality = tree->InsertItem(cp932::FromUtf8("画質").c_str());
        tree->InsertItem(cp932::FromUtf8("カラー").c_str(), quality);
        tree->InsertItem(cp932::FromUtf8("情報").c_str());
        tree->Expand(job, TVE_EXPAND);
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_A_COMBO));
        combo->AddString("A4");
        combo->AddString("A3");
        // The combo box starts with the text "A4" typed and no entry selected. That is why every
        // unchanged state reads "combo A4", and why the driver's Selection returns -1 for it.
        combo->SetWindowText("A4");
        m_toolbar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(), IDC_A_TOOLBAR);
        const UINT tools[] = {ID_TOOL_ADD, ID_TOOL_DELETE};
        m_toolbar.SetButtons(tools, 2);
        // An auto-reset event that starts unsignalled. Each SetEvent lets exactly one wait in Send
        // return.
        m_seen = ::CreateEvent(nullptr, FALSE, FALSE, nullptr);
        return TRUE;
    }

    // Logging comes first and the base handler still runs, so the controls' normal notification
    // handling goes on as usual.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr->idFrom == IDC_A_LIST)
            LogList(hdr);
        else if (hdr->idFrom == IDC_A_TREE)
            LogTree(hdr);
        return CDialog::OnNotify(wParam, lParam, result);
    }

    // Toolbar buttons arrive here as WM_COMMAND with their button id. A test clicking
    // ID_TOOL_DELETE therefore logs "command 502".
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        int id = LOWORD(wParam);
        if (id == ID_TOOL_ADD || id == ID_TOOL_DELETE)
            log.push_back("command " + std::to_string(id));
        // CBN_EDITCHANGE fires for each change of the edit text, so typing "B5" logs "combo B" and
        // then "combo B5".
        if (id == IDC_A_COMBO && HIWORD(wParam) == CBN_EDITCHANGE) {
            CString text;
            GetDlgItemText(IDC_A_COMBO, text);
            log.push_back("combo " + Utf8(text));
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    // Builds the state string before the base OnOK closes the dialog, while the controls can still
    // be read.
    void OnOK() override {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_A_LIST));
        std::string rows;
        // GetNextItem starting at -1 walks the selected rows in index order, so rows 1 and 3 give
        // "1,3". With nothing selected, rows stays empty and the state reads "rows  |" with two
        // spaces.
        for (int i = -1; (i = list->GetNextItem(i, LVNI_SELECTED)) >= 0;)
            rows += (rows.empty() ? "" : ",") + std::to_string(i);
        HTREEITEM sel = Tree()->GetSelectedItem();
        CString combo;
        GetDlgItemText(IDC_A_COMBO, combo);
        state = "rows " + rows + " | tree " + (sel ? Utf8(Tree()->GetItemText(sel)) : "-") + " | combo " + Utf8(combo);
        CDialog::OnOK();
    }

    // The thread is created suspended so that m_bAutoDelete can be cleared before it runs.
    // Otherwise the object could delete itself before the destructor waits on m_hThread.
    void OnStart() {
        log.push_back("start");
        m_worker = AfxBeginThread(&CActionsDlg::Send, this, 0, 0, CREATE_SUSPENDED);
        m_worker->m_bAutoDelete = FALSE;
        m_worker->ResumeThread();
    }
    // Only sets the flag; Send checks it before each chunk.
    void OnStop() {
        log.push_back("stop");
        m_stop = true;
    }
    // Chunk n moves the progress bar to n*25, so chunk 3 gives 75 and chunk 4 gives 100. The test
    // that waits for 101 therefore can never see it reached.
    LRESULT OnChunk(WPARAM chunk, LPARAM) {
        log.push_back("chunk " + std::to_string(chunk));
        static_cast<CProgressCtrl*>(GetDlgItem(IDC_A_PROGRESS))->SetPos(int(chunk) * 25);
        PostMessage(WM_CHUNK_SEEN); // the worker goes on once the loop has dispatched what came after
        return 0;
    }
    // Signals m_seen, which lets the worker post its next chunk. This only happens after
    // everything queued before WM_CHUNK_SEEN has been dispatched, including a stop the script
    // clicks on seeing a chunk.
    LRESULT OnChunkSeen(WPARAM, LPARAM) {
        ::SetEvent(m_seen);
        return 0;
    }
    // chunks is the last chunk the worker sent. A stop after chunk 2 gives "ended after 2".
    LRESULT OnJobEnded(WPARAM chunks, LPARAM) {
        log.push_back("ended after " + std::to_string(chunks));
        return 0;
    }
    void OnDetail() { PostMessage(WM_OPEN_DETAIL); }
    // The detail dialog is modeless, owned by this dialog through m_detail, and shown by its
    // template's WS_VISIBLE style.
    LRESULT OnOpenDetail(WPARAM, LPARAM) {
        m_detail.CreateIndirect(&kDetail, this);
        return 0;
    }

    // Mouse moves only arrive here during a drag, because LVN_BEGINDRAG gives this dialog the
    // mouse capture.
    void OnMouseMove(UINT, CPoint point) {
        if (m_dragging)
            log.push_back("over " + RowAt(point));
    }
    // Ends the drag and gives the capture back, so later mouse input reaches the controls again.
    void OnLButtonUp(UINT, CPoint point) {
        if (!m_dragging)
            return;
        m_dragging = false;
        ::ReleaseCapture();
        log.push_back("drop " + RowAt(point));
    }

    DECLARE_MESSAGE_MAP()

private:
    // Fetched anew on each call, not cached as a member.
    CTreeCtrl* Tree() { return static_cast<CTreeCtrl*>(GetDlgItem(IDC_A_TREE)); }

    // Runs on the worker thread. The window handle is read once, and from then on the thread talks
    // to the dialog only through posted messages and m_seen. Each chunk waits until the dialog has
    // handled the previous one. If m_stop is already set before chunk 1, sent stays 0 and "ended
    // after 0" is posted.
    static UINT Send(LPVOID self) {
        auto* dlg = static_cast<CActionsDlg*>(self);
        HWND hwnd = dlg->m_hWnd;
        int sent = 0;
        for (int chunk = 1; chunk <= 4 && !dlg->m_stop; ++chunk) {
            sent = chunk;
            ::PostMessage(hwnd, WM_CHUNK, WPARAM(chunk), 0);
            ::WaitForSingleObject(dlg->m_seen, INFINITE);
        }
        ::PostMessage(hwnd, WM_JOB_ENDED, WPARAM(sent), 0);
        return 0;
    }

    // Converts a point from the dialog's client area to the list's own coordinates and hit-tests
    // at x = 1. Any x on a row therefore counts as that row. A point below the last row gives
    // "end".
    std::string RowAt(CPoint point) {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_A_LIST));
        MapWindowPoints(list, &point, 1);
        int row = list->HitTest(CPoint(1, point.y));
        return row >= 0 ? std::to_string(row) : "end";
    }

    // The list's notifications are logged in a form the expected logs in the tests spell out.
    void LogList(NMHDR* hdr) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
        switch (hdr->code) {
        case LVN_ITEMCHANGED:
            // Only changes of the selected bit are logged; changes to focus or other state bits
            // produce no entry.
            if ((nm->uOldState ^ nm->uNewState) & LVIS_SELECTED)
                log.push_back("row " + std::to_string(nm->iItem) + ((nm->uNewState & LVIS_SELECTED) ? " on" : " off"));
            break;
        case NM_CLICK:
            log.push_back("click " + std::to_string(nm->iItem));
            break;
        case NM_DBLCLK:
            log.push_back("dblclk " + std::to_string(nm->iItem));
            break;
        case LVN_COLUMNCLICK:
            log.push_back("column " + std::to_string(nm->iSubItem));
            break;
        case LVN_KEYDOWN:
            // wVKey is the virtual key code, so VK_DOWN logs as "listkey 40".
            log.push_back("listkey " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey));
            break;
        case LVN_BEGINDRAG:
            log.push_back("drag " + std::to_string(nm->iItem));
            // From here on, the dialog gets the mouse moves and the button release through the
            // capture until OnLButtonUp.
            m_dragging = true;
            SetCapture();
            break;
        default:
            break;
        }
    }

    // Item labels are converted from the control's text for the log, so they compare directly with
    // the UTF-8 strings in the tests.
    void LogTree(NMHDR* hdr) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
        switch (hdr->code) {
        case TVN_SELCHANGED:
            // A selection made by the program, such as the tree moving the selection off a
            // collapsed child, has neither action and logs the label only.
            log.push_back("tree " + Utf8(Tree()->GetItemText(nm->itemNew.hItem)) +
                          (nm->action == TVC_BYMOUSE      ? " by mouse"
                           : nm->action == TVC_BYKEYBOARD ? " by keyboard"
                                                          : ""));
            break;
        case TVN_ITEMEXPANDED:
            log.push_back(std::string(nm->action == TVE_EXPAND ? "expanded " : "collapsed ") +
                          Utf8(Tree()->GetItemText(nm->itemNew.hItem)));
            break;
        case NM_DBLCLK:
            log.push_back("tree dblclk");
            break;
        case TVN_KEYDOWN:
            // "treekey 37" is VK_LEFT, and "treekey 40" is VK_DOWN.
            log.push_back("treekey " + std::to_string(reinterpret_cast<NMTVKEYDOWN*>(hdr)->wVKey));
            break;
        default:
            break;
        }
    }

    CToolBar m_toolbar;
    CDialog m_detail;
    // Null until Send starts. The destructor waits for it and deletes it only if it was started.
    CWinThread* m_worker = nullptr;
    HANDLE m_seen = nullptr;
    // Atomic because the worker thread reads it while the UI thread sets it.
    std::atomic<bool> m_stop{false};
    bool m_dragging = false;
};

BEGIN_MESSAGE_MAP(CActionsDlg, CDialog)
ON_BN_CLICKED(IDC_A_START, &CActionsDlg::OnStart)
ON_BN_CLICKED(IDC_A_STOP, &CActionsDlg::OnStop)
ON_BN_CLICKED(IDC_A_DETAIL, &CActionsDlg::OnDetail)
ON_MESSAGE(WM_CHUNK, &CActionsDlg::OnChunk)
ON_MESSAGE(WM_CHUNK_SEEN, &CActionsDlg::OnChunkSeen)
ON_MESSAGE(WM_JOB_ENDED, &CActionsDlg::OnJobEnded)
ON_MESSAGE(WM_OPEN_DETAIL, &CActionsDlg::OnOpenDetail)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

using Act = std::function<void(hv::ui::ScriptedWindow&)>;
using Path = std::vector<std::string>;

// The UiTest fixture supplies the ui driver that every test here scripts.
class ScriptedTest : public UiTest {};

// One scripted session per user action: what reaches the dialog, and what it shows at OK.
TEST_F(ScriptedTest, EveryActionReachesTheDialogAsTheUsersInputWould) {
    // act is the user's action, log the expected event list, and state the expected summary at OK.
    struct Case {
        const char* name;
        Act act;
        std::vector<std::string> log;
        std::string state;
    } cases[] = {
        {"rows picked with Control held",
         [](auto& w) {
             // A click on a row logs the selection change first and then "click". Later rows are
             // clicked with Control held, so earlier rows stay selected.
             w.SelectRows(IDC_A_LIST, {1, 3});
         },
         {"row 1 on", "click 1", "row 3 on", "click 3"},
         "rows 1,3 | tree - | combo A4"},
        {"a row range with Shift held",
         [](auto& w) { w.ClickRow(IDC_A_LIST, 1), w.ClickRow(IDC_A_LIST, 3, false, true); },
         {"row 1 on", "click 1", "row 2 on", "row 3 on", "click 3"},
         "rows 1,2,3 | tree - | combo A4"},
        {"Control+click takes a row out of the selection",
         [](auto& w) {
             // The second click on row 1 has Control held, so it removes row 1 from the selection
             // and leaves row 2 selected.
             w.SelectRows(IDC_A_LIST, {1, 2}), w.ClickRow(IDC_A_LIST, 1, true);
         },
         {"row 1 on", "click 1", "row 2 on", "click 2", "row 1 off", "click 1"},
         "rows 2 | tree - | combo A4"},
        {"a double click on a row",
         [](auto& w) { w.DoubleClickRow(IDC_A_LIST, 2); },
         {"row 2 on", "click 2", "dblclk 2"},
         "rows 2 | tree - | combo A4"},
        {"a click on a column header",
         [](auto& w) { w.ClickColumn(IDC_A_LIST, 1); },
         {"column 1"},
         "rows  | tree - | combo A4"},
        {"a key on the list",
         [](auto& w) { w.Select(IDC_A_LIST, 0), w.KeyTo(IDC_A_LIST, VK_DOWN); },
         {"row 0 on", "click 0", "listkey 40", "row 0 off", "row 1 on"},
         "rows 1 | tree - | combo A4"},
        {"two selected rows dragged onto the first: the selection stays",
         [](auto& w) {
             // The drag starts on row 1 and goes over row 1, then over row 0, and is dropped on
             // row 0. No selection entry appears, because dragging does not change the selection.
             w.SelectRows(IDC_A_LIST, {1, 2}), w.DragRows(IDC_A_LIST, 1, 0);
         },
         {"row 1 on", "click 1", "row 2 on", "click 2", "drag 1", "over 1", "over 0", "drop 0"},
         "rows 1,2 | tree - | combo A4"},
        {"a row dragged below the last row",
         [](auto& w) { w.DragRows(IDC_A_LIST, 1, 5); },
         {"row 1 on", "click 1", "drag 1", "over 1", "over end", "drop end"},
         "rows 1 | tree - | combo A4"},
        {"a tree item picked by its path",
         [](auto& w) {
             // A path names items from the root down. The first branch is already expanded, so its
             // child can be picked directly.
             w.SelectTreeItem(IDC_A_TREE, Path{"ジョブ", "用紙"});
         },
         {"tree 用紙 by mouse"},
         "rows  | tree 用紙 | combo A4"},
        {"a branch expanded, then an item in it picked",
         [](auto& w) {
             // The second branch starts collapsed, so it must be expanded before its child can be
             // picked.
             w.ExpandTreeItem(IDC_A_TREE, Path{"画質"});
             w.SelectTreeItem(IDC_A_TREE, Path{"画質", "カラー"});
         },
         {"expanded 画質", "tree カラー by mouse"},
         "rows  | tree カラー | combo A4"},
        {"a collapse that hides the selection selects the branch",
         [](auto& w) {
             // Collapsing the branch moves the selection to the branch itself. That selection has
             // no mouse or keyboard action, and it is logged before the collapse.
             w.SelectTreeItem(IDC_A_TREE, Path{"ジョブ", "基本"});
             w.CollapseTreeItem(IDC_A_TREE, Path{"ジョブ"});
         },
         {"tree 基本 by mouse", "tree ジョブ", "collapsed ジョブ"},
         "rows  | tree ジョブ | combo A4"},
        {"a double click on a branch's label toggles it",
         [](auto& w) { w.DoubleClickTreeItem(IDC_A_TREE, Path{"画質"}); },
         {"tree 画質 by mouse", "tree dblclk", "expanded 画質"},
         "rows  | tree 画質 | combo A4"},
        {"keys on the tree",
         [](auto& w) {
             // Down goes from the expanded branch to its first child. The first Left goes from the
             // child back to its parent, and the second Left collapses the expanded parent.
             w.SelectTreeItem(IDC_A_TREE, Path{"ジョブ"});
             w.KeyTo(IDC_A_TREE, VK_DOWN);
             w.KeyTo(IDC_A_TREE, VK_LEFT);
             w.KeyTo(IDC_A_TREE, VK_LEFT);
         },
         {"tree ジョブ by mouse", "treekey 40", "tree 基本 by keyboard", "treekey 37", "tree ジョブ by keyboard",
          "treekey 37", "collapsed ジョブ"},
         "rows  | tree ジョブ | combo A4"},
        {"a toolbar button",
         [](auto& w) { w.ClickToolButton(IDC_A_TOOLBAR, ID_TOOL_DELETE); },
         {"command 502"},
         "rows  | tree - | combo A4"},
        // Typing into an editable combo box appended to its text: "A4B5".
        {"the text of an editable combo box replaced",
         [](auto& w) { w.SetText(IDC_A_COMBO, "B5"); },
         {"combo B", "combo B5"},
         "rows  | tree - | combo B5"},
    };
    // Each case gets a fresh dialog. The script clicks OK after its action, so DoModal returns
    // IDOK and the dialog has already built its state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CActionsDlg dlg;
        ui.OnDialog(IDD_ACTIONS, [&](hv::ui::ScriptedWindow& w) {
            c.act(w);
            w.Click(IDOK);
        });
        // DoModal runs the modal loop, which invokes the script registered for IDD_ACTIONS once
        // the dialog is up.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.log, c.log);
        EXPECT_EQ(dlg.state, c.state);
    }
    // Fails if any script registered with ui was never run.
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Each action here is one a real user could not perform. The driver throws DriverError out of
// DoModal, and its message must contain the expected text.
TEST_F(ScriptedTest, ActionsAUserCouldNotDoFailWithWhatWasAsked) {
    struct Case {
        const char* name;
        Act act;
        const char* message;
    } cases[] = {
        {"an item in a collapsed branch",
         [](auto& w) {
             // The second branch is collapsed at start, so its child is not reachable.
             w.SelectTreeItem(IDC_A_TREE, Path{"画質", "カラー"});
         },
         "collapsed branch"},
        {"a path the tree does not have",
         [](auto& w) {
             // The path names a child the branch does not have; the expected message quotes the
             // whole path with " / " between names.
             w.SelectTreeItem(IDC_A_TREE, Path{"ジョブ", "仕上げ"});
         },
         "has no item ジョブ / 仕上げ"},
        {"a leaf expanded", [](auto& w) { w.ExpandTreeItem(IDC_A_TREE, Path{"情報"}); }, "cannot be expanded"},
        {"a row the list does not have", [](auto& w) { w.DoubleClickRow(IDC_A_LIST, 9); }, "has no row 9"},
        {"a drag from a missing row", [](auto& w) { w.DragRows(IDC_A_LIST, 9, 0); }, "row 9 cannot be dragged"},
        {"a column the list does not have", [](auto& w) { w.ClickColumn(IDC_A_LIST, 4); }, "no column header 4"},
        {"a toolbar button that is not there", [](auto& w) { w.ClickToolButton(IDC_A_TOOLBAR, 999); },
         "has no button 999"},
        {"a disabled toolbar button",
         [](auto& w) {
             ::SendMessage(w.Item(IDC_A_TOOLBAR), TB_ENABLEBUTTON, ID_TOOL_ADD, 0);
             // The button is first disabled by a direct toolbar message, so the click must fail
             // even though the button exists.
             w.ClickToolButton(IDC_A_TOOLBAR, ID_TOOL_ADD);
         },
         "has no button 501 a user could click"},
        {"rows of a tree", [](auto& w) { w.ClickRow(IDC_A_TREE, 0); }, "is not a list view"},
    };
    // No script clicks OK, so each DoModal can only end through the DriverError the action throws.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CActionsDlg dlg;
        // c.act is passed directly as the script.
        ui.OnDialog(IDD_ACTIONS, c.act);
        // Reaching ADD_FAILURE means DoModal returned without the action failing.
        try {
            dlg.DoModal();
            ADD_FAILURE() << "no failure";
        } catch (const hv::ui::DriverError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// What a test reads of the controls: lists by their selection and item count, buttons by their enabled
// and shown state, also of a hidden control, which the user's actions cannot find.
TEST_F(ScriptedTest, TheUsersViewOfListsAndButtonsIsReadAlsoOfHiddenControls) {
    // The reads here check control state and do not end the loop; only the final Click on OK does.
    CActionsDlg dlg;
    ui.OnDialog(IDD_ACTIONS, [](hv::ui::ScriptedWindow& w) {
        // The five rows that OnInitDialog inserted.
        EXPECT_EQ(w.ItemCount(IDC_A_LIST), 5);
        EXPECT_EQ(w.Selection(IDC_A_LIST), -1);
        w.ClickRow(IDC_A_LIST, 3);
        EXPECT_EQ(w.Selection(IDC_A_LIST), 3);
        EXPECT_EQ(w.ItemCount(IDC_A_COMBO), 2);
        // The starting text was set, not picked from the list, so nothing is selected yet.
        EXPECT_EQ(w.Selection(IDC_A_COMBO), -1) << "text typed, no entry picked";
        w.Select(IDC_A_COMBO, 1);
        EXPECT_EQ(w.Selection(IDC_A_COMBO), 1);
        // The controls are changed directly with Win32 calls, and the reads must follow those
        // changes.
        EXPECT_TRUE(w.IsEnabled(IDC_A_START));
        ::EnableWindow(w.Item(IDC_A_START), FALSE);
        EXPECT_FALSE(w.IsEnabled(IDC_A_START));
        EXPECT_TRUE(w.IsVisible(IDC_A_STOP));
        ::ShowWindow(w.Item(IDC_A_STOP), SW_HIDE);
        EXPECT_FALSE(w.IsVisible(IDC_A_STOP));
        // Hiding a control does not disable it; the two states are read separately.
        EXPECT_TRUE(w.IsEnabled(IDC_A_STOP));
        // An id that matches no control fails, and gives no default value.
        EXPECT_THROW(w.IsVisible(4242), hv::ui::DriverError);
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// "Cancel while the second chunk is sent": actions that wait for what a worker reports.
TEST_F(ScriptedTest, ActionsWaitForAMessageAProgressValueOrAWindow) {
    // Each case scripts what happens after the start click: waits, and actions run once each wait
    // is met.
    struct Case {
        const char* name;
        std::function<void(hv::ui::ScriptedDriver::Step&)> script;
        std::vector<std::string> log;
    } cases[] = {
        {"a message posted",
         [](auto& step) {
             // The predicate picks out the WM_CHUNK for chunk 2. Stop is clicked before the worker
             // is released, so the job ends after 2 chunks.
             step.WaitForMessage(WM_CHUNK, [](const MSG& m) { return m.wParam == 2; })
                 .Then([](auto& w) { w.Click(IDC_A_STOP); })
                 .WaitForMessage(WM_JOB_ENDED)
                 .Then([](auto& w) { w.Click(IDOK); });
         },
         {"start", "chunk 1", "chunk 2", "stop", "ended after 2"}},
        {"a progress value reached",
         [](auto& step) {
             // A value of 75 is reached when chunk 3 arrives, so the stop comes in before chunk 4.
             step.WaitForProgress(IDC_A_PROGRESS, 75)
                 .Then([](auto& w) { w.Click(IDC_A_STOP); })
                 .WaitForMessage(WM_JOB_ENDED)
                 .Then([](auto& w) { w.Click(IDOK); });
         },
         {"start", "chunk 1", "chunk 2", "chunk 3", "stop", "ended after 3"}},
        {"every chunk, then the end",
         [](auto& step) { step.WaitForMessage(WM_JOB_ENDED).Then([](auto& w) { w.Click(IDOK); }); },
         {"start", "chunk 1", "chunk 2", "chunk 3", "chunk 4", "ended after 4"}},
    };
    // The start click runs when the loop starts. The chained steps returned by OnDialog then wait
    // for what the worker reports.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CActionsDlg dlg;
        // OnDialog returns the step that the case's script extends.
        c.script(ui.OnDialog(IDD_ACTIONS, [](auto& w) { w.Click(IDC_A_START); }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.log, c.log);
    }

    // A window shown by a posted message; the next action acts on it.
    CActionsDlg dlg;
    bool detailShown = false;
    // WaitForWindow waits for the IDD_DETAIL window that OnOpenDetail creates. The next action,
    // the click on OK, is then sent to that window, which closes it.
    ui.OnDialog(IDD_ACTIONS, [](auto& w) { w.Click(IDC_A_DETAIL); }).WaitForWindow(IDD_DETAIL).Then([&](auto& w) {
        detailShown = true;
        w.Click(IDOK);
    });
    // Gives IDOK only if the session still closed the actions dialog after the detail window was
    // shown.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(detailShown);
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Each script leaves the loop with nothing to happen next. The driver must fail at once, naming
// the step, the entry reached and the windows shown.
TEST_F(ScriptedTest, AStalledLoopFailsAtOnceWithTheScriptPositionAndTheWindowsShown) {
    struct Case {
        const char* name;
        std::function<void(hv::ui::ScriptedDriver::Step&)> script;
        // Each part must occur in the error text, in any order.
        std::vector<const char*> message;
        // True when the script still has steps left at the failure, so AllStepsUsed must be false.
        bool scriptLeft;
    } cases[] = {
        {"a message that nobody posts",
         [](auto& step) { step.WaitForMessage(WM_APP + 7).Then([](auto& w) { w.Click(IDOK); }); },
         {"can make no progress", "step 1 (modal loop on template 9301) at entry 2 of 3, waiting for message 0x8007",
          "windows shown: template 9301 \"操作\""},
         true},
        {"a progress value that is never reached",
         [](auto& step) { step.Then([](auto& w) { w.Click(IDC_A_START); }).WaitForProgress(IDC_A_PROGRESS, 101); },
         {"can make no progress", "at entry 3 of 3, waiting for progress bar 3104 to reach 101"},
         true},
        {"a script that is done",
         [](auto& step) { step.Then([](auto& w) { w.SelectRows(IDC_A_LIST, {0}); }); },
         {"can make no progress", "its script done (2 entries)", "(focus on control 3101)"},
         false},
    };
    // Entries are counted from the OnDialog action as entry 1. With WaitForMessage as entry 2 and
    // Then as entry 3, the first case stalls "at entry 2 of 3". WM_APP is 0x8000, so WM_APP + 7
    // prints as 0x8007.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hv::ui::ScriptedDriver driver; // a fresh script: step numbers count from 1
        CActionsDlg dlg;
        // The empty OnDialog action is entry 1 of each script.
        c.script(driver.OnDialog(IDD_ACTIONS, [](auto&) {}));
        try {
            dlg.DoModal();
            ADD_FAILURE() << "no failure";
        } catch (const hv::ui::DriverError& e) {
            for (const char* part : c.message)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        // The driver's own count, separate from the fixture's ui.
        EXPECT_EQ(driver.AllStepsUsed(), !c.scriptLeft);
    }
}

// The answers are registered first, and the boxes are then shown in turn. Each box takes a text
// answer whose text occurs in its prompt, or an answer by string id, and otherwise the next answer
// given in order.
TEST_F(ScriptedTest, MessageBoxesAreAnsweredByTextByIdOrInOrder) {
    static const hv::StringResource kStrings[] = {{IDS_OVERWRITE, "上書きしますか？"}};
    // The prompt is registered so that AfxMessageBox(IDS_OVERWRITE) can load it. The driver can
    // then match the box by its id.
    hv::RegisterStringTable("uitest", "JPN", kStrings);
    hv::SetResourceModule("uitest");
    auto box = [](const char* text, UINT type) { return ::MessageBox(nullptr, Sjis(text).c_str(), "t", type); };

    ui.OnMessageBox("保存しますか", IDNO);
    ui.OnMessageBox(UINT(IDS_OVERWRITE), IDCANCEL);
    // Repeat keeps this answer for every later box with matching text, instead of using it up
    // after one box.
    ui.OnMessageBox("再試行", IDRETRY).Repeat();
    ui.AnswerMessageBox(IDYES);
    // Neither text answer occurs in this prompt, so the in-order answer IDYES is used.
    EXPECT_EQ(box("ジョブを削除しますか？", MB_YESNO), IDYES); // in order: no text matches
    EXPECT_EQ(box("変更を保存しますか？", MB_YESNOCANCEL), IDNO);
    // Matched by its string id; the record keeps both the id and the loaded text.
    EXPECT_EQ(AfxMessageBox(IDS_OVERWRITE, MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(box("送信できません。再試行しますか？", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(box("送信できません。再試行しますか？", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(box("送信しました。", MB_OK), IDOK); // a plain OK box needs no answer
    // All six boxes are recorded, including the plain OK box that needed no answer.
    ASSERT_EQ(ui.MessageBoxes().size(), 6u);
    EXPECT_EQ(ui.MessageBoxes()[2].promptId, UINT(IDS_OVERWRITE));
    EXPECT_EQ(ui.MessageBoxes()[2].TextUtf8(), "上書きしますか？");
    EXPECT_TRUE(ui.AllStepsUsed());

    // An answer that is not a button of the box, and a second box where the text answer was used.
    ui.OnMessageBox("削除", IDOK);
    EXPECT_THROW(box("削除しますか？", MB_YESNO), hv::ui::DriverError);
    EXPECT_THROW(box("変更を保存しますか？", MB_YESNO), hv::ui::DriverError);
}

// Boxes nobody listed beforehand go to the test's answering function, with their text and type;
// a text answer and the answers in order still come first.
TEST_F(ScriptedTest, OtherBoxesAreAnsweredByTheTestsFunction) {
    // Collects the prompts that reached the answering function, so the test can check which boxes
    // fell through to it.
    std::vector<std::string> asked;
    ui.AnswerOtherBoxes([&](const hv::ui::MessageBoxRecord& box) {
        asked.push_back(box.TextUtf8());
        // Yes/no boxes get IDNO and all others IDOK.
        return box.Buttons() == MB_YESNO ? IDNO : IDOK;
    });
    ui.OnMessageBox("保存しますか", IDYES);
    ui.AnswerMessageBox(IDCANCEL);
    auto box = [](const char* text, UINT type) { return ::MessageBox(nullptr, Sjis(text).c_str(), "t", type); };
    // Matched by text before the function is consulted.
    EXPECT_EQ(box("変更を保存しますか？", MB_YESNO), IDYES);
    // Takes the in-order answer ahead of the function.
    EXPECT_EQ(box("送信を止めますか？", MB_OKCANCEL), IDCANCEL);
    // No text answer matches and the in-order answer is used up, so this box goes to the function.
    EXPECT_EQ(box("表紙をしないに変更しますか？", MB_YESNO), IDNO);
    EXPECT_EQ(box("用紙がありません。", MB_OK), IDOK);
    EXPECT_EQ(asked, (std::vector<std::string>{"表紙をしないに変更しますか？", "用紙がありません。"}));
    EXPECT_TRUE(ui.AllStepsUsed());
}

// In strict mode every box needs a scripted answer, even a plain OK box.
TEST_F(ScriptedTest, StrictModeFailsOnAnUnexpectedBoxWithItsText) {
    ui.StrictMessageBoxes();
    ui.OnMessageBox("送信しました", IDOK);
    // Answered by the text answer.
    EXPECT_EQ(::MessageBox(nullptr, Sjis("送信しました。").c_str(), "t", MB_OK), IDOK);
    try {
        ::MessageBox(nullptr, Sjis("用紙がありません。").c_str(), "t", MB_OK | MB_ICONEXCLAMATION);
        ADD_FAILURE() << "no failure";
    } catch (const hv::ui::DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("unexpected message box (no answer scripted): \"用紙がありません。\""),
                  std::string::npos)
            << e.what();
    }
    // In strict mode the answers in order serve plain OK boxes too.
    ui.AnswerMessageBox(IDOK);
    EXPECT_EQ(::MessageBox(nullptr, "x", "t", MB_OK), IDOK);
    // The failing box is not counted; only the two answered boxes are.
    ASSERT_EQ(ui.MessageBoxes().size(), 2u);
    EXPECT_TRUE(ui.AllStepsUsed());

    // A box inside a dialog's loop ends the session with the box's text, not a hang.
    struct CAskingDlg : CSampleDlg {
        // Pressing OK shows a box with no answer, inside the dialog's modal loop.
        void OnOK() override { AfxMessageBox(Sjis("部数が多すぎます。").c_str()); }
    } dlg;
    // The script only clicks OK, which leads to the unanswered box.
    ui.OnDialog(IDD_SAMPLE, [](auto& w) { w.Click(IDOK); });
    // Done after the script is registered but before DoModal, which is when the template is looked
    // up.
    RegisterSampleTemplates();
    try {
        dlg.DoModal();
        ADD_FAILURE() << "no failure";
    } catch (const hv::ui::DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("部数が多すぎます。"), std::string::npos) << e.what();
    }
}

// Help calls, from CWnd::WinHelp and from ::WinHelp, are recorded by the driver with file,
// command, topic and window.
TEST_F(ScriptedTest, HelpRequestsReachTheHelpHookWithTheirTopic) {
    hv::ui::SetAppHelpFile("/opt/varnex/HV_Varnex.hlp");
    CWnd w;
    // A real window is needed because each recorded request carries the handle of the window that
    // asked.
    ASSERT_TRUE(w.CreateEx(0, nullptr, "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Without a file argument, CWnd::WinHelp uses the application help file set above.
    w.WinHelp(0x20000 + 541, HELP_CONTEXTPOPUP);
    ::WinHelp(w.m_hWnd, "PrintOptionPropUI.hlp", HELP_CONTEXT, 18);
    ASSERT_EQ(ui.HelpRequests().size(), 2u);
    EXPECT_EQ(ui.HelpRequests()[0].fileUtf8, "/opt/varnex/HV_Varnex.hlp");
    EXPECT_EQ(ui.HelpRequests()[0].command, HELP_CONTEXTPOPUP);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 0x20000u + 541);
    EXPECT_EQ(ui.HelpRequests()[1].fileUtf8, "PrintOptionPropUI.hlp");
    EXPECT_EQ(ui.HelpRequests()[1].topic, 18u);
    EXPECT_EQ(ui.HelpRequests()[1].window, w.m_hWnd);
    hv::ui::SetAppHelpFile("");
}

// Without a display and without a script nobody can answer a dialog: the loop ends the session
// with a clear error instead of waiting; one that workers or timers move on still runs.
TEST_F(ScriptedTest, WithoutADisplayALoopThatNeedsAUserEndsWithAClearError) {
    // SetDriver returns the driver it replaces, which is put back at the end of the test.
    RegisterSampleTemplates();
    hv::ui::Driver* scripted = hv::ui::SetDriver(nullptr);
    {
        // Nothing in this dialog can end its loop without a user, so DoModal must throw and not
        // block.
        CSampleDlg dlg;
        try {
            dlg.DoModal();
            ADD_FAILURE() << "no failure";
        } catch (const hv::ui::DriverError& e) {
            EXPECT_NE(std::string(e.what()).find("modal loop on template 9001 \"部数の指定\" waits for a user, but "
                                                 "no display is available"),
                      std::string::npos)
                << e.what();
        }
    }
    {
        // A worker that ends the dialog: the loop waits for it.
        struct CWorkedDlg : CSampleDlg {
            // The base OnInitDialog runs first so that the dialog is fully set up before the
            // worker can post to it.
            BOOL OnInitDialog() override {
                CSampleDlg::OnInitDialog();
                HWND hwnd = m_hWnd;
                // The worker captures only the window handle and posts IDCANCEL, which ends the
                // loop with that code. The WorkerActivity value travels in the lambda, and it is
                // what this test counts on to make the loop wait for the post instead of failing.
                worker = std::thread(
                    [hwnd, running = hv::WorkerActivity()] { ::PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0); });
                return TRUE;
            }
            std::thread worker;
        } dlg;
        // IDCANCEL comes from the worker's posted command; a failure here would throw instead.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // The thread must be joined before the std::thread member is destroyed, or std::terminate
        // is called.
        dlg.worker.join();
    }
    // Puts back the scripted driver so that the fixture works as before for later tests.
    hv::ui::SetDriver(scripted);
}

} // namespace
