#pragma once
// Small shared helpers of the option pages: lengths between the display units, the byte kind of a
// position in a double-byte text, the file-name check, and the display name of a tray.

#include "platform/base/afx.h"
#include "platform/ui/afxwin.h"

enum LengthUnit { kUnitMillimetre = 1, kUnitPoint = 2, kUnitInch = 3, kUnitQ = 4 };

// value converted between the units 1 mm, 2 pt (1/72 inch), 3 inch, 4 Q (a quarter millimetre);
// 0 when either unit lies outside 1..4.
double ConvertUnit(double value, int fromUnit, int toUnit);

// 1 when the byte at index starts a double-byte character, 3 when it is the second byte of one,
// 0 otherwise (a single-byte character, or an index outside the text); judged from the start.
int DbcsByteKind(const CString& text, int index);

// Reasons of ValidateFileName.
enum FileNameCheck {
    kFileNameOk = 0,
    kFileNameTooLong = 1,
    kFileNameBadCharacter = 2,
    kFileNameReserved = 3,
    kFileNameBlank = 4,
    kFileNameOuterSpace = 5,
    kFileNameTrailingDot = 6,
};
// TRUE when name can serve as a file name; otherwise FALSE with the reason in *code (code may be
// null; it is set to 0 first). wholeName: the name is limited as a whole, else its base name and
// extension are limited each. Besides the byte limits in code page 932, a name that takes more
// than 255 bytes in the file system's UTF-8 is too long.
BOOL ValidateFileName(const CString& name, BOOL wholeName, int* code);

// The folder picker, owned by parent (may be null), opening at the folder's current text. TRUE with
// the chosen path in folder when the user picks a folder; otherwise FALSE and folder unchanged.
BOOL BrowseForFolder(CWnd* parent, const CString& title, CString& folder);

// The number shown for a tray code (1-4, 5 and 10 -> 5, 7-9 -> 6-8; others 0) and its display
// text "#Tray<n>" (empty for 0).
int TrayKindToNumber(int trayCode);
CString FormatTrayName(int trayCode);
