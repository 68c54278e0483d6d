#include "settings/SettingsMessage.h"

#include "platform/base/report.h"

namespace settings {

int ShowMessage(const CString& text, UINT icon) {
    return hv::ReportMessage(text, icon);
}

} // namespace settings
