#include "platform/base/profile.h"
#include "tests/support/Files.h"
#include "tests/support/Memory.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

using hv::testing::ReadBytes;
using hv::testing::TempFolder;

namespace {

std::string Get(const std::string& file, const char* section, const char* key, const char* def = "DEF") {
    char buffer[256];
    const DWORD n = GetPrivateProfileString(section, key, def, buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(n, std::strlen(buffer));
    return buffer;
}

std::vector<std::string> SplitList(const char* buffer) {
    std::vector<std::string> names;
    for (const char* p = buffer; *p; p += std::strlen(p) + 1)
        names.emplace_back(p);
    return names;
}

} // namespace

TEST(Profile, NamesIgnoreCaseAndMissingKeysGiveTheDefault) {
    TempFolder tmp;
    const std::string ini = tmp.Write("HV_Varnex.INI", "; comment\r\n[Settings]\r\nFILEPATH = /home/u/docs \r\n"
                                                       "Quoted=\" a b \"\r\nEmpty=\r\n[Other]\nKey=other\n");
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        std::string expected;
    } cases[] = {
        {"settings", "filepath", "", "/home/u/docs"}, // trimmed, found without regard to case
        {"SETTINGS", " FilePath ", "", "/home/u/docs"},
        {"Settings", "Quoted", "", " a b "},               // enclosing quotes removed
        {"Settings", "Empty", "DEF", ""},                  // present but empty: not the default
        {"Settings", "Missing", "fallback  ", "fallback"}, // trailing blanks of the default go
        {"Nothing", "FILEPATH", "d", "d"},
        {"other", "KEY", "", "other"}, // LF-only lines read as well
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(ini, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(Get(tmp / "none.ini", "Settings", "FILEPATH", "d"), "d");
}

TEST(Profile, IntegersFollowTheWindowsReading) {
    TempFolder tmp;
    const std::string ini = tmp.Write("a.ini", "[S]\nDec=42\nNeg=-3\nHex=0x1F\nText=abc\nLead= 7xyz\nEmpty=\n");
    struct Case {
        const char* key;
        UINT expected;
    } cases[] = {{"Dec", 42}, {"Neg", UINT(-3)}, {"Hex", 31}, {"Text", 0}, {"Lead", 7}, {"Empty", 99}, {"None", 99}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileInt("S", c.key, 99, ini.c_str()), c.expected) << c.key;
}

TEST(Profile, WritesKeepOtherLinesAndReplaceTheFileAtomically) {
    TempFolder tmp;
    const std::string ini =
        tmp.Write("a.ini", "; keep me\r\n[Settings]\r\nFilePath=old\r\nUnknown=1\r\n\r\n[Z]\r\nk=v\r\n");
    EXPECT_TRUE(WritePrivateProfileString("SETTINGS", "FILEPATH", "new", ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Added", "\x95\x5C", ini.c_str())); // CP932 bytes as they are
    EXPECT_TRUE(WritePrivateProfileString("New", "k", "1", ini.c_str()));
    EXPECT_EQ(ReadBytes(ini), "; keep me\r\n[Settings]\r\nFilePath=new\r\nUnknown=1\r\nAdded=\x95\x5C\r\n\r\n"
                              "[Z]\r\nk=v\r\n\r\n[New]\r\nk=1\r\n");
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Unknown", nullptr, ini.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("z", nullptr, nullptr, ini.c_str()));
    EXPECT_EQ(ReadBytes(ini), "; keep me\r\n[Settings]\r\nFilePath=new\r\nAdded=\x95\x5C\r\n\r\n[New]\r\nk=1\r\n");

    // A file that can't be replaced: FALSE, and the old one stays.
    std::filesystem::create_directory(tmp / "dir.ini");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", (tmp / "dir.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", (tmp / "missing/a.ini").c_str()));

    // A value with a line break would forge lines of its own (a folder name may hold one): refused.
    const std::string before = ReadBytes(ini);
    EXPECT_FALSE(WritePrivateProfileString("Settings", "FILEPATH", "/x\n[Evil]\nk=1", ini.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("Settings", "A\rB", "v", ini.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ReadBytes(ini), before);

    // A new file is created.
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", (tmp / "fresh.ini").c_str()));
    EXPECT_EQ(ReadBytes(tmp / "fresh.ini"), "[S]\r\nk=v\r\n");
}

TEST(Profile, ListsAndShortBuffers) {
    TempFolder tmp;
    const std::string ini = tmp.Write("a.ini", "[One]\na=1\nb=2\n[Two]\nlong=\x95\x5C\x95\x5C\n");
    char buffer[64];
    GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, ini.c_str());
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"One", "Two"}));
    GetPrivateProfileString("one", nullptr, "", buffer, sizeof buffer, ini.c_str());
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"a", "b"}));
    GetPrivateProfileSection("One", buffer, sizeof buffer, ini.c_str());
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"a=1", "b=2"}));
    // A cut never splits a double-byte character.
    char small[4];
    EXPECT_EQ(GetPrivateProfileString("Two", "long", "", small, sizeof small, ini.c_str()), 2u);
    EXPECT_STREQ(small, "\x95\x5C");
}

TEST(Profile, NamesEndingInALoneLeadByteAreRefused) {
    // Symptom: such a name was written, but the reader took the "]" or "=" after it as the second byte
    // of a character, never found it again and every further write appended another copy.
    TempFolder tmp;
    const std::string ini = tmp.Write("a.ini", "[S]\r\nk=v\r\n");
    struct Case {
        const char* section;
        const char* key;
    } cases[] = {{"A\x81", "k"}, {"S", "k\x95"}, {"S", "k\x81 "}, {"\x81\x40\x88", nullptr}};
    for (const Case& c : cases) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, "x", ini.c_str())) << c.section;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << c.section;
    }
    EXPECT_EQ(ReadBytes(ini), "[S]\r\nk=v\r\n");
    // Whole double-byte characters, also one whose second byte is "\\", are written and found again.
    for (const char* name : {"\x95\x5C", "a\x81\x40"}) {
        EXPECT_TRUE(WritePrivateProfileString(name, name, "1", ini.c_str()));
        EXPECT_EQ(Get(ini, name, name), "1");
    }
}

TEST(Profile, LargeFilesTakeMemoryOfTheirSizeAndListInOnePass) {
    // Symptom: each byte of the file held about 210 bytes while read (16 MiB of empty lines took
    // 3.4 GB), and listing the keys of a section rescanned the section for every key.
    TempFolder tmp;
    const std::size_t size = hv::kMaxProfileFileSize - 16; // the largest file the reader takes
    const std::string blank = tmp.Write("blank.ini", std::string(size - 8, '\n') + "[S]\nk=1\n");
    const long long growth = hv::testing::PeakMemoryGrowth([&] {
        if (Get(blank, "S", "k") != "1" || !WritePrivateProfileString("S", "k", "2", blank.c_str()))
            std::abort();
    });
    ASSERT_GE(growth, 0) << "the peak cannot be measured here";
    EXPECT_LT(growth, 16 * (long long)size);

    std::string keys = "[S]\n";
    for (int i = 0; i < 80000; ++i)
        keys += "key" + std::to_string(i) + "=1\n";
    const std::string many = tmp.Write("keys.ini", keys);
    std::vector<char> buffer(4 << 20);
    const DWORD n = GetPrivateProfileString("S", nullptr, "", buffer.data(), DWORD(buffer.size()), many.c_str());
    EXPECT_GT(n, 80000u * 5);
    EXPECT_STREQ(buffer.data() + n - 9, "key79999");
}

TEST(Profile, ApplicationProfileIsBoundToOneFile) {
    TempFolder tmp;
    hv::SetAppProfileFile("");
    EXPECT_STREQ(hv::GetAppProfileString("Settings", "FILEPATH", "def"), "def");
    EXPECT_FALSE(hv::WriteAppProfileString("Settings", "FILEPATH", "x"));
    hv::SetAppProfileFile((tmp / "HV_Varnex.INI").c_str());
    EXPECT_TRUE(hv::WriteAppProfileString("Settings", "JOBSAVEPATH", "/home/u/jobs"));
    EXPECT_TRUE(hv::WriteAppProfileInt("Settings", "Count", -5));
    EXPECT_STREQ(hv::GetAppProfileString("settings", "jobsavepath"), "/home/u/jobs");
    EXPECT_EQ(int(hv::GetAppProfileInt("Settings", "Count", 0)), -5);
    EXPECT_EQ(hv::GetAppProfileInt("Settings", "Missing", 7), 7u);
    hv::SetAppProfileFile("");
}

TEST(Profile, TheLogSettingsFileLiesInTheCommonApplicationDataFolder) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp / "home/.local/share");
    EXPECT_EQ(GetLogSettingsFile(), CString((tmp.Path() + "/home/.local/share/HVSVR.ini").c_str()));
}
