/*
 * Reads and writes one force-write bit per option key in a record's ForceWriteFlags words. The
 * (word, bit) of a key comes from its entry in the key table, and ForceWriteStreamKey maps a word
 * number to the option-stream item name.
 */
#include "optionmodel/ForceWriteFlags.h"

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"

namespace ddb {

namespace {

// Null when the key is not in the table or its entry has no force-write flag.
const OptionKeyInfo* FlaggedKey(std::string_view key) {
    const OptionKeyInfo* info = FindOptionKey(key);
    return info && info->HasForceWriteFlag() ? info : nullptr;
}

// Indexed by word number; the null entries are the words that are not written.
constexpr const char* kStreamKeys[kForceWriteWordCount] = {
    "BUILD_COMMON_SETTING_PAGE",
    "BUILD_COMMON_SETTING_COLOR",
    "BUILD_COMMON_SETTING_COLORRGB",
    "BUILD_COMMON_SETTING_COLORCMYK",
    "BUILD_COMMON_SETTING_INPAPEROUTTRAY",
    "BUILD_COMMON_SETTING_INPAPEROUTTRAY2",
    "BUILD_COMMON_SETTING_OUTPUT",
    "BUILD_COMMON_SETTING_OUTPUT2",
    "BUILD_COMMON_SETTING_SOFTPROOF",
    "BUILD_COMMON_SETTING_IMAGE",
    "BUILD_COMMON_SETTING_IMAGE2",
    "BUILD_COMMON_SETTING_GRAPHICS",
    "BUILD_COMMON_SETTING_PRERIP",
    "BUILD_COMMON_SETTING_NORMALIZER",
    "BUILD_COMMON_SETTING_BUILDJOB",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "BUILD_COMMON_SETTING_RIP",
};

} // namespace

int GetForceWriteFlag(const CPrintOptionBase* record, std::string_view key) {
    const OptionKeyInfo* info = record ? FlaggedKey(key) : nullptr;
    if (!info)
        return kForceWriteNoFlag;
    const std::uint32_t word = record->m_block.ForceWriteFlags[info->forceWord];
    // Shifts the key's bit down to bit 0; a bit that is set reports On.
    return (word >> info->forceBit) & 1u ? kForceWriteOn : kForceWriteOff;
}

void SetForceWriteFlag(CPrintOptionBase* record, std::string_view key, int state) {
    if (!record || (state != kForceWriteOn && state != kForceWriteOff))
        return;
    const OptionKeyInfo* info = FlaggedKey(key);
    if (!info)
        return;
    std::uint32_t& word = record->m_block.ForceWriteFlags[info->forceWord];
    const std::uint32_t bit = 1u << info->forceBit;
    // Only the key's own bit changes, and the other bits of the word are kept.
    word = state == kForceWriteOn ? (word | bit) : (word & ~bit);
}

const char* ForceWriteStreamKey(int word) {
    // A word outside 0..kForceWriteWordCount - 1 gives null instead of reading past the table.
    return word >= 0 && word < static_cast<int>(kForceWriteWordCount) ? kStreamKeys[word] : nullptr;
}

} // namespace ddb
