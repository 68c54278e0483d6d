#pragma once
// Whole files as bytes, for fixtures and for checking what the system wrote. A file that cannot be
// read or written fails the running test with its path, so a missing file never passes as empty.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hv::testing {

std::string ReadBytes(const std::filesystem::path& path);
// Replaces the file's bytes; missing folders on the way are made.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

} // namespace hv::testing
