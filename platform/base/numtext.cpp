#include "platform/base/numtext.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace hv {

namespace {

// Made once and kept until the process ends: any thread may be inside a call that uses it.
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return classic;
}

// The calling thread works in the C locale while the scope lasts; other threads are not affected.
class ClassicScope {
public:
    ClassicScope() : old_(uselocale(ClassicLocale())) {}
    ~ClassicScope() { uselocale(old_); }
    ClassicScope(const ClassicScope&) = delete;
    ClassicScope& operator=(const ClassicScope&) = delete;

private:
    locale_t old_;
};

} // namespace

double ParseDouble(const char* text, char** end) {
    return strtod_l(text, end, ClassicLocale());
}

int FormatV(char* buffer, std::size_t size, const char* format, va_list args) {
    ClassicScope scope;
    return std::vsnprintf(buffer, size, format, args);
}

void KeepNumericLocaleC() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace hv
