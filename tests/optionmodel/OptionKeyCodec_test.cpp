/*
 * Tests the option key codec, which converts between an option's text and the field stored in a
 * `CPrintOption`. `SetPrintOptionValue` parses text according to the key's kind and returns
 * `Stored`, `NotAccepted` or `Refused`. The kinds are clamped or plain integers, flag bytes,
 * lengths, sizes, packed sub-fields and length-limited texts. `GetPrintOptionValue` formats the
 * field back, or returns nullopt for a key it does not serve. The external flag switches some keys
 * to a second numbering in both directions. The number readers and `ConvertPrintOptionValue`, a
 * char-buffer form, are tested on their own.
 */
#include "optionmodel/OptionKeyCodec.h"

#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "optionmodel/PersistentOption.h"

using namespace ddb;

namespace {

// The key must be one `FindOptionKey` finds, since the result is dereferenced.
std::int64_t Stored(const CPrintOption& rec, const char* key) {
    return GetOptionNumber(rec, *FindOptionKey(key));
}

} // namespace

// Every kind of key: text in, value stored, text written back.
TEST(OptionKeyCodec, SetStoresAndGetWritesBack) {
    // `stored` is the raw field after the set, and `back` is the exact text the getter returns
    // with the same external flag.
    struct Case {
        const char* key;
        const char* text;
        bool external;
        std::int64_t stored;
        const char* back;
    };
    // Some integer keys clamp their input. `PG_NUMBR` turns 0, -1 and empty text into 1 and caps
    // 1500 at 999. `PG_RANGE` accepts any 32-bit value and stores 0 for text it cannot read or
    // that overflows. Some keys number differently when external. External `PG_PTYPE` "0" stores
    // 10 and "10" stores 4. External `CL_ADUSR` "10" stores 1, and external `CL_ADUSRI` stores -1
    // but reads back as "0".
    const Case cases[] = {
        // ints with their own rules
        {"PG_NUMBR", "0", false, 1, "1"},
        {"PG_NUMBR", "-1", false, 1, "1"},
        {"PG_NUMBR", "1500", false, 999, "999"},
        {"PG_NUMBR", "", false, 1, "1"},
        {"PG_NUMBR", "  12abc", false, 12, "12"},
        {"PG_RANGE", "-5", false, -5, "-5"},
        {"PG_RANGE", "x", false, 0, "0"},
        {"PG_RANGE", "+7", false, 7, "7"},
        {"PG_RANGE", "2147483648", false, 0, "0"}, // does not fit 32 bits
        {"PG_RANGE", "-2147483648", false, INT32_MIN, "-2147483648"},
        {"SP_SPTIF", "1", false, 1, "1"},
        {"SP_SPTIF", "2", false, 0, "0"},
        {"SP_SPTIF", "-1", false, 0, "0"},
        {"SP_TFDPI", "0", false, 1, "1"},
        {"SP_TFDPI", "5000", false, 1200, "1200"},
        {"SP_TFDPI", "-1", false, -1, "-1"},
        {"SP_TFDPI", "abc", false, 1, "1"},
        {"GR_DEPTH", "10", false, 50, "50"},
        {"GR_DEPTH", "", false, 50, "50"},
        // external numbering
        {"PG_PTYPE", "0", true, 10, "0"},
        {"PG_PTYPE", "10", true, 4, "10"},
        {"PG_PTYPE", "0", false, 0, "0"},
        {"PG_PTYPEB", "8", true, 11, "8"},
        {"PG_PTYPE", "12", true, 12, "12"},
        {"PG_PTYPE", "-1", true, -1, "-1"},
        {"CL_ADUSR", "10", true, 1, "10"},
        {"CL_ADUSR", "0", true, 0, "0"},
        {"CL_ADUSRI", "-1", true, -1, "0"},
        {"CL_ADUSRT", "11", true, 2, "11"},
        {"CL_ADUSR", "5", false, 5, "5"},
        // flag bytes
        {"BUILD_COVER_FRONT", "7", false, 1, "1"},
        {"BUILD_NEW_SHEET", "0", false, 0, "0"},
        {"OBT_USEC", "1", false, 1, "1"},
        // lengths in 0.01 mm and 0.1 mm
        {"OUT_TRMF", "210", false, 21000, "210.00"},
        {"OUT_TRMF", "12.125", false, 1213, "12.13"},
        {"OUT_TRMF", "-0.005", false, 0, "0.0"},
        {"OUT_TRMF", "-0.05", false, -5, "-0.05"},
        {"OUT_TRMF", "-21474836.48", false, INT32_MIN, "-21474836.48"},
        {"OUT_TRMF", "", false, 0, "0.0"},
        {"OUT_TRMF", "1.5e2", false, 15000, "150.00"},
        {"OUT_TRMF", "3e", false, 300, "3.00"},
        {"OUT_BKLW", ".5", false, 50, "0.50"},
        {"OUT_PPSWM", "-1.25", false, -12, "-1.2"},
        {"OUT_PPSWM", "-214748364.8", false, INT32_MIN, "-214748364.8"},
        // sizes
        {"PG_PPSIZEX", "210", false, 21000, "210.00"},
        {"PG_PPSIZEX", "0.25", false, 25, "0.25"},
        {"ST_IOSPPSIZEY", "42949672.95", false, 4294967295LL, "42949672.95"},
        {"GR_SIZEX", "29.7", false, 297, "29.7"},
        {"GR_SIZEY", "0", false, 0, "0.0"},
        // packed mixed-size word
        {"OUT_SMX", "5", false, 1, "1"},
        {"OUT_SMX", "3", false, -1, "-1"},
        {"OUT_SMXFSZ", "510", false, 510, "510"},
        {"OUT_SMXROT", "", false, 0, "0"},
        // aliases
        {"CL_STYLE", "3", false, 3, "3"},
        {"SP_MEMOM", "2", false, 2, "2"},
    };
    // Each row uses a fresh record. Lengths round halves upward: 12.125 becomes 1213 hundredths,
    // -1.25 becomes -12 tenths and -0.005 becomes 0. A zero reads back as "0.0", and other values
    // read back with two decimals for hundredths and one for tenths.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- \"" + c.text + "\"");
        CPrintOption rec;
        EXPECT_EQ(SetPrintOptionValue(rec, c.key, c.text, c.external), OptionCodecResult::Stored);
        EXPECT_EQ(Stored(rec, c.key), c.stored);
        EXPECT_EQ(GetPrintOptionValue(rec, c.key, c.external).value_or("<none>"), c.back);
    }
}

TEST(OptionKeyCodec, AliasesWriteTheFieldOfTheirFirstKey) {
    CPrintOption rec;
    SetPrintOptionValue(rec, "CL_STYLE", "3", false);
    EXPECT_EQ(GetPrintOptionValue(rec, "CL_OUTIT", false), "3");
    SetPrintOptionValue(rec, "SP_MEMOM", "4", false);
    EXPECT_EQ(rec.m_block.SP_MEMOT, 4);
}

// The halves of the paper size and the sub-fields of the packed `OUT_SMX` word are written
// separately. Y keeps 29700 after X is set, and `OUT_SMX` keeps 2 after `OUT_SMXFSZ` takes -1.
TEST(OptionKeyCodec, SizeHalvesAndPackedSubFieldsKeepTheirNeighbours) {
    CPrintOption rec;
    SetPrintOptionValue(rec, "PG_PPSIZEY", "297", false);
    SetPrintOptionValue(rec, "PG_PPSIZEX", "210", false);
    EXPECT_EQ(rec.m_block.PG_PPSIZEY, 29700u);
    SetPrintOptionValue(rec, "OUT_SMX", "2", false);
    SetPrintOptionValue(rec, "OUT_SMXFSZ", "-1", false);
    EXPECT_EQ(GetPrintOptionValue(rec, "OUT_SMX", false), "2");
    EXPECT_EQ(GetPrintOptionValue(rec, "OUT_SMXFSZ", false), "-1");
}

// The external text a fresh record gives for these lengths must store `INT32_MIN` when written
// back over a zeroed field, so that value survives a text round trip.
TEST(OptionKeyCodec, NotSpecifiedLengthRoundTripsThroughItsText) {
    for (const char* key : {"OUT_TRMF", "OUT_PPRLM", "RPT_MGNY"}) {
        CPrintOption rec;
        const std::string text = *GetPrintOptionValue(rec, key, true);
        SetOptionNumber(rec, *FindOptionKey(key), 0);
        SetPrintOptionValue(rec, key, text, true);
        EXPECT_EQ(Stored(rec, key), INT32_MIN) << key << " " << text;
    }
}

// `MEMO_CMT`, `USR_NAME` and `ST_IOSNAME` cut at a character boundary, dropping a double-byte
// character that would not fit and a trailing lone lead byte. `PG_RTEXT` and `ST_NAME` cut
// bytewise. For example, `ST_NAME` keeps 510 bytes, ending in half a character.
TEST(OptionKeyCodec, TextsAreCutBytewiseOrWithoutSplittingDoubleByteCharacters) {
    const std::string kanji = "\x88\x9f"; // one double-byte character
    struct Case {
        const char* key;
        std::string text;
        std::string kept;
    };
    // Thirty-five double-byte characters make 70 bytes. `MEMO_CMT` keeps 64 bytes of them, which
    // is 32 whole characters.
    std::string dbl70;
    for (int i = 0; i < 35; ++i)
        dbl70 += kanji;
    const std::string s300(300, 'x');
    // The double-byte character occupies bytes 254 and 255, so `PG_RTEXT`'s 255-byte cut keeps
    // only its first byte.
    const std::string rtext = std::string(254, 'a') + kanji + "bbb";
    const Case cases[] = {
        {"MEMO_CMT", dbl70, dbl70.substr(0, 64)},
        {"MEMO_CMT", std::string(63, 'a') + kanji, std::string(63, 'a')},
        {"MEMO_CMT", "abc\x88", "abc"}, // a lone lead byte at the end is dropped
        {"MEMO_CMT", "", ""},
        {"PG_RTEXT", s300, s300.substr(0, 255)},
        {"PG_RTEXT", rtext, rtext.substr(0, 255)}, // bytewise: splits the character
        {"ST_IOSFNAME", std::string(270, 'f'), std::string(259, 'f')},
        {"ST_IOSNAME", std::string(509, 'n') + kanji, std::string(509, 'n')},
        {"ST_NAME", std::string(509, 'n') + kanji, std::string(509, 'n') + "\x88"},
        {"USR_NAME", std::string(30, 'u') + kanji, std::string(30, 'u')},
        {"USR_ACNT", "acct", "acct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CPrintOption rec;
        const OptionKeyInfo& info = *FindOptionKey(c.key);
        EXPECT_EQ(SetPrintOptionValue(rec, c.key, c.text, true), OptionCodecResult::Stored);
        EXPECT_EQ(std::string(GetOptionText(rec, info)), c.kept);
        EXPECT_EQ(GetPrintOptionValue(rec, c.key, true), c.kept);
        // A key that has a text set flag must have it raised by any set, even to empty text.
        if (info.textSetIndex >= 0) {
            EXPECT_EQ(rec.m_block.OptionTextSetFlags[info.textSetIndex], 1);
        }
    }
}

// Unknown, lower-case and ignored keys are `NotAccepted` and read as nullopt. `PG_SIZEX` reports
// `Stored`, yet the byte comparisons show that nothing in `m_block` or `m_job` changed.
TEST(OptionKeyCodec, UnknownAndIgnoredKeysChangeNothing) {
    CPrintOption rec;
    const CPrintOption before = rec;
    for (const char* key : {"XYZ", "cl_cmode", "BUILD_NEW_SHEET_BACK", "BUILD_PRINT_SETUP_F", ""}) {
        EXPECT_EQ(SetPrintOptionValue(rec, key, "1", false), OptionCodecResult::NotAccepted) << key;
        EXPECT_EQ(GetPrintOptionValue(rec, key, false), std::nullopt) << key;
    }
    EXPECT_EQ(SetPrintOptionValue(rec, "PG_SIZEX", "210", false), OptionCodecResult::Stored);
    EXPECT_EQ(GetPrintOptionValue(rec, "PG_SIZEY", false), std::nullopt);
    EXPECT_EQ(std::memcmp(&rec.m_block, &before.m_block, sizeof(rec.m_block)), 0);
    EXPECT_EQ(std::memcmp(&rec.m_job, &before.m_job, sizeof(rec.m_job)), 0);

    // A record without the job extension has no field for its keys.
    CPrintOptionBase base;
    EXPECT_EQ(SetPrintOptionValue(base, "USR_NAME", "x", false), OptionCodecResult::NotAccepted);
    EXPECT_EQ(GetPrintOptionValue(base, "OBT_USEC", false), std::nullopt);
}

// Each row is a value the field cannot hold, so the set returns `Refused` and the stored 7 must
// remain. External `CL_ADUSR` 1..9 has no stored form. A size must lie between 0 and 4294967295
// hundredths or tenths. A length must fit 32 bits, and 1e300 and 1e400 do not.
TEST(OptionKeyCodec, ValuesTheFieldCannotHoldAreRefusedAndLeaveItUnchanged) {
    struct Case {
        const char* key;
        const char* text;
        bool external;
    };
    const Case cases[] = {
        // External 1..9 used to become -8..0 and came back as 0: the choice was lost on the round trip.
        {"CL_ADUSR", "5", true},
        {"CL_ADUSRI", "1", true},
        {"CL_ADUSRT", "9", true},
        // A negative size wrapped around to a huge unsigned width.
        {"PG_PPSIZEX", "-5", false},
        {"GR_SIZEY", "-0.1", false},
        {"ST_PPSIZEY", "42949672.96", false},
        // Lengths beyond the 32-bit range turned into an unrelated value.
        {"OUT_TRMF", "30000000", false},
        {"OUT_TRMF", "-21474836.49", false},
        {"OUT_PPSWM", "1e300", false},
        {"OUT_PPSWM", "1e400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + c.text);
        CPrintOption rec;
        SetOptionNumber(rec, *FindOptionKey(c.key), 7);
        EXPECT_EQ(SetPrintOptionValue(rec, c.key, c.text, c.external), OptionCodecResult::Refused);
        EXPECT_EQ(Stored(rec, c.key), 7);
    }
}

// `ReadOptionInteger` skips leading blanks, takes a sign and digits, and stops at the first other
// character. It reports `OutOfRange` beyond 32 bits and `NoNumber` when no digit follows.
// `ReadOptionReal` also accepts a fraction and an exponent, so "-.5e1x" gives -5. It reports
// `OutOfRange` on overflow but 0 on underflow. Neither reader accepts "inf", and "0x10" stops at
// 0. Failures carry the value 0.
TEST(OptionKeyCodec, NumberReading) {
    struct Case {
        const char* text;
        ParsedNumber::Status intStatus;
        double intValue;
        ParsedNumber::Status realStatus;
        double realValue;
    };
    const Case cases[] = {
        {" \t12abc", ParsedNumber::Ok, 12, ParsedNumber::Ok, 12},
        {"-", ParsedNumber::NoNumber, 0, ParsedNumber::NoNumber, 0},
        {"- 5", ParsedNumber::NoNumber, 0, ParsedNumber::NoNumber, 0},
        {"2.5", ParsedNumber::Ok, 2, ParsedNumber::Ok, 2.5},
        {"-.5e1x", ParsedNumber::NoNumber, 0, ParsedNumber::Ok, -5},
        {"2147483647", ParsedNumber::Ok, 2147483647.0, ParsedNumber::Ok, 2147483647.0},
        {"-2147483649", ParsedNumber::OutOfRange, 0, ParsedNumber::Ok, -2147483649.0},
        {"99999999999999999999", ParsedNumber::OutOfRange, 0, ParsedNumber::Ok, 1e20},
        {"0x10", ParsedNumber::Ok, 0, ParsedNumber::Ok, 0},
        {"inf", ParsedNumber::NoNumber, 0, ParsedNumber::NoNumber, 0},
        {"1e400", ParsedNumber::Ok, 1, ParsedNumber::OutOfRange, 0},
        {"-1e-400", ParsedNumber::Ok, -1, ParsedNumber::Ok, 0}, // too small: 0, not out of range
        {"0.1e400", ParsedNumber::Ok, 0, ParsedNumber::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedNumber i = ReadOptionInteger(c.text);
        EXPECT_EQ(i.status, c.intStatus);
        EXPECT_EQ(i.value, c.intValue);
        ParsedNumber r = ReadOptionReal(c.text);
        EXPECT_EQ(r.status, c.realStatus);
        EXPECT_DOUBLE_EQ(r.value, c.realValue);
    }
}

// With 1 as the fifth argument the buffer is parsed into the record. With 0 the field's text is
// written back, cut to the capacity and terminated, so a 4-byte buffer gets "abc". Keys without a
// readable field leave the buffer as it was.
TEST(OptionKeyCodec, BufferFormKeepsToItsCapacity) {
    CPrintOption rec;
    char buf[600] = {};
    std::strcpy(buf, "abcdef");
    ConvertPrintOptionValue("PG_RTEXT", buf, sizeof(buf), rec, 1, 1);
    EXPECT_STREQ(rec.m_block.PG_RTEXT, "abcdef");

    char small[4];
    std::memset(small, '#', sizeof(small));
    ConvertPrintOptionValue("PG_RTEXT", small, sizeof(small), rec, 0, 1);
    EXPECT_STREQ(small, "abc");

    char untouched[8] = {};
    ConvertPrintOptionValue("XYZ", untouched, sizeof(untouched), rec, 0, 1);
    ConvertPrintOptionValue("PG_SIZEX", untouched, sizeof(untouched), rec, 0, 1);
    EXPECT_STREQ(untouched, "");

    // Set direction reads no further than the capacity, even without a terminator.
    char unterminated[3] = {'4', '2', '7'};
    // Capacity 2 limits parsing to "42", so the unterminated '7' is never read.
    ConvertPrintOptionValue("PG_RANGE", unterminated, 2, rec, 1, 0);
    EXPECT_EQ(rec.m_block.PG_RANGE, 42);
}

// `PaperTypeToExternal` and `PaperTypeToInternal` undo each other for -1..13. Internal 4 maps to
// external 10 and external 0 to internal 10, matching the external `PG_PTYPE` rows above.
TEST(OptionKeyCodec, PaperTypeNumberingDirectionsAreInverse) {
    for (int v = -1; v <= 13; ++v) {
        EXPECT_EQ(PaperTypeToInternal(PaperTypeToExternal(v)), v);
        EXPECT_EQ(PaperTypeToExternal(PaperTypeToInternal(v)), v);
    }
    EXPECT_EQ(PaperTypeToExternal(4), 10);
    EXPECT_EQ(PaperTypeToInternal(0), 10);
}
