#pragma once
// The reversible scramble of the password fields USR_SCPS and SP_FMPAS: a password is stored as
// lower-case hexadecimal text (two digits of a start value, then two digits per byte). This is not
// encryption; it only keeps the password from being read at a glance.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ddb {

// The longest password whose scrambled text (2 + 2 × length characters) fits the 65-byte fields.
inline constexpr std::size_t kMaxScrambledPasswordBytes = 31;
inline constexpr std::size_t kPasswordScrambleKeyLength = 20;

// The scramble key: 20 printable ASCII characters, the same for both directions. It has a built-in
// default; texts stored by earlier runs stay readable as long as the key is not changed.
std::string PasswordScrambleKey();
// Replaces the key; false (and no change) unless the text is 20 printable ASCII characters.
bool SetPasswordScrambleKey(std::string_view key);
std::string_view DefaultPasswordScrambleKey();

// Milliseconds since an arbitrary start, which vary the start value of each scramble. Tests inject a
// fixed source; an empty function restores the clock.
void SetScrambleTickSource(std::function<std::uint32_t()> source);

// Whether a password can be stored in a password field: at most 31 bytes. Entry fields refuse longer
// passwords rather than letting the field cut the scrambled text.
bool IsStorablePassword(std::string_view plain);

// Scrambled text of plain (a C string: it ends at a NUL); nothing for an absent argument and for a password longer than
// kMaxScrambledPasswordBytes, which its field could not hold whole. Each call varies the next start
// value.
std::optional<std::string> ScramblePassword(const char* plain);
std::optional<std::string> ScramblePassword(std::string_view plain);

// The password of a scrambled text; nothing for an absent argument. Texts shorter than 3 characters
// give the empty password. Uses only the text and the key.
std::optional<std::string> UnscramblePassword(const char* scrambled);
std::string UnscramblePassword(std::string_view scrambled);

} // namespace ddb
