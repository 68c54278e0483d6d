// Marks of the option controls, the page list, the settings tree and the job information page: small
// pictures drawn pixel by pixel, so that every pixel stays where a 16-pixel mark needs it.

#include "resources/VarnexPictures.h"

#include <algorithm>
#include <iterator>

namespace varnex::pictures {

void DrawWarningMark(Canvas& c, int) {
    const int size = c.Width();
    const int half = size / 2;
    const int bottom = size - 2;
    for (int y = 1; y <= bottom; ++y) {
        const int reach = (y * half) / bottom;
        const int left = half - reach - 1, right = half + reach;
        c.FillRect(left, y, right - left + 1, 1, y == bottom ? colour::kWarningEdge : colour::kWarning);
        c.Set(left, y, colour::kWarningEdge);
        c.Set(right, y, colour::kWarningEdge);
    }
    const int stroke = std::max(1, size / 16);
    c.FillRect(half - stroke, size * 5 / 16, 2 * stroke, size * 10 / 16 - size * 5 / 16 + 1, colour::kInk);
    c.FillRect(half - stroke, size * 12 / 16, 2 * stroke, stroke, colour::kInk);
}

void DrawForceWriteMark(Canvas& c, int on) {
    c.FillRect(0, 0, 15, 15, colour::kKeyBlue);
    c.FillRect(1, 1, 13, 13, colour::kPaper);
    c.FrameRect(1, 1, 13, 13, colour::kOutline);
    if (on) {
        const int tick[][2] = {{4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 7}, {9, 6}, {10, 5}};
        for (const auto& t : tick)
            c.FillRect(t[0], t[1], 1, 2, colour::kTick);
    }
}

void DrawGroupTriangles(Canvas& c, int) {
    c.FillRect(0, 0, 32, 16, colour::kKeyRed);
    for (int i = 0; i < 5; ++i) {
        c.FillRect(6 + (4 - i), 8 - i, 1, 2 * i + 1, colour::kOutline);  // pointing right: collapsed
        c.FillRect(24 - i, 5 + (4 - i), 2 * i + 1, 1, colour::kOutline); // pointing down: expanded
    }
}

void DrawPageIcon(Canvas& c, int band) {
    static constexpr Colour kBands[] = {0xFF3A6EA5, 0xFF4C9A2A, 0xFFC0392B, 0xFF8E44AD,
                                        0xFFD68910, 0xFF17A589, 0xFF707070};
    c.FillRect(2, 1, 12, 14, colour::kPaper);
    c.FrameRect(2, 1, 12, 14, 0xFF606060);
    c.FillRect(4, 3, 8, 4, kBands[std::clamp(band, 0, int(std::size(kBands)) - 1)]);
    c.FillRect(4, 9, 8, 1, colour::kGreyLine);
    c.FillRect(4, 11, 8, 1, colour::kGreyLine);
}

void DrawTreeStates(Canvas& c, int) {
    c.FillRect(0, 0, 80, 16, colour::kKeyRed);
    for (int cell = 0; cell < 5; ++cell) {
        c.FillRect(cell * 16 + 3, 3, 10, 10, colour::kPaper);
        c.FrameRect(cell * 16 + 3, 3, 10, 10, colour::kOutline);
    }
    // The second cell is the flag that is on.
    const int tick[][2] = {{5, 8}, {6, 9}, {7, 10}, {8, 9}, {9, 8}, {10, 7}};
    for (const auto& t : tick)
        c.FillRect(16 + t[0], t[1] - 1, 1, 2, colour::kTick);
}

// A round badge of one colour with a white mark: a bar, a dot or a cross, so that the badges stay
// apart also for a reader who does not tell the colours apart.
void DrawJobBadge(Canvas& c, int badge) {
    struct Badge {
        Colour colour;
        int mark; // 0 bar, 1 upright bar, 2 cross of diagonals, 3 plus
    };
    static constexpr Badge kBadges[] = {
        {0xFF2E86C1, 0}, {0xFF27AE60, 1}, {0xFFE67E22, 2}, {0xFF8E44AD, 3}, {0xFFC0392B, 0},
        {0xFF16A085, 1}, {0xFF7F8C8D, 2}, {0xFFD4AC0D, 3}, {0xFF34495E, 0},
    };
    const Badge& b = kBadges[std::clamp(badge, 0, int(std::size(kBadges)) - 1)];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = 2 * x - 15, dy = 2 * y - 15;
            if (dx * dx + dy * dy <= 15 * 15)
                c.Set(x, y, b.colour);
        }
    if (b.mark == 0 || b.mark == 3)
        c.FillRect(4, 7, 8, 2, colour::kPaper);
    if (b.mark == 1 || b.mark == 3)
        c.FillRect(7, 4, 2, 8, colour::kPaper);
    if (b.mark == 2)
        for (int i = 4; i < 12; ++i) {
            c.Set(i, i, colour::kPaper);
            c.Set(i, 15 - i, colour::kPaper);
        }
}

// The calibration dialog's mark: a blue disc with a darker rim and a white "i", on the magenta key that
// its image list cuts away.
void DrawInformationMark(Canvas& c, int) {
    // Each row's first and last pixel of the disc.
    static constexpr int kReach[16][2] = {{5, 10}, {3, 12}, {2, 13}, {1, 14}, {1, 14}, {0, 15}, {0, 15}, {0, 15},
                                          {0, 15}, {0, 15}, {0, 15}, {1, 14}, {1, 14}, {2, 13}, {3, 12}, {5, 10}};
    auto inside = [](int x, int y) { return y >= 0 && y < 16 && x >= kReach[y][0] && x <= kReach[y][1]; };
    c.FillRect(0, 0, 16, 16, colour::kKeyMagenta);
    for (int y = 0; y < 16; ++y)
        for (int x = kReach[y][0]; x <= kReach[y][1]; ++x) {
            const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            c.Set(x, y, rim ? 0xFF143C82 : 0xFF2864BE);
        }
    c.FillRect(7, 3, 2, 2, colour::kPaper); // the dot
    c.FillRect(6, 6, 3, 1, colour::kPaper); // the stem with its foot
    c.FillRect(7, 7, 2, 5, colour::kPaper);
    c.FillRect(6, 12, 4, 1, colour::kPaper);
}

} // namespace varnex::pictures
