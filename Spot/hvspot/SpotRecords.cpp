/*
 * Keeps spot-colour lists ordered by the key (group, order) and finds or removes records by name.
 * MergeInto is how records enter a sorted list without re-sorting it. Names compare within the
 * 256-byte field.
 */
#include "Spot/hvspot/SpotRecords.h"

#include <algorithm>
#include <cstring>

namespace hvspot {

bool KeyLess(const dataLabCMYK_Spot_t& x, const dataLabCMYK_Spot_t& y) {
    if (x.group != y.group)
        return x.group < y.group;
    return x.order < y.order;
}

void SortByKey(SpotRecordList& list) {
    std::stable_sort(list.begin(), list.end(), KeyLess);
}

// Both lists must already be sorted by key. With a holding orders 1 and 3 and b holding orders 2
// and 3 in one group, the result is 1, 2 from b, 3 from a, then 3 from b.
void MergeInto(SpotRecordList& a, const SpotRecordList& b) {
    SpotRecordList merged;
    merged.reserve(a.size() + b.size());
    auto ia = a.begin();
    auto ib = b.begin();
    while (ia != a.end() && ib != b.end()) {
        if (KeyLess(*ib, *ia))
            merged.push_back(*ib++);
        else
            merged.push_back(*ia++);
    }
    merged.insert(merged.end(), ia, a.end());
    merged.insert(merged.end(), ib, b.end());
    a.swap(merged);
}

bool NameIsValid(const char* name) {
    // strnlen stops at 256, so a text with no NUL in its first 256 bytes is refused.
    return name && ::strnlen(name, kNameField) < kNameField;
}

bool NameEquals(const dataLabCMYK_Spot_t& record, const char* name) {
    return std::strncmp(record.name, name, kNameField) == 0;
}

const dataLabCMYK_Spot_t* FindByName(const SpotRecordList& list, const char* name) {
    if (!NameIsValid(name))
        return nullptr;
    for (const auto& record : list)
        if (NameEquals(record, name))
            return &record;
    return nullptr;
}

std::size_t RemoveByName(SpotRecordList& list, const char* name) {
    if (!NameIsValid(name))
        return 0;
    // Records that stay keep their relative order, so the list remains sorted.
    auto end = std::remove_if(list.begin(), list.end(), [name](const auto& r) { return NameEquals(r, name); });
    std::size_t removed = std::size_t(list.end() - end);
    list.erase(end, list.end());
    return removed;
}

} // namespace hvspot
