/*
 * Drives CSubstStringParser through Parse, IsCMYKString and GetCMYKValues, and checks the list it
 * fills against expected entries. It then writes that list back with CreateSubstString and
 * CreateSubstEntryString. Each table case gives an input text and one of two outcomes. A valid
 * text lists the parsed entries and the normalised text written from them. An invalid text names
 * the warning resource that exactly one message box must show, and how many entries were appended
 * before parsing stopped. The fixture's parser uses kJapanese, so warnings are compared with the
 * Japanese resource strings, and the scripted drivers record message boxes instead of showing
 * them.
 */
#include "ColorSubstTestSupport.h"

#include "ColorSubstitution/common/SubstStringParser.h"

using namespace colorsubsttest;

namespace {

// An expected entry: kind 1 with a destination name, or kind 0 with C, M, Y, K.
struct Entry {
    const char* source;
    // Compared as given; ExpectEntries checks destination only when this is SUBST_KIND_SPOT, and
    // c, m, y and k only otherwise.
    BYTE kind;
    const char* destination;
    double c, m, y, k;
};

// The zero CMYK values of a spot entry are never compared, since ExpectEntries skips them for this
// kind.
Entry Spot(const char* source, const char* destination) {
    return {source, SUBST_KIND_SPOT, destination, 0, 0, 0, 0};
}
// Empty destination, since ExpectEntries does not look at the destination of a CMYK entry.
Entry Cmyk(const char* source, double c, double m, double y, double k) {
    return {source, SUBST_KIND_CMYK, "", c, m, y, k};
}

void ExpectEntries(const CParameterInformation& list, const std::vector<Entry>& expected, const std::string& text) {
    // ASSERT returns from this helper on a count mismatch, so GetAt below is only reached with
    // indexes under the expected size.
    ASSERT_EQ(list.GetCount(), int(expected.size())) << text;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CSubstitutionInformation& got = *list.GetAt(i);
        const Entry& want = expected[std::size_t(i)];
        EXPECT_EQ(Utf8(got.GetSourceName()), want.source) << text << " entry " << i;
        EXPECT_EQ(got.GetKind(), want.kind) << text << " entry " << i;
        if (want.kind == SUBST_KIND_SPOT) {
            EXPECT_EQ(Utf8(got.GetDestinationName()), want.destination) << text << " entry " << i;
        } else {
            // Exact double comparison; every expected value here is a whole number such as 10 or
            // 40.
            EXPECT_EQ(got.GetC(), want.c) << text;
            EXPECT_EQ(got.GetM(), want.m) << text;
            EXPECT_EQ(got.GetY(), want.y) << text;
            EXPECT_EQ(got.GetK(), want.k) << text;
        }
    }
}

class SubstText : public ColorSubstTest {
protected:
    // One Japanese parser per test, used for every case of the test; its warnings load Japanese
    // resources.
    CSubstStringParser parser{kJapanese};
};

} // namespace

TEST_F(SubstText, ValidTextsParseAndWriteBack) {
    // written is what CreateSubstString makes from the parsed list: a bare name when source and
    // destination match, '=' before a spot destination, and '==' before C, M, Y and K in that
    // order without leading zeros. For example 'A==K40C10' parses to C 10 and K 40 and is written
    // 'A==C10M0Y0K40'.
    const struct {
        std::string text;
        std::vector<Entry> entries;
        std::string written;
    } cases[] = {
        {"", {}, ""},
        {"A", {Spot("A", "A")}, "A"},
        {"A=A", {Spot("A", "A")}, "A"},
        {"A=B,C==c10 m20", {Spot("A", "B"), Cmyk("C", 10, 20, 0, 0)}, "A=B,C==C10M20Y0K0"},
        {"A==K40C10", {Cmyk("A", 10, 0, 0, 40)}, "A==C10M0Y0K40"},
        {"A== C 10 M 20 Y 30 K 40", {Cmyk("A", 10, 20, 30, 40)}, "A==C10M20Y30K40"},
        {"A==C100M0Y0K100", {Cmyk("A", 100, 0, 0, 100)}, "A==C100M0Y0K100"},
        {"A==C007", {Cmyk("A", 7, 0, 0, 0)}, "A==C7M0Y0K0"},
        {"A=B,B=A", {Spot("A", "B"), Spot("B", "A")}, "A=B,B=A"},
        // Sources differ by letter case: two sources.
        {"a,A", {Spot("a", "a"), Spot("A", "A")}, "a,A"},
        {"100%=x", {Spot("100%", "x")}, "100%=x"},
    };
    for (const auto& c : cases) {
        CParameterInformation list;
        EXPECT_TRUE(parser.Parse(c.text.c_str(), list)) << c.text;
        ExpectEntries(list, c.entries, c.text);
        // Starts non-empty, so the empty case shows that the writer replaces the text rather than
        // appending to it.
        CString written = "stale";
        EXPECT_TRUE(CreateSubstString(written, &list));
        EXPECT_EQ(std::string(written), c.written) << c.text;
    }
    // No valid text may raise a warning box.
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(SubstText, InvalidTextsShowTheirWarningAndStopAtTheFirstError) {
    // entriesBefore shows that entries parsed before the error stay in the list; for example
    // 'A=B,C,A==C1' keeps A=B and C, then fails on the second A.
    const struct {
        std::string text;
        UINT message;
        int entriesBefore; // appended before the error
    } cases[] = {
        {"A==C101", IDS_SUBST_NOT_CMYK, 0},   // value above 100
        {"A==C1 0", IDS_SUBST_NOT_CMYK, 0},   // space inside a number
        {"A==CM10", IDS_SUBST_NOT_CMYK, 0},   // letter without a number
        {"A==C10M", IDS_SUBST_NOT_CMYK, 0},   // no digit at the end
        {"A==C10C20", IDS_SUBST_NOT_CMYK, 0}, // letter twice
        {"A==C10 R5", IDS_SUBST_NOT_CMYK, 0}, // another letter
        {"A==", IDS_SUBST_NOT_CMYK, 0},       // "=" alone
        {"A=B=C", IDS_SUBST_EQUALS_INSIDE, 0},
        {"A=B==C10", IDS_SUBST_EQUALS_INSIDE, 0},
        {"=B", IDS_SUBST_EQUALS_AT_END, 0},
        {"A=", IDS_SUBST_EQUALS_AT_END, 0},
        {"A,,B", IDS_SUBST_EMPTY_ENTRY, 1},
        {",A", IDS_SUBST_EMPTY_ENTRY, 0},
        {"A,B,", IDS_SUBST_EMPTY_ENTRY, 1}, // after A has been appended
        {"A,", IDS_SUBST_EMPTY_ENTRY, 0},   // "A" before the last "," is not examined
        {",", IDS_SUBST_EMPTY_ENTRY, 0},
        {"A,A=B", IDS_SUBST_SOURCE_TWICE, 1},
        {"A=B,C,A==C1", IDS_SUBST_SOURCE_TWICE, 2},
        {"A(1)", IDS_SUBST_FORBIDDEN_CHARACTER, 0}, // before any entry is taken
        {"A=B,{C}", IDS_SUBST_FORBIDDEN_CHARACTER, 0},
        {"A/B", IDS_SUBST_FORBIDDEN_CHARACTER, 0},
        {"<A>", IDS_SUBST_FORBIDDEN_CHARACTER, 0},
    };
    for (const auto& c : cases) {
        // A fresh driver per case, so each text's message boxes are counted on their own.
        hv::ui::ScriptedDriver user;
        CParameterInformation list;
        EXPECT_FALSE(parser.Parse(c.text.c_str(), list)) << c.text;
        EXPECT_EQ(list.GetCount(), c.entriesBefore) << c.text;
        // Exactly one box, because parsing stops at the first error.
        ASSERT_EQ(user.MessageBoxes().size(), 1u) << c.text;
        const auto& box = user.MessageBoxes()[0];
        // Each warning is a modal box with the warning icon, a single OK button and the Japanese
        // warning caption.
        EXPECT_EQ(box.text, colorsubst::LoadSubstString(c.message, kJapanese)) << c.text;
        EXPECT_EQ(box.CaptionUtf8(), "警告");
        EXPECT_EQ(box.Icon(), UINT(MB_ICONWARNING));
        EXPECT_EQ(box.Buttons(), UINT(MB_OK));
    }
}

TEST_F(SubstText, ByteAndCharacterLimits) {
    // 512 bytes pass the length test, 513 fail before anything else is looked at.
    const std::string text512 =
        Repeat("a", 127) + "," + Repeat("b", 127) + "," + Repeat("c", 127) + "," + Repeat("d", 126) + "=e";
    // 127 + 127 + 127 + 126 name bytes, three commas and '=e' make 512.
    ASSERT_EQ(text512.size(), 512u);
    CParameterInformation list;
    EXPECT_TRUE(parser.Parse(text512.c_str(), list));
    // Four entries: a, b, c and d=e.
    EXPECT_EQ(list.GetCount(), 4);

    // The name limit is 127 characters, counted as characters for double-byte text. It holds for a
    // source, for a spot destination and for the source of a CMYK entry.
    const struct {
        std::string text;
        bool accepted;
        UINT message;
    } cases[] = {
        {text512 + "e", false, IDS_SUBST_TEXT_TOO_LONG},
        {text512 + "(", false, IDS_SUBST_TEXT_TOO_LONG},
        // Names count characters: 127 double-byte characters (254 bytes) pass, 128 do not.
        {Sjis(Repeat("あ", 127).c_str()), true, 0},
        {Sjis(Repeat("あ", 128).c_str()), false, IDS_SUBST_NAME_TOO_LONG},
        {"A=" + Sjis(Repeat("色", 127).c_str()), true, 0},
        {"A=" + Sjis(Repeat("色", 128).c_str()), false, IDS_SUBST_NAME_TOO_LONG},
        {Sjis(Repeat("色", 128).c_str()) + "=A", false, IDS_SUBST_NAME_TOO_LONG},
        {Repeat("x", 127) + "==C1", true, 0},
    };
    for (const auto& c : cases) {
        hv::ui::ScriptedDriver user;
        CParameterInformation entries;
        // The failure message shows the text's byte count rather than the long text itself.
        EXPECT_EQ(parser.Parse(c.text.c_str(), entries), c.accepted ? TRUE : FALSE) << c.text.size();
        if (!c.accepted) {
            ASSERT_EQ(user.MessageBoxes().size(), 1u);
            EXPECT_EQ(user.MessageBoxes()[0].text, colorsubst::LoadSubstString(c.message, kJapanese));
        }
    }
}

TEST_F(SubstText, DoubleByteCharactersNeverMatchByTheirTrailByte) {
    // The trail bytes of these characters are the codes of "[", "]", "{" and "}".
    const std::string names[] = {Sjis("ゼ"), Sjis("ゾ"), Sjis("ボ"), Sjis("マ")};
    // Checks each name's second byte before relying on it, so a different encoding table fails
    // here and not in the parse.
    EXPECT_EQ(names[0][1], '[');
    EXPECT_EQ(names[1][1], ']');
    EXPECT_EQ(names[2][1], '{');
    EXPECT_EQ(names[3][1], '}');
    // A spot pair, a CMYK entry and a bare name, each built from a character whose trail byte
    // alone would read as a bracket or brace.
    const std::string text = names[0] + "=" + names[1] + "," + names[2] + "==C5," + names[3];
    CParameterInformation list;
    ASSERT_TRUE(parser.Parse(text.c_str(), list));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(std::string(list.GetAt(0)->GetSourceName()), names[0]);
    EXPECT_EQ(std::string(list.GetAt(0)->GetDestinationName()), names[1]);
    EXPECT_EQ(list.GetAt(1)->GetKind(), SUBST_KIND_CMYK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    // Any double-byte character in a CMYK value text fails it.
    EXPECT_FALSE(parser.IsCMYKString(("=C10" + Sjis("　")).c_str()));
    EXPECT_FALSE(parser.IsCMYKString(("=" + Sjis("Ｃ") + "10").c_str()));
}

TEST_F(SubstText, CmykValueTextRules) {
    // IsCMYKString takes the text after the source, beginning with '='. It accepts the letters C,
    // M, Y and K in any order and case, each at most once and each followed by a whole number from
    // 0 to 100. Spaces may stand after '=', between a letter and its number, or between pairs, but
    // not inside a number or at the end. '=10' passes with no letter at all.
    const struct {
        const char* destination;
        bool cmyk;
    } cases[] = {
        {"=C10", true},      {"=c10m20y30k40", true}, {"= K 5", true},
        {"=K100C0", true},   {"C10", false},          {"=", false},
        {"=10", true},       {"=C10 ", false},        {"=C 1 0", false},
        {"=C10  M20", true}, {"=C10M 20", true},      {"=CM10", false},
        {"=C M10", false},   {"=C10M", false},        {"=C10C2", false},
        {"=C101", false},    {"=C0100", true},        {"=C99999999999999", false},
        {"=C10,M2", false},  {"=C10-5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parser.IsCMYKString(c.destination), c.cmyk ? TRUE : FALSE) << c.destination;
    // Each output starts at -1, so the zeros below show that letters not named are set to 0 rather
    // than left alone.
    double c = -1, m = -1, y = -1, k = -1;
    // Lower-case letters with spaces: y 7 and k 8 are read, and c and m become 0.
    parser.GetCMYKValues("=y 7 k8", c, m, y, k);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(k, 8);
}

TEST_F(SubstText, WriterTruncatesValuesAndWritesWhatTheListHolds) {
    CString text = "stale";
    // With no list the writer fails and leaves the text empty, not 'stale'.
    EXPECT_FALSE(CreateSubstString(text, nullptr));
    EXPECT_TRUE(text.IsEmpty());

    CParameterInformation list;
    auto cmyk = std::make_unique<CSubstitutionInformation>();
    cmyk->SetSourceName("S");
    cmyk->SetKind(SUBST_KIND_CMYK);
    // Values are cut toward zero when written: 10.9 gives 10, 20.5 gives 20 and 99.99 gives 99.
    cmyk->SetCMYK(10.9, 20.5, 30.1, 99.99);
    // A CMYK entry keeps its destination name, but the writer uses only its values.
    cmyk->SetDestinationName("kept but not written");
    list.Add(std::move(cmyk));
    auto spot = std::make_unique<CSubstitutionInformation>();
    spot->SetSourceName("T");
    // Kind is left unset; the expected 'T' shows the entry is written as a spot entry, bare
    // because destination equals source, and without its CMYK values.
    spot->SetDestinationName("T");
    spot->SetCMYK(1, 2, 3, 4);
    list.Add(std::move(spot));
    EXPECT_TRUE(CreateSubstString(text, &list));
    EXPECT_STREQ(text, "S==C10M20Y30K99,T");

    // CreateSubstEntryString appends one entry to the text it is given, so 'X,' stays in front.
    CString entry = "X,";
    CreateSubstEntryString(entry, *list.GetAt(0));
    EXPECT_STREQ(entry, "X,S==C10M20Y30K99");
}

TEST_F(SubstText, EnglishParserWarnsInEnglish) {
    CSubstStringParser english(kEnglish);
    CParameterInformation list;
    // The same duplicate-source error as 'A,A' above, here warned with the English caption and
    // text.
    EXPECT_FALSE(english.Parse("A,A", list));
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].CaptionUtf8(), "Warning");
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "A plate cannot have more than one substitution.");
}
