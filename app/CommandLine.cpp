#include "app/CommandLine.h"

#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/shell/droplist.h"
#include "platform/shell/shortcut.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexStrings_App.h"

namespace {

constexpr const char* kFilesSwitch = "files=";

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view head) {
    return !head.empty() && text.size() >= head.size() && cp932::EqualNoCase(text.substr(0, head.size()), head);
}

// One leading and one trailing double quote removed where present.
CString Unquote(std::string_view text) {
    if (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == '"')
        text.remove_suffix(1);
    return CString(text);
}

void ShowFormatted(UINT id, const CString& insert, UINT type) {
    CString text;
    text.Format(LoadText(id), static_cast<LPCTSTR>(insert));
    AfxMessageBox(text, type);
}

// A path from the file system as the program's text; held is false when code page 932 cannot give
// back exactly that path (a character it lacks, or a "\" that the program would take for a separator).
CString ExactCp932(const std::string& osPath, bool& held) {
    bool converted = false;
    const std::string text = cp932::FromUtf8(osPath, &converted);
    held = converted && osPath.find('\\') == std::string::npos && cp932::ToUtf8(text) == osPath;
    return CString(text);
}

// The target of a shortcut given as a document. A target that is no usable file (a folder, a drive
// root, or one that is gone) is dropped without a word, yet the document was not sent.
void AddShortcutTarget(const CString& target, bool unusable) {
    CVarnexApp* app = GetVarnexApp();
    if (unusable)
        app->NoteDocumentsNotSent(1);
    else
        app->AddFile(target);
}

// One item of the drop handler's list: the exact path it names, never searched for.
void AddDroppedFile(const CString& path) {
    CVarnexApp* app = GetVarnexApp();
    if (hv::IsFolder(path) && !IsShortcut(path)) {
        ShowFormatted(varnex::IDS_APP_IS_FOLDER, path, MB_OK | MB_ICONERROR);
        app->NoteDocumentsNotSent(1);
        return;
    }
    if (!hv::IsFile(path)) {
        app->AddUnmatchedName(path);
        return;
    }
    CString target;
    BOOL isFolder = FALSE, isDriveRoot = FALSE, reserved = FALSE;
    if (ResolveShortcut(path, target, isFolder, isDriveRoot, reserved))
        AddShortcutTarget(target, isFolder || isDriveRoot || reserved);
    else
        app->AddFile(path);
}

} // namespace

CMyCommandLineInfo::CMyCommandLineInfo() {
    m_slashSwitches = {LoadText(varnex::IDS_APP_SWITCH_DIRECT), LoadText(varnex::IDS_APP_SWITCH_ORDER),
                       LoadText(varnex::IDS_APP_SWITCH_SETTING), CString(kFilesSwitch)};
}

void CMyCommandLineInfo::ParseParam(LPCTSTR param, BOOL flag, BOOL) {
    CVarnexApp* app = GetVarnexApp();
    if (!param || !app)
        return;
    const std::string_view text = param;
    if (flag) {
        if (cp932::EqualNoCase(text, LoadText(varnex::IDS_APP_SWITCH_DIRECT).view()) ||
            cp932::EqualNoCase(text, LoadText(varnex::IDS_APP_SWITCH_ORDER).view()))
            return;
        const CString setting = LoadText(varnex::IDS_APP_SWITCH_SETTING);
        if (StartsWithNoCase(text, setting.view())) {
            app->SetUserFilePath(Unquote(text.substr(std::size_t(setting.GetLength()))));
            return;
        }
        if (StartsWithNoCase(text, kFilesSwitch)) {
            ReadDroppedFileList(Unquote(text.substr(std::char_traits<char>::length(kFilesSwitch))));
            return;
        }
    }
    AddMatchingFiles(CString(text), MB_OK);
}

void AddMatchingFiles(const CString& name, UINT folderIcon) {
    CVarnexApp* app = GetVarnexApp();
    if (!app)
        return;
    CFileFind finder;
    BOOL more = finder.FindFile(name);
    if (!more) {
        app->AddUnmatchedName(name);
        return;
    }
    while (more) {
        more = finder.FindNextFile();
        // A shortcut to a folder is a file of its own, decided on by its target below.
        if (finder.IsDirectory() && !IsShortcut(finder.GetFilePath())) {
            ShowFormatted(varnex::IDS_APP_IS_FOLDER, name, MB_OK | folderIcon);
            app->NoteDocumentsNotSent(1);
            continue;
        }
        CString target;
        BOOL isFolder = FALSE, isDriveRoot = FALSE, reserved = FALSE;
        if (ResolveShortcut(name, target, isFolder, isDriveRoot, reserved)) {
            AddShortcutTarget(target, isFolder || isDriveRoot || reserved);
        } else {
            app->AddFile(finder.GetFilePath());
        }
    }
}

void ReadDroppedFileList(LPCTSTR path) {
    CVarnexApp* app = GetVarnexApp();
    if (!path || !app)
        return;
    hv::shell::DroppedItems items;
    switch (hv::shell::ReadDropListFile(path, items)) {
    case hv::shell::DropListRead::Unreadable:
        return;
    case hv::shell::DropListRead::Damaged:
        ShowFormatted(varnex::IDS_APP_DROP_LIST_DAMAGED, path, MB_OK | MB_ICONERROR);
        return;
    case hv::shell::DropListRead::Read:
        break;
    }
    bool folderHeld = false;
    const CString folder = ExactCp932(items.folder, folderHeld);
    for (const std::string& item : items.items) {
        bool held = false;
        const CString relative = ExactCp932(item, held);
        const CString itemPath = hv::CombinePath(folder, relative);
        if (!folderHeld || !held) {
            app->AddUnmatchedName(itemPath);
            continue;
        }
        AddDroppedFile(itemPath);
    }
    if (hv::shell::IsDropListFilePlace(path))
        DeleteFile(path);
}
