/*
 * Converts the layout pages' lengths between the record's hundredths of a millimetre and the unit
 * the float edits show, using the page's conversion and rounding. SetBounds has to run on an edit
 * before ShownOrFallback, which compares against the rounded bounds it stores.
 */
#include "pages/job/LayoutLengths.h"

#include <cstdint>

namespace layoutlengths {

void SetBounds(const CPrintOptionPropPage& page, CPrintOptFloatEdit& edit, double minimumMm, double maximumMm) {
    edit.m_dValueAtMin = page.ConvertFromMillimetres(minimumMm);
    edit.m_dValueAtMax = page.ConvertFromMillimetres(maximumMm);
    edit.m_dMin = page.RoundToUnitPrecision(edit.m_dValueAtMin);
    edit.m_dMax = page.RoundToUnitPrecision(edit.m_dValueAtMax);
}

double ShownOrFallback(const CPrintOptionPropPage& page, const CPrintOptFloatEdit& edit, double hundredths,
                       double fallbackMm) {
    const double shown = page.RoundToUnitPrecision(page.ConvertFromMillimetres(hundredths / 100.0));
    // A RecordUnsigned value of -1 reads as 4294967295, lands above m_dMax and shows the fallback.
    if (shown < edit.m_dMin || shown > edit.m_dMax)
        return page.ConvertFromMillimetres(fallbackMm);
    return shown;
}

int Stored(const CPrintOptionPropPage& page, double shown) {
    // For example, 12.345 mm becomes 1234.5 and rounds to 1235.
    return int(CPrintOptionPropPage::RoundHalfAway(page.ConvertToMillimetres(shown) * 100.0));
}

CString Text(const CPrintOptionPropPage& page, double shown) {
    CString text;
    page.FormatLengthText(text, shown, 0);
    return text;
}

double RecordUnsigned(const ddb::CPrintOption* record, const char* key) {
    // The int32 to uint32 cast keeps the bit pattern, so -1 becomes 4294967295.
    return double(std::uint32_t(std::int32_t(GetOptionInt(record, key))));
}

} // namespace layoutlengths
