/*
 * Exercises the file-lock and shared append-file wrappers against a temporary folder. The lock
 * test takes one folder path with two FileLock objects and a forked child. It then checks that
 * releasing the first holder lets the second in, and that a missing folder fails with a not-found
 * error. The append test opens one file twice and interleaves appends from both. It then renames
 * the file away to check staleness detection, reopening, truncation and behaviour after Close.
 */
#include "platform/base/files.h"
#include "platform/base/sharedfile.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using hv::testing::TempFolder;

TEST(FileLock, ExcludesEveryOtherHolderOfTheSamePath) {
    TempFolder tmp;
    const CString folder = tmp.Path().c_str();
    hv::FileLock first(folder), second(folder);
    ASSERT_TRUE(first.Lock(0));
    EXPECT_TRUE(first.Lock(0)); // taking it again is no second holder
    EXPECT_FALSE(second.Lock(0));
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);

    // Another process waits as well, although it inherited the first holder's descriptor.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status: 0 means its inherited lock object was refused,
    // which the parent checks below. _exit keeps the child from running the parent's test
    // teardown.
    if (child == 0)
        _exit(first.Lock(0) ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.Unlock();
    EXPECT_TRUE(second.Lock(0));
    second.Unlock();

    hv::FileLock missing((tmp / "no-such-folder").c_str());
    EXPECT_FALSE(missing.Lock(0));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(SharedAppendFile, AppendsAtTheEndAndNoticesARenameUnderIt) {
    TempFolder tmp;
    const CString path = (tmp / "a.log").c_str();
    hv::SharedAppendFile one, two;
    ASSERT_TRUE(one.Open(path));
    ASSERT_TRUE(two.Open(path));
    EXPECT_TRUE(one.Append("first\n"));
    EXPECT_TRUE(two.Append("second\n")); // at the end, not at its own position 0
    EXPECT_TRUE(one.Append("third\n"));
    EXPECT_EQ(hv::testing::ReadBytes(tmp / "a.log"), "first\nsecond\nthird\n");
    ULONGLONG size = 0;
    ASSERT_TRUE(two.GetSize(size));
    // The three lines are 6 + 7 + 6 = 19 bytes, and the second object sees the size the first
    // object's appends produced.
    EXPECT_EQ(size, 19u);

    EXPECT_FALSE(one.IsStale());
    ASSERT_TRUE(MoveFileEx(path, (tmp / "a.log.bak").c_str(), MOVEFILE_REPLACE_EXISTING));
    // Once the path names a different file than the one held open, IsStale reports it. The handle
    // still refers to the renamed file.
    EXPECT_TRUE(one.IsStale());
    ASSERT_TRUE(one.Open(path));
    EXPECT_FALSE(one.IsStale());
    EXPECT_TRUE(one.Append("new\n"));
    // The reopened path is a new empty file, so only this append is in it; the earlier lines went
    // with a.log.bak.
    EXPECT_EQ(hv::testing::ReadBytes(tmp / "a.log"), "new\n");

    ASSERT_TRUE(one.Truncate());
    EXPECT_EQ(hv::testing::ReadBytes(tmp / "a.log"), "");
    one.Close();
    EXPECT_FALSE(one.Append("x"));
    // Open does not create a missing parent folder, so this path fails.
    EXPECT_FALSE(one.Open((tmp / "missing/a.log").c_str()));
}
