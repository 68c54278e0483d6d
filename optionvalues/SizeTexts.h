#pragma once
// Lengths and paper sizes as text. Lengths are in millimetres (double); paper dimensions in 0.01 mm
// (0.1 mm where a name says so), where all 32 bits set marks an unset dimension. Unit codes: 1 mm,
// 2 point, 3 inch, 4 級; any other code is no unit.

#include "platform/base/afx.h"

// The length as "%d" (truncated toward zero) with wholeNumber, else with 3 decimals in inches and 2 in
// every other unit; the unit's label follows when withUnit is set.
CString FormatLength(double length, int unit, int withUnit, int wholeNumber);
// FormatLength of the length converted from millimetres to the unit (0 for a unit outside 1-4).
CString GetLengthLabel(double millimetres, int unit, int withUnit, int wholeNumber);

// Same size: equal codes, and for the custom size 20 also equal widths and lengths.
bool IsSamePaperSize(int codeA, DWORD widthA, DWORD lengthA, int codeB, DWORD widthB, DWORD lengthB);

// Dimensions as text: "<w>x<l><unit>", or one dimension alone when the other is 0; empty when both are
// 0 or either is unset. customFrame wraps it as "カスタム(...)"; lookUp names a standard size that lies
// within 1.8 mm instead; add160 adds 160 mm to a non-zero length first.
CString FormatPaperSize(DWORD width, DWORD length, int unit, int wholeNumber, int customFrame, int lookUp, int add160);
// A dimension in 0.1 mm as 0.01 mm; an unset dimension (-1 as a signed field) stays unset rather than
// turning into a huge size.
DWORD TenthMmToHundredths(DWORD tenths);
// The same with width and length in 0.1 mm.
CString FormatPaperSizeTenthMm(DWORD width, DWORD length, int unit, int wholeNumber, int customFrame, int lookUp,
                               int add160);

// A size code with its custom dimensions (0.01 mm): empty for -1, 0 and codes outside 1-95; the name
// for standard codes; for the custom size 20 by style: 2 "カスタム", 1 the bare dimensions, any other
// style the dimensions framed by "カスタム(" and ")".
CString GetPaperSizeText(int code, DWORD width, DWORD length, int unit, int customStyle, int wholeNumber);
