/*
 * Checks the colour-profile and transform wrapper against reference conversions between Lab and
 * two CMYK profiles from the system's Ghostscript ICC folder. Each case opens a profile, builds a
 * transform for one intent and pixel format, and runs one or two pixels through Apply. The result
 * is then compared within a tolerance. Float formats carry CMYK in percent; the 16-bit test
 * encodes both Lab and CMYK into unsigned 16-bit channels. Profiles that cannot be read, and
 * formats that do not match the profiles' colour spaces, must give null.
 */
#include "platform/color/ColorTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using hv::color::Format;
using hv::color::Intent;
using hv::color::Profile;
using hv::color::Transform;

namespace {

// Profiles are read from this fixed system folder, so these tests need those files installed.
const std::string kGhostscript = "/usr/share/color/icc/ghostscript/";

// Expected values are LittleCMS's own transicc output for the same profiles and intent
// (built-in D50 Lab profile on the Lab side).
struct LabToCmykCase {
    const char* profile;
    Intent intent;
    float lab[3];
    // CMYK values in percent, 0 to 100, as the float format carries them.
    float cmyk[4];
};

const LabToCmykCase kLabToCmyk[] = {
    {"default_cmyk.icc", Intent::Perceptual, {50, 10, -20}, {59.8444f, 60.8957f, 20.4501f, 2.1973f}},
    {"default_cmyk.icc", Intent::RelativeColorimetric, {80, -30, 40}, {41.5290f, 0.0f, 73.0846f, 0.0f}},
    {"default_cmyk.icc", Intent::AbsoluteColorimetric, {50, 10, -20}, {50.5272f, 51.4946f, 5.6992f, 0.0f}},
    {"default_cmyk.icc", Intent::AbsoluteColorimetric, {80, -30, 40}, {29.5186f, 0.0f, 60.4044f, 0.0f}},
    {"ps_cmyk.icc", Intent::Perceptual, {50, 10, -20}, {79.5254f, 81.0361f, 68.4672f, 0.0f}},
    {"ps_cmyk.icc", Intent::Saturation, {80, -30, 40}, {55.8022f, 33.2692f, 78.9303f, 0.0f}},
    {"ps_cmyk.icc", Intent::RelativeColorimetric, {50, 10, -20}, {79.7314f, 81.3184f, 68.7068f, 0.0f}},
};

struct CmykToLabCase {
    const char* profile;
    Intent intent;
    float cmyk[4];
    float lab[3];
};

const CmykToLabCase kCmykToLab[] = {
    {"default_cmyk.icc", Intent::Perceptual, {40, 20, 10, 5}, {69.4806f, -5.5432f, -15.0218f}},
    {"default_cmyk.icc", Intent::RelativeColorimetric, {40, 20, 10, 5}, {70.0628f, -5.3906f, -14.6602f}},
    {"default_cmyk.icc", Intent::AbsoluteColorimetric, {0, 100, 100, 0}, {46.8424f, 62.8426f, 42.1684f}},
    {"ps_cmyk.icc", Intent::Perceptual, {0, 100, 100, 0}, {62.3973f, 90.9524f, 80.7377f}},
    {"ps_cmyk.icc", Intent::AbsoluteColorimetric, {40, 20, 10, 5}, {86.7048f, -12.0316f, -11.2962f}},
};

// Opens a profile by file name under kGhostscript and records a failure naming the file when it
// cannot be opened. It still returns the null result so each caller can ASSERT on it.
std::unique_ptr<Profile> OpenGhostscript(const char* name) {
    auto profile = Profile::Open(kGhostscript + name);
    EXPECT_TRUE(profile) << name;
    return profile;
}

} // namespace

TEST(ColorTransform, FloatTransformsMatchReferenceValues) {
    auto lab = Profile::Lab();
    ASSERT_TRUE(lab);
    for (const auto& c : kLabToCmyk) {
        SCOPED_TRACE(std::string(c.profile) + " intent " + std::to_string(int(c.intent)));
        auto target = OpenGhostscript(c.profile);
        ASSERT_TRUE(target);
        auto transform = Transform::Create(*lab, Format::LabFloat, *target, Format::CmykFloat, c.intent);
        ASSERT_TRUE(transform);
        // Outputs start at -1 so that a transform writing nothing cannot pass a check near 0.
        float cmyk[4] = {-1, -1, -1, -1};
        transform->Apply(c.lab, cmyk, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(cmyk[i], c.cmyk[i], 0.05f) << "channel " << i;
    }
    for (const auto& c : kCmykToLab) {
        SCOPED_TRACE(std::string(c.profile) + " intent " + std::to_string(int(c.intent)));
        auto target = OpenGhostscript(c.profile);
        ASSERT_TRUE(target);
        auto transform = Transform::Create(*target, Format::CmykFloat, *lab, Format::LabFloat, c.intent);
        ASSERT_TRUE(transform);
        float out[3] = {-1, -1, -1};
        transform->Apply(c.cmyk, out, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(out[i], c.lab[i], 0.05f) << "channel " << i;
    }
}

TEST(ColorTransform, SixteenBitEncodingsMatchReferenceValues) {
    // Lab file profile on the Lab side, as colour-managed converters use it.
    auto lab = OpenGhostscript("lab.icc");
    ASSERT_TRUE(lab);
    // lab.icc is a file profile of the Lab colour space, used here in place of the built-in
    // Profile::Lab() of the float test.
    EXPECT_TRUE(lab->IsLab());
    for (const auto& c : kLabToCmyk) {
        SCOPED_TRACE(std::string(c.profile) + " intent " + std::to_string(int(c.intent)));
        auto target = OpenGhostscript(c.profile);
        ASSERT_TRUE(target);
        auto transform = Transform::Create(*lab, Format::Lab16, *target, Format::Cmyk16, c.intent);
        // The input below encodes L as L / 100 × 0xFF00 and a or b as (v + 128) × 256. For
        // example, Lab 50, 10, -20 becomes 0x7F80, 0x8A00, 0x6C00, while the first pixel is Lab
        // 100, 0, 0.
        ASSERT_TRUE(transform);
        // Several colours in one call, the second one being the case's.
        std::uint16_t in[6] = {0xFF00,
                               0x8000,
                               0x8000,
                               std::uint16_t(c.lab[0] / 100 * 0xFF00),
                               std::uint16_t((c.lab[1] + 128) * 256),
                               std::uint16_t((c.lab[2] + 128) * 256)};
        // Two pixels of four channels each; the case's pixel is the second, so its CMYK starts at
        // index 4.
        std::uint16_t out[8] = {};
        transform->Apply(in, out, 2);
        // 16-bit CMYK runs 0 to 65535, so out / 65535 × 100 gives percent; the tolerance is wider
        // than the float test's because both encodings round.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[4 + i] / 65535.0 * 100, c.cmyk[i], 0.5) << "channel " << i;
    }
}

TEST(ColorTransform, RefusesUnreadableProfilesAndMismatchedFormats) {
    EXPECT_FALSE(Profile::Open(kGhostscript + "no-such-profile.icc"));
    // /dev/null opens as a file but holds no profile, so Open must also fail on content, not only
    // on a missing path.
    EXPECT_FALSE(Profile::Open("/dev/null"));

    auto lab = Profile::Lab();
    auto cmyk = OpenGhostscript("default_cmyk.icc");
    auto rgb = OpenGhostscript("srgb.icc");
    ASSERT_TRUE(lab && cmyk && rgb);
    EXPECT_TRUE(cmyk->IsCmyk());
    EXPECT_FALSE(rgb->IsCmyk());
    // An RGB profile cannot be the CMYK end of a transform.
    EXPECT_FALSE(Transform::Create(*lab, Format::Lab16, *rgb, Format::Cmyk16, Intent::Perceptual));
    // Formats swapped against the profiles' colour spaces.
    EXPECT_FALSE(Transform::Create(*lab, Format::Cmyk16, *cmyk, Format::Lab16, Intent::Perceptual));
}
