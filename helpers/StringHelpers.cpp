/*
 * Implements the text helpers over code page 932 bytes. Searching, cutting and character walking
 * go through the cp932 routines rather than plain byte scans. Fixed texts and messages are loaded
 * from the string resources by id through LoadText. The path helpers build on the hv program and
 * resource-module queries, and no function keeps state between calls.
 */
#include "helpers/StringHelpers.h"

#include <cstdlib>
#include <cstring>

namespace {

enum : UINT {
    kIdsMinimumLength = 10012,
    kIdsOn = 18900,
    kIdsOff = 18901,
    kIdsNoCoverPrint = 18522,
    kIdsCoverPrint = 18523,
    kIdsLabelValueSeparator = 18526,
    kIdsFullWidthColon = 18530,
    kIdsInvalidCharacter = 18536,
};

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// These are the six characters isspace treats as blank in the C locale. Bytes of 0x80 and above
// are never blank, so lead and trail bytes are never trimmed.
bool IsSingleByteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

CString GetDelimitedField(const CString& text, int index, char separator) {
    const std::string_view s = text.view();
    std::size_t start = 0;
    // Each of the index rounds steps past one separator. For "a,,b" with index 2, the commas at 1
    // and 2 move start to 3, and the field is "b".
    for (int i = 0; i < index; ++i) {
        if (start >= s.size())
            return CString();
        const std::size_t sep = cp932::FindChar(s, separator, start);
        if (sep == cp932::npos)
            return CString();
        start = sep + 1;
    }
    // A text ending in a separator has no field after it: "a," with index 1 gives start 2, which
    // equals the size, and answers empty.
    if (start >= s.size())
        return CString();
    std::size_t end = cp932::FindChar(s, separator, start);
    if (end == cp932::npos)
        end = s.size();
    return CString(s.substr(start, end - start));
}

int GetDelimitedFieldInt(const CString& text, int index, char separator) {
    const CString field = GetDelimitedField(text, index, separator);
    std::string_view s = field.view();
    while (!s.empty() && IsSingleByteSpace(s.front()))
        s.remove_prefix(1);
    // A trailing blank can never be the trail byte of a pair (trail bytes start at 0x40).
    while (!s.empty() && IsSingleByteSpace(s.back()))
        s.remove_suffix(1);
    if (s.empty())
        return 0;
    // The copy gives atoi the terminating null that a string_view lacks. atoi stops at the first
    // non-digit, so " 12ab " reads as 12.
    return std::atoi(std::string(s).c_str());
}

int CountCommaFields(const CString& text) {
    const std::string_view s = text.view();
    if (s.empty())
        return 0;
    // One field more than commas: "a,,b" finds commas at 1 and 2 and counts 3.
    int count = 1;
    for (std::size_t pos = cp932::FindChar(s, ','); pos != cp932::npos; pos = cp932::FindChar(s, ',', pos + 1))
        ++count;
    return count;
}

CString TruncateDbcsSafe(const CString& text, int maxBytes) {
    if (maxBytes <= 0)
        return CString();
    if (text.GetLength() <= maxBytes)
        return text;
    // The cut length comes from SafeCutLength, so the result can be shorter than maxBytes when the
    // limit falls inside a double-byte character.
    return CString(text.view().substr(0, cp932::SafeCutLength(text.view(), std::size_t(maxBytes))));
}

BOOL IsDbcsLeadByteAt(const CString& text, int position) {
    if (position < 0 || position >= text.GetLength())
        return FALSE;
    const std::string_view s = text.view();
    // The boundary test scans from the start of the text, because a trail byte can hold the same
    // value as a lead byte and the byte alone cannot tell them apart.
    return cp932::IsCharBoundary(s, std::size_t(position)) &&
           cp932::IsLeadByte(static_cast<unsigned char>(s[position]));
}

CString CutFirstToken(CString& text, LPCTSTR separator) {
    // A null separator counts as empty and hands back the whole text.
    const std::size_t sepLength = separator ? std::strlen(separator) : 0;
    if (sepLength == 0) {
        CString all = text;
        text.Empty();
        return all;
    }
    // One pass over the text, whatever it holds: every step below moves forward.
    const std::string_view sep(separator, sepLength);
    const std::string_view s = text.view();
    std::size_t begin = 0;
    // Runs of leading separators are skipped: with "::" and "::::a::b", begin moves to 4.
    while (s.substr(begin, sepLength) == sep)
        begin += sepLength;
    // The backslash characters right in front of pos; a backslash byte that is the second byte of a
    // double-byte character escapes nothing, and walking by characters never counts one.
    std::size_t backslashes = 0;
    for (std::size_t pos = begin; pos < s.size(); pos = cp932::CharNext(s, pos)) {
        // An even count means the backslashes pair off among themselves, so the separator is real.
        // "a\\::b" ends the token before "::", while "a\::b" does not.
        if (s.compare(pos, sepLength, sep) == 0 && backslashes % 2 == 0) {
            CString token(s.substr(begin, pos - begin));
            token.Replace(CString('\\') + CString(separator), separator);
            token.Replace("\\\\", "\\");
            // text keeps only what follows the separator; separators leading that rest are dropped
            // by the next call.
            text = CString(s.substr(pos + sepLength));
            return token;
        }
        // A backslash extends the run only as a single-byte character, one whose next character
        // starts one byte on. Any other character resets the count to 0.
        backslashes = s[pos] == '\\' && cp932::CharNext(s, pos) == pos + 1 ? backslashes + 1 : 0;
    }
    // With no unescaped separator, the rest is answered without any unescaping.
    CString rest(s.substr(begin));
    text.Empty();
    return rest;
}

CString ValidateInputText(const CString& text, int minLength, int /*maxLength*/, BOOL allowEmpty) {
    CString message;
    // An empty text is judged by allowEmpty alone, before the length check, so allowEmpty lets it
    // pass even with minLength above 0.
    if (text.IsEmpty()) {
        if (!allowEmpty)
            message.Format(LoadText(kIdsMinimumLength), minLength);
        return message;
    }
    if (text.GetLength() < minLength) {
        message.Format(LoadText(kIdsMinimumLength), minLength);
        return message;
    }
    // Every byte must lie in 32..126, so any double-byte character gets the invalid-character
    // message.
    for (char c : text.view()) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 32 || b > 126)
            return LoadText(kIdsInvalidCharacter);
    }
    return message;
}

CString MakeModuleFolderPath(LPCTSTR name) {
    const CString program = hv::GetProgramPath();
    if (program.IsEmpty())
        return CString();
    CString path;
    // A null name gives the folder alone.
    path.Format("%s%s", static_cast<LPCTSTR>(hv::GetPathFolder(program)), name ? name : "");
    return path;
}

void AdjustPathToResourceFolder(CString& path) {
    const std::string resourceModule = hv::GetResourceModule();
    if (resourceModule.empty())
        return;
    // A module's English set stands for the satellite library named after the module plus "ENU".
    std::string resourceBase = resourceModule;
    if (hv::GetModuleResourceLanguage(resourceModule) == hv::kLanguageEnglish)
        resourceBase += hv::kLanguageEnglish;
    const std::string programBase = hv::GetProgramModuleName();
    if (programBase.empty() || resourceBase == programBase)
        return;
    // Only a resource name that extends the program name qualifies. With program "job" and
    // resource base "jobENU" the suffix is "ENU"; a different or shorter name leaves path
    // unchanged.
    if (resourceBase.size() <= programBase.size() || resourceBase.compare(0, programBase.size(), programBase) != 0)
        return;

    char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, fname[_MAX_FNAME] = {}, ext[_MAX_EXT] = {};
    _splitpath(path, drive, dir, fname, ext);
    // A path with no base name, such as one ending in a separator, is left as it is.
    if (fname[0] == '\0')
        return;
    // With suffix "ENU", "C:\dir\opt.ini" becomes "C:\dir\optENU.ini".
    const std::string newBase = std::string(fname) + resourceBase.substr(programBase.size());
    // A base name over 255 bytes leaves path unchanged.
    if (newBase.size() > 255)
        return;
    // Rebuilt by hand: the folder keeps the separator it was written with.
    path = CString(drive) + dir + newBase.c_str() + ext;
}

CString GetOnOffText(BOOL on) {
    return LoadText(on ? kIdsOn : kIdsOff);
}

CString GetCoverPrintText(BOOL on) {
    return LoadText(on ? kIdsCoverPrint : kIdsNoCoverPrint);
}

CString FormatLabelValueText(const CString& prefix, const CString& label, const CString& value) {
    CString cleaned = label;
    const CString colon = LoadText(kIdsFullWidthColon);
    // The colon is removed only when its resource text is non-empty.
    if (!colon.IsEmpty())
        cleaned.Replace(colon, "");
    return prefix + cleaned + LoadText(kIdsLabelValueSeparator) + value;
}
