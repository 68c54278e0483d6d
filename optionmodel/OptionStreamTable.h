#pragma once
// The body of the option stream: its keys in writing order and how each value is written. The fields
// themselves are reached through the key table (OptionKeyTable.h); the force-write words, which have
// no key of their own there, are named by their word index.

#include <cstddef>
#include <cstdint>

namespace ddb {

enum class OptionStreamItem : std::uint8_t {
    Int,            // decimal, left out when -1
    IntNonNegative, // decimal, left out when negative
    PaperType,      // in the external paper-type numbering, left out when -1
    AddUser,        // values above 0 written plus 9, left out when -1
    TiffFlag,       // 0 written as 2, left out when -1
    AlwaysZero,     // always written as 0
    Byte,           // unsigned 0..255, always written
    Packed,         // a packed sub-field, left out when not specified
    ForceWord,      // a force-write word as a signed decimal, left out when -1
    Text,           // written when its set byte is non-zero, even empty
    TextNonEmpty,   // written when the text is not empty
    Decimal2,       // value / 100 with two decimals, left out when -1
    Length2,        // value / 100 with two decimals, left out when unset (INT32_MIN)
    Length1,        // value / 10 with one decimal, left out when unset
    PairWidth2,     // width and the length entry after it, two decimals
    PairWidth1,     // the same with one decimal
    PairLength,     // written with the width entry before it
};

struct OptionStreamEntry {
    const char* key;
    OptionStreamItem item;
    std::int8_t forceWord; // ForceWord: the word's index, else -1
};

extern const OptionStreamEntry kOptionStreamBody[];
extern const std::size_t kOptionStreamBodyCount;

} // namespace ddb
