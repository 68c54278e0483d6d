#pragma once
// The message boxes of the dialog libraries: the text is a string of the library in the caller's
// language, the title string 1035 ("警告").

#include "platform/base/afx.h"
#include "platform/ui/winuser.h"

namespace colorsubst {

constexpr UINT IDS_SUBST_WARNING_TITLE = 1035;

// The owner of a box that no dialog owns: the library's application has no main window, so the
// process's active window (none when there is none).
HWND MessageOwner();
// Shows string textId; type holds the buttons and icon. Answers the button chosen.
int ShowSubstMessage(HWND owner, UINT textId, LANGID language, UINT type);
// A warning: OK button and the warning icon, owned by MessageOwner().
void ShowSubstWarning(UINT textId, LANGID language);

} // namespace colorsubst
