/*
 * Tests the by-key text access to a record. GetOptionValueText returns the raw stored value as
 * text, with no stream conversion. GetJobOptionValueText also reaches the job-extension keys.
 * SetOptionValueText parses text through the codec, and its last argument selects the set
 * direction.
 */
#include "optionmodel/OptionValueText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"

namespace {

using ddb::FindOptionKey;

void SetByKey(ddb::CPrintOptionBase& record, const char* key, std::int64_t value) {
    ddb::SetOptionNumber(record, *FindOptionKey(key), value);
}

TEST(OptionValueText, RawValuesByKey) {
    // Some values go through the setters and some are written raw, so the rows can show what the
    // raw getter reports for each.
    ddb::CPrintOption record;
    SetByKey(record, "PG_NUMBR", 5);
    SetByKey(record, "OUT_PPSW", 1500);
    SetByKey(record, "OUT_BKLX", 29700);
    SetByKey(record, "OUT_BKLY", 42000);
    SetByKey(record, "BUILD_NEW_SHEET", 1);
    SetByKey(record, "BUILD_NEW_SHEET_BACK", 1);
    SetByKey(record, "BUILD_PRINT_SETUP_F", 1);
    SetByKey(record, "PG_PPSIZEX", 2970);
    SetByKey(record, "OUT_SMXFSZ", 7);
    std::strcpy(record.m_block.MEMO_CMT, "memo"); // set byte stays 0
    ddb::SetOptionText(record, *FindOptionKey("USR_NAME"), "owner");
    // Force word 0 is raised, yet its stream name BUILD_COMMON_SETTING_PAGE still reads -1 in the
    // rows below.
    record.m_block.ForceWriteFlags[0] = 3;

    struct Row {
        const char* key;
        const char* expected;
    };
    // Numbers come back as stored: OUT_TRMF as INT32_MIN, OUT_BKLX as 29700 rather than in
    // decimals. MEMO_CMT shows its text although its set byte is 0. USR_NAME, unknown keys and the
    // empty key all read "-1" through the plain getter.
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
    // A null record gives an empty string.
    EXPECT_STREQ(GetOptionValueText(nullptr, "PG_NUMBR"), "");
    EXPECT_STREQ(GetJobOptionValueText(&record, "USR_NAME"), "owner");
    EXPECT_STREQ(GetJobOptionValueText(&record, "USR_ACNT"), "");
    // The job getter also reads ordinary record keys.
    EXPECT_STREQ(GetJobOptionValueText(&record, "PG_NUMBR"), "5");
    EXPECT_STREQ(GetJobOptionValueText(nullptr, "USR_NAME"), "");
}

TEST(OptionValueText, SetThroughTheCodec) {
    ddb::CPrintOption record;
    const std::string caller = "  1500";
    // Leading spaces are accepted, and 1500 reads back as 999 once stored.
    SetOptionValueText(&record, caller.c_str(), "PG_NUMBR", 1);
    EXPECT_STREQ(GetOptionValueText(&record, "PG_NUMBR"), "999");
    SetOptionValueText(&record, "4", "PG_PTYPE", 1); // plain numbering: no renumbering
    EXPECT_STREQ(GetOptionValueText(&record, "PG_PTYPE"), "4");
    // "29.70" is parsed as hundredths and stored as 2970.
    SetOptionValueText(&record, "29.70", "OUT_PPSW", 1);
    EXPECT_STREQ(GetOptionValueText(&record, "OUT_PPSW"), "2970");
    SetOptionValueText(&record, "7", "PG_RANGE", 0); // the get direction changes nothing
    EXPECT_STREQ(GetOptionValueText(&record, "PG_RANGE"), "-1");
    // A null record is ignored.
    SetOptionValueText(static_cast<ddb::CPrintOption*>(nullptr), "7", "PG_RANGE", 1);

    // A TAB in a text would split its stream item: the symptom was a planted PG_NUMBR item.
    SetOptionValueText(&record, "a\t\tPG_NUMBR=7", "MEMO_CMT", 1);
    EXPECT_STREQ(GetOptionValueText(&record, "MEMO_CMT"), "a  PG_NUMBR=7");
    // A single TAB in a job text is also turned into a space.
    SetOptionValueText(&record, "\tname", "USR_NAME", 1);
    EXPECT_STREQ(GetJobOptionValueText(&record, "USR_NAME"), " name");

    // A base record with no job extension still takes by-key sets of record keys.
    ddb::CPrintOptionBase base;
    SetOptionValueText(&base, "12", "CL_ADUSR", 1);
    EXPECT_STREQ(GetOptionValueText(&base, "CL_ADUSR"), "12");
}

} // namespace
