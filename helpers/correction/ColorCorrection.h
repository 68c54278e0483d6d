#pragma once
// Colour correction of 24-bit pictures: a tone curve (contrast stretch, then a lightness bend), a
// saturation curve, and a 17 x 17 x 17 lookup table built from them through which every pixel runs
// with tetrahedral interpolation. The program exports it as HVeVQZCorrectImage.

#include <array>
#include <cstdint>
#include <vector>

namespace correction {

using Curve = std::array<std::uint8_t, 256>;

inline constexpr int kGridPoints = 17;
inline constexpr int kNodeCount = kGridPoints * kGridPoints * kGridPoints;

// Results of CorrectImage.
enum : int { kCorrected = 0, kRefused = 1, kNoMemory = 2 };

// 255 x (i - c) / (255 - c), clamped and rounded: with c > 0 every input up to c becomes 0.
Curve ContrastCurve(int contrast);
// The quadratic through (0, 0), (128, 128 + amount) and (255, 255), clamped and rounded; the
// lightness bend (holdMiddle: the middle value kept within -255..255) and the saturation curve.
Curve QuadraticCurve(int amount, bool holdMiddle);
// Lightness curve applied after the contrast curve.
Curve ToneCurve(int lightness, int contrast);

// One node of the table: the corrected (blue, green, red).
struct Node {
    float blue, green, red;
};
// The table of the three adjustments; node (b, g, r) at (b x 17 + g) x 17 + r. False without memory.
bool BuildLookupTable(int lightness, int contrast, int saturation, std::vector<Node>& nodes);
// One pixel through the table; inputs and outputs are (blue, green, red) bytes.
void InterpolateTetrahedral(const std::vector<Node>& nodes, const std::uint8_t in[3], std::uint8_t out[3]);

// The whole operation on width x height pixels of (red, green, blue) bytes; destination may equal
// source. Result 1 (nothing written) for null buffers, a size that is not positive or whose byte
// count does not fit an int; result 1 with a copy of the source for an adjustment outside
// -100..100; 2 with the copy when the table cannot be allocated; 0 otherwise (all adjustments 0:
// an exact copy).
int CorrectImage(std::uint8_t* destination, const std::uint8_t* source, int width, int height, int lightness,
                 int contrast, int saturation);

} // namespace correction
