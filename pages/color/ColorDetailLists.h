#pragma once
// The list boxes and the colour-mode line of the colour detail pages. Each list is filled from the
// choice builder of its option for the printer's model type once its control exists (a control of a
// page's mode child, as the page finds it); lists of registered resources take the server catalogue's
// names for their placeholder entries.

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

// The control as a combo box; null for none or another kind of control.
CComboBox* ComboOf(CWnd* control);

// Adds the builder's texts for the model type to the list, when the list exists.
void FillChoices(CWnd* list, ListFill fill, ChoiceBuilder build, int modelType);
void FillChoices(CWnd* list, ListFill fill, KeyedChoiceBuilder build, const char* key, int modelType);

// The values of a list, position by position, as the option's value builder gives them.
using ValueBuilder = void (*)(std::vector<int>&, int modelType, int option);
using KeyedValueBuilder = void (*)(std::vector<int>&, const char* key, int option);
std::vector<int> AllowedValues(ValueBuilder build, int modelType, int option = 0);
std::vector<int> AllowedValues(KeyedValueBuilder build, const char* key);

// Refills an existing box and lets the sheet's catalogue name the entries of the option key. The
// position is kept, not the text: the catalogue's names replace entries in place.
void RefreshFromCatalog(CWnd* list, const char* key, const std::function<void(CComboBox&)>& refill);

// "The selected colour mode:" followed by the sheet's colour mode for the model type.
CString ColorModeLine(int modelType);

} // namespace colordetail
