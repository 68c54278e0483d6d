#pragma once
// Reversible scrambling of a short password into upper-case hexadecimal text, so that it can be
// kept among a job's options, and back.

// Environment variable that replaces the 4-byte key: eight hexadecimal digits, first key byte first.
// Texts written with one key can be read back only with the same key.
#define HV_KREL_PASSWORD_KEY_VARIABLE "HV_KREL_PASSWORD_KEY"

extern "C" {

// Scrambles plainLength bytes of plain and writes them as "%02X" pairs, NUL-terminated, from the start
// of hexOut; *hexLength receives 2 * plainLength. Fails (false) for an empty password or when
// hexCapacity leaves no room for the text and its NUL.
bool HV_KrelPW_Encryption(const unsigned char* plain, int plainLength, char* hexOut, int* hexLength, int hexCapacity);

// Reads hexLength / 2 pairs of hexadecimal digits (either case; an odd last character is ignored) and
// unscrambles them into plainOut without a NUL; *plainLength receives the byte count. Fails (false)
// when fewer than one pair is given, plainCapacity is too small, or a pair holds a non-hex character.
bool HV_KrelPW_Decryption(const char* hex, int hexLength, unsigned char* plainOut, int* plainLength, int plainCapacity);
}

namespace hv::krel {

using Key = unsigned char[4];

// The key in force: the environment setting when it holds eight hexadecimal digits, else the default.
void CurrentKey(Key key);

// XOR of byte n with key byte (n mod 4), its own inverse. 0 on success; -1 null pointer, -2 length or
// capacity not positive, -3 capacity too small (outLength keeps the bytes already done).
int KrelXorTransform(const unsigned char* source, int length, unsigned char* destination, int* outLength, int capacity,
                     const Key key);

// The value of one pair of hexadecimal digits, or -1 when either character is no hexadecimal digit.
int ParseHexPair(char high, char low);

} // namespace hv::krel
