/*
 * Maps a sheet mode, an operating system version, a system language and a printer type to layout
 * choices: page-info file names, a language-based correction, which modes use check boxes or take
 * a job record, the tray codes a printer type offers, tray flags, and tray-name lookups. Each
 * function works only on its arguments and fixed tables, apart from the version and language
 * queries.
 */
#include "sheet/SheetLayout.h"

#include "platform/base/system.h"

#include <algorithm>
#include <initializer_list>

BOOL IsWindows8OrLater() {
    OSVERSIONINFO info;
    if (!::GetVersionEx(&info) || info.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return FALSE;
    // Version 6.1 gives FALSE and 6.2 or above gives TRUE; any platform other than NT gives FALSE.
    return info.dwMajorVersion > 6 || (info.dwMajorVersion == 6 && info.dwMinorVersion > 1) ? TRUE : FALSE;
}

int GetSystemLanguageCode(LANGID language) {
    // The low 10 bits are the primary language and the rest the sublanguage: 0x0804 gives primary
    // 0x04 and sub 0x02, hence code 0.
    const int primary = language & 0x3FF;
    const int sub = language >> 10;
    switch (primary) {
    case 0x04: // Chinese
        return sub == 0x02 ? 0 : sub == 0x01 ? 1 : -1;
    case 0x09:
        return 2;
    case 0x11:
        return 3;
    case 0x12:
        return 4;
    default:
        return -1;
    }
}

int GetSystemLanguageCode() {
    return GetSystemLanguageCode(::GetSystemDefaultLangID());
}

int GetLanguageCorrection(BOOL windows8, int languageCode) {
    // Without Windows 8 or later, the correction is always 0, whatever the language.
    if (!windows8)
        return 0;
    switch (languageCode) {
    case 2:
        return 10;
    case 3:
        return 150;
    case 0:
    case 1:
    case 4:
        return 145;
    default:
        return 0;
    }
}

CString GetPageInfoFileName(int sheetMode, BOOL windows8) {
    static const char* const kNames[kSheetModeCount] = {
        "POptUI_PageInfo_Drop",      "POptUI_PageInfo_Printer",  "POptUI_PageInfo_JobEdit",
        "POptUI_PageInfo_TempEdit",  "POptUI_PageInfo_BuildOpt", "POptUI_PageInfo_BuildEdit",
        "POptUI_PageInfo_MailPrint", "POptUI_PageInfo_JobEdit",  "POptUI_PageInfo_BuildEdit",
        "POptUI_PageInfo_OneBit",    "POptUI_PageInfo_OneBit",   "POptUI_PageInfo_OneBitTemp",
    };
    // A mode outside the table gives an empty name; modes 2 and 7, 5 and 8, and 9 and 10 share
    // files.
    if (sheetMode < 0 || sheetMode >= kSheetModeCount)
        return CString();
    CString name = kNames[sheetMode];
    // Mode 1 on Windows 8 gives "POptUI_PageInfo_Printer_W8".
    if (windows8)
        name += "_W8";
    return name;
}

BOOL IsCheckBoxSheetMode(int m) {
    return m == 3 || m == 4 || m == 7 || m == 8 || m == 10 || m == 11 ? TRUE : FALSE;
}

BOOL TakesJobRecord(int m) {
    return m == 2 || m == 4 || m == 5 || m == 7 || m == 8 || m == 9 || m == 10 ? TRUE : FALSE;
}

namespace {
bool OneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}
} // namespace

std::vector<int> BuildTrayCodes(int type, int sheetMode) {
    std::vector<int> codes;
    if (OneOf(type, {1, 3, 5, 9}))
        codes = {0, 1, 2, 3, 4, 6, 5};
    else if (OneOf(type, {13, 18}))
        codes = {0, 1, 2, 3, 7, 8, 9, 5};
    else if (OneOf(type, {14, 16}))
        codes = {0, 1, 2, 3, 7, 8, 5};
    else if (OneOf(type, {17, 20}))
        codes = {0, 1, 2, 3, 4, 7, 5};
    else
        codes = {0, 1, 2, 3, 4};
    // Type 15 always gets code 25; for example, type 13 in sheet mode 2 gives
    // {0,1,2,3,7,8,9,5,25}, while in mode 4 it stops before 25.
    if (type == 15 || (OneOf(type, {2, 4, 6, 7, 8, 10, 11, 12, 13, 14, 18, 19}) && OneOf(sheetMode, {2, 3, 7, 10, 11})))
        codes.push_back(25);
    return codes;
}

void UpdateTrayFlags(int type, int& flag1, int& flag2) {
    if (OneOf(type, {1, 3, 5, 8, 9, 12, 14})) {
        flag1 = 1;
        flag2 = 0;
    } else if (OneOf(type, {13, 18})) {
        flag1 = 1;
        flag2 = 1;
    } else if (type == 15) {
        flag1 = 0;
        flag2 = 1;
    } else if (OneOf(type, {16, 17, 20})) {
        // Types 16, 17 and 20 leave flag2 as the caller passed it.
        flag1 = 1;
    } else {
        flag1 = 0;
        flag2 = 0;
    }
}

int CatalogTrayNameToCode(const CString& name) {
    static const struct {
        const char* name;
        int code;
    } kTrays[] = {{"Tray1", 1}, {"Tray2", 2}, {"Tray3", 3}, {"Tray4", 4}, {"Tray5", 10},
                  {"Tray6", 7}, {"Tray7", 8}, {"Tray8", 9}, {"Manual", 5}};
    // The comparison is exact and case-sensitive, and the codes do not follow the tray numbers
    // (Tray5 maps to 10); an unknown name gives -1.
    for (const auto& tray : kTrays)
        if (name == tray.name)
            return tray.code;
    return -1;
}
