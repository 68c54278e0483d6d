#pragma once
// Numbers as text take "." as the decimal point and no digit grouping, whatever the user's locale:
// settings files, the option list, job files, requests and window texts are written and read as in the C
// locale. These functions hold to that even when a library or the environment has set LC_NUMERIC of the
// process.

#include <cstdarg>
#include <cstddef>

namespace hv {

// strtod in the C locale: leading blanks, a sign, digits with "." and an optional exponent (and the
// other forms strtod reads). *end, when end is given, points at the first byte not read; errno is ERANGE
// when the number is out of range, as strtod sets it.
double ParseDouble(const char* text, char** end = nullptr);

// vsnprintf in the C locale: the length of the whole text (without its NUL), or a negative value.
int FormatV(char* buffer, std::size_t size, const char* format, va_list args);

// Sets LC_NUMERIC of the process back to "C", after a library set the whole process locale from the
// environment; the other categories keep the user's locale.
void KeepNumericLocaleC();

} // namespace hv
