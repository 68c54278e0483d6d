#pragma once
// Moves one option between its key and value text and its field of a record, in both directions.
// Lengths and sizes travel as millimetres with decimals; with external numbering (settings files,
// the print server) PG_PTYPE/PG_PTYPEB and CL_ADUSR/CL_ADUSRI/CL_ADUSRT are renumbered.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "optionmodel/OptionKeyTable.h"

namespace ddb {

class CPrintOptionBase;
class CPrintOption;
struct PrintOptionJobExtension;

enum class OptionCodecResult {
    Stored,      // the value was stored (also when a text was cut to its field)
    NotAccepted, // the codec does not know the key; nothing changed
    Refused,     // the value cannot be held by the field; nothing changed
};

// Number reading of value texts: leading white space, then the number up to the first other
// character ("12abc" reads 12).
struct ParsedNumber {
    enum Status { Ok, NoNumber, OutOfRange } status;
    double value; // for integers the exact integer
};
// Optional sign and decimal digits; NoNumber without digits, OutOfRange when it does not fit 32 bits.
ParsedNumber ReadOptionInteger(std::string_view text);
// Decimal form with optional fraction and exponent.
ParsedNumber ReadOptionReal(std::string_view text);

// Rounds r × scale half up (floor(r × scale + 0.5)).
double RoundOptionLength(double r, int scale);

// Writes a stored length or size in millimetres: two decimals at scale 100, one at scale 10, and
// exactly 0 as "0.0".
std::string FormatOptionLength(std::int64_t stored, int scale);

// Cut of a text to at most `limit` bytes that never ends inside a double-byte character; a lead byte
// right before the end of the text is dropped as well.
std::size_t DbcsSafeCutLength(std::string_view text, std::size_t limit);

// Paper-type numbering of PG_PTYPE/PG_PTYPEB.
std::int32_t PaperTypeToExternal(std::int32_t internal);
std::int32_t PaperTypeToInternal(std::int32_t external);

// Set direction. Texts longer than their field are cut. A text that is not a number stores 0 after the
// key's clamps, and so does an integer that does not fit 32 bits. Refused (field unchanged): a length
// whose value does not fit 32 bits, a negative or too large size, and with external numbering a
// CL_ADUSR* value 1..9, which has no internal value.
OptionCodecResult SetPrintOptionValue(PrintOptionBlock& block, PrintOptionJobExtension* extension, std::string_view key,
                                      std::string_view text, bool external);
OptionCodecResult SetPrintOptionValue(CPrintOptionBase& record, std::string_view key, std::string_view text,
                                      bool external);
OptionCodecResult SetPrintOptionValue(CPrintOption& record, std::string_view key, std::string_view text, bool external);

// Get direction: the field as text, or nothing for a key the codec does not accept and for PG_SIZEX
// and PG_SIZEY.
std::optional<std::string> GetPrintOptionValue(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                                               std::string_view key, bool external);
std::optional<std::string> GetPrintOptionValue(const CPrintOptionBase& record, std::string_view key, bool external);
std::optional<std::string> GetPrintOptionValue(const CPrintOption& record, std::string_view key, bool external);

// Both directions over a caller's buffer of `capacity` bytes. Set: value holds the terminated text.
// Get: the text is written cut to capacity-1 bytes and terminated; for a key without text the buffer
// is left as it was.
void ConvertPrintOptionValue(const char* key, char* value, std::size_t capacity, CPrintOption& record, int set,
                             int external);

} // namespace ddb
