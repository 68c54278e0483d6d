/*
 * Tests the CMYK plate library's text parser and writer. Each accepted text is parsed into a
 * CParameterInformation list, its single entry is checked, and the list is written back with
 * CreateSubstString. The written form must match a canonical text. Refused texts must leave a
 * pre-filled list as it was and raise exactly one warning box with the plate library's own
 * message. The writer is also driven directly to show how it truncates fractions and joins
 * entries.
 */
#include "ColorSubstTestSupport.h"

#include "ColorSubstitution/HV_CMYKPlateSubstUI/PlateSubstString.h"

using namespace colorsubsttest;

namespace {

class PlateText : public ColorSubstTest {
protected:
    // The plate library is initialized before every test so that the texts loaded by id, and so
    // the warning messages, are the plate library's.
    void SetUp() override { cmykplate::InitializeLibrary(); }

    // The parser is built for Japanese, so the warnings it raises are compared with the Japanese
    // texts.
    cmykplate::CSubstStringParser parser{kJapanese};
};

} // namespace

TEST_F(PlateText, AcceptedTextsGiveOneEntryAndWriteBack) {
    // The written column is the canonical form. Letters are upper case, all four channels appear
    // in C, M, Y, K order, missing ones become 0 and spaces are dropped. For example "= y 3 c 4"
    // parses to C4 Y3 and writes "=C4M0Y3K0". An empty text gives one spot entry with an empty
    // name. The 127-character case passes while 128 is refused below, so the limit counts
    // double-byte characters, not bytes.
    const struct {
        std::string text;
        BYTE kind;
        std::string name;
        double c, m, y, k;
        std::string written;
    } cases[] = {
        {"", SUBST_KIND_SPOT, "", 0, 0, 0, 0, ""},
        {"DIC 123s", SUBST_KIND_SPOT, "DIC 123s", 0, 0, 0, 0, "DIC 123s"},
        {"=C10M0Y100K5", SUBST_KIND_CMYK, "", 10, 0, 100, 5, "=C10M0Y100K5"},
        {"=c10 m20", SUBST_KIND_CMYK, "", 10, 20, 0, 0, "=C10M20Y0K0"},
        {"=K100", SUBST_KIND_CMYK, "", 0, 0, 0, 100, "=C0M0Y0K100"},
        {"= y 3 c 4", SUBST_KIND_CMYK, "", 4, 0, 3, 0, "=C4M0Y3K0"},
        {Sjis(Repeat("色", 127).c_str()), SUBST_KIND_SPOT, Sjis(Repeat("色", 127).c_str()), 0, 0, 0, 0,
         Sjis(Repeat("色", 127).c_str())},
        // The trail byte of this character is the code of "[".
        {Sjis("ゼ"), SUBST_KIND_SPOT, Sjis("ゼ"), 0, 0, 0, 0, Sjis("ゼ")},
    };
    for (const auto& c : cases) {
        CParameterInformation list;
        ASSERT_TRUE(parser.Parse(c.text.c_str(), list)) << c.text;
        ASSERT_EQ(list.GetCount(), 1) << c.text;
        const CSubstitutionInformation& entry = *list.GetAt(0);
        EXPECT_EQ(entry.GetKind(), c.kind) << c.text;
        // The parser fills only the destination side; the source name stays empty for both kinds.
        EXPECT_TRUE(entry.GetSourceName().IsEmpty());
        if (c.kind == SUBST_KIND_SPOT) {
            EXPECT_EQ(std::string(entry.GetDestinationName()), c.name) << c.text;
        } else {
            EXPECT_EQ(entry.GetC(), c.c) << c.text;
            EXPECT_EQ(entry.GetM(), c.m) << c.text;
            EXPECT_EQ(entry.GetY(), c.y) << c.text;
            EXPECT_EQ(entry.GetK(), c.k) << c.text;
        }
        // Seeding "stale" shows that CreateSubstString replaces the text rather than appending to
        // it.
        CString written = "stale";
        EXPECT_TRUE(cmykplate::CreateSubstString(written, &list));
        EXPECT_EQ(std::string(written), c.written) << c.text;
    }
    // No accepted text may raise a message box.
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

// "=C1 0" is refused although spaces between items are accepted, so a space may not split a
// number. "=C101" is over 100 and "=DIC" is not a channel letter.
TEST_F(PlateText, RefusedTextsWarnAndLeaveTheListAsItWas) {
    const struct {
        std::string text;
        UINT message;
    } cases[] = {
        {Sjis(Repeat("色", 128).c_str()), cmykplate::IDS_PLATE_TEXT_TOO_LONG},
        {Repeat("x", 128), cmykplate::IDS_PLATE_TEXT_TOO_LONG},
        {"A,B", cmykplate::IDS_PLATE_FORBIDDEN_CHARACTER}, // the spot library's list form
        {"A[1]", cmykplate::IDS_PLATE_FORBIDDEN_CHARACTER},
        {"=C10,", cmykplate::IDS_PLATE_FORBIDDEN_CHARACTER},
        {"=", cmykplate::IDS_PLATE_NOT_CMYK},
        {"=C", cmykplate::IDS_PLATE_NOT_CMYK},
        {"=C101", cmykplate::IDS_PLATE_NOT_CMYK},
        {"=C1 0", cmykplate::IDS_PLATE_NOT_CMYK},
        {"=DIC", cmykplate::IDS_PLATE_NOT_CMYK},
        {"A=B", cmykplate::IDS_PLATE_EQUALS_INSIDE},
        {"A=", cmykplate::IDS_PLATE_EQUALS_INSIDE},
        {"==C10", cmykplate::IDS_PLATE_EQUALS_INSIDE}, // the last "=" stands after the first character
    };
    for (const auto& c : cases) {
        // A fresh driver for each case keeps the one-box count to this text alone.
        hv::ui::ScriptedDriver user;
        CParameterInformation list;
        // The pre-filled entry named "before" shows that a refused parse neither clears the list
        // nor appends to it.
        auto kept = std::make_unique<CSubstitutionInformation>();
        kept->SetDestinationName("before");
        list.Add(std::move(kept));
        EXPECT_FALSE(parser.Parse(c.text.c_str(), list)) << c.text;
        ASSERT_EQ(list.GetCount(), 1) << c.text;
        EXPECT_STREQ(list.GetAt(0)->GetDestinationName(), "before");
        ASSERT_EQ(user.MessageBoxes().size(), 1u) << c.text;
        const auto& box = user.MessageBoxes()[0];
        EXPECT_EQ(box.text, colorsubst::LoadSubstString(c.message, kJapanese)) << c.text;
        EXPECT_EQ(box.CaptionUtf8(), "警告");
        EXPECT_EQ(box.Icon(), UINT(MB_ICONWARNING));
    }
}

TEST_F(PlateText, MessagesAreThePlateLibrarysOwn) {
    CParameterInformation list;
    EXPECT_FALSE(parser.Parse("A,B", list));
    EXPECT_FALSE(parser.Parse(Repeat("x", 128).c_str(), list));
    ASSERT_EQ(ui.MessageBoxes().size(), 2u);
    // The plate library's forbidden set lists no "=". The spot library's text 1054 lists one.
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "文字列に\"/[](){}<>,\"は使用できません。");
    EXPECT_EQ(ui.MessageBoxes()[1].TextUtf8(), "文字列は127文字以下で入力してください。");
}

// A null list makes the writer return FALSE and empty the text. Fractions are cut, not rounded:
// 10.9 gives 10, 0.5 gives 0 and 5.99 gives 5. A CMYK entry's destination name is not written, and
// entries are joined with a comma.
TEST_F(PlateText, WriterCutsFractionsAndJoinsEntries) {
    CString text = "stale";
    EXPECT_FALSE(cmykplate::CreateSubstString(text, nullptr));
    EXPECT_TRUE(text.IsEmpty());
    CParameterInformation list;
    auto cmyk = std::make_unique<CSubstitutionInformation>();
    cmyk->SetKind(SUBST_KIND_CMYK);
    cmyk->SetCMYK(10.9, 0.5, 100, 5.99);
    cmyk->SetDestinationName("ignored");
    list.Add(std::move(cmyk));
    auto spot = std::make_unique<CSubstitutionInformation>();
    spot->SetDestinationName("Gold");
    list.Add(std::move(spot));
    EXPECT_TRUE(cmykplate::CreateSubstString(text, &list));
    EXPECT_STREQ(text, "=C10M0Y100K5,Gold");
}
