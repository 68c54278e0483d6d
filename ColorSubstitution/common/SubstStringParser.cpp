/*
 * Parses a substitution text into a CParameterInformation list and writes a list back into that
 * text form. The text is comma-separated entries: a bare name, source=destination, or
 * source==C..M..Y..K... Parse checks the whole text first, then each entry in order. It stops at
 * the first fault with a warning in the parser's language, and entries already added stay in the
 * list. IsCMYKString and GetCMYKValues both use ValueTexts to split a CMYK value by letter, and
 * the text for a missing letter comes from the string tables.
 */
#include "ColorSubstitution/common/SubstStringParser.h"

#include "ColorSubstitution/common/ResourceManager.h"
#include "ColorSubstitution/common/SubstMessages.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr char kForbidden[] = "()/<>[]{}";
constexpr char kLetters[] = "CMYK";
constexpr int kMaximumPercent = 100;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return c == 'C' || c == 'M' || c == 'Y' || c == 'K';
}

int CharacterCount(const CString& text) {
    return int(cp932::CharCount(text.view()));
}

// The number its leading digits give; values far above any limit are held at a bound.
long DecimalValue(std::string_view text) {
    long value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            break;
        // Clamped at 1,000,000 so a long digit run cannot overflow. "0000150" gives 150, and
        // "12a3" gives 12.
        value = std::min(value * 10 + (c - '0'), 1000000L);
    }
    return value;
}

// The four value texts of a CMYK value text (with or without its leading "="): spaces removed,
// upper case, for each letter the text after it up to the next of the other letters or the end;
// a letter that does not occur gives missing.
std::array<std::string, 4> ValueTexts(std::string_view text, const std::string& missing) {
    // Removing spaces first lets "C 10" read as C10. IsCMYKString refuses a number split by spaces
    // before values are read.
    std::string compact;
    for (char c : text)
        if (c != ' ')
            compact += c;
    cp932::MakeUpperAscii(compact);
    std::array<std::string, 4> values;
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = compact.find(kLetters[i]);
        if (at == std::string::npos) {
            values[std::size_t(i)] = missing;
            continue;
        }
        std::string others;
        for (int j = 0; j < 4; ++j)
            if (j != i)
                others += kLetters[j];
        // For example, in "=C10M20Y0K5" the text for C is "10". A leading '=' stays before the
        // first letter and is part of no value. An absent letter's value is the missing text,
        // which the callers then read like any other value text.
        const std::size_t end = compact.find_first_of(others, at + 1);
        values[std::size_t(i)] = compact.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    return values;
}

// A "=" in any character of text but its first.
bool HasEqualsAfterFirst(std::string_view text) {
    // The search starts after the first character, judged by CP932, so a double-byte first
    // character is skipped whole. This refuses "a==b=c", whose destination "=b=c" has a second
    // '=', but accepts the single leading '=' of a CMYK value.
    return !text.empty() && cp932::FindChar(text, '=', cp932::CharNext(text, 0)) != cp932::npos;
}

} // namespace

CSubstStringParser::CSubstStringParser(LANGID language) : m_language(language) {}

void CSubstStringParser::ShowWarning(UINT messageId) const {
    colorsubst::ShowSubstWarning(messageId, m_language);
}

CString CSubstStringParser::MissingValueText() const {
    return colorsubst::LoadSubstString(IDS_SUBST_MISSING_VALUE, m_language);
}

BOOL CSubstStringParser::Parse(const CString& text, CParameterInformation& list) const {
    // The length is counted in bytes and checked before any entry, so an over-long text adds
    // nothing to the list.
    if (text.GetLength() > kSubstTextByteLimit) {
        ShowWarning(IDS_SUBST_TEXT_TOO_LONG);
        return FALSE;
    }
    // A reserved character anywhere in the text refuses it. ',' and '=' are not reserved, since
    // they separate entries and sides.
    if (cp932::FindOneOf(text.view(), kForbidden) != cp932::npos) {
        ShowWarning(IDS_SUBST_FORBIDDEN_CHARACTER);
        return FALSE;
    }
    std::string_view rest = text.view();
    while (!rest.empty()) {
        std::string_view item;
        const std::size_t comma = cp932::FindChar(rest, ',');
        if (comma == cp932::npos) {
            item = rest;
            rest = {};
        } else if (comma + 1 == rest.size()) {
            // A text that ends with "," ends with an empty entry, whatever stands before it.
            rest = {};
        } else {
            item = rest.substr(0, comma);
            rest.remove_prefix(comma + 1);
        }
        // Empty items come from a leading comma, two commas together, or a trailing comma. "a,,b"
        // fails at the second item after "a" was added, but "a," fails before "a" is added.
        if (item.empty()) {
            ShowWarning(IDS_SUBST_EMPTY_ENTRY);
            return FALSE;
        }

        auto entry = std::make_unique<CSubstitutionInformation>();
        const CString itemText(item);
        int index = 0;
        // Only the first '=' splits the entry; the destination keeps any later ones, including the
        // leading '=' of a CMYK value.
        const std::size_t equals = cp932::FindChar(item, '=');
        // A bare name maps to itself as a spot colour.
        if (equals == cp932::npos) {
            if (CharacterCount(itemText) > kSubstNameCharacterLimit) {
                ShowWarning(IDS_SUBST_NAME_TOO_LONG);
                return FALSE;
            }
            entry->SetSourceName(itemText);
            // A source already in the list refuses the whole text; the comparison is on the source
            // name alone.
            if (list.FindSource(*entry, index)) {
                ShowWarning(IDS_SUBST_SOURCE_TWICE);
                return FALSE;
            }
            entry->SetDestinationName(itemText);
            entry->SetKind(SUBST_KIND_SPOT);
        } else {
            const CString source(item.substr(0, equals));
            const CString destination(item.substr(equals + 1));
            // "a=" gives an empty destination and "=b" an empty source, and both get the same
            // warning.
            if (source.IsEmpty() || destination.IsEmpty()) {
                ShowWarning(IDS_SUBST_EQUALS_AT_END);
                return FALSE;
            }
            if (CharacterCount(source) > kSubstNameCharacterLimit ||
                CharacterCount(destination) > kSubstNameCharacterLimit) {
                ShowWarning(IDS_SUBST_NAME_TOO_LONG);
                return FALSE;
            }
            if (HasEqualsAfterFirst(destination.view())) {
                ShowWarning(IDS_SUBST_EQUALS_INSIDE);
                return FALSE;
            }
            entry->SetSourceName(source);
            if (list.FindSource(*entry, index)) {
                ShowWarning(IDS_SUBST_SOURCE_TWICE);
                return FALSE;
            }
            // A valid CMYK value becomes a CMYK entry with no destination name. Any other text
            // starting with '=' is refused, and all remaining text is taken as a spot-colour name.
            if (IsCMYKString(destination)) {
                double c = 0, m = 0, y = 0, k = 0;
                GetCMYKValues(destination, c, m, y, k);
                entry->SetCMYK(c, m, y, k);
                entry->SetKind(SUBST_KIND_CMYK);
            } else if (destination[0] == '=') {
                ShowWarning(IDS_SUBST_NOT_CMYK);
                return FALSE;
            } else {
                entry->SetDestinationName(destination);
                entry->SetKind(SUBST_KIND_SPOT);
            }
        }
        list.Add(std::move(entry));
    }
    return TRUE;
}

BOOL CSubstStringParser::IsCMYKString(const CString& destination) const {
    const std::string_view d = destination.view();
    // Only a leading '=' marks a CMYK value; the checks below run on the text after it.
    if (d.empty() || d[0] != '=')
        return FALSE;
    std::string v(d.substr(1));
    // The value must end with a digit, so "=C10M" is refused before the letters are counted.
    if (v.empty() || !IsDigit(v.back()))
        return FALSE;
    cp932::MakeUpperAscii(v);
    int seen[4] = {};
    for (char c : v) {
        if (c == ' ' || IsDigit(c))
            continue;
        if (!IsLetter(c))
            return FALSE;
        // Each letter may appear at most once. A letter may also be absent, and its value then
        // comes from the missing text.
        if (++seen[std::string_view(kLetters).find(c)] > 1)
            return FALSE;
    }
    // A number split by spaces, or a letter whose number is left out; the last two characters are
    // not examined (the text ends with a digit).
    const std::size_t n = v.size();
    // For example, in "C1 0M5" the next non-space after '1' is the '0' past the space, so it is
    // refused. In "CM5", C is followed directly by M, so it is refused.
    for (std::size_t i = 0; i + 2 < n; ++i) {
        std::size_t next = i + 1;
        while (next < n && v[next] == ' ')
            ++next;
        if (next >= n)
            continue;
        if (IsDigit(v[i]) && next > i + 1 && IsDigit(v[next]))
            return FALSE;
        if (IsLetter(v[i]) && IsLetter(v[next]))
            return FALSE;
    }
    // Every value text must be non-empty, with its leading digits at most 100. "=C101" is refused,
    // while "=C50" leaves M, Y and K to the missing text.
    for (const std::string& value : ValueTexts(v, std::string(MissingValueText().view())))
        if (value.empty() || DecimalValue(value) > kMaximumPercent)
            return FALSE;
    return TRUE;
}

void CSubstStringParser::GetCMYKValues(const CString& destination, double& c, double& m, double& y, double& k) const {
    // The destination is read with its '=' still in front, which ValueTexts leaves before the
    // first letter. Only leading digits count, so callers check with IsCMYKString first.
    const auto values = ValueTexts(destination.view(), std::string(MissingValueText().view()));
    c = double(DecimalValue(values[0]));
    m = double(DecimalValue(values[1]));
    y = double(DecimalValue(values[2]));
    k = double(DecimalValue(values[3]));
}

BOOL CreateSubstString(CString& text, const CParameterInformation* list) {
    // The text is emptied first, so a null list yields an empty text and FALSE.
    text.Empty();
    if (!list)
        return FALSE;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (i > 0)
            text += ",";
        // Entries are joined by ',' with no trailing comma, which is the form Parse accepts.
        CreateSubstEntryString(text, *list->GetAt(i));
    }
    return TRUE;
}

void CreateSubstEntryString(CString& text, const CSubstitutionInformation& entry) {
    const CString destination =
        entry.GetKind() == SUBST_KIND_CMYK ? CreateCMYKDestinationString(entry) : entry.GetDestinationName();
    const CString source = entry.GetSourceName();
    // A spot entry whose destination equals its source is written as the bare name, as Parse reads
    // it back. A CMYK entry is written as source, '=', then its "=C..M..Y..K.." text, giving two
    // signs.
    if (destination == source)
        text += source;
    else
        text += source + "=" + destination;
}

CString CreateCMYKDestinationString(const CSubstitutionInformation& entry) {
    CString text;
    // Values are truncated toward zero, so C 12.7 is written C12. All four letters are always
    // written, as in "=C0M100Y0K0".
    text.Format("=C%dM%dY%dK%d", int(entry.GetC()), int(entry.GetM()), int(entry.GetY()), int(entry.GetK()));
    return text;
}
