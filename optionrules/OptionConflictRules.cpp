#include "optionrules/OptionConflictRules.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace optionrules {
namespace {

// A set of value texts: a comma-separated list of exact texts and "a-b" ranges of decimal codes;
// `anyBut` turns it into every text except those listed ("-1" included).
struct ValueSet {
    const char* list;
    bool anyBut = false;
};

constexpr ValueSet OneOf(const char* list) {
    return {list, false};
}
constexpr ValueSet AnyBut(const char* list) {
    return {list, true};
}

// The decimal code of a text that "%d" could have written, else false: "07" or "+7" never equal 7.
bool ParseCanonicalCode(std::string_view text, long& code) {
    if (text.empty() || text.size() > 11)
        return false;
    std::size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size() || (text[digits] == '0' && text.size() > digits + 1) || text == "-0")
        return false;
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    code = std::strtol(std::string(text).c_str(), nullptr, 10);
    return true;
}

bool TokenMatches(std::string_view token, std::string_view value) {
    const std::size_t dash = token.find('-', 1);
    if (dash == std::string_view::npos)
        return token == value;
    long low = 0;
    long high = 0;
    long code = 0;
    return ParseCanonicalCode(token.substr(0, dash), low) && ParseCanonicalCode(token.substr(dash + 1), high) &&
           ParseCanonicalCode(value, code) && code >= low && code <= high;
}

bool ListContains(std::string_view list, std::string_view value) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (TokenMatches(list.substr(0, comma), value))
            return true;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

bool Contains(const ValueSet& set, std::string_view value) {
    return ListContains(set.list, value) != set.anyBut;
}

enum class Extra {
    None,
    // The conflicting weights depend on the paper type the record holds for that weight key.
    WeightByPaperType,
    // Only for the bypass tray's printer model types, with the cover taken from the job's tray.
    FrontCoverFromJobTray,
    BackCoverFromJobTray,
    // Two options that are both not specified do not conflict.
    NotBothUnset,
};

struct ConflictRule {
    const char* firstKey;
    ValueSet first;
    const char* secondKeys; // comma-separated
    ValueSet second;
    Extra extra = Extra::None;
};

constexpr const char kLayoutKeys[] = "OUT_BKLP,RPT_RPTP,OUT_IMPO,OUT_SMX";
constexpr const char kReverseSideTypes[] = "3,9,10,33,35,36,37,39,311,312,314,316,318,320,322,324,326,328,330";

// In the order in which first keys are looked up; the rules of one first key stand together.
constexpr ConflictRule kRules[] = {
    {"PG_RECDV", OneOf("1,2"), "OUT_BKLP,RPT_RPTP,OUT_IMOF", OneOf("1")},
    {"PG_RECSPC", OneOf("1"), "PG_RANGE", OneOf("1,2,3")},
    {"PG_RECSPC", OneOf("1"), "OUT_IMSR", OneOf("1,2,3")},
    {"OUT_BOTH", OneOf("1,2"), "PG_PTYPE,PG_PTYPEB", OneOf(kReverseSideTypes)},
    {"OUT_BOTH", OneOf("1,2"), "PG_MTWT,PG_MTWTB", OneOf(""), Extra::WeightByPaperType},
    {"BUILD_COVER_FRONT", OneOf("1"), kLayoutKeys, OneOf("1")},
    {"BUILD_COVER_REVERSE", OneOf("1"), kLayoutKeys, OneOf("1")},
    {"BUILD_EXPG", OneOf("1"), kLayoutKeys, OneOf("1")},
    {"CL_SPOTM", OneOf("0"), "CL_SCNU", OneOf("0")},
    {"PG_PTRAY", OneOf("5"), "BUILD_PFCS_TAG", OneOf("0"), Extra::FrontCoverFromJobTray},
    {"PG_PTRAY", OneOf("5"), "BUILD_PBCS_TAG", OneOf("0"), Extra::BackCoverFromJobTray},
    {"OT_2CPSM", OneOf("1"), "OUT_UCT", OneOf("1")},
    {"OUT_STPL", OneOf("1-17,30,31,36,37"), "OUT_BKLT,OUT_IMFN", OneOf("1,2")},
    {"OUT_STPL", AnyBut("0,36,37"), "OUT_SMX", OneOf("1")},
    {"OUT_STPL", OneOf("36,37"), "OUT_SMX", OneOf("0")},
    {"OUT_PNCH", OneOf("1-8,13"), "OUT_BKLT,OUT_IMFN", OneOf("1,2")},
    {"OUT_PNCH", AnyBut("0,13"), "OUT_SMX", OneOf("1")},
    {"OUT_PNCH", OneOf("13"), "OUT_SMX", OneOf("0")},
    {"OUT_FOLD", OneOf("1-8,11,12"), "OUT_BKLT,OUT_IMFN", OneOf("3,4")},
    {"OUT_FOLD", AnyBut("0,12"), "OUT_SMX", OneOf("1")},
    {"OUT_FOLD", OneOf("12"), "OUT_SMX", OneOf("0")},
    {"BUILD_NEW_SHEET", OneOf("1"), "OUT_BKLP", OneOf("1")},
    {"OUT_PBSTF", AnyBut("0"), "OUT_STPL,OUT_PNCH,OUT_FOLD", AnyBut("0"), Extra::NotBothUnset},
    {"PG_PSIZE", AnyBut("0"), "OUT_SMX", OneOf("1")},
};

// Weights that cannot be printed on both sides, by the paper type that goes with the weight key.
ValueSet DuplexWeightsOfPaperType(std::string_view paperType) {
    if (paperType == "270" || paperType == "43")
        return OneOf("7,8");
    if (paperType == "34")
        return OneOf("3-8");
    if (paperType == "12" || paperType == "30")
        return OneOf("0-2,7,8");
    return OneOf("");
}

bool IsText(const CString& text, const char* literal) {
    return std::strcmp(text, literal) == 0;
}

bool CoverFromJobTray(const IOptionValueReader& record, const char* switchKey, const char* trayKey) {
    // The tray is read only when the cover is switched on.
    return IsText(record.GetValueText(switchKey), "1") && IsText(record.GetValueText(trayKey), "20");
}

bool IsBypassTrayModelType(int printerModelType) {
    return printerModelType == 1 || printerModelType == 3 || printerModelType == 5 || printerModelType == 9;
}

bool RuleMatches(const ConflictRule& rule, const IOptionValueReader& record, std::string_view firstValue,
                 std::string_view secondKey, std::string_view secondValue, int printerModelType) {
    const bool coverRule = rule.extra == Extra::FrontCoverFromJobTray || rule.extra == Extra::BackCoverFromJobTray;
    if (coverRule && !IsBypassTrayModelType(printerModelType))
        return false;
    if (!Contains(rule.first, firstValue) || !ListContains(rule.secondKeys, secondKey))
        return false;
    switch (rule.extra) {
    case Extra::WeightByPaperType: {
        const CString paperType = record.GetValueText(secondKey == "PG_MTWTB" ? "PG_PTYPEB" : "PG_PTYPE");
        return Contains(DuplexWeightsOfPaperType(static_cast<LPCTSTR>(paperType)), secondValue);
    }
    case Extra::FrontCoverFromJobTray:
        return Contains(rule.second, secondValue) &&
               CoverFromJobTray(record, "BUILD_COVER_FRONT", "BUILD_COVER_TRAY_F");
    case Extra::BackCoverFromJobTray:
        return Contains(rule.second, secondValue) &&
               CoverFromJobTray(record, "BUILD_COVER_REVERSE", "BUILD_COVER_TRAY_R");
    case Extra::NotBothUnset:
        return Contains(rule.second, secondValue) && !(firstValue == "-1" && secondValue == "-1");
    case Extra::None:
        break;
    }
    return Contains(rule.second, secondValue);
}

long ParseCodeOr(const CString& text, long fallback) {
    long code = 0;
    return ParseCanonicalCode(static_cast<LPCTSTR>(text), code) ? code : fallback;
}

} // namespace

int FindOptionConflict(const IOptionValueReader& record, LPCTSTR firstKey, LPCTSTR secondKey, LPCTSTR firstValue,
                       LPCTSTR secondValue, int printerModelType) {
    if (firstKey == nullptr || secondKey == nullptr || firstValue == nullptr || secondValue == nullptr)
        return 0;
    // The first rule whose first key matches decides which rules apply: those of that key.
    const ConflictRule* begin = nullptr;
    for (const ConflictRule& rule : kRules) {
        if (std::strcmp(rule.firstKey, firstKey) == 0) {
            begin = &rule;
            break;
        }
    }
    if (begin == nullptr)
        return 0;
    // Compared by text: equal literals need not share one address.
    for (const ConflictRule* rule = begin;
         rule != std::end(kRules) && std::strcmp(rule->firstKey, begin->firstKey) == 0; ++rule)
        if (RuleMatches(*rule, record, firstValue, secondKey, secondValue, printerModelType))
            return 1;
    return 0;
}

CString GetConflictReplacementValue(const IOptionValueReader& record, const IOptionValueReader& templateRecord,
                                    LPCTSTR key, int printerModelType, DefaultPaperWeightFn defaultPaperWeight) {
    if (key == nullptr)
        return CString("-1");
    const bool frontWeight = std::strcmp(key, "PG_MTWT") == 0;
    if (frontWeight || std::strcmp(key, "PG_MTWTB") == 0) {
        const long paperType = ParseCodeOr(record.GetValueText(frontWeight ? "PG_PTYPE" : "PG_PTYPEB"), -1);
        const int weight = defaultPaperWeight ? defaultPaperWeight(static_cast<int>(paperType), printerModelType) : -1;
        CString text;
        text.Format("%d", weight);
        return text;
    }
    if (std::strcmp(key, "OUT_SMX") == 0) {
        const CString mixed = record.GetValueText("OUT_SMX");
        if (IsText(mixed, "0"))
            return CString("1");
        // The third mixed-size setting is offered as "not specified", in the value text that the
        // record itself gives for it; the raw two-bit pattern "3" is no value text of the option.
        if (IsText(mixed, "2"))
            return CString("-1");
        return CString("0");
    }
    return templateRecord.GetValueText(key);
}

} // namespace optionrules
