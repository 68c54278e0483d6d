/*
 * Tests FindOptionConflict and GetConflictReplacementValue against FakeValues records, which count
 * the keys they are asked to read. CheckConflicts tries every combination of the listed values for
 * each key pair. Only the first key selects the rules, and values are compared as exact text. Some
 * rules also read other record fields or depend on the printer model type. The replacement value
 * comes from one of three sources: the template, a default-weight callback for weight keys, or the
 * opposite setting for mixed size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeValues.h"
#include "optionrules/OptionConflictRules.h"

using optionrules::FindOptionConflict;
using optionrules::GetConflictReplacementValue;

namespace {

// Every pair from firstValues × secondValues must give expected: 1 for a conflict, 0 for none.
struct ConflictCase {
    const char* firstKey;
    const char* secondKey;
    std::vector<const char*> firstValues;
    std::vector<const char*> secondValues;
    int expected;
};

// Every combination of the listed values gives the expected answer (record all unspecified,
// printer model type 1).
void CheckConflicts(const std::vector<ConflictCase>& cases, const FakeValues& record = FakeValues(),
                    int printerModelType = 1) {
    // A row with 3 first values and 2 second values runs 6 checks; each failure names both keys
    // and both values.
    for (const ConflictCase& c : cases)
        for (const char* first : c.firstValues)
            for (const char* second : c.secondValues)
                EXPECT_EQ(FindOptionConflict(record, c.firstKey, c.secondKey, first, second, printerModelType),
                          c.expected)
                    << c.firstKey << "=" << first << " against " << c.secondKey << "=" << second;
}

TEST(ConflictRules, PairVectors) {
    // Each key pair lists values that conflict next to nearby values that do not. For example,
    // PG_RECDV 1 or 2 against OUT_BKLP 1 conflicts, while 0, -1 or 3 does not.
    CheckConflicts({
        {"PG_RECDV", "OUT_BKLP", {"1", "2"}, {"1"}, 1},
        {"PG_RECDV", "RPT_RPTP", {"1", "2"}, {"1"}, 1},
        {"PG_RECDV", "OUT_IMOF", {"1", "2"}, {"1"}, 1},
        {"PG_RECDV", "OUT_BKLP", {"0", "-1", "3"}, {"1"}, 0},
        {"PG_RECDV", "OUT_BKLP", {"1"}, {"0", "-1", "2"}, 0},
        {"PG_RECDV", "OUT_IMPO", {"1"}, {"1"}, 0},
        {"PG_RECSPC", "PG_RANGE", {"1"}, {"1", "2", "3"}, 1},
        {"PG_RECSPC", "OUT_IMSR", {"1"}, {"1", "2", "3"}, 1},
        {"PG_RECSPC", "PG_RANGE", {"1"}, {"0", "-1", "4"}, 0},
        {"PG_RECSPC", "OUT_IMSR", {"0", "-1"}, {"1"}, 0},
        {"OUT_BOTH",
         "PG_PTYPE",
         {"1", "2"},
         {"3", "9", "10", "33", "35", "36", "37", "39", "311", "312", "314", "316", "318", "320", "322", "324", "326",
          "328", "330"},
         1},
        {"OUT_BOTH", "PG_PTYPEB", {"1", "2"}, {"3", "330"}, 1},
        {"OUT_BOTH", "PG_PTYPE", {"1"}, {"1", "34", "313", "315", "-1"}, 0},
        {"OUT_BOTH", "PG_PTYPE", {"0", "-1"}, {"3"}, 0},
        {"BUILD_COVER_FRONT", "OUT_BKLP", {"1"}, {"1"}, 1},
        {"BUILD_COVER_REVERSE", "RPT_RPTP", {"1"}, {"1"}, 1},
        {"BUILD_EXPG", "OUT_IMPO", {"1"}, {"1"}, 1},
        {"BUILD_EXPG", "OUT_SMX", {"1"}, {"1"}, 1},
        {"BUILD_COVER_FRONT", "OUT_SMX", {"0", "-1"}, {"1"}, 0},
        {"BUILD_COVER_REVERSE", "OUT_IMOF", {"1"}, {"1"}, 0},
        {"CL_SPOTM", "CL_SCNU", {"0"}, {"0"}, 1},
        {"CL_SPOTM", "CL_SCNU", {"0", "1", "-1"}, {"1", "-1"}, 0},
        {"CL_SPOTM", "CL_SCNU", {"1", "-1"}, {"0"}, 0},
        {"OT_2CPSM", "OUT_UCT", {"1"}, {"1"}, 1},
        {"OT_2CPSM", "OUT_UCT", {"0", "-1"}, {"1"}, 0},
        {"OUT_STPL", "OUT_BKLT", {"1", "9", "17", "30", "31", "36", "37"}, {"1", "2"}, 1},
        {"OUT_STPL", "OUT_IMFN", {"5"}, {"1", "2"}, 1},
        {"OUT_STPL", "OUT_BKLT", {"0", "18", "29", "32", "-1"}, {"1"}, 0},
        {"OUT_STPL", "OUT_BKLT", {"1"}, {"0", "3", "4", "-1"}, 0},
        {"OUT_PNCH", "OUT_IMFN", {"1", "8", "13"}, {"1", "2"}, 1},
        {"OUT_PNCH", "OUT_BKLT", {"9", "12", "0"}, {"1"}, 0},
        {"OUT_FOLD", "OUT_BKLT", {"1", "8", "11", "12"}, {"3", "4"}, 1},
        {"OUT_FOLD", "OUT_IMFN", {"9", "10", "0", "-1"}, {"3"}, 0},
        {"OUT_FOLD", "OUT_IMFN", {"1"}, {"1", "2", "0"}, 0},
        {"BUILD_NEW_SHEET", "OUT_BKLP", {"1"}, {"1"}, 1},
        {"BUILD_NEW_SHEET", "RPT_RPTP", {"1"}, {"1"}, 0},
        {"OUT_PBSTF", "OUT_STPL", {"1", "100", "-1"}, {"1", "9"}, 1},
        {"OUT_PBSTF", "OUT_PNCH", {"3"}, {"13", "-1"}, 1},
        {"OUT_PBSTF", "OUT_FOLD", {"0"}, {"1"}, 0},
        {"OUT_PBSTF", "OUT_FOLD", {"1"}, {"0"}, 0},
        {"PG_PSIZE", "OUT_SMX", {"1", "20", "-1"}, {"1"}, 1},
        {"PG_PSIZE", "OUT_SMX", {"0"}, {"1"}, 0},
        {"PG_PSIZE", "OUT_SMX", {"5"}, {"0", "2", "-1"}, 0},
        // Keys that are no first key, and keys spelled otherwise, never conflict.
        {"OUT_SMX", "OUT_STPL", {"1"}, {"1"}, 0},
        {"out_stpl", "OUT_SMX", {"1"}, {"1"}, 0},
        {"OUT_STPL", "out_smx", {"1"}, {"1"}, 0},
        {"", "OUT_SMX", {"1"}, {"1"}, 0},
    });
}

TEST(ConflictRules, MixedSizeStaplingPunchingAndFolding) {
    // Stapling 36 conflicts with mixed size 0 but not with 1, while stapling 1 or -1 conflicts
    // with mixed size 1. Punching 13 and folding 12 turn around in the same way.
    CheckConflicts({
        {"OUT_STPL", "OUT_SMX", {"36"}, {"0"}, 1},
        {"OUT_STPL", "OUT_SMX", {"36"}, {"1"}, 0},
        {"OUT_STPL", "OUT_SMX", {"1"}, {"1"}, 1},
        {"OUT_STPL", "OUT_SMX", {"0"}, {"1"}, 0},
        {"OUT_STPL", "OUT_SMX", {"-1"}, {"1"}, 1},
        {"OUT_STPL", "OUT_SMX", {"37"}, {"0"}, 1},
        {"OUT_STPL", "OUT_SMX", {"36", "37"}, {"-1", "2"}, 0},
        {"OUT_PNCH", "OUT_SMX", {"1", "12", "-1"}, {"1"}, 1},
        {"OUT_PNCH", "OUT_SMX", {"0", "13"}, {"1"}, 0},
        {"OUT_PNCH", "OUT_SMX", {"13"}, {"0"}, 1},
        {"OUT_FOLD", "OUT_SMX", {"1", "11", "-1"}, {"1"}, 1},
        {"OUT_FOLD", "OUT_SMX", {"0", "12"}, {"1"}, 0},
        {"OUT_FOLD", "OUT_SMX", {"12"}, {"0"}, 1},
        // Texts compare exactly: a code written otherwise is not that code.
        {"OUT_STPL", "OUT_SMX", {"036", "+36", " 36"}, {"0"}, 0},
        {"OUT_STPL", "OUT_BKLT", {"05", "+5", "5 ", "-0"}, {"1"}, 0},
    });
    // The swapped order is the caller's business: only the first key selects the rules.
    FakeValues record;
    // With OUT_SMX first no rule is selected, so the swapped pair answers 0.
    EXPECT_EQ(FindOptionConflict(record, "OUT_SMX", "OUT_STPL", "1", "1", 1), 0);
    EXPECT_EQ(FindOptionConflict(record, "OUT_STPL", "OUT_SMX", "1", "1", 1), 1);
}

// Symptom: a finishing profile and stapling that are both not specified were reported as a
// conflict, so the user was asked to change an option that nobody had set.
TEST(ConflictRules, UnsetFinishingProfileAndUnsetFinishingDoNotConflict) {
    // Both sides -1 give 0, whereas PairVectors shows that OUT_PBSTF -1 against stapling 1 still
    // conflicts.
    CheckConflicts({
        {"OUT_PBSTF", "OUT_STPL", {"-1"}, {"-1"}, 0},
        {"OUT_PBSTF", "OUT_PNCH", {"-1"}, {"-1"}, 0},
        {"OUT_PBSTF", "OUT_FOLD", {"-1"}, {"-1"}, 0},
    });
}

// Which weights conflict with duplex depends on the paper type stored in the record: PG_PTYPE
// governs PG_MTWT, and PG_PTYPEB governs PG_MTWTB.
TEST(ConflictRules, DuplexWeightsFollowThePaperTypeOfTheRecord) {
    struct Case {
        const char* paperType;
        const char* conflicting;
        const char* free;
    };
    // Each case gives a paper type, the weights that conflict with duplex 1 or 2, and weights that
    // do not. For example, on type 34, weights 3–8 conflict and 0, 1, 2, 9 and -1 do not.
    const std::vector<Case> cases = {
        {"270", "7,8", "0,1,2,3,4,5,6,9,-1"},
        {"43", "7,8", "0,6,-1"},
        {"34", "3,4,5,6,7,8", "0,1,2,9,-1"},
        {"12", "0,1,2,7,8", "3,4,5,6,9,-1"},
        {"30", "0,1,2,7,8", "3,6,-1"},
        {"1", "", "0,1,2,3,4,5,6,7,8"},
        {"-1", "", "0,3,7,8"},
    };
    // An empty list gives no items, so for types 1 and -1 only free weights are checked.
    auto split = [](const std::string& list) {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < list.size()) {
            std::size_t comma = list.find(',', start);
            if (comma == std::string::npos)
                comma = list.size();
            out.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        return out;
    };
    for (const Case& c : cases) {
        for (const bool back : {false, true}) {
            FakeValues record;
            // The other side holds a paper type that would conflict, to show which one is read.
            record.Set(back ? "PG_PTYPEB" : "PG_PTYPE", c.paperType);
            // The other side is set to 34, where weights 3–8 conflict. If the wrong side were
            // read, weight 3 on type 270 would wrongly report a conflict.
            record.Set(back ? "PG_PTYPE" : "PG_PTYPEB", "34");
            const char* weightKey = back ? "PG_MTWTB" : "PG_MTWT";
            for (const std::string& weight : split(c.conflicting))
                for (const char* duplex : {"1", "2"})
                    EXPECT_EQ(FindOptionConflict(record, "OUT_BOTH", weightKey, duplex, weight.c_str(), 1), 1)
                        << weightKey << " " << weight << " on paper type " << c.paperType;
            for (const std::string& weight : split(c.free))
                EXPECT_EQ(FindOptionConflict(record, "OUT_BOTH", weightKey, "1", weight.c_str(), 1), 0)
                    << weightKey << " " << weight << " on paper type " << c.paperType;
            // Duplex 0 never conflicts, even with weight 7, which conflicts on the first five
            // paper types.
            EXPECT_EQ(FindOptionConflict(record, "OUT_BOTH", weightKey, "0", "7", 1), 0);
        }
    }
}

// Bypass tray 5 against cover tag 0 conflicts only when the matching cover is on with cover tray
// 20, and only for model types 1, 3, 5 and 9 among those tried.
TEST(ConflictRules, BypassTrayAgainstCoverPrintingOnlyOnSomeModelTypes) {
    FakeValues front{{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "20"}};
    FakeValues back{{"BUILD_COVER_REVERSE", "1"}, {"BUILD_COVER_TRAY_R", "20"}};
    for (int type : {1, 3, 5, 9}) {
        EXPECT_EQ(FindOptionConflict(front, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", type), 1) << type;
        EXPECT_EQ(FindOptionConflict(back, "PG_PTRAY", "BUILD_PBCS_TAG", "5", "0", type), 1) << type;
        // The front cover settings do not answer for the back cover, nor the other way round.
        EXPECT_EQ(FindOptionConflict(front, "PG_PTRAY", "BUILD_PBCS_TAG", "5", "0", type), 0) << type;
        EXPECT_EQ(FindOptionConflict(back, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", type), 0) << type;
    }
    for (int type : {0, 2, 4, 6, 7, 8, 10, 15, 17, 20})
        EXPECT_EQ(FindOptionConflict(front, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", type), 0) << type;
    EXPECT_EQ(FindOptionConflict(front, "PG_PTRAY", "BUILD_PFCS_TAG", "0", "0", 1), 0);
    EXPECT_EQ(FindOptionConflict(front, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "1", 1), 0);
    // Any cover tray other than 20, including 5, 0, 25 and -1, gives no conflict.
    for (const char* tray : {"5", "0", "25", "-1"}) {
        FakeValues other{{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", tray}};
        EXPECT_EQ(FindOptionConflict(other, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 1), 0) << tray;
    }
    // Without a front cover the cover tray is not even read.
    FakeValues noCover{{"BUILD_COVER_FRONT", "0"}, {"BUILD_COVER_TRAY_F", "20"}};
    EXPECT_EQ(FindOptionConflict(noCover, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 1), 0);
    // The cover tray is never read while the cover is off, so the rule tests the cover flag first.
    EXPECT_EQ(noCover.Reads("BUILD_COVER_TRAY_F"), 0);
    // Rules that need nothing of the record read nothing of it.
    FakeValues untouched;
    FindOptionConflict(untouched, "OUT_STPL", "OUT_SMX", "1", "1", 1);
    FindOptionConflict(untouched, "PG_PTRAY", "BUILD_PFCS_TAG", "5", "0", 2);
    // Neither call reads the record. For the tray rule on model type 2, this means the model type
    // is checked before anything in the record is read.
    EXPECT_EQ(untouched.TotalReads(), 0);
}

// These keep the arguments of the last FakeDefaultWeight call, so the test can see which paper
// type and model type the weight replacement passes on.
int g_weightPaperType = 0;
int g_weightModelType = 0;
int FakeDefaultWeight(int paperType, int printerModelType) {
    g_weightPaperType = paperType;
    g_weightModelType = printerModelType;
    // Only paper type 34 has a default weight, 5; every other type gives -1.
    return paperType == 34 ? 5 : -1;
}

TEST(ConflictRules, ReplacementValues) {
    FakeValues templ{{"PG_PTYPE", "1"}, {"OUT_STPL", "0"}, {"BUILD_PFCS_TAG", "1"}};
    FakeValues record{{"PG_PTYPE", "34"}, {"PG_PTYPEB", "12"}, {"OUT_STPL", "5"}};

    // The weight replacement uses the record's own paper type (34 front, 12 back), not the
    // template's 1, and passes the model type through unchanged.
    EXPECT_STREQ(GetConflictReplacementValue(record, templ, "PG_MTWT", 7, FakeDefaultWeight), "5");
    EXPECT_EQ(g_weightPaperType, 34);
    EXPECT_EQ(g_weightModelType, 7);
    EXPECT_STREQ(GetConflictReplacementValue(record, templ, "PG_MTWTB", 3, FakeDefaultWeight), "-1");
    EXPECT_EQ(g_weightPaperType, 12);
    EXPECT_EQ(g_weightModelType, 3);

    // Every other key takes the template's value; one the template does not know reads "-1".
    EXPECT_STREQ(GetConflictReplacementValue(record, templ, "OUT_STPL", 1, FakeDefaultWeight), "0");
    EXPECT_STREQ(GetConflictReplacementValue(record, templ, "BUILD_PFCS_TAG", 1, FakeDefaultWeight), "1");
    EXPECT_STREQ(GetConflictReplacementValue(record, templ, "NOT_A_KEY", 1, FakeDefaultWeight), "-1");
}

TEST(ConflictRules, MixedSizeReplacementIsTheOppositeSetting) {
    // Mixed size ignores the template's 2 and offers the opposite of the record's value: 0 becomes
    // 1, 1 and -1 become 0, and 2 becomes -1.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0", "1"},
        {"1", "0"},
        {"-1", "0"},
        // Symptom: the third setting was offered as "3", a text the option never reads as; the
        // record stores it as not specified, whose text is "-1".
        {"2", "-1"},
    };
    FakeValues templ{{"OUT_SMX", "2"}};
    for (const auto& [mixed, offered] : cases) {
        FakeValues record{{"OUT_SMX", mixed}};
        EXPECT_STREQ(GetConflictReplacementValue(record, templ, "OUT_SMX", 1, FakeDefaultWeight), offered) << mixed;
    }
}

} // namespace
