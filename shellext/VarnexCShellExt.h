#pragma once
// The drop handler's library: its class, its entry points and the count of its live objects, which
// keeps it loaded while a factory or a handler lives.

#include "platform/shell/com.h"

#include <atomic>

#define VARNEX_SHELLEXT_EXPORT extern "C" __attribute__((visibility("default")))

// The one class the library hands out.
inline constexpr CLSID CLSID_VarnexCShellExt = {
    0x3B9E0D41, 0x7C2A, 0x4F65, {0xA8, 0xD3, 0x51, 0xE7, 0xC0, 0xB2, 0x4F, 0x96}};

// Live class factories and handlers.
extern std::atomic<int> g_objectCount;

// A new class factory for CLSID_VarnexCShellExt, asked for iid.
VARNEX_SHELLEXT_EXPORT HRESULT DllGetClassObject(REFCLSID classId, REFIID iid, void** object);
// S_FALSE while an object lives, else S_OK.
VARNEX_SHELLEXT_EXPORT HRESULT DllCanUnloadNow();

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
// Called when the library is loaded and unloaded.
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

// The entry points' types, for a host that finds them with GetProcAddress.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFunction = HRESULT (*)();
