#include <gtest/gtest.h>

#include "AvailabilityCases.h"
#include "FakeValues.h"
#include "optionrules/OptionAvailability.h"

using optionrules::EvaluateAvailability;

namespace {

TEST(AvailabilityEvaluator, DecidesByExclusionAndRequirementRows) {
    CheckAvailabilityCases({
        {"one requirement row", {{"OUT_OFST", "1"}}, {{"OUT_OFSTUT", true}}},
        {"requirement row unmatched", {}, {{"OUT_OFSTUT", false}}, "OUT_OFST", "0,2,-1"},
        {"exclusion row", {{"BS_RIPMODE", "1"}}, {{"BS_PRLRIP", false}}},
        {"exclusion row unmatched", {}, {{"BS_PRLRIP", true}}, "BS_RIPMODE", "0,-1"},
        // Every requirement row of a key is one group, whatever its condition key.
        {"requirement by either key", {{"SP_SPOPT", "0"}, {"OT_USEICC", "1"}}, {{"SP_SPRIP", true}}},
        // All condition keys unspecified: open unless the key needs a requirement row.
        {"nothing specified",
         {},
         {{"CL_GAMMA", true}, {"OUT_IMTE", true}, {"OUT_OFSTUT", false}, {"SP_SPRIP", false}, {"OUT_TRM", false}}},
        {"duplicate row for 16", {{"OUT_TRAY", "16"}}, {{"OUT_DFAS", false}}},
        {"trays that no row names", {}, {{"OUT_DFAS", true}}, "OUT_TRAY", "4,12"},
    });
}

TEST(AvailabilityEvaluator, KeysThatNoRowNamesAreAvailable) {
    FakeValues record{{"CL_RGBMD", "0"}, {"BS_RIPMODE", "1"}, {"OUT_OFST", "0"}};
    for (const char* key : {"PG_NUMBR", "PG_PSIZE", "CL_CMODE", "OUT_STPL", "", "NOT_A_KEY"})
        EXPECT_TRUE(EvaluateAvailability(record, key)) << key;
    // Keys compare byte for byte: neither case nor surrounding blanks are folded.
    for (const char* key : {"cl_gamma", "CL_Gamma", " CL_GAMMA", "CL_GAMMA "})
        EXPECT_TRUE(EvaluateAvailability(record, key)) << key;
    EXPECT_FALSE(EvaluateAvailability(record, "CL_GAMMA"));
    EXPECT_TRUE(EvaluateAvailability(record, nullptr));
}

TEST(AvailabilityEvaluator, ValuesCompareAsExactText) {
    // "01" or " 1" is not the code 1; only the exact text of the row matches.
    for (const char* text : {"01", " 1", "1 ", "+1", "1.0", ""}) {
        FakeValues record{{"BS_RIPMODE", text}};
        EXPECT_TRUE(EvaluateAvailability(record, "BS_PRLRIP")) << "'" << text << "'";
    }
}

TEST(AvailabilityEvaluator, ReadsOnlyTheConditionKeysOfTheTestedKey) {
    FakeValues record;
    EvaluateAvailability(record, "OUT_PGSTNUM");
    EXPECT_EQ(record.Reads("OUT_PAGI"), 1);
    EXPECT_EQ(record.Reads("OUT_PGOWSTN"), 1);
    EXPECT_EQ(record.Reads("BS_RIPMODE"), 1);
    EXPECT_EQ(record.TotalReads(), 3);

    record.ResetReads();
    EvaluateAvailability(record, "PG_NUMBR");
    EXPECT_EQ(record.TotalReads(), 0);
}

TEST(AvailabilityEvaluator, ReadsValuesAfreshOnEveryCall) {
    FakeValues record{{"CL_RGBMD", "2"}};
    EXPECT_TRUE(EvaluateAvailability(record, "CL_WHITE"));
    record.Set("CL_RGBMD", "5");
    EXPECT_FALSE(EvaluateAvailability(record, "CL_WHITE"));
    record.Set("CL_RGBMD", "2");
    EXPECT_TRUE(EvaluateAvailability(record, "CL_WHITE"));
}

// A condition key's own availability is never consulted, only its stored value.
TEST(AvailabilityEvaluator, ConditionKeysCountByTheirValueAlone) {
    // OUT_PGOWSTN is itself unavailable here (page numbers off), yet its value 1 does not close
    // OUT_PGSTNUM; the page number switch does.
    FakeValues record{{"OUT_PAGI", "0"}, {"OUT_PGOWSTN", "1"}};
    EXPECT_FALSE(EvaluateAvailability(record, "OUT_PGOWSTN"));
    EXPECT_FALSE(EvaluateAvailability(record, "OUT_PGSTNUM"));
    record.Set("OUT_PAGI", "1");
    EXPECT_TRUE(EvaluateAvailability(record, "OUT_PGSTNUM"));
}

} // namespace
