/*
 * Shows library strings in message boxes. The text and the title are both loaded by id in the
 * given language on each call, and warnings are owned by the active window.
 */
#include "ColorSubstitution/common/SubstMessages.h"

#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/window.h"

namespace colorsubst {

HWND MessageOwner() {
    return GetActiveWindow();
}

int ShowSubstMessage(HWND owner, UINT textId, LANGID language, UINT type) {
    return ::MessageBox(owner, LoadSubstString(textId, language), LoadSubstString(IDS_SUBST_WARNING_TITLE, language),
                        type);
}

void ShowSubstWarning(UINT textId, LANGID language) {
    ShowSubstMessage(MessageOwner(), textId, language, MB_OK | MB_ICONWARNING);
}

} // namespace colorsubst
