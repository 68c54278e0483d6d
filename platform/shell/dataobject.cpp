/*
 * Provides the data object a drop handler's host passes to the handler, holding an encoded "Shell
 * IDList Array". CreateIdListDataObject wraps the bytes in an object that starts with one
 * reference, which belongs to the caller. GetData first runs QueryGetData, which accepts only that
 * format name with HGLOBAL among the asked media. It then copies the bytes into a new movable
 * global block. The final Release deletes the object.
 */
#include "platform/shell/dataobject.h"

#include "platform/shell/droplist.h"

#include <atomic>
#include <cstring>
#include <new>

namespace hv::shell {
namespace {

class IdListDataObject final : public IDataObject {
public:
    explicit IdListDataObject(std::string bytes) : bytes_(std::move(bytes)) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // Only these two identifiers are answered, and both get the same pointer, because the
        // class derives from IDataObject alone.
        if (iid != IID_IUnknown && iid != IID_IDataObject)
            return E_NOINTERFACE;
        *object = static_cast<IDataObject*>(this);
        // The pointer handed out carries its own reference, which the caller must Release.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        // The decremented value is used rather than reading references_ again, so only the call
        // that brings the atomic count to zero deletes the object.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!medium)
            return E_POINTER;
        *medium = STGMEDIUM();
        const HRESULT usable = QueryGetData(format);
        if (usable != S_OK)
            return usable;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes_.size());
        if (!block)
            return E_OUTOFMEMORY;
        // Empty bytes skip the copy, but a block is still handed out.
        if (!bytes_.empty())
            std::memcpy(GlobalLock(block), bytes_.data(), bytes_.size());
        GlobalUnlock(block);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = block;
        return S_OK;
    }
    HRESULT QueryGetData(FORMATETC* format) override {
        if (!format)
            return E_POINTER;
        // The format number is looked up by name on each call; RegisterClipboardFormatA gives the
        // same number for a name throughout the process.
        if (format->cfFormat != RegisterClipboardFormatA(kShellIdListArrayFormat) ||
            format->dwAspect != DVASPECT_CONTENT)
            return DV_E_FORMATETC;
        // tymed is a set of acceptable media; the request passes as long as HGLOBAL is among them.
        if (!(format->tymed & TYMED_HGLOBAL))
            return DV_E_TYMED;
        return S_OK;
    }

private:
    // The destructor is private, so only Release can delete the object.
    ~IdListDataObject() = default;

    std::string bytes_;
    // The count starts at 1 for the reference that CreateIdListDataObject's caller receives.
    std::atomic<ULONG> references_{1};
};

} // namespace

IDataObject* CreateIdListDataObject(std::string bytes) {
    // On allocation failure this returns null instead of throwing.
    return new (std::nothrow) IdListDataObject(std::move(bytes));
}

} // namespace hv::shell
