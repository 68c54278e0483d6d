/*
 * Exercises the exported password cipher and its inner XOR transform. Encrypt turns plain bytes
 * into uppercase hex, two digits per byte, and Decrypt turns hex back into bytes, each bounded by
 * a caller-given capacity. The tests pin down the round trip, the four-byte repeating key, the
 * refusals, the key taken from an environment variable and the transform's return codes. The key
 * test sets and then unsets the variable, so the other tests run with the default key.
 */
#include "password/HV_KrelPassword.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The default capacity of 25 fits the longest case used here: 12 bytes give 24 hex digits plus the
// terminating NUL. A refused call is reported as "<fail>".
std::string Encrypt(const std::string& plain, int capacity = 25) {
    char hex[64] = "";
    int length = -1;
    if (!HV_KrelPW_Encryption(reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()), hex, &length,
                              capacity))
        return "<fail>";
    EXPECT_EQ(length, int(std::strlen(hex)));
    return hex;
}

// The default capacity of 12 counts output bytes, with no terminator, so 24 hex digits fit
// exactly.
std::string Decrypt(const std::string& hex, int capacity = 12) {
    unsigned char plain[64] = {};
    int length = -1;
    if (!HV_KrelPW_Decryption(hex.data(), int(hex.size()), plain, &length, capacity))
        return "<fail>";
    return std::string(reinterpret_cast<char*>(plain), size_t(length));
}

TEST(KrelPassword, RoundTripsEveryLengthTheCallersUse) {
    const std::string source = "Ab3$\x81\x40xyz\xFF\x01q";
    // Lengths 1 to 12 over a source that includes non-ASCII and control bytes, so no byte value is
    // treated specially.
    for (size_t n = 1; n <= 12; ++n) {
        std::string plain = source.substr(0, n);
        std::string hex = Encrypt(plain);
        ASSERT_EQ(hex.size(), 2 * n);
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
        EXPECT_EQ(Decrypt(hex), plain) << n;
    }
}

TEST(KrelPassword, ByteNIsScrambledWithKeyByteNMod4) {
    // XOR with zero bytes leaves the key bytes unchanged, so the hex shows the key directly.
    const std::string zeros(5, '\0');
    std::string hex = Encrypt(zeros);
    ASSERT_EQ(hex.size(), 10u);
    // Zero bytes show the key itself: the fifth byte repeats the first key byte.
    EXPECT_EQ(hex.substr(8, 2), hex.substr(0, 2));
    EXPECT_NE(hex.substr(0, 8), "00000000");
}

// Capacity counts the hex digits plus the NUL: six bytes need 12 + 1 = 13, so 12 is refused and 13
// is accepted, and an empty input is refused whatever the room.
TEST(KrelPassword, RefusesWhatItCannotHold) {
    struct Case {
        const char* what;
        std::string plain;
        int capacity;
    } cases[] = {
        {"no room for the NUL", "abcdef", 12},
        {"empty password", "", 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encrypt(c.plain, c.capacity), "<fail>") << c.what;
    EXPECT_NE(Encrypt("abcdef", 13), "<fail>");
}

// The buffer holds exactly four digits plus a NUL, so two bytes fill it completely.
TEST(KrelPassword, WritesFromTheStartOfTheBufferWhateverItHeld) {
    // A buffer that still holds old text must not be appended to (that would overrun it).
    char hex[5] = "XXXX";
    int length = 0;
    const unsigned char plain[2] = {1, 2};
    ASSERT_TRUE(HV_KrelPW_Encryption(plain, 2, hex, &length, 5));
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::strlen(hex), 4u);
}

TEST(KrelPassword, DecryptionInputs) {
    std::string hex = Encrypt("secret123456");
    std::string lower = hex;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Decrypt(lower), "secret123456");
    // Hex digits are read in pairs, and a trailing single digit is dropped, so 25 digits decode
    // like 24.
    EXPECT_EQ(Decrypt(hex + "7"), "secret123456") << "an odd last character is ignored";
    EXPECT_EQ(Decrypt(hex, 11), "<fail>") << "capacity below the byte count";
    EXPECT_EQ(Decrypt("A"), "<fail>");
    EXPECT_EQ(Decrypt(""), "<fail>");
    EXPECT_EQ(Decrypt("G0"), "<fail>") << "not a hexadecimal digit";
}

TEST(KrelPassword, KeyComesFromTheSettingWhenValid) {
    std::string withDefault = Encrypt(std::string(4, '\0'));
    // With the key set to bytes 01 02 03 04, four zero bytes encrypt to exactly that key, which
    // shows the variable is used.
    ASSERT_EQ(setenv(HV_KREL_PASSWORD_KEY_VARIABLE, "01020304", 1), 0);
    EXPECT_EQ(Encrypt(std::string(4, '\0')), "01020304");
    EXPECT_EQ(Decrypt("01020304"), std::string(4, '\0'));
    for (const char* bad : {"0102030", "010203040", "0102030Z", ""}) {
        setenv(HV_KREL_PASSWORD_KEY_VARIABLE, bad, 1);
        EXPECT_EQ(Encrypt(std::string(4, '\0')), withDefault) << "malformed setting '" << bad << "' keeps the default";
    }
    unsetenv(HV_KREL_PASSWORD_KEY_VARIABLE);
}

TEST(KrelPassword, TransformAnswers) {
    hv::krel::Key key = {1, 2, 3, 4};
    unsigned char in[6] = {0, 0, 0, 0, 0, 0}, out[6] = {};
    int n = -1;
    // The return codes are -1 for a null input, -2 for zero length and -3 for too little room.
    // After the -3, n still reports the four bytes of the first full key group. Byte 4 of zeros
    // then comes out as key[0] = 1 and byte 5 as key[1] = 2.
    EXPECT_EQ(hv::krel::KrelXorTransform(nullptr, 6, out, &n, 6, key), -1);
    EXPECT_EQ(hv::krel::KrelXorTransform(in, 0, out, &n, 6, key), -2);
    EXPECT_EQ(hv::krel::KrelXorTransform(in, 6, out, &n, 5, key), -3);
    EXPECT_EQ(n, 4) << "the whole group already done is kept";
    EXPECT_EQ(hv::krel::KrelXorTransform(in, 6, out, &n, 6, key), 0);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(out[4], 1);
    EXPECT_EQ(out[5], 2);
}

} // namespace
