/*
 * Turns a password into a text of lowercase hex pairs and back, using a 20-character key. The
 * first pair is a start value taken from a millisecond tick plus the previous scramble's last
 * value. Each further pair is built from the previous pair's value, the plain byte and a key
 * character, and unscrambling undoes this with the previous pair's value. The key and the tick
 * source are shared under one mutex, and the chain value is an atomic. Output is 2 + 2n characters
 * for n bytes.
 */
#include "optionmodel/PasswordScrambler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>

namespace ddb {

namespace {

constexpr std::string_view kDefaultKey = "q7Vx2LmR9dKt4WcZ8pNs";
static_assert(kDefaultKey.size() == kPasswordScrambleKeyLength);

std::mutex g_settingsLock;
// The key used by both directions. It stays at the default until SetPasswordScrambleKey accepts a
// replacement.
std::string g_key(kDefaultKey);
// When this is empty, Ticks falls back to the steady clock.
std::function<std::uint32_t()> g_tickSource;
// Each scramble leaves its last output value here and the next one adds it to its start value.
std::atomic<std::uint32_t> g_chain{0};

// A set source is called while the mutex is held. The clock's milliseconds are truncated to 32
// bits.
std::uint32_t Ticks() {
    {
        std::lock_guard<std::mutex> lock(g_settingsLock);
        if (g_tickSource)
            return g_tickSource();
    }
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string KeyCopy() {
    std::lock_guard<std::mutex> lock(g_settingsLock);
    return g_key;
}

// Any character that is not a hex digit gives -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Two characters read as a base-16 number that stops at the first character that is not a digit.
unsigned ReadPair(char first, char second) {
    // For example "7g" reads as 7 and "g7" reads as 0.
    const int hi = HexDigit(first);
    if (hi < 0)
        return 0;
    const int lo = HexDigit(second);
    return lo < 0 ? static_cast<unsigned>(hi) : static_cast<unsigned>(hi * 16 + lo);
}

// Writes only the low 8 bits. Scrambled values stay within 0..255, since they are below 255 before
// the XOR with a character of at most 0x7E.
void AppendHex(std::string& out, unsigned v) {
    static const char digits[] = "0123456789abcdef";
    out += digits[(v >> 4) & 0xF];
    out += digits[v & 0xF];
}

} // namespace

std::string PasswordScrambleKey() {
    std::lock_guard<std::mutex> lock(g_settingsLock);
    return g_key;
}

std::string_view DefaultPasswordScrambleKey() {
    return kDefaultKey;
}

// A rejected key leaves the current key unchanged. Every character must be printable ASCII
// (0x20..0x7E).
bool SetPasswordScrambleKey(std::string_view key) {
    if (key.size() != kPasswordScrambleKeyLength)
        return false;
    for (char c : key)
        if (c < 0x20 || c > 0x7E)
            return false;
    std::lock_guard<std::mutex> lock(g_settingsLock);
    g_key.assign(key);
    return true;
}

void SetScrambleTickSource(std::function<std::uint32_t()> source) {
    std::lock_guard<std::mutex> lock(g_settingsLock);
    g_tickSource = std::move(source);
}

bool IsStorablePassword(std::string_view plain) {
    return plain.size() <= kMaxScrambledPasswordBytes;
}

std::optional<std::string> ScramblePassword(std::string_view plain) {
    // find returns npos when there is no NUL, and min then keeps the whole text.
    plain = plain.substr(0, std::min(plain.size(), plain.find('\0')));
    if (!IsStorablePassword(plain))
        return std::nullopt;
    const std::string key = KeyCopy();
    // Ranges 0..254. Example: start 10, plain 'A' (65) and a key byte 48 give (75 % 255) ^ 48 =
    // 123, so the output is "0a7b".
    std::uint32_t v = (Ticks() + g_chain.load()) % 255u;
    std::string out;
    out.reserve(2 + 2 * plain.size());
    AppendHex(out, v);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<unsigned char>(plain[i]);
        v = ((v + c) % 255u) ^ static_cast<unsigned char>(key[i % key.size()]);
        AppendHex(out, v);
    }
    // The last value feeds the start value of the next call.
    g_chain.store(v);
    return out;
}

std::optional<std::string> ScramblePassword(const char* plain) {
    if (!plain)
        return std::nullopt;
    return ScramblePassword(std::string_view(plain));
}

std::string UnscramblePassword(std::string_view t) {
    t = t.substr(0, std::min(t.size(), t.find('\0')));
    // Texts shorter than 3 characters hold no password byte and give an empty result.
    if (t.size() < 3)
        return {};
    const std::string key = KeyCopy();
    // A trailing single digit is read together with the terminator.
    auto at = [&](std::size_t i) { return i < t.size() ? t[i] : '\0'; };
    unsigned prev = ReadPair(t[0], t[1]);
    // Size 4 gives 1 pair and size 5 gives 2 pairs, the second of them read as a single digit.
    const std::size_t pairs = (t.size() - 3) / 2 + 1;
    std::string out;
    out.reserve(pairs);
    for (std::size_t p = 0; p < pairs; ++p) {
        const unsigned b = ReadPair(at(2 + 2 * p), at(3 + 2 * p));
        const unsigned x = b ^ static_cast<unsigned char>(key[p % key.size()]);
        // Undoes (prev + plain) % 255. Following the example above, x = 123 ^ 48 = 75 and 75 - 10
        // = 65. When x equals prev the result is 255, which is the byte 255 scrambled.
        const unsigned plain = x > prev ? x - prev : x + 255u - prev;
        const auto byte = static_cast<char>(plain & 0xFFu);
        if (byte == '\0')
            break; // a damaged text: the password ends where a NUL byte would have ended it
        out += byte;
        // The next step needs the scrambled value, not x, just as the scrambler chains on its
        // value after the XOR.
        prev = b;
    }
    return out;
}

std::optional<std::string> UnscramblePassword(const char* scrambled) {
    if (!scrambled)
        return std::nullopt;
    return UnscramblePassword(std::string_view(scrambled));
}

} // namespace ddb
