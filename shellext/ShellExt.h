#pragma once

#include "platform/shell/com.h"

#include <atomic>
#include <string>

// The drop handler. The shell tells it the file the items were dropped on (Load) and hands it the
// items (Drop); it writes their list into a new list file and starts that file's program with it.
// Its IShellExtInit interface is also its IUnknown.
class CShellExt final : public IShellExtInit, public IPersistFile, public IDropTarget {
public:
    CShellExt();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT Initialize(LPCITEMIDLIST folder, IDataObject* data, HKEY programIdKey) override;

    HRESULT GetClassID(CLSID* classId) override;
    HRESULT IsDirty() override;
    // The path as CP932; a path that CP932 cannot hold, or that is longer than the system takes, is
    // refused and leaves no target behind, so no later Drop starts a program under a cut or altered name.
    HRESULT Load(LPCOLESTR fileName, DWORD mode) override;
    HRESULT Save(LPCOLESTR fileName, BOOL remember) override;
    HRESULT SaveCompleted(LPCOLESTR fileName) override;
    HRESULT GetCurFile(LPOLESTR* fileName) override;

    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT DragLeave() override;
    // S_OK with nothing done when data holds no item list. Otherwise the list goes into a new list
    // file and the target starts with `/files="<list file>"`: S_OK once it runs. Without a target, or
    // when the list file cannot be made or written, nothing is started; when the target does not
    // start, the list file is removed; each of these answers a failure.
    HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    friend class CShellExtClassFactory; // discards an object it made whose interface was refused
    ~CShellExt();

    std::atomic<ULONG> m_cRef{0};
    IDataObject* m_pDataObj = nullptr;
    // Any path the system takes: a program in a deep folder still receives its drops.
    std::string m_strTargetPath;
};
