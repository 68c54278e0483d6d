#pragma once
// Ordered lists of spot-colour records and the operations the database builds on.

#include "Spot/hvspot/hvspot.h"

#include <vector>

namespace hvspot {

using SpotRecordList = std::vector<dataLabCMYK_Spot_t>;

// Names are at most 255 bytes; a longer text (no NUL within 256 bytes) names no record.
constexpr std::size_t kNameField = sizeof(dataLabCMYK_Spot_t::name);

// Group of the colours the user added.
constexpr int kAddedGroup = 15;

enum SpotKind : int { kLibraryColour = 0, kChangedColour = 1, kAddedColour = 2 };

bool KeyLess(const dataLabCMYK_Spot_t& x, const dataLabCMYK_Spot_t& y);
// Stable sort by (group, order).
void SortByKey(SpotRecordList& list);
// Ordered merge of b into a: a record of b goes before the current record of a only when its key
// is strictly smaller, so equal keys keep a's records first. Neither list is re-sorted.
void MergeInto(SpotRecordList& a, const SpotRecordList& b);

bool NameIsValid(const char* name);
bool NameEquals(const dataLabCMYK_Spot_t& record, const char* name);
// The first record with the name, or null; an invalid name finds none.
const dataLabCMYK_Spot_t* FindByName(const SpotRecordList& list, const char* name);
// Removes every record with the name; returns how many were removed.
std::size_t RemoveByName(SpotRecordList& list, const char* name);

} // namespace hvspot
