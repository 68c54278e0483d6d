#pragma once

#include <span>

namespace optionrules {

enum class RuleKind : unsigned char {
    // The tested option is unavailable while the condition key holds the value.
    Exclusion,
    // The tested option is available only if at least one of its requirement rows matches.
    Requirement,
};

// One row of the fixed availability rule table. A row matches when the condition key's current
// value text equals `value` exactly. Rows of one key name their keys through one shared constant,
// so equal key pointers mean equal keys (unequal pointers may still name the same key).
struct AvailabilityRule {
    const char* testedKey;
    const char* conditionKey;
    const char* value;
    RuleKind kind;
};

// The whole table in the evaluator's order.
std::span<const AvailabilityRule> AvailabilityRules();

} // namespace optionrules
