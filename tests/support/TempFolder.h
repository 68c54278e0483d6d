#pragma once
// A fresh folder under $HV_TEST_TMP (else the system's temporary folder), removed with everything in
// it at the end. Its name is unique, so test runs side by side never meet. With redirectHome the
// process's HOME, XDG_DATA_HOME, XDG_DOCUMENTS_DIR, XDG_CONFIG_HOME and XDG_CACHE_HOME point into it
// (home/, home/.local/share, home/Documents, home/.config, home/.cache) while the object lives, so
// known folders and settings never touch the real user's. Paths are "/" separated and ASCII, so they
// are valid CP932 as well.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv::testing {

class TempFolder {
public:
    explicit TempFolder(bool redirectHome = true);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The path with a trailing "/", as callers hand folders over.
    std::string Folder() const { return path_ + "/"; }
    // Path of name inside the folder.
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    // Writes bytes to name inside the folder (folders made as needed) and answers its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    void Set(const char* name, const std::string& value);

    std::string path_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace hv::testing
