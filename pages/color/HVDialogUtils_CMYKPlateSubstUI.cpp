/*
 * Binds the CMYK-plate adapter to the linked library's two exports: the plate fixed at
 * construction goes with every dialog call, together with the locale's language, the spot-colour
 * folder and the current text.
 */
#include "pages/color/HVDialogUtils_CMYKPlateSubstUI.h"

// The library's exports; the library reads the low 16 bits of the locale id as its language.
extern "C" int HVCMYKPlateSubstUIDisplayDialog(int mode, int plate, unsigned short langId, const char* spotColorFolder,
                                               const char* text, unsigned char* changed, char* output);
extern "C" int HVCMYKPlateSubstUISetLogFolderPath(const char* folder);

CHVDialogUtils_CMYKPlateSubstUI::CHVDialogUtils_CMYKPlateSubstUI(int plate) : m_plate(plate) {}

int CHVDialogUtils_CMYKPlateSubstUI::SetLogFolderPath(const CString& folder) {
    return HVCMYKPlateSubstUISetLogFolderPath(folder);
}

int CHVDialogUtils_CMYKPlateSubstUI::DisplayDialog(CWnd*, int mode) {
    // The buffer starts zeroed, so a library that writes nothing leaves an empty, terminated text.
    char output[kOutputBufferSize] = {};
    const int result = HVCMYKPlateSubstUIDisplayDialog(mode, m_plate, static_cast<unsigned short>(m_locale & 0xFFFF),
                                                       m_strSpotColorFolder, m_strText, &m_changed, output);
    return TakeAnswer(result, output);
}
