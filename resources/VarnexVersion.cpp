/*
 * Registers the version record of module HV_Varnex.
 */
#include "resources/VarnexVersion.h"

#include "platform/base/module.h"
#include "resources/VarnexStrings.h"

namespace varnex {

void RegisterVarnexVersion() {
    hv::VersionResource version;
    // The high word holds the first number and the low word the second, so MS and LS together give
    // 7.0.0.22.
    version.fileVersionMS = (7u << 16) | 0u;
    version.fileVersionLS = (0u << 16) | 22u;
    version.productVersionMS = version.fileVersionMS;
    version.productVersionLS = version.fileVersionLS;
    // Japanese language id 0x0411 with code page 932, the encoding of the program's Japanese
    // texts.
    version.language = 0x0411;
    version.codePage = 932;
    version.strings = {
        {"CompanyName", "Halvern"},       {"FileDescription", "Varnex ZT-PW4410"}, {"FileVersion", kFileVersion},
        {"InternalName", "HV_Varnex"},    {"OriginalFilename", "HV_Varnex"},       {"ProductName", "Varnex"},
        {"ProductVersion", kFileVersion},
    };
    // Registered under kModuleName, the same name as the string tables.
    hv::RegisterVersionResource(kModuleName, version);
}

} // namespace varnex
