/*
 * Scrambles a password by XOR with a four-byte key and carries the result as upper-case
 * hexadecimal text. CurrentKey chooses the key on every call: the default, unless the environment
 * variable holds exactly eight hexadecimal digits. Encryption XORs into a work buffer and then
 * writes two digits per byte. Decryption first parses every pair with ParseHexPair into a work
 * buffer and then XORs into the caller's buffer. Because XOR is its own inverse, both directions
 * share KrelXorTransform.
 */
#include "password/HV_KrelPassword.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace hv::krel {
namespace {

// The default key; a deployment that needs its own sets the environment variable instead.
constexpr unsigned char kDefaultKey[4] = {0x5A, 0xC3, 0x96, 0x3C};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// The default is written first, and the parsed bytes are copied only after all checks pass, so any
// rejected environment value leaves the default in force.
void CurrentKey(Key key) {
    for (int i = 0; i < 4; ++i)
        key[i] = kDefaultKey[i];
    const char* text = std::getenv(HV_KREL_PASSWORD_KEY_VARIABLE);
    if (!text)
        return;
    unsigned char parsed[4];
    for (int i = 0; i < 4; ++i) {
        // Both characters are checked before parsing, so a short value such as six digits fails at
        // i = 3 without reading past its NUL.
        if (text[2 * i] == '\0' || text[2 * i + 1] == '\0')
            return;
        int value = ParseHexPair(text[2 * i], text[2 * i + 1]);
        if (value < 0)
            return;
        parsed[i] = static_cast<unsigned char>(value);
    }
    // A ninth character rejects the value; only exactly eight digits are accepted.
    if (text[8] != '\0')
        return;
    for (int i = 0; i < 4; ++i)
        key[i] = parsed[i];
}

int KrelXorTransform(const unsigned char* source, int length, unsigned char* destination, int* outLength, int capacity,
                     const Key key) {
    if (!source || !destination || !outLength)
        return -1;
    if (length <= 0 || capacity <= 0)
        return -2;
    *outLength = 0;
    // Full blocks of four come first; for length 10 that is 8 bytes, then a rest of 2 that uses
    // key[0] and key[1], so byte n always uses key[n mod 4].
    int whole = length / 4 * 4;
    for (int i = 0; i < whole; i += 4) {
        // Capacity is checked before each block is written, so destination never receives more
        // than capacity bytes.
        if (*outLength + 4 > capacity)
            return -3;
        for (int k = 0; k < 4; ++k)
            destination[i + k] = source[i + k] ^ key[k];
        *outLength += 4;
    }
    int rest = length - whole;
    if (rest > 0) {
        if (*outLength + rest > capacity)
            return -3;
        for (int k = 0; k < rest; ++k)
            destination[whole + k] = source[whole + k] ^ key[k];
        *outLength += rest;
    }
    return 0;
}

int ParseHexPair(char high, char low) {
    int h = HexDigit(high);
    int l = HexDigit(low);
    if (h < 0 || l < 0)
        return -1;
    return h * 16 + l;
}

} // namespace hv::krel

extern "C" bool HV_KrelPW_Encryption(const unsigned char* plain, int plainLength, char* hexOut, int* hexLength,
                                     int hexCapacity) {
    // The text needs two characters per byte and its NUL.
    if (!plain || !hexOut || !hexLength || plainLength <= 0 || plainLength > (INT_MAX - 1) / 2)
        return false;
    // Two digits per byte plus the NUL: 5 bytes need a capacity of 11.
    if (hexCapacity < 2 * plainLength + 1)
        return false;
    hv::krel::Key key;
    hv::krel::CurrentKey(key);
    // The work buffer and the capacity passed are both 2 * plainLength, which exceeds the
    // plainLength bytes written, so the capacity check in the transform cannot fail here.
    std::vector<unsigned char> work(static_cast<size_t>(2 * plainLength));
    int done = 0;
    if (hv::krel::KrelXorTransform(plain, plainLength, work.data(), &done, 2 * plainLength, key) != 0)
        return false;
    static const char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < done; ++i) {
        // High nibble first, so 0x3F becomes "3F".
        hexOut[2 * i] = kDigits[work[i] >> 4];
        hexOut[2 * i + 1] = kDigits[work[i] & 0x0F];
    }
    hexOut[2 * done] = '\0';
    *hexLength = 2 * done;
    return true;
}

extern "C" bool HV_KrelPW_Decryption(const char* hex, int hexLength, unsigned char* plainOut, int* plainLength,
                                     int plainCapacity) {
    if (!hex || !plainOut || !plainLength || hexLength < 2)
        return false;
    // An odd last character is dropped: hexLength 7 gives 3 pairs.
    int count = hexLength / 2;
    if (plainCapacity < count)
        return false;
    std::vector<unsigned char> work(static_cast<size_t>(count));
    // Every pair is parsed before the key is applied, so a bad pair returns false with plainOut
    // untouched.
    for (int i = 0; i < count; ++i) {
        int value = hv::krel::ParseHexPair(hex[2 * i], hex[2 * i + 1]);
        if (value < 0)
            return false;
        work[i] = static_cast<unsigned char>(value);
    }
    hv::krel::Key key;
    hv::krel::CurrentKey(key);
    int done = 0;
    int rc = hv::krel::KrelXorTransform(work.data(), count, plainOut, &done, plainCapacity, key);
    *plainLength = count;
    return rc == 0;
}
