#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/shell/com.h"
#include "platform/shell/dataobject.h"
#include "platform/shell/debugout.h"
#include "platform/shell/droplist.h"
#include "shellext/VarnexCShellExt.h"
#include "tests/shellext/StandIn.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using hv::testing::StandInReports;

namespace {

// Converts UTF-8 to the UTF-16 the COM interfaces take; a failed conversion becomes a test failure
// and returns whatever the converter produced.
std::u16string Wide(const std::string& utf8) {
    std::u16string wide;
    EXPECT_TRUE(hv::shell::Utf8ToWide(utf8, wide)) << utf8;
    return wide;
}

// Two lowercase digits per byte, high nibble first, so byte 0x03 becomes 03; used to compare
// binary list bytes with a report line.
std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 0xF];
    }
    return text;
}

// A data object that counts its references and answers GetData as told.
class CountedData final : public IDataObject {
public:
    // GetData serves bytes; without bytes every format is refused. tymed chooses the medium, and
    // only TYMED_HGLOBAL gets a block, so with TYMED_NULL the call reports success while carrying
    // no data.
    explicit CountedData(std::optional<std::string> bytes = std::nullopt, DWORD tymed = TYMED_HGLOBAL)
        : bytes_(std::move(bytes)), tymed_(tymed) {}
    // Refuses every interface, IUnknown included, and sets the out pointer to null.
    HRESULT QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // AddRef and Release only count and never delete, because the objects live on the stack. The
    // count starts at 1 for the test's own reference, so a value of 2 means someone else holds
    // one.
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }
    // Counts every call, refused ones included, and zeroes the medium first so a refusal returns
    // no stale handle; only the registered Shell IDList Array format is served.
    HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
        ++getDataCalls;
        *medium = STGMEDIUM();
        if (!bytes_ || format->cfFormat != RegisterClipboardFormatA("Shell IDList Array"))
            return DV_E_FORMATETC;
        medium->tymed = tymed_;
        if (tymed_ == TYMED_HGLOBAL) {
            // The bytes are copied into a movable global block, which is locked only for the copy.
            medium->hGlobal = GlobalAlloc(GMEM_MOVEABLE, bytes_->size());
            std::copy(bytes_->begin(), bytes_->end(), static_cast<char*>(GlobalLock(medium->hGlobal)));
            GlobalUnlock(medium->hGlobal);
        }
        return S_OK;
    }
    HRESULT QueryGetData(FORMATETC*) override { return bytes_ ? S_OK : DV_E_FORMATETC; }

    // Atomic, so counts from several threads do not lose updates.
    std::atomic<ULONG> references{1};
    int getDataCalls = 0;

private:
    std::optional<std::string> bytes_;
    DWORD tymed_;
};

// Holds the three interfaces of one handler object, each carrying its own reference.
struct Handler {
    IShellExtInit* init = nullptr;
    IPersistFile* persist = nullptr;
    IDropTarget* target = nullptr;
    // Releases target, persist and init in that order, the reverse of how MakeHandler obtained
    // them, and nulls them so a second call does nothing.
    void Release() {
        for (IUnknown* p : std::initializer_list<IUnknown*>{target, persist, init})
            if (p)
                p->Release();
        init = nullptr;
        persist = nullptr;
        target = nullptr;
    }
};

class ShellExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(tmp / "temp");
        // The old TMPDIR is kept so that TearDown restores it, or unsets it again if it was unset.
        if (const char* old = std::getenv("TMPDIR"))
            oldTmpDir = old;
        setenv("TMPDIR", (tmp / "temp").c_str(), 1);
        // The sink appends under linesMutex, the same lock TakeLines holds, so collecting never
        // races a write. The sink it replaces is kept for TearDown.
        previousSink = hv::SetDebugOutputSink([this](std::string_view text) {
            std::lock_guard lock(linesMutex);
            lines.emplace_back(text);
        });
        // The library is looked up in the module's own folder; both entry points must be found
        // before any test runs.
        library = hv::LoadLibraryFromModuleFolder("VarnexCShellExt.dll");
        ASSERT_NE(library, nullptr) << "the handler is built beside the test";
        getClassObject = reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(library, "DllGetClassObject"));
        canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(GetProcAddress(library, "DllCanUnloadNow"));
        ASSERT_NE(getClassObject, nullptr);
        ASSERT_NE(canUnloadNow, nullptr);
    }
    // Frees the library only if it is still held; the trace test frees it itself and nulls
    // library.
    void TearDown() override {
        if (library)
            FreeLibrary(library);
        hv::SetDebugOutputSink(previousSink);
        if (oldTmpDir)
            setenv("TMPDIR", oldTmpDir->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    // Each call returns a factory with one reference, which the caller must release.
    IClassFactory* Factory() {
        IClassFactory* factory = nullptr;
        EXPECT_EQ(getClassObject(CLSID_VarnexCShellExt, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
        return factory;
    }
    // The factory is released right after CreateInstance, and the handler keeps the library loaded
    // on its own. The two queries add references, so the handler holds three, one per interface,
    // which Handler::Release gives back.
    Handler MakeHandler() {
        Handler h;
        IClassFactory* factory = Factory();
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&h.init)), S_OK);
        factory->Release();
        EXPECT_EQ(h.init->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&h.persist)), S_OK);
        EXPECT_EQ(h.init->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&h.target)), S_OK);
        return h;
    }
    // Returns the collected lines and leaves the list empty, so each check sees only what came
    // after the previous call.
    std::vector<std::string> TakeLines() {
        std::lock_guard lock(linesMutex);
        return std::exchange(lines, {});
    }
    // Names in the temporary folder that look like list files.
    std::vector<std::string> ListFilesLeft() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tmp / "temp"))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Writes a small PostScript document under docs and returns its path.
    std::string Doc(const std::string& name) {
        std::filesystem::create_directories(tmp / "docs");
        return tmp.Write("docs/" + name, "%!PS\n");
    }

    hv::testing::TempFolder tmp;
    std::optional<std::string> oldTmpDir;
    hv::DebugOutputSink previousSink;
    std::mutex linesMutex;
    std::vector<std::string> lines;
    HMODULE library = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
};

TEST_F(ShellExtTest, InterfaceTableOfTheHandler) {
    Handler h = MakeHandler();
    IUnknown* identity = nullptr;
    ASSERT_EQ(h.init->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(h.init)) << "IShellExtInit is the object's IUnknown";
    identity->Release();
    // The three interfaces are distinct pointers into one object.
    EXPECT_NE(static_cast<void*>(h.persist), static_cast<void*>(h.init));
    EXPECT_NE(static_cast<void*>(h.target), static_cast<void*>(h.init));
    EXPECT_NE(static_cast<void*>(h.target), static_cast<void*>(h.persist));
    // Discards the lines from MakeHandler and the identity query, so the table below sees only its
    // own.
    TakeLines();

    struct Case {
        const char* name;
        const IID* iid;
        void* expected; // null: refused
        const char* trace;
    };
    const Case cases[] = {
        {"IUnknown", &IID_IUnknown, static_cast<IShellExtInit*>(h.init),
         "CShellExt::QueryInterface()==>IID_IShellExtInit\r\n"},
        {"IShellExtInit", &IID_IShellExtInit, static_cast<IShellExtInit*>(h.init),
         "CShellExt::QueryInterface()==>IID_IShellExtInit\r\n"},
        {"IPersistFile", &IID_IPersistFile, h.persist, "CShellExt::QueryInterface()==>IPersistFile\r\n"},
        {"IDropTarget", &IID_IDropTarget, h.target, "CShellExt::QueryInterface()==>IID_IDropTarget\r\n"},
        {"IClassFactory", &IID_IClassFactory, nullptr, "CShellExt::QueryInterface()==>Unknown Interface!\r\n"},
        {"IDataObject", &IID_IDataObject, nullptr, "CShellExt::QueryInterface()==>Unknown Interface!\r\n"},
        {"IPersist", &IID_IPersist, nullptr, "CShellExt::QueryInterface()==>Unknown Interface!\r\n"},
    };
    // Every interface of the object answers for the whole object.
    for (IUnknown* from : std::initializer_list<IUnknown*>{h.init, h.persist, h.target}) {
        // Every case is asked of each of the three interfaces in turn, so each must give the same
        // answers.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Out starts non-null, so a refusal must clear it.
            void* out = reinterpret_cast<void*>(1);
            const HRESULT result = from->QueryInterface(*c.iid, &out);
            EXPECT_EQ(out, c.expected);
            if (c.expected) {
                EXPECT_EQ(result, S_OK);
                // A successful query logs its own line and then an AddRef; the reference is given
                // back at once.
                EXPECT_EQ(TakeLines(), (std::vector<std::string>{c.trace, "CShellExt::AddRef()\r\n"}));
                static_cast<IUnknown*>(out)->Release();
            } else {
                EXPECT_EQ(result, E_NOINTERFACE);
                EXPECT_EQ(TakeLines(), std::vector<std::string>{c.trace});
            }
            // Clears the Release line as well, so it does not reach the next case.
            TakeLines();
        }
    }

    // What each interface answers of its own.
    CLSID classId{0x12345678};
    EXPECT_EQ(h.persist->GetClassID(&classId), E_FAIL);
    EXPECT_EQ(classId.Data1, 0x12345678u) << "GetClassID leaves its argument alone";
    EXPECT_EQ(h.persist->IsDirty(), S_FALSE);
    EXPECT_EQ(h.persist->Save(u"/x", TRUE), E_FAIL);
    EXPECT_EQ(h.persist->SaveCompleted(u"/x"), E_FAIL);
    LPOLESTR current = nullptr;
    EXPECT_EQ(h.persist->GetCurFile(&current), E_FAIL);
    // Two effect bits are set, so any change by the drag methods would show.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_LINK;
    EXPECT_EQ(h.target->DragEnter(nullptr, 0, POINTL(), &effect), S_OK);
    EXPECT_EQ(h.target->DragOver(0, POINTL(), &effect), S_OK);
    EXPECT_EQ(h.target->DragLeave(), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_COPY | DROPEFFECT_LINK) << "the drag operations leave the effect as passed";
    h.Release();
}

TEST_F(ShellExtTest, InterfaceTableOfTheFactoryAndTheEntryPoints) {
    void* out = reinterpret_cast<void*>(1);
    // A class id other than the handler's is refused with a cleared out pointer, and a null out
    // pointer gives E_POINTER.
    EXPECT_EQ(getClassObject(IID_IUnknown, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(getClassObject(CLSID_VarnexCShellExt, IID_IClassFactory, nullptr), E_POINTER);

    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClassObject(CLSID_VarnexCShellExt, IID_IDropTarget, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // After the refused request, canUnloadNow still answers S_OK.
    EXPECT_EQ(canUnloadNow(), S_OK) << "a factory whose interface was refused is not kept";

    IClassFactory* factory = Factory();
    // IUnknown and IClassFactory both return the factory itself with one more reference, given
    // back each time.
    for (const IID* iid : {&IID_IUnknown, &IID_IClassFactory}) {
        out = nullptr;
        EXPECT_EQ(factory->QueryInterface(*iid, &out), S_OK);
        EXPECT_EQ(out, static_cast<void*>(factory));
        factory->Release();
    }
    for (const IID* iid : {&IID_IShellExtInit, &IID_IDropTarget, &IID_IDataObject}) {
        out = reinterpret_cast<void*>(1);
        EXPECT_EQ(factory->QueryInterface(*iid, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
    }
    // The test never undoes this lock, and the final canUnloadNow still expects S_OK.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);

    CountedData outer;
    out = reinterpret_cast<void*>(1);
    // A non-null outer unknown asks for aggregation, which is refused with a cleared out pointer.
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IUnknown, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // Reaching 0 shows that the factory held only the one reference from Factory.
    EXPECT_EQ(factory->Release(), 0u);
    EXPECT_EQ(canUnloadNow(), S_OK) << "a handler whose interface was refused is not kept";
}

TEST_F(ShellExtTest, ReferenceCountsKeepTheLibraryLoadedWhileAnObjectLives) {
    EXPECT_EQ(canUnloadNow(), S_OK);
    IClassFactory* factory = Factory();
    // Factory starts at 1; AddRef makes 2 and Release brings it back to 1, while the library must
    // stay loaded.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->AddRef(), 2u);
    EXPECT_EQ(factory->Release(), 1u);
    EXPECT_EQ(canUnloadNow(), S_FALSE);

    IUnknown* handler = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&handler)), S_OK);
    // Releasing the factory to 0 still leaves S_FALSE, because the handler counts as a live
    // object.
    EXPECT_EQ(factory->Release(), 0u);
    EXPECT_EQ(canUnloadNow(), S_FALSE) << "the handler still lives";
    EXPECT_EQ(handler->AddRef(), 2u);
    IDropTarget* target = nullptr;
    ASSERT_EQ(handler->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target)), S_OK);
    // The query raised the shared count from 2 to 3, so releasing the target gives 2, the same
    // count the handler sees.
    EXPECT_EQ(target->Release(), 2u) << "one count for the whole object";
    EXPECT_EQ(handler->Release(), 1u);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    EXPECT_EQ(handler->Release(), 0u);
    EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST_F(ShellExtTest, CountsHoldWhenThreadsShareObjects) {
    // A sink that drops every line, so the eight threads do not fill lines with trace text.
    hv::SetDebugOutputSink([](std::string_view) {});
    IClassFactory* factory = Factory();
    IUnknown* handler = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&handler)), S_OK);
    // Lost updates of a plain count would leave these objects with a wrong count: freed under a
    // holder or never freed.
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            // Each iteration pairs every AddRef with a Release and every new factory with its
            // release. With correct counting, both objects end where they began: handler at 1 and
            // factory at 1.
            for (int i = 0; i < 20000; ++i) {
                handler->AddRef();
                factory->AddRef();
                handler->Release();
                factory->Release();
                IClassFactory* more = nullptr;
                if (getClassObject(CLSID_VarnexCShellExt, IID_IClassFactory, reinterpret_cast<void**>(&more)) == S_OK)
                    more->Release();
            }
        });
    for (std::thread& t : threads)
        t.join();
    // After the threads, each object must still answer 2 on AddRef and 1 on Release, the counts it
    // had before they started.
    EXPECT_EQ(handler->AddRef(), 2u);
    EXPECT_EQ(handler->Release(), 1u);
    EXPECT_EQ(factory->AddRef(), 2u);
    EXPECT_EQ(factory->Release(), 1u);
    EXPECT_EQ(factory->Release(), 0u);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    EXPECT_EQ(handler->Release(), 0u);
    EXPECT_EQ(canUnloadNow(), S_OK) << "the object count came back to zero";
}

TEST_F(ShellExtTest, InitializeTwiceHoldsOnlyTheLastDataObject) {
    Handler h = MakeHandler();
    CountedData first, second;
    EXPECT_EQ(h.init->Initialize(nullptr, &first, nullptr), S_OK);
    // 2 means the handler holds one reference on top of the test's.
    EXPECT_EQ(first.references, 2u);
    EXPECT_EQ(h.init->Initialize(nullptr, &second, nullptr), S_OK);
    EXPECT_EQ(first.references, 1u) << "the first one is released";
    EXPECT_EQ(second.references, 2u);
    EXPECT_EQ(first.getDataCalls + second.getDataCalls, 0) << "Initialize does not read the data";
    h.Release();
    EXPECT_EQ(second.references, 1u) << "the final Release releases the held one";
    EXPECT_EQ(canUnloadNow(), S_OK);

    Handler again = MakeHandler();
    EXPECT_EQ(again.init->Initialize(nullptr, &first, nullptr), S_OK);
    // A null data object is accepted, and the handler gives up the one it held.
    EXPECT_EQ(again.init->Initialize(nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(first.references, 1u) << "a null data object releases the held one";
    again.Release();
}

TEST_F(ShellExtTest, ThreeDroppedFilesReachTheProgramThroughTheListFile) {
    const std::vector<std::string> paths = {Doc("a.ps"), Doc("見本 b.pdf"), Doc("c.eps")};
    std::string bytes;
    // The array is built from the three paths and wrapped in a data object that serves those
    // bytes.
    ASSERT_TRUE(hv::shell::BuildIdListArray(paths, bytes));
    IDataObject* data = hv::shell::CreateIdListDataObject(bytes);
    ASSERT_NE(data, nullptr);

    StandInReports reports;
    Handler h = MakeHandler();
    ASSERT_EQ(h.persist->Load(Wide(hv::testing::StandInPath()).c_str(), STGM_READ), S_OK);
    ASSERT_EQ(h.init->Initialize(nullptr, data, nullptr), S_OK);
    DWORD effect = DROPEFFECT_COPY;
    // Drop succeeds and sets the effect to DROPEFFECT_NONE, even though DROPEFFECT_COPY was
    // offered.
    EXPECT_EQ(h.target->Drop(data, 0, POINTL(), &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    h.Release();
    data->Release();

    const auto started = reports.Collect();
    ASSERT_EQ(started.size(), 1u) << "one program started";
    const std::vector<std::string>& report = started[0];
    // Five lines: the argument, the list bytes, and one item line for each of the three files.
    ASSERT_EQ(report.size(), 5u);
    // The one argument as written: the switch, the list file's path in double quotes.
    const std::string prefix = "arg /files=\"" + tmp / "temp/vxC";
    EXPECT_EQ(report[0].substr(0, prefix.size()), prefix) << report[0];
    // The argument ends in .tmp followed by the closing quote, the last 5 characters.
    EXPECT_EQ(report[0].substr(report[0].size() - 5), ".tmp\"") << report[0];
    EXPECT_EQ(report[1], "list " + Hex(bytes)) << "the shell's list, byte for byte";
    EXPECT_EQ(report[1].substr(0, 5 + 8), "list 03000000") << "a count of three, then four offsets";
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(report[2 + i], "item " + paths[i]);
    EXPECT_TRUE(ListFilesLeft().empty()) << "the program deleted the list file";
}

TEST_F(ShellExtTest, DropWithoutAnItemListWritesAndStartsNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        DWORD tymed;
    };
    // One data object refuses the format; the other succeeds with TYMED_NULL and carries no block,
    // though it has bytes of its own.
    const Case cases[] = {
        {"the format is refused", std::nullopt, TYMED_HGLOBAL},
        {"no global block", std::string("\1\0\0\0", 4), TYMED_NULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInReports reports;
        Handler h = MakeHandler();
        ASSERT_EQ(h.persist->Load(Wide(hv::testing::StandInPath()).c_str(), STGM_READ), S_OK);
        CountedData data(c.bytes, c.tymed);
        DWORD effect = DROPEFFECT_MOVE;
        EXPECT_EQ(h.target->Drop(&data, 0, POINTL(), &effect), S_OK);
        EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        // GetData is asked once for the drop, not a second time for the failure.
        EXPECT_EQ(data.getDataCalls, 1);
        // A drop with no data object at all also returns S_OK.
        EXPECT_EQ(h.target->Drop(nullptr, 0, POINTL(), &effect), S_OK);
        h.Release();
        EXPECT_TRUE(reports.Collect().empty());
        EXPECT_TRUE(ListFilesLeft().empty());
    }
}

TEST_F(ShellExtTest, ListFileThatCannotBeMadeStartsNothing) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps")}, bytes));
    CountedData data(bytes);

    // Symptom: the program was started with an empty or undefined list file path.
    StandInReports reports;
    Handler h = MakeHandler();
    ASSERT_EQ(h.persist->Load(Wide(hv::testing::StandInPath()).c_str(), STGM_READ), S_OK);
    // TMPDIR points at a folder that does not exist, set after Load so that only the creation of
    // the list file can fail.
    setenv("TMPDIR", (tmp / "missing").c_str(), 1);
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_TRUE(FAILED(h.target->Drop(&data, 0, POINTL(), &effect)));
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    h.Release();
    EXPECT_TRUE(reports.Collect().empty()) << "nothing was started";
}

TEST_F(ShellExtTest, ListFileThatCannotBeWrittenStartsNothingAndGoes) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps"), Doc("b.ps")}, bytes));
    CountedData data(bytes);

    // Symptom: an empty list file was left behind and named to the program.
    StandInReports reports;
    Handler h = MakeHandler();
    ASSERT_EQ(h.persist->Load(Wide(hv::testing::StandInPath()).c_str(), STGM_READ), S_OK);
    // No file of this process may grow: the list file is made, but its bytes cannot go in.
    rlimit old{};
    // A file size limit of 0 makes any write that grows a file fail, and ignoring SIGXFSZ turns
    // that into an error return rather than the end of the process. Both are restored right after
    // Drop, before any check.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = old;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    DWORD effect = DROPEFFECT_COPY;
    const HRESULT result = h.target->Drop(&data, 0, POINTL(), &effect);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(FAILED(result));
    h.Release();
    EXPECT_TRUE(reports.Collect().empty()) << "nothing was started";
    EXPECT_TRUE(ListFilesLeft().empty()) << "the half-made list file is gone";
}

TEST_F(ShellExtTest, ProgramThatCannotBeStartedLeavesNoListFile) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps")}, bytes));
    const std::string notAProgram = tmp.Write("docs/HV_Varnex", "not a program");
    struct Case {
        const char* name;
        std::string target;
    };
    // A path with nothing there, a plain file that is not executable, and a folder.
    const Case cases[] = {
        {"missing", tmp / "bin/HV_Varnex"},
        {"not runnable", notAProgram},
        {"a folder", tmp / "docs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Symptom: each failed start left a list file in the temporary folder for good.
        CountedData data(bytes);
        Handler h = MakeHandler();
        ASSERT_EQ(h.persist->Load(Wide(c.target).c_str(), STGM_READ), S_OK);
        // The effect pointer is null here, and Drop must still fail for each target.
        EXPECT_TRUE(FAILED(h.target->Drop(&data, 0, POINTL(), nullptr)));
        h.Release();
        EXPECT_TRUE(ListFilesLeft().empty());
    }
}

TEST_F(ShellExtTest, TargetPathTheCodePageCannotHoldIsRefusedNotCut) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps")}, bytes));
    const std::u16string standIn = Wide(hv::testing::StandInPath());
    // Expected result of a Load whose path cannot be converted.
    constexpr HRESULT kNoTranslation = HRESULT_FROM_WIN32(1113);
    constexpr HRESULT kTooLong = HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    struct Case {
        const char* name;
        std::u16string path;
        HRESULT load;
    };
    // The last two cases exceed the limit in different ways: 4,096 characters counting the slash,
    // and 2,049 characters that take 4,097 bytes in CP932, where each of the 2,048 kanji takes two
    // bytes.
    const Case cases[] = {
        {"a character CP932 lacks", Wide(tmp / "bin\xF0\x9F\x98\x80/HV_Varnex"), kNoTranslation},
        {"a lone surrogate", std::u16string(u"/bin/HV_Varnex") + char16_t(0xD800), kNoTranslation},
        {"4,096 bytes and its end", u"/" + std::u16string(4095, u'a'), kTooLong},
        {"longer in CP932 than its characters", u"/" + std::u16string(2048, u'見'), kTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Symptom: the path was passed on cut to 260 bytes or with "?" in place of a character.
        StandInReports reports;
        CountedData data(bytes);
        Handler h = MakeHandler();
        // A good target is loaded first. The refused Load must clear it, because the Drop that
        // follows expects E_UNEXPECTED, the result for a handler with no target.
        ASSERT_EQ(h.persist->Load(standIn.c_str(), STGM_READ), S_OK);
        EXPECT_EQ(h.persist->Load(c.path.c_str(), STGM_READ), c.load);
        EXPECT_EQ(h.target->Drop(&data, 0, POINTL(), nullptr), E_UNEXPECTED) << "no target is left from before";
        h.Release();
        EXPECT_TRUE(reports.Collect().empty());
        EXPECT_TRUE(ListFilesLeft().empty());
    }

    // Any path the system takes is taken whole, far beyond 260 bytes (symptom: a program path of 266
    // bytes refused every drop).
    for (std::size_t length : {265u, 4094u}) {
        // 265 and 4094 characters after the slash, 266 and 4095 bytes in all, are accepted whole.
        Handler h = MakeHandler();
        EXPECT_EQ(h.persist->Load((u"/" + std::u16string(length, u'a')).c_str(), STGM_READ), S_OK) << length;
        h.Release();
    }
}

TEST_F(ShellExtTest, DropWithoutTargetStartsNothing) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps")}, bytes));
    StandInReports reports;
    CountedData data(bytes);
    Handler h = MakeHandler();
    // Without Load, Drop answers E_UNEXPECTED.
    EXPECT_EQ(h.target->Drop(&data, 0, POINTL(), nullptr), E_UNEXPECTED);
    h.Release();
    EXPECT_TRUE(reports.Collect().empty());
    EXPECT_TRUE(ListFilesLeft().empty());
}

// Calls each interface method once in a fixed order, frees the library so the detach line is
// logged, and compares the full trace. The factory's AddRef, Release and LockServer, the drag
// methods and Drop leave no line of their own in the expected list.
TEST_F(ShellExtTest, TraceLinesGoToTheDebugLog) {
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({Doc("a.ps")}, bytes));
    CountedData data(bytes);
    StandInReports reports;

    IClassFactory* factory = Factory();
    factory->AddRef();
    factory->Release();
    factory->LockServer(TRUE);
    IShellExtInit* init = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init)), S_OK);
    factory->Release();
    IPersistFile* persist = nullptr;
    IDropTarget* target = nullptr;
    init->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
    init->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
    void* none = nullptr;
    init->QueryInterface(IID_IDataObject, &none);
    persist->Load(Wide(hv::testing::StandInPath()).c_str(), STGM_READ);
    init->Initialize(nullptr, &data, nullptr);
    DWORD effect = 0;
    target->DragEnter(&data, 0, POINTL(), &effect);
    target->DragOver(0, POINTL(), &effect);
    target->DragLeave();
    target->Drop(&data, 0, POINTL(), &effect);
    CLSID classId;
    persist->GetClassID(&classId);
    persist->IsDirty();
    persist->Save(nullptr, FALSE);
    persist->SaveCompleted(nullptr);
    persist->GetCurFile(nullptr);
    target->Release();
    persist->Release();
    init->Release();
    canUnloadNow();
    // Drop still starts the program exactly once.
    EXPECT_EQ(reports.Collect().size(), 1u);

    // Freeing here puts the detach line into the trace, and nulling library keeps TearDown from
    // freeing it a second time.
    ASSERT_EQ(FreeLibrary(library), TRUE);
    library = nullptr;
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                               "In DLLMain, DLL_PROCESS_ATTACH\r\n",
                               "In DllGetClassObject\r\n",
                               "CShellExtClassFactory::CShellExtClassFactory()\r\n",
                               "CShellExtClassFactory::QueryInterface()\r\n",
                               "CShellExtClassFactory::CreateInstance()\r\n",
                               "CShellExt::CShellExt()\r\n",
                               "CShellExt::QueryInterface()==>IID_IShellExtInit\r\n",
                               "CShellExt::AddRef()\r\n",
                               "CShellExt::QueryInterface()==>IPersistFile\r\n",
                               "CShellExt::AddRef()\r\n",
                               "CShellExt::QueryInterface()==>IID_IDropTarget\r\n",
                               "CShellExt::AddRef()\r\n",
                               "CShellExt::QueryInterface()==>Unknown Interface!\r\n",
                               "CShellExt::Load()\r\n",
                               "CShellExt::Initialize()\r\n",
                               "CShellExt::GetClassID()\r\n",
                               "CShellExt::IsDirty()\r\n",
                               "CShellExt::Save()\r\n",
                               "CShellExt::SaveCompleted()\r\n",
                               "CShellExt::GetCurFile()\r\n",
                               "CShellExt::Release()\r\n",
                               "CShellExt::Release()\r\n",
                               "CShellExt::Release()\r\n",
                               "In DLLCanUnloadNow\r\n",
                               "In DLLMain, DLL_PROCESS_DETACH\r\n",
                           }));
}

// The sink receives each text unchanged and never receives the null one. SetDebugOutputSink
// returns the sink it replaces, so restoring before hands back the lambda, and later output no
// longer reaches seen.
TEST(DebugOutputTest, SinkGetsTheTextAsPassedAndGoesBack) {
    std::vector<std::string> seen;
    const hv::DebugOutputSink before = hv::SetDebugOutputSink([&](std::string_view text) { seen.emplace_back(text); });
    OutputDebugStringA("line one\r\n");
    OutputDebugStringA(nullptr);
    OutputDebugString("\x8C\xA9\x96\x7B\r\n"); // CP932 stays CP932
    const hv::DebugOutputSink mine = hv::SetDebugOutputSink(before);
    EXPECT_TRUE(bool(mine));
    OutputDebugStringA("to the system log\r\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"line one\r\n", "\x8C\xA9\x96\x7B\r\n"}));
}

} // namespace
