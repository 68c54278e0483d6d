/*
 * Binds the rule engine's entry points to print-option records: each call wraps its records in
 * temporary RecordValues readers and hands off to the compiled availability evaluator, the
 * conflict rules or the page-information lookup, so values are read fresh and nothing is kept
 * between calls.
 */
#include "optionrules/OptionRules.h"

#include "optionmodel/OptionValueText.h"
#include "optionrules/CompiledAvailability.h"
#include "optionrules/OptionAvailability.h"
#include "optionrules/OptionConflictRules.h"
#include "optionrules/OptionDisplayName.h"
#include "optionvalues/ValueDomains.h"

namespace {

// Reads condition values from a record as the option model words them.
class RecordValues : public optionrules::IOptionValueReader {
public:
    explicit RecordValues(const ddb::CPrintOptionBase* record) : record_(record) {}
    CString GetValueText(LPCTSTR key) const override { return GetOptionValueText(record_, key); }

private:
    // Not owned; borrowed from the caller for the length of one call.
    const ddb::CPrintOptionBase* record_;
};

} // namespace

bool IsOptionAvailable(const ddb::CPrintOptionBase* record, CString key, int /*printerModelType*/, int /*sheetMode*/) {
    // No record means nothing can rule the option out.
    if (record == nullptr)
        return true;
    return optionrules::EvaluateCompiledAvailability(*record, key);
}

int FindOptionConflict(const ddb::CPrintOptionBase* record, CString firstKey, CString secondKey, CString firstValue,
                       CString secondValue, int printerModelType) {
    // The temporary reader lives until the end of the full expression, so it stays valid for the
    // whole call.
    return optionrules::FindOptionConflict(RecordValues(record), firstKey, secondKey, firstValue, secondValue,
                                           printerModelType);
}

CString GetConflictReplacementValue(const ddb::CPrintOptionBase* record, const ddb::CPrintOptionBase* templateRecord,
                                    CString key, int printerModelType) {
    return optionrules::GetConflictReplacementValue(RecordValues(record), RecordValues(templateRecord), key,
                                                    printerModelType, optionrules::DefaultPaperWeight);
}

CString GetOptionDisplayName(CString key) {
    return optionrules::GetOptionDisplayName(optionrules::CurrentPageInfoLookup(), key);
}

namespace optionrules {

int DefaultPaperWeight(int paperType, int printerModelType) {
    ValueList weights;
    // Preset so that -1 is returned when the builder leaves it unset; the weight list itself is
    // discarded.
    int weight = -1;
    BuildAllowedValues_PG_MTWT(&weights, printerModelType, paperType, &weight);
    return weight;
}

} // namespace optionrules
