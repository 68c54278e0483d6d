/*
 * Checks how `SetOptionRecordDefaults` fills a `CPrintOption` for a model type. Every key in
 * `kOptionKeys` carries a default rule. The first test checks the table: `EmptyText` only on text
 * keys, `Fixed` and `ByModelType` only on numbers, a nonzero `factoryDefault` only under `Fixed`,
 * and `None` for keys past `kRecordKeyCount`. The second checks the type-dependent values for each
 * model type and each state of the `m_codePage932` flag. The third shows which fields the defaults
 * overwrite and which keep what was set before.
 */
#include "optionmodel/OptionDefaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"

namespace {

using ddb::FindOptionKey;

// `FindOptionKey` must find the key, as its result is dereferenced directly.
std::int64_t RecordNumber(const ddb::CPrintOption& record, const char* key) {
    return ddb::GetOptionNumber(record, *FindOptionKey(key));
}

// Only the first `kRecordKeyCount` table entries are record keys, and the rest must use `None`.
TEST(OptionDefaultsTable, RulesFitTheirFields) {
    std::map<ddb::OptionDefaultRule, int> uses;
    for (std::size_t i = 0; i < ddb::kOptionKeyCount; ++i) {
        const ddb::OptionKeyInfo& info = ddb::kOptionKeys[i];
        if (i >= ddb::kRecordKeyCount) {
            EXPECT_EQ(info.defaultRule, ddb::OptionDefaultRule::None) << info.key << " is not a record key";
            continue;
        }
        ++uses[info.defaultRule];
        if (info.defaultRule == ddb::OptionDefaultRule::EmptyText) {
            EXPECT_TRUE(info.IsText()) << info.key;
        }
        if (info.defaultRule == ddb::OptionDefaultRule::Fixed ||
            info.defaultRule == ddb::OptionDefaultRule::ByModelType) {
            EXPECT_FALSE(info.IsText()) << info.key;
        }
        if (info.defaultRule != ddb::OptionDefaultRule::Fixed) {
            EXPECT_EQ(info.factoryDefault, 0) << info.key;
        }
    }
    // These counts are pinned, so moving one key to another rule changes two of them at once.
    EXPECT_EQ(uses[ddb::OptionDefaultRule::Fixed], 437);
    EXPECT_EQ(uses[ddb::OptionDefaultRule::ByModelType], 17);
    EXPECT_EQ(uses[ddb::OptionDefaultRule::EmptyText], 45);
    EXPECT_EQ(uses[ddb::OptionDefaultRule::None], 29);
}

// Expected defaults of the type-dependent keys for the model types 0 to 21 (0 and 21 stand for every
// type outside 1..20), with the code-page flag set and clear.
TEST(OptionDefaults, TypeDependentKeysPerModelType) {
    // `cp932` holds the expected value for each type 0..21 with the flag set, and `other` holds it
    // with the flag clear. A first entry of -9 in `other` means the key ignores the flag.
    struct Row {
        const char* key;
        int cp932[22];
        int other[22]; // {0} first: same as cp932
    };
    // clang-format off
    const Row rows[] = {
        //                 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18   19   20   21
        {"PG_FITTN",   {   0,   0,   2,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, {-9}},
        {"PG_PTYPE",   {   0,   0,   0,   0,   0,   0,   0,   0, 251,   0, 251, 251, 251, 270, 270, 280, 270, 331, 270,   0,   0,   0}, {-9}},
        {"PG_PTYPEB",  {   0,   0,   0,   0,   0,   0,   0,   0, 251,   0, 251, 251, 251, 270, 270,   0, 270, 331, 270,   0,   0,   0}, {-9}},
        {"PG_ATSB",    {   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   1,   1,   0,   1}, {-9}},
        {"CL_CMODE",   {   1,   1,   2,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1}, {-9}},
        {"CL_PMODE",   {   0,   0,   1,   0,   0,   0,   3,   0,   3,   0,   3,   3,   3,   3,   3,   3,   3,   3,   3,   0,   0,   0}, {-9}},
        {"CL_GAMMA",   {   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2},
                       {   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   2,   2,   2,   3,   3,   3}},
        {"CL_RCO2",    {   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   1,   0,   1,   1,   1}, {-9}},
        {"CL_SIMLT",   {   0,  11,  20,   0,   9,  11,  12,  12,  11,  11,  11,  11,  11,  11,  11,  11, 179, 179, 162,   0,   0,   0},
                       {   0, 141,  20,   0,   9, 141,  12,  12,   4, 141,   4,   4,   4,   4,   4,   4, 174, 174, 162,   0,   0,   0}},
        {"OUT_TRAY",   {   0,   0,   0,   0,   0,   0,   2,   2,   5,   0,   5,   5,   5,   2,   2,   2,   2,   2,   2,   0,   0,   0}, {-9}},
        {"OUT_BKLB",   {   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,   2,   2,   1,   1,   1},
                       {   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2}},
        {"OUT_BKLF",   {   1,   1,   1,   1,   0,   1,   0,   0,   0,   1,   0,   0,   0,   0,   0,   1,   1,   1,   0,   1,   1,   1}, {-9}},
        {"SP_TFDPI",   { 600, 600, 360, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600}, {-9}},
        {"PR_PDFP",    {   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,  -1,   1,   1,   1,   1}, {-9}},
        {"OT_ITYPE",   {   0,   0,   0,   0,   0,   0,   0,   9,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, {-9}},
        {"GR_DEPTH",   { 600, 600, 720, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600}, {-9}},
        {"BS_PRLRIP",  {   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0}, {-9}},
    };
    // clang-format on
    std::size_t byModelType = 0;
    // The row count must equal the number of `ByModelType` record keys, and each row must name
    // such a key. A key given that rule without a row fails here.
    for (std::size_t i = 0; i < ddb::kRecordKeyCount; ++i) {
        byModelType += ddb::kOptionKeys[i].defaultRule == ddb::OptionDefaultRule::ByModelType ? 1 : 0;
    }
    ASSERT_EQ(std::size(rows), byModelType);
    for (const Row& r : rows) {
        EXPECT_EQ(FindOptionKey(r.key)->defaultRule, ddb::OptionDefaultRule::ByModelType) << r.key;
    }
    // Each of the 44 flag and type combinations starts from a fresh record. For example,
    // `CL_SIMLT` at type 1 is 11 with the flag set and 141 with it clear. `PG_PTYPE` at type 8 is
    // 251 either way, because its row has -9.
    for (int cp932 = 0; cp932 <= 1; ++cp932) {
        for (int type = 0; type <= 21; ++type) {
            ddb::CPrintOption record;
            record.m_codePage932 = std::uint8_t(cp932);
            SetOptionRecordDefaults(record, type);
            for (const Row& r : rows) {
                // The `cp932` column applies when the flag is set or when the row has no separate
                // column.
                const int expected = cp932 || r.other[0] == -9 ? r.cp932[type] : r.other[type];
                EXPECT_EQ(RecordNumber(record, r.key), expected) << r.key << " type " << type << " cp932 " << cp932;
            }
        }
    }
}

// Values written before the defaults are applied show what `SetOptionRecordDefaults` overwrites
// and what it leaves.
TEST(OptionDefaults, FixedValuesAndFieldsLeftAlone) {
    ddb::CPrintOption record;
    record.m_codePage932 = 1;
    ddb::SetOptionText(record, *FindOptionKey("USR_COMT"), "note");
    ddb::SetOptionText(record, *FindOptionKey("ST_BCPPCCLR"), "blue");
    ddb::SetOptionNumber(record, *FindOptionKey("BUILD_NEW_SHEET"), 1);
    ddb::SetOptionText(record, *FindOptionKey("USR_NAME"), "owner");
    record.m_block.ForceWriteFlags[3] = 0x55;
    ddb::SetOptionText(record, *FindOptionKey("PG_RTEXT"), "1-3");
    // Type 20 with the flag set selects column 20 of the type-dependent table.
    SetOptionRecordDefaults(record, 20);

    struct Row {
        const char* key;
        std::int64_t value;
    };
    const Row rows[] = {
        {"PG_MTWT", 1},
        {"PG_RANGE", 0},
        {"PG_NUMBR", 1},
        {"PG_MAGNI", 100},
        {"PG_PPSIZEX", 29700},
        {"PG_PPSIZEY", 21000},
        {"OUT_BKLY", 42000},
        {"GR_SIZEX", 2970},
        {"GR_SIZEY", 2100},
        {"OUT_TRMF", 20200},
        {"OUT_BKLW", 0},
        {"OUT_PPSWM", 0},
        {"OUT_SMX", 0},
        {"OUT_SMXFSZ", 2},
        {"OUT_SMXROT", 0},
        {"ST_PPSIZE", 3},
        {"ST_IOSPPSIZEX", 21000},
        {"ST_IOSPPSIZEY", 29700},
        {"ST_BCWIGHT", 90},
        {"ST_STRAY", 0},
        {"OT_INKTA", 300},
        {"OBT_DGAINLV", 3},
        {"BUILD_COVER_TRAY_R", 20},
        {"BUILD_COVER_FRONT", 0},
        {"BUILD_NEW_SHEET", 1},
        {"OT_QRTHRES", 128},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(RecordNumber(record, r.key), r.value) << r.key;
    }
    // These text keys end empty with their set flag at 1, including `PG_RTEXT`, which held "1-3"
    // before.
    for (const char* key : {"PG_RTEXT", "USR_MLAD", "ST_NAME", "ST_IOSFNAME", "BS_COMMENT"}) {
        const ddb::OptionKeyInfo& info = *FindOptionKey(key);
        EXPECT_STREQ(ddb::GetOptionText(record, info), "") << key;
        EXPECT_EQ(record.m_block.OptionTextSetFlags[info.textSetIndex], 1) << key;
    }
    // `USR_COMT` keeps both its text and its set flag.
    EXPECT_STREQ(ddb::GetOptionText(record, *FindOptionKey("USR_COMT")), "note");
    EXPECT_EQ(record.m_block.OptionTextSetFlags[FindOptionKey("USR_COMT")->textSetIndex], 1);
    EXPECT_STREQ(ddb::GetOptionText(record, *FindOptionKey("ST_BCPPCCLR")), "blue");
    // Setting `ST_BCPPCCLR` leaves the set flag of `ST_CPPTYP` at 0 through the defaults.
    EXPECT_EQ(record.m_block.OptionTextSetFlags[FindOptionKey("ST_CPPTYP")->textSetIndex], 0);
    EXPECT_STREQ(ddb::GetOptionText(record, *FindOptionKey("USR_NAME")), "owner");
    // The defaults do not touch the force-write words, so the 0x55 in word 3 survives.
    EXPECT_EQ(record.m_block.ForceWriteFlags[3], 0x55u);
}

} // namespace
