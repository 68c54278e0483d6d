#pragma once
// String resources. Every module (deliverable) keeps its string tables in source as UTF-8 arrays
// of hv::StringResource and registers them per language: "JPN" is the module's own set, "ENU" the
// English satellite set. Lookups return CP932 bytes.
//
// Which set a module serves: by default "ENU" when the user-interface language (a setting of this
// layer, default Japanese) is not Japanese and the module has registered an "ENU" set, otherwise
// "JPN". A module's own satellite logic may fix the choice with SetModuleResourceLanguage. An id
// missing from the "ENU" set falls back to the module's own set.
//
// Registration objects at namespace scope in a static library only run when the linker keeps
// their object file: register from a file whose functions the module uses, or call
// RegisterStringTable from the module's start-up.
//
// CString::LoadString(id) and AfxFormatString1/2 look in the current resource module first, then
// in every other registered module in registration order (as the class library walks its chain
// of resource modules).
//
//     static const hv::StringResource kStrings[] = {{96, "..."}, ...};
//     static hv::StringTableRegistration s_jpn("HV_Varnex", "JPN", kStrings);

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

struct StringResource {
    UINT id;
    const char* utf8;
};

inline constexpr std::string_view kLanguageJapanese = "JPN";
inline constexpr std::string_view kLanguageEnglish = "ENU";

// Registering the same module and language again adds to (and overrides ids of) its set.
void RegisterStringTable(std::string_view module, std::string_view language, const StringResource* table,
                         std::size_t count);
template <std::size_t N>
void RegisterStringTable(std::string_view module, std::string_view language, const StringResource (&table)[N]) {
    RegisterStringTable(module, language, table, N);
}
// Registers at static initialisation.
struct StringTableRegistration {
    template <std::size_t N>
    StringTableRegistration(std::string_view module, std::string_view language, const StringResource (&table)[N]) {
        RegisterStringTable(module, language, table, N);
    }
};
bool HasStringTable(std::string_view module, std::string_view language);
// Forgets every registered table and image (tests only).
void ClearResourcesForTesting();

// The module whose resources CString::LoadString looks at first.
void SetResourceModule(std::string_view module);
std::string GetResourceModule();

// User-interface language (a Windows language id); default MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT).
void SetUiLanguage(LANGID language);
LANGID GetUiLanguage();
// "ENU" or "JPN": the set that module serves under the current settings.
std::string GetModuleResourceLanguage(std::string_view module);
// Fixes the set module serves ("ENU" is taken only when registered); an empty language returns
// to the choice by the user-interface language.
void SetModuleResourceLanguage(std::string_view module, std::string_view language);

// The string of id in module, CP932; false (and out emptied) when the module does not have it.
bool LoadModuleString(std::string_view module, UINT id, CString& out);
CString LoadModuleString(std::string_view module, UINT id);
// The string of id in one language set of module ("JPN", "ENU" ...), with no fall-back to another
// set: false (and out emptied) when that set lacks the id or the module has no such set.
bool LoadModuleLanguageString(std::string_view module, std::string_view language, UINT id, CString& out);
// Current resource module first, then the others.
bool LoadResourceString(UINT id, CString& out);

// Replaces "%1".."%9" in format by inserts[0..count-1] (an insert beyond count is empty); every
// other character, "%" included, stays as it is.
CString FormatInserts(std::string_view format, const char* const* inserts, int count);

} // namespace hv

LANGID GetUserDefaultUILanguage();
LANGID GetSystemDefaultUILanguage();
// Load string nID and insert lpsz1 (and lpsz2) for "%1" ("%2"); the text stays empty when nID is unknown.
void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
