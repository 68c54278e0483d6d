#pragma once
// Factory defaults of the print-option record per printer model type (IOTType 1..20).

#include <cstdint>
#include <string_view>

namespace ddb {
class CPrintOptionBase;
}

// Overwrites every record field that has a factory default with the default of the model type; a
// type outside 1..20 gets the values of the other types. Some defaults follow the record's code-page
// flag. Left alone: the BUILD_PRINT_SETUP_*, BUILD_NOT_INSIDE_* and BUILD_NEW_SHEET* bytes, USR_COMT,
// the PPCCLR and CPPTYP texts of the stock groups, the force-write words and the job extension.
void SetOptionRecordDefaults(ddb::CPrintOptionBase& record, int type);

// The default of a key whose defaultRule in the key table is ByModelType.
std::int32_t GetTypeDependentOptionDefault(std::string_view key, int type, bool codePage932);
