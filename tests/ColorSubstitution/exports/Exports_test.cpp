// Loads each dialog library by path, as the main program does, and checks what it exports and how
// its entry points answer the calls that end before any dialog is shown.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>

namespace {

using DisplayDialog = int (*)(int, unsigned short, const char*, const char*, unsigned char*, char*);
using SetLogFolder = int (*)(const char*);

struct Library {
    const char* path;
    std::set<std::string> exports;
};

const Library kLibraries[] = {
    {SPOT_LIBRARY_PATH, {"HVSpotColorSubstUIDisplayDialog", "HVSpotColorSubstUISetLogFolderPath"}},
    {PLATE_LIBRARY_PATH, {"HVCMYKPlateSubstUISetLogFolderPath"}},
};

// The names of the functions and data a library defines for others, as the dynamic linker sees them.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
    std::set<std::string> names;
    std::string command = "nm -D --defined-only " + path;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return names;
    std::array<char, 1024> line{};
    while (fgets(line.data(), int(line.size()), pipe)) {
        char type = 0;
        char name[900] = {};
        unsigned long long address = 0;
        if (std::sscanf(line.data(), "%llx %c %899s", &address, &type, name) == 3 && type != 'A')
            names.insert(name);
    }
    pclose(pipe);
    return names;
}

TEST(DialogLibraryExports, EachLibraryExportsOnlyItsEntryPoints) {
    for (const auto& library : kLibraries) {
        SCOPED_TRACE(library.path);
        EXPECT_EQ(DefinedDynamicSymbols(library.path), library.exports);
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

    unsigned char update = 7;
    char destination[2052] = "unchanged";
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
        EXPECT_EQ(display(c.mode, 0x0411, c.folder, c.source, c.update, c.destination), 1);
        EXPECT_EQ(update, 7);
        EXPECT_STREQ(destination, "unchanged");
    }
    dlclose(handle);
}

} // namespace
