/*
 * The class factory for the drop handler. Like each handler, it is counted in g_objectCount while
 * it lives and deletes itself when its last reference is released.
 */
#include "shellext/ShellExtClassFactory.h"

#include "platform/shell/debugout.h"
#include "shellext/ShellExt.h"
#include "shellext/VarnexCShellExt.h"

#include <new>

CShellExtClassFactory::CShellExtClassFactory() {
    OutputDebugStringA("CShellExtClassFactory::CShellExtClassFactory()\r\n");
    ++g_objectCount;
}

CShellExtClassFactory::~CShellExtClassFactory() {
    --g_objectCount;
}

HRESULT CShellExtClassFactory::QueryInterface(REFIID iid, void** object) {
    OutputDebugStringA("CShellExtClassFactory::QueryInterface()\r\n");
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Only IUnknown and IClassFactory are answered, both with the same pointer.
    if (iid != IID_IUnknown && iid != IID_IClassFactory)
        return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG CShellExtClassFactory::AddRef() {
    return ++m_cRef;
}

ULONG CShellExtClassFactory::Release() {
    const ULONG left = --m_cRef;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CShellExtClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    OutputDebugStringA("CShellExtClassFactory::CreateInstance()\r\n");
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // The new handler starts with no references. QueryInterface gives it the first one, and a
    // refusal leaves no holder, so the factory deletes it directly through its friend access to
    // the private destructor.
    CShellExt* handler = new (std::nothrow) CShellExt;
    if (!handler)
        return E_OUTOFMEMORY;
    const HRESULT result = handler->QueryInterface(iid, object);
    // Nobody holds an object whose interface was refused.
    if (FAILED(result))
        delete handler;
    return result;
}

// Locks are not counted; the library's lifetime rests on g_objectCount alone.
HRESULT CShellExtClassFactory::LockServer(BOOL) {
    return S_OK;
}
