#pragma once
// Which dialog library the shared code serves. Each library links its own copy of the shared code
// and names itself once, when it starts: the module name under which its string tables are
// registered and by which its language resources are chosen, and the base name of its help files.

namespace colorsubst {

struct SubstLibrary {
    const char* moduleName;   // "HV_SpotColorSubstUI"
    const char* helpFileName; // "HV_SpotCOLORSUBSTUI": the help file is this, the language and ".HLP"
};

void SetSubstLibrary(const SubstLibrary& library);
// The library set last; an empty name until one is set.
const SubstLibrary& GetSubstLibrary();

} // namespace colorsubst
