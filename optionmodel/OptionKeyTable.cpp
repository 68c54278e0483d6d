/*
 * Finds a key's OptionKeyInfo and reads or writes the field it describes inside a PrintOptionBlock
 * or its PrintOptionJobExtension. FieldAddress turns the entry's offset into a pointer against
 * either the block or the extension, chosen by kOptionKeyInJobExtension. The number and text
 * accessors then interpret those bytes by the entry's kind. Packed keys live in bits of
 * MixedSizeSettingWord rather than at their own address. The record overloads at the end only
 * decide whether an extension is supplied.
 */
#include "optionmodel/OptionKeyTable.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "optionmodel/PersistentOption.h"

namespace ddb {

// An exact, case-sensitive byte comparison: "pg_range" does not match "PG_RANGE".
bool IsSameKey(std::string_view a, std::string_view b) {
    return a == b;
}

const OptionKeyInfo* FindOptionKey(std::string_view key) {
    // Built once, on the first call, from kOptionKeys, and C++ runs that initialisation once even
    // if several threads make the first call. The views point at the table's own key strings. If a
    // key appeared twice, emplace would keep the first entry.
    static const std::unordered_map<std::string_view, const OptionKeyInfo*> index = [] {
        std::unordered_map<std::string_view, const OptionKeyInfo*> map;
        for (std::size_t i = 0; i < kOptionKeyCount; ++i)
            map.emplace(kOptionKeys[i].key, &kOptionKeys[i]);
        return map;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

namespace {

const unsigned char* FieldAddress(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                                  const OptionKeyInfo& info) {
    if (info.kind == OptionFieldKind::None)
        return nullptr;
    // An extension key with no extension yields null, and the accessors then do nothing or return
    // 0 or null.
    if (info.flags & kOptionKeyInJobExtension)
        return extension ? reinterpret_cast<const unsigned char*>(extension) + info.offset : nullptr;
    return reinterpret_cast<const unsigned char*>(&block) + info.offset;
}

unsigned char* FieldAddress(PrintOptionBlock& block, PrintOptionJobExtension* extension, const OptionKeyInfo& info) {
    // Reuses the const version; casting the constness away is valid here because block refers to a
    // non-const object.
    return const_cast<unsigned char*>(FieldAddress(static_cast<const PrintOptionBlock&>(block), extension, info));
}

} // namespace

std::int64_t GetOptionNumber(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                             const OptionKeyInfo& info) {
    const unsigned char* p = FieldAddress(block, extension, info);
    if (!p)
        return 0;
    switch (info.kind) {
    case OptionFieldKind::Int:
    case OptionFieldKind::Length:
    case OptionFieldKind::Length01: {
        std::int32_t v;
        // memcpy reads the four bytes whatever their alignment inside the block.
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    case OptionFieldKind::Size:
    case OptionFieldKind::Size01: {
        // Size fields are read as unsigned, so a stored 4294967295 comes back as that value and
        // not -1.
        std::uint32_t v;
        std::memcpy(&v, p, sizeof(v));
        return v;
    }
    case OptionFieldKind::Flag:
        return *p;
    case OptionFieldKind::Packed:
        // p only shows the field exists; the value is taken from MixedSizeSettingWord by bitShift
        // and bitWidth.
        return GetPackedBits(block.MixedSizeSettingWord, info.bitShift, info.bitWidth);
    case OptionFieldKind::Text:
    case OptionFieldKind::None:
        break;
    }
    return 0;
}

void SetOptionNumber(PrintOptionBlock& block, PrintOptionJobExtension* extension, const OptionKeyInfo& info,
                     std::int64_t value) {
    unsigned char* p = FieldAddress(block, extension, info);
    if (!p)
        return;
    switch (info.kind) {
    case OptionFieldKind::Int:
    case OptionFieldKind::Length:
    case OptionFieldKind::Length01: {
        auto v = static_cast<std::int32_t>(value);
        // Keys with the TiffDpi or GraphicsDepth rule are written through SetTiffDpi or
        // SetGraphicsDepth instead of by a raw copy.
        if (info.rule == OptionCodecRule::TiffDpi)
            SetTiffDpi(block, v);
        else if (info.rule == OptionCodecRule::GraphicsDepth)
            SetGraphicsDepth(block, v);
        else
            std::memcpy(p, &v, sizeof(v));
        break;
    }
    case OptionFieldKind::Size:
    case OptionFieldKind::Size01: {
        // Each half of a pair is its own 32-bit field, so the other half is never touched.
        auto v = static_cast<std::uint32_t>(value);
        std::memcpy(p, &v, sizeof(v));
        break;
    }
    case OptionFieldKind::Flag:
        *p = value != 0 ? 1 : 0;
        break;
    case OptionFieldKind::Packed:
        // The whole word is recomputed from its old value and written back.
        block.MixedSizeSettingWord =
            SetPackedBits(block.MixedSizeSettingWord, info.bitShift, info.bitWidth, static_cast<std::int32_t>(value));
        break;
    case OptionFieldKind::Text:
    case OptionFieldKind::None:
        break;
    }
}

const char* GetOptionText(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                          const OptionKeyInfo& info) {
    if (info.kind != OptionFieldKind::Text)
        return nullptr;
    return reinterpret_cast<const char*>(FieldAddress(block, extension, info));
}

void SetOptionText(PrintOptionBlock& block, PrintOptionJobExtension* extension, const OptionKeyInfo& info,
                   std::string_view text) {
    if (info.kind != OptionFieldKind::Text)
        return;
    unsigned char* p = FieldAddress(block, extension, info);
    if (!p)
        return;
    // info.textSetIndex selects this key's mark in OptionTextSetFlags, which SetBlockText receives
    // together with the field and its width.
    SetBlockText(reinterpret_cast<char*>(p), info.width, text, block.OptionTextSetFlags, info.textSetIndex);
}

std::int64_t GetOptionNumber(const CPrintOptionBase& record, const OptionKeyInfo& info) {
    // Without an extension, job-extension keys read as 0 and writes to them are ignored.
    return GetOptionNumber(record.m_block, nullptr, info);
}
void SetOptionNumber(CPrintOptionBase& record, const OptionKeyInfo& info, std::int64_t value) {
    SetOptionNumber(record.m_block, nullptr, info, value);
}
const char* GetOptionText(const CPrintOptionBase& record, const OptionKeyInfo& info) {
    return GetOptionText(record.m_block, nullptr, info);
}
void SetOptionText(CPrintOptionBase& record, const OptionKeyInfo& info, std::string_view text) {
    SetOptionText(record.m_block, nullptr, info, text);
}

std::int64_t GetOptionNumber(const CPrintOption& record, const OptionKeyInfo& info) {
    // Passes m_job so that job-extension keys resolve to their fields.
    return GetOptionNumber(record.m_block, &record.m_job, info);
}
void SetOptionNumber(CPrintOption& record, const OptionKeyInfo& info, std::int64_t value) {
    SetOptionNumber(record.m_block, &record.m_job, info, value);
}
const char* GetOptionText(const CPrintOption& record, const OptionKeyInfo& info) {
    return GetOptionText(record.m_block, &record.m_job, info);
}
void SetOptionText(CPrintOption& record, const OptionKeyInfo& info, std::string_view text) {
    SetOptionText(record.m_block, &record.m_job, info, text);
}

} // namespace ddb
