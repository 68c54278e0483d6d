#include "optionrules/CompiledAvailability.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/AvailabilityRuleTable.h"

namespace optionrules {
namespace {

// One row: whether the condition value equals the row's value.
struct CompiledRow {
    RuleKind kind;
    // Numbers are compared as numbers; a value that is not how a number is written ("01", "+1", "x")
    // never equals a number field's text.
    bool canMatch;
    std::int64_t number;
    const char* text;
};

// The rows of one tested key that read one condition key: rows[firstRow, endRow).
struct Condition {
    // Null: the key reads as "-1" whatever the record holds, so every row was decided when compiling.
    const ddb::OptionKeyInfo* field;
    std::uint32_t firstRow;
    std::uint32_t endRow;
};

// The conditions of one tested key: conditions[firstCondition, endCondition).
struct CompiledKey {
    const char* name;
    std::uint32_t firstCondition;
    std::uint32_t endCondition;
};

bool IsWrittenNumber(const char* text, std::int64_t& number) {
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end && std::to_string(number) == text;
}

CompiledRow Compile(const AvailabilityRule& rule, const ddb::OptionKeyInfo* field) {
    CompiledRow row{rule.kind, false, 0, rule.value};
    if (field == nullptr)
        row.canMatch = std::strcmp(rule.value, "-1") == 0;
    else if (field->IsText())
        row.canMatch = true;
    else
        row.canMatch = IsWrittenNumber(rule.value, row.number);
    return row;
}

// FNV-1a: the key is hashed in the same pass that finds its end.
std::uint32_t HashKey(const char* key) {
    std::uint32_t hash = 2166136261u;
    for (; *key; ++key)
        hash = (hash ^ static_cast<unsigned char>(*key)) * 16777619u;
    return hash;
}

// Open addressing over a power of two well above the number of tested keys, so probes stay short.
constexpr std::size_t kSlots = 2048;

struct CompiledTable {
    std::vector<CompiledRow> rows;
    std::vector<Condition> conditions;
    std::vector<CompiledKey> keys;
    std::vector<std::int32_t> slots = std::vector<std::int32_t>(kSlots, -1);

    const CompiledKey* Find(const char* name) const {
        for (std::size_t i = HashKey(name) & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            const std::int32_t k = slots[i];
            if (k < 0)
                return nullptr;
            if (std::strcmp(keys[std::size_t(k)].name, name) == 0)
                return &keys[std::size_t(k)];
        }
    }
};

const CompiledTable& Table() {
    static const CompiledTable table = [] {
        // Rows per tested key and condition key, in table order. The keys are found by hash (the table
        // has thousands of rows, read once, on the way to the first window).
        std::vector<std::pair<const char*, std::vector<std::pair<const ddb::OptionKeyInfo*, std::vector<CompiledRow>>>>>
            byKey;
        std::unordered_map<std::string_view, std::size_t> keyIndex;
        std::unordered_map<std::string_view, const ddb::OptionKeyInfo*> fields;
        for (const AvailabilityRule& rule : AvailabilityRules()) {
            const auto [at, added] = keyIndex.try_emplace(rule.testedKey, byKey.size());
            if (added)
                byKey.push_back({rule.testedKey, {}});
            auto& key = byKey[at->second];
            auto [known, first] = fields.try_emplace(rule.conditionKey, nullptr);
            if (first)
                known->second = FindAnsweredOptionKey(rule.conditionKey);
            const ddb::OptionKeyInfo* field = known->second;
            auto condition =
                std::find_if(key.second.begin(), key.second.end(), [&](const auto& c) { return c.first == field; });
            if (condition == key.second.end())
                condition = key.second.insert(key.second.end(), {field, {}});
            condition->second.push_back(Compile(rule, field));
        }
        CompiledTable t;
        for (const auto& [name, conditions] : byKey) {
            const auto firstCondition = std::uint32_t(t.conditions.size());
            for (const auto& [field, rows] : conditions) {
                const auto firstRow = std::uint32_t(t.rows.size());
                t.rows.insert(t.rows.end(), rows.begin(), rows.end());
                t.conditions.push_back({field, firstRow, std::uint32_t(t.rows.size())});
            }
            t.keys.push_back({name, firstCondition, std::uint32_t(t.conditions.size())});
        }
        for (std::size_t k = 0; k < t.keys.size(); ++k) {
            std::size_t i = HashKey(t.keys[k].name) & (kSlots - 1);
            while (t.slots[i] >= 0)
                i = (i + 1) & (kSlots - 1);
            t.slots[i] = std::int32_t(k);
        }
        return t;
    }();
    return table;
}

} // namespace

bool EvaluateCompiledAvailability(const ddb::CPrintOptionBase& record, LPCTSTR key) {
    if (key == nullptr)
        return true;
    const CompiledTable& table = Table();
    const CompiledKey* entry = table.Find(key);
    if (entry == nullptr)
        return true;
    bool hasRequirement = false;
    bool requirementMet = false;
    for (std::uint32_t c = entry->firstCondition; c < entry->endCondition; ++c) {
        const Condition& condition = table.conditions[c];
        const ddb::OptionKeyInfo* field = condition.field;
        const bool isText = field != nullptr && field->IsText();
        const std::int64_t number = field != nullptr && !isText ? ddb::GetOptionNumber(record, *field) : 0;
        const char* text = isText ? ddb::GetOptionText(record, *field) : nullptr;
        for (std::uint32_t r = condition.firstRow; r < condition.endRow; ++r) {
            const CompiledRow& row = table.rows[r];
            bool equal = row.canMatch;
            if (equal && field != nullptr)
                equal = isText ? std::strcmp(text != nullptr ? text : "", row.text) == 0 : number == row.number;
            if (row.kind == RuleKind::Exclusion) {
                if (equal)
                    return false;
            } else {
                hasRequirement = true;
                requirementMet = requirementMet || equal;
            }
        }
    }
    return !hasRequirement || requirementMet;
}

} // namespace optionrules
