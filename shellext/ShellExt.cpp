/*
 * Implements the drop handler's COM object. QueryInterface hands out three interfaces backed by
 * one reference count. Load records the target program's path as CP932, and Initialize keeps its
 * data object. Drop writes the dropped item list into a new file and starts the target with that
 * file's path. Load must come before Drop, and Drop reads only its own data argument, not the
 * object Initialize kept. Each instance is counted in g_objectCount while it lives.
 */
#include "shellext/ShellExt.h"

#include "platform/base/files.h"
#include "platform/shell/debugout.h"
#include "platform/shell/droplist.h"
#include "platform/shell/shellexecute.h"
#include "shellext/VarnexCShellExt.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Size of the command-line parameter buffer used by Drop, terminator included.
constexpr std::size_t kParameterBytes = 4096;
constexpr int kFirstProgramHandle = 33;       // ShellExecute's results below this are failures
constexpr DWORD kNoUnicodeTranslation = 1113; // a name with a character the code page lacks

} // namespace

CShellExt::CShellExt() {
    OutputDebugStringA("CShellExt::CShellExt()\r\n");
    // Matched by the decrement in the destructor, so DllCanUnloadNow answers S_FALSE while a
    // handler lives.
    ++g_objectCount;
}

CShellExt::~CShellExt() {
    if (m_pDataObj)
        m_pDataObj->Release();
    --g_objectCount;
}

HRESULT CShellExt::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // IUnknown is answered with the IShellExtInit pointer every time, so identity comparisons
    // between interfaces of one object agree.
    if (iid == IID_IShellExtInit || iid == IID_IUnknown) {
        OutputDebugStringA("CShellExt::QueryInterface()==>IID_IShellExtInit\r\n");
        *object = static_cast<IShellExtInit*>(this);
    } else if (iid == IID_IDropTarget) {
        OutputDebugStringA("CShellExt::QueryInterface()==>IID_IDropTarget\r\n");
        *object = static_cast<IDropTarget*>(this);
    } else if (iid == IID_IPersistFile) {
        OutputDebugStringA("CShellExt::QueryInterface()==>IPersistFile\r\n");
        *object = static_cast<IPersistFile*>(this);
    } else {
        OutputDebugStringA("CShellExt::QueryInterface()==>Unknown Interface!\r\n");
        return E_NOINTERFACE;
    }
    // Each successful answer adds a reference that the caller must release.
    AddRef();
    return S_OK;
}

ULONG CShellExt::AddRef() {
    OutputDebugStringA("CShellExt::AddRef()\r\n");
    return ++m_cRef;
}

ULONG CShellExt::Release() {
    OutputDebugStringA("CShellExt::Release()\r\n");
    // The decremented count is kept in a local, because after delete this the member no longer
    // exists.
    const ULONG left = --m_cRef;
    if (left == 0)
        delete this;
    return left;
}

HRESULT CShellExt::Initialize(LPCITEMIDLIST, IDataObject* data, HKEY) {
    OutputDebugStringA("CShellExt::Initialize()\r\n");
    // A repeated call releases the previous object first; a null data pointer just clears it.
    if (m_pDataObj) {
        m_pDataObj->Release();
        m_pDataObj = nullptr;
    }
    if (data) {
        m_pDataObj = data;
        data->AddRef();
    }
    return S_OK;
}

HRESULT CShellExt::GetClassID(CLSID*) {
    OutputDebugStringA("CShellExt::GetClassID()\r\n");
    return E_FAIL;
}

// S_FALSE reports nothing unsaved.
HRESULT CShellExt::IsDirty() {
    OutputDebugStringA("CShellExt::IsDirty()\r\n");
    return S_FALSE;
}

HRESULT CShellExt::Load(LPCOLESTR fileName, DWORD) {
    OutputDebugStringA("CShellExt::Load()\r\n");
    // Cleared first, so every refusal below leaves no target behind.
    m_strTargetPath.clear();
    if (!fileName)
        return E_POINTER;
    CString path;
    if (!hv::shell::WideToCp932(std::u16string_view(fileName), path))
        return HRESULT_FROM_WIN32(kNoUnicodeTranslation);
    if (path.GetLength() >= hv::kMaxPathBytes)
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    m_strTargetPath = path.view();
    return S_OK;
}

HRESULT CShellExt::Save(LPCOLESTR, BOOL) {
    OutputDebugStringA("CShellExt::Save()\r\n");
    return E_FAIL;
}

HRESULT CShellExt::SaveCompleted(LPCOLESTR) {
    OutputDebugStringA("CShellExt::SaveCompleted()\r\n");
    return E_FAIL;
}

HRESULT CShellExt::GetCurFile(LPOLESTR*) {
    OutputDebugStringA("CShellExt::GetCurFile()\r\n");
    return E_FAIL;
}

HRESULT CShellExt::DragEnter(IDataObject*, DWORD, POINTL, DWORD*) {
    return S_OK;
}

HRESULT CShellExt::DragOver(DWORD, POINTL, DWORD*) {
    return S_OK;
}

HRESULT CShellExt::DragLeave() {
    return S_OK;
}

HRESULT CShellExt::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    // The caller is told no effect whatever the outcome.
    if (effect)
        *effect = DROPEFFECT_NONE;
    if (!data)
        return S_OK;
    FORMATETC format;
    // Asks for the shell's item id list array as a global memory block.
    format.cfFormat = CLIPFORMAT(RegisterClipboardFormatA(hv::shell::kShellIdListArrayFormat));
    format.ptd = nullptr;
    format.dwAspect = DVASPECT_CONTENT;
    format.lindex = -1;
    format.tymed = TYMED_HGLOBAL;
    STGMEDIUM medium;
    // Data without that format is answered S_OK with nothing done.
    if (FAILED(data->GetData(&format, &medium)))
        return S_OK;
    if (medium.tymed != TYMED_HGLOBAL || !medium.hGlobal) {
        ReleaseStgMedium(&medium);
        return S_OK;
    }
    // A list file that no program will read would stay in the temporary folder for good.
    if (m_strTargetPath.empty()) {
        ReleaseStgMedium(&medium);
        return E_UNEXPECTED;
    }

    // The whole locked block, GlobalSize bytes, is handed to the writer.
    const char* block = static_cast<const char*>(GlobalLock(medium.hGlobal));
    CString listFile;
    const bool written =
        block && hv::shell::WriteDropListFile(std::string_view(block, GlobalSize(medium.hGlobal)), listFile);
    // The error is read before GlobalUnlock and ReleaseStgMedium, which could overwrite it.
    const DWORD writeError = written ? 0 : GetLastError();
    GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    if (!written)
        return writeError ? HRESULT_FROM_WIN32(writeError) : E_FAIL;

    char parameters[kParameterBytes] = {};
    // The text is the list file's path plus 9 characters, so a path of up to 4086 bytes fits in
    // the 4096-byte buffer; a longer one makes length reach 4096 and is refused.
    const int length = std::snprintf(parameters, sizeof(parameters), "/files=\"%s\"", listFile.GetString());
    if (length < 0 || std::size_t(length) >= sizeof(parameters)) {
        // The unused list file is removed, since no program will read it.
        DeleteFile(listFile);
        return E_FAIL;
    }
    const HINSTANCE started =
        ShellExecuteA(nullptr, "open", m_strTargetPath.c_str(), parameters, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(started) < kFirstProgramHandle) {
        const DWORD startError = GetLastError();
        DeleteFile(listFile);
        return startError ? HRESULT_FROM_WIN32(startError) : E_FAIL;
    }
    // On success the list file stays for the started program to read.
    return S_OK;
}
