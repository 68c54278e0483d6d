#pragma once
// The version resource of a module as the program reads it: the fixed block with its numbers and
// the string values ("FileVersion", "ProductName" ...) of the resource's first translation. The
// resources are the records registered per module name (module.h).

#include "platform/base/CString.h"
#include "platform/base/module.h"
#include "platform/base/wintypes.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature = 0;
    DWORD dwStrucVersion = 0;
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    DWORD dwFileFlagsMask = 0;
    DWORD dwFileFlags = 0;
    DWORD dwFileOS = 0;
    DWORD dwFileType = 0;
    DWORD dwFileSubtype = 0;
    DWORD dwFileDateMS = 0;
    DWORD dwFileDateLS = 0;
};

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

class CModuleVersion {
public:
    CModuleVersion() = default;

    // Reads the version resource of the named module ("HVTSS_Diveriz.dll", "libHVTSS_Diveriz.so",
    // a path or a bare module name), or of the running program when the name is null. Keeps the
    // fixed block and the first translation (code page 1252 when the resource lists none); TRUE
    // only when the fixed block carries its signature.
    BOOL LoadVersionInfo(LPCTSTR moduleName = nullptr);

    // The value of "\StringFileInfo\<language><code page>\<name>" (CP932); empty when there is none.
    CString GetStringValue(LPCTSTR valueName) const;

    VS_FIXEDFILEINFO m_fixedInfo;
    WORD m_wLanguage = 0;
    WORD m_wCodePage = 0;

private:
    bool m_loaded = false;
    hv::VersionResource m_resource;
};

namespace hv {
// The registry key of a module name as LoadVersionInfo takes it: the base name without a folder,
// without ".dll", ".exe" or ".so" and, for ".so", without a leading "lib".
std::string VersionModuleKey(std::string_view moduleName);
} // namespace hv
