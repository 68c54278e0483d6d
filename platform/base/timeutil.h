#pragma once
// Time: tick count, local and system time with milliseconds, FILETIME conversions, CTime and
// CTimeSpan. CTime counts seconds since 1970 (UTC); its parts and Format use local time.

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <ctime>

// Milliseconds since an unspecified start (monotonic); a 32-bit count, so it wraps after 49.7 days:
// compare two ticks by their difference, never by their order.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
// A monotonic high-resolution counter and its counts per second; TRUE always.
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
void Sleep(DWORD milliseconds);
void GetLocalTime(LPSYSTEMTIME time);
void GetSystemTime(LPSYSTEMTIME time);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// Between UTC and local time, by the local time zone of this process.
BOOL FileTimeToLocalFileTime(const FILETIME* utc, LPFILETIME local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, LPFILETIME utc);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

namespace hv {
FILETIME TimeTToFileTime(std::time_t t, long nanoseconds = 0);
std::time_t FileTimeToTimeT(const FILETIME& ft);
} // namespace hv

class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(std::time_t seconds) : m_span(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_span(((std::time_t(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
    std::time_t GetTimeSpan() const { return m_span; }
    LONGLONG GetDays() const { return m_span / 86400; }
    LONGLONG GetTotalHours() const { return m_span / 3600; }
    LONGLONG GetTotalMinutes() const { return m_span / 60; }
    LONGLONG GetTotalSeconds() const { return m_span; }
    int GetHours() const { return int(GetTotalHours() - GetDays() * 24); }
    int GetMinutes() const { return int(GetTotalMinutes() - GetTotalHours() * 60); }
    int GetSeconds() const { return int(GetTotalSeconds() - GetTotalMinutes() * 60); }
    friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.m_span == b.m_span; }
    friend bool operator<(CTimeSpan a, CTimeSpan b) { return a.m_span < b.m_span; }

private:
    std::time_t m_span = 0;
};

class CTime {
public:
    CTime() = default;
    CTime(std::time_t t) : m_time(t) {}
    // Local time; DST -1 lets the C library decide.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    CTime(const SYSTEMTIME& localTime, int dst = -1);
    CTime(const FILETIME& utcFileTime, int dst = -1);

    static CTime GetCurrentTime();
    std::time_t GetTime() const { return m_time; }
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }
    int GetDayOfWeek() const { return Local().tm_wday + 1; } // 1 = Sunday
    bool GetAsSystemTime(SYSTEMTIME& localTime) const;
    // strftime formats ("%Y/%m/%d %H:%M:%S") of local time in the user's locale (the one the
    // environment names: LC_ALL, LC_TIME, LANG), as CP932 text. "%#x" is the long date: "2026年12月14日"
    // in Japanese locales, "Monday, December 14, 2026" in others. Empty when the time has no local
    // form or the text would not fit 511 bytes.
    CString Format(LPCTSTR format) const;
    // The same of the UTC time.
    CString FormatGmt(LPCTSTR format) const;

    friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
    friend bool operator!=(CTime a, CTime b) { return a.m_time != b.m_time; }
    friend bool operator<(CTime a, CTime b) { return a.m_time < b.m_time; }
    friend bool operator>(CTime a, CTime b) { return a.m_time > b.m_time; }
    friend bool operator<=(CTime a, CTime b) { return a.m_time <= b.m_time; }
    friend bool operator>=(CTime a, CTime b) { return a.m_time >= b.m_time; }
    friend CTimeSpan operator-(CTime a, CTime b) { return CTimeSpan(a.m_time - b.m_time); }
    friend CTime operator+(CTime a, CTimeSpan s) { return CTime(a.m_time + s.GetTimeSpan()); }
    friend CTime operator-(CTime a, CTimeSpan s) { return CTime(a.m_time - s.GetTimeSpan()); }

private:
    std::tm Local() const;
    std::time_t m_time = 0;
};
