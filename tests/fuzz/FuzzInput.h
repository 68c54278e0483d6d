#pragma once
// Helpers of the fuzz targets: the input as a file for the readers that take a path, and a split of
// the input into a few leading bytes that pick what to do and the rest.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace hv::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Writes bytes to a scratch file of this process (one per name, rewritten for every input) and
// answers its path.
inline std::string WriteScratchFile(const char* name, std::string_view bytes) {
    const char* folder = std::getenv("TMPDIR");
    std::string path =
        std::string(folder && *folder ? folder : "/tmp") + "/hv-fuzz-" + std::to_string(::getpid()) + "-" + name;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

} // namespace hv::fuzz
