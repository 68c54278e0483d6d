#pragma once
// Force-write flags: one bit per option key in the record's ForceWriteFlags words, marking an option
// whose value is to be applied as a common setting. The (word, bit) of each key is in the key table.

#include <string_view>

#include "optionmodel/PrintOptionBlock.h"

namespace ddb {

class CPrintOptionBase;

enum ForceWriteState : int {
    kForceWriteNoFlag = 0, // the key has no flag (or there is no record)
    kForceWriteOff = 1,
    kForceWriteOn = 2,
};

// Exact key comparison: "cl_cmode" has no flag.
int GetForceWriteFlag(const CPrintOptionBase* record, std::string_view key);
// State 2 sets the key's bit, 1 clears it; any other state, a null record or a key without a flag
// changes nothing. Two bits are owned by two keys each (ST_STRAY/ST_SPPSIZE, ST_BLOSWIGHT/
// ST_BLOSCOAT); setting either changes both.
void SetForceWriteFlag(CPrintOptionBase* record, std::string_view key, int state);

// The option-stream item under which a whole word is written, or null for the words 15..22 that are
// not written.
const char* ForceWriteStreamKey(int word);

} // namespace ddb
