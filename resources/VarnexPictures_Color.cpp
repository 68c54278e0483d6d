// Pictures of the colour pages: the brightness preview, the two ends of the brightness slider and the
// arrow of the two-colour press simulation page.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <cmath>

namespace varnex::pictures {

// A page on the preview panel: a photograph of a sun over two hills at its top and lines of text
// below, so that a brighter or darker print shows on the light and on the dark parts alike.
void DrawColorPreview(Canvas& c, int) {
    const int w = Stroke(std::min(c.Width(), c.Height()));
    c.FillRect(0, 0, c.Width(), c.Height(), colour::kPanel);
    c.FrameRect(0, 0, c.Width(), c.Height(), colour::kPanelEdge);
    const int sheetX = 16, sheetY = 14, sheetW = c.Width() - 32, sheetH = c.Height() - 28;
    c.FillRect(sheetX, sheetY, sheetW, sheetH, colour::kPaper);
    c.FrameRect(sheetX, sheetY, sheetW, sheetH, colour::kOutline, w);
    // The photograph: pale sky, the sun in the accent colour, a far and a near hill.
    const int photoX = sheetX + 10, photoY = sheetY + 12, photoW = sheetW - 20, photoH = 86;
    c.FillRect(photoX, photoY, photoW, photoH, colour::kPanel);
    c.FillCircle({photoX + photoW * 0.72, photoY + 24.0}, 12, colour::kAccent);
    const double base = photoY + photoH;
    c.FillPolygon({{double(photoX), base - 30},
                   {photoX + photoW * 0.35, base - 52},
                   {photoX + photoW * 0.75, base - 26},
                   {double(photoX + photoW), base - 36},
                   {double(photoX + photoW), base},
                   {double(photoX), base}},
                  colour::kShade);
    c.FillPolygon({{double(photoX), base - 12},
                   {photoX + photoW * 0.55, base - 28},
                   {double(photoX + photoW), base - 10},
                   {double(photoX + photoW), base},
                   {double(photoX), base}},
                  colour::kLines);
    c.FrameRect(photoX, photoY, photoW, photoH, colour::kOutline, 1);
    // Text lines under the photograph, the last one short.
    const int lines = 7;
    for (int i = 0; i < lines; ++i) {
        const int y = photoY + photoH + 14 + i * 10;
        const int length = i == lines - 1 ? photoW / 2 : photoW;
        c.FillRect(photoX, y, length, 3, colour::kLines);
    }
}

// The ends of the brightness slider: a sun, outlined with its rays for "brighter" (variant 1), filled
// dark with short rays for "darker" (variant 0).
void DrawBrightnessIcon(Canvas& c, int brighter) {
    const double size = std::min(c.Width(), c.Height());
    const double centre = size / 2;
    const int w = Stroke(int(size));
    const double radius = size * (brighter ? 0.2 : 0.22);
    const double inner = radius + size * 0.08, outer = size * (brighter ? 0.46 : 0.36);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        c.Line({centre + inner * std::cos(a), centre + inner * std::sin(a)},
               {centre + outer * std::cos(a), centre + outer * std::sin(a)}, w, colour::kOutline);
    }
    if (brighter) {
        c.FillCircle({centre, centre}, radius, colour::kPaper);
        c.Ring({centre, centre}, radius, w, colour::kOutline);
    } else {
        c.FillCircle({centre, centre}, radius, colour::kOutline);
    }
}

// The two-colour press simulation page's rows: a short, thick arrow from a plate's box to its text.
void DrawPlateArrow(Canvas& c, int) {
    const double middle = c.Height() / 2.0;
    c.Arrow({1, middle}, {c.Width() - 1.0, middle}, c.Height() / 5.0, c.Height() / 2.0, colour::kGo);
}

// A mountain on a sheet: drawn crisp for the sharper end, with a grey halo for the softer one.
void DrawSharpnessIcon(Canvas& c, int sharper) {
    const double size = std::min(c.Width(), c.Height());
    const int w = Stroke(int(size));
    const int margin = int(size * 0.1);
    const int side = int(size) - 2 * margin;
    c.FillRect(margin, margin, side, side, colour::kPaper);
    c.FrameRect(margin, margin, side, side, colour::kOutline, w);
    const double left = margin + size * 0.14, right = size - margin - size * 0.14;
    const double top = margin + size * 0.2, foot = size - margin - w - 1;
    if (!sharper) {
        const double grow = size * 0.06;
        c.FillPolygon({{left - grow, foot}, {size / 2, top - grow * 1.5}, {right + grow, foot}}, colour::kShade);
        c.FillPolygon({{left - grow / 2, foot}, {size / 2, top - grow * 0.75}, {right + grow / 2, foot}},
                      colour::kLines);
    }
    c.FillPolygon({{left, foot}, {size / 2, top}, {right, foot}}, sharper ? colour::kInk : colour::kGreyLine);
}

} // namespace varnex::pictures
