#pragma once
// The checks of what a user types on the user information and form print pages, and the stored
// forms of their passwords: plain functions, so that each rule can be tried from a table. A check
// answers the message to show, or an empty text when the input is accepted.

#include "platform/base/afx.h"

namespace jobpages {

inline constexpr int kSecurityPasswordMinimum = 5;
inline constexpr int kFieldPasswordMaximum = 31;
inline constexpr int kAuthPasswordMinimum = 4;
inline constexpr int kAuthPasswordMaximum = 12;
inline constexpr int kFormNumberMinimum = 1;
inline constexpr int kFormNumberMaximum = 500;

// The security-print password: empty passes only while security print is off; otherwise at least
// five characters ("%d文字以上入力してください。" with 5).
CString CheckSecurityPassword(const CString& password, BOOL securityOn);

// A list of addresses separated by ";", "," or TAB. Empty pieces are skipped; a piece with a byte
// outside printable ASCII, or of spaces only, is refused; at least one piece must remain. Nothing
// else of an address is checked.
bool IsMailAddressListValid(const CString& text);

// The typed user id: not needed while authentication is off and the id is empty, nor when the login
// name is used (source 0).
bool IsUserIdAccepted(const CString& userId, BOOL authenticationOn, int sourceIndex);

// The authentication password: empty, or at least four characters.
bool IsAuthPasswordAccepted(const CString& password);

// The authentication password as the record keeps it: upper-case hexadecimal text from the password
// cipher, two digits per byte; the empty password is the empty text.
CString EncipherAuthPassword(const CString& plain);
// The password of a stored text. A damaged text (odd length, a character that is no hexadecimal
// digit, more digits than 12 bytes give) reads as the empty password.
CString DecipherAuthPassword(const CString& stored);

// The security-print and form passwords as the record keeps them: the record's scramble, whose text
// differs from store to store. A password longer than the field holds is cut first.
CString ScrambleFieldPassword(const CString& plain);
CString UnscrambleFieldPassword(const CString& stored);

// The form password: passes while its box is disabled, or empty unless a registered form is used
// (choice 1); otherwise 5 to 31 printable characters (messages 10012 and 18536).
CString CheckFormPassword(const CString& password, BOOL enabled, int mergeChoice);
// The registration number as typed: its leading number (an empty text counts 0), and whether it lies
// in 1-500.
int ParseFormNumber(const CString& text);
bool IsFormNumberInRange(int number);

} // namespace jobpages
