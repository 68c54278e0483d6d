/*
 * Checks that the compiled availability check gives the same answers as the table-driven one.
 * ConditionValues and TestedKeys read the availability rule table for the condition keys with the
 * values they are compared with, and for the keys the rows test. Randomise fills a record's
 * condition fields from those values. The test then asks EvaluateAvailability (through
 * RecordTexts), EvaluateCompiledAvailability and IsOptionAvailable about every key and requires
 * all three to agree. A count of the answers makes sure the records do not leave everything
 * available.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "optionmodel/OptionDefaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/AvailabilityRuleTable.h"
#include "optionrules/CompiledAvailability.h"
#include "optionrules/OptionAvailability.h"
#include "optionrules/OptionRules.h"

namespace {

// Lets EvaluateAvailability read a record as text through the reader interface, so that it sees
// the same values the compiled check reads directly.
class RecordTexts : public optionrules::IOptionValueReader {
public:
    explicit RecordTexts(const ddb::CPrintOptionBase& record) : record_(record) {}
    CString GetValueText(LPCTSTR key) const override { return GetOptionValueText(&record_, key); }

private:
    // This is a reference, so the record must outlive the reader; in the test both live within one
    // pass of the loop.
    const ddb::CPrintOptionBase& record_;
};

// Every condition key with the values the table compares it with.
std::map<std::string, std::vector<std::string>> ConditionValues() {
    // A condition key used in several rows collects every value, duplicates included, so values
    // that more rows name are drawn more often.
    std::map<std::string, std::vector<std::string>> values;
    for (const auto& row : optionrules::AvailabilityRules())
        values[row.conditionKey].push_back(row.value);
    return values;
}

// Rows for the same tested key are merged only when they sit next to each other, so a key whose
// rows are split up appears again and is simply checked twice.
std::vector<std::string> TestedKeys() {
    std::vector<std::string> keys;
    for (const auto& row : optionrules::AvailabilityRules())
        if (keys.empty() || keys.back() != row.testedKey)
            keys.push_back(row.testedKey);
    // Keys no row tests, and one the record does not know.
    keys.insert(keys.end(), {"PG_NUMBR", "USR_NAME", "NO_SUCH_KEY", ""});
    return keys;
}

// A record whose condition fields hold, at random, a value some row names, "not specified", another
// number or the defaults of a model type.
void Randomise(ddb::CPrintOption& record, std::mt19937& random,
               const std::map<std::string, std::vector<std::string>>& conditions) {
    // Even draws start from the defaults for model type 1 and odd draws from those for 13, so both
    // sets of defaults reach the checks.
    SetOptionRecordDefaults(record, int(random() % 2 == 0 ? 1 : 13));
    for (const auto& [key, values] : conditions) {
        const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
        // Condition keys that the option key table does not know keep their defaults.
        if (info == nullptr)
            continue;
        // pick 0–4 (5 in 8) writes a value some row names, 5 and 6 write another value, and 7
        // leaves the default; for text fields 5 and 6 both write a digit 0–4.
        const unsigned pick = random() % 8;
        const std::string& named = values[random() % values.size()];
        if (info->IsText()) {
            if (pick < 5)
                ddb::SetOptionText(record, *info, named);
            else if (pick < 7)
                ddb::SetOptionText(record, *info, std::to_string(int(random() % 5)));
        } else if (pick < 5) {
            // std::stoll throws on a text that is not a number, so a numeric condition key must
            // only be compared with numeric texts in the table.
            ddb::SetOptionNumber(record, *info, std::stoll(named));
        } else if (pick == 5) {
            ddb::SetOptionNumber(record, *info, -1);
        } else if (pick == 6) {
            // random() % 400 gives 0..399, and after subtracting 2 the range is -2..397; the
            // subtraction is done in int64 so it cannot wrap as an unsigned value would.
            ddb::SetOptionNumber(record, *info, std::int64_t(random() % 400) - 2);
        }
    }
}

TEST(CompiledAvailability, AnswersAsTheTableForRandomRecords) {
    const auto conditions = ConditionValues();
    const auto keys = TestedKeys();
    // The fixed seed makes the 2000 records the same on every run, so a failure can be reproduced.
    std::mt19937 random(20261214);
    int available = 0, unavailable = 0;
    for (int n = 0; n < 2000; ++n) {
        ddb::CPrintOption record;
        Randomise(record, random, conditions);
        const RecordTexts texts(record);
        for (const std::string& key : keys) {
            // The table evaluator is the reference, and both other paths must match it.
            const bool expected = optionrules::EvaluateAvailability(texts, key.c_str());
            ASSERT_EQ(optionrules::EvaluateCompiledAvailability(record, key.c_str()), expected)
                << key << " in record " << n;
            ASSERT_EQ(IsOptionAvailable(&record, key.c_str(), 1), expected) << key << " in record " << n;
            (expected ? available : unavailable)++;
        }
    }
    // Records that leave everything available would prove nothing.
    EXPECT_GT(unavailable, available / 10);
    // A null key on a default record must come out available.
    EXPECT_TRUE(optionrules::EvaluateCompiledAvailability(ddb::CPrintOption(), nullptr));
}

} // namespace
