/*
 * Checks the text helpers behind the client's form requests, each called directly with no server.
 * Case tables cover URL escaping and option sealing, file, title and printer names, the client
 * version text, and the request bodies and headers. They also cover splitting reply lines, reading
 * numbers, and decoding and bounding printer lists. The last test switches the UI language to pick
 * a text set and then restores the language it found.
 */
#include "comm/QuorilForm.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace hv::comm;

// '&', '=', '+', '%', control bytes and bytes from 0x80 up become %XX in uppercase hex, while the
// space and the sixth case's punctuation stay. A 0x5C after 0x95 is judged alone, so it stays a
// backslash even though the byte before it is escaped.
TEST(QuorilForm, UrlEncodeFormEscapesByteByByte) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"A B&C", "A B%26C"}, // the space stays, the ampersand is escaped
        {"a=b+c%d", "a%3Db%2Bc%25d"},
        {std::string("\x01\x1F\x7F", 3), "%01%1F%7F"},
        {"\x95\x5C", "%95\\"}, // a trail byte 0x5C is judged alone and stays
        {"\x82\xA0", "%82%A0"},
        {"~!*()'/:;?@", "~!*()'/:;?@"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncodeForm(c.in), c.out) << c.in;
}

// SealOptionItem keeps existing %XX escapes and escapes '&' and TAB. Unlike UrlEncodeForm, it
// leaves the byte 0x95 as it is.
TEST(QuorilForm, OptionItemsCannotAddFormFieldsOrItems) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"JOB_NAME=a%26b", "JOB_NAME=a%26b"}, // already escaped: unchanged
        {"JOB_NAME=a&X_COMMAND=QR_END", "JOB_NAME=a%26X_COMMAND=QR_END"},
        {"MEMO=x\ty", "MEMO=x%09y"}, // would split a job file's item list
        {"K=\x95\x5C%41", "K=\x95\x5C%41"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SealOptionItem(c.in), c.out) << c.in;
}

// The file name follows the last '/' or '\\', whichever comes later, and the title drops only the
// last extension, so "a.b.ps" gives "a.b".
TEST(QuorilForm, DocumentAndPrinterNames) {
    struct Case {
        std::string path, file, title;
    } cases[] = {
        {"C:\\docs\\report.pdf", "report.pdf", "report"},
        {"/home/u/a.b.ps", "a.b.ps", "a.b"},
        {"plain", "plain", "plain"},
        {"dir/\x95\x5C.ps", "\x95\x5C.ps", "\x95\x5C"}, // the trail byte is no separator
        {"mixed\\sub/x.tif", "x.tif", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DocumentFileName(c.path), c.file) << c.path;
        EXPECT_EQ(DocumentTitle(c.path), c.title) << c.path;
    }
    // PrinterLeafName keeps what follows the last '/', or the whole name if there is none.
    EXPECT_EQ(PrinterLeafName("server/queue/P1"), "P1");
    EXPECT_EQ(PrinterLeafName("P1"), "P1");
}

// The text is "2-" and a system name chosen by the version numbers, then the text field, then
// major.minor.build in brackets. If the last flag is false, the text is only "2-Windows".
TEST(QuorilForm, ClientText) {
    struct Case {
        VersionInfo v;
        std::string text;
    } cases[] = {
        {{2, 6, 2, 9200, "", true}, "2-WinNT(6.2.9200)"},
        {{1, 4, 0, 950, "", true}, "2-Win95(4.0.950)"},
        {{1, 4, 10, 2222, "A", true}, "2-Win98A(4.10.2222)"},
        {{0, 3, 1, 1, "", true}, "2-Win32s(3.1.1)"},
        {{7, 1, 2, 3, "", true}, "2-(1.2.3)"},
        {{2, 6, 1, 7601, "Service Pack 1", true}, "2-WinNTService Pack 1(6.1.7601)"},
        {{2, 0, 0, 0, "", false}, "2-Windows"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeClientText(c.v), c.text);
}

// Builds a zeroed record with only the printer name, file-server setting and calibration job set;
// strcpy needs the name to fit the field.
QuorilServer Record(const char* printer, int fileServer, int calibration) {
    QuorilServer s{};
    std::strcpy(s.printerName, printer);
    s.fileServerSetting = fileServer;
    s.calibrationJob = calibration;
    return s;
}

// Setting 1 leaves out STR_CODE and the options, and a nonzero calibration job replaces the
// options with CALIB_JOB. The printer and document names are escaped ("P 1&2" becomes "P 1%262"),
// while option items go in as given.
TEST(QuorilForm, StartBodies) {
    const std::vector<std::string> options = {"OUT_FACE=0", "JOB_NAME=a%20b"};
    struct Case {
        const char* what;
        QuorilServer server;
        std::vector<std::string> options;
        std::string body;
    } cases[] = {
        {"ordinary job", Record("P 1&2", 0, 0), options,
         "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=2-WinNT(6.2.9200)&X_FILE_SERVER_SETTING=0&STR_CODE=932"
         "&OUT_DEVC=P 1%262&OUT_FACE=0&JOB_NAME=a%20b&NOUI_USR=user&DOC_NAME=r%26d.pdf"},
        {"server settings: no code page, no options", Record("P", 1, 0), options,
         "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=2-WinNT(6.2.9200)&X_FILE_SERVER_SETTING=1&OUT_DEVC=P"
         "&NOUI_USR=user&DOC_NAME=r%26d.pdf"},
        {"calibration replaces the options", Record("P", 0, 2), options,
         "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=2-WinNT(6.2.9200)&X_FILE_SERVER_SETTING=0&STR_CODE=932"
         "&OUT_DEVC=P&CALIB_JOB=2&NOUI_USR=user&DOC_NAME=r%26d.pdf"},
        {"empty list adds no empty field",
         Record("P", 0, 0),
         {},
         "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=2-WinNT(6.2.9200)&X_FILE_SERVER_SETTING=0&STR_CODE=932"
         "&OUT_DEVC=P&NOUI_USR=user&DOC_NAME=r%26d.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            StartBody(c.server, c.options, c.server.printerName, "C:\\x\\r&d.pdf", "2-WinNT(6.2.9200)", "user", 932),
            c.body)
            << c.what;
    EXPECT_EQ(IsStartBody("A B&C"), "X_PROTOCOL=100&X_COMMAND=QR_ISSTART&X_PRINTER=A B%26C");
    // The head ends with X_FILEDATA= so the chunk's data can follow; 1024000 is the file position.
    EXPECT_EQ(ImageBodyHead(3, 1024000, 1),
              "X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=3&X_FILEPOS=1024000&X_FILESIZE=1&X_FILEDATA=");
    EXPECT_EQ(MakeHeaders("Japanese"),
              "Content-Type: application/x-www-form-urlencoded\r\nPragma: no-chace\r\nX-KOPA-Language: Japanese\r\n");
}

TEST(QuorilForm, ReplyLinesAndNumbers) {
    std::string key, value;
    // The line splits at the first '=' only. With no '=', both key and value take the whole line.
    SplitReplyLine("Y_RESULT=0=1", key, value);
    EXPECT_EQ(key, "Y_RESULT");
    EXPECT_EQ(value, "0=1");
    SplitReplyLine("no equals", key, value);
    EXPECT_EQ(key, "no equals");
    EXPECT_EQ(value, "no equals");
    // Reads an optional '-' and digits from the very start and stops at the first other character.
    // It gives 0 when no digit leads (a leading space included) and caps overflow at 0x7FFFFFFF.
    struct Case {
        const char* text;
        int value;
    } numbers[] = {{"7", 7}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-3", -3}, {" 4", 0}, {"99999999999", 0x7FFFFFFF}};
    for (const auto& c : numbers)
        EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

// Names split on TAB and %XX escapes are decoded. A name that decodes to a byte below 0x20 or to
// 0x7F is dropped whole, so only "P2" survives in the first case, while malformed escapes stay as
// written.
TEST(QuorilForm, PrinterNamesOfAReply) {
    struct Case {
        std::string value;
        std::vector<std::string> names;
    } cases[] = {
        // Mended: a decoded control byte stood in the name; a NUL split it in the copied list and a
        // line end, once stored, forged a proxy line of the settings file.
        {"P1%09\tP2", {"P2"}},
        {"ZT-PW4410%0APROXY=evil.example%0APORT=80\tGood\t", {"Good"}},
        {"A%00B\tC%0D\tD%7F\tE%1F\tF", {"F"}},
        {"A\t\tB\t", {"A", "", "B"}}, // two TABs give an empty name, a final TAB none
        {"", {}},
        {"%41%62c", {"Abc"}},
        {"%4", {"%4"}}, // a malformed escape stands for itself
        {"%zz\t%", {"%zz", "%"}},
        {"\x95\x5C%25", {"\x95\x5C%"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        std::size_t listed = 0;
        EXPECT_TRUE(AppendPrinterNames(c.value, names, listed));
        EXPECT_EQ(names, c.names) << c.value;
    }
    // Calls append, and listed grows by each name's length plus one: 5 plus "more" (4 + 1) gives
    // 10.
    std::vector<std::string> names = {"kept"};
    std::size_t listed = 5;
    EXPECT_TRUE(AppendPrinterNames("more", names, listed));
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "more"})) << "every Y_PRINTER line adds names";
    EXPECT_EQ(listed, 10u);
}

// Each 1000-byte name counts 1001, so one value adds 100,100 and the calls succeed
// kMaxPrinterListBytes / 100,100 times.
TEST(QuorilForm, PrinterListsHaveABound) {
    // Symptom: every Y_PRINTER line was appended without limit (replies of 32 MiB held over 1 GiB).
    std::vector<std::string> names;
    std::size_t listed = 0;
    const std::string line(1000, 'p');
    std::string value;
    for (int i = 0; i < 100; ++i)
        value += line + "\t";
    int lines = 0;
    while (AppendPrinterNames(value, names, listed) && lines < 10000)
        ++lines;
    EXPECT_EQ(lines, int(kMaxPrinterListBytes / (100 * 1001)));
    EXPECT_LE(names.size() * 1001, kMaxPrinterListBytes);
    // Empty names count as well.
    std::vector<std::string> empty;
    listed = 0;
    // kMaxPrinterListBytes + 1 TABs make as many empty names at one byte each, so the call fails
    // after keeping exactly the bound's worth.
    EXPECT_FALSE(AppendPrinterNames(std::string(kMaxPrinterListBytes + 1, '\t'), empty, listed));
    EXPECT_EQ(empty.size(), kMaxPrinterListBytes);
}

} // namespace

#include "platform/base/resources.h"

namespace {

// Text 13 follows the UI language, while 12 stays the same. The language found at the start is
// restored at the end.
TEST(QuorilTexts, LanguageChoosesTheTextSet) {
    EXPECT_EQ(hv::comm::LibraryString(12), "quoril.dll");
    EXPECT_EQ(hv::comm::LibraryString(13), "Japanese");
    EXPECT_EQ(hv::comm::LibraryString(18),
              "JOB File (*.jbf)|*.jbf|\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b (*.*)|*.*||");
    const LANGID before = hv::GetUiLanguage();
    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    EXPECT_EQ(hv::comm::LibraryString(13), "English");
    EXPECT_EQ(hv::comm::LibraryString(12), "quoril.dll");
    hv::SetUiLanguage(before);
}

} // namespace
