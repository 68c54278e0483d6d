/*
 * Checks what is typed on the user information and form print pages, and converts their passwords
 * to and from the forms the record keeps. The authentication password goes through the hexadecimal
 * password cipher. The security-print and form passwords go through the record's scramble. Each
 * text is cut to its field's maximum before it is converted.
 */
#include "pages/job/PageTextChecks.h"

#include "helpers/StringHelpers.h"
#include "optionmodel/PasswordScrambler.h"
#include "password/HV_KrelPassword.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace jobpages {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsSeparator(char c) {
    return c == ';' || c == ',' || c == '\t';
}

} // namespace

CString CheckSecurityPassword(const CString& password, BOOL securityOn) {
    // An empty password with security on is not accepted here; it falls through to the length
    // check below.
    if (password.IsEmpty() && !securityOn)
        return CString();
    // Five or more characters pass without further checks; a shorter text gets whatever
    // ValidateInputText answers.
    if (password.GetLength() >= kSecurityPasswordMinimum)
        return CString();
    return ValidateInputText(password, kSecurityPasswordMinimum, kFieldPasswordMaximum, FALSE);
}

bool IsMailAddressListValid(const CString& text) {
    const std::string list = text.str();
    bool taken = false;
    std::size_t start = 0;
    // The condition `<=` lets the piece after the last separator be examined. For "a;;b" the
    // pieces are "a", "" (skipped) and "b", and start ends at 5, past the size of 4.
    while (start <= list.size()) {
        std::size_t end = start;
        while (end < list.size() && !IsSeparator(list[end]))
            ++end;
        if (end > start) {
            bool onlySpaces = true;
            for (std::size_t i = start; i < end; ++i) {
                const unsigned char c = static_cast<unsigned char>(list[i]);
                // Any control byte, or any byte above '~', refuses the whole list at once.
                if (c < 0x20 || c > 0x7E)
                    return false;
                if (c != ' ')
                    onlySpaces = false;
            }
            if (onlySpaces)
                return false;
            taken = true;
        }
        // Steps past the separator; a trailing separator leaves one empty piece that is skipped.
        start = end + 1;
    }
    return taken;
}

bool IsUserIdAccepted(const CString& userId, BOOL authenticationOn, int sourceIndex) {
    if (userId.IsEmpty() && !authenticationOn)
        return true;
    if (sourceIndex == 0)
        return true;
    return !userId.IsEmpty();
}

bool IsAuthPasswordAccepted(const CString& password) {
    return password.IsEmpty() || password.GetLength() >= kAuthPasswordMinimum;
}

CString EncipherAuthPassword(const CString& plain) {
    // Only the first 12 bytes are enciphered.
    const std::string bytes = plain.str().substr(0, kAuthPasswordMaximum);
    if (bytes.empty())
        return CString();
    // Room for two hex digits per byte plus the terminator.
    char hex[2 * kAuthPasswordMaximum + 1] = {};
    int hexLength = 0;
    // A failed cipher, or a length that leaves no room for the terminator, yields the empty text.
    if (!HV_KrelPW_Encryption(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), hex, &hexLength,
                              int(sizeof hex)) ||
        hexLength < 0 || hexLength >= int(sizeof hex))
        return CString();
    hex[hexLength] = '\0';
    return CString(hex);
}

CString DecipherAuthPassword(const CString& stored) {
    const std::string hex = stored.str();
    // Rejects any text that cannot be the hex form of 1 to 12 bytes, before the decipher sees it.
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * std::size_t(kAuthPasswordMaximum))
        return CString();
    for (char c : hex)
        if (!IsHexDigit(c))
            return CString();
    unsigned char plain[kAuthPasswordMaximum] = {};
    int plainLength = 0;
    if (!HV_KrelPW_Decryption(hex.c_str(), int(hex.size()), plain, &plainLength, kAuthPasswordMaximum) ||
        plainLength < 0 || plainLength > kAuthPasswordMaximum)
        return CString();
    std::string text(reinterpret_cast<const char*>(plain), std::size_t(plainLength));
    // The plain text ends at its first NUL; with no NUL, npos keeps all of it.
    text = text.substr(0, text.find('\0'));
    return CString(text.c_str());
}

CString ScrambleFieldPassword(const CString& plain) {
    const std::string bytes = plain.str().substr(0, kFieldPasswordMaximum);
    const std::optional<std::string> scrambled = ddb::ScramblePassword(std::string_view(bytes));
    return scrambled ? CString(scrambled->c_str()) : CString();
}

CString UnscrambleFieldPassword(const CString& stored) {
    return CString(ddb::UnscramblePassword(std::string_view(LPCTSTR(stored))).c_str());
}

CString CheckFormPassword(const CString& password, BOOL enabled, int mergeChoice) {
    // Only an enabled box with a non-empty password, or with a registered form chosen (1), reaches
    // validation.
    if (!enabled || (password.IsEmpty() && mergeChoice != 1))
        return CString();
    return ValidateInputText(password, kSecurityPasswordMinimum, kFieldPasswordMaximum, TRUE);
}

int ParseFormNumber(const CString& text) {
    // atoi reads the leading digits; "12ab" gives 12, and empty or non-numeric text gives 0, which
    // IsFormNumberInRange refuses.
    return atoi(text);
}

bool IsFormNumberInRange(int number) {
    return number >= kFormNumberMinimum && number <= kFormNumberMaximum;
}

} // namespace jobpages
