/*
 * Answers GetLocaleInfo for one item, the three-letter language abbreviation. The answer comes
 * from a fixed table keyed by Windows language id and follows the Windows rules for buffer size
 * and last error.
 */
#include "platform/base/localeinfo.h"

#include "platform/base/report.h"

#include <cstring>

namespace {

struct LanguageName {
    LANGID language;
    const char* abbreviation;
};

// Windows' abbreviations of the languages a user interface is commonly set to.
const LanguageName kLanguages[] = {
    {0x0409, "ENU"}, {0x0809, "ENG"}, {0x0C09, "ENA"}, {0x1009, "ENC"}, {0x1409, "ENZ"}, {0x1809, "ENI"},
    {0x0411, "JPN"}, {0x0407, "DEU"}, {0x0807, "DES"}, {0x0C07, "DEA"}, {0x040C, "FRA"}, {0x080C, "FRB"},
    {0x0C0C, "FRC"}, {0x100C, "FRS"}, {0x0410, "ITA"}, {0x040A, "ESP"}, {0x080A, "ESM"}, {0x0C0A, "ESN"},
    {0x0413, "NLD"}, {0x0813, "NLB"}, {0x0416, "PTB"}, {0x0816, "PTG"}, {0x041D, "SVE"}, {0x0406, "DAN"},
    {0x0414, "NOR"}, {0x040B, "FIN"}, {0x0415, "PLK"}, {0x0405, "CSY"}, {0x040E, "HUN"}, {0x0419, "RUS"},
    {0x041F, "TRK"}, {0x0408, "ELL"}, {0x0804, "CHS"}, {0x0404, "CHT"}, {0x0C04, "ZHH"}, {0x1004, "ZHI"},
    {0x0412, "KOR"}, {0x041E, "THA"},
};

} // namespace

namespace hv {

CString LanguageAbbreviation(LANGID language) {
    // A linear search of the table; an unlisted id yields an empty string, which GetLocaleInfo
    // turns into ERROR_INVALID_PARAMETER.
    for (const LanguageName& name : kLanguages)
        if (name.language == language)
            return CString(name.abbreviation);
    return CString();
}

} // namespace hv

int GetLocaleInfo(LCID locale, LCTYPE type, LPTSTR data, int size) {
    // Only the low 16 bits choose the language: 0x00010411 and 0x0411 both give "JPN".
    const CString text = type == LOCALE_SABBREVLANGNAME ? hv::LanguageAbbreviation(LANGID(locale & 0xFFFF)) : CString();
    if (text.IsEmpty() || size < 0 || (size > 0 && !data)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The count includes the NUL: "JPN" needs 4, which is also the answer for size 0.
    const int needed = text.GetLength() + 1;
    if (size == 0)
        return needed;
    if (size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(data, text.GetString(), std::size_t(needed));
    return needed;
}
