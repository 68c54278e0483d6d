#pragma once
// Context help of the substitution dialogs: help on a control (F1, the help button of the caption)
// goes to the help hook of the window layer with the control's topic and the help file of the
// dialog's language. Nothing is opened or run: the help files are not part of the system.

#include "platform/base/afx.h"
#include "platform/ui/winuser.h"

namespace colorsubst {

// One control and its help topic; a table ends with a control id of 0.
struct HelpContextPair {
    int controlId;
    DWORD contextId;
};

// The topic of controlId in table; 0 when it has none.
DWORD FindHelpContext(const HelpContextPair* table, int controlId);
// The WM_HELP of a dialog: help on a window whose control has a topic becomes a popup topic of the
// help file; every other request does nothing. TRUE always, as the handler answers.
BOOL ShowContextHelp(HWND dialog, const HELPINFO* info, const HelpContextPair* table, LANGID language);

} // namespace colorsubst
