#include "resources/VarnexDialogs_Controls.h"

#include "platform/base/images.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexStrings.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace varnex {

namespace {

constexpr DWORD kChildDialogStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD kModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

const hv::DialogTemplate kControlDialogs[] = {
    {IDD_USER_SLIDER,
     "",
     kChildDialogStyle,
     0,
     0,
     203,
     46,
     "MS Shell Dlg",
     8,
     {{IDC_SLIDER_CAPTION, WC_STATIC, "ＮＮＮＮＮＮＮＮＮＮＮＮＮＮＮ[XXXXXX～XXXXXX]", SS_LEFT, 28, 1, 127, 11},
      {IDC_SLIDER_TRACKBAR, TRACKBAR_CLASS, "", TBS_AUTOTICKS | WS_TABSTOP, 22, 13, 150, 12},
      {IDC_SLIDER_MIN_LABEL, WC_STATIC, "[XXX]", SS_LEFT, 23, 27, 20, 11},
      {IDC_SLIDER_MAX_LABEL, WC_STATIC, "[XXX]", SS_RIGHT, 137, 27, 29, 11},
      {IDC_SLIDER_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 23, 33, 144, 11},
      {IDC_SLIDER_RIGHT_ICON, WC_STATIC, "", SS_ICON, 171, 7, 21, 20},
      {IDC_SLIDER_LEFT_ICON, WC_STATIC, "", SS_ICON, 6, 7, 21, 20},
      {IDC_SLIDER_ZERO_MARK, WC_STATIC, "0", SS_LEFT, 86, 27, 12, 8},
      {IDC_SLIDER_RIGHT_END, WC_STATIC, "XXXX", SS_LEFT, 172, 23, 28, 12},
      {IDC_SLIDER_LEFT_END, WC_STATIC, "XXXX", SS_RIGHT, 2, 23, 20, 12}}},
    {IDD_USER_PREVIEW,
     "",
     kChildDialogStyle,
     0,
     0,
     169,
     89,
     "MS Shell Dlg",
     8,
     {{IDC_PREVIEW_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 0, 0, 169, 89},
      {IDC_PREVIEW_COLOR_BOX, WC_STATIC, "", SS_BLACKFRAME, 0, 0, 169, 89}}},
    {IDD_PROP_MESSAGE,
     "",
     kModalStyle,
     0,
     0,
     329,
     58,
     "MS Shell Dlg",
     8,
     {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 101, 37, 50, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 163, 37, 50, 14},
      {IDC_PROP_MESSAGE_TEXT, WC_STATIC, "", SS_LEFT, 45, 12, 249, 11},
      {IDC_PROP_MESSAGE_ICON, WC_STATIC, "", SS_ICON, 11, 6, 21, 20}}},
    {IDD_PROP_INFO_DISPLAY_ERR,
     "エラーの詳細",
     kModalStyle,
     0,
     0,
     271,
     193,
     "ＭＳ Ｐゴシック",
     9,
     {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 111, 165, 50, 14},
      {IDC_ERR_DETAIL_TEXT, RICHEDIT_CLASS, "",
       ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL |
           WS_BORDER | WS_TABSTOP,
       11, 7, 250, 150}}},
};

// The small pictures are drawn here once and kept as PNG bytes for the program's life.
struct Picture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    Picture(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(std::size_t(w * h), fill) {}
    void Set(int x, int y, std::uint32_t argb) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y * width + x)] = argb;
    }
    void Encode(std::vector<unsigned char>& png) const {
        hv::Image image;
        image.width = width;
        image.height = height;
        image.pixels = pixels;
        hv::EncodePng(image, png);
    }
};

// A yellow triangle with a black exclamation mark on a see-through ground, size pixels square.
Picture WarningMark(int size) {
    Picture p(size, size, 0x00000000);
    const int half = size / 2;
    const int bottom = size - 2;
    for (int y = 1; y <= bottom; ++y) {
        int reach = (y * half) / bottom;
        for (int x = half - reach - 1; x <= half - 1 + reach + 1; ++x) {
            bool edge = x == half - reach - 1 || x == half + reach || y == bottom;
            p.Set(x, y, edge ? 0xFF806000 : 0xFFFFD21E);
        }
    }
    const int stroke = std::max(1, size / 16);
    for (int y = size * 5 / 16; y <= size * 10 / 16; ++y)
        for (int x = half - stroke; x < half + stroke; ++x)
            p.Set(x, y, 0xFF000000);
    for (int y = size * 12 / 16; y < size * 12 / 16 + stroke; ++y)
        for (int x = half - stroke; x < half + stroke; ++x)
            p.Set(x, y, 0xFF000000);
    return p;
}

// A framed box on the blue see-through colour, with a tick when on.
Picture ForceWriteMark(bool on) {
    Picture p(15, 15, 0xFF0000FF);
    for (int i = 1; i < 14; ++i)
        for (int j = 1; j < 14; ++j)
            p.Set(i, j, (i == 1 || j == 1 || i == 13 || j == 13) ? 0xFF404040 : 0xFFFFFFFF);
    if (on) {
        const int tick[][2] = {{4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 7}, {9, 6}, {10, 5}};
        for (const auto& t : tick) {
            p.Set(t[0], t[1], 0xFF006000);
            p.Set(t[0], t[1] + 1, 0xFF006000);
        }
    }
    return p;
}

// The page list's two group triangles on red, the see-through colour: pointing right (collapsed),
// then down (expanded).
Picture GroupTriangles() {
    Picture p(32, 16, 0xFFFF0000);
    for (int i = 0; i < 5; ++i)
        for (int j = -i; j <= i; ++j) {
            p.Set(6 + (4 - i), 8 + j, 0xFF404040);
            p.Set(16 + 8 + j, 5 + (4 - i), 0xFF404040);
        }
    return p;
}

// A page with a coloured band; the band's colour tells the pages apart.
Picture PageIcon(std::uint32_t band) {
    Picture p(16, 16, 0x00000000);
    for (int y = 1; y < 15; ++y)
        for (int x = 2; x < 14; ++x)
            p.Set(x, y, (x == 2 || x == 13 || y == 1 || y == 14) ? 0xFF606060 : 0xFFFFFFFF);
    for (int y = 3; y < 7; ++y)
        for (int x = 4; x < 12; ++x)
            p.Set(x, y, band);
    for (int y = 9; y < 13; y += 2)
        for (int x = 4; x < 12; ++x)
            p.Set(x, y, 0xFF909090);
    return p;
}

// The settings tree's five state images on red, the see-through colour: a force-write flag that is
// off (an empty box), one that is on (a ticked box), and three spares.
Picture TreeStateImages() {
    Picture p(80, 16, 0xFFFF0000);
    for (int cell = 0; cell < 5; ++cell)
        for (int i = 3; i < 13; ++i)
            for (int j = 3; j < 13; ++j)
                p.Set(cell * 16 + i, j, (i == 3 || j == 3 || i == 12 || j == 12) ? 0xFF404040 : 0xFFFFFFFF);
    const int tick[][2] = {{5, 8}, {6, 9}, {7, 10}, {8, 9}, {9, 8}, {10, 7}};
    for (const auto& t : tick) {
        p.Set(16 + t[0], t[1], 0xFF006000);
        p.Set(16 + t[0], t[1] - 1, 0xFF006000);
    }
    return p;
}

void RegisterPicture(UINT id, const Picture& picture) {
    if (hv::FindImageResource(kModuleName, id).data)
        return;
    // The registry keeps a pointer to the bytes, so each picture is encoded once and kept for the
    // program's life, however often the registry is cleared and filled again.
    static auto* kept = new std::map<UINT, std::vector<unsigned char>>;
    std::vector<unsigned char>& png = (*kept)[id];
    if (png.empty())
        picture.Encode(png);
    hv::RegisterImageResource(kModuleName, id, png.data(), png.size());
}

} // namespace

void RegisterControlResources() {
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_USER_SLIDER))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kControlDialogs);
    RegisterPicture(IDI_WARNING_MARK, WarningMark(16));
    RegisterPicture(kIdiExclamation, WarningMark(32));
    RegisterPicture(IDB_FORCE_WRITE_ON, ForceWriteMark(true));
    RegisterPicture(IDB_FORCE_WRITE_OFF, ForceWriteMark(false));
    RegisterPicture(16052, GroupTriangles());
    const UINT pageIcons[] = {19110, 19100, 19101, 19102, 19103, 19104, 19105, 19106, 19107,
                              19108, 19109, 19123, 19111, 19112, 16178, 19126, 16177, 16212};
    const std::uint32_t bands[] = {0xFF3A6EA5, 0xFF4C9A2A, 0xFFC0392B, 0xFF8E44AD, 0xFFD68910, 0xFF17A589};
    for (std::size_t i = 0; i < std::size(pageIcons); ++i)
        RegisterPicture(pageIcons[i], PageIcon(bands[i % std::size(bands)]));
    RegisterPicture(19113, PageIcon(0xFF707070));
    RegisterPicture(19001, TreeStateImages());
    hv::ui::AddImageModule(kModuleName);
}

} // namespace varnex
