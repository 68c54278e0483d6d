#pragma once
// CString: a string of CP932 bytes with the class library's interface and semantics.
// Indexes and lengths are bytes. Searches (Find, ReverseFind, FindOneOf, Replace, Remove, Trim*,
// Tokenize, Span*) are multibyte-aware: they match only at character boundaries, so a trail byte
// that equals '\\' or an ASCII letter is never taken for one. Case changes and CompareNoCase fold
// ASCII letters only. Mid/Left/Right/Delete/Insert clamp their arguments as the class library does.
//
// Format/AppendFormat take printf formats; a CString argument may be passed as it stands (it is
// handed to the formatter as its const char*), unlike a raw C variadic call.

#include "platform/base/cp932.h"
#include "platform/base/wintypes.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace hv::detail {
template <class T> decltype(auto) FormatArg(const T& v) {
    if constexpr (std::is_same_v<T, CString>)
        return static_cast<const char*>(v);
    else if constexpr (std::is_same_v<T, std::string>)
        return v.c_str();
    else
        return (v);
}
} // namespace hv::detail

class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    CString(const char* s, int length)
        : m_s(s ? std::string(s, length > 0 ? std::size_t(length) : 0) : std::string()) {}
    CString(const unsigned char* s) : CString(reinterpret_cast<const char*>(s)) {}
    explicit CString(char ch, int repeat = 1) : m_s(repeat > 0 ? std::size_t(repeat) : 0, ch) {}
    CString(std::string s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}

    // Access.
    int GetLength() const { return int(m_s.size()); }
    BOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // Index == length gives '\0'; beyond that throws std::out_of_range.
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    // Any integer index (a template, so that no index type is ambiguous with the pointer conversion).
    template <class I>
    requires std::is_integral_v<I>
    char operator[](I index) const { return GetAt(int(index)); }
    operator LPCTSTR() const { return m_s.c_str(); }
    LPCTSTR GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    std::string_view view() const { return m_s; }

    // Buffer: GetBuffer(n) gives room for at least n bytes and a terminator; ReleaseBuffer(-1)
    // takes the length up to the first '\0', ReleaseBuffer(n) sets it to n.
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void Preallocate(int length) { m_s.reserve(length > 0 ? std::size_t(length) : 0); }
    void Truncate(int length);

    // Assignment and concatenation.
    CString& operator=(const char* s) {
        m_s = s ? s : "";
        return *this;
    }
    CString& operator=(char ch) {
        m_s.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& s) {
        m_s += s.m_s;
        return *this;
    }
    CString& operator+=(const char* s) {
        if (s)
            m_s += s;
        return *this;
    }
    CString& operator+=(char ch) {
        m_s += ch;
        return *this;
    }
    void Append(const char* s, int length) { m_s.append(s, length > 0 ? std::size_t(length) : 0); }
    void Append(const char* s) { *this += s; }
    void AppendChar(char ch) { m_s += ch; }
    void SetString(const char* s, int length) { *this = CString(s, length); }
    void SetString(const char* s) { *this = s; }

    // Formatting (printf semantics of the C locale: "." in numbers). The id overloads take the format from
    // the string resources.
    template <class... Args> void Format(LPCTSTR format, const Args&... args) {
        FormatImpl(false, format, hv::detail::FormatArg(args)...);
    }
    template <class... Args> void Format(UINT formatId, const Args&... args) {
        CString f;
        f.LoadString(formatId);
        FormatImpl(false, f.GetString(), hv::detail::FormatArg(args)...);
    }
    template <class... Args> void AppendFormat(LPCTSTR format, const Args&... args) {
        FormatImpl(true, format, hv::detail::FormatArg(args)...);
    }
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormatV(LPCTSTR format, va_list args);

    // String resources of the current resource module (see resources.h). FALSE when unknown.
    BOOL LoadString(UINT id);

    // Sub-strings.
    CString Mid(int first) const { return Mid(first, GetLength() - (first < 0 ? 0 : first)); }
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR set) const;
    CString SpanExcluding(LPCTSTR set) const;
    // Next token after start (leading delimiters skipped); start becomes -1 after the last one.
    CString Tokenize(LPCTSTR delimiters, int& start) const;

    // Searches; -1 when not found or start is beyond the end.
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR set) const;

    // Changes; the counts returned are what the class library returns.
    int Replace(char oldCh, char newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(LPCTSTR set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(LPCTSTR set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(LPCTSTR set);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Comparisons: <0, 0, >0.
    int Compare(LPCTSTR other) const { return cp932::Compare(m_s, other ? other : ""); }
    int CompareNoCase(LPCTSTR other) const { return cp932::CompareNoCase(m_s, other ? other : ""); }
    int Collate(LPCTSTR other) const { return Compare(other); }
    int CollateNoCase(LPCTSTR other) const { return CompareNoCase(other); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
    friend bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
    friend bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_s); }

private:
    void FormatImpl(bool append, const char* format, ...);
    static bool FormatInto(std::string& out, LPCTSTR format, va_list args);
    bool InSet(std::size_t pos, std::string_view set) const;

    std::string m_s;
};

template <> struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

using CStringA = CString;
