/*
 * Checks how CFileTypeChecker classifies documents. It looks at their first bytes, both through
 * the static GetHeaderType and through a checker built on a file path. An exact ".zip" extension
 * is decided without opening the file, and paths that are not regular files are refused with a
 * CFileException. Small helpers build headers byte by byte, and a fixture renders real files with
 * ghostscript and tiffcp once per suite. A last test covers GetTotalFileSize, which sums a list of
 * paths and removes those that no longer exist.
 */
#include "app/FileTypeChecker.h"
#include "platform/base/files.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/base/report.h"
#include "resources/VarnexStrings.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using hv::testing::ReadBytes;
using hv::testing::TempFolder;
using hv::testing::WriteBytes;

// Lays out v as four bytes, least significant first, reversed when bigEndian is set:
// Word(0x01020304, true) puts 0x04 at index 3 and gives 01 02 03 04, while false gives 04 03 02
// 01.
std::string Word(std::uint32_t v, bool bigEndian) {
    std::string w(4, '\0');
    for (int i = 0; i < 4; ++i)
        w[std::size_t(bigEndian ? 3 - i : i)] = char((v >> (8 * i)) & 0xFF);
    return w;
}

// An X window dump header: size, version, ..., byte order at 28, bit order at 36.
std::string XwdHeader(std::uint32_t headerSize, bool bigEndian, std::uint32_t byteOrder, std::uint32_t bitOrder) {
    // The size and version words take eight bytes, then five words of 1 fill up to byte 28, so the
    // byte order lands at 28, a word of 32 at 32 and the bit order at 36; the rest is zero-padded
    // to 100 bytes whatever headerSize claims.
    std::string h = Word(headerSize, bigEndian) + Word(7, bigEndian);
    while (h.size() < 28)
        h += Word(1, bigEndian);
    h += Word(byteOrder, bigEndian) + Word(32, bigEndian) + Word(bitOrder, bigEndian);
    h.resize(100, '\0');
    return h;
}

// Each int keeps only its low byte when narrowed to char, so 0xFF passes through as a raw byte and
// 0 becomes an embedded NUL, which a plain string literal would end on.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s.push_back(char(b));
    return s;
}

} // namespace

// Each row gives the leading bytes and the kind they must yield; the unknown rows pin where a
// prefix is too short or a field disagrees, e.g. "SOI alone" has three bytes, and "XWD short file"
// keeps 30 of 100 bytes, cutting the byte order word at 28 and dropping the bit order at 36.
TEST(FileType, FirstBytesDecideTheKind) {
    const struct {
        const char* name;
        std::string header;
        int type;
    } cases[] = {
        {"TIFF little-endian", B({0x49, 0x49, 0x2A, 0x00, 8, 0, 0, 0}), kFileTypeTiff},
        {"TIFF big-endian", B({0x4D, 0x4D, 0x00, 0x2A, 0, 0, 0, 8}), kFileTypeTiff},
        {"EPS", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n", kFileTypeEps},
        {"Adobe PostScript", "%!PS-Adobe-3.0\n", kFileTypePostScript},
        {"plain %!PS", "%!PS\n", kFileTypePostScript},
        {"%! and anything", "%!FontType1\n", kFileTypePostScript},
        {"no digit before the point", "%!PS-Adobe-.0 EPSF-3.0\n", kFileTypePostScript},
        {"PDF", "%PDF-1.4\n", kFileTypePdf},
        {"PDF without a version", "%PDF\n", kFileTypePdf},
        {"JPEG JFIF", B({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}), kFileTypeJpeg},
        {"JPEG Exif", B({0xFF, 0xD8, 0xFF, 0xE1, 0, 16, 'E', 'x', 'i', 'f'}), kFileTypeJpeg},
        // Files that start with a table, an ICC profile, an Adobe segment or a comment are JPEG too.
        {"JPEG table first", B({0xFF, 0xD8, 0xFF, 0xDB, 0, 0x43}), kFileTypeJpeg},
        {"JPEG ICC", B({0xFF, 0xD8, 0xFF, 0xE2}), kFileTypeJpeg},
        {"JPEG Adobe", B({0xFF, 0xD8, 0xFF, 0xEE}), kFileTypeJpeg},
        {"JPEG comment", B({0xFF, 0xD8, 0xFF, 0xFE}), kFileTypeJpeg},
        {"0xFF 0xD9 0xFF 0xE0", B({0xFF, 0xD9, 0xFF, 0xE0}), kFileTypeJpeg},
        {"SOI without a marker", B({0xFF, 0xD8, 0x00, 0x00}), kFileTypeUnknown},
        {"SOI alone", B({0xFF, 0xD8, 0xFF}), kFileTypeUnknown},
        {"EPS with preview", B({0xC5, 0xD0, 0xD3, 0xC6, 0x20, 0, 0, 0}), kFileTypeEps},
        {"Sun raster", B({0x59, 0xA6, 0x6A, 0x95, 0, 0, 0, 1}), kFileTypeSunRaster},
        {"XWD little-endian", XwdHeader(104, false, 0, 0), kFileTypeXwd},
        {"XWD big-endian", XwdHeader(104, true, 1, 1), kFileTypeXwd},
        {"XWD header size 100", XwdHeader(100, false, 0, 0), kFileTypeUnknown},
        {"XWD orders differ", XwdHeader(104, false, 0, 1), kFileTypeUnknown},
        {"XWD short file", XwdHeader(104, false, 0, 0).substr(0, 30), kFileTypeUnknown},
        {"ZIP by its bytes", "PK\x03\x04\x14\x00", kFileTypeUnknown},
        {"empty", "", kFileTypeUnknown},
        {"one byte %", "%", kFileTypeUnknown},
    };
    // One temporary folder serves every row; the same file is overwritten each time.
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    for (const auto& c : cases) {
        // Each row is checked twice, on the bytes alone and on a file holding them, so the string
        // test and the file path must agree; the name doc.bin keeps the ZIP extension rule out.
        EXPECT_EQ(CFileTypeChecker::GetHeaderType(c.header), c.type) << c.name;
        const fs::path file = folder / "doc.bin";
        WriteBytes(file, c.header);
        const std::string path = file.string();
        EXPECT_EQ(CFileTypeChecker(path.c_str()).GetFileType(), c.type) << c.name;
    }
}

// The cases require the matcher to answer 1 or -1, each '*' to need at least one digit ("-.0" and
// "3." fail, "10.25" passes), text after the pattern to be allowed, and an empty pattern to match
// anything while empty text fails "%".
TEST(FileType, HeaderPatternMatch) {
    const struct {
        const char* text;
        const char* pattern;
        int result;
    } cases[] = {
        {"%!PS-Adobe-3.0 EPSF-3.0", "%!PS-Adobe-*.* EPSF-*.*", 1},
        {"%!PS-Adobe-3.0", "%!PS-Adobe-*.*", 1},
        {"%!PS-Adobe-10.25 tail", "%!PS-Adobe-*.*", 1},
        {"%!PS-Adobe-.0", "%!PS-Adobe-*.*", -1},
        {"%!PS-Adobe-3.", "%!PS-Adobe-*.*", -1},
        {"%!PS-Adobe-3", "%!PS-Adobe-*.*", -1},
        {"%PDF-1.7", "%PDF-*.*", 1},
        {"", "%", -1},
        {"anything", "", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileTypeChecker::MatchHeaderPattern(c.text, c.pattern), c.result) << c.text << " / " << c.pattern;
}

TEST(FileType, ZipByItsExactExtensionOnly) {
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    // Not opened: a missing file with the extension ".zip" is still a ZIP archive.
    const std::string missing = (folder / "missing.zip").string();
    // No file exists here, yet nothing is thrown, so the ".zip" rule is decided before any open.
    EXPECT_EQ(CFileTypeChecker(missing.c_str()).GetFileType(), kFileTypeZip);
    // The extension in capitals is opened and judged by its bytes.
    WriteBytes(folder / "archive.ZIP", "PK\x03\x04\x14\x00\x00\x00");
    const std::string upper = (folder / "archive.ZIP").string();
    // The upper-case ".ZIP" file is read, and its PK bytes are no known header, so the extension
    // comparison is case-sensitive.
    EXPECT_EQ(CFileTypeChecker(upper.c_str()).GetFileType(), kFileTypeUnknown);
}

// A missing ".pdf" goes down the opening path and must fail with fileNotFound.
TEST(FileType, AFileThatCannotBeOpenedThrowsTheFileException) {
    const TempFolder tmp;
    const std::string path = tmp / "none.pdf";
    try {
        // The exception comes as a pointer, so the handler owns it and frees it with Delete; an
        // exception of another type would escape and fail the test.
        CFileTypeChecker(path.c_str()).GetFileType();
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

// Symptom: a FIFO given as a document held the window's thread for ever in the type test. Nothing that
// is not a regular file is opened: it is refused with its message, and the caller drops it.
TEST(FileType, ADocumentThatIsNotARegularFileIsRefusedBeforeAnythingOpensIt) {
    // The module name and the Varnex string table are set up before any message is built from
    // them.
    hv::SetProgramModuleName(varnex::kModuleName);
    varnex::RegisterVarnexStrings();
    const TempFolder tmp;
    // mkfifo returns 0 on success; without the pipes the cases below mean nothing.
    ASSERT_EQ(mkfifo((tmp / "fifo.ps").c_str(), 0600), 0);
    // A FIFO named ".zip" is refused too, so the regular-file test comes before the extension rule
    // that lets a missing ".zip" through.
    ASSERT_EQ(mkfifo((tmp / "fifo.zip").c_str(), 0600), 0);
    // The link points at a FIFO and is refused, so the check follows links rather than judging the
    // link itself.
    fs::create_symlink(tmp / "fifo.ps", tmp / "link.ps");
    fs::create_directory(tmp / "folder.zip");
    const std::string notRegular = " は通常のファイルではないため読み込めません。";
    // Each expected text is the path followed by its message; /dev/null, a character device,
    // shares the message of the FIFOs and the link, while the directory gets its own.
    const struct {
        std::string path;
        std::string message; // after the path
    } cases[] = {
        {tmp / "fifo.ps", notRegular},
        {tmp / "fifo.zip", notRegular},
        {tmp / "link.ps", notRegular},
        {"/dev/null", notRegular},
        {tmp / "folder.zip", " はフォルダです。印刷できません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            CFileTypeChecker(c.path.c_str()).GetFileType();
            ADD_FAILURE() << "no exception";
        } catch (CFileException* e) {
            char text[512];
            // The message comes back in CP932 into 512 bytes and is converted to UTF-8 before the
            // comparison with the UTF-8 literals.
            ASSERT_TRUE(e->GetErrorMessage(text, sizeof text));
            EXPECT_EQ(cp932::ToUtf8(text), c.path + c.message);
            e->Delete();
        }
    }
    // A link to a regular file is the file.
    WriteBytes(tmp / "doc.pdf", "%PDF-1.4\n");
    fs::create_symlink(tmp / "doc.pdf", tmp / "link.pdf");
    EXPECT_EQ(CFileTypeChecker((tmp / "link.pdf").c_str()).GetFileType(), kFileTypePdf);
}

// Real documents: samples that Debian's packages ship, and files that ghostscript and libtiff-tools
// write (packages ghostscript, ghostscript-doc, libtiff-tools, imagemagick-6-doc).
class RealFiles : public ::testing::Test {
protected:
    // Builds the suite's files once: ghostscript renders a small PostScript program at 20 dpi to
    // EPS, PostScript, PDF, 24-bit TIFF and JPEG, and tiffcp -B writes a big-endian copy of the
    // TIFF as mm.tif. s_made is true only if every command exits with 0; the && chain stops at the
    // first failure, and the tests check s_made.
    static void SetUpTestSuite() {
        // Static pointers keep the folder alive from the first test of the suite until
        // TearDownTestSuite.
        s_tmp = new TempFolder;
        s_folder = new fs::path(s_tmp->Path());
        const fs::path in = *s_folder / "in.ps";
        WriteBytes(in, "%!PS\n/Helvetica findfont 20 scalefont setfont 72 72 moveto (Sample) show\n"
                       "10 10 100 100 rectfill showpage\n");
        // Each program gets a bound, so that one that hangs fails the suite in seconds.
        const std::string gs = "timeout 20 gs -q -dBATCH -dNOPAUSE -dSAFER -r20 ";
        // Paths go to the shell inside single quotes.
        const std::string src = " '" + in.string() + "'";
        s_made =
            std::system(
                (gs + "-sDEVICE=eps2write -sOutputFile='" + (*s_folder / "gs.eps").string() + "'" + src).c_str()) ==
                0 &&
            std::system(
                (gs + "-sDEVICE=ps2write -sOutputFile='" + (*s_folder / "gs.ps").string() + "'" + src).c_str()) == 0 &&
            std::system(
                (gs + "-sDEVICE=pdfwrite -sOutputFile='" + (*s_folder / "gs.pdf").string() + "'" + src).c_str()) == 0 &&
            std::system(
                (gs + "-sDEVICE=tiff24nc -sOutputFile='" + (*s_folder / "gs.tif").string() + "'" + src).c_str()) == 0 &&
            std::system((gs + "-sDEVICE=jpeg -sOutputFile='" + (*s_folder / "gs.jpg").string() + "'" + src).c_str()) ==
                0 &&
            std::system(("timeout 20 tiffcp -B '" + (*s_folder / "gs.tif").string() + "' '" +
                         (*s_folder / "mm.tif").string() + "'")
                            .c_str()) == 0;
    }
    // Frees the path and the folder and resets both pointers, so none dangles after the suite.
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
        delete s_tmp;
        s_tmp = nullptr;
    }

    // The string copy keeps the c_str() pointer valid while the checker is built.
    static int TypeOf(const fs::path& path) {
        const std::string p = path.string();
        return CFileTypeChecker(p.c_str()).GetFileType();
    }

    static TempFolder* s_tmp;
    static fs::path* s_folder;
    static bool s_made;
};
TempFolder* RealFiles::s_tmp = nullptr;
fs::path* RealFiles::s_folder = nullptr;
bool RealFiles::s_made = false;

// Samples that the system ships; a missing one stops the test naming the package, and the PNG
// sample shows that a format without a rule is unknown.
TEST_F(RealFiles, ShippedSamples) {
    const struct {
        const char* path;
        const char* package;
        int type;
    } cases[] = {
        {"/usr/share/doc/ghostscript/GS9_Color_Management.pdf", "ghostscript-doc", kFileTypePdf},
        {"/usr/share/doc/imagemagick-6-common/html/images/rose.jpg", "imagemagick-6-doc", kFileTypeJpeg},
        {"/usr/share/doc/imagemagick-6-common/html/images/wizard.jpg", "imagemagick-6-doc", kFileTypeJpeg},
        {"/usr/share/doc/imagemagick-6-common/html/images/wizard.png", "imagemagick-6-doc", kFileTypeUnknown},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(fs::exists(c.path)) << c.path << " is missing: install the Debian package " << c.package;
        EXPECT_EQ(TypeOf(c.path), c.type) << c.path;
    }
}

TEST_F(RealFiles, WrittenByGhostscriptAndLibtiff) {
    // in.ps starts with "%!PS" and so must be PostScript, not EPS.
    ASSERT_TRUE(s_made) << "gs or tiffcp failed: install the Debian packages ghostscript and libtiff-tools";
    EXPECT_EQ(TypeOf(*s_folder / "in.ps"), kFileTypePostScript);
    EXPECT_EQ(TypeOf(*s_folder / "gs.ps"), kFileTypePostScript);
    EXPECT_EQ(TypeOf(*s_folder / "gs.eps"), kFileTypeEps);
    EXPECT_EQ(TypeOf(*s_folder / "gs.pdf"), kFileTypePdf);
    EXPECT_EQ(TypeOf(*s_folder / "gs.tif"), kFileTypeTiff);
    EXPECT_EQ(TypeOf(*s_folder / "mm.tif"), kFileTypeTiff);
    EXPECT_EQ(TypeOf(*s_folder / "gs.jpg"), kFileTypeJpeg);
}

TEST_F(RealFiles, JpegWithoutItsJfifSegmentIsStillJpeg) {
    // A real JPEG whose first segment after the start-of-image marker is a quantisation table, as many
    // writers produce; the rule that knew only the JFIF and Exif segments called it not recognised.
    const fs::path source = "/usr/share/doc/imagemagick-6-common/html/images/rose.jpg";
    ASSERT_TRUE(fs::exists(source)) << "install the Debian package imagemagick-6-doc";
    // rose.jpg is read whole so that its first segment can be cut out.
    std::string data = ReadBytes(source);
    ASSERT_EQ(data.substr(0, 4), B({0xFF, 0xD8, 0xFF, 0xE0}));
    // The length is big-endian in bytes 4 and 5 and counts its own two bytes but not the marker;
    // with a length of 16, erase(2, 18) removes bytes 2 to 19, and the next marker moves to index
    // 2.
    const std::size_t length = (static_cast<unsigned char>(data[4]) << 8) | static_cast<unsigned char>(data[5]);
    data.erase(2, 2 + length);
    const fs::path stripped = *s_folder / "stripped.jpg";
    WriteBytes(stripped, data);
    // Confirms the next segment is a quantisation table, the real-data form of the "JPEG table
    // first" row.
    EXPECT_EQ(static_cast<unsigned char>(data[3]), 0xDB);
    EXPECT_EQ(TypeOf(stripped), kFileTypeJpeg);
}

// a (1000 bytes) and b (24 bytes) sum to 1024; the missing "gone" adds nothing.
TEST(TotalFileSize, SumsTheListAndDropsFilesThatAreGone) {
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    WriteBytes(folder / "a", std::string(1000, 'a'));
    WriteBytes(folder / "b", std::string(24, 'b'));
    CStringArray files;
    files.Add((folder / "a").string().c_str());
    files.Add((folder / "gone").string().c_str());
    files.Add((folder / "b").string().c_str());
    std::vector<std::string> reports;
    // The reporter is swapped for one that records each text and returns 1, so the warning about
    // the missing file is counted rather than shown; the previous reporter is restored after the
    // call.
    hv::MessageReporter previous = hv::SetMessageReporter([&](const CString& text, UINT) {
        reports.push_back(text.str());
        return 1;
    });
    EXPECT_EQ(GetTotalFileSize(files), 1024u);
    hv::SetMessageReporter(previous);
    // The missing entry is removed from the list itself, so b moves from index 2 to 1, and exactly
    // one report was made.
    ASSERT_EQ(files.GetSize(), 2);
    EXPECT_EQ(files[1].str(), (folder / "b").string());
    EXPECT_EQ(reports.size(), 1u);
}
