#include "resources/VarnexVersion.h"

#include "platform/base/module.h"
#include "resources/VarnexStrings.h"

namespace varnex {

void RegisterVarnexVersion() {
    hv::VersionResource version;
    version.fileVersionMS = 0x00010002;
    version.fileVersionLS = 0x00000000;
    version.productVersionMS = 0x00010002;
    version.productVersionLS = 0x00000000;
    version.language = 0x0411;
    version.codePage = 932;
    version.strings = {
        {"FileDescription", "Varnex print-job client"},
        {"FileVersion", kFileVersion},
        {"ProductVersion", kFileVersion},
        {"InternalName", "HV_Varnex"},
        {"OriginalFilename", "HV_Varnex"},
    };
    hv::RegisterVersionResource(kModuleName, version);
}

} // namespace varnex
