/*
 * Looks up the clear toner coating-colour dialog's entry points by their string-table names in the
 * library the constructor loads, again at each call, and casts them to the shapes declared below.
 * Unlike the linked libraries, this one is handed the whole locale id, not just its low 16 bits.
 */
#include "pages/color/HVDialogUtils_CTCoatingColorSetupUI.h"

#include "resources/VarnexStrings_DialogLibraries.h"

namespace {

using DisplayDialogEntry = int (*)(int mode, DWORD locale, const char* spotColorFolder, const char* text,
                                   unsigned char* changed, char* output);
using SetLogFolderEntry = int (*)(const char* folder);

} // namespace

CHVDialogUtils_CTCoatingColorSetupUI::CHVDialogUtils_CTCoatingColorSetupUI() {
    m_hLibrary = LoadNamedLibrary(varnex::IDS_COATING_LIBRARY);
}

int CHVDialogUtils_CTCoatingColorSetupUI::SetLogFolderPath(const CString& folder) {
    const auto entry = reinterpret_cast<SetLogFolderEntry>(FindEntryPoint(varnex::IDS_COATING_SET_LOG_FOLDER));
    return entry ? entry(folder) : -1;
}

int CHVDialogUtils_CTCoatingColorSetupUI::DisplayDialog(CWnd*, int mode) {
    const auto entry = reinterpret_cast<DisplayDialogEntry>(FindEntryPoint(varnex::IDS_COATING_DISPLAY_DIALOG));
    if (!entry)
        return -1;
    char output[kOutputBufferSize] = {};
    // The changed byte is a member, so TakeAnswer reads what this call set.
    return TakeAnswer(entry(mode, m_locale, m_strSpotColorFolder, m_strText, &m_changed, output), output);
}
