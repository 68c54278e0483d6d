/*
 * Adds icon to MB_OK and returns AfxMessageBox's button answer.
 */
#include "settings/SettingsMessage.h"

#include "platform/ui/msgbox.h"

namespace settings {

int ShowMessage(const CString& text, UINT icon) {
    return AfxMessageBox(text, MB_OK | icon);
}

} // namespace settings
