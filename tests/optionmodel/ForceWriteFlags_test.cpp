/*
 * Checks the force-write flags of a record. Each flagged option key owns one bit in the
 * `m_block.ForceWriteFlags` words, and the test inspects 24 of those words. `GetForceWriteFlag`
 * reports On, Off or `kForceWriteNoFlag` for a key, and `SetForceWriteFlag` raises or clears only
 * that key's bit. The tests change a fresh `CPrintOption` by key, then check it through the getter
 * or by reading the words directly. `ForceWriteStreamKey` turns a word index into a stream key
 * name, or into nullptr.
 */
#include "optionmodel/ForceWriteFlags.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"

using namespace ddb;

// A default-constructed record has every bit clear, so each flagged key reads Off. The count of
// flagged keys is pinned at 417, so adding or dropping a flag shows up here.
TEST(ForceWriteFlags, FreshRecordAnswersOffForEveryFlaggedKeyAndNoFlagForOthers) {
    CPrintOption rec;
    int flagged = 0;
    for (std::size_t i = 0; i < kOptionKeyCount; ++i) {
        const OptionKeyInfo& k = kOptionKeys[i];
        const int expected = k.HasForceWriteFlag() ? kForceWriteOff : kForceWriteNoFlag;
        EXPECT_EQ(GetForceWriteFlag(&rec, k.key), expected) << k.key;
        flagged += k.HasForceWriteFlag();
    }
    EXPECT_EQ(flagged, 417);
    // None of these keys owns a bit, so each reports `NoFlag`. Lookup is case-sensitive, as
    // lower-case `cl_cmode` shows, and the empty key matches nothing.
    for (const char* key : {"ST_PPSIZE", "ST_BLFSPPSIZE", "ST_BLOSPPSIZE", "ST_ISPPSIZE", "ST_IFSPPSIZE",
                            "ST_IOSPPSIZE", "CL_STYLE", "cl_cmode", "XYZ", ""})
        EXPECT_EQ(GetForceWriteFlag(&rec, key), kForceWriteNoFlag) << key;
    // A null record answers `NoFlag`, even for a key that owns a bit.
    EXPECT_EQ(GetForceWriteFlag(nullptr, "CL_CMODE"), kForceWriteNoFlag);
}

// Saved settings carry these words as numbers, so the bit of a key must never move.
TEST(ForceWriteFlags, KeysOwnTheirFixedBits) {
    struct Case {
        const char* key;
        int word, bit;
    };
    const Case cases[] = {
        {"PG_NUMBR", 0, 0},      {"PG_MTWTV", 0, 23},    {"CL_CMODE", 1, 0},
        {"CL_SCCINT", 1, 26},    {"CL_RKSU", 2, 16},     {"CL_PDFXINT", 3, 17},
        {"OUT_OFSTUT", 4, 25},   {"OUT_PBSTF", 5, 21},   {"OUT_PGSTNUM", 6, 28},
        {"OUT_SMXROT", 7, 29},   {"OT_QRWC", 8, 13},     {"OT_INKTA", 9, 25},
        {"OUT_CPPR_S", 10, 31},  {"OT_USEICC", 11, 12},  {"PP_REVPO", 12, 5},
        {"NR_TEMPL", 13, 3},     {"BUILD_EXPG", 14, 8},  {"BUILD_NEW_SHEET_BACK", 14, 1},
        {"SP_SAVEFT", 15, 31},   {"OT_GLSCTRL", 16, 6},  {"ST_BCPPSIZE", 17, 3},
        {"ST_SCOAT", 17, 20},    {"ST_BBCOAT", 18, 20},  {"ST_BCCOAT", 19, 20},
        {"ST_BLOSCOAT", 20, 20}, {"ST_IFSCOAT", 21, 20}, {"ST_IOSCTTYP", 22, 10},
        {"BS_PRLRIP", 23, 1},
    };
    // Setting On must raise exactly `1u << bit` in the key's word and leave the other 23 words at
    // zero. For example, `CL_SCCINT` makes word 1 equal `1u << 26`, which is 0x4000000. Setting
    // Off returns that word to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CPrintOption rec;
        SetForceWriteFlag(&rec, c.key, kForceWriteOn);
        EXPECT_EQ(GetForceWriteFlag(&rec, c.key), kForceWriteOn);
        for (int w = 0; w < 24; ++w)
            EXPECT_EQ(rec.m_block.ForceWriteFlags[w], w == c.word ? (1u << c.bit) : 0u) << "word " << w;
        SetForceWriteFlag(&rec, c.key, kForceWriteOff);
        EXPECT_EQ(rec.m_block.ForceWriteFlags[c.word], 0u);
    }
}

// Each pair shares one bit, so a key set On reads On through its partner, and clearing the partner
// clears both.
TEST(ForceWriteFlags, TwoBitsAreSharedByTwoKeysEach) {
    const std::pair<const char*, const char*> shared[] = {{"ST_STRAY", "ST_SPPSIZE"}, {"ST_BLOSWIGHT", "ST_BLOSCOAT"}};
    for (const auto& [a, b] : shared) {
        CPrintOption rec;
        SetForceWriteFlag(&rec, a, kForceWriteOn);
        EXPECT_EQ(GetForceWriteFlag(&rec, b), kForceWriteOn) << a;
        SetForceWriteFlag(&rec, b, kForceWriteOff);
        EXPECT_EQ(GetForceWriteFlag(&rec, a), kForceWriteOff) << b;
    }
    // Every other bit belongs to exactly one key.
    std::map<std::pair<int, int>, int> owners;
    for (std::size_t i = 0; i < kOptionKeyCount; ++i)
        if (kOptionKeys[i].HasForceWriteFlag())
            ++owners[{kOptionKeys[i].forceWord, kOptionKeys[i].forceBit}];
    // Only (word, bit) pairs with exactly two owners are counted here, and two such pairs are
    // expected.
    int sharedBits = 0;
    for (const auto& [bit, count] : owners)
        sharedBits += count == 2;
    EXPECT_EQ(sharedBits, 2);
}

// After On sets word 1 bit 0, the states 0, 3 and -1 leave it set, and only Off clears it.
TEST(ForceWriteFlags, OtherStatesAndNullRecordsChangeNothing) {
    CPrintOption rec;
    SetForceWriteFlag(&rec, "CL_CMODE", kForceWriteOn);
    EXPECT_EQ(rec.m_block.ForceWriteFlags[1], 1u);
    for (int state : {0, 3, -1})
        SetForceWriteFlag(&rec, "CL_CMODE", state);
    EXPECT_EQ(rec.m_block.ForceWriteFlags[1], 1u);
    SetForceWriteFlag(&rec, "CL_CMODE", kForceWriteOff);
    EXPECT_EQ(rec.m_block.ForceWriteFlags[1], 0u);

    // A byte snapshot of the block shows that a lower-case key, a key without a bit and a null
    // record write nothing.
    const CPrintOption before = rec;
    SetForceWriteFlag(&rec, "cl_cmode", kForceWriteOn);
    SetForceWriteFlag(&rec, "ST_PPSIZE", kForceWriteOn);
    SetForceWriteFlag(nullptr, "CL_CMODE", kForceWriteOn);
    EXPECT_EQ(std::memcmp(&before.m_block, &rec.m_block, sizeof(rec.m_block)), 0);

    // `BS_RIPMODE` and `BS_PRLRIP` hold bits 0 and 1 of word 23, so together the word reads 3.
    SetForceWriteFlag(&rec, "BS_RIPMODE", kForceWriteOn);
    SetForceWriteFlag(&rec, "BS_PRLRIP", kForceWriteOn);
    EXPECT_EQ(rec.m_block.ForceWriteFlags[23], 3u);
    EXPECT_STREQ(ForceWriteStreamKey(23), "BUILD_COMMON_SETTING_RIP");
    EXPECT_STREQ(ForceWriteStreamKey(0), "BUILD_COMMON_SETTING_PAGE");
    EXPECT_STREQ(ForceWriteStreamKey(14), "BUILD_COMMON_SETTING_BUILDJOB");
    // Words without a stream key, here 15 and 22, give nullptr, and so does 24, the first index
    // past the inspected words.
    EXPECT_EQ(ForceWriteStreamKey(15), nullptr);
    EXPECT_EQ(ForceWriteStreamKey(22), nullptr);
    EXPECT_EQ(ForceWriteStreamKey(24), nullptr);
}
