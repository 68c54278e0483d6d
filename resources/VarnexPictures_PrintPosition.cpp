// The pictures of the print position pages: the sheet (or the page) with the directions in which a
// shift moves the image, and the arrow of the paper's exit direction.

#include "resources/VarnexPictures.h"

#include <algorithm>

namespace varnex::pictures {

namespace {

// A sign at (x, y), its centre: "-" or, with plus set, "+".
void Sign(Canvas& c, double x, double y, bool plus, Colour colour) {
    c.Line({x - 3, y}, {x + 3, y}, 1.6, colour);
    if (plus)
        c.Line({x, y - 3}, {x, y + 3}, 1.6, colour);
}

} // namespace

// variant 0: a blank sheet whose axes cross at its centre, "-" at the left and top ends, "+" at the right
// and bottom ends; 1: the same over a page with a letter and lines of text (the document's image);
// 2: a blank sheet whose axes start at its top-left corner, marked "+" only.
void DrawPositionSheet(Canvas& c, int variant) {
    const int stroke = Stroke(std::min(c.Width(), c.Height()));
    const int left = 14, top = 12, width = c.Width() - 28, height = c.Height() - 26;
    const int right = left + width, bottom = top + height;
    c.FillRect(left, top, width, height, colour::kPaper);
    if (variant == 1) {
        // The document's image inside the sheet's margins: a large "A" and lines of text.
        const double lx = left + 10, ly = top + 10;
        c.Line({lx, ly + 22}, {lx + 8, ly}, 3, colour::kInk);
        c.Line({lx + 8, ly}, {lx + 16, ly + 22}, 3, colour::kInk);
        c.Line({lx + 4, ly + 14}, {lx + 12, ly + 14}, 2, colour::kInk);
        for (int i = 0; i < 6; ++i) {
            const double y = top + 44.5 + 7 * i;
            c.Line({double(left + 8), y}, {double(right - (i == 5 ? 22 : 8)), y}, 2, colour::kLines);
        }
    }
    c.FrameRect(left, top, width, height, colour::kOutline, stroke);
    if (variant == 2) {
        // From the corner to the right and downwards only.
        const double ax = left - 6.5, ay = top - 6.5;
        c.FillCircle({ax, ay}, 2.5, colour::kAccent);
        c.Arrow({ax, ay}, {double(right + 8), ay}, 2, 6, colour::kAccent);
        c.Arrow({ax, ay}, {ax, double(bottom + 8)}, 2, 6, colour::kAccent);
        Sign(c, right + 3, ay + 7, true, colour::kAccent);
        Sign(c, ax + 7, bottom + 3, true, colour::kAccent);
        return;
    }
    const double cx = left + width / 2.0, cy = top + height / 2.0;
    c.Arrow({3, cy}, {c.Width() - 2.0, cy}, 2, 6, colour::kAccent);
    c.Arrow({cx, 3}, {cx, c.Height() - 2.0}, 2, 6, colour::kAccent);
    Sign(c, 6, cy - 7, false, colour::kAccent);
    Sign(c, c.Width() - 6.0, cy - 7, true, colour::kAccent);
    Sign(c, cx + 7, 6, false, colour::kAccent);
    Sign(c, cx + 7, c.Height() - 6.0, true, colour::kAccent);
}

// An arrow pointing up: the direction in which the paper leaves the printer.
void DrawExitArrow(Canvas& c, int) {
    const double cx = c.Width() / 2.0;
    c.Arrow({cx, c.Height() - 2.0}, {cx, 1}, 3, c.Width() * 0.45, colour::kOutline);
}

} // namespace varnex::pictures
