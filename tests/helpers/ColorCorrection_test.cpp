/*
 * Tests the colour correction that adjusts RGB pixels by three amounts, each refused outside
 * -100..100, through quadratic, contrast and tone curves and a lookup grid of 17 levels per axis
 * read by tetrahedral interpolation. The tests check the curves at their fixed points, that zero
 * or refused amounts copy the source exactly, that bad sizes or pointers leave the destination
 * untouched, that greys stay grey, that grid inputs give back their nodes, and that in-place
 * correction equals a copy. Frozen hashes pin whole outputs, and the DLL's exported entry must
 * match the direct call.
 */
#include "helpers/correction/ColorCorrection.h"
#include "helpers/correction/HVeVQZCorrectImage.h"
#include "platform/base/afx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using correction::ContrastCurve;
using correction::CorrectImage;
using correction::QuadraticCurve;
using correction::ToneCurve;

// Three bytes per pixel from a seeded Mersenne Twister, so a seed gives the same image on every
// run.
std::vector<std::uint8_t> RandomPixels(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(std::size_t(count) * 3);
    for (auto& b : bytes)
        b = std::uint8_t(random() & 0xFF);
    return bytes;
}

// Every 17th level on each axis: 16 x 16 x 16 pixels that cover the whole cube.
std::vector<std::uint8_t> CubePixels() {
    std::vector<std::uint8_t> bytes;
    // Levels 0, 17, ..., 255 give 16 per axis, so 4096 pixels, which ReferenceOutputs reads as a
    // 64 x 64 image.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                bytes.insert(bytes.end(), {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    return bytes;
}

// 64-bit FNV-1a with its standard offset basis and prime, folding a whole output image into one
// number.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

TEST(ColorCorrection, CurvesAtTheirFixedPoints) {
    // QuadraticCurve keeps 0 and 255 and moves 128 by exactly the amount, so amount 30 maps 128 to
    // 158; ContrastCurve keeps 255 and never falls.
    for (int amount = -100; amount <= 100; ++amount) {
        for (bool hold : {true, false}) {
            const auto curve = QuadraticCurve(amount, hold);
            EXPECT_EQ(curve[0], 0) << amount;
            EXPECT_EQ(curve[128], 128 + amount) << amount;
            EXPECT_EQ(curve[255], 255) << amount;
        }
        const auto contrast = ContrastCurve(amount);
        EXPECT_EQ(contrast[255], 255) << amount;
        for (int i = 1; i < 256; ++i)
            EXPECT_LE(contrast[i - 1], contrast[i]) << "rising, contrast " << amount;
    }
    // Amount 0 must give the identity for both curves.
    const auto identity = ContrastCurve(0);
    const auto flat = QuadraticCurve(0, true);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(identity[i], i);
        EXPECT_EQ(flat[i], i);
    }
    // A negative contrast lifts the black point: 255 x 100 / 355 rounds to 72.
    EXPECT_EQ(ContrastCurve(-100)[0], 72);
}

TEST(ColorCorrection, FullContrastBlackensEverythingUpTo100) {
    // At full contrast every level up to 100 maps to 0, and 101 is the first to stay above it.
    const auto contrast = ContrastCurve(100);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(contrast[i], 0) << i;
    EXPECT_GT(contrast[101], 0);
    // The tone curve feeds that 0 through the lightness curve, which keeps 0.
    const auto tone = ToneCurve(60, 100);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(tone[i], 0) << i;
}

TEST(ColorCorrection, NoAdjustmentOrARefusedOneCopiesExactly) {
    // 1000 pixels, passed below as a 10 x 100 image.
    const auto source = RandomPixels(1000, 1);
    // Any amount of 101 or -101 is refused with result 1, all zeros answer 0; either way the
    // destination, first filled with 0xAA, must end equal to the source.
    const struct {
        int l, c, s, result;
    } cases[] = {{0, 0, 0, 0}, {101, 0, 0, 1}, {0, -101, 0, 1}, {0, 0, 101, 1}, {-101, 50, 50, 1}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> destination(source.size(), 0xAA);
        EXPECT_EQ(CorrectImage(destination.data(), source.data(), 10, 100, c.l, c.c, c.s), c.result);
        EXPECT_EQ(destination, source) << c.l << " " << c.c << " " << c.s;
    }
}

TEST(ColorCorrection, BadArgumentsWriteNothing) {
    // Four pixels; each call below must return 1 and leave the destination as it was.
    std::vector<std::uint8_t> source(12, 1), destination(12, 0xAA);
    const std::vector<std::uint8_t> untouched = destination;
    EXPECT_EQ(CorrectImage(destination.data(), source.data(), 0, 1, 10, 0, 0), 1);
    EXPECT_EQ(CorrectImage(destination.data(), source.data(), 1, -1, 10, 0, 0), 1);
    EXPECT_EQ(CorrectImage(nullptr, source.data(), 1, 1, 10, 0, 0), 1);
    EXPECT_EQ(CorrectImage(destination.data(), nullptr, 1, 1, 10, 0, 0), 1);
    // Symptom: a width x height x 3 beyond the int range wrapped round and a short copy was made.
    EXPECT_EQ(CorrectImage(destination.data(), source.data(), 65536, 65536, 10, 0, 0), 1);
    // 0x7FFFFFFF x 1 x 3 also exceeds the int range.
    EXPECT_EQ(CorrectImage(destination.data(), source.data(), 0x7FFFFFFF, 1, 10, 0, 0), 1);
    EXPECT_EQ(destination, untouched);

    std::uint8_t one[3] = {10, 200, 30}, out[3] = {};
    // A valid 1 x 1 call answers 0, so the refusals above come from the arguments.
    EXPECT_EQ(CorrectImage(out, one, 1, 1, 40, 0, 0), 0);
}

TEST(ColorCorrection, GreysStayGrey) {
    std::vector<std::uint8_t> greys;
    // 256 grey pixels v, v, v, passed as a 256 x 1 image.
    for (int v = 0; v < 256; ++v)
        greys.insert(greys.end(), {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)});
    const struct {
        int l, c, s;
    } cases[] = {{100, 0, 0}, {-100, 0, 0}, {0, 100, 0}, {0, -100, 0}, {0, 0, 100}, {0, 0, -100}, {37, -64, 81}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> out(greys.size());
        ASSERT_EQ(CorrectImage(out.data(), greys.data(), 256, 1, c.l, c.c, c.s), 0);
        for (std::size_t i = 0; i < out.size(); i += 3) {
            EXPECT_EQ(out[i], out[i + 1]) << "grey " << i / 3;
            EXPECT_EQ(out[i], out[i + 2]) << "grey " << i / 3;
        }
        // Saturation alone keeps the grey levels; only the last cell of the grid, whose top node
        // stands for 255 while its step counts 16, pulls 241..255 down a little.
        if (c.l == 0 && c.c == 0) {
            for (int v = 0; v < 256; ++v) {
                // Traced: v = 248 gives 240 + 15 x 8 / 16 = 247 and v = 255 gives 240 + 225 / 16 =
                // 254, with integer division.
                const int expected = v <= 240 ? v : 240 + 15 * (v - 240) / 16;
                EXPECT_EQ(out[std::size_t(v) * 3], expected) << v;
            }
        }
    }
}

TEST(ColorCorrection, GridInputsGiveTheirNodes) {
    std::vector<correction::Node> nodes;
    // Builds the grid for amounts -30, 20 and 60, which must hold kNodeCount nodes.
    ASSERT_TRUE(correction::BuildLookupTable(-30, 20, 60, nodes));
    ASSERT_EQ(nodes.size(), std::size_t(correction::kNodeCount));
    // Grid levels are 16 apart and the input is blue, green, red; b = 5, g = 3, r = 7 reads node
    // (5 x 17 + 3) x 17 + 7 = 1503.
    for (int b = 0; b < 16; b += 5)
        for (int g = 0; g < 16; g += 3)
            for (int r = 0; r < 16; r += 7) {
                const std::uint8_t in[3] = {std::uint8_t(16 * b), std::uint8_t(16 * g), std::uint8_t(16 * r)};
                std::uint8_t out[3];
                correction::InterpolateTetrahedral(nodes, in, out);
                const auto& node = nodes[std::size_t((b * 17 + g) * 17 + r)];
                EXPECT_EQ(out[0], std::uint8_t(node.blue));
                EXPECT_EQ(out[1], std::uint8_t(node.green));
                EXPECT_EQ(out[2], std::uint8_t(node.red));
            }
}

TEST(ColorCorrection, InPlaceEqualsCopy) {
    auto image = RandomPixels(500, 7);
    std::vector<std::uint8_t> copy(image.size());
    // The same image corrected once into a separate buffer and once over itself.
    ASSERT_EQ(CorrectImage(copy.data(), image.data(), 25, 20, -45, 30, 70), 0);
    ASSERT_EQ(CorrectImage(image.data(), image.data(), 25, 20, -45, 30, 70), 0);
    EXPECT_EQ(image, copy);
}

// Frozen from this implementation once the properties above held; a change here is a change of
// every preview the pages show.
TEST(ColorCorrection, ReferenceOutputs) {
    const auto cube = CubePixels();
    const struct {
        int l, c, s;
        std::uint64_t hash;
    } cases[] = {
        {50, 0, 0, 14007167917948469784ull},
        {0, 40, 0, 6476796155930351576ull},
        {0, 0, 80, 9930998178631275401ull},
        {-35, -20, -60, 5292013746673316822ull},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> out(cube.size());
        // The 4096 cube pixels as a 64 x 64 image.
        ASSERT_EQ(CorrectImage(out.data(), cube.data(), 64, 64, c.l, c.c, c.s), 0);
        EXPECT_EQ(Fnv1a(out), c.hash) << c.l << " " << c.c << " " << c.s;
    }
    std::uint8_t pixel[3] = {200, 100, 50}, out[3];
    ASSERT_EQ(CorrectImage(out, pixel, 1, 1, 20, 10, 50), 0);
    // One pixel's exact output is pinned besides the hashes.
    EXPECT_EQ(std::vector<int>(out, out + 3), (std::vector<int>{232, 102, 30}));
}

TEST(ColorCorrection, ExportedByName) {
    // The library is loaded by name and the function looked up by its exported name, then run
    // against the direct call on the same 8 x 8 image.
    HMODULE library = LoadLibrary("HV_VarnexCorrect.dll");
    ASSERT_NE(library, nullptr);
    using Function = int (*)(unsigned char*, unsigned char*, int, int, int, int, int);
    auto function = reinterpret_cast<Function>(GetProcAddress(library, "HVeVQZCorrectImage"));
    ASSERT_NE(function, nullptr);
    auto source = RandomPixels(64, 3);
    std::vector<std::uint8_t> viaExport(source.size()), direct(source.size());
    EXPECT_EQ(function(viaExport.data(), source.data(), 8, 8, 25, -10, 40), 0);
    EXPECT_EQ(CorrectImage(direct.data(), source.data(), 8, 8, 25, -10, 40), 0);
    EXPECT_EQ(viaExport, direct);
    FreeLibrary(library);
}

} // namespace
