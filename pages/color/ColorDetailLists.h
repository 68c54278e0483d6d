#pragma once
// The list boxes and the colour-mode line of the colour detail pages. Each list is filled from the
// choice builder of its option for the printer's model type once its control exists; lists of
// registered resources take the server catalogue's names for their placeholder entries.

#include "platform/base/afx.h"
#include "platform/ui/controls.h"

#include <functional>
#include <vector>

namespace colordetail {

bool Exists(const CWnd& control);
void AddTexts(CComboBox& box, const CStringList& texts);

// Whether a fill empties the box first or adds to what it holds.
enum class ListFill { Append, Replace };

using ChoiceBuilder = void (*)(CStringList*, int modelType);
using KeyedChoiceBuilder = void (*)(CStringList*, const char* key, int modelType);

// Adds the builder's texts for the model type to the box, when the box exists.
void FillChoices(CComboBox& box, ListFill fill, ChoiceBuilder build, int modelType);
void FillChoices(CComboBox& box, ListFill fill, KeyedChoiceBuilder build, const char* key, int modelType);

// The values of a list, position by position, as the option's value builder gives them.
using ValueBuilder = void (*)(std::vector<int>&, int modelType, int option);
using KeyedValueBuilder = void (*)(std::vector<int>&, const char* key, int option);
std::vector<int> AllowedValues(ValueBuilder build, int modelType, int option = 0);
std::vector<int> AllowedValues(KeyedValueBuilder build, const char* key);

// Refills an existing box and lets the sheet's catalogue name the entries of the option key. The
// position is kept, not the text: the catalogue's names replace entries in place.
void RefreshFromCatalog(CComboBox& box, const char* key, const std::function<void(CComboBox&)>& refill);

// "The selected colour mode:" followed by the sheet's colour mode for the model type.
CString ColorModeLine(int modelType);

} // namespace colordetail
