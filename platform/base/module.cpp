/*
 * Stands in for Windows module functions on Linux. The program path comes from /proc/self/exe
 * unless a test path is set. Libraries are opened with dlopen only from the program's folder or a
 * given library's folder. Version resources are kept in a map per lower-cased module name, and
 * g_moduleMutex guards that map, the test path and the module name override.
 */
#include "platform/base/module.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/report.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex g_moduleMutex;
std::string g_programModule;
CString g_programPathForTesting;

std::map<std::string, hv::VersionResource>& Versions() {
    // The map is allocated once and never destroyed, so it outlives static objects that register
    // or look up versions at start or exit.
    static auto* versions = new std::map<std::string, hv::VersionResource>;
    return *versions;
}

std::string Key(std::string_view module) {
    std::string key(module);
    cp932::MakeLowerAscii(key);
    return key;
}

DWORD CopyOut(const CString& text, LPTSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    // Keeps at most size - 1 bytes without splitting a double-byte character, then ends the copy
    // with NUL. A cut sets ERROR_INSUFFICIENT_BUFFER but still answers the count copied.
    const std::size_t n = cp932::SafeCutLength(text.view(), size - 1);
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
    if (n < std::size_t(text.GetLength()))
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return DWORD(n);
}

bool EndsWithNoCase(const CString& s, const char* suffix) {
    const int n = int(std::strlen(suffix));
    return s.GetLength() >= n && s.Right(n).CompareNoCase(suffix) == 0;
}

} // namespace

namespace hv {

CString GetProgramPath() {
    {
        std::lock_guard lock(g_moduleMutex);
        if (!g_programPathForTesting.IsEmpty())
            return g_programPathForTesting;
    }
    char buffer[4096];
    // One byte is held back because readlink writes no NUL; a failure gives an empty path.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return CString();
    return FromOsPath(std::string_view(buffer, std::size_t(n)));
}

CString GetProgramFolder() {
    return GetPathFolder(GetProgramPath());
}

CString GetModulePathOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return CString();
    char resolved[4096];
    // Resolves links and relative names that dladdr may report; if that fails, dladdr's name is
    // used.
    if (realpath(info.dli_fname, resolved))
        return FromOsPath(resolved);
    return FromOsPath(info.dli_fname);
}

void SetProgramPathForTesting(const CString& path) {
    std::lock_guard lock(g_moduleMutex);
    g_programPathForTesting = path;
}

void SetProgramModuleName(std::string_view name) {
    std::lock_guard lock(g_moduleMutex);
    g_programModule = name;
}

std::string GetProgramModuleName() {
    {
        std::lock_guard lock(g_moduleMutex);
        if (!g_programModule.empty())
            return g_programModule;
    }
    const CString name = GetPathFileName(GetProgramPath());
    const std::size_t dot = cp932::ReverseFindChar(name.view(), '.');
    // Only the part before the last dot is kept: "tool.bin" gives "tool", and a name without a dot
    // stays whole.
    return std::string(dot == cp932::npos ? name.view() : name.view().substr(0, dot));
}

CString LibraryFileName(const CString& name) {
    // Refusing separators and ".." keeps every load inside the chosen folder.
    if (name.IsEmpty() || FindLastSeparator(name) >= 0 || name.Find("..") >= 0)
        return CString();
    if (EndsWithNoCase(name, ".so"))
        return name;
    // "Net.DLL" becomes "libNet.so"; a bare ".dll" leaves an empty base and is refused.
    CString base = EndsWithNoCase(name, ".dll") ? name.Left(name.GetLength() - 4) : name;
    if (base.IsEmpty())
        return CString();
    return "lib" + base + ".so";
}

namespace {

HMODULE LoadLibraryFromFolder(const CString& folder, const CString& name) {
    const CString file = LibraryFileName(name);
    if (file.IsEmpty() || folder.IsEmpty()) {
        SetLastError(file.IsEmpty() ? ERROR_INVALID_NAME : ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    const CString path = CombinePath(folder, file);
    void* handle = dlopen(ToOsPath(path.view()).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // A file that exists but fails to open gets ERROR_INVALID_FUNCTION, and a missing file
        // gets ERROR_MOD_NOT_FOUND.
        SetLastError(PathExists(path) ? ERROR_INVALID_FUNCTION : ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(handle);
}

} // namespace

HMODULE LoadLibraryFromModuleFolder(const CString& name) {
    return LoadLibraryFromFolder(GetProgramFolder(), name);
}

HMODULE LoadLibraryFromFolderOf(const void* address, const CString& name) {
    return LoadLibraryFromFolder(GetPathFolder(GetModulePathOf(address)), name);
}

void RegisterVersionResource(std::string_view module, const VersionResource& resource) {
    std::lock_guard lock(g_moduleMutex);
    Versions()[Key(module)] = resource;
}

bool FindVersionResource(std::string_view module, VersionResource& resource) {
    std::lock_guard lock(g_moduleMutex);
    auto it = Versions().find(Key(module));
    if (it == Versions().end())
        return false;
    resource = it->second;
    return true;
}

CString GetVersionString(std::string_view module, std::string_view name) {
    VersionResource resource;
    if (!FindVersionResource(module, resource))
        return CString();
    // Names are compared without case, and the UTF-8 value is converted to CP932; a null value
    // reads as empty.
    for (const VersionString& s : resource.strings)
        if (s.name && cp932::EqualNoCase(s.name, name))
            return CString(cp932::FromUtf8(s.utf8 ? s.utf8 : ""));
    return CString();
}

} // namespace hv

HMODULE LoadLibrary(LPCTSTR name) {
    // Only a name starting with a separator skips the folder rule. A null name goes on as "" and
    // is refused with ERROR_INVALID_NAME.
    if (name && hv::IsPathSeparator(name[0])) {
        void* handle = dlopen(hv::ToOsPath(name).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            SetLastError(ERROR_MOD_NOT_FOUND);
        return reinterpret_cast<HMODULE>(handle);
    }
    return hv::LoadLibraryFromModuleFolder(name ? name : "");
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    if (!module || !name) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void* symbol = dlsym(reinterpret_cast<void*>(module), name);
    if (!symbol)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
    if (!module || dlclose(reinterpret_cast<void*>(module)) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size) {
    if (!module)
        return CopyOut(hv::GetProgramPath(), buffer, size);
    link_map* map = nullptr;
    // The link map's l_name is the file the handle was opened from.
    if (dlinfo(reinterpret_cast<void*>(module), RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return CopyOut(hv::FromOsPath(map->l_name), buffer, size);
}
