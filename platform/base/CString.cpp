/*
 * Implements the out-of-line members of CString over a std::string of CP932 bytes. Index arguments
 * either clamp or throw, as each member states. Searches and edits step through the text with
 * cp932::CharNext, so a match or a changed byte never starts on a trail byte. Formatting goes
 * through FormatInto, which first tries a 256-byte stack buffer and, when that is too small,
 * formats again into a heap buffer sized from the first pass's count.
 */
#include "platform/base/CString.h"

#include "platform/base/numtext.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The six C whitespace characters used by the argument-less Trim, TrimLeft and TrimRight.
constexpr std::string_view kWhitespace = " \t\n\v\f\r";

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

char CString::GetAt(int index) const {
    if (index < 0 || index > GetLength())
        throw std::out_of_range("CString::GetAt index out of range");
    return index == GetLength() ? '\0' : m_s[index];
}

void CString::SetAt(int index, char ch) {
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::SetAt index out of range");
    m_s[index] = ch;
}

LPTSTR CString::GetBuffer(int minLength) {
    // Only grows: a smaller minLength keeps the contents, and added bytes are zero.
    if (minLength > GetLength())
        m_s.resize(std::size_t(minLength), '\0');
    return m_s.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    m_s.resize(length > 0 ? std::size_t(length) : 0, '\0');
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        newLength = int(strnlen(m_s.data(), m_s.size()));
    m_s.resize(std::size_t(newLength), '\0');
}

void CString::Truncate(int length) {
    // A negative length, or one no shorter than the text, leaves the string as it is.
    if (length >= 0 && length < GetLength())
        m_s.resize(std::size_t(length));
}

void CString::FormatImpl(bool append, const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (append)
        AppendFormatV(format, args);
    else
        FormatV(format, args);
    va_end(args);
}

// Both format into a separate buffer first: an argument may be this string's own text. Numbers take
// "." whatever the user's locale.
void CString::FormatV(LPCTSTR format, va_list args) {
    // On a failed format, FormatV empties the string while AppendFormatV leaves it unchanged.
    std::string out;
    if (FormatInto(out, format, args))
        m_s.swap(out);
    else
        m_s.clear();
}

void CString::AppendFormatV(LPCTSTR format, va_list args) {
    std::string out;
    if (FormatInto(out, format, args))
        m_s += out;
}

bool CString::FormatInto(std::string& out, LPCTSTR format, va_list args) {
    if (!format)
        return false;
    va_list copy;
    // The first pass consumes its va_list, so it works on a copy and args stays usable for the
    // second pass. For a 300-byte result, the first pass truncates into the 256-byte buffer, out
    // grows to 301 for the terminator and is then cut back to 300.
    va_copy(copy, args);
    char small[256];
    const int n = hv::FormatV(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return false;
    if (std::size_t(n) < sizeof small) {
        out.assign(small, std::size_t(n));
        return true;
    }
    out.resize(std::size_t(n) + 1);
    hv::FormatV(out.data(), std::size_t(n) + 1, format, args);
    out.resize(std::size_t(n));
    return true;
}

CString CString::Mid(int first, int count) const {
    const int length = GetLength();
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first > length)
        return CString();
    // The sum is taken in long long to avoid int overflow. For "abcde", Mid(3, 10) cuts count to 2
    // and gives "de"; a first past the end gives an empty string.
    if (static_cast<long long>(first) + count > length)
        count = length - first;
    return CString(m_s.substr(std::size_t(first), std::size_t(count)));
}

CString CString::Left(int count) const {
    return CString(m_s.substr(0, std::size_t(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
    count = Clamp(count, 0, GetLength());
    // For "abcde", Right(2) takes substr(3), which is "de"; a count above the length gives the
    // whole string.
    return CString(m_s.substr(m_s.size() - std::size_t(count)));
}

CString CString::SpanIncluding(LPCTSTR set) const {
    return Left(int(cp932::SpanIncluding(m_s, set ? set : "")));
}

CString CString::SpanExcluding(LPCTSTR set) const {
    return Left(int(cp932::SpanExcluding(m_s, set ? set : "")));
}

CString CString::Tokenize(LPCTSTR delimiters, int& start) const {
    if (start < 0) {
        start = -1;
        return CString();
    }
    const std::string_view set = delimiters ? delimiters : "";
    // With no delimiters, the rest of the string from start is one token.
    if (set.empty()) {
        if (start < GetLength())
            return Mid(start);
    } else if (start < GetLength()) {
        const std::string_view rest = std::string_view(m_s).substr(std::size_t(start));
        const std::size_t including = cp932::SpanIncluding(rest, set);
        // Leading delimiters are skipped; if only delimiters remain, tokenizing ends. For "a,,b"
        // with ",": start 0 gives "a" and start 2; the next call skips one comma, gives "b" and
        // start 5; the next call returns empty with start -1.
        if (including < rest.size()) {
            const std::size_t excluding = cp932::SpanExcluding(rest.substr(including), set);
            const int from = start + int(including);
            start = from + int(excluding) + 1;
            return Mid(from, int(excluding));
        }
    }
    start = -1;
    return CString();
}

int CString::Find(char ch, int start) const {
    // start equal to the length is rejected here, while the substring overload accepts it.
    if (start < 0 || start >= GetLength())
        return -1;
    const std::size_t pos = cp932::FindChar(m_s, ch, std::size_t(start));
    return pos == cp932::npos ? -1 : int(pos);
}

int CString::Find(LPCTSTR sub, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    const std::size_t pos = cp932::FindString(m_s, sub ? sub : "", std::size_t(start));
    return pos == cp932::npos ? -1 : int(pos);
}

int CString::ReverseFind(char ch) const {
    const std::size_t pos = cp932::ReverseFindChar(m_s, ch);
    return pos == cp932::npos ? -1 : int(pos);
}

int CString::FindOneOf(LPCTSTR set) const {
    const std::size_t pos = cp932::FindOneOf(m_s, set ? set : "");
    return pos == cp932::npos ? -1 : int(pos);
}

int CString::Replace(char oldCh, char newCh) {
    if (oldCh == newCh)
        return 0;
    int count = 0;
    for (std::size_t pos = 0; pos < m_s.size(); pos = cp932::CharNext(m_s, pos))
        if (m_s[pos] == oldCh && cp932::CharNext(m_s, pos) == pos + 1) {
            m_s[pos] = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    const std::string_view from = oldText ? oldText : "";
    const std::string_view to = newText ? newText : "";
    if (from.empty())
        return 0;
    std::string out;
    int count = 0;
    std::size_t done = 0;
    for (;;) {
        // The search resumes after each match, so replacing "aa" with "a" in "aaaa" counts 2 and
        // gives "aa". out replaces the text only when something matched.
        const std::size_t pos = cp932::FindString(m_s, from, done);
        if (pos == cp932::npos)
            break;
        out.append(m_s, done, pos - done);
        out.append(to);
        done = pos + from.size();
        ++count;
    }
    if (count) {
        out.append(m_s, done);
        m_s.swap(out);
    }
    return count;
}

int CString::Remove(char ch) {
    std::string out;
    int count = 0;
    for (std::size_t pos = 0; pos < m_s.size();) {
        const std::size_t next = cp932::CharNext(m_s, pos);
        // Only single-byte characters are removed; double-byte characters are copied whole.
        if (next == pos + 1 && m_s[pos] == ch)
            ++count;
        else
            out.append(m_s, pos, next - pos);
        pos = next;
    }
    m_s.swap(out);
    return count;
}

int CString::Insert(int index, char ch) {
    m_s.insert(std::size_t(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text) {
    if (text)
        m_s.insert(std::size_t(Clamp(index, 0, GetLength())), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0)
        index = 0;
    if (count < 0)
        count = 0;
    const int length = GetLength();
    // An index past the end makes count negative, so nothing is erased.
    if (static_cast<long long>(index) + count > length)
        count = length - index;
    if (count > 0)
        m_s.erase(std::size_t(index), std::size_t(count));
    return GetLength();
}

// True only when every byte of the character at pos (one or two bytes) is matched by the set.
bool CString::InSet(std::size_t pos, std::string_view set) const {
    const std::size_t next = cp932::CharNext(m_s, pos);
    return cp932::SpanIncluding(std::string_view(m_s).substr(pos, next - pos), set) == next - pos;
}

CString& CString::TrimLeft(LPCTSTR set) {
    const std::string_view s = set ? set : "";
    if (!s.empty())
        m_s.erase(0, cp932::SpanIncluding(m_s, s));
    return *this;
}

CString& CString::TrimRight(LPCTSTR set) {
    const std::string_view s = set ? set : "";
    if (s.empty())
        return *this;
    std::size_t keep = 0;
    // The scan runs forward because a trail byte cannot be recognised walking backward; keep ends
    // up at the end of the last character not in the set.
    for (std::size_t pos = 0; pos < m_s.size(); pos = cp932::CharNext(m_s, pos))
        if (!InSet(pos, s))
            keep = cp932::CharNext(m_s, pos);
    m_s.resize(keep);
    return *this;
}

CString& CString::Trim(LPCTSTR set) {
    // Trims the right end first, then the left.
    return TrimRight(set).TrimLeft(set);
}

CString& CString::TrimLeft() {
    return TrimLeft(kWhitespace.data());
}
CString& CString::TrimRight() {
    return TrimRight(kWhitespace.data());
}
CString& CString::Trim() {
    return Trim(kWhitespace.data());
}

CString& CString::TrimLeft(char ch) {
    // A one-character set made from ch, ending in its NUL.
    const char set[2] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(char ch) {
    const char set[2] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::Trim(char ch) {
    const char set[2] = {ch, '\0'};
    return Trim(set);
}

CString& CString::MakeUpper() {
    // Only ASCII letters change; double-byte characters are left alone.
    cp932::MakeUpperAscii(m_s);
    return *this;
}

CString& CString::MakeLower() {
    cp932::MakeLowerAscii(m_s);
    return *this;
}

CString& CString::MakeReverse() {
    std::string out(m_s.size(), '\0');
    std::size_t end = m_s.size();
    // Reverses characters rather than bytes: each double-byte pair is copied to its mirrored place
    // with its bytes in their original order.
    for (std::size_t pos = 0; pos < m_s.size();) {
        const std::size_t next = cp932::CharNext(m_s, pos);
        end -= next - pos;
        std::copy(m_s.begin() + pos, m_s.begin() + next, out.begin() + end);
        pos = next;
    }
    m_s.swap(out);
    return *this;
}
