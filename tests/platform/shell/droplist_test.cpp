/*
 * Tests the drop list: item ID lists of path components, the ID list array that names a folder and
 * items relative to it, and the temporary file that carries a drop. Helpers lay the bytes out by
 * hand, little-endian 32-bit numbers and items whose 16-bit size counts itself, so parser and
 * builder are checked against the same bytes. Refused input must leave each output unchanged, and
 * damaged bytes must never be read past. TempDirScope points TMPDIR at the test's folder so the
 * written file lands there, and puts the variable back when the test ends.
 */
#include "platform/base/files.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "platform/shell/droplist.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using hv::shell::DropListRead;
using hv::shell::DroppedItems;
using hv::shell::IdListArrayError;

namespace {

// Four bytes, lowest first: Number(16) gives 16, 0, 0, 0.
std::string Number(std::uint32_t n) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += char((n >> (8 * i)) & 0xFF);
    return s;
}

// The two size bytes, low first, count themselves as well as the name: "docs" gets size 6, so 6, 0
// and the four letters.
std::string Item(const std::string& name) {
    const std::size_t size = name.size() + 2;
    return std::string{char(size & 0xFF), char(size >> 8)} + name;
}

// A zero size ends every item ID list.
const std::string kEnd(2, '\0');

// The array of a folder /docs with the items a.pdf and b.ps, laid out by hand.
std::string HandMadeArray() {
    const std::string folder = Item("docs") + kEnd;
    const std::string a = Item("a.pdf") + kEnd;
    const std::string b = Item("b.ps") + kEnd;
    // The header is the count and three offsets, 16 bytes, so the folder's list (6 + 2 = 8 bytes)
    // starts at 16, a.pdf's (7 + 2 = 9) at 24 and b.ps's at 33, for 41 bytes in all; the count, 2,
    // does not include the folder.
    const std::uint32_t header = 4 * 4;
    return Number(2) + Number(header) + Number(header + std::uint32_t(folder.size())) +
           Number(header + std::uint32_t(folder.size() + a.size())) + folder + a + b;
}

// Points TMPDIR into the test's folder while it lives.
class TempDirScope {
public:
    // Keeps the old TMPDIR, if there is one, so the destructor can restore it, or remove the
    // variable when there was none.
    explicit TempDirScope(const std::string& folder) {
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TempDirScope() {
        if (m_old)
            setenv("TMPDIR", m_old->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    // Empty when TMPDIR was not set at construction.
    std::optional<std::string> m_old;
};

} // namespace

// Components are encoded in order, each as a sized item, then the zero end; decoding from offset 0
// gives them back, the multibyte UTF-8 name included, and no components encode to the end marker
// alone.
TEST(ItemIdList, EncodesEachComponentAsSizedItemWithZeroEnd) {
    std::string list;
    ASSERT_TRUE(hv::shell::EncodeItemIdList({"home", "帳票"}, list));
    EXPECT_EQ(list, Item("home") + Item("帳票") + kEnd);
    std::vector<std::string> back;
    ASSERT_TRUE(hv::shell::DecodeItemIdList(list, 0, back));
    EXPECT_EQ(back, (std::vector<std::string>{"home", "帳票"}));

    ASSERT_TRUE(hv::shell::EncodeItemIdList({}, list));
    EXPECT_EQ(list, kEnd) << "the root folder is the empty list";
}

// Each bad component is empty, a single or double dot, or holds a slash or a NUL; encoding refuses
// it without touching the output, and decoding the same bytes laid out by hand refuses them too.
TEST(ItemIdList, RefusesComponentsThatWouldLeaveTheirFolder) {
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "a/b", std::string("a\0b", 3)}) {
        std::string list = "unchanged";
        EXPECT_FALSE(hv::shell::EncodeItemIdList({"ok", bad}, list)) << bad;
        EXPECT_EQ(list, "unchanged");
        std::vector<std::string> out;
        EXPECT_FALSE(hv::shell::DecodeItemIdList(Item("ok") + Item(bad) + kEnd, 0, out)) << bad;
    }
}

// Each case bends the bytes so a reader trusting sizes would run past them: a size of 40 over
// three name bytes, a size of 1 smaller than its own size field, an offset at or beyond the end;
// every one is refused and out keeps its single entry.
TEST(ItemIdList, DecodingNeverReadsPastTheBytes) {
    const struct {
        const char* what;
        std::string bytes;
        std::size_t offset;
    } cases[] = {
        {"no terminator", Item("a"), 0},
        {"half a size", Item("a") + std::string(1, '\0'), 0},
        {"item longer than the rest", std::string{char(40), 0} + "abc", 0},
        {"size of one byte", std::string{char(1), 0} + kEnd, 0},
        {"offset at the end", kEnd, 2},
        {"offset past the end", kEnd, 1000},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out{"kept"};
        EXPECT_FALSE(hv::shell::DecodeItemIdList(c.bytes, c.offset, out)) << c.what;
        EXPECT_EQ(out, std::vector<std::string>{"kept"}) << c.what;
    }
}

// Reading the hand-made array gives the folder as an absolute path joined from its components, and
// the items as names relative to it.
TEST(IdListArray, ReadsTheLayoutOfTheListFile) {
    DroppedItems items;
    ASSERT_EQ(hv::shell::ParseIdListArray(HandMadeArray(), items), IdListArrayError::None);
    EXPECT_EQ(items.folder, "/docs");
    EXPECT_EQ(items.items, (std::vector<std::string>{"a.pdf", "b.ps"}));
}

// The builder picks the deepest folder that all paths lie below, so items may keep subfolders such
// as x/a.pdf; the folder is never one of the paths itself, so with /d/e among them it steps up to
// /d, and repeated slashes collapse.
TEST(IdListArray, BuildsFromTheDeepestCommonFolder) {
    const struct {
        std::vector<std::string> paths;
        std::string folder;
        std::vector<std::string> items;
    } cases[] = {
        {{"/docs/a.pdf", "/docs/b.ps"}, "/docs", {"a.pdf", "b.ps"}},
        {{"/home/u/x/a.pdf", "/home/u/y/b.ps"}, "/home/u", {"x/a.pdf", "y/b.ps"}},
        {{"/a.pdf"}, "/", {"a.pdf"}},
        {{"/home/u/docs"}, "/home/u", {"docs"}},
        {{"/d/e/f.ps", "/d/e"}, "/d", {"e/f.ps", "e"}},
        {{"//docs///a.pdf"}, "/docs", {"a.pdf"}},
    };
    for (const auto& c : cases) {
        std::string bytes;
        ASSERT_TRUE(hv::shell::BuildIdListArray(c.paths, bytes)) << c.paths[0];
        DroppedItems items;
        ASSERT_EQ(hv::shell::ParseIdListArray(bytes, items), IdListArrayError::None) << c.paths[0];
        EXPECT_EQ(items.folder, c.folder) << c.paths[0];
        EXPECT_EQ(items.items, c.items) << c.paths[0];
    }
    // Two files in /docs build exactly the hand-made bytes, offsets included.
    std::string bytes;
    std::vector<std::string> twoFiles{"/docs/a.pdf", "/docs/b.ps"};
    ASSERT_TRUE(hv::shell::BuildIdListArray(twoFiles, bytes));
    EXPECT_EQ(bytes, HandMadeArray()) << "the writer lays the file out as the reader expects it";
}

// Refused: no paths, a relative path, the root alone, which leaves nothing to be an item, and
// paths holding a dot or double-dot component; the output stays as it was.
TEST(IdListArray, BuildRefusesWhatTheListCannotHold) {
    for (const std::vector<std::string>& paths : std::vector<std::vector<std::string>>{
             {}, {"relative/a.pdf"}, {"/"}, {"/docs/../etc/passwd"}, {"/docs/./a.pdf"}}) {
        std::string bytes = "unchanged";
        EXPECT_FALSE(hv::shell::BuildIdListArray(paths, bytes)) << (paths.empty() ? "(none)" : paths[0]);
        EXPECT_EQ(bytes, "unchanged");
    }
}

// withNumberAt overwrites one header number of the good file: the count at 0, the folder offset at
// 4, the item offsets at 8 and 12.
TEST(IdListArray, RefusesDamagedFilesWithoutReadingOutsideThem) {
    const std::string good = HandMadeArray();
    auto withNumberAt = [&](std::size_t at, std::uint32_t n) {
        std::string bytes = good;
        bytes.replace(at, 4, Number(n));
        return bytes;
    };
    // A count of 1000 needs a 4008-byte header and 0xFFFFFFFF must not wrap to a small size, so
    // both are too short; offset 8 lies inside the header and 41 is the file's end; in the last
    // case count 1 makes a 12-byte header, the folder at 12 is the root and the item at 14 is the
    // end marker alone.
    const struct {
        const char* what;
        std::string bytes;
        IdListArrayError error;
    } cases[] = {
        {"empty", "", IdListArrayError::TooShort},
        {"three bytes", good.substr(0, 3), IdListArrayError::TooShort},
        {"count beyond the file", withNumberAt(0, 1000), IdListArrayError::TooShort},
        {"count that wraps 32 bits", withNumberAt(0, 0xFFFFFFFFu), IdListArrayError::TooShort},
        {"folder offset into the header", withNumberAt(4, 8), IdListArrayError::OffsetOutsideFile},
        {"item offset past the end", withNumberAt(8, std::uint32_t(good.size())), IdListArrayError::OffsetOutsideFile},
        {"item offset far away", withNumberAt(12, 0x7FFFFFF0u), IdListArrayError::OffsetOutsideFile},
        {"last list cut", good.substr(0, good.size() - 1), IdListArrayError::BadList},
        {"item naming nothing", Number(1) + Number(12) + Number(14) + kEnd + kEnd, IdListArrayError::ItemIsEmpty},
    };
    // Every failure leaves the folder at its kept value.
    for (const auto& c : cases) {
        DroppedItems items;
        items.folder = "kept";
        EXPECT_EQ(hv::shell::ParseIdListArray(c.bytes, items), c.error) << c.what;
        EXPECT_EQ(items.folder, "kept") << c.what;
    }
    // Every cut of a valid file is refused; none reads outside the bytes (checked by the sanitizers).
    for (std::size_t n = 0; n < good.size(); ++n) {
        DroppedItems items;
        EXPECT_NE(hv::shell::ParseIdListArray(std::string_view(good).substr(0, n), items), IdListArrayError::None) << n;
    }
}

// WriteDropListFile puts the bytes in a vxC-prefixed file directly in TMPDIR, a place
// IsDropListFilePlace accepts, and reading it back gives the same folder and items.
TEST(DropListFile, WrittenInTheTemporaryFolderAndReadBack) {
    hv::testing::TempFolder tmp;
    std::filesystem::create_directories(tmp / "temp");
    TempDirScope temp(tmp / "temp");

    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({"/docs/a.pdf", "/docs/b.ps"}, bytes));
    CString path;
    ASSERT_TRUE(hv::shell::WriteDropListFile(bytes, path));
    // The folder part comes back with its trailing slash.
    EXPECT_EQ(std::string(hv::GetPathFolder(path).view()), tmp / "temp/");
    EXPECT_EQ(std::string(hv::GetPathFileName(path).view()).substr(0, 3), "vxC");
    EXPECT_TRUE(hv::shell::IsDropListFilePlace(path));
    EXPECT_EQ(hv::testing::ReadBytes(path.str()), bytes);

    DroppedItems items;
    ASSERT_EQ(hv::shell::ReadDropListFile(path, items), DropListRead::Read);
    EXPECT_EQ(items.folder, "/docs");
    EXPECT_EQ(items.items, (std::vector<std::string>{"a.pdf", "b.ps"}));
}

// Symptom: the list file's name had 16 bits, so another user of a shared temporary folder could take
// every name (or put a link there) and no drop reached the program.
TEST(DropListFile, NamesAreRandomAndOnlyTheUsers) {
    hv::testing::TempFolder tmp;
    std::filesystem::create_directories(tmp / "temp");
    TempDirScope temp(tmp / "temp");
    // Every short name from vxC0.tmp to vxCFFFF.tmp is taken first, so the writer can only succeed
    // by using other names.
    for (unsigned n = 0; n <= 0xFFFF; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "vxC%X.tmp", n);
        std::ofstream(tmp / ("temp/" + std::string(name)));
    }
    std::string bytes;
    ASSERT_TRUE(hv::shell::BuildIdListArray({"/docs/a.pdf"}, bytes));
    CString first, second;
    ASSERT_TRUE(hv::shell::WriteDropListFile(bytes, first));
    ASSERT_TRUE(hv::shell::WriteDropListFile(bytes, second));
    EXPECT_NE(first.str(), second.str());
    // Sixteen hex digits between prefix and extension: 3 + 16 + 4 = 23 characters.
    EXPECT_EQ(std::string(hv::GetPathFileName(first).view()).size(), 3u + 16u + 4u);
    EXPECT_TRUE(hv::shell::IsDropListFilePlace(first));
    EXPECT_EQ(hv::testing::ReadBytes(first.str()), bytes);
    // Only the owner may read and write the file.
    EXPECT_EQ(std::filesystem::status(first.str()).permissions(), std::filesystem::perms(0600));
}

// Unreadable is what cannot be read as a plain file, a FIFO, a missing name or a folder; Damaged
// is a file that was read but does not parse.
TEST(DropListFile, ReadTellsUnreadableFromDamaged) {
    hv::testing::TempFolder tmp;
    DroppedItems items;
    // A pipe nobody writes to is no list: refused at once, not waited on.
    ASSERT_EQ(::mkfifo((tmp / "vxC2.tmp").c_str(), 0600), 0);
    EXPECT_EQ(hv::shell::ReadDropListFile(CString((tmp / "vxC2.tmp").c_str()), items), DropListRead::Unreadable);
    EXPECT_EQ(hv::shell::ReadDropListFile(CString((tmp / "missing").c_str()), items), DropListRead::Unreadable);
    EXPECT_EQ(hv::shell::ReadDropListFile(CString(tmp.Path().c_str()), items), DropListRead::Unreadable);
    const std::string garbage = tmp.Write("vxC1.tmp", "not a list at all");
    EXPECT_EQ(hv::shell::ReadDropListFile(CString(garbage.c_str()), items), DropListRead::Damaged);
}

// A place is a file directly in TMPDIR, also reached through a link to it, named exactly vxC, one
// to sixteen hex digits and .tmp; a subfolder, another folder, a lower-case prefix or extension,
// no digits, seventeen digits, a non-hex digit or a further extension are refused.
TEST(DropListFile, PlaceIsTheTemporaryFolderAndTheHandlersNamePattern) {
    hv::testing::TempFolder tmp;
    std::filesystem::create_directories(tmp / "temp/sub");
    TempDirScope temp(tmp / "temp");
    // The link gives TMPDIR a second name, so paths through it must count as the same place.
    std::filesystem::create_directory_symlink(tmp / "temp", tmp / "linked");
    const struct {
        std::string path;
        bool place;
    } cases[] = {
        {tmp / "temp/vxC1A2F.tmp", true},
        {tmp / "temp/vxC0.tmp", true},
        {tmp / "linked/vxC12.tmp", true},
        {tmp / "temp/sub/vxC12.tmp", false},
        {tmp / "vxC12.tmp", false},
        {tmp / "temp/vxc12.tmp", false},
        {tmp / "temp/vxC12.TMP", false},
        {tmp / "temp/vxC.tmp", false},
        {tmp / "temp/vxC0123456789ABCDEF0.tmp", false},
        {tmp / "temp/vxC1g.tmp", false},
        {tmp / "temp/abc12.tmp", false},
        {tmp / "temp/vxC12.tmp.pdf", false},
        {"/etc/vxC12.tmp", false},
        {tmp / "temp/vxC0123456789ABCDEF.tmp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hv::shell::IsDropListFilePlace(CString(c.path.c_str())), c.place) << c.path;
}
