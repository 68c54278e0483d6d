#pragma once
// The print-option record: one flat, fixed-layout value with one field per option key. It holds no
// pointers and is copied whole. Fields are declared in PrintOptionBlockFields.h (members are named
// after their keys: block.PG_NUMBR, block.Stock[kStockMain].NAME, block.Stock[i].attr.PPSIZEX).
// To reach a field by its key, see OptionKeyTable.h.

#include <cstdint>
#include <string_view>

#include "optionmodel/PrintOptionBlockFields.h"

namespace ddb {

inline constexpr std::int32_t kNotSpecifiedInt = -1;
inline constexpr std::int32_t kNotSpecifiedLength = INT32_MIN;

// The five options packed into PrintOptionBlock::MixedSizeSettingWord.
enum class MixedSizeField { Mode, FeedSize, FeedOrientation, MixOrientation, Rotation };

// Every field to its default: ints -1, lengths not specified (OUT_BKLW/OUT_BKLM -1), sizes 0, texts
// empty with their set byte 0, flag bytes 0, force-write words 0, the packed word all ones.
void InitPrintOptionBlock(PrintOptionBlock& block);

// Copies at most width-1 bytes (bytewise), always terminates, and marks the field's set byte when it
// has one (setIndex < 0: none).
void SetBlockText(char* field, std::size_t width, std::string_view text, std::uint8_t* setFlags, int setIndex);

// Clamped setters; -1 (not specified) is stored unchanged.
void SetTiffDpi(PrintOptionBlock& block, std::int32_t value);       // 1..1200
void SetGraphicsDepth(PrintOptionBlock& block, std::int32_t value); // 50..1200

// A packed sub-field reads -1 when all its bits are one. Writing -1 sets all its bits; any other value
// keeps only the sub-field's width of low bits, so a value whose low bits are all ones reads back -1.
std::int32_t GetMixedSizeField(const PrintOptionBlock& block, MixedSizeField field);
void SetMixedSizeField(PrintOptionBlock& block, MixedSizeField field, std::int32_t value);
std::int32_t GetPackedBits(std::uint32_t word, int shift, int width);
std::uint32_t SetPackedBits(std::uint32_t word, int shift, int width, std::int32_t value);

// Second numbering of the values 0..7 of OT_IMGS/OT_TXTS, used by the document-type list; -1 for any
// other value.
int LabelIndexToScreenCode(int value);
int ScreenCodeToLabelIndex(int code);

} // namespace ddb
