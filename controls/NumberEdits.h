#pragma once
// The number edit (decimal numbers in the sheet's display unit) and the page-list edit ("1,3,5-12")
// of the option pages, with their parsing helpers.

#include "controls/OptionEdits.h"

class CPrintOptFloatEdit : public CExtendEdit {
public:
    int FilterChar(UINT ch, UINT repeat, UINT flags) override;

    // FALSE for a disabled box. TRUE when there are more decimals than allowed (the box then takes
    // the focus with its text selected) or the text, when not empty, is no number within the range.
    BOOL HasInvalidValue();
    // The text as a number (its leading number, or 0); the exact substitutes at the two ends of the
    // range while the box is enabled.
    double GetValue() const;

    double m_dMin = 0.0;
    double m_dMax = 0.0;
    int m_bAllowNegative = 0;
    double m_dValueAtMin = 0.0;
    double m_dValueAtMax = 0.0;
};

class CPrintOptPageEdit : public CExtendEdit {
public:
    int FilterChar(UINT ch, UINT repeat, UINT flags) override;
    // One character of the whole text at position pos.
    virtual BOOL CheckPageChar(UINT ch, int pos);
    // The whole text as the pages validate it. subject names the field; on refusal it is replaced by
    // the message to show. mode 1 checks the ranges against largestPage, mode 2 the count of units.
    virtual BOOL CheckPageList(CString& subject, int* largestPage, int* mode, int* count);
    // The syntax alone, without ranges or message.
    virtual BOOL IsValidPageText();
};

// [+|-]digits[.digits]; decimals (when given) receives the digits after the point.
bool IsNumericText(LPCTSTR text, int* decimals);
// One token of a page list: "n", "n-m", "n-" (to the largest page or the end), "-m" (from 1).
bool ParsePageToken(LPCTSTR token, int* first, int* last, int* largestPage);
// Every token, split at spaces and commas, parses and stays within a positive largest page.
BOOL ParsePageList(int* largestPage, LPCTSTR text);
// The list within the units that pageCount pages need at itemsPerUnit pages each.
BOOL CheckPageCount(int* pageCount, LPCTSTR text, int itemsPerUnit);

namespace controls {
// The strict number parse of a number edit's text: blanks around a number read whole with "." as the
// decimal point, whatever the locale.
bool ParseStrictNumber(const CString& text, double& value);
} // namespace controls
