// Plays the desktop shell for the drop handler. The program's desktop entry starts it with the files
// dropped on the entry (Exec=... %F); it hands them to the handler as the shell hands items dropped
// on a program's icon: the item list as drag data, the program's path through Load, then Drop. The
// handler and the program are the ones beside this launcher. Without files it starts the program
// plainly, as a click on the icon does.

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/shell/com.h"
#include "platform/shell/dataobject.h"
#include "platform/shell/droplist.h"
#include "platform/shell/shellexecute.h"
#include "shellext/VarnexCShellExt.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgramName = "HV_Varnex";
constexpr const char* kHandlerName = "VarnexCShellExt.dll";
constexpr int kFirstProgramHandle = 33;

int Fail(const std::string& what) {
    std::fprintf(stderr, "VarnexDrop: %s\n", what.c_str());
    return 1;
}

std::string Hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", unsigned(result));
    return text;
}

// An interface pointer released when it goes.
template <class T> class Held {
public:
    Held() = default;
    ~Held() {
        if (p_)
            p_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    void** out() { return reinterpret_cast<void**>(&p_); }
    void reset(T* p) { p_ = p; }

private:
    T* p_ = nullptr;
};

// The dropped names as absolute paths; the file manager gives absolute ones, a command line may not.
bool AbsolutePaths(int argc, char** argv, std::vector<std::string>& paths) {
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        std::filesystem::path path = std::filesystem::absolute(argv[i], error);
        if (error)
            return false;
        paths.push_back(path.lexically_normal().string());
    }
    return true;
}

int StartPlainly(const CString& program) {
    const HINSTANCE started = ShellExecuteA(nullptr, "open", program, nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(started) < kFirstProgramHandle)
        return Fail("cannot start " + cp932::ToUtf8(program.view()));
    return 0;
}

int HandOver(const CString& program, const std::string& itemList) {
    HMODULE library = hv::LoadLibraryFromModuleFolder(kHandlerName);
    if (!library)
        return Fail("cannot load the drop handler " + cp932::ToUtf8(hv::LibraryFileName(kHandlerName).view()));
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(library, "DllGetClassObject"));
    auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(GetProcAddress(library, "DllCanUnloadNow"));
    if (!getClassObject || !canUnloadNow) {
        FreeLibrary(library);
        return Fail("the drop handler lacks its entry points");
    }

    HRESULT result = S_OK;
    std::string failure;
    {
        Held<IClassFactory> factory;
        Held<IShellExtInit> init;
        Held<IPersistFile> persist;
        Held<IDropTarget> target;
        Held<IDataObject> data;
        data.reset(hv::shell::CreateIdListDataObject(itemList));
        std::u16string widePath;
        POINTL point;
        DWORD effect = DROPEFFECT_COPY;
        if (!data.get()) {
            result = E_OUTOFMEMORY;
            failure = "out of memory";
        } else if (FAILED(result = getClassObject(CLSID_VarnexCShellExt, IID_IClassFactory, factory.out())) ||
                   FAILED(result = factory->CreateInstance(nullptr, IID_IShellExtInit, init.out())) ||
                   FAILED(result = init->QueryInterface(IID_IPersistFile, persist.out())) ||
                   FAILED(result = init->QueryInterface(IID_IDropTarget, target.out()))) {
            failure = "the drop handler cannot be made";
        } else if (!hv::shell::Utf8ToWide(cp932::ToUtf8(program.view()), widePath) ||
                   FAILED(result = persist->Load(widePath.c_str(), STGM_READ))) {
            failure = "the drop handler refuses the program's path " + cp932::ToUtf8(program.view());
        } else if (FAILED(result = init->Initialize(nullptr, data.get(), nullptr)) ||
                   FAILED(result = target->DragEnter(data.get(), 0, point, &effect)) ||
                   FAILED(result = target->DragOver(0, point, &effect)) ||
                   FAILED(result = target->Drop(data.get(), 0, point, &effect))) {
            failure = "the dropped files could not be handed to " + cp932::ToUtf8(program.view());
        }
    }
    if (canUnloadNow() == S_OK)
        FreeLibrary(library);
    if (!failure.empty())
        return Fail(failure + " (" + Hex(result) + ")");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const CString program = hv::CombinePath(hv::GetProgramFolder(), kProgramName);
    if (argc < 2)
        return StartPlainly(program);
    std::vector<std::string> paths;
    std::string itemList;
    if (!AbsolutePaths(argc, argv, paths) || !hv::shell::BuildIdListArray(paths, itemList))
        return Fail("these files cannot be handed over (a name the item list cannot hold, or the root folder)");
    return HandOver(program, itemList);
}
