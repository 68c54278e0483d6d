/*
 * Sets the option record to its defaults, writes bounded texts and clamped values into it, and
 * reads and writes the sub-fields packed into MixedSizeSettingWord. kMixedSizePlaces gives each
 * sub-field's shift and width, and together they cover the 32 bits without overlap.
 */
#include "optionmodel/PrintOptionBlock.h"

#include <algorithm>
#include <cstring>

#include "optionmodel/OptionKeyTable.h"

namespace ddb {

namespace {

struct PackedPlace {
    int shift;
    int width;
};

// Indexed by MixedSizeField: Mode uses bits 0–1, FeedSize 2–10, FeedOrientation 11–16,
// MixOrientation 17–22 and Rotation 23–31.
constexpr PackedPlace kMixedSizePlaces[] = {{0, 2}, {2, 9}, {11, 6}, {17, 6}, {23, 9}};

constexpr std::uint32_t Mask(int width) {
    // A width of 32 is handled separately because shifting 1u by 32 is undefined.
    return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
}

} // namespace

void InitPrintOptionBlock(PrintOptionBlock& block) {
    std::memset(&block, 0, sizeof(block));
    auto* bytes = reinterpret_cast<unsigned char*>(&block);
    for (std::size_t i = 0; i < kOptionKeyCount; ++i) {
        const OptionKeyInfo& info = kOptionKeys[i];
        // Only keys not flagged as job-extension or alias write their initialValue at their
        // offset; the others keep the zeros from the memset.
        if (info.flags & (kOptionKeyInJobExtension | kOptionKeyAlias))
            continue;
        switch (info.kind) {
        case OptionFieldKind::Int:
        case OptionFieldKind::Length:
        case OptionFieldKind::Length01: {
            std::int32_t value = info.initialValue;
            std::memcpy(bytes + info.offset, &value, sizeof(value));
            break;
        }
        default:
            break; // sizes, texts, flag bytes, set bytes and force-write words stay 0
        }
    }
    block.MixedSizeSettingWord = 0xFFFFFFFFu;
}

void SetBlockText(char* field, std::size_t width, std::string_view text, std::uint8_t* setFlags, int setIndex) {
    if (width == 0)
        return;
    // The text stops at an embedded NUL, like the C string it stands for.
    std::size_t n = std::min(std::min(text.size(), width - 1), text.find('\0'));
    std::memmove(field, text.data(), n);
    std::memset(field + n, 0, width - n);
    if (setFlags && setIndex >= 0)
        setFlags[setIndex] = 1;
}

void SetTiffDpi(PrintOptionBlock& block, std::int32_t value) {
    if (value != -1)
        value = std::clamp(value, 1, 1200);
    block.SP_TFDPI = value;
}

void SetGraphicsDepth(PrintOptionBlock& block, std::int32_t value) {
    if (value != -1)
        value = std::clamp(value, 50, 1200);
    block.GR_DEPTH = value;
}

std::int32_t GetPackedBits(std::uint32_t word, int shift, int width) {
    std::uint32_t v = (word >> shift) & Mask(width);
    // With width 2, a stored 3 reads as -1, while 0 to 2 read back as themselves.
    return v == Mask(width) ? -1 : static_cast<std::int32_t>(v);
}

std::uint32_t SetPackedBits(std::uint32_t word, int shift, int width, std::int32_t value) {
    // The other bits of the word are kept; with width 2, writing 7 keeps 3, which then reads back
    // as -1.
    std::uint32_t bits = value == -1 ? Mask(width) : (static_cast<std::uint32_t>(value) & Mask(width));
    return (word & ~(Mask(width) << shift)) | (bits << shift);
}

std::int32_t GetMixedSizeField(const PrintOptionBlock& block, MixedSizeField field) {
    const PackedPlace& p = kMixedSizePlaces[static_cast<int>(field)];
    return GetPackedBits(block.MixedSizeSettingWord, p.shift, p.width);
}

void SetMixedSizeField(PrintOptionBlock& block, MixedSizeField field, std::int32_t value) {
    const PackedPlace& p = kMixedSizePlaces[static_cast<int>(field)];
    block.MixedSizeSettingWord = SetPackedBits(block.MixedSizeSettingWord, p.shift, p.width, value);
}

namespace {
constexpr int kScreenCodes[8] = {11, 0, 12, 1, 13, 4, 8, 14};
}

int LabelIndexToScreenCode(int value) {
    return value >= 0 && value < 8 ? kScreenCodes[value] : -1;
}

int ScreenCodeToLabelIndex(int code) {
    for (int i = 0; i < 8; ++i)
        if (kScreenCodes[i] == code)
            return i;
    return -1;
}

} // namespace ddb
