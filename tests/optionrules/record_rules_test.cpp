/*
 * Checks the option availability, conflict and replacement-value rules against a print-option
 * record, with and without a record. The Set helper writes a value through the option-model text
 * setter and confirms it reads back unchanged. RuleKeys gathers the keys the availability table
 * tests, so that tests can sweep all of them. The tests cover a null record, fresh and edited
 * records, a sweep over model types and sheet modes, conflicting value pairs, and the values
 * offered to settle a conflict.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/AvailabilityRuleTable.h"
#include "optionrules/OptionRules.h"

namespace {

void Set(ddb::CPrintOptionBase& record, const char* key, const char* value) {
    // The trailing 1 is passed through unchanged. When the ASSERT fails it returns only from this
    // helper, so the calling test goes on with a value that did not stick.
    SetOptionValueText(&record, value, key, 1);
    ASSERT_STREQ(GetOptionValueText(&record, key), value) << key;
}

std::vector<std::string> RuleKeys() {
    // Only adjacent rows with the same tested key are merged. A key whose rows are not adjacent is
    // listed twice, which only repeats its checks.
    std::vector<std::string> keys;
    for (const auto& row : optionrules::AvailabilityRules())
        if (keys.empty() || keys.back() != row.testedKey)
            keys.push_back(row.testedKey);
    return keys;
}

TEST(RecordRules, NullRecordMakesEveryOptionAvailable) {
    for (const std::string& key : RuleKeys())
        EXPECT_TRUE(IsOptionAvailable(nullptr, key.c_str(), 1)) << key;
    // Covers the overload that also takes a sheet mode, here model type 13 and mode 4.
    EXPECT_TRUE(IsOptionAvailable(nullptr, "OUT_OFSTUT", 13, 4));
}

TEST(RecordRules, ReadsTheRecordAsTheOptionModelWordsIt) {
    ddb::CPrintOption record;
    // One-byte flags read 0 in a fresh record, never "-1": the cover rows close their options.
    EXPECT_FALSE(IsOptionAvailable(&record, "BUILD_PFCS_TAG", 1));
    EXPECT_FALSE(IsOptionAvailable(&record, "BUILD_NEW_SHEET_BACK", 1));
    // The front cover must be switched on and its tray set before the tag opens. Tray 5 opens it
    // and tray 9 closes it again.
    Set(record, "BUILD_COVER_FRONT", "1");
    Set(record, "BUILD_COVER_TRAY_F", "5");
    EXPECT_TRUE(IsOptionAvailable(&record, "BUILD_PFCS_TAG", 1));
    Set(record, "BUILD_COVER_TRAY_F", "9");
    EXPECT_FALSE(IsOptionAvailable(&record, "BUILD_PFCS_TAG", 1));
    // Writes the block field directly with all bits set, bypassing the text setter, to show that a
    // raw value of 255 opens the back-side option.
    record.m_block.BUILD_NEW_SHEET = 255;
    EXPECT_TRUE(IsOptionAvailable(&record, "BUILD_NEW_SHEET_BACK", 1));

    // The mixed-size switch is two bits of a packed word; both bits set read as not specified.
    EXPECT_TRUE(IsOptionAvailable(&record, "OUT_SMXFSZ", 1));
    // With the switch at 0, all five dependent options close. At 1, the manual-size option opens.
    Set(record, "OUT_SMX", "0");
    for (const char* key : {"OUT_SMXFSZ", "OUT_SMXFOR", "OUT_SMXMOR", "OUT_SMXROT", "OUT_SMXMSZ"})
        EXPECT_FALSE(IsOptionAvailable(&record, key, 1)) << key;
    Set(record, "OUT_SMX", "1");
    EXPECT_TRUE(IsOptionAvailable(&record, "OUT_SMXMSZ", 1));
    // Uses the raw setter rather than Set, because a stored 3 does not read back as "3" and Set's
    // check would fail.
    SetOptionValueText(&record, "3", "OUT_SMX", 1);
    EXPECT_TRUE(IsOptionAvailable(&record, "OUT_SMXROT", 1));

    // Output tray 16 closes OUT_DFAS and tray 12 opens it.
    Set(record, "OUT_TRAY", "16");
    EXPECT_FALSE(IsOptionAvailable(&record, "OUT_DFAS", 1));
    Set(record, "OUT_TRAY", "12");
    EXPECT_TRUE(IsOptionAvailable(&record, "OUT_DFAS", 1));
}

TEST(RecordRules, AnswersDoNotDependOnModelTypeOrSheetMode) {
    ddb::CPrintOption record;
    // These values form one fixed record. The answers for model type 1 with the default mode
    // become the reference. Every type from 1 to 20, in modes 0, 4 and 7, must then match each
    // key's answer, which makes 60 comparisons per key.
    Set(record, "BS_RIPMODE", "0");
    Set(record, "CL_RGBMD", "5");
    Set(record, "OUT_IMPO", "1");
    Set(record, "OUT_BKLP", "0");
    Set(record, "OUT_STPL", "9");
    Set(record, "SP_SPOPT", "0");
    const auto keys = RuleKeys();
    std::vector<bool> reference;
    for (const std::string& key : keys)
        reference.push_back(IsOptionAvailable(&record, key.c_str(), 1));
    for (int type = 1; type <= 20; ++type)
        for (int mode : {0, 4, 7})
            for (std::size_t i = 0; i < keys.size(); ++i)
                EXPECT_EQ(IsOptionAvailable(&record, keys[i].c_str(), type, mode), reference[i])
                    << keys[i] << " type " << type << " mode " << mode;
}

TEST(RecordRules, ConflictsReadPaperTypeAndCoversFromTheRecord) {
    ddb::CPrintOption record;
    Set(record, "PG_PTYPE", "34");
    // A return of 1 means the pair conflicts. Paper type 34 rules out weight 3 for both-sided
    // output, and paper type 12 allows weight 3 but not weight 0.
    EXPECT_EQ(FindOptionConflict(&record, "OUT_BOTH", "PG_MTWT", "1", "3", 1), 1);
    Set(record, "PG_PTYPE", "12");
    EXPECT_EQ(FindOptionConflict(&record, "OUT_BOTH", "PG_MTWT", "1", "3", 1), 0);
    EXPECT_EQ(FindOptionConflict(&record, "OUT_BOTH", "PG_MTWT", "1", "0", 1), 1);
    Set(record, "PG_PTYPE", "30");
    EXPECT_EQ(FindOptionConflict(&record, "OUT_BOTH", "PG_MTWT", "1", "0", 1), 1);

    Set(record, "BUILD_COVER_FRONT", "1");
    Set(record, "BUILD_COVER_TRAY_F", "20");
    // Cover tray 20 conflicts with tray 5 on model type 1 but not on type 2. Tray 21 conflicts on
    // neither.
    EXPECT_EQ(FindOptionConflict(&record, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 1), 1);
    EXPECT_EQ(FindOptionConflict(&record, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 2), 0);
    Set(record, "BUILD_COVER_TRAY_F", "21");
    EXPECT_EQ(FindOptionConflict(&record, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 1), 0);

    // The stapling and mixed-size pair still conflicts without a record. The cover pair does not,
    // because its cover tray can only be read from a record.
    EXPECT_EQ(FindOptionConflict(nullptr, "OUT_STPL", "OUT_SMX", "36", "0", 1), 1);
    EXPECT_EQ(FindOptionConflict(nullptr, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 1), 0);
}

TEST(RecordRules, ReplacementValuesFromRecordAndTemplate) {
    ddb::CPrintOption record;
    ddb::CPrintOption templ;
    Set(templ, "OUT_STPL", "0");
    // The replacement is read from the template. A key the rules do not know gives "-1".
    EXPECT_STREQ(GetConflictReplacementValue(&record, &templ, "OUT_STPL", 1), "0");
    EXPECT_STREQ(GetConflictReplacementValue(&record, &templ, "NOT_A_KEY", 1), "-1");

    // Stored values go through the raw setter so that 2 and 3 are written as given. The stored
    // value 2 gets "-1", which means nothing can be offered.
    const std::vector<std::pair<const char*, const char*>> mixed = {{"0", "1"}, {"1", "0"}, {"3", "0"}, {"2", "-1"}};
    for (const auto& [stored, offered] : mixed) {
        SetOptionValueText(&record, stored, "OUT_SMX", 1);
        EXPECT_STREQ(GetConflictReplacementValue(&record, &templ, "OUT_SMX", 1), offered) << stored;
    }

    // Weight classes exist only for some model types; elsewhere nothing can be offered.
    Set(record, "PG_PTYPE", "34");
    Set(record, "PG_PTYPEB", "1");
    EXPECT_STREQ(GetConflictReplacementValue(&record, &templ, "PG_MTWT", 1), "-1");
    EXPECT_STREQ(GetConflictReplacementValue(&record, &templ, "PG_MTWT", 15), "-1");
    // std::stoi throws on text that is not a number, which fails the test. Types 1 and 15 gave
    // "-1" above, so only type 13 yields a weight here.
    const int weight = std::stoi(GetConflictReplacementValue(&record, &templ, "PG_MTWT", 13).str());
    EXPECT_GE(weight, 0);
    EXPECT_LE(weight, 2); // paper type 34 offers the light weights 0-2
    EXPECT_STREQ(GetConflictReplacementValue(&record, &templ, "PG_MTWTB", 13), "-1");
    EXPECT_EQ(optionrules::DefaultPaperWeight(1, 13), -1);
}

} // namespace
