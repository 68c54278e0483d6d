/*
 * ReadBytes takes the whole file through stream iterators. WriteBytes makes the parent folders,
 * then truncates and writes, and the vector overload forwards its bytes as chars.
 */
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace hv::testing {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path.string();
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // A failure here is kept in ec; it surfaces later as the stream failing.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing first flushes, so the check below also covers errors during the flush.
    out.close();
    if (!out)
        ADD_FAILURE() << "cannot write " << path.string();
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    WriteBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace hv::testing
