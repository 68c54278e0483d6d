/*
 * Holds one ordered table of paper size codes for each group of model types and turns it into a
 * model's allowed list. FindPaperSizeListTable picks the table by model type, and for model type 2
 * also by variant. FilterPaperSizeList copies the codes in table order, dropping those the
 * switches refuse. BuildAllowedPaperSizes chains the two after an optional leading 0. Every table
 * ends with the custom size 20 and none holds 0, so 0 comes only from leadingZero, and 20, when
 * allowed, is always last.
 */
#include "optionvalues/PaperSizeLists.h"

#include <cstddef>

#include "optionmodel/PaperSizes.h"

namespace {

// clang-format off
// model types 1, 3, 5, 9
constexpr int kSizesA[] = {4, 2, 3, 1, 30, 54, 6, 7, 5, 38, 55, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 20};
// model types 2, variant 9
constexpr int kSizesB[] = {27, 26, 29, 28, 31, 30, 1, 32, 3, 2, 35, 37, 36, 39, 38, 5, 40, 13, 12, 16, 41, 43, 42, 45, 44, 47, 20};
// model types 2, variant 0 or 10
constexpr int kSizesC[] = {27, 26, 29, 28, 31, 30, 1, 32, 3, 2, 33, 35, 34, 37, 36, 39, 38, 5, 40, 13, 12, 16, 41, 43, 42, 45, 44, 47, 46, 48, 20};
// model types 4
constexpr int kSizesD[] = {53, 4, 2, 3, 1, 30, 54, 6, 7, 5, 38, 55, 12, 13, 14, 15, 16, 17, 18, 56, 57, 19, 21, 22, 23, 24, 58, 59, 60, 61, 20};
// model types 6
constexpr int kSizesE[] = {62, 53, 4, 2, 3, 1, 30, 54, 8, 6, 7, 5, 38, 55, 12, 13, 14, 15, 16, 17, 18, 64, 65, 57, 66, 67, 19, 21, 22, 23, 24, 68, 69, 70, 20};
// model types 7
constexpr int kSizesF[] = {62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 40, 5, 55, 39, 10, 11, 12, 13, 74, 14, 75, 15, 16, 17, 18, 64, 65, 57, 66, 67, 23, 24, 20};
// model types 8, 12
constexpr int kSizesG[] = {2, 3, 1, 54, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 76, 77, 23, 24, 51, 49, 50, 52, 20};
// model types 13, 14
constexpr int kSizesH[] = {62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 57, 67, 19, 22, 23, 24, 68, 69, 70, 76, 77, 79, 71, 51, 49, 72, 50, 52, 73, 20};
// model types 15
constexpr int kSizesI[] = {2, 3, 1, 54, 6, 7, 5, 55, 80, 10, 11, 12, 13, 74, 14, 15, 16, 17, 65, 18, 57, 67, 19, 81, 23, 24, 69, 76, 77, 79, 51, 49, 72, 50, 52, 73, 66, 20};
// model types 16
constexpr int kSizesJ[] = {62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 57, 67, 19, 22, 23, 24, 68, 78, 69, 70, 76, 82, 77, 79, 84, 83, 71, 51, 49, 72, 50, 52, 73, 66, 91, 20};
// model types 17, 20
constexpr int kSizesK[] = {62, 85, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 18, 90, 22, 23, 24, 68, 61, 78, 69, 70, 58, 59, 60, 92, 88, 89, 71, 51, 49, 72, 50, 52, 93, 94, 95, 20};
// model types 18, 19
constexpr int kSizesL[] = {62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 57, 66, 67, 91, 19, 22, 23, 24, 68, 78, 89, 88, 69, 70, 71, 51, 49, 72, 50, 52, 73, 20};
// clang-format on

template <std::size_t N> constexpr PaperSizeListTable Table(const int (&codes)[N]) {
    // The count comes from the array's size, so editing a table needs no separate length.
    return {codes, static_cast<int>(N)};
}

} // namespace

PaperSizeListTable FindPaperSizeListTable(int modelType, int variant) {
    // Model types 10 and 11 fall to the default and get no table.
    switch (modelType) {
    case 1:
    case 3:
    case 5:
    case 9:
        return Table(kSizesA);
    case 2:
        // Variants 0 and 10 share the full table, which is kSizesB with 33, 34, 46 and 48 added.
        if (variant == 0 || variant == 10)
            return Table(kSizesC);
        if (variant == 9)
            return Table(kSizesB);
        return {nullptr, 0};
    case 4:
        return Table(kSizesD);
    case 6:
        return Table(kSizesE);
    case 7:
        return Table(kSizesF);
    case 8:
    case 12:
        return Table(kSizesG);
    case 13:
    case 14:
        return Table(kSizesH);
    case 15:
        return Table(kSizesI);
    case 16:
        return Table(kSizesJ);
    case 17:
    case 20:
        return Table(kSizesK);
    case 18:
    case 19:
        return Table(kSizesL);
    default:
        return {nullptr, 0};
    }
}

void FilterPaperSizeList(const int* table, int count, ValueList& list, int allowCustom, int allowOversize,
                         int allowAlias) {
    for (int i = 0; i < count; ++i) {
        const int code = table[i];
        // Each test is independent: a code that is both oversize and an alias is kept only when
        // both switches allow it.
        if (allowOversize == 0 && IsOversizePaperSizeCode(code))
            continue;
        if (allowAlias == 0 && IsAliasPaperSizeCode(code))
            continue;
        if (allowCustom == 0 && code == 20)
            continue;
        // The code is appended after whatever the list already holds; the list is never cleared
        // here.
        list.push_back(code);
    }
}

void BuildAllowedPaperSizes(ValueList& list, int leadingZero, int allowCustom, int allowOversize, int allowAlias,
                            int modelType, int variant) {
    if (leadingZero != 0)
        list.push_back(0);
    // Model type 2 turns oversize off before filtering, whatever the caller passed.
    if (modelType == 2)
        allowOversize = 0;
    const PaperSizeListTable table = FindPaperSizeListTable(modelType, variant);
    // The leading 0 is already appended at this point, so a model type without a table yields just
    // {0} when leadingZero is set.
    if (table.codes == nullptr)
        return;
    FilterPaperSizeList(table.codes, table.count, list, allowCustom, allowOversize, allowAlias);
}

void GetAllowedPaperSizes(ValueList& list, int leadingZero, int allowCustom, int allowOversize, int modelType,
                          int variant) {
    // Alias codes are always allowed here; only direct callers of BuildAllowedPaperSizes can drop
    // them.
    BuildAllowedPaperSizes(list, leadingZero, allowCustom, allowOversize, 1, modelType, variant);
}
