#pragma once
// What the communication library needs of the platform, behind small functions: posting the registered
// message to a window and the Save As dialog (the window layer's PostMessage, RegisterWindowMessage and
// driver unless replaced), the user's and computer's names, the system version and code page, and the
// library's three texts.

#include "comm/QuorilTypes.h"

#include <cstddef>
#include <string>

namespace hv::comm {

// Posts a message to a window from any thread; FALSE when the window is gone.
using PostFunction = BOOL (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Registers a message name; the same name gives the same number to every caller.
using RegisterMessageFunction = UINT (*)(const char* name);

struct SaveDialogRequest {
    HWND owner = nullptr;
    std::string defaultExtension; // without the dot
    std::string fileName;         // initial file name
    std::string filter;           // "text|pattern|...||"
    std::string initialFolder;
    bool hideReadOnly = true;
    bool confirmOverwrite = true;
};
// Shows a Save As dialog; true with the chosen full path, false when the user cancels.
using SaveDialogFunction = bool (*)(const SaveDialogRequest& request, std::string& path);

void SetPostFunction(PostFunction post);
void SetRegisterMessageFunction(RegisterMessageFunction registerMessage);
void SetSaveDialogFunction(SaveDialogFunction dialog);

// The number of "HV_QUORIL_UPLOAD_MESSAGE", registered on first use.
UINT UploadMessage();
BOOL PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// count messages that differ only in lParam: through the bound post function one by one, else with the
// window layer's PostMessages in one go.
BOOL PostBatchToWindow(HWND window, UINT message, WPARAM wParam, const LPARAM* lParams, std::size_t count);
// The bound dialog, else the window layer driver's file dialog; false when the user cancels.
bool RunSaveDialog(const SaveDialogRequest& request, std::string& path);

// Facts of the system the protocol reports.
struct VersionInfo {
    int platformId = 2;
    int major = 6;
    int minor = 2;
    int build = 9200;
    std::string servicePack;
    bool valid = true;
};
VersionInfo SystemVersion();
int AnsiCodePage();
std::string LogonUserName(); // at most 127 bytes
std::string ComputerName();  // at most 15 characters

// The library's texts: 12 the CGI program name, 13 the language name, 18 the save dialog's filter.
std::string LibraryString(UINT id);

} // namespace hv::comm
