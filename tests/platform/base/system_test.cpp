/*
 * Covers the system-information emulations: known folders under HOME and the XDG variables, OS
 * version reporting with an override, and user and computer names. It also covers module paths,
 * library loading confined to one module's folder, registered version resources, time conversion
 * and formatting, and locale language abbreviations. The expected paths rely on TempFolder(true)
 * giving a HOME inside the temporary folder. The module tests rely on the test program being
 * base_tests with libhvbase_probe.so beside it.
 */
#include "platform/base/files.h"
#include "platform/base/localeinfo.h"
#include "platform/base/module.h"
#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "tests/support/TempFolder.h"
#include "platform/base/timeutil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

using hv::testing::TempFolder;

TEST(KnownFolders, FollowHomeAndXdgAndAreCreatedOnRequest) {
    TempFolder tmp(true);
    CString folder;
    EXPECT_FALSE(hv::GetKnownFolder(hv::KnownFolder::CommonAppData, false, folder)); // not made yet
    // With create set to true the folder is made, so the call that just failed now succeeds and
    // the folder exists on disk.
    ASSERT_TRUE(hv::GetKnownFolder(hv::KnownFolder::CommonAppData, true, folder));
    EXPECT_EQ(folder, CString((tmp.Path() + "/home/.local/share").c_str()));
    EXPECT_TRUE(hv::IsFolder(folder));

    char path[MAX_PATH];
    // Without CSIDL_FLAG_CREATE the missing Documents folder gives E_FAIL; with the flag the
    // folder is made and its path returned.
    EXPECT_EQ(SHGetFolderPath(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, 0, path), E_FAIL);
    ASSERT_EQ(SHGetFolderPath(nullptr, CSIDL_COMMON_DOCUMENTS | CSIDL_FLAG_CREATE, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::string(path), tmp.Path() + "/home/Documents");

    // Without XDG variables the defaults under HOME apply.
    unsetenv("XDG_DATA_HOME");
    // The default path equals the one found before, and since that folder already exists, no
    // creation is needed.
    ASSERT_TRUE(hv::GetKnownFolder(hv::KnownFolder::CommonAppData, false, folder));
    EXPECT_EQ(folder, CString((tmp.Path() + "/home/.local/share").c_str()));
}

TEST(SystemInfo, VersionUserAndAdministrator) {
    OSVERSIONINFO info;
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_TRUE(info.dwMajorVersion > 6 || (info.dwMajorVersion == 6 && info.dwMinorVersion >= 2));
    // SetOsVersion overrides what GetVersionEx reports; it is then set to 10.0.19045 so later
    // tests do not see 5.1.
    hv::SetOsVersion(5, 1, 2600);
    GetVersionEx(&info);
    EXPECT_EQ(info.dwMajorVersion, 5u);
    EXPECT_EQ(info.dwMinorVersion, 1u);
    hv::SetOsVersion(10, 0, 19045);

    char name[129];
    DWORD size = sizeof name;
    ASSERT_TRUE(GetUserName(name, &size));
    // On success the size written back is the name's length without the terminator.
    EXPECT_EQ(size, std::strlen(name));
    EXPECT_GT(size, 0u);
    char tiny[1];
    DWORD tinySize = sizeof tiny;
    EXPECT_FALSE(GetUserName(tiny, &tinySize));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // On a too-small buffer the size written back is the one needed, terminator included.
    EXPECT_EQ(tinySize, std::strlen(name) + 1);
    EXPECT_EQ(hv::IsUserAdministrator(), geteuid() == 0);

    char computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD computerSize = sizeof computer;
    ASSERT_TRUE(GetComputerName(computer, &computerSize)); // fits however long the host name is
    // The computer name is expected to hold no lowercase letter and no dot.
    EXPECT_EQ(std::string(computer).find_first_of("abcdefghijklmnopqrstuvwxyz."), std::string::npos);
}

TEST(Modules, ProgramPathAndLibrariesFromItsFolderOnly) {
    const CString program = hv::GetProgramPath();
    EXPECT_EQ(hv::GetPathFileName(program), CString("base_tests"));
    char buffer[MAX_PATH * 4];
    // A null module gives the program's own path, and the return value is its length without the
    // terminator.
    EXPECT_EQ(GetModuleFileName(nullptr, buffer, sizeof buffer), DWORD(program.GetLength()));
    EXPECT_EQ(CString(buffer), program);
    EXPECT_EQ(hv::GetProgramModuleName(), "base_tests");

    struct Case {
        const char* name;
        const char* file;
    } names[] = {{"HV_CTPlateSubstUI.dll", "libHV_CTPlateSubstUI.so"},
                 {"hvmorvcp.DLL", "libhvmorvcp.so"},
                 {"libx.so", "libx.so"},
                 {"plain", "libplain.so"},
                 {"../evil.dll", ""},
                 {"sub/x.dll", ""},
                 {"C:\\x.dll", ""},
                 {"", ""}};
    // Names ending in .dll in any case become lib<name>.so, a name already ending in .so is kept,
    // and a bare name gains lib and .so. A directory part, a drive prefix or an empty name gives
    // an empty string.
    for (const auto& c : names)
        EXPECT_EQ(hv::LibraryFileName(c.name), CString(c.file)) << c.name;

    // The .dll name is mapped as above and looked for beside the program only.
    HMODULE probe = hv::LoadLibraryFromModuleFolder("hvbase_probe.dll");
    ASSERT_NE(probe, nullptr);
    auto answer = reinterpret_cast<int (*)()>(GetProcAddress(probe, "HvProbeAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(probe, "NoSuchSymbol"), nullptr);
    // A missing symbol gives null and sets ERROR_PROC_NOT_FOUND.
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    // GetModulePathOf maps an address inside a loaded library back to that library's file path.
    EXPECT_EQ(hv::GetModulePathOf(reinterpret_cast<const void*>(answer)),
              hv::GetProgramFolder() + "libhvbase_probe.so");
    ASSERT_GT(GetModuleFileName(probe, buffer, sizeof buffer), 0u);
    EXPECT_EQ(hv::GetPathFileName(buffer), CString("libhvbase_probe.so"));
    EXPECT_TRUE(FreeLibrary(probe));

    EXPECT_EQ(hv::LoadLibraryFromModuleFolder("no_such_module.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    // A name with a parent-directory part is refused with ERROR_INVALID_NAME.
    EXPECT_EQ(LoadLibrary("../bin/libhvbase_probe.so"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
}

TEST(Modules, ALibraryLoadsItsNeighboursFromItsOwnFolderOnly) {
    TempFolder tmp;
    const std::string probe = std::string(hv::GetProgramFolder()) + "libhvbase_probe.so";
    std::filesystem::create_directories(tmp / "lib");
    // The copy sits in a folder without the probe, so a lookup relative to the copy can be told
    // apart from one beside the program.
    std::filesystem::copy_file(probe, tmp / "lib/libhvcopy.so");
    HMODULE copy = LoadLibrary((tmp / "lib/libhvcopy.so").c_str());
    ASSERT_NE(copy, nullptr);
    const void* inCopy = reinterpret_cast<const void*>(GetProcAddress(copy, "HvProbeAnswer"));
    ASSERT_NE(inCopy, nullptr);

    // The probe lies beside the program, not beside the copy; nor is the search path asked.
    EXPECT_EQ(hv::LoadLibraryFromFolderOf(inCopy, "hvbase_probe.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(hv::LoadLibraryFromFolderOf(inCopy, "c.dll"), nullptr);
    EXPECT_EQ(hv::LoadLibraryFromFolderOf(inCopy, "../bin/hvbase_probe.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);

    // Once the probe lies beside the copy, the same call finds it there. GetModuleFileName then
    // gives the canonical path of that file, not the one in the program's folder.
    std::filesystem::copy_file(probe, tmp / "lib/libhvbase_probe.so");
    HMODULE neighbour = hv::LoadLibraryFromFolderOf(inCopy, "hvbase_probe.dll");
    ASSERT_NE(neighbour, nullptr);
    char buffer[MAX_PATH];
    ASSERT_GT(GetModuleFileName(neighbour, buffer, sizeof buffer), 0u);
    EXPECT_EQ(std::string(buffer), std::filesystem::canonical(tmp / "lib/libhvbase_probe.so").string());
    EXPECT_TRUE(FreeLibrary(neighbour));
    EXPECT_TRUE(FreeLibrary(copy));
}

TEST(Modules, VersionResources) {
    hv::VersionResource version;
    version.fileVersionMS = 0x00070000;
    // The second string is given as UTF-8 source text and comes back from GetVersionString as the
    // byte sequence checked below.
    version.strings = {{"FileVersion", "7. 0. 0. 22"}, {"ProductName", "印刷"}};
    hv::RegisterVersionResource("HV_Test", version);
    // Module names match without regard to case: registered as HV_Test, found as hv_test.
    EXPECT_STREQ(hv::GetVersionString("hv_test", "FileVersion"), "7. 0. 0. 22");
    EXPECT_EQ(hv::GetVersionString("HV_Test", "ProductName"), CString("\x88\xF3\x8D\xFC"));
    // An unknown key gives an empty string rather than an error.
    EXPECT_TRUE(hv::GetVersionString("HV_Test", "Missing").IsEmpty());
    hv::VersionResource found;
    EXPECT_FALSE(hv::FindVersionResource("Other", found));
}

TEST(Time, SystemTimesFileTimesAndFormatting) {
    // Field order is year, month, day of week, day, hour, minute, second, milliseconds; the day of
    // week passed in is 0 and the round trip fills it in.
    SYSTEMTIME st{2026, 12, 0, 14, 13, 5, 9, 321};
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, 2026);
    EXPECT_EQ(back.wDayOfWeek, 1); // a Monday
    EXPECT_EQ(back.wMilliseconds, 321);
    // Seconds since 1970 in UTC for 2026-12-14 13:05:09, with the 321 milliseconds dropped.
    EXPECT_EQ(hv::FileTimeToTimeT(ft), 1797253509);
    // February has no 30th, so the conversion is refused.
    SYSTEMTIME bad{2026, 2, 0, 30, 0, 0, 0, 0};
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));

    const CTime t(2026, 1, 2, 3, 4, 5);
    EXPECT_STREQ(t.Format("%Y/%m/%d %H:%M:%S"), "2026/01/02 03:04:05");
    EXPECT_EQ(t.GetDayOfWeek(), 6); // Friday; 1 is Sunday
    // The difference of two CTime values is a span; the same hour one calendar day later is 1 day.
    EXPECT_EQ((CTime(2026, 1, 3, 3, 4, 5) - t).GetDays(), 1);

    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_LE(now.wMilliseconds, 999);
    EXPECT_GE(now.wYear, 2024);
    const DWORD a = GetTickCount(), b = GetTickCount();
    // Two tick counts read in a row must not go backwards.
    EXPECT_LE(a, b);
}

TEST(LocaleInfo, LanguageAbbreviationsAsWindowsGivesThem) {
    const struct {
        LCID locale;
        const char* abbreviation;
    } cases[] = {{1041, "JPN"}, {1033, "ENU"}, {2057, "ENG"}, {1036, "FRA"}, {2052, "CHS"}, {0x10411, "JPN"}};
    for (const auto& c : cases)
        EXPECT_EQ(hv::LanguageAbbreviation(LANGID(c.locale & 0xFFFF)), CString(c.abbreviation)) << c.locale;
    char buffer[8];
    // The count includes the terminator: three letters plus one gives 4.
    EXPECT_EQ(GetLocaleInfo(1041, LOCALE_SABBREVLANGNAME, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "JPN");
    // A null buffer with size 0 asks only for the size needed.
    EXPECT_EQ(GetLocaleInfo(1041, LOCALE_SABBREVLANGNAME, nullptr, 0), 4);
    EXPECT_EQ(GetLocaleInfo(1041, LOCALE_SABBREVLANGNAME, buffer, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // An unknown locale gives 0, and LanguageAbbreviation gives an empty string for it.
    EXPECT_EQ(GetLocaleInfo(0x7777, LOCALE_SABBREVLANGNAME, buffer, sizeof buffer), 0);
    EXPECT_TRUE(hv::LanguageAbbreviation(0x7777).IsEmpty());
}
