/*
 * Looks up the clear toner plate-substitution dialog's entry points by their string-table names in
 * the library the constructor loads, again at each call, and casts them to the shapes declared
 * below. This library, too, receives the whole locale id.
 */
#include "pages/color/HVDialogUtils_CTPlateSubstUI.h"

#include "resources/VarnexStrings_DialogLibraries.h"

namespace {

using DisplayDialogEntry = int (*)(int mode, DWORD locale, const char* spotColorFolder, const char* text,
                                   unsigned char* changed, char* output);
using SetLogFolderEntry = int (*)(const char* folder);

} // namespace

CHVDialogUtils_CTPlateSubstUI::CHVDialogUtils_CTPlateSubstUI() {
    m_hLibrary = LoadNamedLibrary(varnex::IDS_PLATE_LIBRARY);
}

int CHVDialogUtils_CTPlateSubstUI::SetLogFolderPath(const CString& folder) {
    const auto entry = reinterpret_cast<SetLogFolderEntry>(FindEntryPoint(varnex::IDS_PLATE_SET_LOG_FOLDER));
    return entry ? entry(folder) : -1;
}

int CHVDialogUtils_CTPlateSubstUI::DisplayDialog(CWnd*, int mode) {
    const auto entry = reinterpret_cast<DisplayDialogEntry>(FindEntryPoint(varnex::IDS_PLATE_DISPLAY_DIALOG));
    if (!entry)
        return -1;
    char output[kOutputBufferSize] = {};
    // The zeroed buffer and the member changed byte are what TakeAnswer reads.
    return TakeAnswer(entry(mode, m_locale, m_strSpotColorFolder, m_strText, &m_changed, output), output);
}
