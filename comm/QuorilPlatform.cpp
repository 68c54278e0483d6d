#include "comm/QuorilPlatform.h"

#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "platform/ui/driver.h"
#include "platform/ui/window.h"

#include <atomic>
#include <map>
#include <mutex>

namespace hv::comm {
namespace {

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

namespace {

constexpr DWORD kOfnOverwritePrompt = 0x00000002;
constexpr DWORD kOfnHideReadOnly = 0x00000004;

// The platform's Save As dialog, through the window layer's driver.
bool DriverSaveDialog(const SaveDialogRequest& request, std::string& path) {
    hv::ui::FileDialogRequest dialog;
    dialog.open = false;
    dialog.owner = request.owner;
    dialog.flags = (request.hideReadOnly ? kOfnHideReadOnly : 0) | (request.confirmOverwrite ? kOfnOverwritePrompt : 0);
    dialog.initialDir = request.initialFolder.c_str();
    dialog.fileName = request.fileName.c_str();
    dialog.defaultExt = request.defaultExtension.c_str();
    // "text|patterns|text|patterns||" into pairs.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < request.filter.size()) {
        size_t bar = request.filter.find('|', pos);
        if (bar == std::string::npos)
            bar = request.filter.size();
        parts.push_back(request.filter.substr(pos, bar - pos));
        pos = bar + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty())
            dialog.filters.emplace_back(parts[i].c_str(), parts[i + 1].c_str());
    if (!hv::ui::CurrentDriver().FileDialog(dialog) || dialog.paths.empty())
        return false;
    const CString& chosen = dialog.paths.front();
    path.assign(static_cast<LPCTSTR>(chosen), size_t(chosen.GetLength()));
    return true;
}

} // namespace

bool RunSaveDialog(const SaveDialogRequest& request, std::string& path) {
    SaveDialogFunction dialog = g_saveDialog.load();
    return dialog ? dialog(request, path) : DriverSaveDialog(request, path);
}

VersionInfo SystemVersion() {
    OSVERSIONINFO info;
    VersionInfo version;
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
    static const bool registered = [] {
        hv::RegisterStringTable(kModule, hv::kLanguageJapanese, kStringsJapanese);
        hv::RegisterStringTable(kModule, hv::kLanguageEnglish, kStringsEnglish);
        return true;
    }();
    (void)registered;
    CString text;
    hv::LoadModuleString(kModule, id, text);
    return std::string(static_cast<LPCTSTR>(text), size_t(text.GetLength()));
}

} // namespace hv::comm
