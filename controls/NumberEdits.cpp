/*
 * Keyboard filters and validators for the decimal-number edit and the page-list edit. Each
 * FilterChar first asks its own lead-byte marker, so a double-byte character is refused whole,
 * lead byte and trail byte alike. It then admits only the characters its syntax uses. The whole
 * text is judged later: HasInvalidValue with ParseStrictNumber for numbers, and CheckPageChar
 * walking every character for page lists. ParsePageList, ParsePageToken and CheckPageCount then
 * check the ranges against a largest page.
 */
#include "controls/NumberEdits.h"

#include "platform/base/cp932.h"
#include "platform/base/numtext.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One marker for each edit class, registered once when EditMarkers is first called and the
// function-local static is built.
struct Markers {
    controls::LeadByteMarker floatEdit;
    controls::LeadByteMarker pageEdit;
    Markers() {
        controls::RegisterLeadByteMarker(&floatEdit);
        controls::RegisterLeadByteMarker(&pageEdit);
    }
};

Markers& EditMarkers() {
    static Markers markers;
    return markers;
}

bool IsDigit(UINT ch) {
    return ch >= '0' && ch <= '9';
}

// Backspace and the Ctrl keys of an edit: select all, copy, paste, cut and undo.
bool IsEditingKey(UINT ch) {
    return ch == 8 || ch == 1 || ch == 3 || ch == 22 || ch == 24 || ch == 26;
}

// The part after the last comma (the whole text without one).
std::string_view LastSegment(std::string_view text) {
    std::size_t comma = text.rfind(',');
    return comma == std::string_view::npos ? text : text.substr(comma + 1);
}

bool HasDigit(std::string_view s) {
    for (char c : s)
        if (IsDigit(static_cast<unsigned char>(c)))
            return true;
    return false;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

namespace controls {

bool ParseStrictNumber(const CString& text, double& value) {
    // Only the first 31 characters are read, so longer text is judged by its prefix.
    std::string s(text.view().substr(0, 31));
    const char* p = s.c_str();
    while (IsBlank(*p))
        ++p;
    char* end = nullptr;
    value = hv::ParseDouble(p, &end);
    // A conversion that read nothing fails; ".0", "+0" and "-0" read a whole zero.
    if (end == p)
        return false;
    while (IsBlank(*end))
        ++end;
    // Trailing blanks are allowed, anything else fails: "1.5 " passes, "1.5x" and "1.2.3" fail.
    return *end == '\0';
}

} // namespace controls

int CPrintOptFloatEdit::FilterChar(UINT ch, UINT, UINT) {
    controls::LeadByteMarker& marker = EditMarkers().floatEdit;
    // A true TakeTrail refuses this character as well, so neither byte of a marked double-byte
    // character reaches the edit.
    if (marker.TakeTrail(m_hWnd, ch))
        return 0;
    if (controls::IsLeadByte(ch)) {
        marker.Set(m_hWnd);
        return 0;
    }
    // '.' may be typed any number of times; a second point is caught later, when ParseStrictNumber
    // stops before it.
    if (IsDigit(ch) || ch == '.' || IsEditingKey(ch))
        return 1;
    // '-' is allowed only when negatives are allowed, at any position.
    return (ch == '-' && m_bAllowNegative) ? 1 : 0;
}

BOOL CPrintOptFloatEdit::HasInvalidValue() {
    if (!IsWindowEnabled())
        return FALSE;
    CString text = GetText();
    // Zero means no limit. With m_nMaxDecimals 2, "1.234" gives decimals 3 and is refused before
    // any range check.
    if (m_nMaxDecimals != 0) {
        int decimals = 0;
        // Only the decimal count is used here; text with no point leaves it at 0.
        IsNumericText(text, &decimals);
        if (decimals > m_nMaxDecimals) {
            SetFocus();
            SetSel(0, -1, FALSE);
            return TRUE;
        }
    }
    // An empty enabled box counts as valid.
    if (text.IsEmpty())
        return FALSE;
    double value = 0;
    if (!controls::ParseStrictNumber(text, value))
        return TRUE;
    // The bounds are inclusive, so m_dMin and m_dMax themselves pass.
    return (value < m_dMin || value > m_dMax) ? TRUE : FALSE;
}

double CPrintOptFloatEdit::GetValue() const {
    double value = hv::ParseDouble(GetText());
    if (IsWindowEnabled()) {
        // Only exact equality substitutes: with m_dMin 0 and m_dValueAtMin 0.01, the text "0"
        // reads as 0.01, while "0.0001" reads as itself.
        if (value == m_dMin)
            return m_dValueAtMin;
        if (value == m_dMax)
            return m_dValueAtMax;
    }
    return value;
}

int CPrintOptPageEdit::FilterChar(UINT ch, UINT, UINT) {
    controls::LeadByteMarker& marker = EditMarkers().pageEdit;
    if (marker.TakeTrail(m_hWnd, ch))
        return 0;
    if (controls::IsLeadByte(ch)) {
        marker.Set(m_hWnd);
        return 0;
    }
    if (IsDigit(ch) || IsEditingKey(ch))
        return 1;
    if (ch != ',' && ch != '-')
        return 0;
    // The typed character replaces the selection, so the selection is cut from a copy of the text
    // before the ',' and '-' rules look at it.
    std::string text(GetText().view());
    int start = 0, end = 0;
    GetSel(start, end);
    if (end > start && std::size_t(end) <= text.size())
        text.erase(std::size_t(start), std::size_t(end - start));
    std::string_view segment = LastSegment(text);
    if (ch == ',')
        return HasDigit(segment) ? 1 : 0;
    // At most one '-' per segment: "1,3" allows it, "1,3-" refuses it.
    return segment.find('-') == std::string_view::npos ? 1 : 0;
}

// The whole text is judged at once, so a refused double-byte character simply ends the walk; no
// marker is left behind for the next check.
BOOL CPrintOptPageEdit::CheckPageChar(UINT ch, int pos) {
    if (controls::IsLeadByte(ch))
        return FALSE;
    if (IsDigit(ch) || ch == 8)
        return TRUE;
    if (ch != ',' && ch != '-')
        return FALSE;
    CString text = GetText();
    // Only the text before pos counts, so each character is judged on what precedes it.
    std::string_view before = text.view().substr(0, std::size_t(std::max(pos, 0)));
    std::string_view segment = LastSegment(before);
    // A comma passes when the segment before it holds only digits and at most one '-': at pos 3 of
    // "1-3,5" the segment "1-3" passes, while "1--3," fails. An empty segment also passes.
    if (ch == ',') {
        int minus = 0;
        for (char c : segment) {
            if (c == '-') {
                if (++minus > 1)
                    return FALSE;
            } else if (!IsDigit(static_cast<unsigned char>(c))) {
                return FALSE;
            }
        }
        return TRUE;
    }
    return segment.find('-') == std::string_view::npos ? TRUE : FALSE;
}

BOOL CPrintOptPageEdit::IsValidPageText() {
    CString text = GetText();
    // These single-character texts pass the per-character walk but are still refused.
    if (text.IsEmpty() || text == "-" || text == "," || text == "0")
        return FALSE;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!CheckPageChar(static_cast<unsigned char>(text[i]), i))
            return FALSE;
    return TRUE;
}

BOOL CPrintOptPageEdit::CheckPageList(CString& subject, int* largestPage, int* mode, int* count) {
    CString text = GetText();
    if (text.IsEmpty()) {
        CString message;
        // The refusal for an empty field, formatted from string resource 18592 with the field
        // name.
        message.Format(18592u, static_cast<LPCTSTR>(subject));
        subject = message;
        return FALSE;
    }
    bool ok = true;
    // mode 1 checks the list as pages against *largestPage, and mode 2 as units of *count pages; a
    // null or other mode checks the syntax only.
    if (mode) {
        if (*mode == 1 && !ParsePageList(largestPage, text))
            ok = false;
        if (*mode == 2 && count && !CheckPageCount(largestPage, text, *count))
            ok = false;
    }
    std::string_view s = text.view();
    if (s == "-" || s == "," || s == "0")
        ok = false;
    // A leading zero before ',', '-' or another '0' is refused: "0,3", "0-3" and "00" fail, while
    // "05" passes.
    if (s.size() >= 2 && s[0] == '0' && (s[1] == ',' || s[1] == '-' || s[1] == '0'))
        ok = false;
    if (s.find(",,") != std::string_view::npos)
        ok = false;
    // The walk stops at the first refusal.
    for (int i = 0; ok && i < text.GetLength(); ++i)
        if (!CheckPageChar(static_cast<unsigned char>(text[i]), i))
            ok = false;
    if (ok)
        return TRUE;
    CString message;
    message.Format(18593u, static_cast<LPCTSTR>(subject));
    subject = message;
    return FALSE;
}

bool IsNumericText(LPCTSTR text, int* decimals) {
    int count = 0;
    if (decimals)
        *decimals = 0;
    const char* p = text ? text : "";
    if (*p == '+' || *p == '-')
        ++p;
    // Empty text or a lone sign is no number.
    if (*p == '\0')
        return false;
    while (IsDigit(static_cast<unsigned char>(*p)))
        ++p;
    // Digits only: an integer, with decimals left at 0.
    if (*p == '\0')
        return true;
    if (*p != '.')
        return false;
    ++p;
    // No digits are needed before the point: ".5" passes with 1 decimal, and "12." with 0.
    while (IsDigit(static_cast<unsigned char>(*p))) {
        ++p;
        ++count;
    }
    if (decimals)
        *decimals = count;
    return *p == '\0';
}

bool ParsePageToken(LPCTSTR token, int* first, int* last, int* largestPage) {
    const char* p = token ? token : "";
    // from starts at 1, so "-m" runs from page 1.
    int from = 1, to = 0;
    bool firstPresent = false, secondPresent = false;
    if (IsDigit(static_cast<unsigned char>(*p))) {
        char* end = nullptr;
        from = int(std::strtol(p, &end, 10));
        p = end;
        firstPresent = true;
    }
    // A lone number n gives the range n to n.
    to = from;
    char next = *p;
    if (next != '\0')
        ++p;
    if (next == '-') {
        // An open end such as "4-" runs to the positive largest page (4 to 10 with largest 10), or
        // else to INT_MAX.
        to = (largestPage && *largestPage > 0) ? *largestPage : INT_MAX;
        if (IsDigit(static_cast<unsigned char>(*p))) {
            to = int(std::strtol(p, nullptr, 10));
            secondPresent = true;
        }
    }
    // At least one number, an ordered range and a positive end are needed: "-", "5-3" and "0"
    // fail, while "0-3" passes and is clamped to 1 to 3.
    if ((!firstPresent && !secondPresent) || to < from || to <= 0)
        return false;
    if (from < 1)
        from = 1;
    if (first)
        *first = from;
    if (last)
        *last = to;
    return true;
}

BOOL ParsePageList(int* largestPage, LPCTSTR text) {
    char buffer[256] = {};
    // strtok_r writes into its input, so the text is copied, at most 255 characters and always
    // terminated.
    std::strncpy(buffer, text ? text : "", sizeof buffer - 1);
    bool limited = largestPage && *largestPage > 0;
    char* save = nullptr;
    for (char* token = strtok_r(buffer, " ,", &save); token; token = strtok_r(nullptr, " ,", &save)) {
        int first = 0, last = 0;
        if (!ParsePageToken(token, &first, &last, limited ? largestPage : nullptr))
            return FALSE;
        // With largest 10, "3-12" fails, while "3-" passes as 3 to 10.
        if (limited && last > *largestPage)
            return FALSE;
    }
    return TRUE;
}

BOOL CheckPageCount(int* pageCount, LPCTSTR text, int itemsPerUnit) {
    if (!text || itemsPerUnit <= 0)
        return FALSE;
    if (pageCount && *pageCount >= 1) {
        // Ceiling division: 10 pages at 4 per unit gives 9 / 4 + 1 = 3 units.
        int largest = (*pageCount - 1) / itemsPerUnit + 1;
        return ParsePageList(&largest, text);
    }
    // Without a positive page count there is no upper limit.
    return ParsePageList(nullptr, text);
}
