// Loads each dialog library by path, as the main program does, and checks what it exports and how
// its entry points answer: the calls that end before any dialog is shown, and the dialogs run
// through the host's window layer with a scripted user.

#include "platform/base/cp932.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using DisplayDialog = int (*)(int, unsigned short, const char*, const char*, unsigned char*, char*);
using DisplayPlateDialog = int (*)(int, int, unsigned short, const char*, const char*, unsigned char*, char*);
using SetLogFolder = int (*)(const char*);

// A library path macro and the exact set of names the library must define dynamically.
struct Library {
    const char* path;
    std::set<std::string> exports;
};

const Library kLibraries[] = {
    {SPOT_LIBRARY_PATH, {"HVSpotColorSubstUIDisplayDialog", "HVSpotColorSubstUISetLogFolderPath"}},
    {PLATE_LIBRARY_PATH, {"HVCMYKPlateSubstUIDisplayDialog", "HVCMYKPlateSubstUISetLogFolderPath"}},
};

// The names of the functions and data a library defines for others, as the dynamic linker sees them.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
    std::set<std::string> names;
    // nm -D --defined-only lists the library's defined dynamic symbols, one per line as address,
    // type letter and name.
    std::string command = "nm -D --defined-only " + path;
    FILE* pipe = popen(command.c_str(), "r");
    // If the command cannot be started the set stays empty, and the comparison with the expected
    // exports then fails.
    if (!pipe)
        return names;
    std::array<char, 1024> line{};
    while (fgets(line.data(), int(line.size()), pipe)) {
        char type = 0;
        char name[900] = {};
        unsigned long long address = 0;
        // Lines that do not yield all three fields are skipped, and so are type 'A' symbols; %899s
        // keeps the name within the 900-byte buffer.
        if (std::sscanf(line.data(), "%llx %c %899s", &address, &type, name) == 3 && type != 'A')
            names.insert(name);
    }
    pclose(pipe);
    return names;
}

TEST(DialogLibraryExports, EachLibraryExportsOnlyItsEntryPoints) {
    for (const auto& library : kLibraries) {
        SCOPED_TRACE(library.path);
        // Compared for equality, so any extra exported symbol fails as well as a missing one.
        EXPECT_EQ(DefinedDynamicSymbols(library.path), library.exports);
        // RTLD_NOW resolves every undefined symbol at load, so an unresolved dependency gives a
        // null handle, and dlerror reports it.
        void* handle = dlopen(library.path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        for (const auto& name : library.exports)
            EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << name;
        dlclose(handle);
    }
}

TEST(DialogLibraryExports, SetLogFolderPathRefusesOnlyAnEmptyPath) {
    const struct {
        const char* library;
        const char* entry;
    } kEntries[] = {
        {SPOT_LIBRARY_PATH, "HVSpotColorSubstUISetLogFolderPath"},
        {PLATE_LIBRARY_PATH, "HVCMYKPlateSubstUISetLogFolderPath"},
    };
    for (const auto& e : kEntries) {
        SCOPED_TRACE(e.entry);
        void* handle = dlopen(e.library, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        auto set = reinterpret_cast<SetLogFolder>(dlsym(handle, e.entry));
        ASSERT_NE(set, nullptr);
        // Returns 1 for a null or an empty folder and 0 for a non-empty path.
        EXPECT_EQ(set(nullptr), 1);
        EXPECT_EQ(set(""), 1);
        EXPECT_EQ(set("/tmp/logs"), 0);
        dlclose(handle);
    }
}

TEST(DialogLibraryExports, SpotDialogRefusesNullPointersAndUnknownModesWithoutTouchingTheResult) {
    void* handle = dlopen(SPOT_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto display = reinterpret_cast<DisplayDialog>(dlsym(handle, "HVSpotColorSubstUIDisplayDialog"));
    ASSERT_NE(display, nullptr);

    // Sentinels: every refused call must leave the 7 and the 'unchanged' text as they were.
    unsigned char update = 7;
    char destination[2052] = "unchanged";
    // Each case has one null pointer, or a mode other than 0 and 1; mode 1 with a null folder is
    // refused too.
    const struct {
        int mode;
        const char* folder;
        const char* source;
        unsigned char* update;
        char* destination;
    } kCases[] = {
        {0, nullptr, "", &update, destination},         {0, "/nonexistent", nullptr, &update, destination},
        {0, "/nonexistent", "", nullptr, destination},  {0, "/nonexistent", "", &update, nullptr},
        {1, nullptr, "", &update, destination},         {2, "/nonexistent", "", &update, destination},
        {-1, "/nonexistent", "", &update, destination},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mode);
        // 0x0411 is the Japanese language id.
        EXPECT_EQ(display(c.mode, 0x0411, c.folder, c.source, c.update, c.destination), 1);
        EXPECT_EQ(update, 7);
        EXPECT_STREQ(destination, "unchanged");
    }
    dlclose(handle);
}

// One call of a dialog entry point and what it must leave behind.
struct DisplayCase {
    const char* name;
    int mode;
    int plate;
    const char* folder;
    const char* source;
    // When set, the entry point gets a null pointer instead of the local byte or buffer.
    bool nullUpdate;
    bool nullDestination;
    std::function<void(hv::ui::ScriptedWindow&)> user; // null: no dialog may open
    // Expected return: 1 for a refused call, 0 once the dialog has run.
    int result;
    // Expected byte at pUpdate afterwards: 1 when OK changed the text, 0 when the dialog ran
    // without a change, kUntouched when the call was refused.
    unsigned char update;
    std::string text; // the caller's buffer afterwards (UTF-8)
    // 0x0409 selects the English resources, as the English case shows.
    unsigned short language = 0x0411;
};

// A folder that does not exist, so the plate dialog finds no spot data and warns before it opens.
constexpr const char* kNoData = "/nonexistent-spot-folder";
constexpr unsigned char kUntouched = 7;
constexpr const char* kBefore = "unchanged";

// Runs every case against entry (which calls the library's export) and checks result, the byte at
// pUpdate and the caller's buffer; a case without a user fails when a dialog opens.
void RunDisplayCases(const std::vector<DisplayCase>& cases,
                     const std::function<int(const DisplayCase&, unsigned char*, char*)>& entry) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hv::ui::ScriptedDriver ui; // answers the warning of the missing spot-colour data
        if (c.user)
            ui.OnDialog(1000, c.user);
        unsigned char update = kUntouched;
        char destination[2052] = {};
        // Pre-filled so a refused or cancelled call can be shown to leave the buffer alone.
        std::strcpy(destination, kBefore);
        EXPECT_EQ(entry(c, c.nullUpdate ? nullptr : &update, c.nullDestination ? nullptr : destination), c.result);
        EXPECT_EQ(update, c.update);
        // The buffer holds CP932 text, converted to UTF-8 before the comparison.
        EXPECT_EQ(cp932::ToUtf8(destination), c.text);
        EXPECT_TRUE(ui.AllStepsUsed());
    }
}

void* OpenLibrary(const char* path) {
    // Kept loaded: its texts and dialog template stay registered with the host's window layer.
    return dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

// Reads the dialog title through the window layer into a 256-byte buffer and converts it from
// CP932 to UTF-8.
std::string Caption(hv::ui::ScriptedWindow& w) {
    char text[256] = {};
    ::GetWindowText(w.Handle(), text, int(sizeof text));
    return cp932::ToUtf8(text);
}

// The mode and pointer matrix of the entry points, up to the dialog's end.
std::vector<DisplayCase> CommonCases() {
    // Eight refusals return 1 without a dialog, among them a source 'A/B' with a forbidden
    // character. Two Cancel runs, in create and in reference mode, return 0 and set pUpdate to 0.
    return {
        {"null folder", 0, 0, nullptr, "", false, false, nullptr, 1, kUntouched, kBefore},
        {"null source", 0, 0, kNoData, nullptr, false, false, nullptr, 1, kUntouched, kBefore},
        {"null pUpdate", 0, 0, kNoData, "", true, false, nullptr, 1, kUntouched, kBefore},
        {"null destination", 0, 0, kNoData, "", false, true, nullptr, 1, kUntouched, kBefore},
        {"null folder, mode 1", 1, 0, nullptr, "", false, false, nullptr, 1, kUntouched, kBefore},
        {"mode 2", 2, 0, kNoData, "", false, false, nullptr, 1, kUntouched, kBefore},
        {"mode -1", -1, 0, kNoData, "", false, false, nullptr, 1, kUntouched, kBefore},
        {"source refused", 0, 0, kNoData, "A/B", false, false, nullptr, 1, kUntouched, kBefore},
        {"create, Cancel", 0, 0, kNoData, "", false, false, [](auto& w) { w.Click(IDCANCEL); }, 0, 0, kBefore},
        {"reference, Cancel", 1, 0, kNoData, "", false, false, [](auto& w) { w.Click(IDCANCEL); }, 0, 0, kBefore},
    };
}

TEST(DialogLibraryExports, PlateDialogAnswersTheModeAndPointerMatrix) {
    void* handle = OpenLibrary(PLATE_LIBRARY_PATH);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto display = reinterpret_cast<DisplayPlateDialog>(dlsym(handle, "HVCMYKPlateSubstUIDisplayDialog"));
    ASSERT_NE(display, nullptr);

    std::vector<DisplayCase> cases = CommonCases();
    // The plate argument selects the plate shown in the caption: 3 gives K, 9 gives CMYK and 2
    // gives Y, as the captions checked below show.
    const std::vector<DisplayCase> plateCases = {
        {"create, OK", 0, 3, kNoData, "", false, false,
         [](auto& w) {
             EXPECT_EQ(Caption(w), "K版置換・編集");
             // Control 1024 takes a spot name; OK returns it as the result text and sets pUpdate
             // to 1.
             w.SetText(1024, "Mine");
             w.Click(IDOK);
         },
         0, 1, "Mine"},
        {"edit, OK to CMYK", 0, 9, kNoData, "Mine", false, false,
         [](auto& w) {
             EXPECT_EQ(Caption(w), "CMYK版置換・編集");
             // Item 0 in control 1006 and 100 in control 1022 give '=C0M0Y0K100', with every other
             // value written as 0.
             w.Select(1006, 0);
             w.SetText(1022, "100");
             w.Click(IDOK);
         },
         0, 1, "=C0M0Y0K100"},
        {"edit, OK unchanged", 0, 1, kNoData, "=m20", false, false, [](auto& w) { w.Click(IDOK); }, 0, 0, kBefore},
        {"edit, Cancel", 0, 2, kNoData, "=C5", false, false, [](auto& w) { w.Click(IDCANCEL); }, 0, 0, kBefore},
        {"reference of CMYK, Cancel", 1, 0, kNoData, "=K100", false, false, [](auto& w) { w.Click(IDCANCEL); }, 0, 0,
         kBefore},
        {"English", 0, 2, kNoData, "", false, false,
         [](auto& w) {
             EXPECT_EQ(Caption(w), "Y Plate Substitution - Edit");
             w.Click(IDCANCEL);
         },
         0, 0, kBefore, 0x0409},
        {"a spot name with %", 0, 0, kNoData, "", false, false,
         [](auto& w) {
             // A name containing '%s' must come back literally as '100%s'.
             w.SetText(1024, "100%s");
             w.Click(IDOK);
         },
         0, 1, "100%s"},
    };
    // Common cases first, then the plate cases, all run by the same helper.
    cases.insert(cases.end(), plateCases.begin(), plateCases.end());
    RunDisplayCases(cases, [&](const DisplayCase& c, unsigned char* update, char* destination) {
        return display(c.mode, c.plate, c.language, c.folder, c.source, update, destination);
    });
}

TEST(DialogLibraryExports, PlateDialogWarnsOfMissingSpotDataAndStillOpens) {
    void* handle = OpenLibrary(PLATE_LIBRARY_PATH);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto display = reinterpret_cast<DisplayPlateDialog>(dlsym(handle, "HVCMYKPlateSubstUIDisplayDialog"));
    ASSERT_NE(display, nullptr);
    hv::ui::ScriptedDriver ui;
    bool opened = false;
    // The handler records that the dialog opened after the warning box was answered.
    ui.OnDialog(1000, [&](auto& w) {
        opened = true;
        w.Click(IDCANCEL);
    });
    unsigned char update = kUntouched;
    char destination[2052] = {};
    // Mode 0, plate 0, Japanese, a missing data folder and an empty source; the call still ends in
    // Cancel and returns 0.
    EXPECT_EQ(display(0, 0, 0x0411, kNoData, "", &update, destination), 0);
    EXPECT_TRUE(opened);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    const auto& box = ui.MessageBoxes()[0];
    EXPECT_EQ(box.TextUtf8(), "特色情報が見つかりません。特色のカラーサンプルは表示されません。");
    EXPECT_EQ(box.CaptionUtf8(), "警告");
    // The box's type is MB_OK alone, with no icon flag.
    EXPECT_EQ(box.type, UINT(MB_OK));
}

TEST(DialogLibraryExports, SpotDialogAnswersTheModeAndPointerMatrix) {
    void* handle = OpenLibrary(SPOT_LIBRARY_PATH);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto display = reinterpret_cast<DisplayDialog>(dlsym(handle, "HVSpotColorSubstUIDisplayDialog"));
    ASSERT_NE(display, nullptr);

    std::vector<DisplayCase> cases = CommonCases();
    // The spot dialog adds only a Cancel on an existing 'A=B' text.
    cases.push_back(
        {"edit, Cancel", 0, 0, kNoData, "A=B", false, false, [](auto& w) { w.Click(IDCANCEL); }, 0, 0, kBefore});
    RunDisplayCases(cases, [&](const DisplayCase& c, unsigned char* update, char* destination) {
        // The spot entry point takes no plate argument, so c.plate is not used here.
        return display(c.mode, 0x0411, c.folder, c.source, update, destination);
    });
}

} // namespace
