#include "comm/QuorilPlatform.h"

#include "platform/base/cp932.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>

namespace hv::comm {
namespace {

std::atomic<PostFunction> g_post{nullptr};
std::atomic<RegisterMessageFunction> g_register{nullptr};
std::atomic<SaveDialogFunction> g_saveDialog{nullptr};

// Until a window system is bound, registered names get numbers from the registered-message range.
UINT LocalRegisterMessage(const char* name) {
    static std::mutex mutex;
    static std::map<std::string, UINT> names;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    UINT id = 0xC000 + UINT(names.size());
    names.emplace(name, id);
    return id;
}

}  // namespace

void SetPostFunction(PostFunction post) { g_post = post; }
void SetRegisterMessageFunction(RegisterMessageFunction registerMessage) { g_register = registerMessage; }
void SetSaveDialogFunction(SaveDialogFunction dialog) { g_saveDialog = dialog; }

UINT UploadMessage() {
    RegisterMessageFunction registerMessage = g_register.load();
    return registerMessage ? registerMessage("HV_QUORIL_UPLOAD_MESSAGE") : LocalRegisterMessage("HV_QUORIL_UPLOAD_MESSAGE");
}

BOOL PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostFunction post = g_post.load();
    return post ? post(window, message, wParam, lParam) : FALSE;
}

bool RunSaveDialog(const SaveDialogRequest& request, std::string& path) {
    SaveDialogFunction dialog = g_saveDialog.load();
    return dialog && dialog(request, path);
}

VersionInfo SystemVersion() { return VersionInfo{}; }

int AnsiCodePage() { return 932; }

std::string LogonUserName() {
    std::string name;
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) name = pw->pw_name;
    if (name.size() > 127) name.resize(127);
    return name;
}

std::string ComputerName() {
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0) return {};
    std::string name = buffer;
    name = name.substr(0, name.find('.'));
    if (name.size() > 15) name.resize(15);
    return name;
}

std::string LibraryString(UINT id) {
    switch (id) {
        case 12:
            return "quoril.dll";
        case 13:
            return "Japanese";
        case 18:
            // "JOB File (*.jbf)|*.jbf|すべてのファイル (*.*)|*.*||" in code page 932.
            return "JOB File (*.jbf)|*.jbf|\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b (*.*)|*.*||";
        default:
            return {};
    }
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
