/*
 * Implements the option pages' helpers: length conversion by a fixed formula for each unit pair,
 * byte-kind and file-name checks over code page 932 text, a wrapper of the folder picker, and the
 * tray code mapping. None of them keeps state. ValidateFileName runs the checks of CheckFileName
 * in a fixed order and reports the first one that fails.
 */
#include "helpers/UnitConversion.h"

#include <cstring>

double ConvertUnit(double x, int fromUnit, int toUnit) {
    // Checked first, so each inner default below can only mean Q, and the outer default can only
    // be a conversion from Q.
    if (fromUnit < kUnitMillimetre || fromUnit > kUnitQ || toUnit < kUnitMillimetre || toUnit > kUnitQ)
        return 0;
    if (fromUnit == toUnit)
        return x;
    // Each pair in its own order of operations, so that results agree to the last bit with what
    // the pages have always shown.
    switch (fromUnit) {
    case kUnitMillimetre:
        switch (toUnit) {
        case kUnitPoint:
            return (x / 25.4) * 72;
        case kUnitInch:
            return x / 25.4;
        default:
            // Q is a quarter millimetre, so 10 mm gives 40 Q.
            return x * 4;
        }
    case kUnitPoint:
        switch (toUnit) {
        case kUnitMillimetre:
            return (x / 72) * 25.4;
        case kUnitInch:
            return x / 72;
        default:
            // The conversion goes through millimetres: 72 pt is 25.4 mm, which is 101.6 Q.
            return ((x / 72) * 25.4) * 4;
        }
    case kUnitInch:
        switch (toUnit) {
        case kUnitMillimetre:
            return x * 25.4;
        case kUnitPoint:
            return x * 72;
        default:
            return (x * 25.4) * 4;
        }
    default:
        switch (toUnit) {
        case kUnitMillimetre:
            return x * 0.25;
        case kUnitPoint:
            // 40 Q is 10 mm, which is 10/25.4 inch, about 28.35 pt.
            return ((x * 0.25) / 25.4) * 72;
        default:
            return (x * 0.25) / 25.4;
        }
    }
}

int DbcsByteKind(const CString& text, int index) {
    const std::string_view s = text.view();
    if (index < 0 || std::size_t(index) >= s.size())
        return 0;
    // The boundary test scans from the start, so a byte inside a pair is recognised even when its
    // value could also be a lead byte.
    if (!cp932::IsCharBoundary(s, std::size_t(index)))
        return 3;
    return cp932::IsLeadByte(static_cast<unsigned char>(s[index])) ? 1 : 0;
}

namespace {

// Per part, or the whole name minus one, in code page 932 bytes: the names are the print server's,
// so the limit of this machine's file system (in UTF-8) does not apply.
constexpr std::size_t kMaxNameBytes = 256;

// These are compared case-insensitively with the part before the first dot, so "con.txt" and
// "Lpt1.log" are refused as well.
const char* const kReservedNames[] = {"Con",  "prn",  "aux",  "nul",  "LPT1", "LPT2",  "LPT3", "LPT4",
                                      "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "LPT10", "COM1", "COM2",
                                      "COM3", "COM4", "COM5", "COM6", "COM7", "COM8",  "COM9", "COM10"};

int CheckFileName(std::string_view s, bool wholeName) {
    if (wholeName) {
        if (s.size() > kMaxNameBytes)
            return kFileNameTooLong;
    } else {
        // The last dot splits base from extension, and each is limited on its own. "a.b.txt" has
        // base "a.b" and extension "txt".
        const std::size_t dot = cp932::ReverseFindChar(s, '.');
        const std::size_t baseLength = dot == cp932::npos ? s.size() : dot;
        const std::size_t extLength = dot == cp932::npos ? 0 : s.size() - dot - 1;
        if (baseLength > kMaxNameBytes || extLength > kMaxNameBytes)
            return kFileNameTooLong;
    }

    // The order of the checks fixes which reason is reported when several apply: length, outer
    // spaces, trailing dot, characters, reserved stem, blank.
    if (!s.empty() && (s.front() == ' ' || s.back() == ' '))
        return kFileNameOuterSpace;
    // A final dot counts only when it stands at a character boundary.
    if (!s.empty() && s.back() == '.' && cp932::IsCharBoundary(s, s.size() - 1))
        return kFileNameTrailingDot;

    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // A lead byte also skips its trail byte, so a trail byte of value 0x5C or 0x7C is never
        // taken for a forbidden character.
        if (cp932::IsLeadByte(b)) {
            ++i;
            continue;
        }
        if (b < 0x20 || b == 0x7F || std::strchr("\\/:*?\"<>|", char(b)) != nullptr)
            return kFileNameBadCharacter;
    }

    const std::size_t firstDot = cp932::FindChar(s, '.');
    const std::string_view stem = s.substr(0, firstDot == cp932::npos ? s.size() : firstDot);
    for (const char* reserved : kReservedNames)
        if (cp932::EqualNoCase(stem, reserved))
            return kFileNameReserved;
    // A stem of spaces only is blank. So is an empty stem, as in ".txt" or an empty name.
    if (stem.find_first_not_of(' ') == std::string_view::npos)
        return kFileNameBlank;
    return kFileNameOk;
}

} // namespace

BOOL ValidateFileName(const CString& name, BOOL wholeName, int* code) {
    // *code is reset before the check and then overwritten with the result, so it ends holding
    // either the reason or kFileNameOk.
    if (code)
        *code = kFileNameOk;
    const int result = CheckFileName(name.view(), wholeName != FALSE);
    if (code)
        *code = result;
    return result == kFileNameOk ? TRUE : FALSE;
}

BOOL BrowseForFolder(CWnd* parent, const CString& title, CString& folder) {
    CString chosen;
    // An empty choice counts as a cancel, so folder is overwritten only with a non-empty path.
    if (!BrowseForFolderPath(parent ? parent->GetSafeHwnd() : nullptr, title, folder, chosen) || chosen.IsEmpty())
        return FALSE;
    folder = chosen;
    return TRUE;
}

int TrayKindToNumber(int trayCode) {
    switch (trayCode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return trayCode;
    // Code 6 has no number and falls to 0. Codes 7-9 move down by one, and code 10 shares number 5
    // with code 5.
    case 7:
        return 6;
    case 8:
        return 7;
    case 9:
        return 8;
    case 10:
        return 5;
    default:
        return 0;
    }
}

CString FormatTrayName(int trayCode) {
    const int number = TrayKindToNumber(trayCode);
    CString text;
    // Unknown codes give an empty text rather than "#Tray0".
    if (number > 0)
        text.Format("#Tray%d", number);
    return text;
}
