#include "comm/QuorilPlatform.h"

#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "platform/ui/window.h"

#include <atomic>
#include <map>
#include <mutex>

namespace hv::comm {
namespace {

std::atomic<PostFunction> g_post{nullptr};
std::atomic<RegisterMessageFunction> g_register{nullptr};
std::atomic<SaveDialogFunction> g_saveDialog{nullptr};

}  // namespace

void SetPostFunction(PostFunction post) { g_post = post; }
void SetRegisterMessageFunction(RegisterMessageFunction registerMessage) { g_register = registerMessage; }
void SetSaveDialogFunction(SaveDialogFunction dialog) { g_saveDialog = dialog; }

UINT UploadMessage() {
    RegisterMessageFunction registerMessage = g_register.load();
    return registerMessage ? registerMessage("HV_QUORIL_UPLOAD_MESSAGE") : ::RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");
}

BOOL PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostFunction post = g_post.load();
    return post ? post(window, message, wParam, lParam) : ::PostMessage(window, message, wParam, lParam);
}

bool RunSaveDialog(const SaveDialogRequest& request, std::string& path) {
    SaveDialogFunction dialog = g_saveDialog.load();
    return dialog && dialog(request, path);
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

int AnsiCodePage() { return int(GetACP()); }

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

}  // namespace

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

std::string ToOsPath(const std::string& path) {
    std::string out = path;
    for (size_t i = 0; i < out.size(); ++i) {
        if (cp932::IsLeadByte(static_cast<unsigned char>(out[i])))
            ++i;  // a trail byte 0x5C is part of a character, not a separator
        else if (out[i] == '\\')
            out[i] = '/';
    }
    return out;
}

}  // namespace hv::comm
