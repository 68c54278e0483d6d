// The illustrations of the repeat print page: a sheet with four copies of one image in a grid.

#include "resources/VarnexPictures.h"

#include <algorithm>

namespace varnex::pictures {

// variant 0: the copies in rows, all upright; 1: the second column turned by 180 degrees (its head
// mark at the foot); 2: the copies spread with even gaps.
void DrawRepeatSheet(Canvas& c, int variant) {
    const int stroke = Stroke(std::min(c.Width(), c.Height()));
    const int sheetLeft = 4, sheetTop = 1, sheetWidth = c.Width() - 8, sheetHeight = c.Height() - 2;
    c.FillRect(sheetLeft, sheetTop, sheetWidth, sheetHeight, colour::kPaper);
    c.FrameRect(sheetLeft, sheetTop, sheetWidth, sheetHeight, colour::kOutline, stroke);
    const bool spread = variant == 2;
    const int cell = 10, gap = spread ? 2 : 0;
    const int left = sheetLeft + (spread ? 3 : 2), top = sheetTop + (spread ? 4 : 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const int x = left + column * (cell + gap), y = top + row * (cell + gap);
            c.FillRect(x, y, cell, cell, colour::kShade);
            c.FrameRect(x, y, cell, cell, colour::kLines);
            const bool turned = variant == 1 && column == 1;
            // The image's head: a bar at its top edge, at the bottom edge when the copy is turned.
            c.FillRect(x + 2, turned ? y + cell - 4 : y + 2, cell - 4, 2, turned ? colour::kAccent : colour::kOutline);
        }
}

} // namespace varnex::pictures
