/*
 * Tests the static option key table and the record layout it describes. They check the table's
 * counts and name uniqueness, the entries of chosen keys, that record fields neither overlap nor
 * run past PrintOptionBlock, and the values a new CPrintOption holds. They also check the packed
 * mixed-size sub-fields, the clamping and text-cutting setters, and the label-to-screen-code
 * mapping. Every check walks kOptionKeys by index or looks keys up with FindOptionKey, so entry
 * order and key spelling both matter.
 */
#include "optionmodel/OptionKeyTable.h"

#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "optionmodel/PersistentOption.h"

using namespace ddb;

namespace {

// A record entry owns its own field in the block. Aliases share the field of another key and
// job-extension keys live outside the block, so counting either would count a field twice or count
// one that is not there.
bool IsRecordEntry(const OptionKeyInfo& k) {
    return !(k.flags & (kOptionKeyAlias | kOptionKeyInJobExtension)) && k.kind != OptionFieldKind::None;
}

} // namespace

TEST(OptionKeyTable, CountsOfKeysTextsCodecAndForceWriteBits) {
    std::set<std::string> names;
    int record = 0, texts = 0, codec = 0, forceKeys = 0;
    std::set<int> setBytes;
    std::set<std::pair<int, int>> forceBits;
    for (std::size_t i = 0; i < kOptionKeyCount; ++i) {
        const OptionKeyInfo& k = kOptionKeys[i];
        // Key names must be unique, because FindOptionKey returns a single entry per name.
        EXPECT_TRUE(names.insert(k.key).second) << "duplicate key " << k.key;
        if (IsRecordEntry(k)) {
            ++record;
            if (k.IsText()) {
                ++texts;
                // Each text field needs its own byte in OptionTextSetFlags; a shared index would
                // let one text's set mark stand for another's.
                EXPECT_TRUE(setBytes.insert(k.textSetIndex).second) << k.key;
            }
        }
        if (k.InCodec())
            ++codec;
        // Force-write bits must fit the flag array of 24 words of 32 bits each, which is what the
        // two bounds below check.
        if (k.HasForceWriteFlag()) {
            ++forceKeys;
            forceBits.insert({k.forceWord, k.forceBit});
            EXPECT_LT(k.forceWord, 24);
            EXPECT_LT(k.forceBit, 32);
        }
    }
    // The first count walks the table and the second is the constant; both must agree at 528.
    EXPECT_EQ(record, 528);
    EXPECT_EQ(kRecordKeyCount, 528u);
    EXPECT_EQ(texts, 68);
    // Sixty-eight distinct indices running from 0 to 67 means the set-byte indices are dense, with
    // no gap and no spare byte.
    ASSERT_EQ(setBytes.size(), 68u);
    EXPECT_EQ(*setBytes.begin(), 0);
    EXPECT_EQ(*setBytes.rbegin(), 67);
    // There are 533 codec keys, more than the 528 record entries, so the codec also takes some
    // keys that are not record entries.
    EXPECT_EQ(codec, 533);
    EXPECT_EQ(forceKeys, 417);
    // 417 keys carry a force-write flag but only 415 distinct (word, bit) pairs exist, so some
    // bits are reached through more than one key.
    EXPECT_EQ(forceBits.size(), 415u);
}

// setIndex is -1 for keys without a set byte, which covers numbers and also the job-extension text
// USR_NAME. PG_SIZEX has no field (None) yet is still in the codec.
TEST(OptionKeyTable, EntriesOfSelectedKeys) {
    struct Case {
        const char* key;
        OptionFieldKind kind;
        int width;
        int setIndex;
        bool codec;
        bool dbcs;
    };
    const Case cases[] = {
        {"PG_NUMBR", OptionFieldKind::Int, 4, -1, true, false},
        {"PG_RTEXT", OptionFieldKind::Text, 256, 0, true, false},
        {"MEMO_CMT", OptionFieldKind::Text, 65, 1, true, true},
        {"OUT_CPPRS_SS", OptionFieldKind::Text, 513, 47, true, true},
        {"ST_IOSCPPTYP", OptionFieldKind::Text, 61, 67, true, true},
        {"ST_IOSFNAME", OptionFieldKind::Text, 260, 65, true, false},
        {"ST_BCNAME", OptionFieldKind::Text, 511, 37, true, false},
        {"OUT_TRMF", OptionFieldKind::Length, 4, -1, true, false},
        {"OUT_PPRLM", OptionFieldKind::Length01, 4, -1, true, false},
        {"GR_SIZEY", OptionFieldKind::Size01, 4, -1, true, false},
        {"RPT_OPSX", OptionFieldKind::Size, 4, -1, true, false},
        {"BUILD_NEW_SHEET_BACK", OptionFieldKind::Flag, 1, -1, false, false},
        {"BUILD_COVER_FRONT", OptionFieldKind::Flag, 1, -1, true, false},
        {"OUT_SMXROT", OptionFieldKind::Packed, 4, -1, true, false},
        {"USR_NAME", OptionFieldKind::Text, 32, -1, true, true},
        {"OBT_USEK", OptionFieldKind::Flag, 1, -1, true, false},
        {"PG_SIZEX", OptionFieldKind::None, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const OptionKeyInfo* k = FindOptionKey(c.key);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->kind, c.kind);
        EXPECT_EQ(k->width, c.width);
        // textSetIndex is widened to int so that the -1 of keys without a set byte compares as a
        // number.
        EXPECT_EQ(int{k->textSetIndex}, c.setIndex);
        EXPECT_EQ(k->InCodec(), c.codec);
        EXPECT_EQ((k->flags & kOptionKeyDbcsCut) != 0, c.dbcs);
    }
    // Aliases address the field of their first key.
    EXPECT_EQ(FindOptionKey("CL_STYLE")->offset, FindOptionKey("CL_OUTIT")->offset);
    EXPECT_EQ(FindOptionKey("SP_MEMOM")->offset, FindOptionKey("SP_MEMOT")->offset);
    // Lookup is exact: case, trailing spaces and the empty name all miss and return nullptr.
    EXPECT_EQ(FindOptionKey("cl_cmode"), nullptr);
    EXPECT_EQ(FindOptionKey("CL_CMODE "), nullptr);
    EXPECT_EQ(FindOptionKey(""), nullptr);
}

// The map orders the fields by offset, so one pass can check that each field starts at or after
// the end of the previous one.
TEST(OptionKeyTable, RecordFieldsDoNotOverlapAndStayInsideTheBlock) {
    std::map<int, std::pair<int, std::string>> spans; // offset -> (end, key)
    for (std::size_t i = 0; i < kRecordKeyCount; ++i) {
        const OptionKeyInfo& k = kOptionKeys[i];
        // Packed keys are sub-fields of one shared word, so they would overlap by design and are
        // left out.
        if (k.kind == OptionFieldKind::Packed)
            continue;
        spans[k.offset] = {k.offset + k.width, k.key};
    }
    int end = 0;
    for (const auto& [offset, span] : spans) {
        EXPECT_GE(offset, end) << span.second;
        end = span.first;
    }
    // The last field must end within 100 bytes past the start of OptionTextSetFlags and inside the
    // block.
    EXPECT_LE(end, static_cast<int>(offsetof(PrintOptionBlock, OptionTextSetFlags)) + 100);
    EXPECT_LE(end, static_cast<int>(sizeof(PrintOptionBlock)));
    // Pinning the block size to 16520 bytes catches any change to the field layout.
    EXPECT_EQ(sizeof(PrintOptionBlock), 16520u);
}

// Expected defaults by kind: Int and Packed read -1; Length and Length01 read INT32_MIN, except
// OUT_BKLW and OUT_BKLM, which read -1; Size, Size01 and Flag read 0; texts read empty.
TEST(PrintOptionBlock, NewRecordHoldsEveryDefault) {
    CPrintOption rec;
    for (std::size_t i = 0; i < kOptionKeyCount; ++i) {
        const OptionKeyInfo& k = kOptionKeys[i];
        SCOPED_TRACE(k.key);
        switch (k.kind) {
        case OptionFieldKind::Int:
        case OptionFieldKind::Packed:
            EXPECT_EQ(GetOptionNumber(rec, k), -1);
            break;
        case OptionFieldKind::Length:
        case OptionFieldKind::Length01: {
            std::string key = k.key;
            EXPECT_EQ(GetOptionNumber(rec, k), key == "OUT_BKLW" || key == "OUT_BKLM" ? -1 : INT32_MIN);
            break;
        }
        case OptionFieldKind::Size:
        case OptionFieldKind::Size01:
        case OptionFieldKind::Flag:
            EXPECT_EQ(GetOptionNumber(rec, k), 0);
            break;
        case OptionFieldKind::Text:
            EXPECT_STREQ(GetOptionText(rec, k), "");
            break;
        case OptionFieldKind::None:
            break;
        }
    }
    // A new record has no text marked set and no force-write bit raised.
    for (std::uint8_t b : rec.m_block.OptionTextSetFlags)
        EXPECT_EQ(b, 0);
    for (std::uint32_t w : rec.m_block.ForceWriteFlags)
        EXPECT_EQ(w, 0u);
    // With the mixed-size word at all ones, every packed sub-field reads -1 until it is set.
    EXPECT_EQ(rec.m_block.MixedSizeSettingWord, 0xFFFFFFFFu);
}

// initialValue is a new record's value, "not specified" for most keys, and not the factory default.
TEST(OptionKeyTable, InitialValueIsWhatANewRecordHolds) {
    CPrintOption rec;
    for (std::size_t i = 0; i < kOptionKeyCount; ++i) {
        const OptionKeyInfo& k = kOptionKeys[i];
        // Texts and keys without a field have no numeric initialValue to check.
        if (!k.IsText() && k.kind != OptionFieldKind::None) {
            EXPECT_EQ(GetOptionNumber(rec, k), k.initialValue) << k.key;
        }
    }
}

TEST(PrintOptionBlock, PackedMixedSizeSubFields) {
    // A bare block is filled by InitPrintOptionBlock before its sub-fields are used.
    PrintOptionBlock b;
    InitPrintOptionBlock(b);
    SetMixedSizeField(b, MixedSizeField::Mode, 5); // keeps the low two bits
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::Mode), 1);
    SetMixedSizeField(b, MixedSizeField::FeedSize, 300);
    SetMixedSizeField(b, MixedSizeField::Rotation, 90);
    // Setting a sub-field to -1 stores its not-specified pattern, which reads back as -1.
    SetMixedSizeField(b, MixedSizeField::Rotation, -1);
    // Writing FeedSize and Rotation left Mode's bits unchanged.
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::Mode), 1);
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::FeedSize), 300);
    // Sub-fields that were never set keep the all-ones pattern from InitPrintOptionBlock and read
    // -1.
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::FeedOrientation), -1);
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::MixOrientation), -1);
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::Rotation), -1);
    SetMixedSizeField(b, MixedSizeField::Mode, 3); // all ones reads as not specified
    EXPECT_EQ(GetMixedSizeField(b, MixedSizeField::Mode), -1);
    SetMixedSizeField(b, MixedSizeField::MixOrientation, 62);
    // The block-level overload, given nullptr as its second argument, reads the same sub-fields
    // through their keys.
    EXPECT_EQ(GetOptionNumber(b, nullptr, *FindOptionKey("OUT_SMXMOR")), 62);
    EXPECT_EQ(GetOptionNumber(b, nullptr, *FindOptionKey("OUT_SMXFSZ")), 300);
}

TEST(PrintOptionBlock, ClampedSettersPairHalvesAndTextCuts) {
    CPrintOption rec;
    struct Clamp {
        const char* key;
        int in, out;
    };
    // SP_TFDPI is held to 1..1200 and GR_DEPTH to 50..1200. -1 passes through unchanged, but -5 is
    // raised to 50.
    const Clamp clamps[] = {{"SP_TFDPI", 0, 1},     {"SP_TFDPI", 5000, 1200}, {"SP_TFDPI", -1, -1},
                            {"SP_TFDPI", 600, 600}, {"GR_DEPTH", 10, 50},     {"GR_DEPTH", 1201, 1200},
                            {"GR_DEPTH", -1, -1},   {"GR_DEPTH", -5, 50}};
    for (const Clamp& c : clamps) {
        SetOptionNumber(rec, *FindOptionKey(c.key), c.in);
        EXPECT_EQ(GetOptionNumber(rec, *FindOptionKey(c.key)), c.out) << c.key << " " << c.in;
    }

    // The two halves of a pair are set one at a time, in reverse order, and neither setter
    // overwrites the other half.
    SetOptionNumber(rec, *FindOptionKey("PG_PPSIZEY"), 29700);
    SetOptionNumber(rec, *FindOptionKey("PG_PPSIZEX"), 21000);
    EXPECT_EQ(rec.m_block.PG_PPSIZEX, 21000u);
    EXPECT_EQ(rec.m_block.PG_PPSIZEY, 29700u);

    const OptionKeyInfo& title = *FindOptionKey("GR_TITLE");
    SetOptionText(rec, title, std::string(40, 'a'));
    // A 40-character title is cut to 31 characters, and its set byte is still raised.
    EXPECT_EQ(std::strlen(GetOptionText(rec, title)), 31u);
    EXPECT_EQ(rec.m_block.OptionTextSetFlags[title.textSetIndex], 1);

    const OptionKeyInfo& range = *FindOptionKey("PG_RTEXT");
    SetOptionText(rec, range, "");
    // Setting an empty text still raises its set byte, which tells "set to empty" apart from
    // "never set".
    EXPECT_EQ(rec.m_block.OptionTextSetFlags[range.textSetIndex], 1);

    SetOptionText(rec, *FindOptionKey("USR_NAME"), "owner");
    // Job-extension keys write into m_job rather than m_block.
    EXPECT_STREQ(rec.m_job.USR_NAME, "owner");
    // Without a job extension the extension keys have no field.
    CPrintOptionBase& base = rec;
    EXPECT_EQ(GetOptionText(base, *FindOptionKey("USR_NAME")), nullptr);
}

TEST(PrintOptionBlock, ScreenCodeNumberingIsItsOwnInverse) {
    // codes[v] is the screen code of label v, for example label 2 maps to code 12 and 12 maps back
    // to 2.
    const int codes[] = {11, 0, 12, 1, 13, 4, 8, 14};
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(LabelIndexToScreenCode(v), codes[v]);
        EXPECT_EQ(ScreenCodeToLabelIndex(codes[v]), v);
    }
    // Labels outside 0..7, and codes that no label uses, map to -1.
    EXPECT_EQ(LabelIndexToScreenCode(8), -1);
    EXPECT_EQ(LabelIndexToScreenCode(-1), -1);
    EXPECT_EQ(ScreenCodeToLabelIndex(2), -1);
}
