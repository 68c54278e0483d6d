#pragma once
// The small canvas that draws the program's pictures and icons, and the one style they share.
//
// Coordinates are pixels with (0, 0) at the top-left corner; a pixel x, y covers [x, x + 1) x [y, y + 1).
// Two kinds of operation:
// - exact ones on whole pixels, which replace what is there (Set, FillRect, FrameRect, Digits);
// - smooth ones on real coordinates, whose edges are anti-aliased and which blend over what is there
//   (FillPolygon, FillCircle, Ring, Line, Polyline, DashedLine, Arrow). A line of odd width is crisp
//   when it runs along half coordinates: Line({2, 3.5}, {11, 3.5}, ...) covers pixels 2 to 10 of row 3.
// Colours are 0xAARRGGBB with straight alpha; the ground of a new canvas is see-through unless given.

#include "platform/base/images.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace varnex::pictures {

using Colour = std::uint32_t;

// The palette of every picture. Page pictures use the first group only; the others keep the look
// of the program's older marks and badges.
namespace colour {
inline constexpr Colour kClear = 0x00000000;   // see-through: the page's colour shows
inline constexpr Colour kPaper = 0xFFFFFFFF;   // sheets, pages, covers
inline constexpr Colour kOutline = 0xFF404040; // every outline, the marks of "off"
inline constexpr Colour kAccent = 0xFF1F6FD1;  // staples, punch holes, folds, cuts: what the option adds
inline constexpr Colour kShade = 0xFFD5DAE1;   // sides and backs of sheets, the part a cut takes off
inline constexpr Colour kLines = 0xFF9AA3AE;   // text lines printed on a page
inline constexpr Colour kPanel = 0xFFEDF1F5;   // the ground of a preview panel
inline constexpr Colour kPanelEdge = 0xFFB4BDC8;
inline constexpr Colour kWarning = 0xFFFFD21E; // the warning triangle
inline constexpr Colour kWarningEdge = 0xFF806000;
inline constexpr Colour kInk = 0xFF000000; // the exclamation mark, page numbers
inline constexpr Colour kTick = 0xFF006000;
inline constexpr Colour kGo = 0xFF2E9B3C;       // arrows that lead from a choice to what it takes
inline constexpr Colour kGreyLine = 0xFF909090; // lines of the page-list icons
// Grounds of strips that image lists cut with a key colour instead of alpha.
inline constexpr Colour kKeyRed = 0xFFFF0000;
inline constexpr Colour kKeyBlue = 0xFF0000FF;
inline constexpr Colour kKeyMagenta = 0xFFFF00FF;
// The program's own colours (its icon).
inline constexpr Colour kBrandDark = 0xFF112A52;
inline constexpr Colour kBrandLight = 0xFFE8F0FB;
inline constexpr Colour kBrandLine = 0xFF2C5AA8;
} // namespace colour

// The outline width of a picture: 1 up to 24 pixels, 2 up to 160, then a 32nd of the size (256: 8).
// size is the smaller side.
int Stroke(int size);

struct Point {
    double x;
    double y;
};

class Canvas {
public:
    Canvas(int width, int height, Colour ground = colour::kClear);

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    Colour At(int x, int y) const { return m_image.At(x, y); }
    const hv::Image& Image() const { return m_image; }

    // Exact operations: pixels outside the canvas are left out.
    void Set(int x, int y, Colour c);
    void FillRect(int x, int y, int width, int height, Colour c);
    void FrameRect(int x, int y, int width, int height, Colour c, int stroke = 1);
    // Page numbers and counts: digits of a 3 x 5 cell (scale 1) one pixel apart, drawn at scale x scale
    // per cell pixel; "-" is also known, any other character leaves a gap. (x, y) is the top-left.
    void Digits(int x, int y, std::string_view text, Colour c, int scale = 1);
    static int DigitsWidth(std::string_view text, int scale = 1);
    static int DigitsHeight(int scale = 1) { return 5 * scale; }

    // Smooth operations.
    void FillPolygon(std::span<const Point> points, Colour c);
    void FillPolygon(std::initializer_list<Point> points, Colour c) {
        FillPolygon(std::span<const Point>(points.begin(), points.size()), c);
    }
    void FillCircle(Point centre, double radius, Colour c);
    void Ring(Point centre, double radius, double width, Colour c); // the circle's line, centred on radius
    void Line(Point from, Point to, double width, Colour c);        // flat ends, flush with the points
    // Joined lines with mitred corners (bevelled where the corner is sharper than 60 degrees).
    void Polyline(std::span<const Point> points, bool closed, double width, Colour c);
    void Polyline(std::initializer_list<Point> points, bool closed, double width, Colour c) {
        Polyline(std::span<const Point>(points.begin(), points.size()), closed, width, c);
    }
    // Dashes of length dash with gaps of length gap, starting with a dash at from.
    void DashedLine(Point from, Point to, double width, double dash, double gap, Colour c);
    // A line ending in a filled head whose tip is at to; head is the head's length (and width).
    void Arrow(Point from, Point to, double width, double head, Colour c);

    // PNG bytes of the picture; false when the encoder fails.
    bool Encode(std::vector<unsigned char>& png) const;

private:
    void Blend(int x, int y, Colour c, double coverage);
    hv::Image m_image;
};

} // namespace varnex::pictures
