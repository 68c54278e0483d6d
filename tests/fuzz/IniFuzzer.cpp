// The INI reader: every kind of question on a file of arbitrary bytes, then a write, which must be
// found again.

#include "platform/base/profile.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// Reads every section and key and then writes one value; if WritePrivateProfileString reports
// success, reading it back must give exactly "written", seven characters, or the target aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = hv::fuzz::WriteScratchFile("profile.ini", hv::fuzz::Bytes(data, size));
    const char* file = path.c_str();
    // The loops below walk these buffers as NUL-ended names that end at an empty name, the layout
    // the Windows profile API uses for name lists.
    std::vector<char> sections(4096);
    // A null section and a null key ask for every section name.
    GetPrivateProfileString(nullptr, nullptr, "", sections.data(), DWORD(sections.size()), file);
    std::vector<char> keys(4096);
    char value[256];
    for (const char* section = sections.data(); *section; section += std::strlen(section) + 1) {
        GetPrivateProfileString(section, nullptr, "", keys.data(), DWORD(keys.size()), file);
        for (const char* key = keys.data(); *key; key += std::strlen(key) + 1)
            GetPrivateProfileString(section, key, "", value, sizeof value, file);
        // Reuses the keys buffer for the section's whole content once the key loop no longer needs
        // it.
        GetPrivateProfileSection(section, keys.data(), DWORD(keys.size()), file);
        (void)GetPrivateProfileInt(section, "Count", 7, file);
    }
    if (!WritePrivateProfileString("Settings", "FILEPATH", "written", file))
        return 0;
    if (GetPrivateProfileString("Settings", "FILEPATH", "", value, sizeof value, file) != 7 ||
        std::strcmp(value, "written") != 0)
        std::abort();
    // A null key with a null value removes the whole Settings section, as in the Windows profile
    // API.
    WritePrivateProfileString("Settings", nullptr, nullptr, file);
    return 0;
}
