#pragma once
// What the colour pages decide apart from their windows, beyond what their option bindings do: the
// brightness slider's positions, the two-state boxes, the parallel-RIP box and the keys of the
// spot-colour conflict. The pages call these; their tests check the tables.

#include "platform/base/wintypes.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

namespace ddb {
class CPrintOption;
} // namespace ddb

namespace colorpages {

// An int option of a record by its key (the value text read as a number), and set by its key.
int RecordNumber(const ddb::CPrintOption* record, LPCTSTR key);
void SetRecordNumber(ddb::CPrintOption* record, LPCTSTR key, int value);

// Brightness 0 to 10 with 5 for no change; the slider runs -5 to +5. Not specified counts as 5.
int BrightnessOfRecord(int value);
int SliderPosition(int brightness);
int BrightnessAtPosition(int position);

// A two-state box: a record value outside 0 to 2 shows the box clear.
int CheckStateOfRecord(int value);

// The parallel-RIP box is ticked unless the record says 0, and may be used only under CPSI (RIP type
// 0; 1 is APPE).
int ParallelRipState(int value);
bool IsParallelRipAllowed(int ripTypeIndex);

// The keys of the spot-colour conflict, key A just changed by the user, key B offered a change.
// clickedComposite: the composite box was clicked (else the CMYK-adjustment box, or validation).
struct SpotConflictKeys {
    const char* changed;
    const char* offered;
};
SpotConflictKeys SpotConflictKeysFor(bool clickedComposite);

// A code source: the key's allowed values for the page's model type (option 0), entry i showing the i-th
// text of the key's choice list.
OptionCodeSource ChoiceListSource(const CPrintOptionPropPage& page, void (*allowed)(std::vector<int>&, int, int),
                                  void (*choices)(CStringList*, int));

} // namespace colorpages
