/*
 * Joins the five row groups into one constant array, group 1 first, and hands out a view of it;
 * the array is static, so the span stays valid for the whole run.
 */
#include "optionrules/AvailabilityRuleTable.h"

#include "optionrules/AvailabilityRuleRows1.h"
#include "optionrules/AvailabilityRuleRows2.h"
#include "optionrules/AvailabilityRuleRows3.h"
#include "optionrules/AvailabilityRuleRows4.h"
#include "optionrules/AvailabilityRuleRows5.h"
#include "platform/base/tables.h"

namespace optionrules {
namespace {

// The groups in the table's order, one array.
constexpr auto kRows =
    hv::JoinTables(rule_rows::kGroup1, rule_rows::kGroup2, rule_rows::kGroup3, rule_rows::kGroup4, rule_rows::kGroup5);

} // namespace

std::span<const AvailabilityRule> AvailabilityRules() {
    return kRows;
}

} // namespace optionrules
