/*
 * Checks that owner-only writes leave a file readable and writable by its owner alone (0600), for
 * a replaced file, a file created through Open, and the bound application profile, each in its own
 * temporary folder.
 */
#include "platform/base/files.h"
#include "platform/base/profile.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using hv::testing::TempFolder;

namespace {

unsigned Mode(const std::string& path) {
    struct stat st {};
    // Keeps only the permission bits, so the file-type bits stay out of comparisons. A failed stat
    // gives 0, which fails every 0600 check.
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

} // namespace

TEST(OwnerOnlyFiles, ReplacementIsTheOwnersAloneWhateverTheOldFileAllowed) {
    TempFolder tmp;
    const std::string fresh = tmp / "fresh.vxC";
    ASSERT_TRUE(hv::ReplaceFileContents(fresh.c_str(), "login", true));
    EXPECT_EQ(Mode(fresh), 0600u);

    const std::string old = tmp.Write("old.vxC", "before");
    // The old file lets others read it, so 0600 afterwards shows the replacement does not inherit
    // the old mode.
    std::filesystem::permissions(old, std::filesystem::perms(0644));
    ASSERT_TRUE(hv::ReplaceFileContents(old.c_str(), "login", true));
    EXPECT_EQ(Mode(old), 0600u);
    EXPECT_EQ(hv::testing::ReadBytes(old), "login");

    // Without the flag a file keeps the mode it had.
    const std::string shared = tmp.Write("shared.txt", "before");
    std::filesystem::permissions(shared, std::filesystem::perms(0644));
    ASSERT_TRUE(hv::ReplaceFileContents(shared.c_str(), "after"));
    EXPECT_EQ(Mode(shared), 0644u);
}

TEST(OwnerOnlyFiles, OpenThatCreatesMakesTheFileTheOwnersAlone) {
    TempFolder tmp;
    const std::string path = tmp / "created.bin";
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeOwnerOnly));
    file.Close();
    EXPECT_EQ(Mode(path), 0600u);
}

TEST(OwnerOnlyFiles, ApplicationProfileMarkedOwnerOnlyIsWrittenSo) {
    TempFolder tmp;
    const std::string ini = tmp / "HV_Varnex.INI";
    const std::string other = tmp / "Other.INI";
    hv::SetAppProfileFile(ini.c_str(), true);
    EXPECT_TRUE(hv::WriteAppProfileString("Settings", "FILEPATH", "/home/u"));
    // Writes the same key to another file through the general call, so any 0600 must come from the
    // binding, not the key.
    EXPECT_TRUE(WritePrivateProfileString("Settings", "FILEPATH", "/home/u", other.c_str()));
    // Unbinds the profile so the owner-only binding does not carry into later tests.
    hv::SetAppProfileFile("", false);
    EXPECT_EQ(Mode(ini), 0600u);
    EXPECT_NE(Mode(other), 0600u) << "only the application's profile holds a login";
}
