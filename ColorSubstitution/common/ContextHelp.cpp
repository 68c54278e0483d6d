/*
 * Answers a dialog's WM_HELP request. It looks up the control's topic in a table that ends with id
 * 0, then asks for that topic as a popup from the help file of the dialog's language.
 */
#include "ColorSubstitution/common/ContextHelp.h"

#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/ui/window.h"

namespace colorsubst {

DWORD FindHelpContext(const HelpContextPair* table, int controlId) {
    // Stops at a null table or at id 0. Because of this, control id 0 is never found, and 0 also
    // serves as "no topic".
    for (const HelpContextPair* pair = table; pair && pair->controlId != 0; ++pair)
        if (pair->controlId == controlId)
            return pair->contextId;
    return 0;
}

BOOL ShowContextHelp(HWND dialog, const HELPINFO* info, const HelpContextPair* table, LANGID language) {
    // A request with no info, or about something other than a window, is reported as handled and
    // nothing else happens.
    if (!info || info->iContextType != HELPINFO_WINDOW)
        return TRUE;
    const DWORD topic = FindHelpContext(table, info->iCtrlId);
    if (topic == 0)
        return TRUE;
    const CString file = CContextHelpManager::CreateInstance()->GetContextHelpFileName(language);
    // Without a file name of its own the dialog asks for the application's help.
    ::WinHelp(dialog, file.IsEmpty() ? nullptr : file.GetString(), HELP_CONTEXTPOPUP, topic);
    return TRUE;
}

} // namespace colorsubst
