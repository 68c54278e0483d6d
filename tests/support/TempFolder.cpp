/*
 * Makes a uniquely named folder and, on request, points HOME and four XDG variables into it. Set
 * records each variable's earlier value, or its absence, before changing it; the destructor
 * restores them in reverse order and then removes the folder tree.
 */
#include "tests/support/TempFolder.h"

#include "tests/support/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace hv::testing {

TempFolder::TempFolder(bool redirectHome) {
    const char* base = std::getenv("HV_TEST_TMP");
    const std::filesystem::path root =
        base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    // mkdtemp needs the parent to exist, so a HV_TEST_TMP that is not there yet is made first.
    std::filesystem::create_directories(root);
    std::string pattern = (root / "hvtest.XXXXXX").string();
    // mkdtemp replaces the six X in the string's own buffer, so pattern holds the made path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder under " + root.string());
    path_ = pattern;
    if (redirectHome) {
        const std::string home = path_ + "/home";
        std::filesystem::create_directories(home);
        Set("HOME", home);
        Set("XDG_DATA_HOME", home + "/.local/share");
        Set("XDG_DOCUMENTS_DIR", home + "/Documents");
        Set("XDG_CONFIG_HOME", home + "/.config");
        Set("XDG_CACHE_HOME", home + "/.cache");
    }
}

TempFolder::~TempFolder() {
    // Reverse order, so for a variable set twice the value from before the first Set is the one
    // that stays.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second)
            setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = *this / name;
    WriteBytes(path, bytes);
    return path;
}

void TempFolder::Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    // nullopt marks a variable that was unset, so the destructor unsets it instead of setting it
    // to an empty string.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
}

} // namespace hv::testing
