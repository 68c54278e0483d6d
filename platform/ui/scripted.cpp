/*
 * Drives the program's windows from a script in place of a person at the keyboard. ScriptedWindow
 * wraps one window handle, finds controls by id (also inside child dialogs such as property pages)
 * and acts on them through the user:: helpers, turning every refusal into a DriverError that names
 * the window. ScriptedDriver installs itself as the driver while it lives and collects steps keyed
 * by a window test, message-box answers and common-dialog answers. When a modal loop starts it is
 * bound to a matching step, whose script of actions and waits is then walked from AfterDispatch
 * and Idle. Idle also moves the clock or waits for workers when nothing else can happen, and
 * UnusedSteps reports whatever was scripted but never consumed.
 */
#include "platform/ui/scripted.h"

#include "platform/base/cp932.h"
#include "platform/base/sync.h"
#include "platform/ui/controls.h"
#include "platform/ui/listview.h"
#include "platform/ui/propsheet.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/treeview.h"
#include "platform/ui/user.h"
#include "platform/ui/window.h"
#include "platform/ui/windowrow.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cstdio>

namespace hv::ui {

// ---- ScriptedWindow ----

void ScriptedWindow::Fail(const std::string& what) const {
    // Always throws, so a caller that fails a check never goes on with a null handle or a
    // half-done action; the message starts with the window's description so a failure shows where
    // it happened.
    throw DriverError("scripted user on " + DescribeWindow(hwnd_) + ": " + what);
}

UINT ScriptedWindow::TemplateId() const {
    return GetWindowTemplateId(hwnd_);
}

// Used for actions: direct children come first, then any descendant, but the deep search accepts
// only a visible control. With several pages carrying the same id, only the shown page's control
// is found, and a control that is only hidden fails.
HWND ScriptedWindow::Item(int id) const {
    HWND h = ::GetDlgItem(hwnd_, id);
    if (!h) {
        // Controls of child dialogs (property pages) count as the window's too.
        struct Search {
            int id;
            HWND found;
        } s{id, nullptr};
        ::EnumChildWindows(
            hwnd_,
            [](HWND c, LPARAM p) -> BOOL {
                auto* s = reinterpret_cast<Search*>(p);
                if (::GetDlgCtrlID(c) == s->id && ::IsWindowVisible(c)) {
                    s->found = c;
                    // Returning FALSE stops the enumeration at the first visible match.
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&s));
        h = s.found;
    }
    if (!h)
        Fail("no control " + std::to_string(id));
    return h;
}

// Used for queries, so hidden controls can be asked about. A visible match wins at once; otherwise
// the first match whose parent is visible (a hidden control on the shown page) is preferred over
// the first match anywhere. For example, id 1001 hidden on both the shown page and a hidden page
// yields the shown page's control.
HWND ScriptedWindow::AnyItem(int id) const {
    if (HWND h = ::GetDlgItem(hwnd_, id))
        return h;
    struct Search {
        int id;
        HWND visible = nullptr;
        HWND onShownParent = nullptr;
        HWND any = nullptr;
    } s{id};
    ::EnumChildWindows(
        hwnd_,
        [](HWND c, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            if (::GetDlgCtrlID(c) != s->id)
                return TRUE;
            if (::IsWindowVisible(c)) {
                s->visible = c;
                return FALSE;
            }
            // Only the first such control is kept; later ones on shown parents are ignored.
            if (!s->onShownParent && ::IsWindowVisible(::GetParent(c)))
                s->onShownParent = c;
            if (!s->any)
                s->any = c;
            return TRUE;
        },
        LPARAM(&s));
    HWND h = s.visible ? s.visible : s.onShownParent ? s.onShownParent : s.any;
    if (!h)
        Fail("no control " + std::to_string(id));
    return h;
}

bool ScriptedWindow::IsEnabled(int id) const {
    return ::IsWindowEnabled(AnyItem(id)) != FALSE;
}

bool ScriptedWindow::IsVisible(int id) const {
    return ::IsWindowVisible(AnyItem(id)) != FALSE;
}

namespace {

// The comparison is exact and case-sensitive against the WC_ class-name constants; names are read
// into a 64-byte buffer.
bool IsClass(HWND h, const char* name) {
    char className[64] = {};
    ::GetClassName(h, className, int(sizeof className));
    return std::string_view(className) == name;
}

} // namespace

// Any class other than list box or list view is asked as a combo box. The list-box and combo-box
// messages answer -1 when nothing is selected; the list-view search from -1 returns the first
// selected row, or -1.
int ScriptedWindow::Selection(int id) const {
    HWND h = AnyItem(id);
    if (IsClass(h, WC_LISTBOX))
        return int(::SendMessage(h, LB_GETCURSEL, 0, 0));
    if (IsClass(h, WC_LISTVIEW))
        return int(::SendMessage(h, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    return int(::SendMessage(h, CB_GETCURSEL, 0, 0));
}

// As with Selection, any class other than list box or list view is counted as a combo box.
int ScriptedWindow::ItemCount(int id) const {
    HWND h = AnyItem(id);
    if (IsClass(h, WC_LISTBOX))
        return int(::SendMessage(h, LB_GETCOUNT, 0, 0));
    if (IsClass(h, WC_LISTVIEW))
        return int(::SendMessage(h, LVM_GETITEMCOUNT, 0, 0));
    return int(::SendMessage(h, CB_GETCOUNT, 0, 0));
}

CWnd* ScriptedWindow::Wnd(int id) const {
    return CWnd::FromHandle(Item(id));
}

// Goes through Item, so a hidden control fails here instead of returning its text; the text is in
// code page 932.
CString ScriptedWindow::Text(int id) const {
    CString text;
    Wnd(id)->GetWindowText(text);
    return text;
}

std::string ScriptedWindow::TextUtf8(int id) const {
    return cp932::ToUtf8(Text(id).view());
}

int ScriptedWindow::Check(int id) const {
    return int(::SendMessage(Item(id), BM_GETCHECK, 0, 0));
}

void ScriptedWindow::Click(int id) {
    if (!user::Click(Item(id)))
        Fail("control " + std::to_string(id) + " cannot be clicked (hidden or disabled)");
}

// Replaces the whole text at once from the converted string, while Type hands the UTF-8 text to
// user::TypeUtf8 unconverted.
void ScriptedWindow::SetText(int id, std::string_view utf8) {
    if (!user::ReplaceText(Item(id), cp932::FromUtf8(utf8)))
        Fail("control " + std::to_string(id) + " cannot be typed into (hidden or disabled)");
}

void ScriptedWindow::Type(int id, std::string_view utf8) {
    if (!user::TypeUtf8(Item(id), utf8))
        Fail("control " + std::to_string(id) + " cannot be typed into (hidden or disabled)");
}

void ScriptedWindow::Paste(int id, std::string_view utf8) {
    if (!user::Paste(Item(id), cp932::FromUtf8(utf8)))
        Fail("control " + std::to_string(id) + " cannot take a paste (hidden or disabled)");
}

void ScriptedWindow::Focus(int id) {
    if (!user::Focus(Item(id)))
        Fail("control " + std::to_string(id) + " cannot take the focus (hidden or disabled)");
}

void ScriptedWindow::Select(int id, int index) {
    if (!user::SelectItem(Item(id), index))
        Fail("control " + std::to_string(id) + " has no item " + std::to_string(index) + " a user could pick");
}

// Exact, case-insensitive search over the whole list (start -1); any class other than list box is
// searched as a combo box. The found index then goes through Select, so the pick still has to be
// one a user could make.
void ScriptedWindow::SelectText(int id, std::string_view utf8) {
    HWND h = Item(id);
    std::string text = cp932::FromUtf8(utf8);
    char cls[32] = {};
    ::GetClassName(h, cls, sizeof cls);
    bool list = std::string_view(cls) == WC_LISTBOX;
    LRESULT index = ::SendMessage(h, list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str()));
    if (index < 0)
        Fail("control " + std::to_string(id) + " has no item \"" + std::string(utf8) + "\"");
    Select(id, int(index));
}

// Clicks at most three times, which lets a three-state box cycle through every state: from 0 to 2
// on such a box takes two clicks (0, 1, 2). A box that never shows the asked state, such as a
// radio button asked to clear, fails after the checks.
void ScriptedWindow::SetCheck(int id, int state) {
    HWND h = Item(id);
    for (int i = 0; i < 3 && ::SendMessage(h, BM_GETCHECK, 0, 0) != state; ++i)
        Click(id);
    if (::SendMessage(h, BM_GETCHECK, 0, 0) != state)
        Fail("control " + std::to_string(id) + " does not take check state " + std::to_string(state));
}

void ScriptedWindow::Key(int virtualKey, bool control, bool shift) {
    if (!user::Key(hwnd_, virtualKey, control, shift))
        Fail("key " + std::to_string(virtualKey) + " cannot be pressed");
}

// Moves the focus only when needed, then checks again because a handler can refuse or move it; the
// key is then pressed as Key presses it.
void ScriptedWindow::KeyTo(int id, int virtualKey, bool control, bool shift) {
    HWND h = Item(id);
    if (::GetFocus() != h)
        Focus(id);
    if (::GetFocus() != h)
        Fail("control " + std::to_string(id) + " does not keep the focus for key " + std::to_string(virtualKey));
    Key(virtualKey, control, shift);
}

void ScriptedWindow::Close() {
    if (!user::Close(hwnd_))
        Fail("the window has no close box a user could press");
}

void ScriptedWindow::DragTrackbar(int id, int pos) {
    if (!user::DragTrackbar(Item(id), pos))
        Fail("trackbar " + std::to_string(id) + " cannot be moved");
}

void ScriptedWindow::ClickSpin(int id, int delta) {
    if (!user::ClickSpin(Item(id), delta))
        Fail("up-down control " + std::to_string(id) + " cannot be clicked");
}

void ScriptedWindow::SelectTab(int id, int index) {
    if (!user::SelectTab(Item(id), index))
        Fail("tab control " + std::to_string(id) + " has no tab " + std::to_string(index));
}

// Each path is converted to code page 932 before the drop.
void ScriptedWindow::DropFiles(const std::vector<std::string>& utf8Paths) {
    std::vector<std::string> paths;
    for (const auto& p : utf8Paths)
        paths.push_back(cp932::FromUtf8(p));
    if (!user::DropFiles(hwnd_, paths))
        Fail("the window does not accept dropped files");
}

namespace {

// The class name is read into a 32-byte buffer and compared with the WC_ constants by callers.
std::string ClassOf(HWND h) {
    char cls[32] = {};
    ::GetClassName(h, cls, sizeof cls);
    return cls;
}

// Joins the parts with " / ", so {"A", "B"} reads "A / B"; used only in failure messages.
std::string PathText(const std::vector<std::string>& utf8Path) {
    std::string out;
    for (const auto& p : utf8Path)
        out += (out.empty() ? "" : " / ") + p;
    return out;
}

} // namespace

// The first row is a plain click and every later one a Ctrl-click, which builds a multiple
// selection: {2, 5} clicks row 2, then Ctrl-clicks row 5. An empty list clicks nothing.
void ScriptedWindow::SelectRows(int id, const std::vector<int>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        ClickRow(id, rows[i], i > 0, false);
}

void ScriptedWindow::ClickRow(int id, int row, bool control, bool shift) {
    HWND h = Item(id);
    if (ClassOf(h) != WC_LISTVIEW)
        Fail("control " + std::to_string(id) + " is not a list view");
    if (!user::ClickRow(h, row, (control ? MK_CONTROL : 0) | (shift ? MK_SHIFT : 0)))
        Fail("list view " + std::to_string(id) + " has no row " + std::to_string(row) + " a user could click");
}

void ScriptedWindow::DoubleClickRow(int id, int row) {
    HWND h = Item(id);
    // A list view is hit by row; any other control goes through the item double-click.
    bool done = ClassOf(h) == WC_LISTVIEW ? user::DoubleClickRow(h, row) : user::DoubleClickItem(h, row);
    if (!done)
        Fail("control " + std::to_string(id) + " has no row " + std::to_string(row) + " a user could double-click");
}

void ScriptedWindow::ClickColumn(int id, int column) {
    if (!user::ClickColumn(Item(id), column))
        Fail("list view " + std::to_string(id) + " has no column header " + std::to_string(column) +
             " a user could click");
}

void ScriptedWindow::DragRows(int id, int from, int to) {
    if (!user::DragRows(Item(id), from, to))
        Fail("list view " + std::to_string(id) + ": row " + std::to_string(from) + " cannot be dragged to row " +
             std::to_string(to));
}

// Walks the path from the root level; at each level the first sibling whose text equals the
// converted part is taken, so with duplicate names the earlier one wins. For {"A", "B"} it finds
// root "A", then "B" among A's children. Collapsed branches are searched too, but clicking such an
// item can then fail.
HTREEITEM ScriptedWindow::TreeItem(int id, const std::vector<std::string>& utf8Path) const {
    HWND h = Item(id);
    if (ClassOf(h) != WC_TREEVIEW)
        Fail("control " + std::to_string(id) + " is not a tree view");
    // The class check above is what makes this cast hold.
    auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(h));
    HTREEITEM item = nullptr;
    for (const auto& part : utf8Path) {
        std::string text = cp932::FromUtf8(part);
        HTREEITEM child = item ? tree->GetChildItem(item) : tree->GetRootItem();
        while (child && tree->GetItemText(child).str() != text)
            child = tree->GetNextSiblingItem(child);
        if (!child)
            Fail("tree view " + std::to_string(id) + " has no item " + PathText(utf8Path));
        item = child;
    }
    if (!item)
        Fail("an empty path names no item of tree view " + std::to_string(id));
    return item;
}

void ScriptedWindow::SelectTreeItem(int id, HTREEITEM item) {
    if (!user::SelectTreeItem(Item(id), item))
        Fail("tree view " + std::to_string(id) + ": the item cannot be clicked (missing or in a collapsed branch)");
}

void ScriptedWindow::SelectTreeItem(int id, const std::vector<std::string>& utf8Path) {
    SelectTreeItem(id, TreeItem(id, utf8Path));
}

void ScriptedWindow::ExpandTreeItem(int id, HTREEITEM item) {
    if (!user::ExpandTreeItem(Item(id), item, true))
        Fail("tree view " + std::to_string(id) + ": the item cannot be expanded (no children, or hidden)");
}

void ScriptedWindow::ExpandTreeItem(int id, const std::vector<std::string>& utf8Path) {
    ExpandTreeItem(id, TreeItem(id, utf8Path));
}

void ScriptedWindow::CollapseTreeItem(int id, HTREEITEM item) {
    if (!user::ExpandTreeItem(Item(id), item, false))
        Fail("tree view " + std::to_string(id) + ": the item cannot be collapsed (no children, or hidden)");
}

void ScriptedWindow::CollapseTreeItem(int id, const std::vector<std::string>& utf8Path) {
    CollapseTreeItem(id, TreeItem(id, utf8Path));
}

void ScriptedWindow::DoubleClickTreeItem(int id, HTREEITEM item) {
    if (!user::DoubleClickTreeItem(Item(id), item))
        Fail("tree view " + std::to_string(id) +
             ": the item cannot be double-clicked (missing or in a collapsed branch)");
}

void ScriptedWindow::DoubleClickTreeItem(int id, const std::vector<std::string>& utf8Path) {
    DoubleClickTreeItem(id, TreeItem(id, utf8Path));
}

void ScriptedWindow::ClickToolButton(int id, int command) {
    if (!user::ClickToolButton(Item(id), command))
        Fail("toolbar " + std::to_string(id) + " has no button " + std::to_string(command) + " a user could click");
}

std::string MessageBoxRecord::TextUtf8() const {
    return cp932::ToUtf8(text.view());
}
std::string MessageBoxRecord::CaptionUtf8() const {
    return cp932::ToUtf8(caption.view());
}

// ---- ScriptedDriver ----

ScriptedDriver::Step& ScriptedDriver::Step::Then(Action action) {
    // A null action adds nothing, so a step registered without an action starts with an empty
    // script.
    if (action) {
        Entry e;
        e.action = std::move(action);
        e.description = "action";
        script.push_back(std::move(e));
    }
    return *this;
}

// An entry with a message and no condition is a message wait; it is met in AfterDispatch when a
// dispatched message with this number passes the optional match.
ScriptedDriver::Step& ScriptedDriver::Step::WaitForMessage(UINT message, std::function<bool(const MSG&)> match) {
    Entry e;
    e.message = message;
    e.match = std::move(match);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", message);
    e.description = std::string("waiting for message ") + hex;
    script.push_back(std::move(e));
    return *this;
}

// Checks "at least", so a bar that jumps past the value still meets the wait.
ScriptedDriver::Step& ScriptedDriver::Step::WaitForProgress(int id, int value) {
    return WaitUntil(
        [id, value](ScriptedWindow& w) { return int(::SendMessage(w.Item(id), PBM_GETPOS, 0, 0)) >= value; },
        "waiting for progress bar " + std::to_string(id) + " to reach " + std::to_string(value));
}

// Looks at every top-level window and all its descendants, not only the loop's window, for a
// visible window made from the template. A top-level visit answers TRUE only when nothing has been
// found, and only then are that window's children searched.
ScriptedDriver::Step& ScriptedDriver::Step::WaitForWindow(UINT templateId) {
    return WaitUntil(
        [templateId](ScriptedWindow&) {
            struct Search {
                UINT id;
                bool found;
            } s{templateId, false};
            auto visit = [](HWND h, LPARAM p) -> BOOL {
                auto* s = reinterpret_cast<Search*>(p);
                if (GetWindowTemplateId(h) == s->id && ::IsWindowVisible(h))
                    s->found = true;
                return s->found ? FALSE : TRUE;
            };
            for (HWND top : TopLevelWindows())
                if (!s.found && visit(top, LPARAM(&s)))
                    ::EnumChildWindows(top, visit, LPARAM(&s));
            return s.found;
        },
        "waiting for a window of template " + std::to_string(templateId));
}

ScriptedDriver::Step& ScriptedDriver::Step::WaitUntil(Condition condition, std::string description) {
    Entry e;
    e.condition = std::move(condition);
    e.description = std::move(description);
    script.push_back(std::move(e));
    return *this;
}

// A repeating step can bind to further modal loops after its first use, and an unfinished script
// of it is not reported as unused.
ScriptedDriver::Step& ScriptedDriver::Step::Repeat() {
    repeat = true;
    return *this;
}

ScriptedDriver::BoxAnswer& ScriptedDriver::BoxAnswer::Repeat() {
    repeat = true;
    return *this;
}

// Drivers nest like a stack: each one restores the driver it replaced, so they must be destroyed
// in reverse order of creation.
ScriptedDriver::ScriptedDriver() {
    previous_ = SetDriver(this);
}

ScriptedDriver::~ScriptedDriver() {
    SetDriver(previous_);
}

ScriptedDriver::Step& ScriptedDriver::OnDialog(UINT templateId, Action action) {
    return OnWindow([templateId](HWND h) { return GetWindowTemplateId(h) == templateId; },
                    "template " + std::to_string(templateId), std::move(action));
}

ScriptedDriver::Step& ScriptedDriver::OnClass(std::string className, Action action) {
    auto match = [className](HWND h) {
        char name[64] = {};
        ::GetClassName(h, name, sizeof name);
        // Window classes are matched case-insensitively, unlike IsClass.
        return cp932::EqualNoCase(name, className);
    };
    return OnWindow(match, "class " + className, std::move(action));
}

ScriptedDriver::Step& ScriptedDriver::OnPropertySheet(Action action) {
    // Only windows with a permanent CWnd object that is a CPropertySheet match.
    return OnWindow([](HWND h) { return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(h)) != nullptr; },
                    "a property sheet", std::move(action));
}

ScriptedDriver::Step& ScriptedDriver::OnWindow(std::function<bool(HWND)> match, std::string description,
                                               Action action) {
    auto step = std::make_unique<Step>();
    step->match = std::move(match);
    step->description = std::move(description);
    // Steps are numbered from 1 in the order they were registered; the number appears in Position
    // messages.
    step->number = int(steps_.size()) + 1;
    step->Then(std::move(action));
    steps_.push_back(std::move(step));
    // The step lives in its own heap object, so the returned reference stays valid as more steps
    // are added.
    return *steps_.back();
}

// Plain answers are consumed first in, first out by MessageBox.
ScriptedDriver& ScriptedDriver::AnswerMessageBox(int answer) {
    boxAnswers_.push_back(answer);
    return *this;
}

// Matches any box whose text contains this text, both compared in code page 932; without Repeat
// the answer is used once.
ScriptedDriver::BoxAnswer& ScriptedDriver::OnMessageBox(std::string_view utf8Text, int answer) {
    auto a = std::make_unique<BoxAnswer>();
    a->text = cp932::FromUtf8(utf8Text);
    a->answer = answer;
    matchedAnswers_.push_back(std::move(a));
    return *matchedAnswers_.back();
}

ScriptedDriver::BoxAnswer& ScriptedDriver::OnMessageBox(UINT promptId, int answer) {
    auto a = std::make_unique<BoxAnswer>();
    a->promptId = promptId;
    a->answer = answer;
    matchedAnswers_.push_back(std::move(a));
    return *matchedAnswers_.back();
}

// All dialog answers share one queue, so file, folder and colour dialogs must appear in the order
// they were scripted.
ScriptedDriver& ScriptedDriver::AnswerFileDialog(std::vector<std::string> utf8Paths, int filterIndex,
                                                 Action onExtension) {
    Answer a;
    a.kind = Answer::File;
    a.paths = std::move(utf8Paths);
    a.filterIndex = filterIndex;
    a.onExtension = std::move(onExtension);
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedDriver& ScriptedDriver::CancelFileDialog() {
    Answer a;
    a.kind = Answer::File;
    a.cancel = true;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedDriver& ScriptedDriver::AnswerFolderDialog(std::string utf8Folder) {
    Answer a;
    a.kind = Answer::Folder;
    a.paths.push_back(std::move(utf8Folder));
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedDriver& ScriptedDriver::CancelFolderDialog() {
    Answer a;
    a.kind = Answer::Folder;
    a.cancel = true;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedDriver& ScriptedDriver::AnswerColorDialog(COLORREF color) {
    Answer a;
    a.kind = Answer::Color;
    a.color = color;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedDriver& ScriptedDriver::CancelColorDialog() {
    Answer a;
    a.kind = Answer::Color;
    a.cancel = true;
    answers_.push_back(std::move(a));
    return *this;
}

bool ScriptedDriver::AllStepsUsed() const {
    return UnusedSteps().empty();
}

// Reports a step never bound to a loop, or one bound whose script was not finished (unless
// repeating): with 3 entries and 1 reached, it reads "ended at entry 2 of 3". Queued box and
// dialog answers are removed when used, so any left over count as unused.
std::vector<std::string> ScriptedDriver::UnusedSteps() const {
    std::vector<std::string> out;
    for (const auto& s : steps_) {
        if (!s->used)
            out.push_back("modal loop on " + s->description);
        else if (!s->repeat && s->reached < s->script.size())
            out.push_back("modal loop on " + s->description + ": the loop ended at entry " +
                          std::to_string(s->reached + 1) + " of " + std::to_string(s->script.size()) + " (" +
                          s->script[s->reached].description + ")");
    }
    for (int a : boxAnswers_)
        out.push_back("message box answer " + std::to_string(a));
    for (const auto& a : matchedAnswers_)
        if (!a->used && !a->repeat)
            out.push_back(a->promptId ? "answer of message box " + std::to_string(a->promptId)
                                      : "answer of the message box \"" + cp932::ToUtf8(a->text) + "\"");
    for (const auto& a : answers_)
        out.push_back(a.kind == Answer::File     ? "file dialog answer"
                      : a.kind == Answer::Folder ? "folder answer"
                                                 : "colour answer");
    return out;
}

// Binds the loop to the first step, in registration order, that is still free or repeating and
// accepts the window; a modal window no step accepts throws.
void ScriptedDriver::ModalLoopStarted(HWND window) {
    for (auto& s : steps_) {
        if ((s->used && !s->repeat) || !s->match(window))
            continue;
        s->used = true;
        loops_.push_back(Loop{window, s.get()});
        return;
    }
    throw DriverError("unexpected modal window: " + DescribeWindow(window) +
                      " (no scripted step for it); windows shown: " + DescribeShownWindows());
}

// Searches from the newest record, so when loops nest on one window the innermost is removed; a
// window with no record is ignored.
void ScriptedDriver::ModalLoopEnded(HWND window) {
    for (auto it = loops_.rbegin(); it != loops_.rend(); ++it)
        if (it->window == window) {
            loops_.erase(std::next(it).base());
            return;
        }
}

// The pointer points into the loop vector, so it goes stale when loops are added or removed;
// callers look it up again after running anything that may pump messages.
ScriptedDriver::Loop* ScriptedDriver::FindLoop(HWND window) {
    for (auto it = loops_.rbegin(); it != loops_.rend(); ++it)
        if (it->window == window)
            return &*it;
    return nullptr;
}

std::string ScriptedDriver::Position(const Loop& loop) const {
    const Step& step = *loop.step;
    std::string at = "step " + std::to_string(step.number) + " (modal loop on " + step.description + ")";
    if (loop.next >= step.script.size())
        return at + ", its script done (" + std::to_string(step.script.size()) + " entries)";
    return at + " at entry " + std::to_string(loop.next + 1) + " of " + std::to_string(step.script.size()) + ", " +
           step.script[loop.next].description;
}

// Waits are checked on every call, while an action runs only when idle or just after a wait was
// passed in this same call. For a script [wait for message, action], the dispatch that delivers
// the message passes the wait and runs the action at once. At most one action runs per call.
bool ScriptedDriver::Advance(HWND window, bool idle) {
    bool moved = false;
    bool afterWait = false;
    for (;;) {
        // The loop record may move while an action runs nested loops: look it up each time.
        Loop* loop = FindLoop(window);
        if (!loop || loop->next >= loop->step->script.size())
            return moved;
        Step& step = *loop->step;
        const Step::Entry& entry = step.script[loop->next];
        if (entry.IsWait()) {
            bool holds = false;
            if (entry.condition) {
                ScriptedWindow w(window);
                holds = entry.condition(w);
                // The condition may run nested loops that end this one, so the record is looked up
                // again.
                if ((loop = FindLoop(window)) == nullptr)
                    return moved;
            } else {
                holds = loop->messageSeen;
            }
            if (!holds)
                return moved;
            // Clearing the flag keeps a message seen for this wait from also meeting the next
            // message wait.
            loop->next++;
            loop->messageSeen = false;
            step.reached = std::max(step.reached, loop->next);
            moved = afterWait = true;
            continue;
        }
        if (!idle && !afterWait)
            return moved;
        // The step's script can grow while the action runs, so the entry must not be used after
        // the call.
        Action action = entry.action; // the script may grow while the action runs
        loop->next++;
        loop->messageSeen = false;
        // Resetting the timer count treats an action as progress, so only long stretches of timers
        // alone hit the limit in Idle.
        loop->timerRounds = 0;
        step.reached = std::max(step.reached, loop->next);
        ScriptedWindow w(window);
        action(w);
        return true;
    }
}

// Marks the message as seen for every live loop whose current entry waits for it, not only the
// modal one, then advances only the modal window's loop.
void ScriptedDriver::AfterDispatch(HWND modalWindow, const MSG& msg) {
    for (Loop& loop : loops_) {
        if (loop.next >= loop.step->script.size())
            continue;
        const Step::Entry& entry = loop.step->script[loop.next];
        if (entry.IsWait() && !entry.condition && entry.message == msg.message && (!entry.match || entry.match(msg)))
            loop.messageSeen = true;
    }
    Advance(modalWindow, false);
}

// A loop that was never announced throws. Otherwise the script, then posted messages get the first
// chance, and only then workers or timers.
void ScriptedDriver::Idle(HWND modalWindow) {
    if (!FindLoop(modalWindow))
        throw DriverError("modal loop on " + DescribeWindow(modalWindow) + " was not announced to the driver");
    if (Advance(modalWindow, true) || PostedMessageElseMarkIdle())
        return;
    // Nothing to do for the user now. Workers move the loop on in real time; without them, timers
    // fire at once; without either, nothing can happen any more.
    if (hv::RunningWorkers() > 0) {
        WaitForWorkers();
        return;
    }
    Loop* loop = FindLoop(modalWindow);
    // A due time of all ones means no timer is pending. Otherwise the clock jumps straight to the
    // due time, so a timer due at 1500 when the clock reads 1000 fires after a jump of 500,
    // without real waiting.
    if (NextTimerDue() != ~ULONGLONG(0)) {
        if (++loop->timerRounds > 100000)
            throw DriverError("modal loop on " + DescribeWindow(modalWindow) +
                              " keeps running on its timers without ending; " + Position(*loop));
        ULONGLONG now = Now(), due = NextTimerDue();
        if (due > now)
            AdvanceClock(due - now);
        return;
    }
    throw DriverError("modal loop on " + DescribeWindow(modalWindow) +
                      " can make no progress: no posted message, no timer, no running worker; " + Position(*loop) +
                      "; windows shown: " + DescribeShownWindows());
}

// Answers come, in order, from the first free or repeating matched answer, then the plain queue,
// then the otherBoxes_ callback, then IDOK for an OK-only box when not strict; anything else
// throws. The plain queue is not used for an OK-only box unless strict.
int ScriptedDriver::MessageBox(const MessageBoxRequest& request) {
    MessageBoxRecord record{request.text, request.caption, request.type, 0, request.promptId};
    UINT buttons = request.type & MB_TYPEMASK;
    // Indexed by the MB_TYPEMASK button set, from MB_OK up to MB_RETRYCANCEL; any higher value is
    // treated as OK-only.
    static const std::vector<int> allowed[] = {
        {IDOK},        {IDOK, IDCANCEL},   {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO}, {IDRETRY, IDCANCEL}};
    if (buttons > 5)
        buttons = 0;
    auto describe = [&] {
        return "\"" + record.TextUtf8() + "\"" +
               (request.promptId ? " (string " + std::to_string(request.promptId) + ")" : std::string());
    };
    BoxAnswer* matched = nullptr;
    for (auto& a : matchedAnswers_) {
        if (a->used && !a->repeat)
            continue;
        bool hit = a->promptId ? a->promptId == request.promptId
                               : std::string_view(request.text.view()).find(a->text) != std::string_view::npos;
        if (hit) {
            matched = a.get();
            break;
        }
    }
    if (matched) {
        matched->used = true;
        record.answer = matched->answer;
    } else if (!boxAnswers_.empty() && (buttons != MB_OK || strict_)) {
        record.answer = boxAnswers_.front();
        boxAnswers_.erase(boxAnswers_.begin());
    } else if (otherBoxes_) {
        record.answer = otherBoxes_(record);
    } else if (buttons == MB_OK && !strict_) {
        record.answer = IDOK;
    } else {
        throw DriverError("unexpected message box (no answer scripted): " + describe() +
                          "; windows shown: " + DescribeShownWindows());
    }
    // The chosen answer must be one of the box's buttons, so IDYES to an OK/Cancel box throws;
    // only accepted answers are recorded.
    const auto& ok = allowed[buttons];
    if (std::find(ok.begin(), ok.end(), record.answer) == ok.end())
        throw DriverError("scripted answer " + std::to_string(record.answer) + " is not a button of the box " +
                          describe());
    boxes_.push_back(record);
    return record.answer;
}

// Only the front answer can be taken; a kind mismatch throws and leaves the queue as it was.
ScriptedDriver::Answer ScriptedDriver::TakeAnswer(Answer::Kind kind, const char* what) {
    if (answers_.empty() || answers_.front().kind != kind)
        throw DriverError(std::string("unexpected ") + what + " (no answer scripted)");
    Answer a = std::move(answers_.front());
    answers_.erase(answers_.begin());
    return a;
}

bool ScriptedDriver::FileDialog(FileDialogRequest& request) {
    Answer a = TakeAnswer(Answer::File, request.open ? "open-file dialog" : "save-file dialog");
    // The extension action runs on the dialog's extension window before the paths are set, also
    // for a cancelled answer.
    if (a.onExtension) {
        if (!request.extension)
            throw DriverError("the file dialog has no extension template to act on");
        ScriptedWindow w(request.extension);
        a.onExtension(w);
    }
    if (!a.cancel) {
        request.paths.clear();
        for (const auto& p : a.paths)
            request.paths.push_back(CString(cp932::FromUtf8(p)));
        // A filter index of 0 or less leaves the request's own index in place.
        if (a.filterIndex > 0)
            request.filterIndex = a.filterIndex;
    }
    // The request is recorded after the answer was written into it.
    fileDialogs_.push_back(request);
    return !a.cancel;
}

bool ScriptedDriver::FolderDialog(FolderDialogRequest& request) {
    Answer a = TakeAnswer(Answer::Folder, "folder dialog");
    // Folder answers that are not cancels always carry exactly one path.
    if (!a.cancel)
        request.folder = CString(cp932::FromUtf8(a.paths.front()));
    return !a.cancel;
}

bool ScriptedDriver::ColorDialog(ColorDialogRequest& request) {
    Answer a = TakeAnswer(Answer::Color, "colour dialog");
    if (!a.cancel)
        request.color = a.color;
    return !a.cancel;
}

void ScriptedDriver::Help(const HelpRequest& request) {
    // Help requests are only recorded, with the file name converted to UTF-8.
    help_.push_back(HelpRecord{request.window, cp932::ToUtf8(request.file.view()), request.command, request.data});
}

void ScriptedDriver::Beep(UINT) {
    // Beeps are only counted; the sound type is ignored.
    ++beeps_;
}

} // namespace hv::ui
