#pragma once
// What the colour pages decide about a value, apart from their windows: which list entry a record
// value shows, which value an entry stores, and which of their controls the user may use. The pages
// call these; their tests check the tables.

#include "platform/base/wintypes.h"

#include <vector>

namespace ddb {
class CPrintOption;
} // namespace ddb

namespace colorpages {

// An int option of a record by its key (the value text read as a number), and set by its key.
int RecordNumber(const ddb::CPrintOption* record, LPCTSTR key);
void SetRecordNumber(ddb::CPrintOption* record, LPCTSTR key, int value);

// Colour modes: the entry of a code (0 when the list lacks it) and the code of an entry (the first
// code when the entry is outside the list; -1 for an empty list).
int ColorModeIndex(const std::vector<int>& codes, int code);
int ColorModeCode(const std::vector<int>& codes, int index);

// User adjustments run 0 ("しない") to 100, so entry and value are one number: a value outside shows
// and stores 0.
int UserAdjustIndex(int value);
int UserAdjustValue(int index);
// Density adjustments: the value is the entry; outside 0 to 100 no entry is selected (-1), and an
// empty box stores -1.
int DensityIndex(int value);

// Brightness 0 to 10 with 5 for no change; the slider runs -5 to +5. Not specified counts as 5.
int BrightnessOfRecord(int value);
int SliderPosition(int brightness);
int BrightnessAtPosition(int position);

// A two-state box: a record value outside 0 to 2 shows the box clear.
int CheckStateOfRecord(int value);

// RIP type: 0 CPSI, 1 APPE; not specified shows CPSI. The parallel-RIP box is ticked unless the
// record says 0, and may be used only under CPSI.
int RipTypeIndex(int value);
int ParallelRipState(int value);
bool IsParallelRipAllowed(int ripTypeIndex);

// Spot colour correction profiles 0 to 101: a value outside shows and stores 0. Intents 0 to 3: a value
// outside selects nothing.
int SpotProfileIndex(int value);
int SpotProfileValue(int index);
int SpotIntentIndex(int value);

// The keys of the spot-colour conflict, key A just changed by the user, key B offered a change.
// clickedComposite: the composite box was clicked (else the CMYK-adjustment box, or validation).
struct SpotConflictKeys {
    const char* changed;
    const char* offered;
};
SpotConflictKeys SpotConflictKeysFor(bool clickedComposite);

} // namespace colorpages
