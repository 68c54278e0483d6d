#pragma once
// Locale information by Windows language id, as far as the system asks for it: the three-letter
// language abbreviation (LOCALE_SABBREVLANGNAME) that names language resource files. Only the
// language id (the low 16 bits of a locale id) counts; the sort id is ignored.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

using LCTYPE = DWORD;
constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x00000003;

// Copies the text with its terminator and answers the count copied; with size 0 answers the count
// needed. 0 (last error set) for a language or type this layer does not know, or a short buffer.
int GetLocaleInfo(LCID locale, LCTYPE type, LPTSTR data, int size);
inline int GetLocaleInfoA(LCID locale, LCTYPE type, LPTSTR data, int size) {
    return GetLocaleInfo(locale, type, data, size);
}

namespace hv {

// "JPN" for 1041, "ENU" for 1033 ...; empty for a language this layer does not know.
CString LanguageAbbreviation(LANGID language);

} // namespace hv
