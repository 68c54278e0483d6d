#pragma once
// Labels shared by many keys: length units, paper sizes, trays, paper types, weights and colours.
// Texts come from the string table, new on every call; a code without a text gives the empty text.

#include "platform/base/afx.h"

// 1 "mm", 2 "pt", 3 "inch", 4 "級"; any other unit the empty text.
CString GetUnitLabel(int unit);

// Codes 1-95 give their names whatever the mode. Code 0 (no fixed size) reads by mode: 0 "変更しない",
// 1 "イメージサイズに合わせる", 2 "自動", any other mode the empty text.
CString GetPaperSizeName(int code, int mode);
// GetPaperSizeName with mode 1 when flag is non-zero, mode 0 otherwise.
CString GetPaperSizeLabel(int code, int flag);

// Tray label styles.
enum TrayLabelStyle {
    kTrayName = 0,            // the tray's name
    kTrayShort = 1,           // a digit or letter where the tray has one
    kTrayNameWithDetail = 2,  // the name followed by " (%s)" for the caller to fill
    kTrayShortWithDetail = 3, // the short form followed by " (%%s)"
};
// useJobSetting words tray 20 "ジョブ設定を使用" instead of "ジョブと同じ".
CString GetTrayLabel(int code, int style, int useJobSetting);
// The text of id formatted with the tray's name (style 0) as its one "%s".
CString FormatTrayMessage(int trayCode, UINT id);

// User paper types (20-29 and 333-342) may be named by the caller: names[0..9] for 20-29,
// names[10..19] for 333-342. A missing or empty name shows the type's fixed text.
CString GetPaperTypeLabel(int code, int shortForm, const CStringArray* userNames);
// The caller's name of a user paper type (index code - 20 below 30, code - 323 above); the empty text
// without names, for a negative code, or when the index lies outside the list.
CString GetUserPaperTypeName(int code, const CStringArray* names);

// Weight classes 0-8 and paper colours 0-17; the model type is accepted for key-driven callers.
CString GetPaperWeightLabel(int code, int modelType = 0);
CString GetPaperColorLabel(int code, int modelType = 0);

// The paper as one line: the type, then ",<weight>" and ",<colour>" where set and offered for that
// paper type on the model type.
CString GetPaperDescription(int paperType, int weight, int colour, int modelType, int shortForm,
                            const CStringArray* userNames);
