// The weight classes depend on the paper type, and their default on the model type's record defaults.

#include "optionmodel/OptionDefaults.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/ValueDomains.h"

#include <initializer_list>

namespace {

// Only these model types have weights. For any other model type the list is left untouched and
// *defaultWeight is not written.
bool HasWeightList(int modelType) {
    for (int type : {13, 14, 16, 17, 18, 19, 20})
        if (type == modelType)
            return true;
    return false;
}

void AppendRange(ValueList& list, int from, int to) {
    for (int code = from; code <= to; ++code)
        list.push_back(code);
}

} // namespace

void BuildAllowedValues_PG_MTWT(ValueList* list, int modelType, int paperType, int* defaultWeight) {
    if (list == nullptr || !HasWeightList(modelType))
        return;
    ValueList& weights = *list;
    // Paper type -1 (unset) and types 43, 270 and 271 get all nine classes 0-8; any paper type not
    // listed gets none.
    switch (paperType) {
    case -1:
    case 43:
    case 270:
    case 271:
        AppendRange(weights, 0, 8);
        break;
    case 9:
    case 12:
    case 37:
    case 41:
        AppendRange(weights, 3, 8);
        break;
    case 30:
        AppendRange(weights, 3, 6);
        break;
    case 34:
        AppendRange(weights, 0, 2);
        break;
    case 272:
        AppendRange(weights, 4, 5);
        break;
    default:
        break;
    }
    // The record default is kept only when it is in the list; otherwise the list's first element
    // is used, or -1 for an empty list. If that default were 0, paper type 30 (list 3-6) would
    // give 3.
    if (defaultWeight != nullptr) {
        ddb::CPrintOption record;
        SetOptionRecordDefaults(record, modelType);
        const int recordDefault = record.m_block.PG_MTWT;
        if (FindCodeInList(recordDefault, weights, nullptr))
            *defaultWeight = recordDefault;
        else
            *defaultWeight = weights.empty() ? -1 : weights.front();
    }
}
