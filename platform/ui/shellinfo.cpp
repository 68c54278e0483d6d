/*
 * Answers shell file queries from a fixed table of extensions. SHGetFileInfo decides between
 * folder and file, from the given attributes or from the file system, then looks up the
 * lower-cased extension for a Japanese type name and an icon kind, and fills only the fields its
 * flags ask for. The icons are drawn in code as 16 x 16 images, encoded as PNG and registered once
 * as image resources of the "shell32" module, so LoadIcon finds them by the icon kind's id.
 */
#include "platform/ui/shellinfo.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/images.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/gdi.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kIconModule = "shell32";

// The ids are consecutive, and RegisterIcons loops from kIconDocument to kIconFolder, so every
// kind must lie in that range.
enum IconKind : UINT {
    kIconDocument = 32600,
    kIconPdf,
    kIconPostScript,
    kIconImage,
    kIconArchive,
    kIconFolder,
};

struct KindRow {
    const char* extension; // lower case, without the dot
    const char* typeName;  // UTF-8
    IconKind icon;
};

const KindRow kKinds[] = {
    {"pdf", "PDF ドキュメント", kIconPdf},
    {"ps", "PostScript ファイル", kIconPostScript},
    {"eps", "EPS ファイル", kIconPostScript},
    {"prn", "プリンタ ファイル", kIconPostScript},
    {"tif", "TIFF 画像", kIconImage},
    {"tiff", "TIFF 画像", kIconImage},
    {"jpg", "JPEG 画像", kIconImage},
    {"jpeg", "JPEG 画像", kIconImage},
    {"png", "PNG 画像", kIconImage},
    {"bmp", "ビットマップ 画像", kIconImage},
    {"ras", "Sun ラスター画像", kIconImage},
    {"xwd", "XWD 画像", kIconImage},
    {"zip", "圧縮 (zip 形式) フォルダー", kIconArchive},
    {"txt", "テキスト ドキュメント", kIconDocument},
    {"jbf", "JBF ファイル", kIconDocument},
};

// Opaque ARGB colours; any kind without a colour of its own, the document kind included, gets
// grey.
std::uint32_t BandColour(IconKind kind) {
    switch (kind) {
    case kIconPdf:
        return 0xFFC62828;
    case kIconPostScript:
        return 0xFF1565C0;
    case kIconImage:
        return 0xFF2E7D32;
    case kIconArchive:
        return 0xFFB8860B;
    default:
        return 0xFF757575;
    }
}

// A 16 x 16 page with a folded corner and a band of the kind's colour, or a folder.
hv::Image DrawIcon(IconKind kind) {
    hv::Image image;
    image.width = image.height = 16;
    image.pixels.assign(256, 0x00000000);
    auto set = [&](int x, int y, std::uint32_t c) { image.pixels[std::size_t(y * 16 + x)] = c; };
    if (kind == kIconFolder) {
        for (int y = 3; y < 14; ++y)
            for (int x = 1; x < 15; ++x) {
                const bool edge = y == 3 || y == 13 || x == 1 || x == 14;
                // On the top row only x up to 6 is drawn, which forms the tab; a line across row 5
                // follows.
                if (y == 3 && x > 6)
                    continue;
                set(x, y, edge ? 0xFFB07D10 : 0xFFF2C14E);
            }
        for (int x = 1; x < 15; ++x)
            set(x, 5, 0xFFB07D10);
        return image;
    }
    for (int y = 1; y < 15; ++y)
        for (int x = 2; x < 14; ++x) {
            // For example, row 1 is drawn only up to x 9 and row 5 up to x 13, which cuts a
            // diagonal corner; the pixels on that diagonal are edge.
            if (x - 9 > y - 1)
                continue; // the folded corner
            const bool edge = y == 14 || x == 2 || x == 13 || y == 1 || x - 9 == y - 1;
            set(x, y, edge ? 0xFF606060 : 0xFFFFFFFF);
        }
    for (int y = 9; y < 13; ++y)
        for (int x = 3; x < 13; ++x)
            set(x, y, BandColour(kind));
    return image;
}

void RegisterIcons() {
    static std::once_flag once;
    std::call_once(once, [] {
        // All buffers are encoded before any is registered and the vector is never resized
        // afterwards, so the pointers passed on stay valid for the program's life.
        static std::vector<std::vector<unsigned char>> pngs;
        for (UINT id = kIconDocument; id <= kIconFolder; ++id) {
            std::vector<unsigned char> png;
            hv::EncodePng(DrawIcon(IconKind(id)), png);
            pngs.push_back(std::move(png));
        }
        for (UINT id = kIconDocument; id <= kIconFolder; ++id) {
            const auto& png = pngs[id - kIconDocument];
            hv::RegisterImageResource(kIconModule, id, png.data(), png.size());
        }
        hv::ui::AddImageModule(kIconModule);
    });
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

// The text is cut by cp932::SafeCutLength to at most N - 1 bytes, leaving room for the terminator.
template <std::size_t N> void CopyText(char (&field)[N], std::string_view text) {
    const std::size_t length = cp932::SafeCutLength(text, N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace

DWORD_PTR SHGetFileInfo(LPCSTR path, DWORD attributes, SHFILEINFO* info, UINT size, UINT flags) {
    if (!path || !info || size < sizeof(SHFILEINFO))
        return 0;
    bool folder = false;
    // With SHGFI_USEFILEATTRIBUTES the path need not exist and dwAttributes is left untouched;
    // otherwise a missing path answers 0.
    if (flags & SHGFI_USEFILEATTRIBUTES) {
        folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    } else {
        const DWORD found = ::GetFileAttributes(path);
        if (found == INVALID_FILE_ATTRIBUTES)
            return 0;
        folder = (found & FILE_ATTRIBUTE_DIRECTORY) != 0;
        info->dwAttributes = found;
    }
    const CString name = hv::GetPathFileName(CString(path));
    const std::size_t dot = cp932::ReverseFindChar(name.view(), '.');
    // The extension follows the last dot of the file name: "a.tar.gz" gives "gz", while "report"
    // and "report." give an empty extension.
    const std::string extension = dot == cp932::npos ? std::string() : std::string(name.view().substr(dot + 1));

    std::string typeName;
    IconKind icon = kIconDocument;
    if (folder) {
        typeName = "ファイル フォルダー";
        icon = kIconFolder;
    } else {
        const std::string lower = LowerAscii(extension);
        for (const KindRow& row : kKinds)
            if (lower == row.extension) {
                typeName = row.typeName;
                icon = row.icon;
            }
        if (typeName.empty())
            typeName = extension.empty() ? std::string("ファイル") : UpperAscii(extension) + " ファイル";
    }
    if (flags & SHGFI_DISPLAYNAME)
        CopyText(info->szDisplayName, name.view());
    if (flags & SHGFI_TYPENAME)
        CopyText(info->szTypeName, cp932::FromUtf8(typeName));
    if (flags & SHGFI_ICON) {
        RegisterIcons();
        // iIcon holds the icon kind's resource id.
        info->hIcon = ::LoadIcon(nullptr, MAKEINTRESOURCE(icon));
        info->iIcon = int(icon);
    }
    return 1;
}
