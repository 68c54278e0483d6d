// VarnexIcon: writes the program's icon, as the program draws it, into an icon theme folder, one file
// a size: THEME_FOLDER/<size>x<size>/apps/HV_Varnex.png. The desktop entry names it (Icon=HV_Varnex).
//
//   VarnexIcon THEME_FOLDER        e.g. ~/.local/share/icons/hicolor

#include "resources/VarnexPictures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// Written beside the file and renamed over it, so that a theme never holds half a picture.
bool WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !*argv[1]) {
        std::fprintf(stderr, "usage: VarnexIcon THEME_FOLDER\n");
        return 2;
    }
    const std::filesystem::path theme = argv[1];
    for (int size : varnex::ProgramIconSizes()) {
        const std::vector<unsigned char>& png = varnex::ProgramIconPng(size);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path path = theme / folder / "apps" / "HV_Varnex.png";
        if (png.empty() || !WriteFile(path, png)) {
            std::fprintf(stderr, "VarnexIcon: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
