#pragma once
// A minimal object model for the shell's side of the system: interface identifiers, result codes,
// the IUnknown family and the few interfaces a drop handler and its host meet. An interface is a C++
// class of pure virtual functions; an object that implements several of them derives from each, so
// every interface pointer of one object is a separate address as the shell expects, and
// QueryInterface hands out the one asked for.
//
// Interface identifiers keep their well-known values; nothing here talks to another process.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"
#include "platform/ui/controls.h"

#include <cstring>
#include <string>
#include <string_view>

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline bool operator==(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline BOOL IsEqualGUID(const GUID& a, const GUID& b) {
    return a == b ? TRUE : FALSE;
}
inline BOOL IsEqualIID(const IID& a, const IID& b) {
    return a == b ? TRUE : FALSE;
}
inline BOOL IsEqualCLSID(const CLSID& a, const CLSID& b) {
    return a == b ? TRUE : FALSE;
}

// S_OK, S_FALSE, E_FAIL, E_INVALIDARG, E_OUTOFMEMORY, SUCCEEDED and FAILED come with the base layer.
constexpr HRESULT MakeHresult(DWORD code) {
    return HRESULT(LONG(code));
}
constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002);
constexpr HRESULT E_POINTER = MakeHresult(0x80004003);
constexpr HRESULT E_UNEXPECTED = MakeHresult(0x8000FFFF);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHresult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHresult(0x80040111);
constexpr HRESULT DV_E_FORMATETC = MakeHresult(0x80040064);
constexpr HRESULT DV_E_TYMED = MakeHresult(0x80040069);
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
    return error == 0 ? S_OK : MakeHresult((error & 0xFFFF) | 0x80070000);
}

extern const IID IID_IUnknown;
extern const IID IID_IClassFactory;
extern const IID IID_IDataObject;
extern const IID IID_IPersist;
extern const IID IID_IPersistFile;
extern const IID IID_IDropTarget;
extern const IID IID_IShellExtInit;

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default; // objects go through Release, never delete
};
using LPUNKNOWN = IUnknown*;

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};
using LPCLASSFACTORY = IClassFactory*;

// Clipboard and drag data.
using CLIPFORMAT = WORD;
struct DVTARGETDEVICE;
constexpr DWORD DVASPECT_CONTENT = 1;
constexpr DWORD TYMED_NULL = 0;
constexpr DWORD TYMED_HGLOBAL = 1;
struct FORMATETC {
    CLIPFORMAT cfFormat = 0;
    DVTARGETDEVICE* ptd = nullptr;
    DWORD dwAspect = 0;
    LONG lindex = 0;
    DWORD tymed = 0;
};
struct STGMEDIUM {
    DWORD tymed = TYMED_NULL;
    HGLOBAL hGlobal = nullptr;
    IUnknown* pUnkForRelease = nullptr;
};
using LPFORMATETC = FORMATETC*;
using LPSTGMEDIUM = STGMEDIUM*;
// Frees what the medium holds (a global block) or, when pUnkForRelease is set, releases that object
// instead; the medium is left empty.
void ReleaseStgMedium(STGMEDIUM* medium);

// The data a drag or a shell extension hands over: only the calls a drop target makes of it.
class IDataObject : public IUnknown {
public:
    // A new medium with the data in the asked format; the caller frees it with ReleaseStgMedium.
    virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;
    virtual HRESULT QueryGetData(FORMATETC* format) = 0;

protected:
    ~IDataObject() = default;
};
using LPDATAOBJECT = IDataObject*;

// Item-ID lists as the shell passes them: bytes of the encoding in droplist.h.
struct ITEMIDLIST;
using LPCITEMIDLIST = const ITEMIDLIST*;
struct HKEY__;
using HKEY = HKEY__*;

class IShellExtInit : public IUnknown {
public:
    virtual HRESULT Initialize(LPCITEMIDLIST folder, IDataObject* data, HKEY programIdKey) = 0;

protected:
    ~IShellExtInit() = default;
};

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
constexpr DWORD STGM_READ = 0x00000000;

class IPersist : public IUnknown {
public:
    virtual HRESULT GetClassID(CLSID* classId) = 0;

protected:
    ~IPersist() = default;
};

class IPersistFile : public IPersist {
public:
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(LPCOLESTR fileName, DWORD mode) = 0;
    virtual HRESULT Save(LPCOLESTR fileName, BOOL remember) = 0;
    virtual HRESULT SaveCompleted(LPCOLESTR fileName) = 0;
    virtual HRESULT GetCurFile(LPOLESTR* fileName) = 0;

protected:
    ~IPersistFile() = default;
};

struct POINTL {
    LONG x = 0;
    LONG y = 0;
};
constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;
constexpr DWORD DROPEFFECT_LINK = 4;

class IDropTarget : public IUnknown {
public:
    virtual HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) = 0;
    virtual HRESULT DragLeave() = 0;
    virtual HRESULT Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) = 0;

protected:
    ~IDropTarget() = default;
};

// One number per format name (ASCII case folded), from 0xC000 up, the same for every library of the
// process; 0 for an empty or missing name.
UINT RegisterClipboardFormatA(LPCSTR name);
inline UINT RegisterClipboardFormat(LPCTSTR name) {
    return RegisterClipboardFormatA(name);
}

namespace hv::shell {

// Wide text (UTF-16) as CP932; false (text untouched) when it holds a character CP932 lacks or a
// broken surrogate pair, so that no name ever passes on with a stand-in character.
bool WideToCp932(std::u16string_view wide, CString& text);
// UTF-8 (the OS form of a name) as UTF-16; false for bytes that are no UTF-8.
bool Utf8ToWide(std::string_view utf8, std::u16string& wide);

} // namespace hv::shell
