// Icons of the special pages page (covers and slip sheets beside its check boxes) and the tool-bar
// images of its editor of slip sheets and exception pages, all 32 x 32.

#include "resources/VarnexPictures.h"

#include <algorithm>

namespace varnex::pictures {

namespace {

// A sheet with text lines, its corner at (x, y).
void Sheet(Canvas& c, int x, int y, int w, int h, int stroke, Colour fill = colour::kPaper, bool lines = true) {
    c.FillRect(x, y, w, h, fill);
    c.FrameRect(x, y, w, h, colour::kOutline, stroke);
    if (!lines)
        return;
    for (int line = y + 4; line + 2 < y + h - 2; line += 4)
        c.FillRect(x + 3, line, w - 6, 1, colour::kLines);
}

// Three sheets stacked towards the lower right; the one at marked (0 back, 1 middle, 2 front) in
// the accent colour.
void Stack(Canvas& c, int marked, int stroke) {
    for (int i = 0; i < 3; ++i) {
        const int x = 3 + 5 * i, y = 2 + 4 * i;
        Sheet(c, x, y, 17, 20, stroke, i == marked ? colour::kAccent : colour::kPaper, i != marked);
    }
}

void Cross(Canvas& c, double x, double y, double size, double width) {
    c.Line({x, y}, {x + size, y + size}, width, colour::kOutline);
    c.Line({x + size, y}, {x, y + size}, width, colour::kOutline);
}

} // namespace

// variant 0: front cover (the top of the stack coloured); 1: back cover (the bottom); 2: slip sheets
// (a coloured sheet inside); 3: add a slip sheet; 4: add an exception page (a page with a coloured
// band and the page marker); 5: edit (a page under a pencil); 6: delete (a page under a cross);
// 7: delete all (the stack under a cross).
void DrawSpecialPageIcon(Canvas& c, int variant) {
    const int stroke = Stroke(std::min(c.Width(), c.Height()));
    switch (variant) {
    case 0:
        Stack(c, 2, stroke);
        break;
    case 1:
        Stack(c, 0, stroke);
        break;
    case 2:
        Stack(c, 1, stroke);
        break;
    case 3:
        Stack(c, 1, stroke);
        c.FillRect(22, 22, 9, 3, colour::kAccent);
        c.FillRect(25, 19, 3, 9, colour::kAccent);
        break;
    case 4:
        Sheet(c, 6, 3, 20, 26, stroke);
        c.FillRect(7, 12, 18, 6, colour::kAccent);
        c.FillRect(22, 22, 9, 3, colour::kAccent);
        c.FillRect(25, 19, 3, 9, colour::kAccent);
        break;
    case 5:
        Sheet(c, 4, 3, 20, 26, stroke);
        c.FillPolygon({{27, 6}, {31, 10}, {17, 24}, {13, 20}}, colour::kAccent);
        c.FillPolygon({{13, 20}, {17, 24}, {11, 26}}, colour::kOutline);
        break;
    case 6:
        Sheet(c, 4, 3, 20, 26, stroke);
        Cross(c, 17, 17, 12, 3);
        break;
    default:
        Stack(c, -1, stroke);
        Cross(c, 17, 17, 12, 3);
        break;
    }
}

} // namespace varnex::pictures
