/*
 * Fills the Windows-shaped CModuleVersion from registered version resources. A module name is
 * reduced to a registry key, the fixed block is copied into VS_FIXEDFILEINFO, and string values
 * are answered only for the resource's one language and code page pair.
 */
#include "platform/base/moduleversion.h"

#include "platform/base/cp932.h"

#include <cstdio>

namespace hv {

std::string VersionModuleKey(std::string_view moduleName) {
    std::string name(moduleName);
    // Both '\\' and '/' end a folder, so Windows and Linux paths give the same key.
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    auto endsWith = [&](std::string_view suffix) {
        return name.size() > suffix.size() &&
               cp932::EqualNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix);
    };
    // "libNet.so" and "Net.dll" both give "Net". The suffix must be shorter than the name, so
    // ".so" alone stays as it is.
    if (endsWith(".so")) {
        name.resize(name.size() - 3);
        if (name.size() > 3 && name.compare(0, 3, "lib") == 0)
            name.erase(0, 3);
    } else if (endsWith(".dll") || endsWith(".exe")) {
        name.resize(name.size() - 4);
    }
    return name;
}

} // namespace hv

namespace {

std::string TranslationKey(WORD language, WORD codePage) {
    char key[16];
    // Four hex digits each: language 0x0411 with code page 932 gives "041103a4".
    std::snprintf(key, sizeof key, "%04x%04x", unsigned(language), unsigned(codePage));
    return key;
}

} // namespace

BOOL CModuleVersion::LoadVersionInfo(LPCTSTR moduleName) {
    m_loaded = false;
    m_fixedInfo = VS_FIXEDFILEINFO();
    m_wLanguage = 0;
    m_wCodePage = 0;
    m_resource = hv::VersionResource();
    const std::string key = moduleName ? hv::VersionModuleKey(moduleName) : hv::GetProgramModuleName();
    if (key.empty() || !hv::FindVersionResource(key, m_resource))
        return FALSE;
    // m_loaded is set even when the signature is wrong, so GetStringValue still answers although
    // the call returns FALSE.
    m_loaded = true;
    m_fixedInfo.dwSignature = m_resource.signature;
    m_fixedInfo.dwStrucVersion = 0x00010000;
    m_fixedInfo.dwFileVersionMS = m_resource.fileVersionMS;
    m_fixedInfo.dwFileVersionLS = m_resource.fileVersionLS;
    m_fixedInfo.dwProductVersionMS = m_resource.productVersionMS;
    m_fixedInfo.dwProductVersionLS = m_resource.productVersionLS;
    if (m_resource.hasTranslation) {
        m_wLanguage = m_resource.language;
        m_wCodePage = m_resource.codePage;
    } else {
        // GetStringValue matches only when m_wLanguage and m_wCodePage equal the resource's own
        // pair. With this fallback, strings are found only if that pair is language 0 and code
        // page 1252.
        m_wCodePage = 1252;
    }
    return m_fixedInfo.dwSignature == VS_FFI_SIGNATURE ? TRUE : FALSE;
}

CString CModuleVersion::GetStringValue(LPCTSTR valueName) const {
    if (!m_loaded || !valueName)
        return CString();
    // The resource holds one string block, the one of its own language and code page.
    if (TranslationKey(m_wLanguage, m_wCodePage) != TranslationKey(m_resource.language, m_resource.codePage))
        return CString();
    for (const hv::VersionString& s : m_resource.strings)
        if (s.name && cp932::EqualNoCase(s.name, valueName))
            return CString(cp932::FromUtf8(s.utf8 ? s.utf8 : ""));
    return CString();
}
