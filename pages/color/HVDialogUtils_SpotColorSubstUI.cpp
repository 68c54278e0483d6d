/*
 * Connects the spot-colour substitution adapter to the linked library's two exports. Unlike the
 * CMYK-plate adapter it passes no plate: the dialog gets the locale's language, the spot-colour
 * folder and the current text, and answers into a zeroed stack buffer.
 */
#include "pages/color/HVDialogUtils_SpotColorSubstUI.h"

// The library's exports; the library reads the low 16 bits of the locale id as its language.
extern "C" int HVSpotColorSubstUIDisplayDialog(int mode, unsigned short langId, const char* spotColorFolder,
                                               const char* text, unsigned char* changed, char* output);
extern "C" int HVSpotColorSubstUISetLogFolderPath(const char* folder);

int CHVDialogUtils_SpotColorSubstUI::SetLogFolderPath(const CString& folder) {
    return HVSpotColorSubstUISetLogFolderPath(folder);
}

int CHVDialogUtils_SpotColorSubstUI::DisplayDialog(CWnd*, int mode) {
    char output[kOutputBufferSize] = {};
    const int result = HVSpotColorSubstUIDisplayDialog(mode, static_cast<unsigned short>(m_locale & 0xFFFF),
                                                       m_strSpotColorFolder, m_strText, &m_changed, output);
    return TakeAnswer(result, output);
}
