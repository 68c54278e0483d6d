/*
 * Holds constant tables of paper sizes in 0.1 mm by code, and per-model-type data: supported code
 * sets, custom size limits, maximum printable sheets and margin bases. Lookups that depend on the
 * model type return empty or default values for types they do not list. IsPaperSizeUsable checks a
 * standard code against its type's set, or fits a custom size (code 20) to the strict limits.
 * CalcPrintableArea may first re-find the code of the turned sheet, then subtracts
 * CalcPaperMargins from the sheet. CalcRepeatLayout runs CalcPrintableArea on the sheet and on the
 * image, then counts copies with and without rotation. No state is shared between calls.
 */
#include "optionmodel/PaperSizes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

// Indexed by code and holding width then length in 0.1 mm. An "L" entry swaps the numbers of its
// upright twin, for example code 2 {2970, 2100} against code 3 {2100, 2970}.
const SIZE PaperSizeTable[kPaperSizeCodeCount] = {
    {0, 0},         // 0 (none)
    {2970, 4200},   // 1 A3
    {2970, 2100},   // 2 A4L
    {2100, 2970},   // 3 A4
    {1480, 2100},   // 4 A5
    {2570, 3640},   // 5 B4
    {2570, 1820},   // 6 B5L
    {1820, 2570},   // 7 B5
    {1280, 1820},   // 8 B6
    {1397, 2159},   // 9 5.5x8.5
    {2540, 2032},   // 10 8x10L
    {2032, 2540},   // 11 8x10
    {2794, 2159},   // 12 8.5x11L
    {2159, 2794},   // 13 8.5x11
    {2159, 3302},   // 14 8.5x13
    {2159, 3556},   // 15 8.5x14
    {2794, 4318},   // 16 11x17
    {3048, 4572},   // 17 12x18
    {3200, 4500},   // 18 SRA3
    {1000, 1480},   // 19 はがき
    {0, 0},         // 20 カスタム
    {2000, 1480},   // 21 往復はがきL
    {1480, 2000},   // 22 往復はがき
    {2960, 2000},   // 23 4連はがきL
    {2000, 2960},   // 24 4連はがき
    {11890, 16820}, // 25 A0x2
    {11890, 8410},  // 26 A0L
    {8410, 11890},  // 27 A0
    {8410, 5940},   // 28 A1L
    {5940, 8410},   // 29 A1
    {5940, 4200},   // 30 A3x2
    {4200, 5940},   // 31 A2
    {4200, 2970},   // 32 A3L
    {10300, 14560}, // 33 B0
    {10300, 7280},  // 34 B1L
    {7280, 10300},  // 35 B1
    {7280, 5150},   // 36 B2L
    {5150, 7280},   // 37 B2
    {5150, 3640},   // 38 B4x2
    {3640, 5150},   // 39 B3
    {3640, 2570},   // 40 B4L
    {4318, 2794},   // 41 11x17L
    {6096, 4572},   // 42 18x24L
    {4572, 6096},   // 43 18x24
    {9144, 6096},   // 44 24x36L
    {6096, 9144},   // 45 24x36
    {12190, 9144},  // 46 36x48L
    {9144, 12190},  // 47 36x48
    {13716, 18288}, // 48 54x72
    {2970, 2100},   // 49 A4ブックレット
    {2570, 1820},   // 50 B5ブックレット
    {2100, 1480},   // 51 A5ブックレット
    {2794, 2159},   // 52 8.5x11ブックレット
    {2100, 1480},   // 53 A5L
    {5940, 4200},   // 54 A2L
    {5140, 3640},   // 55 B3L
    {3280, 4530},   // 56 328x453
    {3302, 4572},   // 57 13x18
    {1620, 1140},   // 58 封筒洋形2号
    {1480, 980},    // 59 封筒洋形3号
    {2350, 1050},   // 60 封筒洋形4号
    {2350, 1200},   // 61 封筒洋長形3号
    {1050, 1480},   // 62 A6
    {3048, 4826},   // 63 12x19
    {3280, 4530},   // 64 特A3
    {3200, 4880},   // 65 12.6x19.2
    {6604, 4572},   // 66 26x18
    {3302, 4826},   // 67 13x19
    {1200, 2350},   // 68 封筒長形3号
    {2290, 3240},   // 69 封筒C4
    {1620, 2290},   // 70 封筒C5
    {1480, 1050},   // 71 A6ブックレット
    {1820, 1280},   // 72 B6ブックレット
    {3302, 2286},   // 73 9x13ブックレット
    {3302, 2159},   // 74 8.5x13L
    {3556, 2159},   // 75 8.5x14L
    {2670, 3880},   // 76 八開(267x388mm)
    {2670, 1940},   // 77 十六開L(194x267mm)
    {2400, 3320},   // 78 封筒角形2号
    {1940, 2670},   // 79 十六開(194x267mm)
    {2667, 1842},   // 80 7.25x10.5L
    {1016, 1524},   // 81 4x6
    {2700, 3900},   // 82 八開(270x390mm)
    {1950, 2700},   // 83 十六開(195x270mm)
    {2700, 1950},   // 84 十六開L(195x270mm)
    {1480, 1050},   // 85 A6L
    {0, 0},         // 86 その他(大)
    {0, 0},         // 87 その他(小)
    {2290, 3240},   // 88 封筒角形20号
    {1620, 2290},   // 89 封筒角形6号
    {1480, 1000},   // 90 はがきL
    {6604, 4826},   // 91 26x19
    {900, 2050},    // 92 封筒長形4号
    {2100, 9000},   // 93 長尺紙(210x900mm)
    {2970, 9000},   // 94 長尺紙A(297x900mm)
    {2970, 12000},  // 95 長尺紙B(297x1200mm)
};

namespace {

// Both ends count: {49, 52} covers codes 49, 50, 51 and 52.
struct CodeRange {
    int first;
    int last;
};

using CodeSet = std::array<bool, kPaperSizeCodeCount>;

// Marks every code of every range. Being constexpr, each set below is built at compile time.
constexpr CodeSet MakeCodeSet(std::initializer_list<CodeRange> ranges) {
    CodeSet set{};
    for (const CodeRange& r : ranges) {
        for (int c = r.first; c <= r.last; ++c) {
            set[c] = true;
        }
    }
    return set;
}

// Range {9, 24} includes code 20, so these types treat a custom size as a supported code.
constexpr CodeSet kSupported1359 =
    MakeCodeSet({{1, 7}, {9, 24}, {30, 30}, {38, 38}, {49, 52}, {54, 54}, {55, 55}, {76, 76}, {77, 77}, {79, 79}});
constexpr CodeSet kSupported2 = MakeCodeSet({{1, 3}, {5, 5}, {12, 12}, {13, 13}, {16, 16}, {20, 20}, {26, 48}});
constexpr CodeSet kSupported4 = MakeCodeSet({{1, 7}, {12, 24}, {30, 30}, {38, 38}, {49, 61}});
constexpr CodeSet kSupported6 =
    MakeCodeSet({{1, 8}, {12, 24}, {30, 30}, {38, 38}, {49, 55}, {57, 57}, {62, 62}, {64, 73}});
constexpr CodeSet kSupported7 = MakeCodeSet({{1, 8},
                                             {10, 18},
                                             {20, 20},
                                             {23, 23},
                                             {24, 24},
                                             {39, 39},
                                             {40, 40},
                                             {53, 55},
                                             {57, 57},
                                             {62, 62},
                                             {64, 67},
                                             {74, 74},
                                             {75, 75}});
constexpr CodeSet kSupported8to12 = MakeCodeSet({{1, 3},
                                                 {5, 7},
                                                 {10, 18},
                                                 {20, 20},
                                                 {23, 23},
                                                 {24, 24},
                                                 {49, 52},
                                                 {54, 54},
                                                 {55, 55},
                                                 {65, 65},
                                                 {76, 76},
                                                 {77, 77}});
constexpr CodeSet kSupported131416 =
    MakeCodeSet({{1, 8}, {10, 20}, {22, 24}, {49, 55}, {57, 57}, {62, 62}, {65, 73}, {76, 79}, {82, 84}, {91, 91}});
constexpr CodeSet kSupported15 = MakeCodeSet({{1, 3},
                                              {5, 7},
                                              {10, 20},
                                              {23, 23},
                                              {24, 24},
                                              {49, 52},
                                              {54, 54},
                                              {55, 55},
                                              {57, 57},
                                              {65, 67},
                                              {69, 69},
                                              {72, 74},
                                              {76, 76},
                                              {77, 77},
                                              {79, 81}});
constexpr CodeSet kSupported17 = MakeCodeSet(
    {{1, 8}, {10, 18}, {20, 20}, {22, 24}, {49, 55}, {58, 62}, {68, 72}, {78, 78}, {85, 85}, {88, 90}, {92, 95}});
constexpr CodeSet kSupported18 = MakeCodeSet(
    {{1, 8}, {10, 20}, {22, 24}, {49, 55}, {57, 57}, {62, 62}, {65, 73}, {78, 78}, {88, 88}, {89, 89}, {91, 91}});

// Types missing here, such as 19 and 20, get null, and IsPaperSizeSupported then answers false for
// every code.
const CodeSet* SupportedCodesOf(int type) {
    switch (type) {
    case 1:
    case 3:
    case 5:
    case 9:
        return &kSupported1359;
    case 2:
        return &kSupported2;
    case 4:
        return &kSupported4;
    case 6:
        return &kSupported6;
    case 7:
        return &kSupported7;
    case 8:
    case 10:
    case 11:
    case 12:
        return &kSupported8to12;
    case 13:
    case 14:
    case 16:
        return &kSupported131416;
    case 15:
        return &kSupported15;
    case 17:
        return &kSupported17;
    case 18:
        return &kSupported18;
    default:
        return nullptr;
    }
}

bool IsValidCode(int code) {
    return code >= 0 && code < kPaperSizeCodeCount;
}

// The sheet of a code: the table's size, or the given size for a custom sheet.
SIZE SheetSizeOf(int code, const SIZE& size) {
    return code == kCustomPaperSizeCode ? size : GetPaperSizeOfCode(code);
}

// IsPaperSizeUsable applies strictMin. For type 2 the strict minimum (100 x 100) is smaller than
// the loose one, which is the reverse of every other type.
struct Limits {
    SIZE strictMin;
    SIZE looseMin;
    SIZE max;
};

// Type 1 and any type not listed fall to the default; type 20 shares type 17's limits.
Limits CustomLimitsOf(int type) {
    switch (type) {
    case 2:
        return {{100, 100}, {1000, 1480}, {13716, 500000}};
    case 3:
    case 5:
    case 9:
        return {{1480, 1480}, {100, 100}, {3200, 4570}};
    case 4:
        return {{900, 1397}, {100, 100}, {3302, 4572}};
    case 6:
    case 13:
    case 14:
    case 16:
    case 18:
        return {{1000, 1480}, {100, 100}, {3300, 4880}};
    case 7:
        return {{1780, 1780}, {100, 100}, {3640, 5210}};
    case 8:
    case 10:
    case 11:
    case 12:
        return {{1820, 1820}, {100, 100}, {3200, 4880}};
    case 15:
        return {{1820, 1820}, {100, 100}, {3302, 4880}};
    case 17:
    case 20:
        return {{890, 980}, {100, 100}, {3200, 12000}};
    default:
        return {{1480, 1480}, {100, 100}, {2970, 4320}};
    }
}

// Sizes within this much outside the custom limits still count as inside (1.8 mm).
constexpr LONG kLimitSlack = 18;

// The comparison is done in 64 bits so that adding the slack to a LONG near its limit cannot
// overflow. With min 1480, a size of 1463 passes (1463 >= 1462) and 1461 fails.
bool WithinSlack(LONG value, LONG minValue, LONG maxValue) {
    return std::int64_t(value) >= std::int64_t(minValue) - kLimitSlack &&
           std::int64_t(value) <= std::int64_t(maxValue) + kLimitSlack;
}

// Whole copies of step in usable; none when either is not positive (margins larger than the sheet,
// or an empty image without gap, which would otherwise divide by zero).
int CopiesThatFit(std::int64_t usable, std::int64_t step) {
    if (step <= 0 || usable <= 0) {
        return 0;
    }
    // Capped at INT32_MAX so the count fits the int fields of RepeatLayout.
    return int(std::min<std::int64_t>(usable / step, INT32_MAX));
}

} // namespace

SIZE GetPaperSizeOfCode(int code) {
    // For example GetPaperSizeOfCode(-1) and GetPaperSizeOfCode(96) both return 0 x 0.
    return IsValidCode(code) ? PaperSizeTable[code] : SIZE{};
}

bool IsAliasPaperSizeCode(int code) {
    // Each of these entries matches another code: 49 equals A4L (2), and 71 equals A6L (85).
    switch (code) {
    case 49:
    case 50:
    case 51:
    case 52:
    case 71:
    case 72:
    case 73:
        return true;
    default:
        return false;
    }
}

bool IsOversizePaperSizeCode(int code) {
    switch (code) {
    case 30:
    case 38:
    case 54:
    case 55:
    case 66:
    case 91:
        return true;
    default:
        return false;
    }
}

// False for an unknown type or for a code outside 0..95.
bool IsPaperSizeSupported(int code, int type) {
    const CodeSet* set = SupportedCodesOf(type);
    return set != nullptr && IsValidCode(code) && (*set)[code];
}

// An unknown type gets the default limits, not an error.
void GetCustomSizeLimits(SIZE* minSize, SIZE* maxSize, int type, bool strict) {
    const Limits limits = CustomLimitsOf(type);
    if (minSize != nullptr) {
        *minSize = strict ? limits.strictMin : limits.looseMin;
    }
    if (maxSize != nullptr) {
        *maxSize = limits.max;
    }
}

void GetCustomSizeLimitsHundredths(SIZE* minSize, SIZE* maxSize, int type, bool strict) {
    SIZE minTenths;
    SIZE maxTenths;
    // The conversion is exact: each tenth of a millimetre becomes ten hundredths, so 1480 becomes
    // 14800.
    GetCustomSizeLimits(&minTenths, &maxTenths, type, strict);
    if (minSize != nullptr) {
        *minSize = {minTenths.cx * 10, minTenths.cy * 10};
    }
    if (maxSize != nullptr) {
        *maxSize = {maxTenths.cx * 10, maxTenths.cy * 10};
    }
}

bool FitCustomSizeToLimits(SIZE& size, const SIZE& minSize, const SIZE& maxSize, bool clamp) {
    // A size beyond the slack is rejected and left untouched.
    if (!WithinSlack(size.cx, minSize.cx, maxSize.cx) || !WithinSlack(size.cy, minSize.cy, maxSize.cy)) {
        return false;
    }
    // Example with min cx 1480 and size 1470: the size is accepted, and with clamp it is set to
    // 1480; without clamp 1470 stays.
    if (clamp) {
        size.cx = std::clamp(size.cx, minSize.cx, maxSize.cx);
        size.cy = std::clamp(size.cy, minSize.cy, maxSize.cy);
    }
    return true;
}

// A standard code's size argument is ignored; only code 20 reads and may clamp it.
bool IsPaperSizeUsable(int code, SIZE& size, bool clamp, int type) {
    if (code != kCustomPaperSizeCode) {
        return IsPaperSizeSupported(code, type);
    }
    SIZE minSize;
    SIZE maxSize;
    GetCustomSizeLimits(&minSize, &maxSize, type, true);
    return FitCustomSizeToLimits(size, minSize, maxSize, clamp);
}

// Codes are scanned from 1 upward, and the first one within tolerance on both axes wins, so
// orientation matters: 2970 x 2100 matches code 2 (A4L), not code 3. Any excludeEnvelopes value
// other than 2 changes nothing.
int FindNearestPaperSize(const SIZE& size, int tolerance, int type, bool anyModel, int excludeEnvelopes) {
    if (size.cx == 0 || size.cy == 0) {
        return -1;
    }
    for (int code = 1; code < kPaperSizeCodeCount; ++code) {
        // Codes 86 and 87 are skipped along with custom and the aliases; like code 20 their
        // entries are 0 x 0.
        if (code == kCustomPaperSizeCode || IsAliasPaperSizeCode(code) || code == 86 || code == 87) {
            continue;
        }
        if (!anyModel && !IsPaperSizeSupported(code, type)) {
            continue;
        }
        if (excludeEnvelopes == 2 && (code == 69 || code == 70)) {
            continue;
        }
        const SIZE& entry = PaperSizeTable[code];
        if (std::abs(std::int64_t(entry.cx) - size.cx) <= tolerance &&
            std::abs(std::int64_t(entry.cy) - size.cy) <= tolerance) {
            return code;
        }
    }
    return kCustomPaperSizeCode;
}

// longSheet only changes the result for type 17. Unknown types get 0 x 0.
SIZE GetMaxPrintableSheet(int type, bool longSheet) {
    switch (type) {
    case 1:
        return {3030, 4380};
    case 2:
        return {13616, 499900};
    case 3:
        return {3030, 4490};
    case 4:
        return {3222, 4492};
    case 5:
    case 9:
        return {3050, 4510};
    case 6:
    case 13:
    case 14:
    case 18:
        return {3230, 4800};
    case 7:
        return {3580, 5150};
    case 8:
        return {3200, 4880};
    case 10:
    case 11:
    case 12:
        return {3150, 4800};
    case 15:
        return {3260, 4840};
    case 16:
        return {3280, 4860};
    case 17:
        return longSheet ? SIZE{3050, 12132} : SIZE{3050, 4766};
    default:
        return {0, 0};
    }
}

int GetHorizontalMarginBase(int type) {
    // Types outside 1..18 get a base of 0.
    if (type < 1 || type > 18) {
        return 0;
    }
    switch (type) {
    case 1:
    case 3:
    case 4:
    case 8:
    case 10:
    case 11:
    case 12:
        return 40;
    case 2:
        return 50;
    case 15:
        return 20;
    case 17:
        return 0;
    default:
        return 30;
    }
}

int GetVerticalMarginBase(int type) {
    // Types outside 1..18 get a base of 0.
    if (type < 1 || type > 18) {
        return 0;
    }
    switch (type) {
    case 2:
        return 50;
    case 5:
    case 7:
    case 9:
        return 30;
    case 15:
    case 17:
        return 20;
    default:
        return 40;
    }
}

// Rules are checked in this order. Type 2 keeps the given margins and type 7 has none. Oversize
// codes come next, then types 4, 8 and 10 to 12 keep the given margins, and types 6 and 13 to 18
// centre whatever exceeds the largest printable width. The remaining types get code-specific
// rules.
RECT CalcPaperMargins(int code, const SIZE& size, int type, int sideMargin, int topMargin, bool longSheet) {
    RECT m{sideMargin, topMargin, sideMargin, topMargin};
    if (type == 2) {
        return m;
    }
    if (type == 7) {
        return RECT{};
    }
    if (IsOversizePaperSizeCode(code)) {
        if (code == 30 || code == 38) {
            const SIZE& sheet = PaperSizeTable[code];
            // Centres a 4500 x 3300 area. Code 30 (5940 x 4200) gives 720 on each side and 450 at
            // top and bottom; code 38 (5150 x 3640) gives 325 and 170.
            m.left = m.right = LONG(std::uint32_t(sheet.cx - 4500) >> 1);
            m.top = m.bottom = LONG(std::uint32_t(sheet.cy - 3300) >> 1);
        } else {
            // Codes 54, 55, 66 and 91 double the side margin and keep the top margin.
            m.left = m.right = 2 * sideMargin;
        }
        return m;
    }
    switch (type) {
    case 4:
    case 8:
    case 10:
    case 11:
    case 12:
        return m;
    case 6:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: {
        const SIZE largest = GetMaxPrintableSheet(type, longSheet);
        const LONG width = SheetSizeOf(code, size).cx;
        // Example for type 6 with side margin 30: a sheet 3302 wide exceeds 60 + 3230, so the
        // excess of 72 gives margins of 36 and 36. With an odd excess the right margin takes the
        // extra unit.
        if (width > 2 * sideMargin + largest.cx) {
            const LONG excess = width - largest.cx;
            m.left = excess / 2;
            m.right = excess - m.left;
        }
        return m;
    }
    default:
        break;
    }
    const int hBase = GetHorizontalMarginBase(type);
    const bool type359 = type == 3 || type == 5 || type == 9;
    // Code 17 (12x18) overrides the side margins for every type that reaches this point. Types 1,
    // 3, 5 and 9 also get their own top and bottom.
    if (code == 17) {
        m.left = m.right = 29;
        if (type == 1) {
            m.top = 95;
            m.bottom = 97;
        } else if (type359) {
            m.top = m.bottom = GetVerticalMarginBase(type) + 1;
        }
    } else if (code == 18) {
        m.left = m.right = hBase + 45;
        if (type == 1) {
            m.top = m.bottom = 60;
        }
    } else if (code == kCustomPaperSizeCode && type359 && size.cx >= 3055) {
        m.left = hBase + 45;
        m.right = std::max<LONG>(hBase, size.cx + hBase - 3155);
    }
    return m;
}

SIZE CalcPrintableArea(int code, const SIZE& size, bool noMargins, bool rotate, int type, int sideMargin, int topMargin,
                       bool longSheet) {
    SIZE customSize = size;
    // Example: A4 (2100 x 2970) turned becomes 2970 x 2100, and an exact match (tolerance 0) finds
    // code 2 if the type supports it. Otherwise the result is 20 with the swapped size as the
    // custom size. excludeEnvelopes 1 excludes nothing.
    if (rotate) {
        const SIZE sheet = SheetSizeOf(code, size);
        const SIZE swapped{sheet.cy, sheet.cx};
        code = FindNearestPaperSize(swapped, 0, type, false, 1);
        if (code == kCustomPaperSizeCode) {
            customSize = swapped;
        }
    }
    RECT m{};
    if (!noMargins) {
        m = CalcPaperMargins(code, customSize, type, sideMargin, topMargin, longSheet);
        SIZE probe = customSize;
        // When the turned code is not usable for the type, the margins are swapped to follow the
        // turned sheet.
        if (rotate && !IsPaperSizeUsable(code, probe, false, type)) {
            std::swap(m.left, m.top);
            std::swap(m.right, m.bottom);
        }
    }
    const SIZE sheet = SheetSizeOf(code, customSize);
    // The result can be negative when the margins exceed the sheet; CopiesThatFit then counts zero
    // copies.
    return SIZE{sheet.cx - m.left - m.right, sheet.cy - m.top - m.bottom};
}

RepeatLayout CalcRepeatLayout(const RepeatLayoutInput& in) {
    const int extraX = in.type == 7 ? in.extraX : 0;
    const int extraY = in.type == 7 ? in.extraY : 0;
    const SIZE sheetArea = CalcPrintableArea(in.sheetCode, in.sheetSize, false, false, in.type, in.areaSideMargin,
                                             in.areaTopMargin, in.longSheet);
    // One gap is added because n copies need only n - 1 gaps. Example: an area of 2000, margin 100
    // and gap 50 give 1950; with an image of 400 the step is 450, so 4 copies fit (4*400 + 3*50 =
    // 1750).
    const std::int64_t usableX = std::int64_t(sheetArea.cx) - in.leftMargin - extraX + in.gapX;
    const std::int64_t usableY = std::int64_t(sheetArea.cy) - in.topMargin - extraY + in.gapY;

    auto countFor = [&](const SIZE& image) {
        RepeatLayout layout;
        layout.across = CopiesThatFit(usableX, std::int64_t(image.cx) + in.gapX);
        layout.down = CopiesThatFit(usableY, std::int64_t(image.cy) + in.gapY);
        // When either direction fits nothing, the layout falls back to 1 x 1.
        if (layout.across == 0 || layout.down == 0) {
            layout.across = layout.down = 1;
        }
        return layout;
    };

    const SIZE imageArea = CalcPrintableArea(in.imageCode, in.imageSize, in.imageNoMargins, false, in.type,
                                             in.areaSideMargin, in.areaTopMargin, in.longSheet);
    RepeatLayout result = countFor(imageArea);
    if (in.tryRotation) {
        // The turned image area is always computed with longSheet false, whatever the input says.
        const SIZE rotatedArea = CalcPrintableArea(in.imageCode, in.imageSize, in.imageNoMargins, true, in.type,
                                                   in.areaSideMargin, in.areaTopMargin, false);
        RepeatLayout rotated = countFor(rotatedArea);
        // Rotation is taken only for strictly more copies; a tie keeps the upright layout.
        if (std::int64_t(rotated.across) * rotated.down > std::int64_t(result.across) * result.down) {
            rotated.rotated = true;
            result = rotated;
        }
    }
    return result;
}
