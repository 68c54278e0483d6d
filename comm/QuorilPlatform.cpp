/*
 * Reaches the platform through three hooks, post, message registration and the Save As dialog,
 * each falling back to the window layer's call while no function is bound. It also reads the
 * system version, ANSI code page and the user and computer names, and looks up the library's
 * texts. The setters and the calls load the hooks atomically, so a job's worker may post while a
 * test binds a new function.
 */
#include "comm/QuorilPlatform.h"

#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "platform/base/cp932.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/driver.h"
#include "platform/ui/window.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace hv::comm {
namespace {

// Atomic because workers load these on their own threads while the caller may set them.
std::atomic<PostFunction> g_post{nullptr};
std::atomic<RegisterMessageFunction> g_register{nullptr};
std::atomic<SaveDialogFunction> g_saveDialog{nullptr};

} // namespace

void SetPostFunction(PostFunction post) {
    g_post = post;
}
void SetRegisterMessageFunction(RegisterMessageFunction registerMessage) {
    g_register = registerMessage;
}
void SetSaveDialogFunction(SaveDialogFunction dialog) {
    g_saveDialog = dialog;
}

UINT UploadMessage() {
    RegisterMessageFunction registerMessage = g_register.load();
    return registerMessage ? registerMessage("HV_QUORIL_UPLOAD_MESSAGE")
                           : ::RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");
}

BOOL PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostFunction post = g_post.load();
    return post ? post(window, message, wParam, lParam) : ::PostMessage(window, message, wParam, lParam);
}

BOOL PostBatchToWindow(HWND window, UINT message, WPARAM wParam, const LPARAM* lParams, std::size_t count) {
    PostFunction post = g_post.load();
    if (!post)
        return hv::ui::PostMessages(window, message, wParam, lParams, count);
    BOOL posted = TRUE;
    for (std::size_t i = 0; i < count; ++i)
        posted = post(window, message, wParam, lParams[i]) && posted;
    return posted;
}

namespace {

// The platform's Save As dialog of the window layer, which adds the default extension to a name
// typed without one and asks before an existing file is overwritten.
bool DriverSaveDialog(const SaveDialogRequest& request, std::string& path) {
    // "text|patterns|text|patterns||" with NULs in place of the bars.
    std::string filter = request.filter;
    // CharNext steps over whole CP932 characters, so a trail byte equal to '|' inside a
    // double-byte character is not turned into a NUL.
    for (std::size_t i = 0; i < filter.size(); i = cp932::CharNext(filter, i))
        if (filter[i] == '|')
            filter[i] = '\0';
    // This NUL and the one c_str adds end the list with two NULs, even when the filter lacks its
    // closing "||".
    filter.push_back('\0');
    std::vector<char> file(MAX_PATH, '\0');
    // At most MAX_PATH - 1 bytes are copied into the zero-filled buffer, so the initial name
    // always stays NUL-terminated.
    request.fileName.copy(file.data(), std::min<std::size_t>(request.fileName.size(), MAX_PATH - 1));
    OPENFILENAME ofn;
    ofn.hwndOwner = request.owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = request.initialFolder.c_str();
    ofn.Flags = (request.hideReadOnly ? OFN_HIDEREADONLY : 0) | (request.confirmOverwrite ? OFN_OVERWRITEPROMPT : 0) |
                OFN_EXPLORER;
    ofn.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    if (!::GetSaveFileName(&ofn))
        return false;
    path = file.data();
    // A dialog that returns an empty path counts as cancelled.
    return !path.empty();
}

} // namespace

bool RunSaveDialog(const SaveDialogRequest& request, std::string& path) {
    SaveDialogFunction dialog = g_saveDialog.load();
    return dialog ? dialog(request, path) : DriverSaveDialog(request, path);
}

VersionInfo SystemVersion() {
    OSVERSIONINFO info;
    VersionInfo version;
    // On failure only valid is cleared; MakeClientText then answers "2-Windows".
    if (!GetVersionEx(&info)) {
        version.valid = false;
        return version;
    }
    version.platformId = int(info.dwPlatformId);
    version.major = int(info.dwMajorVersion);
    version.minor = int(info.dwMinorVersion);
    version.build = int(info.dwBuildNumber);
    version.servicePack = info.szCSDVersion;
    return version;
}

int AnsiCodePage() {
    return int(GetACP());
}

std::string LogonUserName() {
    char buffer[128] = {};
    // size goes in as the buffer's capacity, so a longer name makes the call fail and the result
    // is empty.
    DWORD size = sizeof buffer;
    return GetUserName(buffer, &size) ? std::string(buffer) : std::string();
}

std::string ComputerName() {
    char buffer[16] = {};
    DWORD size = sizeof buffer;
    return GetComputerName(buffer, &size) ? std::string(buffer) : std::string();
}

namespace {

constexpr std::string_view kModule = "HVTSS_Diveriz";

// The library's own texts, and the English set that stands for its satellite library.
const hv::StringResource kStringsJapanese[] = {
    {12, "quoril.dll"},
    {13, "Japanese"},
    {18, "JOB File (*.jbf)|*.jbf|すべてのファイル (*.*)|*.*||"},
};
const hv::StringResource kStringsEnglish[] = {
    {12, "quoril.dll"},
    {13, "English"},
    {18, "JOB File (*.jbf)|*.jbf|All Files (*.*)|*.*||"},
};

} // namespace

std::string LibraryString(UINT id) {
    // The static's initialiser registers both tables exactly once, before the first lookup, even
    // when threads call at the same time.
    static const bool registered = [] {
        hv::RegisterStringTable(kModule, hv::kLanguageJapanese, kStringsJapanese);
        hv::RegisterStringTable(kModule, hv::kLanguageEnglish, kStringsEnglish);
        return true;
    }();
    (void)registered;
    CString text;
    hv::LoadModuleString(kModule, id, text);
    // The copy takes the CString's length, so the text ends where the loaded string does.
    return std::string(static_cast<LPCTSTR>(text), size_t(text.GetLength()));
}

} // namespace hv::comm
