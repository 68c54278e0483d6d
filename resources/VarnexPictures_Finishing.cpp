// Layers of the finishing preview of the output and finishing page, drawn over the sheet panel
// (16080): the sheet with its fold, the staples and the punch holes, all on the one upright sheet of
// kPanelSheet*; and the two ends of the one-bit page's density slider.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <vector>

namespace varnex::pictures {

namespace {

constexpr double kX0 = kPanelSheetLeft, kY0 = kPanelSheetTop, kW = kPanelSheetWidth, kH = kPanelSheetHeight;
constexpr double kX1 = kX0 + kW, kY1 = kY0 + kH;
// Where the side view of a folded sheet stands, right of the sheet.
constexpr double kProfileLeft = 204, kProfileTop = 44, kProfileHeight = 72;

void Sheet(Canvas& c, bool textLines) {
    c.FillRect(int(kX0), int(kY0), int(kW), int(kH), colour::kPaper);
    c.FrameRect(int(kX0), int(kY0), int(kW), int(kH), colour::kOutline, 2);
    if (!textLines)
        return;
    for (int i = 0; i < 9; ++i) {
        const double y = kY0 + 20.5 + 11 * i;
        c.Line({kX0 + 14, y}, {kX1 - (i % 3 == 2 ? 34 : 14), y}, 1, colour::kLines);
    }
}

void FoldLine(Canvas& c, Point from, Point to) {
    c.DashedLine(from, to, 2, 6, 4, colour::kAccent);
}

// The side view of the folded sheet: legs of the sheet as joined lines, the printed face beside each
// leg as a thin line in the lines' colour (inside or outside the fold).
void Profile(Canvas& c, std::initializer_list<Point> legs, std::initializer_list<Point> printed) {
    c.Polyline(printed, false, 1, colour::kLines);
    c.Polyline(legs, false, 2, colour::kOutline);
}

} // namespace

// variant: the OUT_FOLD value (0 flat; 1/11 and 2 half fold, 3 and 4 letter fold, 5 and 6 accordion,
// each printed inside and outside; 7 and 8 Z-folds for binding at the right/top and left/bottom).
void DrawFoldLayer(Canvas& c, int fold) {
    const double px = kProfileLeft, py = kProfileTop, ph = kProfileHeight;
    const bool inside = fold == 1 || fold == 11 || fold == 3 || fold == 5;
    Sheet(c, !inside && fold != 7 && fold != 8);
    const double third1 = kY0 + kH / 3, third2 = kY0 + 2 * kH / 3, middle = kY0 + kH / 2;
    switch (fold) {
    case 1:
    case 2:
    case 11:
        FoldLine(c, {kX0, middle}, {kX1, middle});
        // A "<": two legs meeting at the fold.
        Profile(c, {{px + 40, py}, {px, py + ph / 2}, {px + 40, py + ph}},
                inside
                    ? std::initializer_list<Point>{{px + 40, py + 5}, {px + 7, py + ph / 2}, {px + 40, py + ph - 5}}
                    : std::initializer_list<Point>{{px + 40, py - 5}, {px - 7, py + ph / 2}, {px + 40, py + ph + 5}});
        break;
    case 3:
    case 4:
        FoldLine(c, {kX0, third1}, {kX1, third1});
        FoldLine(c, {kX0, third2}, {kX1, third2});
        // A letter fold: the last third tucked inside the first two.
        Profile(c,
                {{px + 44, py + ph - 12},
                 {px + 4, py + ph - 12},
                 {px + 4, py + 4},
                 {px + 48, py + 4},
                 {px + 48, py + ph - 4},
                 {px + 20, py + ph - 4}},
                inside ? std::initializer_list<Point>{{px + 40, py + ph - 16},
                                                      {px + 9, py + ph - 16},
                                                      {px + 9, py + 9},
                                                      {px + 43, py + 9},
                                                      {px + 43, py + ph - 9}}
                       : std::initializer_list<Point>{{px - 1, py + ph - 7},
                                                      {px - 1, py - 1},
                                                      {px + 53, py - 1},
                                                      {px + 53, py + ph + 1},
                                                      {px + 20, py + ph + 1}});
        break;
    case 5:
    case 6:
        FoldLine(c, {kX0, third1}, {kX1, third1});
        FoldLine(c, {kX0, third2}, {kX1, third2});
        // An accordion: three legs in a Z.
        Profile(c, {{px, py}, {px + 48, py + ph / 3}, {px, py + 2 * ph / 3}, {px + 48, py + ph}},
                inside ? std::initializer_list<Point>{{px + 6, py + 1}, {px + 42, py + ph / 3}}
                       : std::initializer_list<Point>{{px + 40, py + 2 * ph / 3 + 3}, {px + 2, py + 2 * ph / 3 + 5}});
        break;
    case 7:
    case 8: {
        // Half of a sheet twice the size folded back in a Z; the binding edge stays clear of it.
        const double fold1 = fold == 7 ? kX0 + kW / 2 : kX1 - kW / 2;
        const double flapEdge = fold == 7 ? kX0 : kX1;
        const double flapX = fold == 7 ? kX0 : kX0 + kW / 2;
        c.FillRect(int(flapX) + 2, int(kY0) + 2, int(kW / 2) - 4, int(kH) - 4, colour::kShade);
        for (int i = 0; i < 9; ++i) {
            const double y = kY0 + 20.5 + 11 * i;
            c.Line({kX0 + 14, y}, {kX1 - (i % 3 == 2 ? 34 : 14), y}, 1, colour::kLines);
        }
        FoldLine(c, {fold1, kY0}, {fold1, kY1});
        c.Line({flapEdge + (fold == 7 ? 1.0 : -1.0), kY0}, {flapEdge + (fold == 7 ? 1.0 : -1.0), kY1}, 2,
               colour::kAccent);
        const double dir = fold == 7 ? 1 : -1, base = fold == 7 ? px : px + 48;
        Profile(c, {{base + dir * 48, py}, {base, py}, {base + dir * 24, py + 12}, {base, py + 24}},
                {{base + dir * 48, py - 4}, {base - dir * 4, py - 4}});
        break;
    }
    default:
        break;
    }
}

namespace {

constexpr double kStapleInset = 5, kStapleLength = 12;

void StapleBar(Canvas& c, Point a, Point b) {
    c.Line(a, b, 3, colour::kAccent);
}

void EdgeStaples(Canvas& c, int edge, std::initializer_list<double> at) {
    for (double t : at) {
        switch (edge) {
        case 0: { // left
            const double y = kY0 + kH * t;
            StapleBar(c, {kX0 + kStapleInset, y - kStapleLength / 2}, {kX0 + kStapleInset, y + kStapleLength / 2});
            break;
        }
        case 1: { // right
            const double y = kY0 + kH * t;
            StapleBar(c, {kX1 - kStapleInset, y - kStapleLength / 2}, {kX1 - kStapleInset, y + kStapleLength / 2});
            break;
        }
        case 2: { // top
            const double x = kX0 + kW * t;
            StapleBar(c, {x - kStapleLength / 2, kY0 + kStapleInset}, {x + kStapleLength / 2, kY0 + kStapleInset});
            break;
        }
        default: { // bottom
            const double x = kX0 + kW * t;
            StapleBar(c, {x - kStapleLength / 2, kY1 - kStapleInset}, {x + kStapleLength / 2, kY1 - kStapleInset});
            break;
        }
        }
    }
}

} // namespace

// variant: the staple position drawn (1-17 of OUT_STPL; 9 the saddle stitch on the sheet's middle).
void DrawStapleLayer(Canvas& c, int staple) {
    const double d = 5, s = 9;
    switch (staple) {
    case 1:
        StapleBar(c, {kX0 + d, kY0 + d + s}, {kX0 + d + s, kY0 + d});
        break;
    case 2:
        StapleBar(c, {kX1 - d - s, kY0 + d}, {kX1 - d, kY0 + d + s});
        break;
    case 3:
        StapleBar(c, {kX0 + d, kY1 - d - s}, {kX0 + d + s, kY1 - d});
        break;
    case 4:
        StapleBar(c, {kX1 - d - s, kY1 - d}, {kX1 - d, kY1 - d - s});
        break;
    case 5:
        EdgeStaples(c, 2, {0.28, 0.72});
        break;
    case 6:
        EdgeStaples(c, 3, {0.28, 0.72});
        break;
    case 7:
        EdgeStaples(c, 0, {0.28, 0.72});
        break;
    case 8:
        EdgeStaples(c, 1, {0.28, 0.72});
        break;
    case 9: {
        const double x = kX0 + kW / 2;
        c.DashedLine({x, kY0 + 2}, {x, kY1 - 2}, 1, 4, 3, colour::kOutline);
        for (double t : {0.3, 0.7})
            StapleBar(c, {x, kY0 + kH * t - kStapleLength / 2}, {x, kY0 + kH * t + kStapleLength / 2});
        break;
    }
    case 10:
        EdgeStaples(c, 2, {0.5});
        break;
    case 11:
        EdgeStaples(c, 3, {0.5});
        break;
    case 12:
        EdgeStaples(c, 0, {0.5});
        break;
    case 13:
        EdgeStaples(c, 1, {0.5});
        break;
    case 14:
        EdgeStaples(c, 2, {0.14, 0.38, 0.62, 0.86});
        break;
    case 15:
        EdgeStaples(c, 3, {0.14, 0.38, 0.62, 0.86});
        break;
    case 16:
        EdgeStaples(c, 0, {0.2, 0.4, 0.6, 0.8});
        break;
    case 17:
        EdgeStaples(c, 1, {0.2, 0.4, 0.6, 0.8});
        break;
    default:
        break;
    }
}

// variant: edge * 10 + holes (edge 0 left, 1 right, 2 top, 3 bottom; 2, 3 or 4 holes).
void DrawPunchLayer(Canvas& c, int variant) {
    const int edge = variant / 10, holes = variant % 10;
    const double inset = 15, radius = 3.5;
    std::vector<double> at;
    if (holes == 2)
        at = {0.3, 0.7};
    else if (holes == 3)
        at = {0.22, 0.5, 0.78};
    else
        at = {0.16, 0.39, 0.61, 0.84};
    for (double t : at) {
        Point p{};
        if (edge <= 1)
            p = {edge == 0 ? kX0 + inset : kX1 - inset, kY0 + kH * t};
        else
            p = {kX0 + kW * t, edge == 2 ? kY0 + inset : kY1 - inset};
        c.FillCircle(p, radius, colour::kPanel);
        c.Ring(p, radius, 2, colour::kAccent);
    }
}

// The ends of the density slider: a pale dot of toner (lighter) and a full one (darker), each with a
// small fan of strokes beside it, as a 24 x 24 (or any square) icon.
void DrawDensityIcon(Canvas& c, int darker) {
    const double size = std::min(c.Width(), c.Height());
    const int w = Stroke(int(size));
    const Point drop[] = {{size * 0.5, size * 0.1},  {size * 0.78, size * 0.52}, {size * 0.72, size * 0.74},
                          {size * 0.5, size * 0.88}, {size * 0.28, size * 0.74}, {size * 0.22, size * 0.52}};
    c.FillPolygon(drop, darker ? colour::kOutline : colour::kShade);
    c.Polyline(drop, true, w, colour::kOutline);
}

} // namespace varnex::pictures
