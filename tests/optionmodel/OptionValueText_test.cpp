#include "optionmodel/OptionValueText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/OptionValues.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueLabels.h"
#include "tests/support/Text.h"

namespace {

using ddb::FindOptionKey;

void SetNumber(ddb::CPrintOptionBase& record, const char* key, std::int64_t value) {
    ddb::SetOptionNumber(record, *FindOptionKey(key), value);
}

TEST(OptionValueText, RawValuesByKey) {
    ddb::CPrintOption record;
    SetNumber(record, "PG_NUMBR", 5);
    SetNumber(record, "OUT_PPSW", 1500);
    SetNumber(record, "OUT_BKLX", 29700);
    SetNumber(record, "OUT_BKLY", 42000);
    SetNumber(record, "BUILD_NEW_SHEET", 1);
    SetNumber(record, "BUILD_NEW_SHEET_BACK", 1);
    SetNumber(record, "BUILD_PRINT_SETUP_F", 1);
    SetNumber(record, "PG_PPSIZEX", 2970);
    SetNumber(record, "OUT_SMXFSZ", 7);
    std::strcpy(record.m_block.MEMO_CMT, "memo"); // set byte stays 0
    ddb::SetOptionText(record, *FindOptionKey("USR_NAME"), "owner");
    record.m_block.ForceWriteFlags[0] = 3;

    struct Row {
        const char* key;
        const char* expected;
    };
    const Row rows[] = {
        {"PG_NUMBR", "5"},
        {"PG_RANGE", "-1"},
        {"OUT_TRMF", "-2147483648"},
        {"OUT_PPSW", "1500"},
        {"OUT_BKLW", "-1"},
        {"OUT_BKLX", "29700"},
        {"OUT_BKLY", "42000"},
        {"PG_CSIZX", "0"},
        {"OUT_SMXROT", "-1"},
        {"OUT_SMXFSZ", "7"},
        {"BUILD_NEW_SHEET", "1"},
        {"BUILD_NEW_SHEET_BACK", "1"},
        {"BUILD_PRINT_SETUP_F", "-1"}, // only the stream names it
        {"BUILD_COMMON_SETTING_PAGE", "-1"},
        {"PG_PPSIZEX", "-1"}, // although the stream writes it
        {"GR_DEPTH", "-1"},
        {"CL_STYLE", "-1"},
        {"CL_OUTIT", "-1"},
        {"MEMO_CMT", "memo"},
        {"PG_RTEXT", ""},
        {"USR_NAME", "-1"},
        {"XYZ", "-1"},
        {"", "-1"},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(GetOptionValueText(&record, r.key), r.expected) << r.key;
    }
    EXPECT_STREQ(GetOptionValueText(nullptr, "PG_NUMBR"), "");
    EXPECT_STREQ(GetJobOptionValueText(&record, "USR_NAME"), "owner");
    EXPECT_STREQ(GetJobOptionValueText(&record, "USR_ACNT"), "");
    EXPECT_STREQ(GetJobOptionValueText(&record, "PG_NUMBR"), "5");
    EXPECT_STREQ(GetJobOptionValueText(nullptr, "USR_NAME"), "");
}

TEST(OptionValueText, SetThroughTheCodec) {
    ddb::CPrintOption record;
    const std::string caller = "  1500";
    SetOptionValueText(&record, caller.c_str(), "PG_NUMBR", 1);
    EXPECT_STREQ(GetOptionValueText(&record, "PG_NUMBR"), "999");
    SetOptionValueText(&record, "4", "PG_PTYPE", 1); // plain numbering: no renumbering
    EXPECT_STREQ(GetOptionValueText(&record, "PG_PTYPE"), "4");
    SetOptionValueText(&record, "29.70", "OUT_PPSW", 1);
    EXPECT_STREQ(GetOptionValueText(&record, "OUT_PPSW"), "2970");
    SetOptionValueText(&record, "7", "PG_RANGE", 0); // the get direction changes nothing
    EXPECT_STREQ(GetOptionValueText(&record, "PG_RANGE"), "-1");
    SetOptionValueText(static_cast<ddb::CPrintOption*>(nullptr), "7", "PG_RANGE", 1);

    // A TAB in a text would split its stream item: the symptom was a planted PG_NUMBR item.
    SetOptionValueText(&record, "a\t\tPG_NUMBR=7", "MEMO_CMT", 1);
    EXPECT_STREQ(GetOptionValueText(&record, "MEMO_CMT"), "a  PG_NUMBR=7");
    SetOptionValueText(&record, "\tname", "USR_NAME", 1);
    EXPECT_STREQ(GetJobOptionValueText(&record, "USR_NAME"), " name");

    ddb::CPrintOptionBase base;
    SetOptionValueText(&base, "12", "CL_ADUSR", 1);
    EXPECT_STREQ(GetOptionValueText(&base, "CL_ADUSR"), "12");
}

TEST(OptionValueText, AllowedValuesOfTheModelType) {
    ddb::CPrintOption record;
    EXPECT_FALSE(IsOptionValueAllowed(&record, "CL_PMODE", 13, 0)); // -1 is no mode of the list
    SetNumber(record, "CL_PMODE", 3);
    EXPECT_TRUE(IsOptionValueAllowed(&record, "CL_PMODE", 13, 0));
    SetNumber(record, "PG_PTYPE", 999999);
    EXPECT_FALSE(IsOptionValueAllowed(&record, "PG_PTYPE", 13, 0));
    EXPECT_TRUE(IsOptionValueAllowed(&record, "PG_NUMBR", 13, 0));
    EXPECT_TRUE(IsOptionValueAllowed(&record, "", 13, 0));
    EXPECT_TRUE(IsOptionValueAllowed(nullptr, "CL_PMODE", 13, 0));
}

using hv::testing::Sjis;

TEST(OptionValueText, LabelsShownFromTheRecord) {
    ddb::CPrintOption record;
    SetNumber(record, "PG_RANGE", 3);
    ddb::SetOptionText(record, *FindOptionKey("PG_RTEXT"), "1-3");
    SetNumber(record, "SP_TFDPI", 600);
    SetNumber(record, "OT_HRLNW", 250);
    SetNumber(record, "OT_2CPS_C", 1);
    ddb::SetOptionText(record, *FindOptionKey("OT_2CPS_C_SP"), "Red");
    SetNumber(record, "OT_2CPS_M", 2);
    SetNumber(record, "OT_2CPS_Y", 0);
    SetNumber(record, "GR_PTITL", 2);
    ddb::SetOptionText(record, *FindOptionKey("GR_TITLE"), "T");
    SetNumber(record, "OT_SPOTW", 0);
    SetNumber(record, "OUT_BKLZ", 0);
    SetNumber(record, "RPT_OPSZ", 0);
    SetNumber(record, "OUT_IMPSIZE", 20);
    SetNumber(record, "OUT_IMPSIZEX", 21000);
    SetNumber(record, "OUT_IMPSIZEY", 29700);

    struct Row {
        const char* key;
        const char* valueText;
        CString expected;
    };
    const Row rows[] = {
        {"PG_RANGE", "0", GetValueLabel_PG_RANGE(3) + "(1-3)"}, // the record's value, not the text's
        {"PG_PSIZE", "3", CString()},                           // -1 has no paper-size text
        {"OUT_BKLZ", "5", Sjis("自動")},
        {"RPT_OPSZ", "0", CString()},
        {"OUT_IMPSIZE", "20", GetPaperSizeText(20, 21000, 29700, 1, 1, 0)},
        {"SP_TFDPI", "1", CString("600dpi")},
        {"OT_HRLNW", "1", Sjis("0.250pt以下")},
        {"OT_2CPS_C", "0", Sjis("する(Red)")},
        {"OT_2CPS_M", "0", Sjis("する")},
        {"OT_2CPS_Y", "1", Sjis("しない")},
        {"GR_PTITL", "0", GetValueLabel_GR_PTITL(2) + "(T)"},
        {"OT_SPOTW", "1", Sjis("しない")},
        {"PG_NUMBR", "5", CString("5")},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(FormatOptionValueLabel(r.valueText, r.key, 13, -1, &record, 1, 0), r.expected) << r.key;
    }
    SetNumber(record, "PG_PSIZE", 0);
    EXPECT_STREQ(FormatOptionValueLabel("3", "PG_PSIZE", 13, -1, &record, 1, 0), Sjis("変更しない").c_str());
    SetNumber(record, "OT_SPOTW", 1);
    EXPECT_STREQ(FormatOptionValueLabel("1", "OT_SPOTW", 13, -1, &record, 1, 0),
                 GetOptionValueLabel("OT_SPOTW", "1", 13, -1, 1, 0));
    // Without a record or key the label of the value text, or the text itself.
    EXPECT_STREQ(FormatOptionValueLabel("abc", "", 13, -1, nullptr, 1, 0), "abc");
    EXPECT_STREQ(FormatOptionValueLabel("0", "PG_RANGE", 13, -1, nullptr, 1, 0), GetValueLabel_PG_RANGE(0));

    EXPECT_STREQ(GetOptionDisplayText(&record, "PG_RANGE", 1, 13, 0), GetValueLabel_PG_RANGE(3) + "(1-3)");
    EXPECT_STREQ(GetOptionDisplayText(nullptr, "PG_RANGE", 1, 13, 0), "");
    SetNumber(record, "CL_ADUSR", 3); // the front item gives the record's own value
    EXPECT_STREQ(GetOptionDisplayText(&record, "CL_ADUSR", 1, 13, 0),
                 GetOptionValueLabel("CL_ADUSR", "3", 13, -1, 1, 0));
    ddb::SetOptionText(record, *FindOptionKey("USR_NAME"), "owner");
    EXPECT_STREQ(GetJobOptionDisplayText(&record, "USR_NAME", 1, 13, 0), "owner");
    EXPECT_STREQ(GetJobOptionDisplayText(&record, "PG_NUMBR", 1, 13, 0), "");
}

TEST(OptionValueText, ChoicePositionsAndValues) {
    // Model type 20 offers the colour modes 1, 3, 4, 0 in this order.
    struct Row {
        int value;
        int index;
    };
    for (const Row& r : {Row{1, 0}, Row{3, 1}, Row{4, 2}, Row{0, 3}, Row{77, 0}, Row{-1, 0}}) {
        EXPECT_EQ(GetOptionChoiceIndex("CL_CMODE", r.value, 20, 0, -1), r.index) << r.value;
    }
    EXPECT_EQ(GetOptionChoiceIndex("", 3, 20, 0, -1), 0);

    CString text("1");
    EXPECT_TRUE(ConvertChoiceIndexToValue(text, "OT_SHRPNA", 13));
    EXPECT_STREQ(text, "1");
    text = "9";
    EXPECT_FALSE(ConvertChoiceIndexToValue(text, "OT_SHRPNA", 13));
    EXPECT_STREQ(text, "");
    text = "2";
    EXPECT_TRUE(ConvertChoiceIndexToValue(text, "", 20));
    EXPECT_STREQ(text, "2");

    CStringList list;
    list.AddTail("stale");
    EXPECT_EQ(LoadOptionChoices("CL_CMODE", &list, 20, 0, -1), 1);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(LoadOptionChoices("CL_CMODE", nullptr, 20, 0, -1), 0);
    EXPECT_EQ(LoadOptionChoices("", &list, 20, 0, -1), 0);
    EXPECT_EQ(list.GetCount(), 4);
}

} // namespace
