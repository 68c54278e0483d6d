#include "optionvalues/ValueText.h"

#include "resources/VarnexStrings.h"

CString LoadValueText(UINT id)
{
    if (!hv::HasStringTable(varnex::kModuleName, hv::kLanguageJapanese))
        varnex::RegisterVarnexStrings();
    CString text;
    hv::LoadModuleString(varnex::kModuleName, id, text);
    return text;
}

CString FormatValueText(UINT id, int number)
{
    const CString pattern = LoadValueText(id);
    CString text;
    if (!pattern.IsEmpty())
        text.Format(pattern, number);
    return text;
}
