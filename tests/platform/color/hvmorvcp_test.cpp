/*
 * Loads the built libhvmorvcp.so with dlopen and binds four entry points by their exported names.
 * It then opens a CMYK profile from a path written with backslashes, converts Lab to CMYK
 * fractions and CMYK fractions back to Lab, and compares both with reference values. Missing,
 * non-CMYK and null profiles must give no handle. A conversion with a null handle must fail and
 * leave its output untouched.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

// The stand-in is bound at run time under the type-decorated names of its entry points.
using OpenFn = void* (*)(const char*);
using LabToCmykFn = bool (*)(void*, const float*, float*);
using CmykToLabFn = bool (*)(void*, const float*, float*);
using CloseFn = void (*)(void*);

// Holds the dlopen handle for one test and closes it on destruction, so the bound function
// pointers must not be called after the object is gone. A symbol that is not found leaves its
// pointer null.
struct Library {
    Library() {
        handle = dlopen(HV_BINARY_DIR "/bin/libhvmorvcp.so", RTLD_NOW | RTLD_LOCAL);
        // On a failed load every pointer stays null, and the test reports dlerror for the reason.
        if (!handle)
            return;
        open = reinterpret_cast<OpenFn>(dlsym(handle, "_Z20hvmorvTargetProfOpenPKc"));
        labToCmyk = reinterpret_cast<LabToCmykFn>(dlsym(handle, "_Z25hvmorvTargetProfLabtoCMYKPvPKfPf"));
        cmykToLab = reinterpret_cast<CmykToLabFn>(dlsym(handle, "_Z25hvmorvTargetProfCMYKtoLabPvPKfPf"));
        close = reinterpret_cast<CloseFn>(dlsym(handle, "_Z21hvmorvTargetProfClosePv"));
    }
    ~Library() {
        if (handle)
            dlclose(handle);
    }
    void* handle = nullptr;
    OpenFn open = nullptr;
    LabToCmykFn labToCmyk = nullptr;
    CmykToLabFn cmykToLab = nullptr;
    CloseFn close = nullptr;
};

} // namespace

TEST(Hvmorvcp, ConvertsWithTheOpenedProfileInCmykFractions) {
    Library lib;
    ASSERT_TRUE(lib.handle) << dlerror();
    ASSERT_TRUE(lib.open && lib.labToCmyk && lib.cmykToLab && lib.close);

    // Windows-style separators are accepted.
    void* profile = lib.open("\\usr\\share\\color\\icc\\ghostscript\\default_cmyk.icc");
    ASSERT_TRUE(profile);
    // Perceptual intent; expected values from transicc with the same profile and intent.
    const float lab[3] = {50, 10, -20};
    float cmyk[4] = {};
    EXPECT_TRUE(lib.labToCmyk(profile, lab, cmyk));
    // The same case as the perceptual float reference in the transform test, given as fractions:
    // 59.8444 percent becomes 0.598444.
    const float expected[4] = {0.598444f, 0.608957f, 0.204501f, 0.021973f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(cmyk[i], expected[i], 0.001f) << "channel " << i;

    const float cmykIn[4] = {0.40f, 0.20f, 0.10f, 0.05f};
    float labOut[3] = {};
    EXPECT_TRUE(lib.cmykToLab(profile, cmykIn, labOut));
    const float expectedLab[3] = {69.4806f, -5.5432f, -15.0218f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(labOut[i], expectedLab[i], 0.05f) << "channel " << i;
    lib.close(profile);
}

TEST(Hvmorvcp, MissingOrUnfitProfileGivesNoHandleAndConversionsFail) {
    Library lib;
    ASSERT_TRUE(lib.handle) << dlerror();
    EXPECT_EQ(lib.open("/nonexistent/Wide1.icc"), nullptr);
    EXPECT_EQ(lib.open("/usr/share/color/icc/ghostscript/srgb.icc"), nullptr);
    EXPECT_EQ(lib.open(nullptr), nullptr);
    const float lab[3] = {50, 0, 0};
    float cmyk[4] = {7, 7, 7, 7};
    EXPECT_FALSE(lib.labToCmyk(nullptr, lab, cmyk));
    // The failed conversion must not have written into cmyk, which still holds its marker value.
    EXPECT_EQ(cmyk[0], 7);
    // close is expected to accept a null handle without harm.
    lib.close(nullptr);
}
