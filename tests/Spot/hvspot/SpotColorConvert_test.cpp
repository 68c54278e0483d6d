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
    ProfileFolder(bool lab, bool wide, bool replace) {
        if (lab)
            fs::copy_file(kGhostscriptIcc + "lab.icc", folder / "3to3");
        if (wide)
            fs::copy_file(kGhostscriptIcc + "default_cmyk.icc", folder / "Wide1.icc");
        if (replace)
            WriteBytes(folder / "K_REPLACE.TXT", {'\n'});
    }
    TempFolder folder;
};

void ExpectNear(const float* actual, const float* expected, int n, float tolerance) {
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

} // namespace

TEST(SpotColorConvert, ChannelEncodingsTruncateAndHoldOutOfRangeValuesAtTheEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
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
        ASSERT_EQ(converter.Init(profiles.folder.Path()), 0);
        ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + c.target).c_str(), c.intent, 0), 0);
        float cmyk[4] = {-1, -1, -1, -1};
        ASSERT_EQ(converter.LabtoCMYK(c.lab, cmyk), 0);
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

TEST(SpotColorConvert, ColourManagedArraysConvertLikeSingleColours) {
    ProfileFolder profiles(true, false, false);
    CHVSpotColorConvertFCM1 converter;
    ASSERT_EQ(converter.Init(profiles.folder.Folder()), 0);
    ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + "default_cmyk.icc").c_str(), 1, 0), 0);
    const float lab[9] = {50, 10, -20, 80, -30, 40, 20, 0, 0};
    float cmyk[12] = {};
    ASSERT_EQ(converter.LabtoCMYKArray(lab, cmyk, 3), 0);
    float back[9] = {};
    ASSERT_EQ(converter.CMYKtoLabArray(cmyk, back, 3), 0);
    for (int i = 0; i < 3; ++i) {
        float single[4];
        ASSERT_EQ(converter.LabtoCMYK(lab + 3 * i, single), 0);
        ExpectNear(cmyk + 4 * i, single, 4, 0.0f);
        float singleLab[3];
        ASSERT_EQ(converter.CMYKtoLab(cmyk + 4 * i, singleLab), 0);
        ExpectNear(back + 3 * i, singleLab, 3, 0.0f);
    }
    EXPECT_EQ(converter.LabtoCMYKArray(lab, cmyk, 0), 0);
    EXPECT_EQ(converter.LabtoCMYKArray(lab, cmyk, -1), 1);
}

TEST(SpotColorConvert, ColourManagedConverterFailures) {
    ProfileFolder withLab(true, false, false);
    ProfileFolder withoutLab(false, true, true);
    CHVSpotColorConvertFCM1 missingLab;
    EXPECT_EQ(missingLab.Init(withoutLab.folder.Folder()), 1);

    const struct {
        const char* what;
        std::string target;
    } refused[] = {
        {"no such file", withLab.folder / "none.icc"},
        {"no path", ""},
        {"not a CMYK profile", kGhostscriptIcc + "srgb.icc"},
        {"not a profile", withLab.folder / "3to3.txt"},
    };
    WriteBytes(withLab.folder / "3to3.txt", {'x'});
    for (const auto& c : refused) {
        CHVSpotColorConvertFCM1 converter;
        ASSERT_EQ(converter.Init(withLab.folder.Folder()), 0);
        EXPECT_EQ(converter.SetProfile(c.target.c_str(), 0, 0), 1) << c.what;
        // Without transforms a conversion used to report success with a zeroed colour.
        const float lab[3] = {50, 0, 0};
        float cmyk[4] = {7, 7, 7, 7};
        EXPECT_EQ(converter.LabtoCMYK(lab, cmyk), 1) << c.what;
        EXPECT_EQ(cmyk[0], 7) << c.what;
    }
    CHVSpotColorConvertFCM1 nullPath;
    ASSERT_EQ(nullPath.Init(withLab.folder.Folder()), 0);
    EXPECT_EQ(nullPath.SetProfile(nullptr, 0, 0), 1);
}

TEST(SpotColorConvert, ConverterPathsWithAndWithoutTrailingSeparator) {
    ProfileFolder profiles(true, true, true);
    const std::string bare = profiles.folder.Path();
    for (const std::string& given : {bare, bare + "\\"}) {
        CHVSpotColorConvert outside;
        EXPECT_EQ(outside.Init(given), 0);
        EXPECT_EQ(outside.ProfileFolder(), bare + "\\");
        EXPECT_EQ(outside.SecondPath(), bare + "\\Wide1.icc");
        EXPECT_EQ(outside.ThirdPath(), bare + "\\K_REPLACE.TXT");
        CHVSpotColorConvertFCM1 managed;
        EXPECT_EQ(managed.Init(given), 0);
        EXPECT_EQ(managed.ThirdPath(), bare + "\\3to3");
        ASSERT_EQ(managed.SetProfile((kGhostscriptIcc + "ps_cmyk.icc").c_str(), 2, 0), 0);
        EXPECT_EQ(managed.SecondPath(), kGhostscriptIcc + "ps_cmyk.icc");
    }
    CHVSpotColorConvert slash;
    EXPECT_EQ(slash.Init(bare + "/"), 0);
    EXPECT_EQ(slash.SecondPath(), bare + "/Wide1.icc");
    CHVSpotColorConvert empty;
    EXPECT_EQ(empty.Init(""), 1);
    EXPECT_EQ(empty.SecondPath(), "Wide1.icc");
}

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
    const fs::path before = fs::current_path();
    CHVSpotColorConvert converter;
    ASSERT_EQ(converter.Init(profiles.folder.Folder()), 0);
    ASSERT_EQ(converter.SetProfile(nullptr, 1, 0), 0);
    EXPECT_EQ(converter.ConversionProfile(), profiles.folder.Folder() + "Wide1.icc");

    // Wide1.icc is a copy of default_cmyk.icc; the stand-in converts perceptually.
    const float lab[3] = {50, 10, -20};
    float cmyk[4] = {};
    ASSERT_EQ(converter.LabtoCMYK(lab, cmyk), 0);
    const float expected[4] = {59.8444f, 60.8957f, 20.4501f, 2.1973f};
    ExpectNear(cmyk, expected, 4, 0.1f);
    const float cmykIn[4] = {40, 20, 10, 5};
    float labOut[3] = {};
    ASSERT_EQ(converter.CMYKtoLab(cmykIn, labOut), 0);
    const float expectedLab[3] = {69.4806f, -5.5432f, -15.0218f};
    ExpectNear(labOut, expectedLab, 3, 0.1f);
    EXPECT_EQ(fs::current_path(), before);

    // A chosen target profile used to be ignored in favour of Wide1.icc.
    ASSERT_EQ(converter.SetProfile((kGhostscriptIcc + "ps_cmyk.icc").c_str(), 0, 0), 0);
    ASSERT_EQ(converter.LabtoCMYK(lab, cmyk), 0);
    const float expectedPs[4] = {79.5254f, 81.0361f, 68.4672f, 0.0f};
    ExpectNear(cmyk, expectedPs, 4, 0.1f);
    EXPECT_EQ(converter.SetProfile((profiles.folder / "none.icc").c_str(), 0, 0), 1);

    EXPECT_EQ(converter.LabtoCMYKArray(lab, cmyk, 1), 1);
    EXPECT_EQ(converter.CMYKtoLabArray(cmykIn, labOut, 1), 1);
}

TEST(SpotColorConvert, OutsideConverterWithoutItsLibraryFailsAndLeavesTheOutput) {
    ProfileFolder profiles(false, true, true);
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
    ASSERT_EQ(broken.SetProfile("", 0, 0), 0);
    EXPECT_EQ(broken.LabtoCMYK(lab, cmyk), 1);
    EXPECT_EQ(cmyk[0], 7);
}
