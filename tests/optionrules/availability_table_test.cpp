/*
 * Checks the shape of the table that AvailabilityRules returns. The tests cover its row and key
 * counts, where each group begins and ends, and which keys have a second run of rows. They also
 * check that every value is a plain code from 0 to 342, that ranges were expanded into single
 * rows, and that every key the table names exists in the option key table. Runs splits the table
 * into stretches of consecutive rows sharing a tested key, and the repeat test builds on it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "optionmodel/OptionKeyTable.h"
#include "optionrules/AvailabilityRuleTable.h"

using optionrules::AvailabilityRule;
using optionrules::AvailabilityRules;
using optionrules::RuleKind;

namespace {

// Consecutive rows of one tested key.
struct KeyRun {
    std::string key;
    std::size_t first;
    std::size_t count;
};

// Rows for keys A, A, B, A give three runs: A from 0 with count 2, B from 2 with count 1 and A
// from 3 with count 1. A key whose rows are split therefore appears in two runs.
std::vector<KeyRun> Runs() {
    std::vector<KeyRun> runs;
    const auto rules = AvailabilityRules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (runs.empty() || runs.back().key != rules[i].testedKey)
            runs.push_back({rules[i].testedKey, i, 0});
        ++runs.back().count;
    }
    return runs;
}

TEST(AvailabilityRuleTable, HoldsTheTranscribedCounts) {
    const auto rules = AvailabilityRules();
    std::size_t exclusions = 0;
    std::size_t requirements = 0;
    std::set<std::string> tested;
    std::set<std::string> conditions;
    for (const AvailabilityRule& row : rules) {
        (row.kind == RuleKind::Exclusion ? exclusions : requirements)++;
        tested.insert(row.testedKey);
        conditions.insert(row.conditionKey);
    }
    // 2433 exclusion rows and 31 requirement rows add up to the 2464 rows.
    EXPECT_EQ(rules.size(), 2464u);
    EXPECT_EQ(exclusions, 2433u);
    EXPECT_EQ(requirements, 31u);
    EXPECT_EQ(tested.size(), 250u);
    EXPECT_EQ(conditions.size(), 96u);
}

TEST(AvailabilityRuleTable, GroupsStandWhereTheTablesPutThem) {
    const auto rules = AvailabilityRules();
    // First and last row of each group of options, by position in the table.
    const std::vector<std::pair<std::size_t, const char*>> boundaries = {
        {0, "OUT_OFSTUT"},    {440, "CL_PSCR"},     {441, "CL_BRGT"},   {908, "PG_RECSPN"},  {909, "PG_CSIZX"},
        {1445, "ST_BCCTTYP"}, {1446, "BUILD_EXPG"}, {1988, "OUT_BKLY"}, {1989, "OUT_BKLFT"}, {2463, "OUT_SMXMSZ"},
    };
    // The indices are constants, so inserting or removing a row before a boundary shifts every
    // later one and fails here.
    for (const auto& [index, key] : boundaries)
        EXPECT_STREQ(rules[index].testedKey, key) << "row " << index;
}

TEST(AvailabilityRuleTable, OnlyTwoKeysHaveASecondRunAndItRepeatsOneRow) {
    std::map<std::string, std::vector<KeyRun>> runsByKey;
    for (const KeyRun& run : Runs())
        runsByKey[run.key].push_back(run);
    const auto rules = AvailabilityRules();
    for (const auto& [key, runs] : runsByKey) {
        if (key != "OUT_IMOR" && key != "OUT_DFAS") {
            EXPECT_EQ(runs.size(), 1u) << key;
            continue;
        }
        ASSERT_EQ(runs.size(), 2u) << key;
        ASSERT_EQ(runs[1].count, 1u) << key;
        // The second run's single row, compared with each row of the first run by condition key,
        // value and kind.
        const AvailabilityRule& repeated = rules[runs[1].first];
        // The second run adds nothing: the same row stands in the first run.
        bool inFirstRun = false;
        for (std::size_t i = runs[0].first; i < runs[0].first + runs[0].count; ++i)
            inFirstRun |= std::strcmp(rules[i].conditionKey, repeated.conditionKey) == 0 &&
                          std::strcmp(rules[i].value, repeated.value) == 0 && rules[i].kind == repeated.kind;
        EXPECT_TRUE(inFirstRun) << key;
    }
    // The repeats sit right after the rows of OUT_ISQFS and BUILD_NEW_SHEET_BACK and repeat
    // OUT_IMPO 0 and OUT_TRAY 16.
    EXPECT_STREQ(rules[runsByKey["OUT_IMOR"][1].first - 1].testedKey, "OUT_ISQFS");
    EXPECT_STREQ(rules[runsByKey["OUT_IMOR"][1].first].conditionKey, "OUT_IMPO");
    EXPECT_STREQ(rules[runsByKey["OUT_IMOR"][1].first].value, "0");
    EXPECT_STREQ(rules[runsByKey["OUT_DFAS"][1].first - 1].testedKey, "BUILD_NEW_SHEET_BACK");
    EXPECT_STREQ(rules[runsByKey["OUT_DFAS"][1].first].conditionKey, "OUT_TRAY");
    EXPECT_STREQ(rules[runsByKey["OUT_DFAS"][1].first].value, "16");
}

// Makes the per-row checks in one pass, then compares the gathered sets and counts with what the
// table should hold.
TEST(AvailabilityRuleTable, RowsAreWellFormed) {
    std::set<std::string> requirementKeys;
    std::set<std::string> ripDependent;
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    std::size_t duplicates = 0;
    for (const AvailabilityRule& row : AvailabilityRules()) {
        // Every literal is a plain decimal code from 0 to 342, so "-1" never matches.
        const std::string value = row.value;
        ASSERT_FALSE(value.empty());
        EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << row.testedKey << " " << value;
        // Rejects leading zeros, so no row can hold a code like 01, and a record text "01" never
        // matches.
        EXPECT_TRUE(value == "0" || value[0] != '0') << value;
        EXPECT_LE(std::stoi(value), 342) << row.testedKey;
        EXPECT_STRNE(row.testedKey, row.conditionKey);
        if (row.kind == RuleKind::Requirement)
            requirementKeys.insert(row.testedKey);
        if (std::strcmp(row.conditionKey, "BS_RIPMODE") == 0)
            ripDependent.insert(row.testedKey);
        // The repeated rows of OUT_IMOR and OUT_DFAS are the two triples seen twice.
        if (!seen.insert({row.testedKey, row.conditionKey, value}).second)
            ++duplicates;
    }
    // Only these seven keys have requirement rows; every other key is decided by exclusion rows
    // alone.
    EXPECT_EQ(requirementKeys, (std::set<std::string>{"OUT_OFSTUT", "SP_SPRIP", "OUT_TRM", "OUT_TRMF", "OUT_SQF",
                                                      "OUT_SQFS", "SP_TFDPI"}));
    // 9 + 18 + 2 + 43 keys close under the APPE RIP in the five groups of the table.
    EXPECT_EQ(ripDependent.size(), 72u);
    EXPECT_EQ(duplicates, 2u);
}

TEST(AvailabilityRuleTable, RangesAreExpandedCompletely) {
    // Row counts of a few keys whose lines use ranges, counted by hand from their lines.
    const std::map<std::string, std::size_t> expected = {
        {"CL_WHITE", 107}, // 0, 1, 3-7, 11-110
        {"CL_RCODI", 105}, // 0-3, 11-110; BS_RIPMODE 1
        {"PG_CSIZX", 93},  // 0-19, 21-85, 88-95
        {"PG_MTWT", 35},   // 3-5, 8, 11, 20-29, 323-342
        {"ST_NAME", 16},   // 0-10, 20-24
        {"OUT_DFAS", 16},  // 0-3, 5-11, 13-16, and 16 again
        {"OUT_IMOR", 2},   // OUT_IMPO 0 twice
        {"OUT_TRMF", 7},   // OUT_TRM 0; OUT_STPL 9, 30, 31; OUT_FOLD 1, 2, 11
        {"MEMO_CMT", 14},  // SP_MEMO 0; SP_MEMOT 0-2, 4-13
    };
    // Counts over all runs, so OUT_DFAS gets 4 + 7 + 4 = 15 rows for 0-3, 5-11 and 13-16, plus its
    // repeated 16, for 16.
    std::map<std::string, std::size_t> counts;
    for (const AvailabilityRule& row : AvailabilityRules())
        ++counts[row.testedKey];
    for (const auto& [key, count] : expected)
        EXPECT_EQ(counts[key], count) << key;
}

} // namespace

namespace {

// A misspelt key in the table would silently read "-1" and never match.
TEST(AvailabilityRuleTable, NamesOnlyKeysOfTheRecord) {
    for (const AvailabilityRule& row : AvailabilityRules()) {
        const ddb::OptionKeyInfo* condition = ddb::FindOptionKey(row.conditionKey);
        ASSERT_NE(condition, nullptr) << row.conditionKey;
        // Condition keys must not be text keys, since rows compare their values with decimal
        // codes.
        EXPECT_FALSE(condition->IsText()) << row.conditionKey;
        // The mixed-size page's own key has no field; the value reader answers "-1" for it.
        if (std::strcmp(row.testedKey, "OUT_SMXMSZ") != 0) {
            EXPECT_NE(ddb::FindOptionKey(row.testedKey), nullptr) << row.testedKey;
        }
    }
}

} // namespace
