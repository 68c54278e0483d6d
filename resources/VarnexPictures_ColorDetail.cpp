// Pictures of the colour detail pages: the CMYK simulation's printer, the RGB preview's photograph and
// the icons of the RGB corrections and photo types.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <cmath>

namespace varnex::pictures {

// A printer on the panel, a sheet coming out of it with four bars of the process colours.
void DrawCmykPrinter(Canvas& c, int) {
    const int w = Stroke(std::min(c.Width(), c.Height()));
    c.FillRect(0, 0, c.Width(), c.Height(), colour::kPanel);
    c.FrameRect(0, 0, c.Width(), c.Height(), colour::kPanelEdge);
    // The body and its paper slot.
    c.FillRect(12, 24, 66, 28, colour::kShade);
    c.FrameRect(12, 24, 66, 28, colour::kOutline, w);
    c.FillRect(20, 30, 50, 3, colour::kOutline);
    c.FillRect(64, 42, 8, 4, colour::kAccent);
    // The sheet above the slot with the four bars.
    c.FillRect(22, 6, 46, 24, colour::kPaper);
    c.FrameRect(22, 6, 46, 24, colour::kOutline, 1);
    const Colour bars[] = {colour::kCyan, colour::kMagenta, colour::kYellow, colour::kInk};
    for (int i = 0; i < 4; ++i)
        c.FillRect(26 + i * 10, 10, 8, 14, bars[i]);
}

// A photograph: sky, sun, green hills and a person in front, so that brightness, contrast and
// vividness all show.
void DrawRgbPhoto(Canvas& c, int) {
    const double width = c.Width(), height = c.Height();
    c.FillRect(0, 0, c.Width(), c.Height(), 0xFF8EC5F0);
    c.FillCircle({width * 0.8, height * 0.25}, height * 0.12, colour::kYellow);
    c.FillPolygon({{0, height * 0.62},
                   {width * 0.3, height * 0.45},
                   {width * 0.65, height * 0.6},
                   {width, height * 0.5},
                   {width, height},
                   {0, height}},
                  colour::kGreen);
    // The person: shoulders in red, the head in a skin tone.
    const double cx = width * 0.38;
    c.FillPolygon({{cx - 16, height}, {cx - 12, height * 0.72}, {cx + 12, height * 0.72}, {cx + 16, height}},
                  colour::kRed);
    c.FillCircle({cx, height * 0.56}, height * 0.14, 0xFFF2C9A0);
    c.FrameRect(0, 0, c.Width(), c.Height(), colour::kOutline, 1);
}

namespace {

void RgbDiscs(Canvas& c, bool coloured) {
    const Colour grey = colour::kLines;
    c.FillCircle({8.5, 9.5}, 5.5, coloured ? colour::kRed : grey);
    c.FillCircle({15.5, 9.5}, 5.5, coloured ? colour::kGreen : grey);
    c.FillCircle({12, 15.5}, 5.5, coloured ? colour::kAccent : grey);
}

void Gamut(Canvas& c, double spread) {
    const double centre = 12, top = 12 - spread, bottom = 12 + spread * 0.7;
    c.FillPolygon({{centre, top}, {centre + spread, bottom}, {centre - spread, bottom}}, colour::kPaper);
    c.FillCircle({centre, top + 1.5}, 2.2, colour::kGreen);
    c.FillCircle({centre + spread - 1.5, bottom - 1}, 2.2, colour::kRed);
    c.FillCircle({centre - spread + 1.5, bottom - 1}, 2.2, colour::kCyan);
    c.Polyline({{centre, top}, {centre + spread, bottom}, {centre - spread, bottom}}, true, 1, colour::kOutline);
}

void Person(Canvas& c, double cx, Colour body) {
    c.FillPolygon({{cx - 7, 22}, {cx - 5, 15}, {cx + 5, 15}, {cx + 7, 22}}, body);
    c.FillCircle({cx, 10}, 4, 0xFFF2C9A0);
    c.Ring({cx, 10}, 4, 1, colour::kOutline);
}

} // namespace

void DrawRgbCorrectionIcon(Canvas& c, int variant) {
    switch (variant) {
    case kRgbUser:
        c.FillRect(3, 2, 14, 18, colour::kPaper);
        c.FrameRect(3, 2, 14, 18, colour::kOutline, 1);
        Person(c, 15, colour::kAccent);
        break;
    case kRgbAdobe:
        Gamut(c, 10);
        break;
    case kRgbSrgb:
        Gamut(c, 7);
        break;
    case kRgbNone:
        RgbDiscs(c, false);
        break;
    case kRgbOn:
        RgbDiscs(c, true);
        break;
    case kRgbStandard:
        c.FillRect(2, 4, 20, 16, 0xFF8EC5F0);
        c.FillPolygon({{2, 16}, {10, 10}, {16, 14}, {22, 12}, {22, 20}, {2, 20}}, colour::kGreen);
        c.FrameRect(2, 4, 20, 16, colour::kOutline, 1);
        break;
    case kRgbSite:
        c.FillRect(2, 7, 20, 13, colour::kShade);
        c.FrameRect(2, 7, 20, 13, colour::kOutline, 1);
        c.FillRect(7, 4, 6, 3, colour::kOutline);
        c.FillCircle({12, 13.5}, 4.5, colour::kOutline);
        c.FillCircle({12, 13.5}, 2.5, colour::kAccent);
        break;
    case kRgbPortrait:
        Person(c, 12, colour::kRed);
        break;
    case kRgbLandscape:
        c.FillCircle({17, 7}, 3.5, colour::kYellow);
        c.FillPolygon({{1, 19}, {8, 10}, {14, 16}, {18, 12}, {23, 19}}, colour::kGreen);
        c.Line({1, 19.5}, {23, 19.5}, 1, colour::kOutline);
        break;
    default:
        break;
    }
}

// The left ends of the RGB page's sliders.
void DrawRgbSliderIcon(Canvas& c, int variant) {
    switch (variant) {
    case 0: // brightness: a sun whose lower half is shaded
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            c.Line({12 + 7 * std::cos(a), 12 + 7 * std::sin(a)}, {12 + 10.5 * std::cos(a), 12 + 10.5 * std::sin(a)}, 1,
                   colour::kOutline);
        }
        c.FillCircle({12, 12}, 5, colour::kPaper);
        c.FillPolygon({{7, 12}, {17, 12}, {15.5, 15.5}, {12, 17}, {8.5, 15.5}}, colour::kOutline);
        c.Ring({12, 12}, 5, 1, colour::kOutline);
        break;
    case 1: // contrast: half black, half white
        c.FillCircle({12, 12}, 9, colour::kPaper);
        c.FillPolygon({{12, 3}, {18.4, 5.6}, {21, 12}, {18.4, 18.4}, {12, 21}}, colour::kOutline);
        c.Ring({12, 12}, 9, 1, colour::kOutline);
        break;
    default: // vividness: three drops of colour
        c.FillCircle({7, 15}, 4.5, colour::kRed);
        c.FillCircle({17, 15}, 4.5, colour::kCyan);
        c.FillCircle({12, 7}, 4.5, colour::kYellow);
        break;
    }
}

} // namespace varnex::pictures
