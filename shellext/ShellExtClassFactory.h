#pragma once

#include "platform/shell/com.h"
#include "shellext/VarnexCShellExt.h"

#include <atomic>

// Makes the drop handler's objects. It lives as long as its references; each one counts as a live
// object of the library.
class CShellExtClassFactory final : public IClassFactory {
public:
    CShellExtClassFactory();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

private:
    friend HRESULT DllGetClassObject(REFCLSID, REFIID, void**); // discards a refused new factory
    ~CShellExtClassFactory();

    std::atomic<ULONG> m_cRef{0};
};
