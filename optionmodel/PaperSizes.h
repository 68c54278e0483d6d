#pragma once
// Standard paper sizes and what each printer model type (IOTType 1..20) makes of them: supported
// codes, custom size limits, margins, printable area and repeat layout. Lengths are in 0.1 mm.

#include "platform/base/wintypes.h"

constexpr int kPaperSizeCodeCount = 96;
constexpr int kCustomPaperSizeCode = 20;

// Width (cx) and length (cy) of each paper-size code 0..95; codes 0, 20, 86 and 87 are 0 x 0.
extern const SIZE PaperSizeTable[kPaperSizeCodeCount];

// The table's size of a code; a code outside 0..95 (such as the unset -1) has the size 0 x 0.
SIZE GetPaperSizeOfCode(int code);

// Codes that repeat another code's dimensions (booklet names); the size search skips them.
bool IsAliasPaperSizeCode(int code);
// Codes of double-size sheets, which get their own margin rule.
bool IsOversizePaperSizeCode(int code);
// Whether the model type supports the standard code (20 counts as a code of the list).
bool IsPaperSizeSupported(int code, int type);

// Limits of a custom size for the model type; either output may be null. The strict minimum is
// the one the size-usability check applies.
void GetCustomSizeLimits(SIZE* minSize, SIZE* maxSize, int type, bool strict);
// The same limits in 0.01 mm.
void GetCustomSizeLimitsHundredths(SIZE* minSize, SIZE* maxSize, int type, bool strict);

// Whether the size lies within the limits, allowing 1.8 mm outside them; with clamp a size so
// accepted is pulled onto the limit it overshoots.
bool FitCustomSizeToLimits(SIZE& size, const SIZE& minSize, const SIZE& maxSize, bool clamp);
// A standard code: whether the type supports it. Code 20: whether the custom size fits the type's
// strict limits (clamped in place when clamp is set).
bool IsPaperSizeUsable(int code, SIZE& size, bool clamp, int type);

// The first standard code in code order (not the closest) whose width and length each lie within
// the tolerance of the given size. -1 when the width or length is 0, 20 when nothing matches.
// anyModel searches every code; excludeEnvelopes 2 leaves out the C4 and C5 envelopes.
int FindNearestPaperSize(const SIZE& size, int tolerance, int type, bool anyModel, int excludeEnvelopes);

SIZE GetMaxPrintableSheet(int type, bool longSheet);
int GetHorizontalMarginBase(int type);
int GetVerticalMarginBase(int type);

// Margins the model leaves on a sheet of the code (size is the custom size for code 20).
RECT CalcPaperMargins(int code, const SIZE& size, int type, int sideMargin, int topMargin, bool longSheet);
// The sheet less its margins; with rotate the sheet is taken turned by 90 degrees.
SIZE CalcPrintableArea(int code, const SIZE& size, bool noMargins, bool rotate, int type, int sideMargin, int topMargin,
                       bool longSheet);

struct RepeatLayoutInput {
    int type = 0;
    int imageCode = 0;
    SIZE imageSize;
    bool imageNoMargins = false;
    int sheetCode = 0;
    SIZE sheetSize;
    bool tryRotation = false;
    int leftMargin = 0;
    int topMargin = 0;
    int extraX = 0; // counts for model type 7 only
    int extraY = 0; // counts for model type 7 only
    int gapX = 0;
    int gapY = 0;
    int areaSideMargin = 0; // passed on to CalcPrintableArea
    int areaTopMargin = 0;
    bool longSheet = false;
};

struct RepeatLayout {
    int down = 1;
    int across = 1;
    bool rotated = false;
};

// How many copies of an image fit on a sheet; always at least 1 x 1.
RepeatLayout CalcRepeatLayout(const RepeatLayoutInput& in);
