#pragma once
// The scripted driver: a test says what the user does.
//
//     hv::ui::ScriptedDriver ui;                          // installed until it goes out of scope
//     ui.OnDialog(541, [](hv::ui::ScriptedWindow& w) {   // when a modal loop runs on template 541
//         w.SetText(IDC_NAME, "伝票");                      // UTF-8 in the test, CP932 in the model
//         w.Click(IDOK);
//     });
//     ui.OnDialog(540, [](auto& w) { w.Click(IDC_SEND); })          // several actions per loop,
//         .WaitForMessage(WM_PROGRESS, [](const MSG& m) { return m.wParam == 2; })
//         .Then([](auto& w) { w.Click(IDCANCEL); });                 // some after a condition
//     ui.AnswerMessageBox(IDYES);                         // the next box that is not a plain OK box
//     ui.OnMessageBox("上書きしますか", IDNO);             // a box whose text contains this
//     ui.StrictMessageBoxes();                            // every box must be scripted
//     ui.AnswerFileDialog({"/tmp/a.pdf", "/tmp/b.pdf"});
//     ... run the code ...
//     EXPECT_EQ(ui.MessageBoxes().at(0).TextUtf8(), "...");
//     EXPECT_TRUE(ui.AllStepsUsed());
//
// Each modal loop takes the first unused step whose window matches and works through the step's
// script: an action runs once the loop has nothing else to dispatch (so what the previous action
// caused has been dispatched); a wait holds the script until its condition holds, checked after
// every message the loop dispatches and whenever it has nothing to dispatch, and the action after
// a wait runs at once when the condition is met. A loop with nothing to dispatch waits in real time
// only for running workers (hv::RunningWorkers: threads that may still post); without them, due
// timers fire at once by moving the layer's clock forward. A loop that can make no progress - no
// posted message, no timer, no worker, and a script that is done or waits for a condition that
// cannot come - fails at once with the script's position and the windows shown.
//
// Also failing the test (DriverError) instead of hanging: a modal loop on a window no step
// matches, a message box with more than an OK button and no answer (in strict mode any box without
// an answer), a common dialog without an answer, an action that a user could not do (a hidden or
// disabled control, a missing item). Every message box and help request is recorded.

#include "platform/base/CString.h"
#include "platform/ui/driver.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CWnd;
struct HTREEITEM__;
using HTREEITEM = HTREEITEM__*;

namespace hv::ui {

// A modal window as the test's user sees it; controls are named by id (also controls of its
// property pages). Every action throws DriverError when the user could not do it.
class ScriptedWindow {
public:
    explicit ScriptedWindow(HWND hwnd) : hwnd_(hwnd) {}
    HWND Handle() const { return hwnd_; }
    UINT TemplateId() const;
    HWND Item(int id) const; // throws when missing
    CWnd* Wnd(int id) const;
    std::string TextUtf8(int id) const;
    CString Text(int id) const;
    int Check(int id) const;
    // What the user sees of a control; these also find a hidden control (of the page shown first),
    // which Item does not, and throw only when the window has no control id at all.
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    // The selected position of a combo box, list box or list view (a list view's first selected
    // row); -1 when nothing is selected.
    int Selection(int id) const;
    // The number of items of a combo box, list box or list view.
    int ItemCount(int id) const;

    void Click(int id);
    // Sets the text of an edit or an editable combo box: selects it all and types over it.
    void SetText(int id, std::string_view utf8);
    // Types at the keyboard into control id, which takes the focus first: ASCII as key presses,
    // other characters as input-method text; a character CP932 cannot hold is refused with a beep.
    void Type(int id, std::string_view utf8);
    void Paste(int id, std::string_view utf8);
    void Focus(int id);
    // Picks item index of a combo box, list box or list view (a click on the row).
    void Select(int id, int index);
    // Picks the item whose text equals utf8 (case-insensitive, as the control compares).
    void SelectText(int id, std::string_view utf8);
    // Clicks a check box until it shows state (at most three clicks).
    void SetCheck(int id, int state);
    // A key press on the window's focus.
    void Key(int virtualKey, bool control = false, bool shift = false);
    // A key press on control id, which takes the focus first.
    void KeyTo(int id, int virtualKey, bool control = false, bool shift = false);
    void Escape() { Key(VK_ESCAPE); }
    void Enter() { Key(VK_RETURN); }
    void Close();
    void DragTrackbar(int id, int pos);
    void ClickSpin(int id, int delta);
    void SelectTab(int id, int index);
    void DropFiles(const std::vector<std::string>& utf8Paths);

    // List views: rows by index.
    // A click on each row: the first alone, the others with Control held (a multiple selection).
    void SelectRows(int id, const std::vector<int>& rows);
    void ClickRow(int id, int row, bool control = false, bool shift = false);
    void DoubleClickRow(int id, int row);
    void ClickColumn(int id, int column);
    // A mouse drag from row from to row to, as user::DragRows (to: as shown once the drag began).
    void DragRows(int id, int from, int to);

    // Tree views: items by handle or by the texts of the path from a top-level item.
    HTREEITEM TreeItem(int id, const std::vector<std::string>& utf8Path) const; // throws when missing
    void SelectTreeItem(int id, HTREEITEM item);
    void SelectTreeItem(int id, const std::vector<std::string>& utf8Path);
    void ExpandTreeItem(int id, HTREEITEM item);
    void ExpandTreeItem(int id, const std::vector<std::string>& utf8Path);
    void CollapseTreeItem(int id, HTREEITEM item);
    void CollapseTreeItem(int id, const std::vector<std::string>& utf8Path);
    void DoubleClickTreeItem(int id, HTREEITEM item);
    void DoubleClickTreeItem(int id, const std::vector<std::string>& utf8Path);

    // Toolbars: a click on the button of command.
    void ClickToolButton(int id, int command);

private:
    [[noreturn]] void Fail(const std::string& what) const;
    // Item, or else a hidden control: one on a shown page before one on a hidden page.
    HWND AnyItem(int id) const;
    HWND hwnd_;
};

struct MessageBoxRecord {
    CString text;
    CString caption;
    UINT type = 0;
    int answer = 0;
    UINT promptId = 0;
    std::string TextUtf8() const;
    std::string CaptionUtf8() const;
    UINT Icon() const { return type & MB_ICONMASK; }
    UINT Buttons() const { return type & MB_TYPEMASK; }
};

struct HelpRecord {
    HWND window = nullptr;
    std::string fileUtf8;
    UINT command = 0;
    ULONG_PTR topic = 0;
};

class ScriptedDriver : public Driver {
public:
    using Action = std::function<void(ScriptedWindow&)>;
    using Condition = std::function<bool(ScriptedWindow&)>;

    class Step {
    public:
        // One more action, once the loop has dispatched what came before.
        Step& Then(Action action);
        // Waits until the loop has dispatched a posted message (or timer) message, after the
        // script came to this wait, for which match (when given) answers true.
        Step& WaitForMessage(UINT message, std::function<bool(const MSG&)> match = nullptr);
        // Waits until the progress bar id of the window stands at value or beyond.
        Step& WaitForProgress(int id, int value);
        // Waits until a window made from the template is shown (a top-level window or a page).
        Step& WaitForWindow(UINT templateId);
        Step& WaitUntil(Condition condition, std::string description);
        // The step serves every modal loop on matching windows, not only the first.
        Step& Repeat();

    private:
        friend class ScriptedDriver;
        struct Entry {
            Action action;       // an action, or
            Condition condition; // a wait on the window's state, or
            UINT message = 0;    // a wait for a dispatched message (with condition empty)
            std::function<bool(const MSG&)> match;
            std::string description;
            bool IsWait() const { return !action; }
        };
        std::function<bool(HWND)> match;
        std::string description;
        std::vector<Entry> script;
        int number = 0;
        bool repeat = false;
        bool used = false;
        std::size_t reached = 0; // how far a loop got in the script
    };

    // An answer for message boxes that match by text or by prompt id.
    class BoxAnswer {
    public:
        // The answer serves every matching box, not only the first.
        BoxAnswer& Repeat();

    private:
        friend class ScriptedDriver;
        std::string text; // CP932, contained in the box's text
        UINT promptId = 0;
        int answer = 0;
        bool repeat = false;
        bool used = false;
    };

    ScriptedDriver();
    ~ScriptedDriver() override;

    // A modal loop on a window made from the template (or matching the predicate).
    Step& OnDialog(UINT templateId, Action action = nullptr);
    Step& OnWindow(std::function<bool(HWND)> match, std::string description, Action action = nullptr);
    // A modal loop on a window of a window class (e.g. a plain CWnd's "AfxWnd").
    Step& OnClass(std::string className, Action action = nullptr);
    // A modal loop on a property sheet (any CPropertySheet window).
    Step& OnPropertySheet(Action action = nullptr);

    // Answers of the next message boxes that no text or id answer matches, in order: boxes that
    // have more than an OK button (in strict mode every box). A plain OK box without an answer is
    // answered IDOK, unless the mode is strict.
    ScriptedDriver& AnswerMessageBox(int answer);
    // The answer of a box whose text contains utf8Text, or that was asked for by prompt id.
    BoxAnswer& OnMessageBox(std::string_view utf8Text, int answer);
    BoxAnswer& OnMessageBox(UINT promptId, int answer);
    // The answer of every box that nothing above answers (a user who wanders through the program and
    // meets boxes nobody could list beforehand); the record holds the box's text and type.
    void AnswerOtherBoxes(std::function<int(const MessageBoxRecord&)> answer) { otherBoxes_ = std::move(answer); }
    // In strict mode a box without a scripted answer fails the test with its text.
    void StrictMessageBoxes(bool strict = true) { strict_ = strict; }
    // onExtension acts on the dialog's extension template window (check boxes) before the answer.
    ScriptedDriver& AnswerFileDialog(std::vector<std::string> utf8Paths, int filterIndex = 0,
                                     Action onExtension = nullptr);
    ScriptedDriver& CancelFileDialog();
    ScriptedDriver& AnswerFolderDialog(std::string utf8Folder);
    ScriptedDriver& CancelFolderDialog();
    ScriptedDriver& AnswerColorDialog(COLORREF color);
    ScriptedDriver& CancelColorDialog();

    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<HelpRecord>& HelpRequests() const { return help_; }
    int Beeps() const { return beeps_; }
    // Every step, with all of its script, and every queued answer was used.
    bool AllStepsUsed() const;
    std::vector<std::string> UnusedSteps() const;

    // Driver.
    void ModalLoopStarted(HWND window) override;
    void ModalLoopEnded(HWND window) override;
    void Idle(HWND modalWindow) override;
    void AfterDispatch(HWND modalWindow, const MSG& msg) override;
    int MessageBox(const MessageBoxRequest& request) override;
    bool FileDialog(FileDialogRequest& request) override;
    bool FolderDialog(FolderDialogRequest& request) override;
    bool ColorDialog(ColorDialogRequest& request) override;
    void Help(const HelpRequest& request) override;
    void Beep(UINT type) override;

private:
    struct Answer {
        enum Kind { File, Folder, Color } kind = File;
        bool cancel = false;
        std::vector<std::string> paths;
        int filterIndex = 0;
        COLORREF color = 0;
        Action onExtension;
    };
    struct Loop {
        HWND window;
        Step* step;
        std::size_t next = 0;     // the script entry the loop is at
        bool messageSeen = false; // the message the current wait is for has been dispatched
        unsigned timerRounds = 0;
    };
    Answer TakeAnswer(Answer::Kind kind, const char* what);
    Loop* FindLoop(HWND window);
    // Runs what of the loop's script is due; answers whether the script moved on.
    bool Advance(HWND window, bool idle);
    std::string Position(const Loop& loop) const;

    Driver* previous_ = nullptr;
    std::vector<std::unique_ptr<Step>> steps_;
    std::vector<int> boxAnswers_;
    std::vector<std::unique_ptr<BoxAnswer>> matchedAnswers_;
    bool strict_ = false;
    std::function<int(const MessageBoxRecord&)> otherBoxes_;
    std::vector<Answer> answers_;
    std::vector<Loop> loops_;
    std::vector<MessageBoxRecord> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<HelpRecord> help_;
    int beeps_ = 0;
};

} // namespace hv::ui
