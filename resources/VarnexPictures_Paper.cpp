// The illustrations of the paper pages: a stack of sheets seen from the side with the inserted
// sheets in the accent colour.

#include "resources/VarnexPictures.h"

#include <algorithm>

namespace varnex::pictures {

// Eight sheets of a job from the side, the first at the top; the inserted sheets stand out.
// variant 0: one between the two sets; 1: one after every fourth page (the set or record unit);
// 2: one at the front of the job; 3: one at the back of the job.
void DrawInsertedSheets(Canvas& c, int variant) {
    const double u = std::min(c.Width(), c.Height()) / 32.0;
    const int w = Stroke(std::min(c.Width(), c.Height()));
    constexpr int kSheets = 9;
    auto inserted = [variant](int i) {
        switch (variant) {
        case 0:
            return i == 4;
        case 1:
            return i == 4 || i == 8;
        case 2:
            return i == 0;
        default:
            return i == kSheets - 1;
        }
    };
    const double left = 4 * u, right = 28 * u, top = 3.5 * u, step = 3 * u;
    for (int i = 0; i < kSheets; ++i) {
        const double y = top + i * step;
        if (inserted(i)) {
            c.Line({left - 2 * u, y}, {right + 2 * u, y}, std::max(2.0, 2 * u), colour::kAccent);
        } else {
            c.Line({left, y}, {right, y}, std::max(1.0, 1.5 * u), colour::kLines);
        }
    }
    c.Line({left - 0.5 * u, top - 1.5 * u}, {left - 0.5 * u, top + (kSheets - 1) * step + 1.5 * u}, w,
           colour::kOutline);
}

} // namespace varnex::pictures

namespace varnex::pictures {

namespace {

// A page with lines of text, upright or turned on its side.
void DrawTextPage(Canvas& c, int x, int y, int width, int height, int stroke) {
    c.FillRect(x, y, width, height, colour::kPaper);
    c.FrameRect(x, y, width, height, colour::kOutline, stroke);
    const int margin = std::max(4, width / 8);
    for (int line = y + margin; line + 2 <= y + height - margin; line += 6) {
        const bool last = line + 8 > y + height - margin;
        c.FillRect(x + margin, line, last ? (width - 2 * margin) / 2 : width - 2 * margin, 2, colour::kLines);
    }
}

} // namespace

// The originals of a mixed-size job on the preview panel: a large page lying on its side at the top,
// and two pages of half its size standing under it, the first of them in front.
void DrawMixedOriginals(Canvas& c, int) {
    const int w = Stroke(std::min(c.Width(), c.Height()));
    c.FillRect(0, 0, c.Width(), c.Height(), colour::kPanel);
    c.FrameRect(0, 0, c.Width(), c.Height(), colour::kPanelEdge);
    // The large page (A3 lying): 120 x 85.
    DrawTextPage(c, 18, 16, 120, 85, w);
    // Two half-size pages (A4 standing): 60 x 85 each, one behind the other.
    DrawTextPage(c, 56, 118, 60, 85, w);
    DrawTextPage(c, 40, 112, 60, 85, w);
    // The job begins with the large page: an accent corner marks it.
    c.FillPolygon({{18.0, 16.0}, {32.0, 16.0}, {18.0, 30.0}}, colour::kAccent);
}

} // namespace varnex::pictures
