// The previews of the booklet page, drawn over the sheet panel (16080): on the left the printed sheets
// as they leave the printer (two to a set, the outer one in front, its two page numbers on it), on the
// right what they become: flat sheets, a folded booklet, or a folded booklet with two staples on its
// spine, opened in the middle. Subsets show two sets and two booklets. Catalogue printing puts
// consecutive pages on each sheet instead of the booklet order. The page beside "カタログ印刷" shows
// the same in small.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <string>

namespace varnex::pictures {

namespace {

struct Choice {
    int side;      // 1 right or top binding, 2 left or bottom binding
    int subsets;   // 0 one booklet, 1 subsets
    int finishing; // 0 none, 1 saddle stitch, 2 centre fold
    int catalogue; // 0 booklet order, 1 consecutive pages
};

Choice ChoiceOf(int variant) {
    return {variant / 1000, variant / 100 % 10, variant / 10 % 10, variant % 10};
}

// The two page numbers of a sheet's front, left one first, for the set's first page first.
std::pair<std::string, std::string> FrontPages(const Choice& choice, int first, int pages) {
    const std::string a = std::to_string(choice.catalogue ? first : first + pages - 1);
    const std::string b = std::to_string(choice.catalogue ? first + 1 : first);
    // Left binding reads from left to right; right binding from right to left.
    return choice.side == 2 ? std::make_pair(a, b) : std::make_pair(b, a);
}

void Sheet(Canvas& c, int x, int y, int w, int h, int stroke) {
    c.FillRect(x, y, w, h, colour::kPaper);
    c.FrameRect(x, y, w, h, colour::kOutline, stroke);
}

void CentredDigits(Canvas& c, int cx, int cy, const std::string& text, Colour colour, int scale) {
    c.Digits(cx - Canvas::DigitsWidth(text, scale) / 2, cy - Canvas::DigitsHeight(scale) / 2, text, colour, scale);
}

// A set of two printed sheets, the outer one in front, its front's two pages numbered.
void SheetSet(Canvas& c, const Choice& choice, int x, int y, int w, int h, int first, int stroke) {
    Sheet(c, x + 4, y - 4, w, h, stroke);
    Sheet(c, x, y, w, h, stroke);
    c.DashedLine({x + w / 2 + 0.5, double(y + 2)}, {x + w / 2 + 0.5, double(y + h - 2)}, 1, 3, 2, colour::kLines);
    const auto [left, right] = FrontPages(choice, first, 8);
    CentredDigits(c, x + w / 4, y + h / 2, left, colour::kInk, 2);
    CentredDigits(c, x + 3 * w / 4, y + h / 2, right, colour::kInk, 2);
}

// What the set becomes, its top-left at (x, y): flat sheets, or a booklet opened in the middle.
void Result(Canvas& c, const Choice& choice, int x, int y, int w, int h, int first, int stroke) {
    const bool leftToRight = choice.side == 2;
    if (choice.finishing == 0) {
        // Flat sheets, turned over: the back of the outer sheet, still to be folded by hand.
        Sheet(c, x + 4, y - 4, w, h, stroke);
        Sheet(c, x, y, w, h, stroke);
        c.DashedLine({x + w / 2 + 0.5, double(y + 2)}, {x + w / 2 + 0.5, double(y + h - 2)}, 1, 3, 2, colour::kLines);
        const std::string a = std::to_string(choice.catalogue ? first + 2 : first + 1);
        const std::string b = std::to_string(choice.catalogue ? first + 3 : first + 6);
        CentredDigits(c, x + w / 4, y + h / 2, leftToRight ? a : b, colour::kInk, 2);
        CentredDigits(c, x + 3 * w / 4, y + h / 2, leftToRight ? b : a, colour::kInk, 2);
        return;
    }
    // The opened booklet: two pages that rise towards the spine, the spread's page numbers on them.
    const double mid = x + w / 2.0, lift = 5;
    const Point left[] = {{double(x), y + lift}, {mid, double(y)}, {mid, double(y + h)}, {double(x), y + h + lift}};
    const Point right[] = {
        {mid, double(y)}, {double(x + w), y + lift}, {double(x + w), y + h + lift}, {mid, double(y + h)}};
    c.FillPolygon(left, colour::kPaper);
    c.FillPolygon(right, colour::kPaper);
    // The edges of the inner pages at the fore-edges.
    c.Line({x - 2.0, y + lift + 2}, {x - 2.0, y + h + lift + 2}, 1, colour::kLines);
    c.Line({x + w + 2.0, y + lift + 2}, {x + w + 2.0, y + h + lift + 2}, 1, colour::kLines);
    c.Polyline(left, true, stroke, colour::kOutline);
    c.Polyline(right, true, stroke, colour::kOutline);
    c.Line({mid, double(y)}, {mid, double(y + h)}, stroke, colour::kAccent); // the fold
    const std::string a = std::to_string(choice.catalogue ? first + 2 : first + 1);
    const std::string b = std::to_string(choice.catalogue ? first + 3 : first + 2);
    CentredDigits(c, int(x + w / 4.0), y + h / 2 + 2, leftToRight ? a : b, colour::kInk, 2);
    CentredDigits(c, int(x + 3 * w / 4.0), y + h / 2 + 2, leftToRight ? b : a, colour::kInk, 2);
    if (choice.finishing == 1) // two staples across the spine
        for (double sy : {y + h * 0.25, y + h * 0.75}) {
            c.FillRect(int(mid) - 1, int(sy) - 4, 3, 9, colour::kAccent);
            c.FrameRect(int(mid) - 2, int(sy) - 5, 5, 11, colour::kOutline);
        }
}

} // namespace

void DrawBookletPreview(Canvas& c, int variant) {
    const Choice choice = ChoiceOf(variant);
    const int stroke = 1;
    const int sets = choice.subsets ? 2 : 1;
    // Left: the sets of printed sheets; right: the results; an arrow between.
    const int sheetW = 96, sheetH = sets == 2 ? 44 : 60;
    const int firstTop = sets == 2 ? 24 : 54;
    const int pitch = 70;
    for (int s = 0; s < sets; ++s) {
        const int top = firstTop + s * pitch;
        const int first = 1 + s * 8;
        SheetSet(c, choice, 12, top, sheetW, sheetH, first, stroke);
        Result(c, choice, 164, top, 96, sheetH, first, stroke);
    }
    c.Arrow({122, 80.5}, {150, 80.5}, 2, 8, colour::kOutline);
}

void DrawCataloguePicture(Canvas& c, int) {
    // Two sheets with consecutive pages: 1 2 and 3 4.
    const char* pairs[2][2] = {{"1", "2"}, {"3", "4"}};
    for (int s = 0; s < 2; ++s) {
        const int x = 1 + s * 28, y = 2, w = 25, h = 16;
        c.FillRect(x, y, w, h, colour::kPaper);
        c.FrameRect(x, y, w, h, colour::kOutline);
        c.Line({x + w / 2 + 0.5, double(y + 2)}, {x + w / 2 + 0.5, double(y + h - 2)}, 1, colour::kLines);
        c.Digits(x + 4, y + 6, pairs[s][0], colour::kInk);
        c.Digits(x + w - 7, y + 6, pairs[s][1], colour::kInk);
    }
}

} // namespace varnex::pictures
