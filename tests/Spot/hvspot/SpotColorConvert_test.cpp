/*
 * Tests the two Lab/CMYK converters and the 16-bit channel encodings. CHVSpotColorConvertFCM1 is
 * given, through Init, a folder that must hold '3to3', a copy of lab.icc. SetProfile must then set
 * a CMYK target profile and intent before LabtoCMYK or CMYKtoLab. Its results are compared with
 * reference tables for two Ghostscript profiles and four intents. CHVSpotColorConvert needs
 * Wide1.icc and K_REPLACE.TXT in its folder and converts through a library whose path its
 * constructor can take, using Wide1.icc unless SetProfile names another profile. ProfileFolder
 * builds each folder in a temporary directory.
 */
#include "SpotTestSupport.h"

#include "Spot/hvspot/SpotColorConvert.h"

#include <cmath>
#include <limits>

using namespace spottest;
using hvspot::CHVSpotColorConvert;
using hvspot::CHVSpotColorConvertFCM1;

namespace {

// A profile folder holding the files the converters look for.
struct ProfileFolder {
    // Each flag adds one file: lab copies lab.icc to '3to3', wide copies default_cmyk.icc to
    // 'Wide1.icc', and replace writes 'K_REPLACE.TXT' holding one newline.
    ProfileFolder(bool lab, bool wide, bool replace) {
        if (lab)
            fs::copy_file(kGhostscriptIcc + "lab.icc", folder / "3to3");
        if (wide)
            fs::copy_file(kGhostscriptIcc + "default_cmyk.icc", folder / "Wide1.icc");
        if (replace)
            WriteBytes(folder / "K_REPLACE.TXT", {'\n'});
    }
    // Constructed before the constructor body runs, so the files are written into an existing
    // folder.
    TempFolder folder;
};

// Checks n channels, each within tolerance, and names the channel index in any failure.
void ExpectNear(const float* actual, const float* expected, int n, float tolerance) {
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

} // namespace

TEST(SpotColorConvert, ChannelEncodingsTruncateAndHoldOutOfRangeValuesAtTheEnds) {
    // NaN must encode as the low end, 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // L maps 0..100 to 0..65280 at 652.8 per unit, so 50 gives 32640. a and b map -128..127 by (v
    // + 128) * 256, so -128 gives 0, 0 gives 32768 and 127 gives 65280. Values outside the range
    // are held at the ends: L 150 and a 128 give 65280, b -200 gives 0.
    const struct {
        float L, a, b;
        std::uint16_t channels[3];
    } labCases[] = {
        {100, 127, -128, {65280, 65280, 0}},
        {50, -128, 127, {32640, 0, 65280}},
        {0, 0, 0, {0, 32768, 32768}},
        // Values out of range used to wrap around in 16 bits (a of 128 became -128).
        {150, 128, -200, {65280, 65280, 0}},
        {-1, nan, 300, {0, 0, 65280}},
    };
    for (const auto& c : labCases) {
        // Each of L, a and b is encoded on its own, so one row checks three channels.
        EXPECT_EQ(hvspot::EncodeLabL(c.L), c.channels[0]) << c.L;
        EXPECT_EQ(hvspot::EncodeLabAB(c.a), c.channels[1]) << c.a;
        EXPECT_EQ(hvspot::EncodeLabAB(c.b), c.channels[2]) << c.b;
    }
    const struct {
        float percent;
        std::uint16_t channel;
    } cmykCases[] = {{100, 65535}, {50, 32767}, {0, 0}, {120, 65535}, {-5, 0}};
    for (const auto& c : cmykCases)
        EXPECT_EQ(hvspot::EncodeCmyk(c.percent), c.channel) << c.percent;

    // Decoding turns the end points back: 65280 into L 100 and a/b 127, 0 into a/b -128, and 65535
    // into 100 %.
    EXPECT_FLOAT_EQ(hvspot::DecodeLabL(65280), 100);
    EXPECT_FLOAT_EQ(hvspot::DecodeLabAB(0), -128);
    EXPECT_FLOAT_EQ(hvspot::DecodeLabAB(65280), 127);
    EXPECT_FLOAT_EQ(hvspot::DecodeCmyk(65535), 100);
}

TEST(SpotColorConvert, ColourManagedConverterMatchesReferenceForProfileAndIntent) {
    ProfileFolder profiles(true, false, false);
    // Expected: transicc with lab.icc as input or output and the same target profile and intent.
    const struct {
        const char* target;
        int intent;
        float lab[3];
        float cmyk[4];
    } labToCmyk[] = {
        {"default_cmyk.icc", 0, {50, 10, -20}, {59.8444f, 60.8957f, 20.4501f, 2.1973f}},
        {"default_cmyk.icc", 3, {50, 10, -20}, {50.5272f, 51.4946f, 5.6992f, 0.0f}},
        {"ps_cmyk.icc", 0, {50, 10, -20}, {79.5270f, 81.0346f, 68.4642f, 0.0f}},
        {"ps_cmyk.icc", 1, {50, 10, -20}, {79.7314f, 81.3184f, 68.7037f, 0.0f}},
    };
    const struct {
        const char* target;
        int intent;
        float cmyk[4];
        float lab[3];
    } cmykToLab[] = {
        {"default_cmyk.icc", 1, {40, 20, 10, 5}, {70.0633f, -5.3891f, -14.6615f}},
        {"default_cmyk.icc", 3, {40, 20, 10, 5}, {61.7014f, -5.0545f, -10.2646f}},
        {"ps_cmyk.icc", 1, {40, 20, 10, 5}, {86.7048f, -12.0311f, -11.2957f}},
    };
    for (const auto& c : labToCmyk) {
        SCOPED_TRACE(std::string(c.target) + " intent " + std::to_string(c.intent));
        CHVSpotColorConvertFCM1 converter;
        // Init gets Path here and Folder below; the separator test shows both forms are accepted.
        ASSERT_EQ(converter.Init(profiles.folder.Path()), 0);
        // Intents run from 0 to 3, and the last argument is 0 throughout.
        ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + c.target).c_str(), c.intent, 0), 0);
        // Outputs start at -1, so a channel left untouched cannot pass as a result near 0.
        float cmyk[4] = {-1, -1, -1, -1};
        ASSERT_EQ(converter.LabtoCMYK(c.lab, cmyk), 0);
        // Tolerance 0.5 here; the full table test below holds 0.05.
        ExpectNear(cmyk, c.cmyk, 4, 0.5f);
    }
    for (const auto& c : cmykToLab) {
        SCOPED_TRACE(std::string(c.target) + " intent " + std::to_string(c.intent));
        CHVSpotColorConvertFCM1 converter;
        ASSERT_EQ(converter.Init(profiles.folder.Folder()), 0);
        ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + c.target).c_str(), c.intent, 0), 0);
        float lab[3] = {-1, -1, -1};
        ASSERT_EQ(converter.CMYKtoLab(c.cmyk, lab), 0);
        ExpectNear(lab, c.lab, 3, 0.5f);
    }
}

// transicc's conversions (lab.icc as the Lab side) of a table of colours, for both target profiles,
// every intent and both directions.
struct LabToCmykCase {
    const char* target;
    // In this table default_cmyk.icc gives the same CMYK for intents 0, 1 and 2 and different
    // values for 3. For ps_cmyk.icc intent 0 matches 2 and 1 matches 3, so a converter that
    // ignores the intent fails some rows.
    int intent;
    float lab[3];
    float cmyk[4];
};
// clang-format off
const LabToCmykCase kLabToCmykReference[] = {
    {"default_cmyk.icc", 0, {60, -60, -20}, {100.0000f, 0.0351f, 39.0036f, 0.0000f}},
    {"default_cmyk.icc", 0, {50, 10, -20}, {59.8444f, 60.8957f, 20.4501f, 2.1973f}},
    {"default_cmyk.icc", 0, {90, 0, 0}, {9.5308f, 7.8614f, 8.2765f, 0.0000f}},
    {"default_cmyk.icc", 0, {20, 5, 5}, {56.5850f, 71.6075f, 75.8587f, 79.3759f}},
    {"default_cmyk.icc", 0, {75, 40, 60}, {0.0000f, 51.4427f, 81.2497f, 0.0000f}},
    {"default_cmyk.icc", 0, {35, -20, -40}, {100.0000f, 63.0732f, 28.1178f, 11.2428f}},
    {"default_cmyk.icc", 0, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 0, {0, 0, 0}, {74.6059f, 67.9896f, 65.3422f, 90.0481f}},
    {"default_cmyk.icc", 0, {55, 70, -30}, {20.3983f, 86.1875f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 0, {85, -10, 80}, {15.7061f, 6.1906f, 100.0000f, 0.0000f}},
    {"default_cmyk.icc", 1, {60, -60, -20}, {100.0000f, 0.0351f, 39.0036f, 0.0000f}},
    {"default_cmyk.icc", 1, {50, 10, -20}, {59.8444f, 60.8957f, 20.4501f, 2.1973f}},
    {"default_cmyk.icc", 1, {90, 0, 0}, {9.5308f, 7.8614f, 8.2765f, 0.0000f}},
    {"default_cmyk.icc", 1, {20, 5, 5}, {56.5850f, 71.6075f, 75.8587f, 79.3759f}},
    {"default_cmyk.icc", 1, {75, 40, 60}, {0.0000f, 51.4427f, 81.2497f, 0.0000f}},
    {"default_cmyk.icc", 1, {35, -20, -40}, {100.0000f, 63.0732f, 28.1178f, 11.2428f}},
    {"default_cmyk.icc", 1, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 1, {0, 0, 0}, {74.6059f, 67.9896f, 65.3422f, 90.0481f}},
    {"default_cmyk.icc", 1, {55, 70, -30}, {20.3983f, 86.1875f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 1, {85, -10, 80}, {15.7061f, 6.1906f, 100.0000f, 0.0000f}},
    {"default_cmyk.icc", 2, {60, -60, -20}, {100.0000f, 0.0351f, 39.0036f, 0.0000f}},
    {"default_cmyk.icc", 2, {50, 10, -20}, {59.8444f, 60.8957f, 20.4501f, 2.1973f}},
    {"default_cmyk.icc", 2, {90, 0, 0}, {9.5308f, 7.8614f, 8.2765f, 0.0000f}},
    {"default_cmyk.icc", 2, {20, 5, 5}, {56.5850f, 71.6075f, 75.8587f, 79.3759f}},
    {"default_cmyk.icc", 2, {75, 40, 60}, {0.0000f, 51.4427f, 81.2497f, 0.0000f}},
    {"default_cmyk.icc", 2, {35, -20, -40}, {100.0000f, 63.0732f, 28.1178f, 11.2428f}},
    {"default_cmyk.icc", 2, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 2, {0, 0, 0}, {74.6059f, 67.9896f, 65.3422f, 90.0481f}},
    {"default_cmyk.icc", 2, {55, 70, -30}, {20.3983f, 86.1875f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 2, {85, -10, 80}, {15.7061f, 6.1906f, 100.0000f, 0.0000f}},
    {"default_cmyk.icc", 3, {60, -60, -20}, {100.0000f, 0.0000f, 28.6320f, 0.0000f}},
    {"default_cmyk.icc", 3, {50, 10, -20}, {50.5272f, 51.4946f, 5.6992f, 0.0000f}},
    {"default_cmyk.icc", 3, {90, 0, 0}, {0.1114f, 0.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 3, {20, 5, 5}, {54.4091f, 71.2444f, 72.6421f, 71.8090f}},
    {"default_cmyk.icc", 3, {75, 40, 60}, {0.0000f, 43.7247f, 68.6000f, 0.0000f}},
    {"default_cmyk.icc", 3, {35, -20, -40}, {100.0000f, 54.2260f, 16.6201f, 2.2278f}},
    {"default_cmyk.icc", 3, {100, 0, 0}, {0.1144f, 0.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 3, {0, 0, 0}, {74.6059f, 67.9896f, 65.3422f, 90.0481f}},
    {"default_cmyk.icc", 3, {55, 70, -30}, {15.7214f, 79.9298f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 3, {85, -10, 80}, {3.3814f, 0.0000f, 92.2713f, 0.0000f}},
    {"ps_cmyk.icc", 0, {60, -60, -20}, {90.8370f, 59.1821f, 55.4040f, 0.0000f}},
    {"ps_cmyk.icc", 0, {50, 10, -20}, {79.5270f, 81.0346f, 68.4642f, 0.0000f}},
    {"ps_cmyk.icc", 0, {90, 0, 0}, {23.6194f, 23.6133f, 23.6149f, 0.0000f}},
    {"ps_cmyk.icc", 0, {20, 5, 5}, {95.9228f, 96.6918f, 97.3297f, 0.0000f}},
    {"ps_cmyk.icc", 0, {75, 40, 60}, {13.8186f, 67.9088f, 89.3156f, 0.0000f}},
    {"ps_cmyk.icc", 0, {35, -20, -40}, {93.6934f, 88.7083f, 71.6396f, 0.0000f}},
    {"ps_cmyk.icc", 0, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 0, {0, 0, 0}, {99.6521f, 99.6521f, 99.6521f, 0.0000f}},
    {"ps_cmyk.icc", 0, {55, 70, -30}, {45.8122f, 93.0037f, 52.6070f, 0.0000f}},
    {"ps_cmyk.icc", 0, {85, -10, 80}, {26.6606f, 31.2169f, 91.6884f, 0.0000f}},
    {"ps_cmyk.icc", 1, {60, -60, -20}, {90.8965f, 59.3896f, 55.5978f, 0.0000f}},
    {"ps_cmyk.icc", 1, {50, 10, -20}, {79.7314f, 81.3184f, 68.7037f, 0.0000f}},
    {"ps_cmyk.icc", 1, {90, 0, 0}, {23.7018f, 23.6957f, 23.6973f, 0.0000f}},
    {"ps_cmyk.icc", 1, {20, 5, 5}, {96.2600f, 97.0291f, 97.6684f, 0.0000f}},
    {"ps_cmyk.icc", 1, {75, 40, 60}, {13.8842f, 68.1453f, 89.5979f, 0.0000f}},
    {"ps_cmyk.icc", 1, {35, -20, -40}, {93.9467f, 89.0181f, 71.8898f, 0.0000f}},
    {"ps_cmyk.icc", 1, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 1, {0, 0, 0}, {100.0000f, 100.0000f, 100.0000f, 0.0000f}},
    {"ps_cmyk.icc", 1, {55, 70, -30}, {45.9724f, 93.0892f, 52.7901f, 0.0000f}},
    {"ps_cmyk.icc", 1, {85, -10, 80}, {26.7552f, 31.3237f, 91.9280f, 0.0000f}},
    {"ps_cmyk.icc", 2, {60, -60, -20}, {90.8370f, 59.1821f, 55.4040f, 0.0000f}},
    {"ps_cmyk.icc", 2, {50, 10, -20}, {79.5270f, 81.0346f, 68.4642f, 0.0000f}},
    {"ps_cmyk.icc", 2, {90, 0, 0}, {23.6194f, 23.6133f, 23.6149f, 0.0000f}},
    {"ps_cmyk.icc", 2, {20, 5, 5}, {95.9228f, 96.6918f, 97.3297f, 0.0000f}},
    {"ps_cmyk.icc", 2, {75, 40, 60}, {13.8186f, 67.9088f, 89.3156f, 0.0000f}},
    {"ps_cmyk.icc", 2, {35, -20, -40}, {93.6934f, 88.7083f, 71.6396f, 0.0000f}},
    {"ps_cmyk.icc", 2, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 2, {0, 0, 0}, {99.6521f, 99.6521f, 99.6521f, 0.0000f}},
    {"ps_cmyk.icc", 2, {55, 70, -30}, {45.8122f, 93.0037f, 52.6070f, 0.0000f}},
    {"ps_cmyk.icc", 2, {85, -10, 80}, {26.6606f, 31.2169f, 91.6884f, 0.0000f}},
    {"ps_cmyk.icc", 3, {60, -60, -20}, {90.8965f, 59.3896f, 55.5978f, 0.0000f}},
    {"ps_cmyk.icc", 3, {50, 10, -20}, {79.7314f, 81.3184f, 68.7037f, 0.0000f}},
    {"ps_cmyk.icc", 3, {90, 0, 0}, {23.7018f, 23.6957f, 23.6973f, 0.0000f}},
    {"ps_cmyk.icc", 3, {20, 5, 5}, {96.2600f, 97.0291f, 97.6684f, 0.0000f}},
    {"ps_cmyk.icc", 3, {75, 40, 60}, {13.8842f, 68.1453f, 89.5979f, 0.0000f}},
    {"ps_cmyk.icc", 3, {35, -20, -40}, {93.9467f, 89.0181f, 71.8898f, 0.0000f}},
    {"ps_cmyk.icc", 3, {100, 0, 0}, {0.0000f, 0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 3, {0, 0, 0}, {100.0000f, 100.0000f, 100.0000f, 0.0000f}},
    {"ps_cmyk.icc", 3, {55, 70, -30}, {45.9724f, 93.0892f, 52.7901f, 0.0000f}},
    {"ps_cmyk.icc", 3, {85, -10, 80}, {26.7552f, 31.3237f, 91.9280f, 0.0000f}},
};
// clang-format on

struct CmykToLabCase {
    const char* target;
    // For CMYK to Lab, ps_cmyk.icc gives the same Lab for all four intents, so only
    // default_cmyk.icc's intent 3 rows tell the intents apart.
    int intent;
    float cmyk[4];
    float lab[3];
};
// clang-format off
const CmykToLabCase kCmykToLabReference[] = {
    {"default_cmyk.icc", 0, {40, 20, 10, 5}, {70.0633f, -5.3891f, -14.6615f}},
    {"default_cmyk.icc", 0, {100, 0, 0, 0}, {63.6103f, -41.3930f, -48.3346f}},
    {"default_cmyk.icc", 0, {0, 100, 0, 0}, {53.9544f, 76.1401f, -6.5642f}},
    {"default_cmyk.icc", 0, {0, 0, 100, 0}, {95.0805f, -6.2957f, 90.3502f}},
    {"default_cmyk.icc", 0, {0, 0, 0, 100}, {22.3529f, 1.0700f, 0.0584f}},
    {"default_cmyk.icc", 0, {100, 100, 100, 100}, {11.7723f, 0.7665f, 0.3269f}},
    {"default_cmyk.icc", 0, {0, 0, 0, 0}, {100.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 0, {25, 50, 75, 10}, {58.7854f, 16.1167f, 30.5564f}},
    {"default_cmyk.icc", 0, {60, 5, 40, 20}, {60.9430f, -25.2646f, 0.0195f}},
    {"default_cmyk.icc", 0, {10, 80, 30, 0}, {57.9492f, 51.5058f, 6.4047f}},
    {"default_cmyk.icc", 1, {40, 20, 10, 5}, {70.0633f, -5.3891f, -14.6615f}},
    {"default_cmyk.icc", 1, {100, 0, 0, 0}, {63.6103f, -41.3930f, -48.3346f}},
    {"default_cmyk.icc", 1, {0, 100, 0, 0}, {53.9544f, 76.1401f, -6.5642f}},
    {"default_cmyk.icc", 1, {0, 0, 100, 0}, {95.0805f, -6.2957f, 90.3502f}},
    {"default_cmyk.icc", 1, {0, 0, 0, 100}, {22.3529f, 1.0700f, 0.0584f}},
    {"default_cmyk.icc", 1, {100, 100, 100, 100}, {11.7723f, 0.7665f, 0.3269f}},
    {"default_cmyk.icc", 1, {0, 0, 0, 0}, {100.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 1, {25, 50, 75, 10}, {58.7854f, 16.1167f, 30.5564f}},
    {"default_cmyk.icc", 1, {60, 5, 40, 20}, {60.9430f, -25.2646f, 0.0195f}},
    {"default_cmyk.icc", 1, {10, 80, 30, 0}, {57.9492f, 51.5058f, 6.4047f}},
    {"default_cmyk.icc", 2, {40, 20, 10, 5}, {70.0633f, -5.3891f, -14.6615f}},
    {"default_cmyk.icc", 2, {100, 0, 0, 0}, {63.6103f, -41.3930f, -48.3346f}},
    {"default_cmyk.icc", 2, {0, 100, 0, 0}, {53.9544f, 76.1401f, -6.5642f}},
    {"default_cmyk.icc", 2, {0, 0, 100, 0}, {95.0805f, -6.2957f, 90.3502f}},
    {"default_cmyk.icc", 2, {0, 0, 0, 100}, {22.3529f, 1.0700f, 0.0584f}},
    {"default_cmyk.icc", 2, {100, 100, 100, 100}, {11.7723f, 0.7665f, 0.3269f}},
    {"default_cmyk.icc", 2, {0, 0, 0, 0}, {100.0000f, 0.0000f, 0.0000f}},
    {"default_cmyk.icc", 2, {25, 50, 75, 10}, {58.7854f, 16.1167f, 30.5564f}},
    {"default_cmyk.icc", 2, {60, 5, 40, 20}, {60.9430f, -25.2646f, 0.0195f}},
    {"default_cmyk.icc", 2, {10, 80, 30, 0}, {57.9492f, 51.5058f, 6.4047f}},
    {"default_cmyk.icc", 3, {40, 20, 10, 5}, {61.7014f, -5.0545f, -10.2646f}},
    {"default_cmyk.icc", 3, {100, 0, 0, 0}, {55.8770f, -37.5253f, -40.2568f}},
    {"default_cmyk.icc", 3, {0, 100, 0, 0}, {47.1580f, 68.5525f, -3.6070f}},
    {"default_cmyk.icc", 3, {0, 0, 100, 0}, {84.2893f, -5.9261f, 83.4163f}},
    {"default_cmyk.icc", 3, {0, 0, 0, 100}, {18.6267f, 0.8833f, 1.2568f}},
    {"default_cmyk.icc", 3, {100, 100, 100, 100}, {9.0745f, 0.6303f, 1.1634f}},
    {"default_cmyk.icc", 3, {0, 0, 0, 0}, {88.7312f, -0.2529f, 3.6459f}},
    {"default_cmyk.icc", 3, {25, 50, 75, 10}, {51.5206f, 14.3813f, 29.3813f}},
    {"default_cmyk.icc", 3, {60, 5, 40, 20}, {53.4691f, -22.9650f, 2.4358f}},
    {"default_cmyk.icc", 3, {10, 80, 30, 0}, {50.7652f, 46.3113f, 7.9922f}},
    {"ps_cmyk.icc", 0, {40, 20, 10, 5}, {86.7048f, -12.0311f, -11.2957f}},
    {"ps_cmyk.icc", 0, {100, 0, 0, 0}, {86.4485f, -83.4047f, -21.7782f}},
    {"ps_cmyk.icc", 0, {0, 100, 0, 0}, {67.6005f, 101.2996f, -50.8171f}},
    {"ps_cmyk.icc", 0, {0, 0, 100, 0}, {97.5021f, -16.4786f, 103.6809f}},
    {"ps_cmyk.icc", 0, {0, 0, 0, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 0, {100, 100, 100, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 0, {0, 0, 0, 0}, {99.9985f, 0.0039f, 0.0000f}},
    {"ps_cmyk.icc", 0, {25, 50, 75, 10}, {73.6721f, 15.4008f, 41.6303f}},
    {"ps_cmyk.icc", 0, {60, 5, 40, 20}, {79.4278f, -59.6226f, 14.6226f}},
    {"ps_cmyk.icc", 0, {10, 80, 30, 0}, {72.8511f, 65.1673f, -21.6265f}},
    {"ps_cmyk.icc", 1, {40, 20, 10, 5}, {86.7048f, -12.0311f, -11.2957f}},
    {"ps_cmyk.icc", 1, {100, 0, 0, 0}, {86.4485f, -83.4047f, -21.7782f}},
    {"ps_cmyk.icc", 1, {0, 100, 0, 0}, {67.6005f, 101.2996f, -50.8171f}},
    {"ps_cmyk.icc", 1, {0, 0, 100, 0}, {97.5021f, -16.4786f, 103.6809f}},
    {"ps_cmyk.icc", 1, {0, 0, 0, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 1, {100, 100, 100, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 1, {0, 0, 0, 0}, {99.9985f, 0.0039f, 0.0000f}},
    {"ps_cmyk.icc", 1, {25, 50, 75, 10}, {73.6721f, 15.4008f, 41.6303f}},
    {"ps_cmyk.icc", 1, {60, 5, 40, 20}, {79.4278f, -59.6226f, 14.6226f}},
    {"ps_cmyk.icc", 1, {10, 80, 30, 0}, {72.8511f, 65.1673f, -21.6265f}},
    {"ps_cmyk.icc", 2, {40, 20, 10, 5}, {86.7048f, -12.0311f, -11.2957f}},
    {"ps_cmyk.icc", 2, {100, 0, 0, 0}, {86.4485f, -83.4047f, -21.7782f}},
    {"ps_cmyk.icc", 2, {0, 100, 0, 0}, {67.6005f, 101.2996f, -50.8171f}},
    {"ps_cmyk.icc", 2, {0, 0, 100, 0}, {97.5021f, -16.4786f, 103.6809f}},
    {"ps_cmyk.icc", 2, {0, 0, 0, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 2, {100, 100, 100, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 2, {0, 0, 0, 0}, {99.9985f, 0.0039f, 0.0000f}},
    {"ps_cmyk.icc", 2, {25, 50, 75, 10}, {73.6721f, 15.4008f, 41.6303f}},
    {"ps_cmyk.icc", 2, {60, 5, 40, 20}, {79.4278f, -59.6226f, 14.6226f}},
    {"ps_cmyk.icc", 2, {10, 80, 30, 0}, {72.8511f, 65.1673f, -21.6265f}},
    {"ps_cmyk.icc", 3, {40, 20, 10, 5}, {86.7048f, -12.0311f, -11.2957f}},
    {"ps_cmyk.icc", 3, {100, 0, 0, 0}, {86.4485f, -83.4047f, -21.7782f}},
    {"ps_cmyk.icc", 3, {0, 100, 0, 0}, {67.6005f, 101.2996f, -50.8171f}},
    {"ps_cmyk.icc", 3, {0, 0, 100, 0}, {97.5021f, -16.4786f, 103.6809f}},
    {"ps_cmyk.icc", 3, {0, 0, 0, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 3, {100, 100, 100, 100}, {0.0000f, 0.0000f, 0.0000f}},
    {"ps_cmyk.icc", 3, {0, 0, 0, 0}, {99.9985f, 0.0039f, 0.0000f}},
    {"ps_cmyk.icc", 3, {25, 50, 75, 10}, {73.6721f, 15.4008f, 41.6303f}},
    {"ps_cmyk.icc", 3, {60, 5, 40, 20}, {79.4278f, -59.6226f, 14.6226f}},
    {"ps_cmyk.icc", 3, {10, 80, 30, 0}, {72.8511f, 65.1673f, -21.6265f}},
};
// clang-format on

TEST(SpotColorConvert, ColourManagedConverterMatchesTheProfilesOwnConversion) {
    // Symptom: the 16-bit transforms, optimised into tables, strayed from the reference by up to 3.1 %
    // CMYK and 0.86 Lab (Lab 60 -60 -20 on default_cmyk.icc, absolute intent).
    ProfileFolder profiles(true, false, false);
    // Each row builds and initialises a fresh converter, so no row depends on the state another
    // row left behind.
    for (const auto& c : kLabToCmykReference) {
        SCOPED_TRACE(std::string(c.target) + " intent " + std::to_string(c.intent) + " Lab " +
                     std::to_string(c.lab[0]) + " " + std::to_string(c.lab[1]) + " " + std::to_string(c.lab[2]));
        CHVSpotColorConvertFCM1 converter;
        ASSERT_EQ(converter.Init(profiles.folder.Path()), 0);
        ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + c.target).c_str(), c.intent, 0), 0);
        float cmyk[4] = {-1, -1, -1, -1};
        ASSERT_EQ(converter.LabtoCMYK(c.lab, cmyk), 0);
        // 0.05 % CMYK and 0.05 Lab, well under the deviations named above.
        ExpectNear(cmyk, c.cmyk, 4, 0.05f);
    }
    for (const auto& c : kCmykToLabReference) {
        SCOPED_TRACE(std::string(c.target) + " intent " + std::to_string(c.intent) + " CMYK " +
                     std::to_string(c.cmyk[0]) + " " + std::to_string(c.cmyk[1]) + " " + std::to_string(c.cmyk[2]) +
                     " " + std::to_string(c.cmyk[3]));
        CHVSpotColorConvertFCM1 converter;
        ASSERT_EQ(converter.Init(profiles.folder.Path()), 0);
        ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + c.target).c_str(), c.intent, 0), 0);
        float lab[3] = {-1, -1, -1};
        ASSERT_EQ(converter.CMYKtoLab(c.cmyk, lab), 0);
        ExpectNear(lab, c.lab, 3, 0.05f);
    }
}

TEST(SpotColorConvert, ColourManagedArraysConvertLikeSingleColours) {
    ProfileFolder profiles(true, false, false);
    CHVSpotColorConvertFCM1 converter;
    ASSERT_EQ(converter.Init(profiles.folder.Folder()), 0);
    ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + "default_cmyk.icc").c_str(), 1, 0), 0);
    // Three Lab colours packed as L, a, b triples; the CMYK output holds four values per colour,
    // twelve in all.
    const float lab[9] = {50, 10, -20, 80, -30, 40, 20, 0, 0};
    float cmyk[12] = {};
    ASSERT_EQ(converter.LabtoCMYKArray(lab, cmyk, 3), 0);
    float back[9] = {};
    // Converts the array results back, so both array directions are checked on the same data.
    ASSERT_EQ(converter.CMYKtoLabArray(cmyk, back, 3), 0);
    for (int i = 0; i < 3; ++i) {
        float single[4];
        ASSERT_EQ(converter.LabtoCMYK(lab + 3 * i, single), 0);
        // Zero tolerance: each array element must equal its single-colour conversion exactly.
        ExpectNear(cmyk + 4 * i, single, 4, 0.0f);
        float singleLab[3];
        ASSERT_EQ(converter.CMYKtoLab(cmyk + 4 * i, singleLab), 0);
        ExpectNear(back + 3 * i, singleLab, 3, 0.0f);
    }
    // A count of 0 converts nothing and succeeds; a negative count fails with 1.
    EXPECT_EQ(converter.LabtoCMYKArray(lab, cmyk, 0), 0);
    EXPECT_EQ(converter.LabtoCMYKArray(lab, cmyk, -1), 1);
}

TEST(SpotColorConvert, ColourManagedConverterFailures) {
    ProfileFolder withLab(true, false, false);
    // One folder holds only '3to3'; the other holds every file except it.
    ProfileFolder withoutLab(false, true, true);
    CHVSpotColorConvertFCM1 missingLab;
    // Without '3to3' Init fails with 1, even though Wide1.icc and K_REPLACE.TXT are present.
    EXPECT_EQ(missingLab.Init(withoutLab.folder.Folder()), 1);

    // SetProfile must refuse each target: a missing file, an empty path, an RGB profile and a
    // one-byte file that is no profile.
    const struct {
        const char* what;
        std::string target;
    } refused[] = {
        {"no such file", withLab.folder / "none.icc"},
        {"no path", ""},
        {"not a CMYK profile", kGhostscriptIcc + "srgb.icc"},
        {"not a profile", withLab.folder / "3to3.txt"},
    };
    // Written after the table and before the loop, so the 'not a profile' case finds a file to
    // open.
    WriteBytes(withLab.folder / "3to3.txt", {'x'});
    for (const auto& c : refused) {
        CHVSpotColorConvertFCM1 converter;
        // A fresh converter per case; Init succeeds because this folder holds '3to3'.
        ASSERT_EQ(converter.Init(withLab.folder.Folder()), 0);
        EXPECT_EQ(converter.SetProfile(c.target.c_str(), 0, 0), 1) << c.what;
        // Without transforms a conversion used to report success with a zeroed colour.
        const float lab[3] = {50, 0, 0};
        float cmyk[4] = {7, 7, 7, 7};
        EXPECT_EQ(converter.LabtoCMYK(lab, cmyk), 1) << c.what;
        // The 7 sentinel shows the output is left as it was when no profile could be set.
        EXPECT_EQ(cmyk[0], 7) << c.what;
    }
    CHVSpotColorConvertFCM1 nullPath;
    ASSERT_EQ(nullPath.Init(withLab.folder.Folder()), 0);
    // A null path is refused like an empty one.
    EXPECT_EQ(nullPath.SetProfile(nullptr, 0, 0), 1);
}

TEST(SpotColorConvert, ConverterPathsWithAndWithoutTrailingSeparator) {
    ProfileFolder profiles(true, true, true);
    const std::string bare = profiles.folder.Path();
    // The bare folder and the same folder ending in a backslash must give the same stored paths.
    for (const std::string& given : {bare, bare + "\\"}) {
        CHVSpotColorConvert outside;
        EXPECT_EQ(outside.Init(given), 0);
        // Init stores the folder with a backslash appended when it has no separator at the end,
        // and builds the file paths from it.
        EXPECT_EQ(outside.ProfileFolder(), bare + "\\");
        EXPECT_EQ(outside.SecondPath(), bare + "\\Wide1.icc");
        EXPECT_EQ(outside.ThirdPath(), bare + "\\K_REPLACE.TXT");
        CHVSpotColorConvertFCM1 managed;
        EXPECT_EQ(managed.Init(given), 0);
        // The colour-managed converter's third path is the Lab profile '3to3' in the folder.
        EXPECT_EQ(managed.ThirdPath(), bare + "\\3to3");
        ASSERT_EQ(managed.SetProfile((kGhostscriptIcc + "ps_cmyk.icc").c_str(), 2, 0), 0);
        // After SetProfile its second path is the target profile as given, not a file in the
        // folder.
        EXPECT_EQ(managed.SecondPath(), kGhostscriptIcc + "ps_cmyk.icc");
    }
    // A trailing slash counts as the separator, so no backslash is added.
    CHVSpotColorConvert slash;
    EXPECT_EQ(slash.Init(bare + "/"), 0);
    EXPECT_EQ(slash.SecondPath(), bare + "/Wide1.icc");
    CHVSpotColorConvert empty;
    // An empty folder fails Init, and the paths are the bare file names.
    EXPECT_EQ(empty.Init(""), 1);
    EXPECT_EQ(empty.SecondPath(), "Wide1.icc");
}

// Init fails with 1 when either Wide1.icc or K_REPLACE.TXT is missing.
TEST(SpotColorConvert, OutsideConverterNeedsBothFiles) {
    ProfileFolder noReplace(false, true, false);
    ProfileFolder noWide(false, false, true);
    CHVSpotColorConvert a;
    EXPECT_EQ(a.Init(noReplace.folder.Folder()), 1);
    CHVSpotColorConvert b;
    EXPECT_EQ(b.Init(noWide.folder.Folder()), 1);
}

TEST(SpotColorConvert, OutsideConverterConvertsThroughTheLibraryWithItsOwnOrTheChosenProfile) {
    ProfileFolder profiles(false, true, true);
    // Saved to check that converting leaves the process's working directory as it was.
    const fs::path before = fs::current_path();
    CHVSpotColorConvert converter;
    ASSERT_EQ(converter.Init(profiles.folder.Folder()), 0);
    // A null profile keeps Wide1.icc in the folder as the conversion profile.
    ASSERT_EQ(converter.SetProfile(nullptr, 1, 0), 0);
    EXPECT_EQ(converter.ConversionProfile(), profiles.folder.Folder() + "Wide1.icc");

    // Wide1.icc is a copy of default_cmyk.icc; the stand-in converts perceptually.
    const float lab[3] = {50, 10, -20};
    float cmyk[4] = {};
    ASSERT_EQ(converter.LabtoCMYK(lab, cmyk), 0);
    // The default_cmyk.icc intent 0 row of the reference table, here within 0.1.
    const float expected[4] = {59.8444f, 60.8957f, 20.4501f, 2.1973f};
    ExpectNear(cmyk, expected, 4, 0.1f);
    const float cmykIn[4] = {40, 20, 10, 5};
    float labOut[3] = {};
    ASSERT_EQ(converter.CMYKtoLab(cmykIn, labOut), 0);
    const float expectedLab[3] = {69.4806f, -5.5432f, -15.0218f};
    ExpectNear(labOut, expectedLab, 3, 0.1f);
    // The working directory must be the same after both conversions.
    EXPECT_EQ(fs::current_path(), before);

    // A chosen target profile used to be ignored in favour of Wide1.icc.
    ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + "ps_cmyk.icc").c_str(), 0, 0), 0);
    ASSERT_EQ(converter.LabtoCMYK(lab, cmyk), 0);
    // Within 0.1 of the ps_cmyk.icc intent 0 row of the reference table.
    const float expectedPs[4] = {79.5254f, 81.0361f, 68.4672f, 0.0f};
    ExpectNear(cmyk, expectedPs, 4, 0.1f);
    // A missing profile file is refused with 1.
    EXPECT_EQ(converter.SetProfile((profiles.folder / "none.icc").c_str(), 0, 0), 1);

    // This converter's array conversions fail with 1, even for a single colour.
    EXPECT_EQ(converter.LabtoCMYKArray(lab, cmyk, 1), 1);
    EXPECT_EQ(converter.CMYKtoLabArray(cmykIn, labOut, 1), 1);
}

TEST(SpotColorConvert, OutsideConverterWithoutItsLibraryFailsAndLeavesTheOutput) {
    ProfileFolder profiles(false, true, true);
    // The library path points to a file that does not exist. Init and SetProfile still succeed,
    // and only the conversions fail.
    CHVSpotColorConvert converter(profiles.folder / "libhvmorvcp.so");
    ASSERT_EQ(converter.Init(profiles.folder.Folder()), 0);
    ASSERT_EQ(converter.SetProfile(nullptr, 0, 0), 0);
    const float lab[3] = {50, 10, -20};
    float cmyk[4] = {7, 7, 7, 7};
    EXPECT_EQ(converter.LabtoCMYK(lab, cmyk), 1);
    EXPECT_EQ(cmyk[0], 7);
    const float cmykIn[4] = {1, 2, 3, 4};
    float labOut[3] = {7, 7, 7};
    EXPECT_EQ(converter.CMYKtoLab(cmykIn, labOut), 1);
    EXPECT_EQ(labOut[0], 7);

    // A Wide1.icc that holds no usable profile: the library opens nothing and nothing is converted.
    WriteBytes(profiles.folder / "Wide1.icc", {'x'});
    CHVSpotColorConvert broken;
    ASSERT_EQ(broken.Init(profiles.folder.Folder()), 0);
    // This converter accepts an empty profile path, unlike the colour-managed one.
    ASSERT_EQ(broken.SetProfile("", 0, 0), 0);
    EXPECT_EQ(broken.LabtoCMYK(lab, cmyk), 1);
    EXPECT_EQ(cmyk[0], 7);
}
