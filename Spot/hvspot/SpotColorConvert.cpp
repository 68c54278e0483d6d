/*
 * Implements two Lab/CMYK converters behind a common base. One builds colour-management transforms
 * between the folder's Lab profile and a chosen CMYK target; the other calls an outside shared
 * library bound at run time. Init runs first with the profile folder and fills the folder and path
 * fields that SetProfile and the conversions read. The colour-managed converter passes every input
 * and output through 16-bit channel encodings, so its results match a 16-bit exchange while the
 * transforms compute in floating point. The library converter opens its profile for each colour,
 * with the profile folder made the current folder.
 */
#include "Spot/hvspot/SpotColorConvert.h"

#include "Spot/hvspot/SpotFiles.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/color/ColorTransform.h"

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace hvspot {

namespace {

// Non-positive values and NaN give 0, because the test is false for NaN; values at or above top
// give top; all others are truncated toward zero, so 32767.5 becomes 32767.
std::uint16_t EncodeChannel(double value, double top) {
    if (!(value > 0)) // also NaN
        return 0;
    if (value >= top)
        return std::uint16_t(top);
    return std::uint16_t(std::trunc(value));
}

// ---- the outside library ----

struct MorvcpApi {
    void* (*open)(const char*) = nullptr;
    bool (*labToCmyk)(void*, const float*, float*) = nullptr;
    bool (*cmykToLab)(void*, const float*, float*) = nullptr;
    void (*close)(void*) = nullptr;
};

// Binds the library on first use and keeps it for the process; null when it cannot be loaded.
// Without an explicit path it comes from the program's folder only, never the search path.
const MorvcpApi* BindMorvcp(const std::string& explicitPath) {
    // The lock serialises binding. Each path's functions stay in the map, whose nodes never move,
    // so the returned pointer remains valid for the process and a bound library is never released.
    // A failed load is not recorded, so the next call tries again.
    static std::mutex lock;
    static std::map<std::string, MorvcpApi> bound;
    std::lock_guard<std::mutex> guard(lock);
    auto found = bound.find(explicitPath);
    if (found != bound.end())
        return &found->second;
    HMODULE library =
        explicitPath.empty() ? hv::LoadLibraryFromModuleFolder("libhvmorvcp.so") : ::LoadLibrary(explicitPath.c_str());
    if (!library)
        return nullptr;
    MorvcpApi api;
    // The entry points carry their type-decorated names.
    api.open = reinterpret_cast<decltype(api.open)>(::GetProcAddress(library, "_Z20hvmorvTargetProfOpenPKc"));
    api.labToCmyk =
        reinterpret_cast<decltype(api.labToCmyk)>(::GetProcAddress(library, "_Z25hvmorvTargetProfLabtoCMYKPvPKfPf"));
    api.cmykToLab =
        reinterpret_cast<decltype(api.cmykToLab)>(::GetProcAddress(library, "_Z25hvmorvTargetProfCMYKtoLabPvPKfPf"));
    api.close = reinterpret_cast<decltype(api.close)>(::GetProcAddress(library, "_Z21hvmorvTargetProfClosePv"));
    // All four functions are needed; with any one missing the library is released and nothing is
    // recorded for the path.
    if (!api.open || !api.labToCmyk || !api.cmykToLab || !api.close) {
        ::FreeLibrary(library);
        return nullptr;
    }
    return &bound.emplace(explicitPath, api).first->second;
}

// Makes the profile folder the current folder for the lifetime of the object, so that the
// outside library finds its files there.
class CurrentFolderScope {
public:
    explicit CurrentFolderScope(const std::string& folder) {
        if (folder.empty())
            return;
        // The first call gives the buffer size including the terminating NUL and the second gives
        // the length without it; any other result, from a failure or a folder change in between,
        // leaves the current folder alone.
        std::vector<char> saved(::GetCurrentDirectory(0, nullptr));
        if (saved.empty() || ::GetCurrentDirectory(DWORD(saved.size()), saved.data()) + 1 != saved.size())
            return;
        saved_ = saved.data();
        // changed_ is true only when the switch succeeded, so the destructor restores only a
        // folder that was really left; the current folder is process-wide until the scope ends.
        changed_ = ::SetCurrentDirectory(folder.c_str()) != FALSE;
    }
    ~CurrentFolderScope() {
        if (changed_)
            ::SetCurrentDirectory(saved_.c_str());
    }
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

private:
    std::string saved_;
    bool changed_ = false;
};

// Both converters build their file paths by appending names to this folder, so it needs the
// trailing separator.
void BuildTexts(const std::string& folder, std::string& profileFolder) {
    profileFolder = WithTrailingSeparator(folder);
}

} // namespace

// L 50 gives 50 / 100 * 65280 = 32640; L above 100 is held at 65280.
std::uint16_t EncodeLabL(float L) {
    return EncodeChannel(double(L) / 100.0 * 65280.0, 65280.0);
}
// 65280 / 255 is 256, so a = 0 gives 128 * 256 = 32768, a = 127 gives 65280 (the top), and a below
// -128 gives 0.
std::uint16_t EncodeLabAB(float ab) {
    return EncodeChannel((double(ab) + 128.0) / 255.0 * 65280.0, 65280.0);
}
// 50 % gives 32767.5, truncated to 32767, which decodes to about 49.9992 %.
std::uint16_t EncodeCmyk(float percent) {
    return EncodeChannel(double(percent) / 100.0 * 65535.0, 65535.0);
}
float DecodeLabL(std::uint16_t value) {
    return float(value / 65280.0 * 100.0);
}
// The inverse of EncodeLabAB: 32768 gives 32768 / 65280 * 255 - 128 = 0.
float DecodeLabAB(std::uint16_t value) {
    return float(value / 65280.0 * 255.0 - 128.0);
}
float DecodeCmyk(std::uint16_t value) {
    return float(value / 65535.0 * 100.0);
}

// ---- colour-managed converter ----

CHVSpotColorConvertFCM1::CHVSpotColorConvertFCM1() = default;
CHVSpotColorConvertFCM1::~CHVSpotColorConvertFCM1() = default;

// Only the Lab profile is checked here; SetProfile later reads the m_thirdPath set here.
int CHVSpotColorConvertFCM1::Init(const std::string& profileFolder) {
    BuildTexts(profileFolder, m_profileFolder);
    m_thirdPath = m_profileFolder + "3to3";
    return hv::PathExists(m_thirdPath) ? 0 : 1;
}

int CHVSpotColorConvertFCM1::SetProfile(const char* targetProfilePath, int intent, int /*reserved*/) {
    // Both transforms are dropped first, so any failure below leaves none and every conversion
    // returns 1 until a later SetProfile succeeds.
    m_labToCmyk.reset();
    m_cmykToLab.reset();
    m_secondPath = targetProfilePath ? targetProfilePath : "";
    // The intent must be 0..3 and is cast unchanged to the colour library's intent.
    if (!hv::PathExists(m_secondPath) || intent < 0 || intent > 3)
        return 1;
    auto target = hv::color::Profile::Open(hv::ToOsPath(m_secondPath));
    auto lab = hv::color::Profile::Open(hv::ToOsPath(m_thirdPath));
    if (!target || !lab)
        return 1;
    // The colours cross as 16-bit channels, but the transforms compute in floating point: a 16-bit
    // transform is optimised into tables whose interpolation strays by several percent from the
    // profiles' own conversion, and a few hundred colours cost nothing.
    const auto chosen = static_cast<hv::color::Intent>(intent);
    m_labToCmyk =
        hv::color::Transform::Create(*lab, hv::color::Format::LabFloat, *target, hv::color::Format::CmykFloat, chosen);
    m_cmykToLab =
        hv::color::Transform::Create(*target, hv::color::Format::CmykFloat, *lab, hv::color::Format::LabFloat, chosen);
    if (!m_labToCmyk || !m_cmykToLab) {
        m_labToCmyk.reset();
        m_cmykToLab.reset();
        return 1;
    }
    return 0;
}

int CHVSpotColorConvertFCM1::LabtoCMYK(const float Lab[3], float CMYK[4]) {
    return LabtoCMYKArray(Lab, CMYK, 1);
}

int CHVSpotColorConvertFCM1::CMYKtoLab(const float CMYK[4], float Lab[3]) {
    return CMYKtoLabArray(CMYK, Lab, 1);
}

int CHVSpotColorConvertFCM1::LabtoCMYKArray(const float* Lab, float* CMYK, int count) {
    // A count of 0 succeeds even with null pointers; nothing is written to CMYK unless every check
    // passes.
    if (!m_labToCmyk || count < 0 || (count > 0 && (!Lab || !CMYK)))
        return 1;
    const std::size_t n = std::size_t(count);
    std::vector<float> in(n * 3), out(n * 4, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // Each input goes through its 16-bit encoding and back, so it reaches the transform
        // already quantised, with L held at 0..100 and a, b at -128..127.
        in[i * 3] = DecodeLabL(EncodeLabL(Lab[i * 3]));
        in[i * 3 + 1] = DecodeLabAB(EncodeLabAB(Lab[i * 3 + 1]));
        in[i * 3 + 2] = DecodeLabAB(EncodeLabAB(Lab[i * 3 + 2]));
    }
    // One Apply call converts all n colours; the outputs are then quantised the same way, which
    // also holds each one at 0..100 %.
    m_labToCmyk->Apply(in.data(), out.data(), n);
    for (std::size_t i = 0; i < n * 4; ++i)
        CMYK[i] = DecodeCmyk(EncodeCmyk(out[i]));
    return 0;
}

int CHVSpotColorConvertFCM1::CMYKtoLabArray(const float* CMYK, float* Lab, int count) {
    if (!m_cmykToLab || count < 0 || (count > 0 && (!Lab || !CMYK)))
        return 1;
    const std::size_t n = std::size_t(count);
    std::vector<float> in(n * 4), out(n * 3, 0.0f);
    // Mirrors LabtoCMYKArray: CMYK is quantised going in and Lab coming out.
    for (std::size_t i = 0; i < n * 4; ++i)
        in[i] = DecodeCmyk(EncodeCmyk(CMYK[i]));
    m_cmykToLab->Apply(in.data(), out.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        Lab[i * 3] = DecodeLabL(EncodeLabL(out[i * 3]));
        Lab[i * 3 + 1] = DecodeLabAB(EncodeLabAB(out[i * 3 + 1]));
        Lab[i * 3 + 2] = DecodeLabAB(EncodeLabAB(out[i * 3 + 2]));
    }
    return 0;
}

// ---- converter of the outside library ----

CHVSpotColorConvert::CHVSpotColorConvert(std::string libraryPath) : m_libraryPath(std::move(libraryPath)) {}

// m_conversionProfile is set to Wide1.icc even when that file is missing; the result is 1 when
// Wide1.icc or K_REPLACE.TXT is absent.
int CHVSpotColorConvert::Init(const std::string& profileFolder) {
    BuildTexts(profileFolder, m_profileFolder);
    m_secondPath = m_profileFolder + "Wide1.icc";
    m_thirdPath = m_profileFolder + "K_REPLACE.TXT";
    m_conversionProfile = m_secondPath;
    if (!hv::PathExists(m_secondPath))
        return 1;
    return hv::PathExists(m_thirdPath) ? 0 : 1;
}

int CHVSpotColorConvert::SetProfile(const char* targetProfilePath, int /*intent*/, int /*reserved*/) {
    // A chosen target profile is used rather than silently replaced by "Wide1.icc"; without one
    // the converter keeps its own profile. The library's interface carries no intent.
    if (!targetProfilePath || !*targetProfilePath) {
        m_conversionProfile = m_secondPath;
        return 0;
    }
    // A path that does not exist keeps the previous conversion profile.
    if (!hv::PathExists(targetProfilePath))
        return 1;
    m_conversionProfile = targetProfilePath;
    return 0;
}

int CHVSpotColorConvert::LabtoCMYK(const float Lab[3], float CMYK[4]) {
    // Binding happens on the first conversion, not at construction; a library that cannot be bound
    // makes each conversion return 1.
    const MorvcpApi* api = BindMorvcp(m_libraryPath);
    if (!api || !Lab || !CMYK)
        return 1;
    // The folder stays current through open, convert and close, and is restored on every return
    // path.
    CurrentFolderScope folder(m_profileFolder);
    // The profile is opened and closed again for every colour.
    void* profile = api->open(m_conversionProfile.c_str());
    if (!profile)
        return 1;
    float fractions[4] = {};
    const bool converted = api->labToCmyk(profile, Lab, fractions);
    api->close(profile);
    if (!converted)
        return 1;
    // The library gives CMYK as fractions, and scaling by 100 turns them into percent, so 0.25
    // becomes 25.
    for (int i = 0; i < 4; ++i)
        CMYK[i] = fractions[i] * 100.0f;
    return 0;
}

int CHVSpotColorConvert::CMYKtoLab(const float CMYK[4], float Lab[3]) {
    const MorvcpApi* api = BindMorvcp(m_libraryPath);
    if (!api || !Lab || !CMYK)
        return 1;
    CurrentFolderScope folder(m_profileFolder);
    float fractions[4];
    for (int i = 0; i < 4; ++i)
        fractions[i] = CMYK[i] / 100.0f;
    void* profile = api->open(m_conversionProfile.c_str());
    if (!profile)
        return 1;
    float result[3] = {};
    const bool converted = api->cmykToLab(profile, fractions, result);
    api->close(profile);
    if (!converted)
        return 1;
    // Lab is written only after a successful conversion, so a failure leaves the output untouched.
    for (int i = 0; i < 3; ++i)
        Lab[i] = result[i];
    return 0;
}

// This converter has no array forms: both always return 1 and write nothing.
int CHVSpotColorConvert::LabtoCMYKArray(const float*, float*, int) {
    return 1;
}

int CHVSpotColorConvert::CMYKtoLabArray(const float*, float*, int) {
    return 1;
}

} // namespace hvspot
