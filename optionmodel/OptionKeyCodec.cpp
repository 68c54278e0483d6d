/*
 * Converts option values between key and value texts and the numeric or text fields of a
 * print-option record. Each key is looked up with FindOptionKey and its field is read or written
 * through the OptionKeyTable accessors. The set path trims the text at its first NUL, parses it
 * with ReadOptionInteger or ReadOptionReal, applies the key's codec rule, and scales lengths and
 * sizes by 10 or 100. The get path reverses the renumbering and formats lengths with
 * FormatOptionLength. Only the CPrintOption overloads pass a job extension, so keys stored there
 * are unreachable through CPrintOptionBase.
 */
#include "optionmodel/OptionKeyCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "optionmodel/PersistentOption.h"
#include "platform/base/cp932.h"

namespace ddb {

namespace {

// Matches the same six characters as isspace in the C locale, but without depending on the current
// locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns the index of the first non-blank character, or text.size() when the text is all blanks
// or empty.
std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

// Returns the index just past the run of decimal digits starting at i, or i unchanged when text[i]
// is not a digit.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// A value text is a C string: it ends at the first NUL.
std::string_view UpToNul(std::string_view text) {
    // find returns npos when there is no NUL, so min keeps the whole view.
    return text.substr(0, std::min(text.size(), text.find('\0')));
}

// Internal paper-type value 0..11 to its external value.
constexpr std::int32_t kPaperTypeExternal[12] = {1, 2, 3, 4, 10, 11, 5, 7, 6, 9, 0, 8};

// Used for integer fields on the get path; std::to_string gives a plain decimal with a leading
// minus and no padding.
std::string Decimal(std::int64_t v) {
    return std::to_string(v);
}

} // namespace

// Accumulates in 64 bits and stops adding once the magnitude passes 2147483648, so a long digit
// run cannot overflow, yet all its digits are still consumed. The limit admits 2147483648 itself
// because "-2147483648" fits: that text returns Ok, while "2147483648" returns OutOfRange. A sign
// with no digit right after it, as in "-" or "- 5", gives NoNumber.
ParsedNumber ReadOptionInteger(std::string_view text) {
    text = UpToNul(text);
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::size_t digits = i;
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (!tooLarge) {
            magnitude = magnitude * 10 + (text[i] - '0');
            tooLarge = magnitude > 2147483648LL;
        }
    }
    if (i == digits)
        return {ParsedNumber::NoNumber, 0};
    std::int64_t value = negative ? -magnitude : magnitude;
    if (tooLarge || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return {ParsedNumber::OutOfRange, 0};
    return {ParsedNumber::Ok, static_cast<double>(value)};
}

// Scans the extent of the number first, then hands only the unsigned part to std::from_chars,
// which rejects a leading '+', and applies the sign afterwards. ".5" and "5." are numbers and "."
// is not.
ParsedNumber ReadOptionReal(std::string_view text) {
    text = UpToNul(text);
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t end = SkipDigits(text, i);
    bool anyDigit = end > start;
    if (end < text.size() && text[end] == '.') {
        std::size_t fracEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!anyDigit)
        return {ParsedNumber::NoNumber, 0};
    const std::size_t mantissaEnd = end;
    bool tiny = true; // too small to hold rather than too large, should the conversion be out of range
    // tiny stays true only when every digit before the point is zero, as in "0.5" or "000.1".
    for (std::size_t i = start; i < mantissaEnd && text[i] != '.'; ++i)
        tiny = tiny && text[i] == '0';
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        const bool negativeExponent = e < text.size() && text[e] == '-';
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        std::size_t expEnd = SkipDigits(text, e);
        if (expEnd > e) {
            end = expEnd; // an exponent without digits is not part of the number
            // When digits follow, the exponent sign decides instead: "1e-400" counts as tiny and
            // reads Ok 0, while "1e400" and "0.5e400" are OutOfRange.
            tiny = negativeExponent;
        }
    }
    double value = 0;
    auto res = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range && tiny)
        return {ParsedNumber::Ok, 0};
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(value))
        return {ParsedNumber::OutOfRange, 0};
    // Any other conversion error counts as no number.
    if (res.ec != std::errc())
        return {ParsedNumber::NoNumber, 0};
    return {ParsedNumber::Ok, negative ? -value : value};
}

// Half up means toward positive infinity: 1.25 at scale 10 gives floor(13.0) = 13, but -1.25 gives
// floor(-12.0) = -12.
double RoundOptionLength(double r, int scale) {
    return std::floor(r * scale + 0.5);
}

// Splits the magnitude into whole and zero-padded fractional digits: 29700 at scale 100 gives
// "297.00", 5 at 100 gives "0.05", and -5 at 10 gives "-0.5". Any scale other than 10 is formatted
// as 100.
std::string FormatOptionLength(std::int64_t stored, int scale) {
    if (stored == 0)
        return "0.0";
    const bool negative = stored < 0;
    const std::uint64_t a = negative ? static_cast<std::uint64_t>(-stored) : static_cast<std::uint64_t>(stored);
    char buf[48];
    if (scale == 10)
        std::snprintf(buf, sizeof(buf), "%s%llu.%01llu", negative ? "-" : "", static_cast<unsigned long long>(a / 10),
                      static_cast<unsigned long long>(a % 10));
    else
        std::snprintf(buf, sizeof(buf), "%s%llu.%02llu", negative ? "-" : "", static_cast<unsigned long long>(a / 100),
                      static_cast<unsigned long long>(a % 100));
    return buf;
}

// Walks whole characters, taking a lead byte and its follower as one two-byte step, and stops
// before any step that would pass limit. With limit 3 and the bytes 'a', lead, trail, 'b': 'a'
// gives 1, the pair fits exactly and gives 3, and 'b' would make 4, so the result is 3.
std::size_t DbcsSafeCutLength(std::string_view text, std::size_t limit) {
    text = UpToNul(text);
    std::size_t i = 0;
    while (i < text.size()) {
        if (cp932::IsLeadByte(static_cast<unsigned char>(text[i]))) {
            if (i + 2 > limit || i + 1 >= text.size())
                break;
            i += 2;
        } else {
            if (i + 1 > limit)
                break;
            ++i;
        }
    }
    return i;
}

std::int32_t PaperTypeToExternal(std::int32_t internal) {
    // Indexes the table for 0..11 and passes every other value through unchanged.
    return internal >= 0 && internal < 12 ? kPaperTypeExternal[internal] : internal;
}

std::int32_t PaperTypeToInternal(std::int32_t external) {
    // A linear search of the same table. Since the table holds each of 0..11 once, this inverts
    // PaperTypeToExternal on that range (external 10 gives internal 4); a value not in the table
    // passes through.
    for (std::int32_t i = 0; i < 12; ++i)
        if (kPaperTypeExternal[i] == external)
            return i;
    return external;
}

OptionCodecResult SetPrintOptionValue(PrintOptionBlock& block, PrintOptionJobExtension* extension, std::string_view key,
                                      std::string_view text, bool external) {
    const OptionKeyInfo* info = FindOptionKey(key);
    // Keys unknown to the table, or marked as outside the codec, change nothing.
    if (!info || !info->InCodec())
        return OptionCodecResult::NotAccepted;
    // The CPrintOptionBase overload always passes a null extension, so job-extension keys set
    // through it stop here.
    if ((info->flags & kOptionKeyInJobExtension) && !extension)
        return OptionCodecResult::NotAccepted;
    text = UpToNul(text);

    switch (info->kind) {
    case OptionFieldKind::None:
        return OptionCodecResult::Stored; // read and dropped
    case OptionFieldKind::Text: {
        // Cuts the text to width - 1 bytes, leaving one byte of the field for a terminator.
        const std::size_t limit = info->width - 1u;
        const std::size_t n =
            (info->flags & kOptionKeyDbcsCut) ? DbcsSafeCutLength(text, limit) : std::min(text.size(), limit);
        SetOptionText(block, extension, *info, text.substr(0, n));
        return OptionCodecResult::Stored;
    }
    case OptionFieldKind::Int:
    case OptionFieldKind::Flag:
    case OptionFieldKind::Packed: {
        const ParsedNumber n = ReadOptionInteger(text);
        // A text that is no number, or does not fit 32 bits, becomes 0 before the rule runs, so
        // "abc" for a PageCount key stores 1 after the clamp.
        auto v = n.status == ParsedNumber::Ok ? static_cast<std::int32_t>(n.value) : 0;
        switch (info->rule) {
        case OptionCodecRule::PageCount:
            v = std::clamp(v, 1, 999);
            break;
        case OptionCodecRule::TiffFlag:
            // Only exactly 1 counts as on; "2" stores 0.
            v = v == 1 ? 1 : 0;
            break;
        case OptionCodecRule::PaperType:
            if (external)
                v = PaperTypeToInternal(v);
            break;
        case OptionCodecRule::AddUser:
            if (external && v >= 1) {
                // External 1..9 have no internal value: storing v-9 would give a negative code that is
                // written back as 0, so the choice would silently turn into "none".
                if (v <= 9)
                    return OptionCodecResult::Refused;
                // External 10 stores internal 1; external 0 and negatives are stored unchanged.
                v -= 9;
            }
            break;
        default:
            break; // SP_TFDPI and GR_DEPTH are clamped by the record's own setters
        }
        SetOptionNumber(block, extension, *info, v);
        return OptionCodecResult::Stored;
    }
    case OptionFieldKind::Length:
    case OptionFieldKind::Length01:
    case OptionFieldKind::Size:
    case OptionFieldKind::Size01: {
        const ParsedNumber n = ReadOptionReal(text);
        // NoNumber is not refused; it stores 0 below.
        if (n.status == ParsedNumber::OutOfRange)
            return OptionCodecResult::Refused;
        const int scale = (info->kind == OptionFieldKind::Length01 || info->kind == OptionFieldKind::Size01) ? 10 : 100;
        const double stored = n.status == ParsedNumber::Ok ? RoundOptionLength(n.value, scale) : 0.0;
        const bool isSize = info->kind == OptionFieldKind::Size || info->kind == OptionFieldKind::Size01;
        // Sizes are unsigned 32-bit fields and lengths signed ones. So "-1" for a size becomes
        // -100 at scale 100 and is refused, as is a length of "21474836.48", which becomes
        // 2147483648.
        const double lo = isSize ? 0.0 : -2147483648.0;
        const double hi = isSize ? 4294967295.0 : 2147483647.0;
        // A value the field cannot hold would wrap into an unrelated length or size.
        if (!(stored >= lo && stored <= hi))
            return OptionCodecResult::Refused;
        SetOptionNumber(block, extension, *info, static_cast<std::int64_t>(stored));
        return OptionCodecResult::Stored;
    }
    }
    // Reached only for a kind value outside the cases above.
    return OptionCodecResult::NotAccepted;
}

std::optional<std::string> GetPrintOptionValue(const PrintOptionBlock& block, const PrintOptionJobExtension* extension,
                                               std::string_view key, bool external) {
    const OptionKeyInfo* info = FindOptionKey(key);
    // None fields are write-only: the set path accepts and drops them, and the get path returns
    // nothing.
    if (!info || !info->InCodec() || info->kind == OptionFieldKind::None)
        return std::nullopt;
    if ((info->flags & kOptionKeyInJobExtension) && !extension)
        return std::nullopt;

    switch (info->kind) {
    case OptionFieldKind::Text: {
        const char* p = GetOptionText(block, extension, *info);
        // strnlen bounds the read by the field width, so a field filled to its end without a
        // terminator is read only up to that width.
        return std::string(p, strnlen(p, info->width));
    }
    case OptionFieldKind::Int:
    case OptionFieldKind::Flag:
    case OptionFieldKind::Packed: {
        std::int64_t v = GetOptionNumber(block, extension, *info);
        if (external && info->rule == OptionCodecRule::PaperType)
            v = PaperTypeToExternal(static_cast<std::int32_t>(v));
        else if (external && info->rule == OptionCodecRule::AddUser)
            v = v > 0 ? v + 9 : 0;
        return Decimal(v);
    }
    case OptionFieldKind::Length:
    case OptionFieldKind::Size:
        // These fields hold hundredths; Length01 and Size01 below hold tenths.
        return FormatOptionLength(GetOptionNumber(block, extension, *info), 100);
    case OptionFieldKind::Length01:
    case OptionFieldKind::Size01:
        return FormatOptionLength(GetOptionNumber(block, extension, *info), 10);
    case OptionFieldKind::None:
        break;
    }
    return std::nullopt;
}

OptionCodecResult SetPrintOptionValue(CPrintOptionBase& record, std::string_view key, std::string_view text,
                                      bool external) {
    // The base record has no job extension, so keys flagged kOptionKeyInJobExtension give
    // NotAccepted here.
    return SetPrintOptionValue(record.m_block, nullptr, key, text, external);
}

OptionCodecResult SetPrintOptionValue(CPrintOption& record, std::string_view key, std::string_view text,
                                      bool external) {
    // Passes the record's m_job so that job-extension keys reach their fields.
    return SetPrintOptionValue(record.m_block, &record.m_job, key, text, external);
}

std::optional<std::string> GetPrintOptionValue(const CPrintOptionBase& record, std::string_view key, bool external) {
    // Job-extension keys read as nothing through the base record.
    return GetPrintOptionValue(record.m_block, nullptr, key, external);
}

std::optional<std::string> GetPrintOptionValue(const CPrintOption& record, std::string_view key, bool external) {
    return GetPrintOptionValue(record.m_block, &record.m_job, key, external);
}

// Bridge for callers that hold a plain char buffer; set and external are C-style truth values.
void ConvertPrintOptionValue(const char* key, char* value, std::size_t capacity, CPrintOption& record, int set,
                             int external) {
    if (!key || !value || capacity == 0)
        return;
    if (set) {
        // Reads the text up to its NUL but never past capacity. The codec result is dropped, so a
        // caller cannot tell Stored from Refused or NotAccepted.
        SetPrintOptionValue(record, key, std::string_view(value, strnlen(value, capacity)), external != 0);
        return;
    }
    std::optional<std::string> text = GetPrintOptionValue(record, key, external != 0);
    if (!text)
        return;
    // Cuts to capacity - 1 bytes to keep room for the terminator: with capacity 4, "297.00"
    // becomes "297".
    const std::size_t n = std::min(text->size(), capacity - 1);
    std::memcpy(value, text->data(), n);
    value[n] = '\0';
}

} // namespace ddb
