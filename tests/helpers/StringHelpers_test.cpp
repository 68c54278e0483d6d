#include "helpers/CSVReader.h"
#include "helpers/StringHelpers.h"
#include "resources/VarnexStrings.h"
#include "tests/support/Memory.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using hv::testing::Sjis;

class StringHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
    }
};

std::vector<std::vector<std::string>> ReadRows(const std::string& bytes) {
    hv::testing::TempFolder tmp;
    const std::string path = tmp.Write("rows.txt", bytes);
    CStdioFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
    CCSVReader reader(&file, TRUE);
    std::vector<std::vector<std::string>> rows;
    for (CObject* object : *reader.GetRows()) {
        std::vector<std::string> fields;
        for (const CString& field : *static_cast<CStringArray*>(object))
            fields.push_back(field.str());
        rows.push_back(fields);
    }
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST_F(StringHelpersTest, ReaderSplitsEveryLineAtTabs) {
    EXPECT_EQ(ReadRows(""), Rows{});
    EXPECT_EQ(ReadRows("\n\n"), (Rows{{}, {}}));
    // A line without TAB has no fields at all, a comment line included.
    EXPECT_EQ(ReadRows("# comment\na\tb\n\tx\t\r\nlast\t"), (Rows{{}, {"a", "b"}, {"", "x", ""}, {"last", ""}}));
    // A TAB never hides in a double-byte character, and the fields keep their bytes.
    const std::string kana = cp932::FromUtf8("表示\t機能");
    EXPECT_EQ(ReadRows(kana + "\n"), (Rows{{cp932::FromUtf8("表示"), cp932::FromUtf8("機能")}}));
}

TEST_F(StringHelpersTest, ReaderHoldsNoMoreFieldsThanTheLineHas) {
    // Symptom: the fields of a line grew by doubling, so a line of TABs held up to three times the
    // room of its fields while read (1 MiB of TABs took 96 MiB).
    hv::testing::TempFolder tmp;
    const std::size_t tabs = 1 << 20;
    const std::string path = tmp.Write("tabs.txt", std::string(tabs, '\t'));
    const long long growth = hv::testing::PeakMemoryGrowth([&] {
        CStdioFile file;
        if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText))
            std::abort();
        CCSVReader reader(&file, TRUE);
        if (static_cast<CStringArray*>(reader.GetRows()->GetAt(0))->GetSize() != INT_PTR(tabs + 1))
            std::abort();
    });
    ASSERT_GE(growth, 0) << "the peak cannot be measured here";
    EXPECT_LT(growth, (long long)(tabs + 1) * (long long)sizeof(CString) * 3 / 2);
}

TEST_F(StringHelpersTest, RowsTakenFromAReaderThatDoesNotOwnThem) {
    hv::testing::TempFolder tmp;
    const std::string path = tmp.Write("rows.txt", "a\tb\n");
    CObArray* rows = nullptr;
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
        CCSVReader reader(&file, FALSE);
        rows = reader.GetRows();
    }
    // The reader is gone; the rows are the caller's (the leak check of the sanitizer build would
    // catch a reader that kept or freed them).
    ASSERT_EQ(rows->GetSize(), 1);
    EXPECT_EQ(static_cast<CStringArray*>(rows->GetAt(0))->GetAt(1), "b");
    for (CObject* row : *rows)
        delete row;
    delete rows;
}

TEST_F(StringHelpersTest, DelimitedFields) {
    struct Case {
        const char* text;
        int index;
        const char* expected;
    } cases[] = {
        {"a,b,c", 1, "b"}, {"a,b,c", 2, "c"}, {"a,b,c", 3, ""}, {"225", 0, "225"}, {"", 0, ""},
        {"a,b,", 2, ""},   {"a,,b", 1, ""},   {",b", 0, ""},    {",b", 1, "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDelimitedField(c.text, c.index, ','), c.expected) << c.text << " #" << c.index;
    const CString japanese = Sjis("機能設定");
    EXPECT_EQ(GetDelimitedField(japanese, 0, ','), japanese);
    // 0x5C is the second byte of 表; it is no separator.
    EXPECT_EQ(GetDelimitedField(Sjis("表\\x"), 1, '\\'), "x");

    EXPECT_EQ(GetDelimitedFieldInt(" 12 ,3", 0, ','), 12);
    EXPECT_EQ(GetDelimitedFieldInt("12", 3, ','), 0);
    EXPECT_EQ(GetDelimitedFieldInt("1,\t-7\t", 1, ','), -7);

    EXPECT_EQ(CountCommaFields(""), 0);
    EXPECT_EQ(CountCommaFields(","), 2);
    EXPECT_EQ(CountCommaFields("abc"), 1);
    EXPECT_EQ(CountCommaFields("a,"), 2);
}

TEST_F(StringHelpersTest, ByteCutsKeepDoubleByteCharactersWhole) {
    const CString two = Sjis("表示");
    EXPECT_EQ(TruncateDbcsSafe(two, 3), Sjis("表"));
    EXPECT_EQ(TruncateDbcsSafe(two, 4), two);
    EXPECT_EQ(TruncateDbcsSafe(two, 1), "");
    EXPECT_EQ(TruncateDbcsSafe(two, 0), "");
    EXPECT_EQ(TruncateDbcsSafe("abc", 2), "ab");
    EXPECT_EQ(TruncateDbcsSafe(Sjis("a表"), 2), "a");

    // 0x95 0x5C 0x81 0x40: the byte 0x81 at position 2 starts a pair; 0x5C at 1 is a second byte.
    const CString text = Sjis("表　");
    EXPECT_TRUE(IsDbcsLeadByteAt(text, 0));
    EXPECT_FALSE(IsDbcsLeadByteAt(text, 1));
    EXPECT_TRUE(IsDbcsLeadByteAt(text, 2));
    EXPECT_FALSE(IsDbcsLeadByteAt(text, 3));
    EXPECT_FALSE(IsDbcsLeadByteAt(text, 9));
    // A second byte that could also start a pair (0x88 after 0x88) is no first byte.
    const CString pair("\x88\x88");
    EXPECT_FALSE(IsDbcsLeadByteAt(pair, 1));
}

TEST_F(StringHelpersTest, CutFirstTokenHonoursEscapes) {
    struct Case {
        const char* text;
        const char* separator;
        const char* token;
        const char* rest;
    } cases[] = {
        {"root::group::page", "::", "root", "group::page"},
        {"a\\::b::c", "::", "a::b", "c"},
        {"::x", "::", "x", ""},
        {"::", "::", "", ""},
        {"plain", "::", "plain", ""},
        {"", "::", "", ""},
        {"a\\::b", "::", "a\\::b", ""}, // the last token keeps its backslash
        {"a\\\\::b", "::", "a\\", "b"}, // an even run escapes nothing and halves
        {"a;;b\\;;c;;", ";;", "a", "b\\;;c;;"},
        {"b\\;;c;;", ";;", "b;;c", ""},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(CutFirstToken(text, c.separator), c.token) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST_F(StringHelpersTest, CutFirstTokenDoesNotTakeASecondByteForAnEscape) {
    // Symptom: a caption ending in a character whose second byte is 0x5C never ended its token.
    CString text = Sjis("表::ページ");
    EXPECT_EQ(CutFirstToken(text, "::"), Sjis("表"));
    EXPECT_EQ(text, Sjis("ページ"));
}

TEST_F(StringHelpersTest, CutFirstTokenIsLinearOnHostileText) {
    // Symptom: runs of backslashes, escaped separators and leading separators each cost a pass over
    // the text per character (64 KB took over a second); these megabyte texts then took hours.
    const std::size_t n = 1 << 20;
    CString backslashes(std::string(n, '\\') + ";;tail");
    EXPECT_EQ(CutFirstToken(backslashes, ";;").GetLength(), int(n / 2));
    EXPECT_EQ(backslashes, "tail");

    std::string escaped;
    for (std::size_t i = 0; i < n / 3; ++i)
        escaped += "\\;;";
    CString repeated(escaped + "x;;y");
    EXPECT_EQ(CutFirstToken(repeated, ";;").GetLength(), int(n / 3 * 2 + 1));
    EXPECT_EQ(repeated, "y");

    std::string leading;
    for (std::size_t i = 0; i < n / 2; ++i)
        leading += ";;";
    CString separators(leading + "a;;b");
    EXPECT_EQ(CutFirstToken(separators, ";;"), "a");
    EXPECT_EQ(separators, "b");
}

TEST_F(StringHelpersTest, ValidateInputText) {
    EXPECT_EQ(ValidateInputText("abcd", 5, 31, FALSE), Sjis("5文字以上入力してください。"));
    EXPECT_EQ(ValidateInputText("", 5, 31, FALSE), Sjis("5文字以上入力してください。"));
    EXPECT_EQ(ValidateInputText("", 5, 31, TRUE), "");
    EXPECT_EQ(ValidateInputText("abcde", 5, 31, FALSE), "");
    EXPECT_EQ(ValidateInputText("abc\tde", 5, 31, FALSE), Sjis("無効な文字があります。"));
    EXPECT_EQ(ValidateInputText(Sjis("パスワード"), 5, 31, FALSE), Sjis("無効な文字があります。"));
}

TEST_F(StringHelpersTest, FixedTextsAndLeafLines) {
    EXPECT_EQ(GetOnOffText(TRUE), Sjis("する"));
    EXPECT_EQ(GetOnOffText(FALSE), Sjis("しない"));
    EXPECT_EQ(GetCoverPrintText(TRUE), Sjis("表紙へ印刷する"));
    EXPECT_EQ(GetCoverPrintText(FALSE), Sjis("表紙への印刷はしない"));
    EXPECT_EQ(FormatLabelValueText("  ", Sjis("部数："), "3"), Sjis("  部数 : 3"));
}

TEST_F(StringHelpersTest, ProgramFolderPaths) {
    const CString folder = hv::GetProgramFolder();
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(MakeModuleFolderPath("POptUI_PageInfo_Drop"), folder + "POptUI_PageInfo_Drop");
    EXPECT_EQ(MakeModuleFolderPath(""), folder);
}

TEST_F(StringHelpersTest, ResourceLanguageSuffix) {
    const std::string savedProgram = hv::GetProgramModuleName();
    const LANGID savedLanguage = hv::GetUiLanguage();
    hv::SetProgramModuleName(varnex::kModuleName);

    CString path = "/opt/varnex/POptUI_PageInfo_Drop";
    AdjustPathToResourceFolder(path);
    EXPECT_EQ(path, "/opt/varnex/POptUI_PageInfo_Drop") << "Japanese resources are the program's own";

    static const hv::StringResource kEnglish[] = {{96, "Varnex"}};
    hv::RegisterStringTable(varnex::kModuleName, hv::kLanguageEnglish, kEnglish);
    hv::SetUiLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT));
    AdjustPathToResourceFolder(path);
    EXPECT_EQ(path, "/opt/varnex/POptUI_PageInfo_DropENU");
    CString withExtension = "data\\pages.txt";
    AdjustPathToResourceFolder(withExtension);
    EXPECT_EQ(withExtension, "data\\pagesENU.txt");

    hv::SetUiLanguage(savedLanguage);
    hv::SetProgramModuleName(savedProgram);
}

} // namespace
