#include "platform/base/files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Symptom: an empty path (a field left empty) matched the first file of the working folder.
TEST(FileFind, AnEmptyPatternFindsNothingWhileNoPatternFindsEverything) {
    hv::testing::TempFolder folder;
    folder.Write("a.pdf", "%PDF");
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(""));
    EXPECT_TRUE(finder.FindFile(nullptr));
    finder.FindNextFile();
    EXPECT_STREQ(finder.GetFileName(), "a.pdf");
    EXPECT_EQ(chdir(saved), 0);
}

} // namespace
