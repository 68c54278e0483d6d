/*
 * Maps the Windows time calls onto the C library and std::chrono. Tick counts and the performance
 * counter come from the steady clock, and wall-clock calls come from clock_gettime. FILETIME
 * values are 100-ns counts that differ from Unix seconds by kEpochDifference. FillSystemTime fills
 * every SYSTEMTIME from a std::tm, whether that tm came from localtime_r, gmtime_r or a FILETIME.
 * CTime keeps Unix seconds and breaks them into local parts on each call, while its Format builds
 * a locale from the environment for each call, expands "%#x" itself and hands the rest to
 * strftime_l.
 */
#include "platform/base/timeutil.h"

#include "platform/base/cp932.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>
#include <thread>

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr LONGLONG kEpochDifference = 116444736000000000LL;

// Joins the two 32-bit halves into one 100-ns count with the high half on top; FromU64 splits it
// back the same way, so the two round-trip each other.
ULONGLONG ToU64(const FILETIME& ft) {
    return (ULONGLONG(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FILETIME FromU64(ULONGLONG v) {
    FILETIME ft;
    ft.dwLowDateTime = DWORD(v & 0xFFFFFFFFu);
    ft.dwHighDateTime = DWORD(v >> 32);
    return ft;
}

// Shifts tm's years-since-1900 and 0-based months to calendar numbers; wDayOfWeek keeps tm's 0 =
// Sunday.
void FillSystemTime(const std::tm& tm, int milliseconds, LPSYSTEMTIME out) {
    out->wYear = WORD(tm.tm_year + 1900);
    out->wMonth = WORD(tm.tm_mon + 1);
    out->wDayOfWeek = WORD(tm.tm_wday);
    out->wDay = WORD(tm.tm_mday);
    out->wHour = WORD(tm.tm_hour);
    out->wMinute = WORD(tm.tm_min);
    out->wSecond = WORD(tm.tm_sec);
    out->wMilliseconds = WORD(milliseconds);
}

// A single clock_gettime read gives both the seconds and their milliseconds, so the two always
// come from one instant; nanoseconds are truncated, so 999999999 ns gives 999 ms.
void NowParts(std::time_t* seconds, int* milliseconds) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    *seconds = ts.tv_sec;
    *milliseconds = int(ts.tv_nsec / 1000000);
}

// Seconds east of UTC at instant t, daylight saving included: 32400 for UTC+9.
LONGLONG LocalOffsetSeconds(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// The user's locale for dates and their character set, as the environment names it; the "C" locale
// when the environment names none that is installed.
class UserTimeLocale {
public:
    // The empty name takes the locale the environment names; newlocale fails when that locale is
    // not installed, hence the "C" fallback.
    UserTimeLocale() {
        m_locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", locale_t(0));
        if (m_locale == locale_t(0))
            m_locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", locale_t(0));
    }
    ~UserTimeLocale() {
        if (m_locale != locale_t(0))
            freelocale(m_locale);
    }
    UserTimeLocale(const UserTimeLocale&) = delete;
    UserTimeLocale& operator=(const UserTimeLocale&) = delete;

    // Checks the time locale's name, so "ja_JP.UTF-8" and "ja_JP.eucJP" both count as Japanese;
    // _NL_LOCALE_NAME is a glibc extension.
    bool Japanese() const {
        const char* name = m_locale != locale_t(0) ? nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), m_locale) : nullptr;
        return name != nullptr && std::strncmp(name, "ja", 2) == 0;
    }
    bool Utf8() const { return m_locale != locale_t(0) && std::strcmp(nl_langinfo_l(CODESET, m_locale), "UTF-8") == 0; }
    // Answers the bytes written, or 0 when the text and its terminator do not fit; with no locale
    // object it uses the global locale.
    std::size_t Strftime(char* buffer, std::size_t size, const char* format, const std::tm& tm) const {
        return m_locale != locale_t(0) ? strftime_l(buffer, size, format, &tm, m_locale)
                                       : strftime(buffer, size, format, &tm);
    }

private:
    locale_t m_locale;
};

// The long date, in the locale's character set (UTF-8, or else bytes that pass through as CP932).
std::string LongDate(const std::tm& tm, const UserTimeLocale& locale) {
    char buffer[192]; // room for the longest weekday and month names below, whole
    // Japanese long dates hold only numbers, so no names are looked up; the format is put into the
    // locale's character set and filled by snprintf.
    if (locale.Japanese()) {
        const std::string format = locale.Utf8() ? "%d年%d月%d日" : cp932::FromUtf8("%d年%d月%d日");
        std::snprintf(buffer, sizeof buffer, format.c_str(), tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        return buffer;
    }
    char weekday[64] = "";
    char month[64] = "";
    // Weekday and month names come in the locale's own character set, the same one FormatTime
    // converts back from.
    locale.Strftime(weekday, sizeof weekday, "%A", tm);
    locale.Strftime(month, sizeof month, "%B", tm);
    std::snprintf(buffer, sizeof buffer, "%s, %s %d, %d", weekday, month, tm.tm_mday, tm.tm_year + 1900);
    return buffer;
}

CString FormatTime(LPCTSTR format, const std::tm& tm) {
    const UserTimeLocale locale;
    const bool utf8 = locale.Utf8();
    // The caller's format is CP932; in a UTF-8 locale it is converted so that literal text and
    // locale names share one character set, and the result is converted back at the end.
    const std::string given = utf8 ? cp932::ToUtf8(format) : std::string(format);
    // "%#x" is no conversion of the C library: the long date goes in as text, its "%" doubled.
    std::string pattern;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // A lone "%" at the end passes through. Any other "%" is copied together with its next
        // character, so "%%#x" stays the literal "%#x" and is not expanded.
        if (given[i] != '%' || i + 1 >= given.size()) {
            pattern += given[i];
        } else if (given.compare(i, 3, "%#x") == 0) {
            // The date's own "%" characters are doubled so that strftime prints them instead of
            // reading them as conversions.
            for (const char c : LongDate(tm, locale))
                pattern.append(c == '%' ? 2 : 1, c);
            i += 2;
        } else {
            pattern.append(given, i, 2);
            ++i;
        }
    }
    char buffer[512];
    // strftime answers 0 when the result would not fit 512 bytes with its terminator, which leaves
    // the text empty.
    const std::size_t n = locale.Strftime(buffer, sizeof buffer, pattern.c_str(), tm);
    const std::string text(buffer, n);
    return CString(utf8 ? cp932::FromUtf8(text) : text);
}

} // namespace

// Keeps the low 32 bits of the 64-bit count.
DWORD GetTickCount() {
    return DWORD(GetTickCount64());
}

// steady_clock never goes back when the wall clock is set, but its start is unspecified, so only
// differences between readings mean anything.
ULONGLONG GetTickCount64() {
    return ULONGLONG(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (!count)
        return FALSE;
    // Counts nanoseconds, which matches the frequency of 1000000000 reported below.
    count->QuadPart = LONGLONG(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (!frequency)
        return FALSE;
    frequency->QuadPart = 1000000000;
    return TRUE;
}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void GetLocalTime(LPSYSTEMTIME time) {
    if (!time)
        return;
    std::time_t s;
    int ms;
    NowParts(&s, &ms);
    std::tm tm{};
    localtime_r(&s, &tm);
    FillSystemTime(tm, ms, time);
}

void GetSystemTime(LPSYSTEMTIME time) {
    if (!time)
        return;
    std::time_t s;
    int ms;
    NowParts(&s, &ms);
    std::tm tm{};
    gmtime_r(&s, &tm);
    FillSystemTime(tm, ms, time);
}

// Range-checks each field before building tm and ignores wDayOfWeek. Days are only checked up to
// 31, so a day beyond the month's length is caught after timegm.
BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME ft) {
    if (!st || !ft || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 || st->wDay > 31 || st->wHour > 23 ||
        st->wMinute > 59 || st->wSecond > 59 || st->wMilliseconds > 999 || st->wYear < 1601)
        return FALSE;
    std::tm tm{};
    tm.tm_year = st->wYear - 1900;
    tm.tm_mon = st->wMonth - 1;
    tm.tm_mday = st->wDay;
    tm.tm_hour = st->wHour;
    tm.tm_min = st->wMinute;
    tm.tm_sec = st->wSecond;
    // timegm normalizes an overlong day, so 2023-02-30 becomes March 2 and tm_mday reads 2, not
    // 30. A valid 1970-01-01 00:00:00.500 gives kEpochDifference + 500 × 10000.
    const std::time_t t = timegm(&tm);
    if (tm.tm_mday != st->wDay) // a day that the month does not have
        return FALSE;
    *ft = FromU64(ULONGLONG(LONGLONG(t) * 10000000 + kEpochDifference) + ULONGLONG(st->wMilliseconds) * 10000);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, LPSYSTEMTIME st) {
    if (!ft || !st)
        return FALSE;
    const ULONGLONG v = ToU64(*ft);
    // Since kEpochDifference is whole seconds, 1.5 s after 1970 is kEpochDifference + 15000000;
    // that gives second 1, and (v / 10000) % 1000 gives 500 ms.
    const std::time_t t = std::time_t((LONGLONG(v) - kEpochDifference) / 10000000);
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return FALSE;
    FillSystemTime(tm, int((v / 10000) % 1000), st);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, LPFILETIME local) {
    if (!utc || !local)
        return FALSE;
    // The offset is looked up at the UTC instant and added in 100-ns units: at UTC+9 that is 32400
    // × 10000000.
    const LONGLONG offset = LocalOffsetSeconds(hv::FileTimeToTimeT(*utc));
    *local = FromU64(ULONGLONG(LONGLONG(ToU64(*utc)) + offset * 10000000));
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, LPFILETIME utc) {
    if (!local || !utc)
        return FALSE;
    // Reads the local count as if it were UTC to look up the offset, then subtracts it.
    const LONGLONG offset = LocalOffsetSeconds(hv::FileTimeToTimeT(*local));
    *utc = FromU64(ULONGLONG(LONGLONG(ToU64(*local)) - offset * 10000000));
    return TRUE;
}

// Compares the counts as unsigned 64-bit values and answers -1, 0 or 1.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
    const ULONGLONG x = ToU64(*a), y = ToU64(*b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace hv {

// Parts below 100 ns are dropped: t = 0 with 250 ns gives kEpochDifference + 2.
FILETIME TimeTToFileTime(std::time_t t, long nanoseconds) {
    return FromU64(ULONGLONG(LONGLONG(t) * 10000000 + kEpochDifference + nanoseconds / 100));
}

std::time_t FileTimeToTimeT(const FILETIME& ft) {
    return std::time_t((LONGLONG(ToU64(ft)) - kEpochDifference) / 10000000);
}

} // namespace hv

// mktime reads the fields as local time and normalizes them, so month 13 rolls into the next year;
// it answers -1 for a time it cannot represent.
CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = dst;
    m_time = mktime(&tm);
}

CTime::CTime(const SYSTEMTIME& st, int dst)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, dst) {}

// The FILETIME is UTC already, so the DST argument plays no part; sub-second parts are dropped.
CTime::CTime(const FILETIME& ft, int) : m_time(hv::FileTimeToTimeT(ft)) {}

CTime CTime::GetCurrentTime() {
    return CTime(std::time(nullptr));
}

// Every getter calls this again, so the parts follow the process's current time zone.
std::tm CTime::Local() const {
    std::tm tm{};
    localtime_r(&m_time, &tm);
    return tm;
}

// Milliseconds are 0 because CTime keeps whole seconds.
bool CTime::GetAsSystemTime(SYSTEMTIME& st) const {
    FillSystemTime(Local(), 0, &st);
    return true;
}

// Answers empty for a null format or a time that localtime_r cannot break down.
CString CTime::Format(LPCTSTR format) const {
    std::tm tm{};
    if (!format || !localtime_r(&m_time, &tm))
        return CString();
    return FormatTime(format, tm);
}

CString CTime::FormatGmt(LPCTSTR format) const {
    std::tm tm{};
    if (!format || !gmtime_r(&m_time, &tm))
        return CString();
    return FormatTime(format, tm);
}
