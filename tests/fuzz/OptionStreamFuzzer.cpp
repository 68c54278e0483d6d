// Values looked up in an option stream: the first byte picks the key's length, the key follows, the
// rest is the stream. What is copied always ends inside the buffer.

#include "optionmodel/OptionStream.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = hv::fuzz::Bytes(data, size);
    if (bytes.empty())
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(std::uint8_t(bytes[0]) % 16, bytes.size() - 1);
    const std::string_view key = bytes.substr(1, keyLength);
    const std::string_view text = bytes.substr(1 + keyLength);
    for (std::size_t capacity : {std::size_t(1), std::size_t(7), kOptionStreamValueBufferSize}) {
        char buffer[kOptionStreamValueBufferSize + 1];
        std::memset(buffer, 'x', sizeof buffer);
        if (ParseOptionStreamValue(text, key, buffer, capacity) == 1 && std::memchr(buffer, '\0', capacity) == nullptr)
            std::abort();
        if (buffer[capacity] != 'x')
            std::abort();
    }
    return 0;
}
