// Files a user or a server hands us, and files that hold a secret: special files, sizes, modes,
// links, leftovers and long paths.

#include "platform/base/files.h"
#include "platform/base/profile.h"
#include "platform/base/report.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using hv::testing::ReadBytes;
using hv::testing::TempFolder;

namespace {

unsigned Mode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the umask for one scope.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(umask(mask)) {}
    ~Umask() { umask(old_); }

private:
    mode_t old_;
};

} // namespace

TEST(BoundedReader, RefusesSpecialFilesAndFilesOverTheCapWithoutBlocking) {
    // Symptom: "/dev/zero" made std::bad_alloc escape the loader, and a FIFO blocked it for ever
    // (the size came from stat of the path, then an unbounded read by path).
    TempFolder tmp(false);
    const std::string fifo = tmp / "x.vxC";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(tmp / "folder");
    const struct {
        std::string path;
        ULONGLONG cap;
        bool read;
        DWORD error;
        std::string contents;
    } cases[] = {
        {tmp.Write("small", "12345"), 5, true, ERROR_SUCCESS, "12345"},
        {tmp.Write("empty", ""), 5, true, ERROR_SUCCESS, ""},
        {tmp.Write("over", "123456"), 5, false, ERROR_FILE_TOO_LARGE, ""},
        {fifo, 5, false, ERROR_BAD_FILE_TYPE, ""},
        {"/dev/zero", 5, false, ERROR_BAD_FILE_TYPE, ""},
        {"/dev/null", 5, false, ERROR_BAD_FILE_TYPE, ""},
        {tmp / "folder", 5, false, ERROR_ACCESS_DENIED, ""},
        {tmp / "missing", 5, false, ERROR_FILE_NOT_FOUND, ""},
    };
    for (const auto& c : cases) {
        std::string contents = "stale";
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(hv::ReadRegularFile(c.path.c_str(), c.cap, contents), c.read) << c.path;
        if (!c.read) {
            EXPECT_EQ(GetLastError(), c.error) << c.path;
        }
        EXPECT_EQ(contents, c.contents) << c.path;
    }
    std::string contents;
    EXPECT_FALSE(hv::ReadFileContents(fifo.c_str(), contents)) << "the uncapped form keeps the other rules";
    EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE);
}

TEST(BoundedReader, FileOpenedRegularOnlyStopsAtItsReadLimit) {
    TempFolder tmp(false);
    const std::string fifo = tmp / "pages";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(fifo.c_str(), CFile::modeRead | CFile::modeRegularOnly, &error));
    EXPECT_EQ(error.m_lOsError, LONG(ERROR_BAD_FILE_TYPE));
    char text[256];
    ASSERT_TRUE(error.GetErrorMessage(text, sizeof text));
    EXPECT_NE(std::string(text).find("pages"), std::string::npos) << text;

    for (const std::string& bytes : {std::string(10, 'a'), std::string(11, 'a')}) {
        const std::string path = tmp.Write("data", bytes);
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::modeRegularOnly));
        file.SetReadLimit(10);
        char buffer[64];
        if (bytes.size() == 10) {
            EXPECT_EQ(file.Read(buffer, sizeof buffer), 10u);
            EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
        } else {
            try {
                file.Read(buffer, sizeof buffer);
                ADD_FAILURE() << "a file past the limit was read";
            } catch (CFileException* e) {
                EXPECT_EQ(e->m_lOsError, LONG(ERROR_FILE_TOO_LARGE));
                e->Delete();
            }
        }
        file.Abort();
    }
}

TEST(AtomicReplace, ModesFollowTheUmaskTheOldFileOrTheSecret) {
    // Symptom: every new file got 0644 whatever the umask, so a settings file with a proxy login in
    // a shared folder was readable by every account.
    TempFolder tmp(false);
    const struct {
        const char* name;
        mode_t mask;
        int oldMode; // -1: no old file
        bool ownerOnly;
        unsigned expected;
    } cases[] = {
        {"new-022", 022, -1, false, 0644},     {"new-077", 077, -1, false, 0600},    {"new-027", 027, -1, false, 0640},
        {"old-0600", 022, 0600, false, 0600},  {"old-0664", 077, 0664, false, 0664}, {"secret-new", 0, -1, true, 0600},
        {"secret-old", 022, 0644, true, 0600},
    };
    for (const auto& c : cases) {
        const std::string path = tmp / c.name;
        if (c.oldMode >= 0) {
            tmp.Write(c.name, "old");
            ASSERT_EQ(chmod(path.c_str(), mode_t(c.oldMode)), 0);
        }
        Umask mask(c.mask);
        ASSERT_TRUE(hv::ReplaceFileContents(path.c_str(), "new", c.ownerOnly)) << c.name;
        EXPECT_EQ(Mode(path), c.expected) << c.name;
        EXPECT_EQ(ReadBytes(path), "new") << c.name;
    }
}

TEST(AtomicReplace, SavingThroughASymbolicLinkUpdatesTheFileItNames) {
    // Symptom: the save replaced the link with a plain file, so the link's target (a synced folder)
    // silently stopped being updated.
    TempFolder tmp(false);
    std::filesystem::create_directory(tmp / "synced");
    const std::string target = tmp.Write("synced/settings.vxC", "old");
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    const struct {
        const char* link;
        const char* points;
    } links[] = {
        {"absolute.vxC", nullptr}, // filled with the target's absolute path
        {"relative.vxC", "synced/settings.vxC"},
        {"chain.vxC", "relative.vxC"},
    };
    for (const auto& l : links)
        std::filesystem::create_symlink(l.points ? std::string(l.points) : target, tmp / l.link);
    for (const auto& l : links) {
        const std::string via = tmp / l.link;
        ASSERT_TRUE(hv::ReplaceFileContents(via.c_str(), std::string("via ") + l.link)) << l.link;
        EXPECT_TRUE(IsLink(via)) << l.link;
        EXPECT_EQ(ReadBytes(target), std::string("via ") + l.link);
        EXPECT_EQ(Mode(target), 0600u) << l.link;
    }
    EXPECT_EQ(FolderEntries(tmp / "synced"), (std::vector<std::string>{"settings.vxC"}));

    // A link to a missing file creates that file; a loop of links is refused and changes nothing.
    std::filesystem::create_symlink("synced/new.vxC", tmp / "dangling.vxC");
    ASSERT_TRUE(hv::ReplaceFileContents((tmp / "dangling.vxC").c_str(), "created"));
    EXPECT_TRUE(IsLink(tmp / "dangling.vxC"));
    EXPECT_EQ(ReadBytes(tmp / "synced/new.vxC"), "created");
    std::filesystem::create_symlink("loop-b", tmp / "loop-a");
    std::filesystem::create_symlink("loop-a", tmp / "loop-b");
    EXPECT_FALSE(hv::ReplaceFileContents((tmp / "loop-a").c_str(), "x"));
    EXPECT_TRUE(IsLink(tmp / "loop-a"));
}

// A file written into a folder that others may write takes its own name: whatever link stands there is
// replaced, and what it names stays as it was.
TEST(AtomicReplace, ReplacingALinkWritesTheNameItselfAndLeavesWhatTheLinkNames) {
    TempFolder tmp(false);
    const std::string outside = tmp.Write("outside/keep.txt", "keep");
    std::filesystem::create_directory(tmp / "downloads");
    const struct {
        const char* name;
        std::string points;
    } links[] = {
        {"to-a-file.dat", outside},
        {"dangling.dat", tmp / "outside/new.txt"},
        {"to-a-folder.dat", tmp / "outside"},
        {"loop.dat", "loop.dat"},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.name);
        const std::string path = tmp / ("downloads/" + std::string(l.name));
        std::filesystem::create_symlink(l.points, path);
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace |
                                                CFile::modeReplaceLink));
        file.Write("new", 3);
        file.Close();
        EXPECT_FALSE(IsLink(path));
        EXPECT_EQ(ReadBytes(path), "new");
    }
    EXPECT_EQ(ReadBytes(outside), "keep");
    EXPECT_EQ(FolderEntries(tmp / "outside"), (std::vector<std::string>{"keep.txt"}));
    // Only an atomic replace can replace a link.
    CFile plain;
    CFileException error;
    EXPECT_FALSE(plain.Open((tmp / "downloads/plain.dat").c_str(),
                            CFile::modeCreate | CFile::modeWrite | CFile::modeReplaceLink, &error));
    EXPECT_EQ(error.m_lOsError, LONG(ERROR_INVALID_PARAMETER));
}

TEST(AtomicReplace, NextSaveRemovesTheTemporaryOfAnInterruptedOneButNotALiveWritersFile) {
    // Symptom: a save killed before its rename left "<file>.~XXXXXX" (holding the same secret) for ever.
    TempFolder tmp(false);
    const std::string path = tmp.Write("a.vxC", "old");
    CFile live(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace);
    live.Write("live", 4);
    tmp.Write("a.vxC.~Ab12Cd", "password of a killed save");
    tmp.Write("a.vxC.~short", "not ours");
    tmp.Write("a.vxC.~Ab12CdE", "not ours");
    tmp.Write("b.vxC.~Ab12Cd", "another file's");
    std::vector<std::string> before = FolderEntries(tmp.Path());
    ASSERT_EQ(before.size(), 6u);

    ASSERT_TRUE(hv::ReplaceFileContents(path.c_str(), "saved"));
    std::vector<std::string> after = FolderEntries(tmp.Path());
    EXPECT_EQ(std::count(after.begin(), after.end(), "a.vxC.~Ab12Cd"), 0);
    EXPECT_EQ(after.size(), 5u) << "only the killed save's temporary goes; the live writer's stays";
    live.Close();
    EXPECT_EQ(ReadBytes(path), "live");
    EXPECT_EQ(FolderEntries(tmp.Path()),
              (std::vector<std::string>{"a.vxC", "a.vxC.~Ab12CdE", "a.vxC.~short", "b.vxC.~Ab12Cd"}));
}

TEST(Paths, FullNamesOfPathsLongerThanAnyFixedBuffer) {
    // Symptom: GetStatus and FindFile's root read an unset 4 KiB stack buffer when the absolute path
    // did not fit it, and handed stack garbage back as the full name.
    TempFolder tmp(false);
    char start[4096];
    ASSERT_GT(GetCurrentDirectory(sizeof start, start), 0u);
    ASSERT_TRUE(SetCurrentDirectory(tmp.Path().c_str()));
    const std::string level(200, 'd');
    int depth = 0;
    for (; depth < 25; ++depth) {
        ASSERT_EQ(mkdir(level.c_str(), 0700), 0);
        ASSERT_EQ(chdir(level.c_str()), 0);
    }
    { std::ofstream("f") << "x"; }
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_GT(cwd.size(), 5000u);

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus("f", status));
    EXPECT_EQ(std::string(status.m_szFullName), (cwd + "/f").substr(0, MAX_PATH - 1));
    EXPECT_EQ(std::string(hv::GetFullPath("f").view()), cwd + "/f");
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile("*"));
    EXPECT_EQ(std::string(finder.GetRoot().view()), cwd);
    finder.Close();

    unlink("f");
    for (; depth > 0; --depth) {
        ASSERT_EQ(chdir(".."), 0);
        rmdir(level.c_str());
    }
    ASSERT_TRUE(SetCurrentDirectory(start));
}

TEST(ProfileReader, RefusesAnOversizedOrSpecialFileAndKeepsItWhole) {
    // Symptom: the INI reader read any file whole (a FIFO blocked it, /dev/zero exhausted memory), and
    // a write would have replaced a file it could not read with one holding a single key.
    TempFolder tmp(false);
    std::vector<std::string> reported;
    auto previous = hv::SetMessageReporter([&](const CString& text, UINT) {
        reported.push_back(text.str());
        return IDOK;
    });
    const std::string big = tmp.Write("big.ini", "[S]\r\nK=v\r\n" + std::string(hv::kMaxProfileFileSize, ';'));
    const std::string fifo = tmp / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, error] : {std::pair{big, ERROR_FILE_TOO_LARGE}, std::pair{fifo, ERROR_BAD_FILE_TYPE}}) {
        char value[16];
        EXPECT_EQ(GetPrivateProfileString("S", "K", "dflt", value, sizeof value, path.c_str()), 4u);
        EXPECT_STREQ(value, "dflt");
        EXPECT_EQ(GetLastError(), error);
        EXPECT_EQ(GetPrivateProfileString("S", "K", "dflt", value, sizeof value, path.c_str()), 4u);
        EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", path.c_str()));
        EXPECT_EQ(GetLastError(), error);
    }
    hv::SetMessageReporter(previous);
    EXPECT_EQ(ReadBytes(big).size(), 10 + hv::kMaxProfileFileSize);
    ASSERT_EQ(reported.size(), 2u) << "each refused file is reported once";
    EXPECT_NE(reported[0].find("big.ini"), std::string::npos) << reported[0];
    EXPECT_NE(reported[1].find("fifo.ini"), std::string::npos) << reported[1];
}
