#pragma once
// The one table of option keys. Each entry names a key, the field it addresses (kind, byte offset,
// width), its text set byte, its codec rule, its force-write bit, the value a new record holds, how the
// option stream writes it and its factory default; the record defaults, the codec, the force-write
// flags, the value texts and the option stream are all driven by it.
//
// Reading and writing a field by key:
//
//     const ddb::OptionKeyInfo* info = ddb::FindOptionKey("PG_NUMBR");   // null for an unknown key
//     std::int64_t n = ddb::GetOptionNumber(record, *info);              // ints, lengths, sizes, bytes
//     ddb::SetOptionNumber(record, *info, 5);
//     const char* t = ddb::GetOptionText(record, *ddb::FindOptionKey("PG_RTEXT"));
//     ddb::SetOptionText(record, *ddb::FindOptionKey("PG_RTEXT"), "1-3");   // also marks its set byte
//
// `record` is a ddb::CPrintOptionBase (block keys only) or a ddb::CPrintOption (also the job-extension
// keys USR_NAME, USR_ACNT, OBT_USE*), or a PrintOptionBlock with an optional job extension. These
// functions store raw values with the record's own rules only (size pair halves, the SP_TFDPI and
// GR_DEPTH clamps, packed sub-fields); text conversions with scaling and external numbering are the
// codec's (OptionKeyCodec.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "optionmodel/PrintOptionBlock.h"

namespace ddb {

class CPrintOptionBase;
class CPrintOption;
struct PrintOptionJobExtension;

enum class OptionFieldKind : std::uint8_t {
    Int,      // signed 32-bit, -1 = not specified
    Length,   // signed 32-bit in 0.01 mm, INT32_MIN = not specified
    Length01, // signed 32-bit in 0.1 mm
    Size,     // unsigned 32-bit in 0.01 mm, one half of a width/length pair
    Size01,   // unsigned 32-bit in 0.1 mm (GR_SIZEX/GR_SIZEY)
    Text,     // char[width], code page 932, terminated
    Flag,     // one byte, 0 or 1
    Packed,   // a sub-field of the packed mixed-size word
    None,     // a key the codec reads and drops
};

// Per-key rules of the codec beyond the kind of the field.
enum class OptionCodecRule : std::uint8_t {
    Plain,
    PageCount,     // PG_NUMBR: stored as 1..999
    TiffFlag,      // SP_SPTIF: 1 stays 1, anything else 0
    TiffDpi,       // SP_TFDPI: 1..1200, -1 unchanged
    GraphicsDepth, // GR_DEPTH: 50..1200, -1 unchanged
    PaperType,     // PG_PTYPE, PG_PTYPEB: renumbered in external numbering
    AddUser,       // CL_ADUSR, CL_ADUSRI, CL_ADUSRT: shifted by 9 in external numbering
    Ignored,       // PG_SIZEX, PG_SIZEY: read and dropped, never written
};

// How the option stream body writes a value.
enum class OptionStreamItem : std::uint8_t {
    Int,            // decimal, left out when -1
    IntNonNegative, // decimal, left out when negative
    PaperType,      // in the external paper-type numbering, left out when -1
    AddUser,        // values above 0 written plus 9, left out when -1
    TiffFlag,       // 0 written as 2, left out when -1
    AlwaysZero,     // always written as 0
    Byte,           // unsigned 0..255, always written
    Packed,         // a packed sub-field, left out when not specified
    ForceWord,      // a force-write word as a signed decimal, left out when -1 (no key has it)
    Text,           // written when its set byte is non-zero, even empty
    TextNonEmpty,   // written when the text is not empty
    Decimal2,       // value / 100 with two decimals, left out when -1
    Length2,        // value / 100 with two decimals, left out when unset (INT32_MIN)
    Length1,        // value / 10 with one decimal, left out when unset
    PairWidth2,     // width and the length entry after it, two decimals
    PairWidth1,     // the same with one decimal
    PairLength,     // written with the width entry before it
    None,           // not in the body (USR_MLAD, OT_ATRAP, USR_NAME and USR_ACNT go out as front items only)
};

// What SetOptionRecordDefaults does with a record key.
enum class OptionDefaultRule : std::uint8_t {
    None,        // leaves it alone; also every key outside the record
    Fixed,       // stores factoryDefault, the same for every printer model type
    EmptyText,   // stores the empty text and marks it set
    ByModelType, // stores GetTypeDependentOptionDefault (OptionDefaults.h)
};

enum : std::uint8_t {
    kOptionKeyInCodec = 1,        // accepted by ConvertPrintOptionValue
    kOptionKeyAlias = 2,          // second key of a field that another entry names first
    kOptionKeyInJobExtension = 4, // field of PrintOptionJobExtension, not of the block
    kOptionKeyDbcsCut = 8,        // texts are cut without splitting a double-byte character
};

struct OptionKeyInfo {
    const char* key;
    OptionFieldKind kind;
    OptionCodecRule rule;
    std::uint8_t flags;
    std::uint16_t offset;     // byte offset in PrintOptionBlock (or PrintOptionJobExtension)
    std::uint16_t width;      // bytes of the field; a text holds width-1 bytes and its NUL
    std::int8_t textSetIndex; // index into OptionTextSetFlags, -1 when the field has no set byte
    std::uint8_t bitShift;    // Packed: first bit in MixedSizeSettingWord
    std::uint8_t bitWidth;    // Packed: number of bits
    std::int8_t forceWord;    // force-write flag word 0..23, -1 when the key has no flag
    std::int8_t forceBit;     // bit in that word
    // What a new record holds (InitPrintOptionBlock): "not specified", -1 (INT32_MIN for most lengths);
    // 0 for sizes, flags and texts. The factory default is factoryDefault.
    std::int32_t initialValue;
    OptionStreamItem streamItem;
    OptionDefaultRule defaultRule;
    std::int32_t factoryDefault; // the stored number (sizes and lengths in their field's unit) when Fixed

    bool InCodec() const { return (flags & kOptionKeyInCodec) != 0; }
    bool IsText() const { return kind == OptionFieldKind::Text; }
    bool HasForceWriteFlag() const { return forceWord >= 0; }
};

// Record keys first (528, in record order), then the six job-extension keys, the aliases CL_STYLE and
// SP_MEMOM, and PG_SIZEX/PG_SIZEY.
extern const OptionKeyInfo kOptionKeys[];
extern const std::size_t kOptionKeyCount;
inline constexpr std::size_t kRecordKeyCount = 528;

// Exact, case-sensitive comparison of two keys (byte for byte).
bool IsSameKey(std::string_view a, std::string_view b);

// The table entry of a key, or null. Also finds the keys the codec does not accept (see InCodec()).
const OptionKeyInfo* FindOptionKey(std::string_view key);

// Field access. The job-extension keys need an extension; without one, numbers read 0, texts read
// null and writes do nothing. A Text key read as a number gives 0; a non-text key read as text gives null.
std::int64_t GetOptionNumber(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                             const OptionKeyInfo& info);
void SetOptionNumber(PrintOptionBlock& block, PrintOptionJobExtension* extension, const OptionKeyInfo& info,
                     std::int64_t value);
const char* GetOptionText(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                          const OptionKeyInfo& info);
// Bytewise cut at width-1 bytes; marks the set byte. Use the codec for the double-byte-safe cut.
void SetOptionText(PrintOptionBlock& block, PrintOptionJobExtension* extension, const OptionKeyInfo& info,
                   std::string_view text);

std::int64_t GetOptionNumber(const CPrintOptionBase& record, const OptionKeyInfo& info);
void SetOptionNumber(CPrintOptionBase& record, const OptionKeyInfo& info, std::int64_t value);
const char* GetOptionText(const CPrintOptionBase& record, const OptionKeyInfo& info);
void SetOptionText(CPrintOptionBase& record, const OptionKeyInfo& info, std::string_view text);

std::int64_t GetOptionNumber(const CPrintOption& record, const OptionKeyInfo& info);
void SetOptionNumber(CPrintOption& record, const OptionKeyInfo& info, std::int64_t value);
const char* GetOptionText(const CPrintOption& record, const OptionKeyInfo& info);
void SetOptionText(CPrintOption& record, const OptionKeyInfo& info, std::string_view text);

} // namespace ddb
