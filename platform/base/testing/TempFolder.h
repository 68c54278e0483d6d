#pragma once
// Test helper: a fresh folder under $HV_TEST_TMP (else the system's temporary folder), removed
// with everything in it at the end. With redirectHome the process's HOME, XDG_DATA_HOME,
// XDG_DOCUMENTS_DIR and XDG_CONFIG_HOME point into it (home/, home/.local/share,
// home/Documents, home/.config) while the object lives, so known folders and settings never
// touch the real user's. Paths are "/" separated and ASCII, so they are valid CP932 as well.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace hv::testing {

class TempFolder {
public:
    explicit TempFolder(bool redirectHome = true) {
        const char* base = std::getenv("HV_TEST_TMP");
        std::filesystem::path root =
            base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "hvtest.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder under " + root.string());
        m_path = pattern;
        if (redirectHome) {
            const std::string home = m_path + "/home";
            std::filesystem::create_directories(home);
            Set("HOME", home);
            Set("XDG_DATA_HOME", home + "/.local/share");
            Set("XDG_DOCUMENTS_DIR", home + "/Documents");
            Set("XDG_CONFIG_HOME", home + "/.config");
        }
    }
    ~TempFolder() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Path of name inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    // Writes bytes to name inside the folder (folders made as needed) and answers its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = *this / name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    std::string m_path;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace hv::testing
