/*
 * Answers the three key-driven questions by looking the key up in the dispatch tables. A choice
 * row fills a list, and a label row words a value. The index keys or a value-list row turn a
 * choice position into a stored code. Keys are matched with strcmp in table order, so the first
 * row with the key wins, and every entry point rejects an empty key before any lookup.
 */
#include "optionvalues/OptionValues.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "optionvalues/OptionDispatchTables.h"
#include "optionvalues/ValueLabels.h"
#include "platform/base/numtext.h"

// strtol stops at the first non-digit, so "12ab" reads 12 and text without a leading number reads
// 0. A value beyond int is clamped to INT_MAX or INT_MIN instead of wrapping.
int ReadCode(const char* text) {
    if (text == nullptr)
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ReadLength(const char* text) {
    return text == nullptr ? 0.0 : hv::ParseDouble(text);
}

// Appends without clearing the list, one label per allowed code, in the order the value list
// gives.
void FillCL_TOTO2Choices(CStringList* list, int modelType) {
    ValueList values;
    BuildAllowedValues_CL_TOTO2(values, modelType);
    for (int code : values)
        list->AddTail(GetValueLabel_CL_TOTO2(code, modelType));
}

namespace {

bool IsEmptyKey(const char* key) {
    return key == nullptr || key[0] == '\0';
}

// A linear scan that returns the first row whose key matches, or null. The key must be non-null,
// which the callers ensure through IsEmptyKey.
template <class Row> const Row* FindRow(const Row* rows, std::size_t count, const char* key) {
    for (std::size_t i = 0; i < count; ++i)
        if (std::strcmp(rows[i].key, key) == 0)
            return &rows[i];
    return nullptr;
}

} // namespace

int FillOptionChoices(const char* key, CStringList* list, int modelType, int, int colourMode) {
    if (IsEmptyKey(key) || list == nullptr)
        return 0;
    // The list is cleared before the lookup, so a key without a choice row still returns 1 with an
    // empty list.
    list->RemoveAll();
    if (const ChoiceRow* row = FindRow(kChoiceRows, kChoiceRowCount, key))
        row->fill(list, key, modelType, colourMode);
    return 1;
}

CString GetOptionValueLabel(const char* key, const char* value, int modelType, int colourMode, int unit,
                            int finisherFlag) {
    if (IsEmptyKey(key))
        return CString();
    const LabelRow* row = FindRow(kLabelRows, kLabelRowCount, key);
    if (row == nullptr)
        return CString();
    return row->label(value == nullptr ? "" : value, modelType, colourMode, unit, finisherFlag);
}

CString GetOptionChoiceValue(const char* key, const char* index, int modelType) {
    if (IsEmptyKey(key))
        return CString();
    // A null or non-numeric index reads as 0, the first choice.
    const int position = ReadCode(index);
    CString text;
    for (std::size_t i = 0; i < kIndexKeyCount; ++i) {
        // The index keys are tried before the value lists, so a key listed in both is handled as
        // an index key.
        if (std::strcmp(kIndexKeys[i], key) == 0) {
            // The index keys have the two choices 0 and 1; -1 stands for no choice. Any other index
            // names no choice and would store a value the option cannot hold.
            if (position >= -1 && position <= 1)
                text.Format("%d", position);
            return text;
        }
    }
    if (const ValueListRow* row = FindRow(kValueListRows, kValueListRowCount, key)) {
        ValueList values;
        row->build(values, modelType);
        // For example, values {3, 5, 7} with index "1" give "5"; an index of -1 or 3 gives the
        // empty text.
        if (position >= 0 && static_cast<std::size_t>(position) < values.size())
            text.Format("%d", values[static_cast<std::size_t>(position)]);
    }
    return text;
}
