#pragma once
// The tables behind SetOptionRecordDefaults, by option key. Every record key stands in exactly one of
// the four lists.

#include <cstddef>
#include <cstdint>

namespace ddb {

struct OptionDefaultValue {
    const char* key;
    std::int32_t value; // the stored number (sizes and lengths in the unit of their field)
};

// Keys with one default for every printer model type.
extern const OptionDefaultValue kFixedOptionDefaults[];
extern const std::size_t kFixedOptionDefaultCount;
// Text keys that the defaults set to the empty text, marked as set.
extern const char* const kEmptyTextOptionDefaults[];
extern const std::size_t kEmptyTextOptionDefaultsCount;
// Keys whose default depends on the printer model type (and some on the code-page flag).
extern const char* const kTypeDependentOptionDefaultKeys[];
extern const std::size_t kTypeDependentOptionDefaultKeysCount;
// Keys the defaults leave as they are.
extern const char* const kOptionKeysWithoutDefaults[];
extern const std::size_t kOptionKeysWithoutDefaultsCount;

} // namespace ddb
