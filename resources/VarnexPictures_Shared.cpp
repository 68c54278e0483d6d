// Pictures that several pages share: the ground of the previews, the layer of an impossible finishing,
// the trimming and square-back icons; and the program's icon.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace varnex::pictures {

namespace {

// The corners of a w x h rectangle centred on (cx, cy), turned by degrees (clockwise on screen).
std::array<Point, 4> TurnedRect(double cx, double cy, double w, double h, double degrees) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    std::array<Point, 4> corners = {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2},
                                    Point{-w / 2, h / 2}};
    for (Point& p : corners)
        p = {cx + p.x * c - p.y * s, cy + p.x * s + p.y * c};
    return corners;
}

std::vector<Point> RoundedRect(double x, double y, double w, double h, double r) {
    std::vector<Point> points;
    const double cx[] = {x + w - r, x + w - r, x + r, x + r}, cy[] = {y + r, y + h - r, y + h - r, y + r};
    const double start[] = {-90, 0, 90, 180};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 6; ++i) {
            const double a = (start[corner] + 15 * i) * M_PI / 180;
            points.push_back({cx[corner] + r * std::cos(a), cy[corner] + r * std::sin(a)});
        }
    return points;
}

// The warning triangle of the warning mark, drawn smooth at any size: base width w, tip at (cx, top).
void WarningTriangle(Canvas& c, double cx, double top, double w, int stroke) {
    const double h = w * 0.87, bottom = top + h;
    const Point corners[] = {{cx, top}, {cx + w / 2, bottom}, {cx - w / 2, bottom}};
    c.FillPolygon(corners, colour::kWarning);
    c.Polyline(corners, true, stroke, colour::kWarningEdge);
    const double bar = std::max(2.0, w / 11);
    c.FillPolygon({{cx - bar / 2, top + h * 0.33},
                   {cx + bar / 2, top + h * 0.33},
                   {cx + bar * 0.35, top + h * 0.7},
                   {cx - bar * 0.35, top + h * 0.7}},
                  colour::kInk);
    c.FillCircle({cx, top + h * 0.82}, bar * 0.6, colour::kInk);
}

} // namespace

void DrawSheetPanel(Canvas& c, int) {
    c.FillRect(0, 0, c.Width(), c.Height(), colour::kPanel);
    c.FrameRect(0, 0, c.Width(), c.Height(), colour::kPanelEdge);
}

// The upright sheet of the finishing preview, pale, under a warning triangle: nothing of the chosen
// finishing is drawn, because it cannot be made.
void DrawImpossibleFinishing(Canvas& c, int) {
    const int w = Stroke(std::min(c.Width(), c.Height()));
    const double x = kPanelSheetLeft, y = kPanelSheetTop, sw = kPanelSheetWidth, sh = kPanelSheetHeight;
    c.FillRect(int(x), int(y), int(sw), int(sh), colour::kPaper);
    c.DashedLine({x + 0.5, y}, {x + 0.5, y + sh}, 1, 4, 3, colour::kLines);
    c.DashedLine({x + sw - 0.5, y}, {x + sw - 0.5, y + sh}, 1, 4, 3, colour::kLines);
    c.DashedLine({x, y + 0.5}, {x + sw, y + 0.5}, 1, 4, 3, colour::kLines);
    c.DashedLine({x, y + sh - 0.5}, {x + sw, y + sh - 0.5}, 1, 4, 3, colour::kLines);
    // In the lower half: the page's notice of the impossible combination stands over the upper half.
    WarningTriangle(c, x + sw / 2, y + sh - 64, 64, w);
}

// A closed booklet seen from the front, its spine on the left; at its fore-edge the inner sheets stand
// out (most in the middle, where they are folded), and the dashed cutting line runs through them over
// the whole height.
void DrawTrimIcon(Canvas& c, int) {
    const double u = c.Width() / 32.0;
    const int w = Stroke(c.Width());
    const Point creep[] = {{20 * u, 7 * u}, {27 * u, 16.5 * u}, {20 * u, 26 * u}};
    c.FillPolygon(creep, colour::kShade);
    c.Polyline(creep, false, 1, colour::kOutline);
    c.FillRect(int(3 * u), int(5 * u), int(18 * u), int(23 * u), colour::kPaper);
    c.FillRect(int(3 * u), int(5 * u), int(5 * u), int(23 * u), colour::kShade); // the spine
    c.FrameRect(int(3 * u), int(5 * u), int(5 * u) + w, int(23 * u), colour::kOutline, w);
    c.FrameRect(int(3 * u), int(5 * u), int(18 * u), int(23 * u), colour::kOutline, w);
    c.DashedLine({23 * u, 1 * u}, {23 * u, 31 * u}, w, 3 * u, 2 * u, colour::kAccent);
}

// A closed booklet seen from the upper left: the front, the top edge of its pages and the flat,
// square spine in the accent colour.
void DrawSquareBackIcon(Canvas& c, int) {
    const double u = c.Width() / 32.0;
    const int w = Stroke(c.Width());
    const Point front[] = {{11 * u, 9 * u}, {27 * u, 9 * u}, {27 * u, 28 * u}, {11 * u, 28 * u}};
    const Point top[] = {{5 * u, 4 * u}, {21 * u, 4 * u}, {27 * u, 9 * u}, {11 * u, 9 * u}};
    const Point spine[] = {{5 * u, 4 * u}, {11 * u, 9 * u}, {11 * u, 28 * u}, {5 * u, 23 * u}};
    c.FillPolygon(top, colour::kShade);
    for (int i = 1; i <= 2; ++i) // the edges of the pages
        c.Line({(5 + 2 * i) * u, (4 + 5 * i / 3.0) * u}, {(21 + 2 * i) * u, (4 + 5 * i / 3.0) * u}, 1, colour::kLines);
    c.FillPolygon(front, colour::kPaper);
    c.Line({15 * u, 14.5 * u}, {23 * u, 14.5 * u}, w, colour::kLines); // a title on the cover
    c.FillPolygon(spine, colour::kAccent);
    c.Polyline(top, true, w, colour::kOutline);
    c.Polyline(front, true, w, colour::kOutline);
    c.Polyline(spine, true, w, colour::kOutline);
}

// Three sheets fanned on the program's dark blue, the front one with lines of text; at 16 pixels two
// lines are left so that they stay apart.
void DrawProgramIcon(Canvas& c, int) {
    const double s = c.Width(), u = s / 32;
    c.FillPolygon(RoundedRect(0.5 * u, 0.5 * u, 31 * u, 31 * u, 6 * u), colour::kBrandDark);
    const auto back2 = TurnedRect(17.5 * u, 15.5 * u, 16 * u, 21 * u, 16);
    const auto back1 = TurnedRect(17 * u, 16 * u, 16 * u, 21 * u, 4);
    const auto front = TurnedRect(15.5 * u, 16.5 * u, 16 * u, 21 * u, -10);
    c.FillPolygon(back2, 0x80E8F0FB);
    c.FillPolygon(back1, 0xB0E8F0FB);
    c.FillPolygon(front, colour::kBrandLight);
    const int lines = s < 24 ? 2 : 5;
    const double a = -10 * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    auto on = [&](double x, double y) { // a point of the front sheet, from its centre, unturned
        return Point{15.5 * u + x * cs - y * sn, 16.5 * u + x * sn + y * cs};
    };
    for (int i = 0; i < lines; ++i) {
        const double y = lines == 2 ? (-3.5 + 7 * i) * u : (-6.5 + 3.2 * i) * u;
        const double right = i == lines - 1 ? 1 * u : 5 * u;
        c.Line(on(-5 * u, y), on(right, y), std::max(1.0, 1.7 * u), colour::kBrandLine);
    }
}

} // namespace varnex::pictures
