/*
 * Formats lengths and paper sizes for display. Dimensions arrive in hundredths of a millimetre
 * (FormatPaperSize) or in tenths (FormatPaperSizeTenthMm, which multiplies by ten first).
 * GetLengthLabel converts millimetres to the display unit, and FormatLength prints the result
 * either whole or with two or three decimals. When asked, a size is first looked up among the
 * standard sizes and shown by its label. Otherwise it is shown as width x length, optionally
 * framed by the label of code 20.
 */
#include "optionvalues/SizeTexts.h"

#include "optionvalues/PaperHelpers.h"
#include "optionvalues/PaperLabels.h"

#include <algorithm>
#include <climits>

namespace {

// The all-ones value marks an unset dimension. FormatPaperSize returns empty text for it, and
// TenthMmToHundredths passes it through unscaled.
constexpr DWORD kUnsetDimension = 0xFFFFFFFFu;

// Millimetres to the unit; a unit outside 1-4 gives 0.
double ConvertFromMillimetres(double millimetres, int unit) {
    // For example, 210 mm is about 595.28 in unit 2, about 8.268 in unit 3, and 840 in unit 4.
    switch (unit) {
    case 1:
        return millimetres;
    case 2:
        return millimetres / 25.4 * 72.0;
    case 3:
        return millimetres / 25.4;
    case 4:
        return millimetres * 4.0;
    default:
        return 0.0;
    }
}

// The standard size within 1.8 mm (dimensions in 0.1 mm); -1 or 20 when none.
int LookUpStandardSize(DWORD width, DWORD length) {
    return FindStandardPaperSize(static_cast<int>(width / 10), static_cast<int>(length / 10), 0, 1);
}

} // namespace

CString FormatLength(double length, int unit, int withUnit, int wholeNumber) {
    const CString unitText = withUnit != 0 ? GetUnitLabel(unit) : CString();
    CString text;
    if (wholeNumber != 0) {
        // Truncated toward zero; lengths beyond the int range stop at its ends.
        const double whole = std::clamp(length, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        text.Format("%d%s", static_cast<int>(whole), unitText.GetString());
        return text;
    }
    CString format;
    // Builds "%.2f%s", or "%.3f%s" for unit 3.
    format.Format("%%.%df%%s", unit == 3 ? 3 : 2);
    text.Format(format, length, unitText.GetString());
    return text;
}

CString GetLengthLabel(double millimetres, int unit, int withUnit, int wholeNumber) {
    return FormatLength(ConvertFromMillimetres(millimetres, unit), unit, withUnit, wholeNumber);
}

bool IsSamePaperSize(int codeA, DWORD widthA, DWORD lengthA, int codeB, DWORD widthB, DWORD lengthB) {
    if (codeA != codeB)
        return false;
    return codeA != 20 || (widthA == widthB && lengthA == lengthB);
}

CString FormatPaperSize(DWORD width, DWORD length, int unit, int wholeNumber, int customFrame, int lookUp, int add160) {
    if ((width == 0 && length == 0) || width == kUnsetDimension || length == kUnsetDimension)
        return CString();
    // Adds 16000 hundredths (160 mm) to a nonzero length before both the lookup and the printing.
    if (add160 != 0 && length > 0)
        length += 16000;
    if (lookUp != 0 && length != 0) {
        const int code = LookUpStandardSize(width, length);
        if (code != -1 && code != 20)
            return GetPaperSizeLabel(code, 0);
    }
    CString text;
    if (customFrame != 0)
        text = GetPaperSizeLabel(20, 0) + "(";
    // When one dimension is zero, only the other is printed, with its unit. Otherwise both are
    // printed, with the unit shown only after the length; for example 21000 x 29700 in unit 1
    // gives "210.00x297.00" followed by the unit label.
    if (length == 0) {
        text += GetLengthLabel(width / 100.0, unit, 1, wholeNumber);
    } else if (width == 0) {
        text += GetLengthLabel(length / 100.0, unit, 1, wholeNumber);
    } else {
        text.AppendFormat("%sx%s", GetLengthLabel(width / 100.0, unit, 0, wholeNumber).GetString(),
                          GetLengthLabel(length / 100.0, unit, 1, wholeNumber).GetString());
    }
    if (customFrame != 0)
        text += ")";
    return text;
}

DWORD TenthMmToHundredths(DWORD tenths) {
    return tenths == kUnsetDimension ? kUnsetDimension : tenths * 10;
}

CString FormatPaperSizeTenthMm(DWORD width, DWORD length, int unit, int wholeNumber, int customFrame, int lookUp,
                               int add160) {
    return FormatPaperSize(TenthMmToHundredths(width), TenthMmToHundredths(length), unit, wholeNumber, customFrame,
                           lookUp, add160);
}

// Codes outside 1-95 give empty text. For code 20, customStyle 2 gives the label alone, 1 gives
// the bare dimensions, and any other value frames the dimensions.
CString GetPaperSizeText(int code, DWORD width, DWORD length, int unit, int customStyle, int wholeNumber) {
    if (code < 1 || code > 95)
        return CString();
    if (code != 20)
        return GetPaperSizeLabel(code, 0);
    if (customStyle == 2)
        return GetPaperSizeLabel(20, 0);
    return FormatPaperSize(width, length, unit, wholeNumber, customStyle != 1 ? 1 : 0, 0, 0);
}
