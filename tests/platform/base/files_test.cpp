/*
 * Tests the file layer against real folders: replacement of a target through per-writer
 * temporaries, wildcard search that is case-insensitive, sorted and aware of CP932 characters,
 * text-mode line conversion, open failures reported as CFileException causes with platform codes,
 * sharing modes, sizes past 32 bits, path splitting and joining, folder operations and the working
 * folder. FindAll and FolderEntries collect names so results can be compared as vectors. Each test
 * makes its own TempFolder, but WorkingFolderIsSetAndRead changes the process working folder and
 * has to restore it at the end.
 */
#include "platform/base/files.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using hv::testing::ReadBytes;
using hv::testing::TempFolder;

namespace {

// FindFile reports whether a first match exists, but FindNextFile is what moves onto it and
// reports whether another follows. The name is therefore read after each step, and the loop ends
// after the last match has been pushed.
std::vector<std::string> FindAll(const std::string& pattern) {
    std::vector<std::string> names;
    CFileFind finder;
    BOOL more = finder.FindFile(pattern.c_str());
    while (more) {
        more = finder.FindNextFile();
        names.push_back(finder.GetFileName().str());
    }
    return names;
}

// Reads the folder directly through std::filesystem rather than CFileFind, and sorts the result.
// This way the checks see any temporary file the code under test left behind, and they don't
// depend on directory order.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(AtomicReplace, FailedWriteLeavesTheOldFileIntact) {
    TempFolder tmp(false);
    const std::string path = tmp.Write("settings.vxC", "old contents\n");
    // The writer fails half-way (an exception before Close): the old file must survive whole.
    try {
        // The exception leaves this scope while the file is still open, so only its destructor can
        // discard the temporary.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace);
        file.Write("new", 3);
        throw std::runtime_error("writer failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadBytes(path), "old contents\n");
    EXPECT_EQ(FolderEntries(tmp.Path()), (std::vector<std::string>{"settings.vxC"})); // no temporary left

    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace);
        file.Write("half", 4);
        // Abort drops the four written bytes, and the target keeps its old contents.
        file.Abort();
    }
    EXPECT_EQ(ReadBytes(path), "old contents\n");

    // ReplaceFileContents goes through the same replacement and must leave no temporary file
    // either.
    ASSERT_TRUE(hv::ReplaceFileContents(path.c_str(), "new contents\n"));
    EXPECT_EQ(ReadBytes(path), "new contents\n");
    EXPECT_EQ(FolderEntries(tmp.Path()), (std::vector<std::string>{"settings.vxC"}));
}

TEST(AtomicReplace, WritersOfOneTargetEachWriteATemporaryOfTheirOwn) {
    // Symptom: writers that shared one fixed temporary name wrote into each other's temporary file, and
    // the one that finished first renamed a mixture, or a part of the other's data, over the target.
    TempFolder tmp(false);
    const std::string path = tmp.Write("UserSpot1.dat", "old");
    const UINT atomic = CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace;
    // Counts every entry other than the target. rfind with position 0 is a prefix test, so each
    // leftover entry must be named after the target followed by ".~".
    auto temporaries = [&] {
        std::vector<std::string> names = FolderEntries(tmp.Path());
        std::erase(names, "UserSpot1.dat");
        for (const std::string& name : names)
            EXPECT_EQ(name.rfind("UserSpot1.dat.~", 0), 0u) << name;
        return names.size();
    };
    {
        CFile first(path.c_str(), atomic);
        CFile second(path.c_str(), atomic);
        first.Write("first writer", 12);
        second.Write("second", 6);
        first.Write("!", 1);
        // Two writers hold two temporaries, and the target stays "old" until one of them closes.
        EXPECT_EQ(temporaries(), 2u);
        EXPECT_EQ(hv::testing::ReadBytes(path), "old");
        // The second writer's 6 bytes replace the target first. The first writer's 13 bytes
        // ("first writer" plus "!") then replace them whole.
        second.Close();
        EXPECT_EQ(hv::testing::ReadBytes(path), "second");
        first.Close(); // the last to close wins, whole
        EXPECT_EQ(hv::testing::ReadBytes(path), "first writer!");
        EXPECT_EQ(temporaries(), 0u);
    }
    {
        // A writer that gives up takes only its own temporary file with it.
        CFile kept(path.c_str(), atomic);
        CFile dropped(path.c_str(), atomic);
        kept.Write("kept", 4);
        dropped.Write("dropped", 7);
        // Abort removes only the temporary of dropped, leaving one behind for kept.
        dropped.Abort();
        EXPECT_EQ(temporaries(), 1u);
        kept.Close();
        EXPECT_EQ(hv::testing::ReadBytes(path), "kept");
        EXPECT_EQ(temporaries(), 0u);
    }
}

TEST(AtomicReplace, ReportsTargetsThatCannotBeReplaced) {
    TempFolder tmp(false);
    std::filesystem::create_directory(tmp / "folder");
    // A folder as the target gives ERROR_ACCESS_DENIED, and a missing parent folder gives
    // ERROR_PATH_NOT_FOUND. Neither failure may leave a file in the folder.
    EXPECT_FALSE(hv::ReplaceFileContents((tmp / "folder").c_str(), "x"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(hv::ReplaceFileContents((tmp / "missing/file.ini").c_str(), "x"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(FolderEntries(tmp.Path()), (std::vector<std::string>{"folder"}));
}

TEST(FileFind, WildcardMatchesAreCaseInsensitiveAndSortedByName) {
    TempFolder tmp(false);
    for (const char* name : {"b.PDF", "c.txt", "a2.pdf", "A.pdf", "noext"})
        tmp.Write(name, "x");
    std::filesystem::create_directory(tmp / "d.pdf");
    // Folders match as well ("d.pdf"), and the upper-case extension of "b.PDF" matches. The sort
    // ignores case, so "A.pdf" comes before "a2.pdf".
    EXPECT_EQ(FindAll(tmp / "*.pdf"), (std::vector<std::string>{"A.pdf", "a2.pdf", "b.PDF", "d.pdf"}));
    // "?" matches exactly one character, which drops "a2.pdf".
    EXPECT_EQ(FindAll(tmp / "?.pdf"), (std::vector<std::string>{"A.pdf", "b.PDF", "d.pdf"}));
    // Five files plus the folder make 6, so "*.*" also matches a name that has no dot.
    EXPECT_EQ(FindAll(tmp / "*.*").size(), 6u); // every entry, "noext" included, no dots
    EXPECT_EQ(FindAll(tmp / "A.PDF"), std::vector<std::string>{"A.pdf"});
    EXPECT_TRUE(FindAll(tmp / "*.doc").empty());

    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((tmp.Path() + "\\d.pdf").c_str())); // "\" works as a separator
    finder.FindNextFile();
    EXPECT_TRUE(finder.IsDirectory());
    EXPECT_FALSE(finder.IsDots());
    EXPECT_EQ(finder.GetFilePath(), CString((tmp / "d.pdf").c_str()));

    WIN32_FIND_DATA data;
    // A missing folder in the pattern gives ERROR_PATH_NOT_FOUND, while an existing folder with no
    // match gives ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(FindFirstFile((tmp / "nothere/*.pdf").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(FindFirstFile((tmp / "*.doc").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    HANDLE h = FindFirstFile((tmp / "*.txt").c_str(), &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "c.txt");
    // "c.txt" is the only match, so the next call fails with ERROR_NO_MORE_FILES.
    EXPECT_FALSE(FindNextFile(h, &data));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(h));
}

TEST(FileFind, JapaneseNamesCrossTheEdgeAsCp932) {
    TempFolder tmp(false);
    tmp.Write("\xE8\xA1\xA8.txt", "utf8 name on disk"); // "表.txt" in UTF-8 on disk
    const std::vector<std::string> found = FindAll(tmp / "*.txt");
    // The name reported in CP932 must also work as input: the combined path reads back the
    // UTF-8-named file.
    ASSERT_EQ(found, std::vector<std::string>{"\x95\x5C.txt"}); // CP932 in the system
    const CString path = hv::CombinePath(tmp.Path().c_str(), found[0].c_str());
    std::string contents;
    ASSERT_TRUE(hv::ReadFileContents(path, contents));
    EXPECT_EQ(contents, "utf8 name on disk");
    EXPECT_TRUE(hv::IsFile(path));
}

TEST(FileFind, WildcardsCountADoubleByteCharacterOnce) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"?.txt", "\x95\x5C.txt", true}, // "表.txt"
        {"??.txt", "\x95\x5C.txt", false},
        {"*a", "\x83\x41", false}, // trail byte 'A' is not a letter
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"*.*", "noext", true},
        {"*", "", true},
        {"A?C", "abc", true},
    };
    // "*a" against "\x83\x41" must fail even though matching ignores case, because 0x41 is the
    // second byte of one character. "A?C" against "abc" shows the case-insensitive match.
    for (const auto& c : cases)
        EXPECT_EQ(hv::MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(StdioFile, TextModeTurnsCrLfIntoLf) {
    TempFolder tmp(false);
    // Expected reading: "a\r\n" gives "a", "b\n" gives "b", and "c\r\r\n" gives "c\r", since only
    // the CR right before the LF goes. "\r\n" gives an empty line, and "last" is returned without
    // any newline.
    const std::string path = tmp.Write("lines.txt", "a\r\nb\nc\r\r\n\r\nlast");
    std::vector<std::string> lines;
    {
        CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
        CString line;
        while (file.ReadString(line))
            lines.push_back(line.str());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c\r", "", "last"}));

    // In binary mode the CR stays, so the CString form returns "a\r". The buffer form keeps the
    // newline and reads at most size − 1 = 3 bytes, so it returns "b\n" and then a full "c\r\r".
    // That puts the position at 3 + 2 + 3 = 8.
    CStdioFile binary(path.c_str(), CFile::modeRead | CFile::typeBinary);
    CString first;
    ASSERT_TRUE(binary.ReadString(first));
    EXPECT_EQ(first, CString("a\r"));
    char buffer[4];
    EXPECT_STREQ(binary.ReadString(buffer, sizeof buffer), "b\n");
    EXPECT_STREQ(binary.ReadString(buffer, sizeof buffer), "c\r\r");
    EXPECT_EQ(binary.GetPosition(), 8u);
    binary.Close();

    {
        CStdioFile out((tmp / "out.txt").c_str(), CFile::modeCreate | CFile::modeWrite);
        out.WriteString("x\ny\n");
    }
    // Writing without typeBinary turns each LF into CRLF.
    EXPECT_EQ(ReadBytes(tmp / "out.txt"), "x\r\ny\r\n");
}

TEST(File, OpenFailuresCarryCauseAndPlatformError) {
    TempFolder tmp(false);
    struct Case {
        std::string path;
        int cause;
        DWORD osError;
    } cases[] = {
        {tmp / "missing.txt", CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
        {tmp / "no/such/folder.txt", CFileException::badPath, ERROR_PATH_NOT_FOUND},
        {tmp.Path(), CFileException::accessDenied, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        try {
            CFile file(c.path.c_str(), CFile::modeRead);
            ADD_FAILURE() << "opened " << c.path;
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, c.cause) << c.path;
            EXPECT_EQ(DWORD(e->m_lOsError), c.osError) << c.path;
            EXPECT_EQ(e->m_strFileName, CString(c.path.c_str()));
            char text[512];
            ASSERT_TRUE(e->GetErrorMessage(text, sizeof text));
            EXPECT_NE(std::string(text).find(c.path), std::string::npos) << text;
            e->Delete();
        }
    }
}

TEST(File, ReportErrorGoesToTheInstalledReporter) {
    CString shown;
    UINT shownType = 0;
    // The test reporter records the text and type and answers IDOK. The returned old reporter is
    // put back at the end, so later tests keep theirs.
    hv::MessageReporter old = hv::SetMessageReporter([&](const CString& text, UINT type) {
        shown = text;
        shownType = type;
        return IDOK;
    });
    CFileException e(CFileException::diskFull, LONG(ERROR_DISK_FULL), "/x/job.jbf");
    EXPECT_EQ(e.ReportError(0x30), IDOK);
    EXPECT_EQ(shownType, 0x30u);
    EXPECT_NE(shown.Find("/x/job.jbf"), -1);
    // Symptom: a folder or a FIFO given as a document was reported in a box without an icon. The
    // plain report carries the error icon; a type of the caller's stays its own.
    for (auto [given, expected] : {std::pair{0x0u, 0x10u}, std::pair{0x4u, 0x4u}}) {
        CFileException refused(CFileException::genericException, LONG(ERROR_BAD_FILE_TYPE), "/x/fifo");
        refused.ReportError(given);
        EXPECT_EQ(shownType, expected) << given;
    }
    hv::SetMessageReporter(std::move(old));
}

TEST(File, SharingModesAreHonouredWithinTheProcess) {
    TempFolder tmp(false);
    const std::string path = tmp.Write("doc.pdf", "0123456789");
    // shareDenyWrite held by reader blocks the truncating writer below. The check that follows
    // shows the file's contents were not touched.
    CFile reader(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFile secondReader;
    EXPECT_TRUE(secondReader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    CFileException error;
    CFile writer;
    // A writer that would truncate fails and leaves the file alone.
    EXPECT_FALSE(writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(ReadBytes(path), "0123456789");
    reader.Close();
    secondReader.Close();
    // Once both readers are closed, the exclusive writer opens. It then blocks even a
    // shareDenyNone reader until it closes.
    EXPECT_TRUE(writer.Open(path.c_str(), CFile::modeWrite | CFile::shareExclusive));
    CFile blocked;
    EXPECT_FALSE(blocked.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
    writer.Close();
    EXPECT_TRUE(blocked.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
}

TEST(File, ReadWriteSeekAndSixtyFourBitSizes) {
    TempFolder tmp(false);
    const std::string path = tmp / "data.bin";
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetLength(), 11u);
    file.Seek(6, CFile::begin);
    char buffer[16] = {};
    // Reading from offset 6 of 11 bytes returns 5, and a read at the end returns 0.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    // 5 << 30 is 5368709120 bytes, past 2^32.
    const ULONGLONG big = 5ull << 30; // sparse, beyond 32 bits
    file.SetLength(big);
    file.Close();
    ULONGLONG size = 0;
    ASSERT_TRUE(hv::GetFileSize64(path.c_str(), size));
    EXPECT_EQ(size, big);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_size, big);
    // m_szFullName holds the path exactly as it was given.
    EXPECT_STREQ(status.m_szFullName, path.c_str());
    EXPECT_FALSE(CFile::GetStatus((tmp / "none").c_str(), status));
}

TEST(Paths, SplitMakeAndCombine) {
    struct Case {
        const char* path;
        const char* dir;
        const char* fname;
        const char* ext;
    } cases[] = {
        {"/home/u/doc.pdf", "/home/u/", "doc", ".pdf"},
        {"C:\\Program Files\\HV_Varnex.exe", "C:\\Program Files\\", "HV_Varnex", ".exe"},
        {"a.b/c", "a.b/", "c", ""},
        {"name", "", "name", ""},
        {"/x/\x95\x5C.tar.gz", "/x/", "\x95\x5C.tar", ".gz"}, // "表" ends in a '\\' byte
        {"/dir/\x95\x5C", "/dir/", "\x95\x5C", ""},
    };
    // The drive is always empty here. The 0x5C second byte of "表" is not taken as a separator, and
    // only the last dot after the last separator starts the extension, so "a.b/c" has none.
    for (const auto& c : cases) {
        char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
        _splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, "") << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char path[MAX_PATH];
    // A separator is added after the folder and a dot before the extension when either is missing.
    _makepath(path, "", "/home/u", "HV_Varnex", "INI");
    EXPECT_STREQ(path, "/home/u/HV_Varnex.INI");
    _makepath(path, nullptr, "/home/u/", "a", ".vxC");
    EXPECT_STREQ(path, "/home/u/a.vxC");
    // Exactly one separator joins the parts, and an empty left part returns the right part
    // unchanged.
    EXPECT_STREQ(hv::CombinePath("/a/", "/b"), "/a/b");
    EXPECT_STREQ(hv::CombinePath("", "b"), "b");
    EXPECT_EQ(hv::GetPathFileName("/x/\x95\x5C"), CString("\x95\x5C"));
    EXPECT_STREQ(PathFindFileName("/x/\x95\x5C.a.pdf"), "\x95\x5C.a.pdf");
    EXPECT_STREQ(PathFindExtension("/x.d/\x95\x5C.a.pdf"), ".pdf");
    EXPECT_STREQ(PathFindExtension("/x.d/name"), "");
}

TEST(Paths, FoldersMoveCopyDeleteAndTemporaryNames) {
    TempFolder tmp(false);
    // Mixes "\\" and "/" separators. Creating a tree that already exists still returns true.
    const CString deep = CString(tmp.Path().c_str()) + "\\a\\b/c";
    EXPECT_TRUE(hv::CreateFolderTree(deep));
    EXPECT_TRUE(hv::IsFolder(deep));
    EXPECT_TRUE(hv::CreateFolderTree(deep)); // already there

    const std::string a = tmp.Write("a.txt", "A"), b = tmp.Write("b.txt", "B");
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails with ERROR_ALREADY_EXISTS.
    EXPECT_FALSE(MoveFileEx(a.c_str(), b.c_str(), 0));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(MoveFileEx(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadBytes(b), "A");
    EXPECT_FALSE(hv::PathExists(a.c_str()));
    EXPECT_FALSE(MoveFileEx(b.c_str(), deep, MOVEFILE_REPLACE_EXISTING)); // never over a folder

    // With TRUE, CopyFile refuses an existing target, and the second call fails with
    // ERROR_FILE_EXISTS.
    EXPECT_TRUE(CopyFile(b.c_str(), a.c_str(), TRUE));
    EXPECT_FALSE(CopyFile(b.c_str(), a.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_TRUE(DeleteFile(a.c_str()));
    EXPECT_FALSE(DeleteFile(a.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // DeleteFile refuses a folder.
    EXPECT_FALSE(DeleteFile(deep));

    char name[MAX_PATH];
    // A unique number of 0 makes the call create the file, whose name must contain "/hvt". The
    // second call must give a different name.
    const UINT n = GetTempFileName(tmp.Path().c_str(), "hvtmp", 0, name);
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(hv::IsFile(name));
    EXPECT_NE(std::string(name).find("/hvt"), std::string::npos);
    char second[MAX_PATH];
    ASSERT_NE(GetTempFileName(tmp.Path().c_str(), "hvt", 0, second), 0u);
    EXPECT_STRNE(name, second);
}

TEST(Paths, WorkingFolderIsSetAndRead) {
    TempFolder tmp(false);
    char saved[4096];
    ASSERT_GT(GetCurrentDirectory(sizeof saved, saved), 0u);
    // "\x95\x5C" ends in the byte "\" in code page 932; the OS gets the folder in UTF-8 all the same.
    const std::string folder = tmp.Path() + "/\x95\x5C";
    ASSERT_TRUE(CreateDirectory(folder.c_str()));
    // A trailing "\\" is accepted as a separator.
    ASSERT_TRUE(SetCurrentDirectory((folder + "\\").c_str()));
    char current[4096];
    // When the path fits, the result is its length without the terminator. When the buffer is too
    // small, as with tiny, the result is the size needed including the terminator.
    EXPECT_EQ(GetCurrentDirectory(sizeof current, current), folder.size());
    EXPECT_EQ(std::string(current), folder);
    char tiny[2];
    EXPECT_EQ(GetCurrentDirectory(sizeof tiny, tiny), folder.size() + 1);
    // Relative paths go there.
    ASSERT_TRUE(hv::ReplaceFileContents("here.txt", "x"));
    // The relative path lands in the new working folder, whose name on disk is UTF-8.
    EXPECT_EQ(hv::testing::ReadBytes(tmp.Path() + "/\xE8\xA1\xA8/here.txt"), "x");

    // A missing folder gives ERROR_FILE_NOT_FOUND, a missing parent ERROR_PATH_NOT_FOUND, a file
    // ERROR_DIRECTORY and an empty path ERROR_INVALID_NAME. After each failure the working folder
    // must still be folder.
    const struct {
        std::string path;
        DWORD error;
    } failures[] = {
        {tmp / "missing", ERROR_FILE_NOT_FOUND},
        {tmp / "missing/deeper", ERROR_PATH_NOT_FOUND},
        {folder + "/here.txt", ERROR_DIRECTORY},
        {"", ERROR_INVALID_NAME},
    };
    for (const auto& f : failures) {
        EXPECT_FALSE(SetCurrentDirectory(f.path.c_str())) << f.path;
        EXPECT_EQ(GetLastError(), f.error) << f.path;
        GetCurrentDirectory(sizeof current, current);
        EXPECT_EQ(std::string(current), folder) << f.path;
    }
    // Puts back the working folder saved at the start, so tests run later resolve relative paths
    // as before.
    EXPECT_TRUE(SetCurrentDirectory(saved));
}
