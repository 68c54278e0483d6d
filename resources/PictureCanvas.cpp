/*
 * Draws pictures into an hv::Image. Whole-pixel operations write colours straight into m_image.
 * Every smooth shape ends up as one or more polygons for FillPolygon, which scans each pixel row
 * in sub-rows, measures how much of each pixel the shape covers and hands that coverage to Blend
 * for straight-alpha compositing. FillCircle and Ring build outlines for it, and Line, DashedLine,
 * Arrow and Polyline build rectangles, triangles and corner wedges. Encode passes the finished
 * image to hv::EncodePng.
 */
#include "resources/PictureCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace varnex::pictures {

namespace {

// Rows of the digit cells, three bits each, the leftmost pixel in the highest bit.
constexpr unsigned char kDigitRows[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 0, 7, 0, 0},
};

// Gives the row of kDigitRows for a character: '0' to '9' map to 0 to 9 and '-' maps to 10.
// Anything else gives -1, which Digits leaves as a blank cell.
int DigitIndex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    return c == '-' ? 10 : -1;
}

// Vertical sub-rows per pixel row; across a row the coverage of each span is exact.
constexpr int kSubRows = 4;

Point Add(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point Scale(Point a, double f) {
    return {a.x * f, a.y * f};
}

// The unit normal of a -> b (zero for a point).
Point Normal(Point a, Point b) {
    // Rotating the direction a quarter turn gives (-dy, dx). For (0, 0) -> (3, 4), the length is 5
    // and the result is (-0.8, 0.6).
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // A zero-length segment has no direction, so the zero vector is returned instead of dividing
    // by zero; Line relies on it to draw nothing.
    if (length == 0)
        return {0, 0};
    return {-dy / length, dx / length};
}

} // namespace

// Integer division rounds down beyond 160. For example, 200 gives 216 / 32 = 6.
int Stroke(int size) {
    if (size <= 24)
        return 1;
    if (size <= 160)
        return 2;
    return std::max(2, (size + 16) / 32);
}

Canvas::Canvas(int width, int height, Colour ground) {
    // Negative sizes become 0, which leaves an empty pixel buffer; the smooth operations check for
    // that before scanning.
    m_image.width = std::max(0, width);
    m_image.height = std::max(0, height);
    // The pixels are row-major, width * height of them. The product is taken in size_t so that
    // large sizes do not overflow int.
    m_image.pixels.assign(std::size_t(m_image.width) * std::size_t(m_image.height), ground);
}

void Canvas::Set(int x, int y, Colour c) {
    // Writes outside the canvas are dropped silently; the index is y * width + x.
    if (x >= 0 && y >= 0 && x < m_image.width && y < m_image.height)
        m_image.pixels[std::size_t(y) * std::size_t(m_image.width) + std::size_t(x)] = c;
}

void Canvas::FillRect(int x, int y, int width, int height, Colour c) {
    // The loop bounds clip the rectangle to the canvas, so a zero or negative width or height
    // draws nothing.
    for (int j = std::max(0, y); j < std::min(m_image.height, y + height); ++j)
        for (int i = std::max(0, x); i < std::min(m_image.width, x + width); ++i)
            m_image.pixels[std::size_t(j) * std::size_t(m_image.width) + std::size_t(i)] = c;
}

void Canvas::FrameRect(int x, int y, int width, int height, Colour c, int stroke) {
    // The stroke is kept to at least 1 and at most half of each side, rounded up, so the bands
    // never pass the opposite edge. For width 5, height 3 and stroke 4, min(4, 3, 2) gives 2.
    stroke = std::max(1, std::min({stroke, (width + 1) / 2, (height + 1) / 2}));
    // Top, bottom, left and right bands follow; the corners are written twice, and the second
    // write simply replaces the first.
    FillRect(x, y, width, stroke, c);
    FillRect(x, y + height - stroke, width, stroke, c);
    FillRect(x, y, stroke, height, c);
    FillRect(x + width - stroke, y, stroke, height, c);
}

int Canvas::DigitsWidth(std::string_view text, int scale) {
    if (text.empty())
        return 0;
    // Each character advances 4 * scale (three cell columns plus one gap), and the last gap is
    // dropped. "12" at scale 2 gives 2 * 4 * 2 - 2 = 14, which is 6 + 2 + 6.
    return int(text.size()) * 4 * scale - scale;
}

void Canvas::Digits(int x, int y, std::string_view text, Colour c, int scale) {
    // A scale below 1 is drawn as 1.
    scale = std::max(1, scale);
    for (char ch : text) {
        const int index = DigitIndex(ch);
        // 4 >> col selects the highest of the three bits for column 0. An unknown character still
        // advances x, so it leaves a gap.
        if (index >= 0)
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (kDigitRows[index][row] & (4 >> col))
                        FillRect(x + col * scale, y + row * scale, scale, scale, c);
        x += 4 * scale;
    }
}

// This is the straight-alpha "over" rule. The source alpha is the colour's alpha times the
// coverage, capped at 1; the output alpha is sa + da(1 - sa); each channel is the alpha-weighted
// mix divided by the output alpha. Opaque red at coverage 0.5 over a clear pixel gives sa 0.5 and
// oa 0.5, so red stays 255 and the alpha becomes lround(127.5) = 128.
void Canvas::Blend(int x, int y, Colour c, double coverage) {
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height || coverage <= 0)
        return;
    Colour& d = m_image.pixels[std::size_t(y) * std::size_t(m_image.width) + std::size_t(x)];
    const double sa = double(c >> 24) / 255.0 * std::min(1.0, coverage);
    // An opaque colour at full coverage replaces the pixel outright.
    if (sa >= 1.0) {
        d = c;
        return;
    }
    const double da = double(d >> 24) / 255.0;
    const double oa = sa + da * (1 - sa);
    // The output alpha is zero only when the source colour's alpha is zero over a clear pixel; the
    // pixel then becomes fully clear.
    if (oa <= 0) {
        d = 0;
        return;
    }
    auto channel = [&](int shift) {
        const double s = double((c >> shift) & 0xFF), t = double((d >> shift) & 0xFF);
        return Colour(std::lround((s * sa + t * da * (1 - sa)) / oa)) << shift;
    };
    d = (Colour(std::lround(oa * 255)) << 24) | channel(16) | channel(8) | channel(0);
}

// Each pixel row is sampled at kSubRows sub-row centres. For each sub-row the code sorts the edge
// crossings, finds spans by non-zero winding and adds each pixel's exact horizontal overlap
// divided by kSubRows, so a fully covered pixel reaches 1.
void Canvas::FillPolygon(std::span<const Point> points, Colour c) {
    if (points.size() < 3 || m_image.width == 0 || m_image.height == 0)
        return;
    double top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Only rows inside the polygon's bounding box, clipped to the canvas, are scanned.
    const int firstRow = std::max(0, int(std::floor(top)));
    const int lastRow = std::min(m_image.height - 1, int(std::ceil(bottom)));
    std::vector<double> coverage(std::size_t(m_image.width) + 1);
    std::vector<std::pair<double, int>> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        std::fill(coverage.begin(), coverage.end(), 0.0);
        int left = m_image.width, right = -1;
        for (int sub = 0; sub < kSubRows; ++sub) {
            const double y = row + (sub + 0.5) / kSubRows;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point a = points[i], b = points[(i + 1) % points.size()];
                // The half-open test counts a vertex shared by two edges only once and skips
                // horizontal edges. Whenever the test passes, b.y differs from a.y, so the
                // division below is never by zero.
                if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
                    crossings.emplace_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), a.y < b.y ? 1 : -1);
            }
            // The pairs sort by x first; the direction is +1 for an edge going down and -1 for one
            // going up.
            std::sort(crossings.begin(), crossings.end());
            // Non-zero winding: a span lies between a crossing that leaves the winding at zero and
            // the one that brings it back.
            int winding = 0;
            double start = 0;
            for (const auto& [x, direction] : crossings) {
                const int before = winding;
                winding += direction;
                if (before == 0 && winding != 0)
                    start = x;
                else if (before != 0 && winding == 0) {
                    // The span is clipped to [0, width]. A span from 2.25 to 4.5 adds 0.75, 1 and
                    // 0.5 to pixels 2, 3 and 4, each divided by 4.
                    const double a = std::max(0.0, start), b = std::min(double(m_image.width), x);
                    for (int px = int(std::floor(a)); px < int(std::ceil(b)); ++px) {
                        const double overlap = std::min(b, px + 1.0) - std::max(a, double(px));
                        if (overlap > 0) {
                            coverage[std::size_t(px)] += overlap / kSubRows;
                            left = std::min(left, px);
                            right = std::max(right, px);
                        }
                    }
                }
            }
        }
        // left and right stay at width and -1 when nothing is covered, so no pixel is blended.
        for (int px = left; px <= right; ++px)
            Blend(px, row, c, coverage[std::size_t(px)]);
    }
}

void Canvas::FillCircle(Point centre, double radius, Colour c) {
    if (radius <= 0)
        return;
    // The circle is drawn as a regular polygon with at least 16 vertices; radius 10 gives 40.
    const int segments = std::max(16, int(radius * 4));
    std::vector<Point> points;
    points.reserve(std::size_t(segments));
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * M_PI * i / segments;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    FillPolygon(points, c);
}

void Canvas::Ring(Point centre, double radius, double width, Colour c) {
    const double outer = radius + width / 2, inner = std::max(0.0, radius - width / 2);
    const int segments = std::max(16, int(outer * 4));
    // One outline running round the outside and back round the inside in the other direction: the
    // winding leaves the hole empty.
    std::vector<Point> points;
    points.reserve(std::size_t(2 * segments + 2));
    // The i = segments point repeats the first point, so the outer loop closes before the inner
    // loop starts. The two joining edges at angle 0 run in opposite directions and cancel.
    for (int i = 0; i <= segments; ++i) {
        const double angle = 2 * M_PI * i / segments;
        points.push_back({centre.x + outer * std::cos(angle), centre.y + outer * std::sin(angle)});
    }
    for (int i = segments; i >= 0; --i) {
        const double angle = 2 * M_PI * i / segments;
        points.push_back({centre.x + inner * std::cos(angle), centre.y + inner * std::sin(angle)});
    }
    FillPolygon(points, c);
}

void Canvas::Line(Point from, Point to, double width, Colour c) {
    // The rectangle lies half the width to each side of the segment. When the length is zero, n is
    // zero and nothing is drawn.
    const Point n = Scale(Normal(from, to), width / 2);
    if (n.x == 0 && n.y == 0)
        return;
    FillPolygon({Add(from, n), Add(to, n), Add(to, Scale(n, -1)), Add(from, Scale(n, -1))}, c);
}

void Canvas::Polyline(std::span<const Point> points, bool closed, double width, Colour c) {
    const std::size_t count = points.size();
    if (count < 2)
        return;
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i)
        Line(points[i], points[(i + 1) % count], width, c);
    // Mitred corners: the wedge between the two segments' edges on each side, up to their meeting point.
    const double half = width / 2;
    // An open polyline gets joints only at its interior points; a closed one gets a joint at every
    // point, including the wrap-around.
    for (std::size_t i = closed ? 0 : 1; i < (closed ? count : count - 1); ++i) {
        const Point v = points[i];
        const Point n1 = Normal(points[(i + count - 1) % count], v), n2 = Normal(v, points[(i + 1) % count]);
        for (double side : {1.0, -1.0}) {
            const Point a = Add(v, Scale(n1, half * side)), b = Add(v, Scale(n2, half * side));
            const Point sum = Add(n1, n2);
            // n1 · (n1 + n2) equals 1 + cos of the turn angle. It is near zero when the line
            // doubles back, and that corner is skipped.
            const double dot = sum.x * n1.x + sum.y * n1.y;
            if (dot <= 1e-9)
                continue;
            // The meeting point lies along n1 + n2, at the distance that puts it on both edges.
            const Point miter = Add(v, Scale(sum, half * side / dot));
            const double reach = std::hypot(miter.x - v.x, miter.y - v.y);
            // A reach over the full width means the corner is sharper than 60 degrees, so a bevel
            // triangle replaces the mitre.
            if (reach > 2 * half)
                FillPolygon({v, a, b}, c);
            else
                FillPolygon({v, a, miter, b}, c);
        }
    }
}

void Canvas::DashedLine(Point from, Point to, double width, double dash, double gap, Colour c) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0 || dash <= 0)
        return;
    const Point step = {(to.x - from.x) / length, (to.y - from.y) / length};
    // For length 10, dash 3 and gap 2, dashes start at 0 and 5. A negative gap counts as 0, and
    // the last dash is cut at the end point.
    for (double at = 0; at < length; at += dash + std::max(0.0, gap)) {
        const double end = std::min(length, at + dash);
        Line(Add(from, Scale(step, at)), Add(from, Scale(step, end)), width, c);
    }
}

void Canvas::Arrow(Point from, Point to, double width, double head, Colour c) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0)
        return;
    const Point step = {(to.x - from.x) / length, (to.y - from.y) / length};
    // The head length is capped at the line's length. From (0, 0) to (20, 0) with head 6, the base
    // is (14, 0), the shaft ends at (17, 0) and the head is the triangle (20, 0), (14, 3), (14,
    // -3).
    const Point base = Add(to, Scale(step, -std::min(head, length)));
    // The shaft runs a little into the head so that no seam shows.
    Line(from, Add(base, Scale(step, std::min(head, length) / 2)), width, c);
    const Point n = Scale(Normal(from, to), head / 2);
    FillPolygon({to, Add(base, n), Add(base, Scale(n, -1))}, c);
}

bool Canvas::Encode(std::vector<unsigned char>& png) const {
    // png is cleared first so that it holds only this encoding.
    png.clear();
    return hv::EncodePng(m_image, png);
}

} // namespace varnex::pictures
