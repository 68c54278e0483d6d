/*
 * Exports the library's entry points. DllGetClassObject makes a new factory on every call,
 * DllCanUnloadNow reports whether any counted factory or handler still lives, and load and unload
 * hooks route to DllMain.
 */
#include "shellext/VarnexCShellExt.h"

#include "platform/shell/debugout.h"
#include "shellext/ShellExtClassFactory.h"

#include <new>

// Raised by each factory and handler constructor and lowered by each destructor.
std::atomic<int> g_objectCount{0};

HRESULT DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
    OutputDebugStringA("In DllGetClassObject\r\n");
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (classId != CLSID_VarnexCShellExt)
        return CLASS_E_CLASSNOTAVAILABLE;
    // A factory whose interface was refused has no holder and is deleted here.
    CShellExtClassFactory* factory = new (std::nothrow) CShellExtClassFactory;
    if (!factory)
        return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(iid, object);
    if (FAILED(result))
        delete factory;
    return result;
}

HRESULT DllCanUnloadNow() {
    OutputDebugStringA("In DLLCanUnloadNow\r\n");
    return g_objectCount == 0 ? S_OK : S_FALSE;
}

BOOL DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        OutputDebugStringA("In DLLMain, DLL_PROCESS_ATTACH\r\n");
    else if (reason == DLL_PROCESS_DETACH)
        OutputDebugStringA("In DLLMain, DLL_PROCESS_DETACH\r\n");
    return TRUE;
}

namespace {

// Runs when the library is loaded and gives DllMain its attach call; OnUnload gives the detach
// call at unload.
[[gnu::constructor]] void OnLoad() {
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
}

[[gnu::destructor]] void OnUnload() {
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
}

} // namespace
