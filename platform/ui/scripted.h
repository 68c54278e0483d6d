#pragma once
// The scripted driver: a test says what the user does.
//
//     hv::ui::ScriptedDriver ui;                          // installed until it goes out of scope
//     ui.OnDialog(541, [](hv::ui::ScriptedWindow& w) {   // when a modal loop runs on template 541
//         w.SetText(IDC_NAME, "伝票");                      // UTF-8 in the test, CP932 in the model
//         w.Click(IDOK);
//     });
//     ui.OnDialog(540).Repeat();                          // let the progress loop wait for posts
//     ui.AnswerMessageBox(IDYES);                         // the next box that is not a plain OK box
//     ui.AnswerFileDialog({"/tmp/a.pdf", "/tmp/b.pdf"});
//     ... run the code ...
//     EXPECT_EQ(ui.MessageBoxes().at(0).TextUtf8(), "...");
//     EXPECT_TRUE(ui.AllStepsUsed());
//
// Each modal loop takes the first unused step whose window matches, and runs its action once the
// loop has nothing else to dispatch. After that the loop waits for posted messages (worker
// threads) and lets due timers fire at once by moving the layer's clock forward. A modal loop on
// a window no step matches, a message box with more than an OK button and no answer queued, a
// common dialog without an answer, an action that a user could not do (a hidden or disabled
// control), and a loop that stays without messages for the stall timeout throw DriverError: the
// test fails with that message instead of hanging. Every message box and help request is recorded.

#include "platform/base/CString.h"
#include "platform/ui/driver.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CWnd;

namespace hv::ui {

// A modal window as the test's user sees it; controls are named by id. Every action throws
// DriverError when the user could not do it.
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

    void Click(int id);
    void SetText(int id, std::string_view utf8);
    void Type(int id, std::string_view utf8);
    void Paste(int id, std::string_view utf8);
    void Focus(int id);
    void Select(int id, int index);
    // Picks the item whose text equals utf8 (case-insensitive, as the control compares).
    void SelectText(int id, std::string_view utf8);
    // Clicks a check box until it shows state (at most three clicks).
    void SetCheck(int id, int state);
    void Key(int virtualKey, bool control = false, bool shift = false);
    void Escape() { Key(VK_ESCAPE); }
    void Enter() { Key(VK_RETURN); }
    void Close();
    void DragTrackbar(int id, int pos);
    void ClickSpin(int id, int delta);
    void SelectTab(int id, int index);
    void DropFiles(const std::vector<std::string>& utf8Paths);

private:
    [[noreturn]] void Fail(const std::string& what) const;
    HWND hwnd_;
};

struct MessageBoxRecord {
    CString text;
    CString caption;
    UINT type = 0;
    int answer = 0;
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

    class Step {
    public:
        // The step serves every modal loop on matching windows, not only the first.
        Step& Repeat();

    private:
        friend class ScriptedDriver;
        std::function<bool(HWND)> match_;
        std::string description_;
        Action action_;
        bool repeat_ = false;
        bool used_ = false;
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

    // Answers of the next message boxes that have more than an OK button (in order). A plain OK
    // box without a queued answer is answered IDOK.
    ScriptedDriver& AnswerMessageBox(int answer);
    // onExtension acts on the dialog's extension template window (check boxes) before the answer.
    ScriptedDriver& AnswerFileDialog(std::vector<std::string> utf8Paths, int filterIndex = 0,
                                     Action onExtension = nullptr);
    ScriptedDriver& CancelFileDialog();
    ScriptedDriver& AnswerFolderDialog(std::string utf8Folder);
    ScriptedDriver& CancelFolderDialog();
    ScriptedDriver& AnswerColorDialog(COLORREF color);
    ScriptedDriver& CancelColorDialog();
    // Real time a loop may stay without messages before the session fails (default 10 s).
    void SetStallTimeout(unsigned milliseconds) { stallMs_ = milliseconds; }

    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<HelpRecord>& HelpRequests() const { return help_; }
    int Beeps() const { return beeps_; }
    // Every step and every queued answer was used.
    bool AllStepsUsed() const;
    std::vector<std::string> UnusedSteps() const;

    // Driver.
    void ModalLoopStarted(HWND window) override;
    void ModalLoopEnded(HWND window) override;
    void Idle(HWND modalWindow) override;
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
        bool acted = false;
        unsigned idleRounds = 0;
    };
    Answer TakeAnswer(Answer::Kind kind, const char* what);

    Driver* previous_ = nullptr;
    std::vector<std::unique_ptr<Step>> steps_;
    std::vector<int> boxAnswers_;
    std::vector<Answer> answers_;
    std::vector<Loop> loops_;
    std::vector<MessageBoxRecord> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<HelpRecord> help_;
    int beeps_ = 0;
    unsigned stallMs_ = 10000;
};

// "template 541 \"caption\"" for messages about a window.
std::string DescribeWindow(HWND hwnd);

} // namespace hv::ui
