/*
 * Tells whether an option key is available by reading only the rule rows that test it. On first
 * use a static index is built that lists, for each tested key sorted by text, the positions of its
 * rows in table order. Each call finds the key by binary search, reads the condition values
 * through the reader and applies the exclusion and requirement rows.
 */
#include "optionrules/OptionAvailability.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "optionrules/AvailabilityRuleTable.h"

namespace optionrules {
namespace {

// The rows of one tested key, in table order (a key may have more than one run in the table).
struct RowsOfKey {
    const char* key;
    std::vector<std::uint16_t> rows;
};

bool KeyLess(const char* a, const char* b) {
    return std::strcmp(a, b) < 0;
}

// Built once from the fixed table; holds positions only, never values.
const std::vector<RowsOfKey>& RowsByTestedKey() {
    static const std::vector<RowsOfKey> index = [] {
        std::vector<RowsOfKey> byKey;
        const auto rules = AvailabilityRules();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const char* key = rules[i].testedKey;
            // Keys are merged by text, not by pointer, so every run of one key in the table lands
            // in one entry, with its rows in rising order.
            auto it = std::lower_bound(byKey.begin(), byKey.end(), key,
                                       [](const RowsOfKey& e, const char* k) { return KeyLess(e.key, k); });
            if (it == byKey.end() || std::strcmp(it->key, key) != 0)
                it = byKey.insert(it, RowsOfKey{key, {}});
            it->rows.push_back(static_cast<std::uint16_t>(i));
        }
        return byKey;
    }();
    return index;
}

const RowsOfKey* FindRows(LPCTSTR key) {
    const auto& index = RowsByTestedKey();
    auto it = std::lower_bound(index.begin(), index.end(), key,
                               [](const RowsOfKey& e, const char* k) { return KeyLess(e.key, k); });
    if (it == index.end() || std::strcmp(it->key, key) != 0)
        return nullptr;
    return &*it;
}

// Exact match by length first, then by bytes: "1" never equals "10" or "1 ".
bool TextEquals(const CString& text, const char* literal) {
    const std::size_t length = std::strlen(literal);
    return static_cast<std::size_t>(text.GetLength()) == length &&
           std::memcmp(static_cast<LPCTSTR>(text), literal, length) == 0;
}

} // namespace

bool EvaluateAvailability(const IOptionValueReader& values, LPCTSTR key) {
    if (key == nullptr)
        return true;
    const RowsOfKey* entry = FindRows(key);
    if (entry == nullptr)
        return true;

    const auto rules = AvailabilityRules();
    bool available = true;
    bool hasRequirement = false;
    bool requirementMet = false;
    // Rows that read one condition key stand together, so one read serves the whole run.
    const char* readKey = nullptr;
    CString text;
    for (std::uint16_t i : entry->rows) {
        const AvailabilityRule& row = rules[i];
        // A new read happens each time the condition key's pointer changes; two runs that name one
        // key through different pointers are simply read twice.
        if (row.conditionKey != readKey) {
            text = values.GetValueText(row.conditionKey);
            readKey = row.conditionKey;
        }
        const bool equal = TextEquals(text, row.value);
        // A matching exclusion does not stop the walk, but nothing sets available back to true,
        // and once it is false the requirement rows no longer matter.
        if (row.kind == RuleKind::Exclusion) {
            if (equal)
                available = false;
        } else {
            hasRequirement = true;
            if (equal)
                requirementMet = true;
        }
    }
    if (available && hasRequirement)
        available = requirementMet;
    return available;
}

} // namespace optionrules
