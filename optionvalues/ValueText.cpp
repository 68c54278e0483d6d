#include "optionvalues/ValueText.h"

#include "resources/VarnexStrings.h"

namespace {

// An id every registration of the main program's table holds ("する").
constexpr UINT kProbeId = 10040;

} // namespace

CString LoadValueText(UINT id) {
    CString text;
    if (hv::LoadModuleString(varnex::kModuleName, id, text))
        return text;
    // The table may not be registered yet (or was cleared): register it and look again.
    CString probe;
    if (!hv::LoadModuleString(varnex::kModuleName, kProbeId, probe)) {
        varnex::RegisterVarnexStrings();
        hv::LoadModuleString(varnex::kModuleName, id, text);
    }
    return text;
}

CString FormatValueText(UINT id, int number) {
    const CString pattern = LoadValueText(id);
    CString text;
    if (!pattern.IsEmpty())
        text.Format(pattern, number);
    return text;
}
