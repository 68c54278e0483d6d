/*
 * Runs the common file, folder and colour dialogs through the current UI driver. Each call copies
 * its OPENFILENAME or CHOOSECOLOR fields into a driver request, runs the driver's dialog, and
 * writes the answer back into the caller's structure. File dialogs go through RunFileDialog, which
 * reopens the dialog until a choice passes the program's refuse check and, for saves with
 * OFN_OVERWRITEPROMPT, an overwrite question; WriteResult then lays the paths out in the caller's
 * buffer. CFileDialog owns the buffer and filter string its m_ofn points at, and reads the paths
 * back out of that buffer through GetStartPosition and GetNextPathName. The last error is kept per
 * thread for CommDlgExtendedError.
 */
#include "platform/ui/commdlg.h"

#include "platform/base/cp932.h"
#include "platform/ui/driver.h"
#include "platform/ui/msgbox.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

// Cleared at the start of every RunFileDialog; only WriteResult sets it, to FNERR_BUFFERTOOSMALL.
thread_local DWORD t_lastError = 0;

// Whichever of the last '/' or '\\' comes later; the backslash goes through cp932::ReverseFindChar
// because in CP932 that byte can also be the second byte of a double-byte character.
std::size_t LastSeparator(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t back = cp932::ReverseFindChar(path, '\\');
    if (slash == std::string::npos)
        return back;
    if (back == cp932::npos)
        return slash;
    return std::max(slash, back);
}

// The error_code overload makes a failing query answer false instead of throwing.
bool Exists(const std::string& cp932Path) {
    std::string p = cp932::ToUtf8(cp932Path);
    for (auto& c : p)
        if (c == '\\')
            c = '/';
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(p), ec);
}

// Splits a double-NUL-terminated list into (description, patterns) pairs:
// "Text\0*.txt\0All\0*.*\0\0" gives two pairs. A description with nothing after it is dropped, and
// a null filter gives an empty list.
std::vector<std::pair<CString, CString>> ParseFilter(LPCSTR filter) {
    std::vector<std::pair<CString, CString>> out;
    if (!filter)
        return out;
    const char* p = filter;
    while (*p) {
        CString description = p;
        p += std::strlen(p) + 1;
        if (!*p)
            break;
        CString patterns = p;
        p += std::strlen(p) + 1;
        out.emplace_back(description, patterns);
    }
    return out;
}

// Only a dot after the last separator counts: "dir.d/file" has none, "dir/file.txt" has one.
bool HasExtension(const std::string& path) {
    std::size_t sep = LastSeparator(path);
    std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (sep == std::string::npos || dot > sep);
}

// Writes the choice into the caller's buffer in the platform's layout; false when it does not fit.
bool WriteResult(OPENFILENAME* ofn, const std::vector<CString>& paths) {
    std::string buffer;
    std::string first = paths.front().str();
    std::size_t sep = LastSeparator(first);
    // Single layout "path\0\0", also used when several paths come back without
    // OFN_ALLOWMULTISELECT (only the first is kept). For "C:\\a\\b.txt", nFileOffset is 5 and
    // nFileExtension is 7; with no dot in the name, it is the path's length.
    if (paths.size() == 1 || !(ofn->Flags & OFN_ALLOWMULTISELECT)) {
        buffer = first;
        buffer.push_back('\0');
        ofn->nFileOffset = WORD(sep == std::string::npos ? 0 : sep + 1);
        std::size_t dot = first.find_last_of('.');
        ofn->nFileExtension = WORD(dot != std::string::npos && dot > ofn->nFileOffset ? dot + 1 : first.size());
    } else {
        std::string folder = sep == std::string::npos ? std::string() : first.substr(0, sep);
        buffer = folder;
        buffer.push_back('\0');
        ofn->nFileOffset = WORD(folder.size() + 1);
        for (const CString& p : paths) {
            const std::string& s = p.str();
            std::size_t ps = LastSeparator(s);
            buffer += ps == std::string::npos ? s : s.substr(ps + 1);
            buffer.push_back('\0');
        }
        ofn->nFileExtension = 0;
    }
    buffer.push_back('\0');
    // The size counts both final NULs, so "a.txt" needs 7 bytes.
    if (!ofn->lpstrFile || buffer.size() > ofn->nMaxFile) {
        t_lastError = FNERR_BUFFERTOOSMALL;
        if (ofn->lpstrFile && ofn->nMaxFile >= 2) {
            // The platform reports the size needed in the first two bytes.
            WORD need = WORD(std::min<std::size_t>(buffer.size(), 0xFFFF));
            std::memcpy(ofn->lpstrFile, &need, sizeof need);
        }
        return false;
    }
    std::memcpy(ofn->lpstrFile, buffer.data(), buffer.size());
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
        // In both layouts nFileOffset is the name's start in the first path, so the title is its
        // bare name, cut to nMaxFileTitle - 1 bytes and always NUL-terminated.
        std::string title = first.substr(ofn->nFileOffset < first.size() ? ofn->nFileOffset : 0);
        std::size_t n = std::min<std::size_t>(title.size(), ofn->nMaxFileTitle - 1);
        std::memcpy(ofn->lpstrFileTitle, title.data(), n);
        ofn->lpstrFileTitle[n] = 0;
    }
    return true;
}

// refuse, when given, looks at a choice (with the default extension a save gives it) before anything
// else is asked about it: true keeps the dialog open for another choice.
BOOL RunFileDialog(OPENFILENAME* ofn, bool open, HWND extension = nullptr,
                   const std::function<bool(const std::vector<CString>&)>& refuse = {}) {
    t_lastError = 0;
    if (!ofn)
        return FALSE;
    hv::ui::FileDialogRequest request;
    request.open = open;
    request.owner = ofn->hwndOwner;
    request.flags = ofn->Flags;
    request.title = ofn->lpstrTitle ? ofn->lpstrTitle : "";
    request.initialDir = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
    request.fileName = ofn->lpstrFile ? ofn->lpstrFile : "";
    request.filters = ParseFilter(ofn->lpstrFilter);
    // nFilterIndex is 1-based; 0 is read as the first filter.
    request.filterIndex = int(ofn->nFilterIndex ? ofn->nFilterIndex : 1);
    request.defaultExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
    request.extension = extension;
    // The name a chosen path is saved under: with the default extension when it has none.
    auto saved = [ofn](const CString& path) {
        if (ofn->lpstrDefExt && *ofn->lpstrDefExt && !HasExtension(path.str()))
            return path + CString(".") + ofn->lpstrDefExt;
        return path;
    };
    // The program's own look at a choice, then the question before an existing file is overwritten;
    // a choice that passed is not looked at again once the dialog has ended.
    const bool overwritePrompt = !open && (ofn->Flags & OFN_OVERWRITEPROMPT);
    std::optional<std::vector<CString>> allowed;
    // Handed to the driver as request.confirm and called again after the driver returns. Because
    // it compares the raw chosen paths with allowed, the second call returns true without running
    // refuse or asking about the overwrite again. An empty choice always passes.
    auto confirm = [&](const std::vector<CString>& chosen) {
        if (chosen.empty() || (allowed && *allowed == chosen))
            return true;
        std::vector<CString> paths = chosen;
        if (!open)
            paths.front() = saved(paths.front());
        if (refuse && refuse(paths))
            return false;
        CString path = paths.front();
        // Only the first path is looked for on disk.
        if (!overwritePrompt || !Exists(path.str())) {
            allowed = chosen;
            return true;
        }
        std::string name = path.str();
        std::size_t sep = LastSeparator(name);
        CString text = CString(sep == std::string::npos ? name : name.substr(sep + 1)) +
                       CString(cp932::FromUtf8(" は既に存在します。\n上書きしますか?"));
        CString caption = ofn->lpstrTitle ? CString(ofn->lpstrTitle) : CString(cp932::FromUtf8("名前を付けて保存"));
        // Any answer but Yes sends the user back to choose again.
        if (MessageBox(ofn->hwndOwner, text, caption, MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
        allowed = chosen;
        return true;
    };
    // With neither check the driver gets no confirm, and every choice it returns is taken.
    if (overwritePrompt || refuse)
        request.confirm = confirm;
    for (;;) {
        // Each round starts from a fresh copy, so paths from a refused round do not carry over.
        hv::ui::FileDialogRequest r = request;
        // A driver failure or an empty choice counts as a cancel: FALSE, with the extended error
        // still 0.
        if (!hv::ui::CurrentDriver().FileDialog(r) || r.paths.empty())
            return FALSE;
        std::vector<CString> paths = r.paths;
        if (!open)
            paths.front() = saved(paths.front());
        // A missing file under OFN_FILEMUSTEXIST or OFN_PATHMUSTEXIST ends the call with a
        // DriverError rather than a return value.
        if (open && (ofn->Flags & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST)))
            for (const CString& p : paths)
                if (!Exists(p.str()))
                    throw hv::ui::DriverError("the file dialog cannot confirm \"" + cp932::ToUtf8(p.view()) +
                                              "\": it does not exist");
        // confirm gets the driver's raw paths and applies the default extension itself.
        if (request.confirm && !confirm(r.paths))
            continue; // the user chooses again
        // Written back before WriteResult, so the filter index is kept even when the buffer is too
        // small.
        ofn->nFilterIndex = DWORD(r.filterIndex);
        return WriteResult(ofn, paths) ? TRUE : FALSE;
    }
}

} // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) {
    return RunFileDialog(ofn, true);
}
BOOL GetSaveFileName(OPENFILENAME* ofn) {
    return RunFileDialog(ofn, false);
}
DWORD CommDlgExtendedError() {
    return t_lastError;
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : m_bOpenFileDialog(openFileDialog) {
    // The buffer starts as all NULs and strncpy copies at most MAX_PATH - 1 bytes, so the last
    // byte stays NUL.
    m_fileBuffer.assign(MAX_PATH, '\0');
    if (fileName)
        std::strncpy(m_fileBuffer.data(), fileName, MAX_PATH - 1);
    if (defExt)
        m_strDefExt = defExt;
    if (filter) {
        // Turns the "Text|*.txt|All|*.*|" form into the NUL-separated form ParseFilter reads.
        // Stepping with CharNext leaves trail bytes of double-byte characters alone, so only real
        // '|' characters are replaced.
        std::string f = filter;
        for (std::size_t i = 0; i < f.size(); i = cp932::CharNext(f, i))
            if (f[i] == '|')
                f[i] = '\0';
        f.push_back('\0');
        m_strFilter = CString(f);
    }
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_pParentWnd = parent;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = MAX_PATH;
    // These point into the object's own members, so they stay valid only for the dialog object's
    // lifetime.
    m_ofn.lpstrDefExt = defExt ? m_strDefExt.GetString() : nullptr;
    m_ofn.lpstrFilter = filter ? m_strFilter.GetString() : nullptr;
    m_ofn.nFilterIndex = 1;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    m_paths.clear();
    m_ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
    HWND extension = nullptr;
    // Only an integer template id is looked up. Its template is shown as a visible popup instead
    // of a child, with this object handling it, and the window goes to the driver as
    // request.extension.
    if ((m_ofn.Flags & OFN_ENABLETEMPLATE) && m_ofn.lpTemplateName && IS_INTRESOURCE(m_ofn.lpTemplateName)) {
        UINT id = UINT(reinterpret_cast<std::uintptr_t>(m_ofn.lpTemplateName));
        if (const hv::DialogTemplate* t = hv::FindDialogTemplate(id)) {
            hv::DialogTemplate shown = *t;
            shown.style = (shown.style & ~WS_CHILD) | WS_POPUP | WS_VISIBLE;
            extension = hv::ui::CreateDialogFromTemplate(shown, m_ofn.hwndOwner, this, false);
        }
    }
    BOOL ok = FALSE;
    try {
        // The choice is in m_ofn while OnFileNameOK looks at it, as GetPathName reads it there.
        auto refuse = [this](const std::vector<CString>& paths) {
            // OnFileNameOK answering true refuses the choice; a choice that does not fit the
            // buffer is not refused here.
            return WriteResult(&m_ofn, paths) && OnFileNameOK();
        };
        ok = RunFileDialog(&m_ofn, m_bOpenFileDialog != FALSE, extension, refuse);
    } catch (...) {
        // The extension window is destroyed on the exception path too, and then the exception
        // propagates.
        if (extension && m_hWnd)
            DestroyWindow();
        throw;
    }
    if (extension && m_hWnd)
        DestroyWindow(); // the extension's OnDestroy reads its controls as the dialog closes
    if (!ok)
        return IDCANCEL;
    // Filled so that GetPathName keeps answering the first path afterwards; cleared at the start
    // of each DoModal.
    POSITION pos = GetStartPosition();
    while (pos)
        m_paths.push_back(GetNextPathName(pos));
    return IDOK;
}

POSITION CFileDialog::GetStartPosition() const {
    // A POSITION is an address inside lpstrFile; the start means "first entry", and an empty
    // buffer gives nullptr.
    return m_ofn.lpstrFile && *m_ofn.lpstrFile ? reinterpret_cast<POSITION>(m_ofn.lpstrFile) : nullptr;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    const char* start = m_ofn.lpstrFile;
    const char* p = reinterpret_cast<const char*>(pos);
    // In the single layout the whole string is the one path, and iteration ends at once.
    bool multi = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.nFileOffset > 0 && start[m_ofn.nFileOffset - 1] == '\0';
    if (!multi) {
        pos = nullptr;
        return CString(p);
    }
    std::string folder = start;
    // The first call skips the folder and starts at the first name.
    if (p == start)
        p = start + m_ofn.nFileOffset;
    std::string name = p;
    const char* next = p + name.size() + 1;
    // An empty string after this name means the list's final NUL, which ends iteration.
    pos = *next ? reinterpret_cast<POSITION>(const_cast<char*>(next)) : nullptr;
    // Joins with '/' only when the folder has '/' and no '\\': "C:\\a" and "x.txt" give
    // "C:\\a\\x.txt".
    char sep = folder.find('/') != std::string::npos && cp932::FindChar(folder, '\\') == cp932::npos ? '/' : '\\';
    if (!folder.empty() && folder.back() != sep)
        folder.push_back(sep);
    return CString(folder + name);
}

CString CFileDialog::GetPathName() const {
    // Before DoModal fills m_paths, as while OnFileNameOK runs, the answer comes from the buffer.
    if (!m_paths.empty())
        return m_paths.front();
    POSITION pos = GetStartPosition();
    return pos ? GetNextPathName(pos) : CString();
}

CString CFileDialog::GetFileName() const {
    std::string p = GetPathName().str();
    std::size_t sep = LastSeparator(p);
    return CString(sep == std::string::npos ? p : p.substr(sep + 1));
}

CString CFileDialog::GetFileExt() const {
    std::string name = GetFileName().str();
    // Taken from the last dot: "a.tar.gz" gives "gz" here and "a.tar" as the file title.
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? CString() : CString(name.substr(dot + 1));
}

CString CFileDialog::GetFileTitle() const {
    std::string name = GetFileName().str();
    std::size_t dot = name.find_last_of('.');
    return CString(dot == std::string::npos ? name : name.substr(0, dot));
}

CString CFileDialog::GetFolderPath() const {
    std::string p = GetPathName().str();
    std::size_t sep = LastSeparator(p);
    return sep == std::string::npos ? CString() : CString(p.substr(0, sep));
}

BOOL BrowseForFolderPath(HWND owner, LPCSTR title, LPCSTR initialFolder, CString& folder) {
    hv::ui::FolderDialogRequest request;
    request.owner = owner;
    request.title = title ? title : "";
    request.initialFolder = initialFolder ? initialFolder : "";
    // On cancel, folder is left untouched.
    if (!hv::ui::CurrentDriver().FolderDialog(request))
        return FALSE;
    folder = request.folder;
    return TRUE;
}

BOOL ChooseColor(CHOOSECOLOR* cc) {
    if (!cc)
        return FALSE;
    hv::ui::ColorDialogRequest request;
    request.owner = cc->hwndOwner;
    request.flags = cc->Flags;
    // Without CC_RGBINIT the dialog starts at 0. Custom colours are copied in and out as sizeof
    // request.customColors bytes.
    request.color = (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0;
    if (cc->lpCustColors)
        std::memcpy(request.customColors, cc->lpCustColors, sizeof request.customColors);
    if (!hv::ui::CurrentDriver().ColorDialog(request))
        return FALSE;
    cc->rgbResult = request.color;
    if (cc->lpCustColors)
        std::memcpy(cc->lpCustColors, request.customColors, sizeof request.customColors);
    return TRUE;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) {
    m_pParentWnd = parent;
    m_cc.rgbResult = initial;
    // An initial colour of 0 sets no CC_RGBINIT, which ChooseColor then reads as 0 anyway.
    m_cc.Flags = flags | (initial ? CC_RGBINIT : 0);
    m_cc.lpCustColors = m_custom;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
    return ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}
