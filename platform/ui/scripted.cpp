#include "platform/ui/scripted.h"

#include "platform/base/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/propsheet.h"
#include "platform/ui/user.h"
#include "platform/ui/window.h"
#include "platform/ui/windowrow.h"
#include "platform/ui/wnd.h"

#include <algorithm>

namespace hv::ui {

std::string DescribeWindow(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return "a destroyed window";
    std::string d = row->templateId ? "template " + std::to_string(row->templateId) : "class " + row->className;
    return d + " \"" + cp932::ToUtf8(row->text) + "\"";
}

// ---- ScriptedWindow ----

void ScriptedWindow::Fail(const std::string& what) const {
    throw DriverError("scripted user on " + DescribeWindow(hwnd_) + ": " + what);
}

UINT ScriptedWindow::TemplateId() const {
    return GetWindowTemplateId(hwnd_);
}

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

CWnd* ScriptedWindow::Wnd(int id) const {
    return CWnd::FromHandle(Item(id));
}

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

void ScriptedWindow::SetText(int id, std::string_view utf8) {
    if (!user::ReplaceText(Item(id), cp932::FromUtf8(utf8)))
        Fail("control " + std::to_string(id) + " cannot be typed into (hidden or disabled)");
}

void ScriptedWindow::Type(int id, std::string_view utf8) {
    if (!user::Type(Item(id), cp932::FromUtf8(utf8)))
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

void ScriptedWindow::DropFiles(const std::vector<std::string>& utf8Paths) {
    std::vector<std::string> paths;
    for (const auto& p : utf8Paths)
        paths.push_back(cp932::FromUtf8(p));
    if (!user::DropFiles(hwnd_, paths))
        Fail("the window does not accept dropped files");
}

std::string MessageBoxRecord::TextUtf8() const {
    return cp932::ToUtf8(text.view());
}
std::string MessageBoxRecord::CaptionUtf8() const {
    return cp932::ToUtf8(caption.view());
}

// ---- ScriptedDriver ----

ScriptedDriver::Step& ScriptedDriver::Step::Repeat() {
    repeat_ = true;
    return *this;
}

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
        return cp932::EqualNoCase(name, className);
    };
    return OnWindow(match, "class " + className, std::move(action));
}

ScriptedDriver::Step& ScriptedDriver::OnPropertySheet(Action action) {
    return OnWindow([](HWND h) { return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(h)) != nullptr; },
                    "a property sheet", std::move(action));
}

ScriptedDriver::Step& ScriptedDriver::OnWindow(std::function<bool(HWND)> match, std::string description,
                                               Action action) {
    auto step = std::make_unique<Step>();
    step->match_ = std::move(match);
    step->description_ = std::move(description);
    step->action_ = std::move(action);
    steps_.push_back(std::move(step));
    return *steps_.back();
}

ScriptedDriver& ScriptedDriver::AnswerMessageBox(int answer) {
    boxAnswers_.push_back(answer);
    return *this;
}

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

std::vector<std::string> ScriptedDriver::UnusedSteps() const {
    std::vector<std::string> out;
    for (const auto& s : steps_)
        if (!s->used_)
            out.push_back("modal loop on " + s->description_);
    for (int a : boxAnswers_)
        out.push_back("message box answer " + std::to_string(a));
    for (const auto& a : answers_)
        out.push_back(a.kind == Answer::File     ? "file dialog answer"
                      : a.kind == Answer::Folder ? "folder answer"
                                                 : "colour answer");
    return out;
}

void ScriptedDriver::ModalLoopStarted(HWND window) {
    for (auto& s : steps_) {
        if ((s->used_ && !s->repeat_) || !s->match_(window))
            continue;
        s->used_ = true;
        loops_.push_back(Loop{window, s.get()});
        return;
    }
    throw DriverError("unexpected modal window: " + DescribeWindow(window) + " (no scripted step for it)");
}

void ScriptedDriver::ModalLoopEnded(HWND window) {
    for (auto it = loops_.rbegin(); it != loops_.rend(); ++it)
        if (it->window == window) {
            loops_.erase(std::next(it).base());
            return;
        }
}

void ScriptedDriver::Idle(HWND modalWindow) {
    auto it = std::find_if(loops_.rbegin(), loops_.rend(), [&](const Loop& l) { return l.window == modalWindow; });
    if (it == loops_.rend())
        throw DriverError("modal loop on " + DescribeWindow(modalWindow) + " was not announced to the driver");
    Loop& loop = *it;
    if (!loop.acted) {
        loop.acted = true;
        if (loop.step->action_) {
            ScriptedWindow w(modalWindow);
            loop.step->action_(w);
        }
        return;
    }
    if (NextTimerDue() != ~ULONGLONG(0)) {
        // Timers fire at once: the session does not wait for real time to pass.
        if (++loop.idleRounds > 100000)
            throw DriverError("modal loop on " + DescribeWindow(modalWindow) +
                              " keeps running on its timers without ending");
        ULONGLONG now = Now(), due = NextTimerDue();
        if (due > now)
            AdvanceClock(due - now);
        return;
    }
    if (WaitForPostedMessage(stallMs_))
        return;
    throw DriverError("modal loop on " + DescribeWindow(modalWindow) +
                      " can make no progress: no posted message, no timer, and its scripted step is done");
}

int ScriptedDriver::MessageBox(const MessageBoxRequest& request) {
    MessageBoxRecord record{request.text, request.caption, request.type, 0};
    UINT buttons = request.type & MB_TYPEMASK;
    static const std::vector<int> allowed[] = {
        {IDOK},        {IDOK, IDCANCEL},   {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO}, {IDRETRY, IDCANCEL}};
    if (buttons > 5)
        buttons = 0;
    if (boxAnswers_.empty()) {
        if (buttons != MB_OK)
            throw DriverError("unexpected message box (no answer scripted): \"" + record.TextUtf8() + "\"");
        record.answer = IDOK;
    } else {
        record.answer = boxAnswers_.front();
        const auto& ok = allowed[buttons];
        if (std::find(ok.begin(), ok.end(), record.answer) == ok.end())
            throw DriverError("scripted answer " + std::to_string(record.answer) + " is not a button of the box \"" +
                              record.TextUtf8() + "\"");
        boxAnswers_.erase(boxAnswers_.begin());
    }
    boxes_.push_back(record);
    return record.answer;
}

ScriptedDriver::Answer ScriptedDriver::TakeAnswer(Answer::Kind kind, const char* what) {
    if (answers_.empty() || answers_.front().kind != kind)
        throw DriverError(std::string("unexpected ") + what + " (no answer scripted)");
    Answer a = std::move(answers_.front());
    answers_.erase(answers_.begin());
    return a;
}

bool ScriptedDriver::FileDialog(FileDialogRequest& request) {
    Answer a = TakeAnswer(Answer::File, request.open ? "open-file dialog" : "save-file dialog");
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
        if (a.filterIndex > 0)
            request.filterIndex = a.filterIndex;
    }
    fileDialogs_.push_back(request);
    return !a.cancel;
}

bool ScriptedDriver::FolderDialog(FolderDialogRequest& request) {
    Answer a = TakeAnswer(Answer::Folder, "folder dialog");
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
    help_.push_back(HelpRecord{request.window, cp932::ToUtf8(request.file.view()), request.command, request.data});
}

void ScriptedDriver::Beep(UINT) {
    ++beeps_;
}

} // namespace hv::ui
