#pragma once
// Modules: the running program, the shared libraries of the system, and libraries loaded by name.
//
// A library is loaded only from the program's own folder (the folder of the running
// executable), or from the folder of a given library, never through the search path:
// hv::LoadLibraryFromModuleFolder("X.dll") opens "<program folder>/libX.so" (a name ending in
// ".so" is used as it stands); names holding a separator or ".." are refused. GetProcAddress finds an exported symbol,
// FreeLibrary unloads.
//
// Version resources are registered per module name like the string tables (resources.h).

#include "platform/base/CString.h"
#include "platform/base/report.h"
#include "platform/base/wintypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Full path of the running executable (/proc/self/exe), "/" separated.
CString GetProgramPath();
// Tests run a program's code inside a test executable: from now on the program is taken to be the
// file at path (its folder, name and the files beside it); an empty path returns to the real one.
void SetProgramPathForTesting(const CString& path);
// Its folder, with a trailing "/".
CString GetProgramFolder();
// Full path of the shared library (or executable) that holds address; empty when unknown. A
// library finds its own file with GetModulePathOf(reinterpret_cast<const void*>(&SomeFunction)).
CString GetModulePathOf(const void* address);
// The module name under which the program's own resources are registered; default: the
// executable's base name without extension.
void SetProgramModuleName(std::string_view name);
std::string GetProgramModuleName();

HMODULE LoadLibraryFromModuleFolder(const CString& name);
// The same from the folder of the shared library that holds address (a library that loads its
// neighbours by name, wherever the program that loaded it lives).
HMODULE LoadLibraryFromFolderOf(const void* address, const CString& name);
// The file name LoadLibraryFromModuleFolder opens for name ("X.dll" -> "libX.so"); empty when
// the name is refused.
CString LibraryFileName(const CString& name);

struct VersionString {
    const char* name; // "FileVersion", "ProductName" ...
    const char* utf8;
};
// One module's version resource: the fixed block, one translation (language and code page) and
// the string values that belong to it.
struct VersionResource {
    DWORD signature = 0xFEEF04BD; // anything else marks a damaged fixed block
    DWORD fileVersionMS = 0, fileVersionLS = 0;
    DWORD productVersionMS = 0, productVersionLS = 0;
    bool hasTranslation = true; // false: the resource lists no language and code page
    WORD language = 0x0411;
    WORD codePage = 932;
    std::vector<VersionString> strings;
};
void RegisterVersionResource(std::string_view module, const VersionResource& resource);
// false when module has none.
bool FindVersionResource(std::string_view module, VersionResource& resource);
// A string of the module's version resource, CP932; empty when there is none.
CString GetVersionString(std::string_view module, std::string_view name);

} // namespace hv

// Loads from the program's folder only (see above); an absolute path is opened as it stands.
HMODULE LoadLibrary(LPCTSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// module null: the running executable; otherwise a module from LoadLibrary. Answers the length
// copied (cut to size - 1 at a character boundary), 0 on failure.
DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size);

// The "A" (code-page) names of the same functions.
inline HMODULE LoadLibraryA(LPCTSTR name) {
    return LoadLibrary(name);
}
inline DWORD GetModuleFileNameA(HMODULE module, LPTSTR buffer, DWORD size) {
    return GetModuleFileName(module, buffer, size);
}
