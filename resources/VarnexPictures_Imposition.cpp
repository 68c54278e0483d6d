// The illustrations of the imposition page: one sheet with four pages imposed on it, the upper two
// upside down, with and without the page numbers printed on the imposed image.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <string>

namespace varnex::pictures {

// variant 1: small page numbers at each page's foot; 0: none.
void DrawImposedSheet(Canvas& c, int numbered) {
    const int stroke = Stroke(std::min(c.Width(), c.Height()));
    const int left = 3, top = 3, width = c.Width() - 6, height = c.Height() - 6;
    c.FillRect(left, top, width, height, colour::kPaper);
    const int cellWidth = width / 2, cellHeight = height / 2;
    // The front of an eight-page signature: 5 and 4 turned at the top, 8 and 1 upright below.
    const char* numbers[2][2] = {{"5", "4"}, {"8", "1"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const bool turned = row == 0;
            const int x = left + column * cellWidth, y = top + row * cellHeight;
            // A heading bar at the page's head and text lines under it; a turned page has its head
            // at the bottom.
            const int lines = 5, margin = 5, pitch = 3;
            for (int i = 0; i < lines; ++i) {
                const int fromHead = 5 + i * pitch;
                const int ly = turned ? y + cellHeight - fromHead - 1 : y + fromHead;
                // The last line is short; on a turned page its end lies on the left.
                const int shorter = i == lines - 1 ? 8 : 0;
                const int lx = x + margin + (turned ? shorter : 0);
                c.FillRect(lx, ly, cellWidth - 2 * margin - shorter, i == 0 ? 2 : 1,
                           i == 0 ? colour::kOutline : colour::kLines);
            }
            if (numbered) {
                // At the foot, on the outer side: the foot of a turned page is at the top.
                const std::string text = numbers[row][column];
                const int tx = column == 0 ? x + 3 : x + cellWidth - 3 - Canvas::DigitsWidth(text);
                const int ty = turned ? y + 2 : y + cellHeight - 2 - Canvas::DigitsHeight();
                c.Digits(tx, ty, text, colour::kAccent);
            }
        }
    // The fold and cut lines between the pages, then the sheet's edge.
    c.DashedLine({left + cellWidth + 0.5, double(top)}, {left + cellWidth + 0.5, double(top + height)}, 1, 3, 2,
                 colour::kLines);
    c.DashedLine({double(left), top + cellHeight + 0.5}, {double(left + width), top + cellHeight + 0.5}, 1, 3, 2,
                 colour::kLines);
    c.FrameRect(left, top, width, height, colour::kOutline, stroke);
}

} // namespace varnex::pictures
