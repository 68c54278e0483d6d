/*
 * Applies lightness, contrast and saturation adjustments to 24-bit pixels through a 17 x 17 x 17
 * lookup table. CorrectImage checks its arguments, copies the source into the destination and
 * returns early when nothing is to change. Otherwise BuildLookupTable takes each grid input
 * through the tone curve (the contrast stretch, then the lightness bend). It converts the result
 * to HSL, remaps the saturation through a second quadratic curve and converts back. Each pixel is
 * then interpolated from the table by InterpolateTetrahedral, in (blue, green, red) order.
 */
#include "helpers/correction/ColorCorrection.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace correction {

namespace {

float Clamp255(float v) {
    return std::clamp(v, 0.0f, 255.0f);
}

// Clamps, then adds one half before truncating, so halves round up: 127.5 becomes 128 and 300
// becomes 255.
std::uint8_t RoundToByte(float v) {
    return static_cast<std::uint8_t>(Clamp255(v) + 0.5f);
}

std::uint8_t TruncateToByte(float v) {
    return static_cast<std::uint8_t>(Clamp255(v));
}

// Hue, saturation and lightness on a 0..255 scale (a hue of 255 is a full turn).
struct Hsl {
    float hue, saturation, lightness;
};

// Hue sectors are 42.5 wide (255 / 6). Pure red (255, 0, 0) gives d = 255 and sum = 255, so h = 0,
// saturation = 255 / 255 x 255 = 255, and lightness 127.5 truncates to 127.
Hsl ToHsl(float r, float g, float b) {
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    const float d = mx - mn;
    const float sum = mx + mn;
    Hsl hsl{0.0f, 0.0f, sum * 0.5f};
    if (d != 0.0f) {
        float h;
        if (mx == r)
            h = (g - b) / d;
        else if (mx == g)
            h = (b - r) / d + 2.0f;
        else
            h = (r - g) / d + 4.0f;
        h *= 42.5f;
        if (h < 0.0f)
            h += 255.0f;
        hsl.hue = h;
        // The divisor switches at sum 255, the middle of the lightness range, so a fully saturated
        // colour reaches 255 on either side.
        hsl.saturation = sum <= 255.0f ? d / sum * 255.0f : d / (510.0f - sum) * 255.0f;
    }
    // Every component is truncated to a whole number, so the saturation can later index a
    // 256-entry curve directly.
    hsl.hue = static_cast<float>(TruncateToByte(hsl.hue));
    hsl.saturation = static_cast<float>(TruncateToByte(hsl.saturation));
    hsl.lightness = static_cast<float>(TruncateToByte(hsl.lightness));
    return hsl;
}

// std::fmod keeps the sign of x, so -10 comes back as -10 and is moved to 245.
float Wrap255(float x) {
    x = std::fmod(x, 255.0f);
    return x < 0.0f ? x + 255.0f : x;
}

// Returns a 0..1 fraction: it rises from m1 over the first 42.5 of the turn, holds m2 until 127.5,
// falls back over 127.5..170 and stays at m1 beyond that.
float HueComponent(float m1, float m2, float x) {
    x = Wrap255(x);
    if (x < 42.5f)
        return m1 + (m2 - m1) * x / 42.5f;
    if (x < 127.5f)
        return m2;
    if (x < 170.0f)
        return m1 + (m2 - m1) * (170.0f - x) / 42.5f;
    return m1;
}

void FromHsl(const Hsl& hsl, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    const float hue = Wrap255(hsl.hue);
    const float s = hsl.saturation / 255.0f;
    // l2 is twice the lightness as a fraction, so m1 + m2 == l2 in both branches below.
    const float l2 = hsl.lightness / 127.5f;
    float m1, m2;
    if (hsl.lightness > 127.5f) {
        m2 = l2 * 0.5f * (1.0f - s) + s;
        m1 = l2 - m2;
    } else {
        m1 = l2 * 0.5f * (1.0f - s);
        m2 = l2 - m1;
    }
    // Red reads the hue a third of a turn ahead (+85) and blue a third behind (-85).
    r = TruncateToByte(HueComponent(m1, m2, hue + 85.0f) * 255.0f);
    g = TruncateToByte(HueComponent(m1, m2, hue) * 255.0f);
    b = TruncateToByte(HueComponent(m1, m2, hue - 85.0f) * 255.0f);
}

} // namespace

// The contrast is clamped to -100..100, so 255 - c is never 0. With c = 50: inputs up to 50 give
// 0, 100 gives 255 x 50 / 205 = 62.2 and rounds to 62, and 255 stays 255. With c = -100, input 0
// is lifted to 72.
Curve ContrastCurve(int contrast) {
    const float c = static_cast<float>(std::clamp(contrast, -100, 100));
    Curve curve{};
    for (int i = 0; i < 256; ++i)
        curve[i] = RoundToByte(255.0f * (static_cast<float>(i) - c) / (255.0f - c));
    return curve;
}

// With amount 50 the middle is 178: f01 = 1.390625, f12 = 77 / 127 and f012 is about -0.003076. At
// x = 255 that gives 354.6 - 99.6 = 255, so both ends stay fixed.
Curve QuadraticCurve(int amount, bool holdMiddle) {
    amount = std::clamp(amount, -100, 100);
    // Newton's divided differences through (0, y0), (128, y1), (255, y2).
    const float x0 = 0.0f, x1 = 128.0f, x2 = 255.0f;
    float middle = 128.0f + static_cast<float>(amount);
    if (holdMiddle)
        middle = std::clamp(middle, -255.0f, 255.0f);
    const float y0 = 0.0f, y1 = middle, y2 = 255.0f;
    const float f01 = (y1 - y0) / (x1 - x0);
    const float f12 = (y2 - y1) / (x2 - x1);
    const float f012 = (f12 - f01) / (x2 - x0);
    Curve curve{};
    for (int i = 0; i < 256; ++i) {
        const float x = static_cast<float>(i);
        curve[i] = RoundToByte(y0 + f01 * (x - x0) + f012 * (x - x0) * (x - x1));
    }
    return curve;
}

Curve ToneCurve(int lightness, int contrast) {
    const Curve c = ContrastCurve(contrast);
    const Curve l = QuadraticCurve(lightness, true);
    Curve tone{};
    // Contrast is applied first and the lightness curve is read at the contrast result.
    for (int i = 0; i < 256; ++i)
        tone[i] = l[c[i]];
    return tone;
}

bool BuildLookupTable(int lightness, int contrast, int saturation, std::vector<Node>& nodes) {
    // std::vector::assign reports allocation failure by throwing std::bad_alloc, which is turned
    // into a false result.
    try {
        nodes.assign(kNodeCount, Node{0.0f, 0.0f, 0.0f});
    } catch (const std::bad_alloc&) {
        return false;
    }
    const Curve tone = ToneCurve(lightness, contrast);
    const Curve sat = QuadraticCurve(saturation, false);
    // Grid indices 0..15 map to 0, 16, ..., 240, and index 16 would map to 256, so it is held at
    // 255.
    auto gridInput = [](int index) { return std::min(16 * index, 255); };
    for (int b = 0; b < kGridPoints; ++b) {
        for (int g = 0; g < kGridPoints; ++g) {
            for (int r = 0; r < kGridPoints; ++r) {
                const float r0 = tone[gridInput(r)];
                const float g0 = tone[gridInput(g)];
                const float b0 = tone[gridInput(b)];
                Hsl hsl = ToHsl(r0, g0, b0);
                // The saturation is already a whole number from 0 to 255, so it indexes the
                // saturation curve directly.
                hsl.saturation = sat[static_cast<int>(hsl.saturation)];
                std::uint8_t rr, gg, bb;
                FromHsl(hsl, rr, gg, bb);
                // Nodes are stored blue first, matching the order InterpolateTetrahedral reads and
                // writes.
                nodes[(b * kGridPoints + g) * kGridPoints + r] = Node{float(bb), float(gg), float(rr)};
            }
        }
    }
    return true;
}

void InterpolateTetrahedral(const std::vector<Node>& nodes, const std::uint8_t in[3], std::uint8_t out[3]) {
    // The high nibble picks the cell (0..15, so +1 stays within the 17 points) and the low nibble
    // is the position inside it in sixteenths. Input 200 gives cell 12 and fraction 8 / 16 = 0.5.
    const int bi = in[0] >> 4, gi = in[1] >> 4, ri = in[2] >> 4;
    const float fb = static_cast<float>(in[0] & 15) / 16.0f;
    const float fg = static_cast<float>(in[1] & 15) / 16.0f;
    const float fr = static_cast<float>(in[2] & 15) / 16.0f;
    auto at = [&](int x, int y, int z) -> const Node& {
        return nodes[((bi + x) * kGridPoints + (gi + y)) * kGridPoints + (ri + z)];
    };
    const Node& v000 = at(0, 0, 0);
    const Node& v111 = at(1, 1, 1);
    // The tetrahedron of the fractions: two corner nodes between v000 and v111 and their weights.
    const Node* p;
    const Node* q;
    float wp, wq, w111;
    // The branch is chosen by the order of the three fractions, so every weight is non-negative.
    // With fb = 0.5, fg = 0.25 and fr = 0.125 the second branch gives wp = 0.25, wq = 0.125 and
    // w111 = 0.125, which sum to the largest fraction.
    if (fb > fr) {
        if (fg < fb) {
            if (fg <= fr) {
                p = &at(1, 0, 0), wp = fb - fr, q = &at(1, 0, 1), wq = fr - fg, w111 = fg;
            } else {
                p = &at(1, 0, 0), wp = fb - fg, q = &at(1, 1, 0), wq = fg - fr, w111 = fr;
            }
        } else {
            p = &at(0, 1, 0), wp = fg - fb, q = &at(1, 1, 0), wq = fb - fr, w111 = fr;
        }
    } else {
        if (fg < fb) {
            p = &at(0, 0, 1), wp = fr - fb, q = &at(1, 0, 1), wq = fb - fg, w111 = fg;
        } else if (fg > fr) {
            p = &at(0, 1, 0), wp = fg - fr, q = &at(0, 1, 1), wq = fr - fb, w111 = fb;
        } else {
            p = &at(0, 0, 1), wp = fr - fg, q = &at(0, 1, 1), wq = fg - fb, w111 = fb;
        }
    }
    // A pointer to member lets the same weights be applied to each channel in turn.
    auto mix = [&](float Node::*channel) {
        const float base = v000.*channel;
        return base + (p->*channel - base) * wp + (q->*channel - base) * wq + (v111.*channel - base) * w111;
    };
    out[0] = TruncateToByte(mix(&Node::blue));
    out[1] = TruncateToByte(mix(&Node::green));
    out[2] = TruncateToByte(mix(&Node::red));
}

int CorrectImage(std::uint8_t* destination, const std::uint8_t* source, int width, int height, int lightness,
                 int contrast, int saturation) {
    if (!destination || !source || width <= 0 || height <= 0)
        return kRefused;
    // The byte count must fit the int arithmetic that callers of this interface use for buffers.
    long long bytes = static_cast<long long>(width) * height;
    // Checked before multiplying, so bytes x 3 stays within INT_MAX.
    if (bytes > INT_MAX / 3)
        return kRefused;
    bytes *= 3;
    // memmove allows destination and source to overlap or be the same buffer. The copy comes
    // before the range check, so a refused adjustment still leaves the copy.
    std::memmove(destination, source, static_cast<std::size_t>(bytes));

    auto outside = [](int v) { return v < -100 || v > 100; };
    if (outside(lightness) || outside(contrast) || outside(saturation))
        return kRefused;
    if (lightness == 0 && contrast == 0 && saturation == 0)
        return kCorrected;

    std::vector<Node> nodes;
    // A failed table leaves the plain copy from above in the destination.
    if (!BuildLookupTable(lightness, contrast, saturation, nodes))
        return kNoMemory;
    for (long long i = 0; i < bytes; i += 3) {
        // Pixels are stored (red, green, blue) in memory and are reversed into the table's
        // blue-first order, then reversed back on write.
        const std::uint8_t in[3] = {destination[i + 2], destination[i + 1], destination[i]};
        std::uint8_t out[3];
        InterpolateTetrahedral(nodes, in, out);
        destination[i] = out[2];
        destination[i + 1] = out[1];
        destination[i + 2] = out[0];
    }
    return kCorrected;
}

} // namespace correction
