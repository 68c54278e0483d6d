/*
 * Exercises the adapters that hand an edit box's text to the external colour dialog libraries and
 * write the answer back. The two linked libraries are answered by the extern "C" functions below.
 * The two outside libraries are shared objects loaded from a test folder, and each has a state for
 * its canned answers and recorded calls. The fixture points the program path at that folder, gives
 * the sheet a spot colour folder, resets every state, and creates an owner window with an edit.
 * The tests check four things: the text and answer round trip; that a missing library or entry
 * point does nothing; that a log folder is set before the dialog and a refusal stops the run; and
 * that a missing edit does nothing.
 */
#include "pages/color/HVDialogUtils.h"
#include "pages/color/HVDialogUtils_CMYKPlateSubstUI.h"
#include "pages/color/HVDialogUtils_CTCoatingColorSetupUI.h"
#include "pages/color/HVDialogUtils_CTPlateSubstUI.h"
#include "pages/color/HVDialogUtils_SpotColorSubstUI.h"
#include "pages/color/PropRIP.h"
#include "platform/base/module.h"
#include "platform/ui/controls.h"
#include "resources/VarnexStrings_DialogLibraries.h"
#include "tests/pages/color/doubles/OutsideDialogDouble.h"
#include "tests/pages/job/ShippedItems.h"

#include <functional>
#include <string>

// The system's own two libraries, replaced inside this test program by doubles (the program's own
// definitions take the place of the linked library's).
namespace {
// Each state holds the canned result, changed flag and answer, and records the arguments and
// number of calls. SetUp clears both states before every test.
DialogLibraryDoubleState g_spotLibrary;
DialogLibraryDoubleState g_plateLibrary;
} // namespace

// These accessors let code outside this file reach the two states.
DialogLibraryDoubleState& SpotLibraryDouble() {
    return g_spotLibrary;
}
DialogLibraryDoubleState& PlateLibraryDouble() {
    return g_plateLibrary;
}

extern "C" int HVSpotColorSubstUIDisplayDialog(int mode, unsigned short langId, const char* folder, const char* text,
                                               unsigned char* changed, char* output) {
    // The spot entry point takes no plate, so -1 is recorded. 2052 is the output buffer size,
    // which the full-buffer cases below fill exactly.
    return AnswerDisplayCall(g_spotLibrary, mode, -1, langId, folder, text, changed, output, 2052);
}
extern "C" int HVSpotColorSubstUISetLogFolderPath(const char* folder) {
    // Records the folder and returns the state's canned log result.
    return AnswerLogCall(g_spotLibrary, folder);
}
extern "C" int HVCMYKPlateSubstUIDisplayDialog(int mode, int plate, unsigned short langId, const char* folder,
                                               const char* text, unsigned char* changed, char* output) {
    return AnswerDisplayCall(g_plateLibrary, mode, plate, langId, folder, text, changed, output, 2052);
}
extern "C" int HVCMYKPlateSubstUISetLogFolderPath(const char* folder) {
    return AnswerLogCall(g_plateLibrary, folder);
}

namespace pagetest {
namespace {

// Spot and Plate are answered by the linked functions above. CTPlate and CTCoating are answered by
// the loaded shared objects.
enum class Library { Spot, Plate, CTPlate, CTCoating };

// An adapter whose sheet has a log folder (the program's sheet never has one).
template <class Adapter> class WithLogFolder : public Adapter {
public:
    // The folder is set after the base constructor has run. The arguments pass through, for
    // example the plate index of the CMYK adapter.
    template <class... Args> explicit WithLogFolder(Args... args) : Adapter(args...) { this->m_strLogFolder = "/logs"; }
};

class DialogLibraryAdapterTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        varnex::RegisterDialogLibraryStrings();
        UsePage<CPropRIP>(SheetPageSlot::RIP, ShippedItems(43), "RIP");
        sheet = MakeSheet();
        sheet->SetSpotColorFolderPath("/data/spot");
        // The outside libraries are looked up from the program path. The file name appended in
        // UseProgramFolder makes this folder the program's own.
        UseProgramFolder(DIALOG_DOUBLES_FOLDER);
        g_spotLibrary = {};
        g_plateLibrary = {};
        // A null state means a shared object did not load, so the assertions stop before the
        // states are dereferenced below.
        ASSERT_NE(ctPlate.State(), nullptr);
        ASSERT_NE(ctCoating.State(), nullptr);
        ASSERT_NE(ctPlateWithoutEntry.State(), nullptr);
        *ctPlate.State() = {};
        *ctCoating.State() = {};
        *ctPlateWithoutEntry.State() = {};
        // The owner window and the edit give the adapters a real parent and a real text box.
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "page", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 200, 25), &owner, 100));
    }
    void TearDown() override {
        // Clearing the program path stops later tests from finding this folder's libraries.
        hv::SetProgramPathForTesting("");
        sheet.reset();
        PageTest::TearDown();
    }
    static void UseProgramFolder(const std::string& folder) {
        hv::SetProgramPathForTesting((folder + "/HV_Varnex").c_str());
    }

    DialogLibraryDoubleState& StateOf(Library library) {
        switch (library) {
        case Library::Spot:
            return g_spotLibrary;
        case Library::Plate:
            return g_plateLibrary;
        case Library::CTPlate:
            return *ctPlate.State();
        case Library::CTCoating:
            return *ctCoating.State();
        }
        // Reached only for a value outside the enum, and keeps every path returning a reference.
        return g_spotLibrary;
    }

    // One button press on the edit.
    std::string Press(CHVDialogUtils* adapter, const char* before) {
        edit.SetWindowText(before);
        // Starting from "stale" proves the call rewrites the string. The check below then requires
        // the string and the edit to agree.
        CString text = "stale";
        EditTextWithDialogLibrary(&edit, text, adapter, &owner);
        CString shown;
        edit.GetWindowText(shown);
        EXPECT_EQ(std::string(LPCTSTR(shown)), std::string(LPCTSTR(text)));
        return std::string(LPCTSTR(shown));
    }

    std::unique_ptr<CPrintOptionPropSheet> sheet;
    OutsideDialogDouble ctPlate{DIALOG_DOUBLES_FOLDER "/libHV_CTPlateSubstUI.so"};
    OutsideDialogDouble ctCoating{DIALOG_DOUBLES_FOLDER "/libHV_CTCoatingColorSetupUI.so"};
    OutsideDialogDouble ctPlateWithoutEntry{DIALOG_DOUBLES_WITHOUT_ENTRY_FOLDER "/libHV_CTPlateSubstUI.so"};
    CWnd owner;
    CEdit edit;
};

// result is what the display call returns, changed the flag the library writes, and answer its
// output. before and after are the edit's text around the press, and plate is the index the
// library must see (-1 for libraries that take none).
struct AdapterCase {
    const char* what;
    Library library;
    std::function<CHVDialogUtils*()> make;
    int result;
    unsigned char changed;
    std::string answer;
    const char* before;
    std::string after;
    int calls;
    int plate = -1;
};

TEST_F(DialogLibraryAdapterTest, EachAdapterHandsTheTextOverAndTakesTheAnswer) {
    const std::string answer = "DIC 27=DIC 1,TOYO 0001==C80M40";
    const AdapterCase cases[] = {
        {"spot: a new text from an empty edit", Library::Spot, [] { return new CHVDialogUtils_SpotColorSubstUI; }, 0, 1,
         answer, "", answer, 1},
        {"spot: cancelled writes the same text back", Library::Spot, [] { return new CHVDialogUtils_SpotColorSubstUI; },
         0, 0, "ignored", "A=B", "A=B", 1},
        {"spot: accepted empty text empties the edit", Library::Spot,
         [] { return new CHVDialogUtils_SpotColorSubstUI; }, 0, 1, "", "A=B", "", 1},
        {"spot: a non-zero result takes nothing", Library::Spot, [] { return new CHVDialogUtils_SpotColorSubstUI; }, 3,
         1, "X", "A=B", "A=B", 1},
        {"plate C", Library::Plate, [] { return new CHVDialogUtils_CMYKPlateSubstUI(0); }, 0, 1, "=C80M40", "DIC 80p",
         "=C80M40", 1, 0},
        {"plate M", Library::Plate, [] { return new CHVDialogUtils_CMYKPlateSubstUI(1); }, 0, 1, "=M10", "", "=M10", 1,
         1},
        {"plate Y", Library::Plate, [] { return new CHVDialogUtils_CMYKPlateSubstUI(2); }, 0, 0, "x", "Y", "Y", 1, 2},
        {"plate K", Library::Plate, [] { return new CHVDialogUtils_CMYKPlateSubstUI(3); }, -2, 1, "x", "K", "K", 1, 3},
        {"outside plate library", Library::CTPlate, [] { return new CHVDialogUtils_CTPlateSubstUI; }, 0, 1,
         "DIC 80p,TOYO 0001", "", "DIC 80p,TOYO 0001", 1},
        {"outside coating library", Library::CTCoating, [] { return new CHVDialogUtils_CTCoatingColorSetupUI; }, 0, 1,
         "=R10G20B30", "DIC 80p", "=R10G20B30", 1},
        {"outside coating library cancelled", Library::CTCoating,
         [] { return new CHVDialogUtils_CTCoatingColorSetupUI; }, 0, 0, "x", "DIC 80p", "DIC 80p", 1},
        // The whole buffer without a zero: the adapter ends the text before the buffer's last byte.
        {"a full buffer without a zero", Library::CTPlate, [] { return new CHVDialogUtils_CTPlateSubstUI; }, 0, 1,
         std::string(2052, 'a'), "", std::string(2051, 'a'), 1},
        {"a full buffer ending in a double-byte character", Library::Spot,
         [] { return new CHVDialogUtils_SpotColorSubstUI; }, 0, 1, std::string(2050, 'a') + "\x82\xa0", "",
         std::string(2050, 'a'), 1},
    };
    // Case walk: a non-zero result (3 or -2) or changed 0 leaves the edit unchanged. Changed 1
    // with result 0 takes the answer, even an empty one.
    for (const AdapterCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogLibraryDoubleState& state = StateOf(c.library);
        state = {};
        state.result = c.result;
        state.changed = c.changed;
        std::copy(c.answer.begin(), c.answer.end(), state.answer);
        // The terminating zero is counted only when it fits. "=M10" gives length 5, while a
        // 2052-byte answer has no zero at all.
        state.answerLength = c.answer.size() + (c.answer.size() < 2052 ? 1 : 0);
        // For a full buffer of 'a' the adapter keeps 2051 bytes. When the last two bytes form one
        // double-byte character, keeping 2051 would split it, so the whole pair is dropped and
        // 2050 bytes remain.
        EXPECT_EQ(Press(c.make(), c.before), c.after);
        EXPECT_EQ(state.displayCalls, c.calls);
        // A button press always opens the dialog in mode 0.
        EXPECT_EQ(state.mode, 0);
        EXPECT_EQ(state.plate, c.plate);
        EXPECT_EQ(state.locale, 0x0411u); // the program's language: Japanese
        // The folder is the sheet's spot colour folder set in SetUp, whichever library is called.
        EXPECT_STREQ(state.folder, "/data/spot");
        // The library receives the edit's text from before the press.
        EXPECT_STREQ(state.text, c.before);
        EXPECT_EQ(state.logCalls, 0); // the sheet has no log folder
    }
}

TEST_F(DialogLibraryAdapterTest, AMissingOutsideLibraryOrEntryPointCallsNothing) {
    hv::testing::TempFolder empty(false);
    struct Case {
        const char* what;
        std::string folder;
        std::function<CHVDialogUtils*()> make;
    } cases[] = {
        {"no plate library", empty.Path(), [] { return new CHVDialogUtils_CTPlateSubstUI; }},
        {"no coating library", empty.Path(), [] { return new CHVDialogUtils_CTCoatingColorSetupUI; }},
        {"plate library without its entry point", DIALOG_DOUBLES_WITHOUT_ENTRY_FOLDER,
         [] { return new CHVDialogUtils_CTPlateSubstUI; }},
        {"log folder, then no entry point", DIALOG_DOUBLES_WITHOUT_ENTRY_FOLDER,
         [] { return new WithLogFolder<CHVDialogUtils_CTPlateSubstUI>; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder means the library cannot be loaded. The last two cases load a library
        // that lacks the display entry point.
        UseProgramFolder(c.folder);
        std::unique_ptr<CHVDialogUtils> adapter(c.make());
        adapter->SetText("DIC 80p");
        // -1 reports that no dialog ran, and the adapter's own text stays as it was set.
        EXPECT_EQ(adapter->DisplayDialog(&owner, 0), -1);
        EXPECT_EQ(std::string(LPCTSTR(adapter->GetText())), "DIC 80p");
        EXPECT_EQ(Press(c.make(), "DIC 80p"), "DIC 80p");
    }
    // Neither outside library's dialog was opened in any case.
    EXPECT_EQ(ctPlate.State()->displayCalls + ctCoating.State()->displayCalls, 0);
    // The library without the display entry point was given the log folder and stopped there.
    EXPECT_EQ(ctPlateWithoutEntry.State()->logCalls, 1);
    EXPECT_STREQ(ctPlateWithoutEntry.State()->logFolder, "/logs");
}

TEST_F(DialogLibraryAdapterTest, ALogFolderGoesFirstAndItsRefusalEndsTheRun) {
    struct Case {
        Library library;
        std::function<CHVDialogUtils*()> make;
        int logResult, run, displayCalls;
    } cases[] = {
        {Library::Spot, [] { return new WithLogFolder<CHVDialogUtils_SpotColorSubstUI>; }, 0, 0, 1},
        {Library::Plate, [] { return new WithLogFolder<CHVDialogUtils_CMYKPlateSubstUI>(2); }, 7, 7, 0},
        {Library::CTPlate, [] { return new WithLogFolder<CHVDialogUtils_CTPlateSubstUI>; }, 0, 0, 1},
        {Library::CTCoating, [] { return new WithLogFolder<CHVDialogUtils_CTCoatingColorSetupUI>; }, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.library));
        DialogLibraryDoubleState& state = StateOf(c.library);
        state = {};
        // A non-zero log result ends the run: Run returns it (7 or 1) and the dialog is never
        // displayed. A zero lets the dialog run once.
        state.logResult = c.logResult;
        std::unique_ptr<CHVDialogUtils> adapter(c.make());
        EXPECT_EQ(adapter->Run(&owner), c.run);
        // Every adapter sets the log folder exactly once before deciding whether to display.
        EXPECT_EQ(state.logCalls, 1);
        EXPECT_STREQ(state.logFolder, "/logs");
        EXPECT_EQ(state.displayCalls, c.displayCalls);
    }
}

TEST_F(DialogLibraryAdapterTest, AMissingEditDoesNothing) {
    CString text = "kept";
    // With no edit there is nothing to read or write: the string keeps "kept" and the library is
    // never called.
    EditTextWithDialogLibrary(nullptr, text, new CHVDialogUtils_SpotColorSubstUI, &owner);
    EXPECT_EQ(std::string(LPCTSTR(text)), "kept");
    EXPECT_EQ(g_spotLibrary.displayCalls, 0);
}

} // namespace
} // namespace pagetest
