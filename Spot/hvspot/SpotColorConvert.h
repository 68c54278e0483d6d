#pragma once
// Lab/CMYK converters. Lab crosses as (L, a, b), L 0..100, a and b -128..127; CMYK as percent 0..100.

#include <cstdint>
#include <memory>
#include <string>

namespace hv::color {
class Transform;
}

namespace hvspot {

class CHVSpotColorConvertBase {
public:
    virtual ~CHVSpotColorConvertBase() = default;
    // 0 ready; 1 a profile file is missing.
    virtual int Init(const std::string& profileFolder) = 0;
    // 0 converted; 1 the colour could not be converted (the output is then untouched).
    virtual int LabtoCMYK(const float Lab[3], float CMYK[4]) = 0;
    virtual int CMYKtoLab(const float CMYK[4], float Lab[3]) = 0;
    // 0 converted; 1 not supported or failed (the output is then untouched).
    virtual int LabtoCMYKArray(const float* Lab, float* CMYK, int count) = 0;
    virtual int CMYKtoLabArray(const float* CMYK, float* Lab, int count) = 0;
    // 0 done; 1 failed.
    virtual int SetProfile(const char* targetProfilePath, int intent, int reserved) = 0;

    const std::string& ProfileFolder() const { return m_profileFolder; }
    const std::string& SecondPath() const { return m_secondPath; }
    const std::string& ThirdPath() const { return m_thirdPath; }

protected:
    std::string m_profileFolder;
    std::string m_secondPath;
    std::string m_thirdPath;
};

// Converts through the colour-management transforms of a CMYK target profile and the Lab
// profile "3to3" of the profile folder, with the chosen rendering intent.
class CHVSpotColorConvertFCM1 : public CHVSpotColorConvertBase {
public:
    CHVSpotColorConvertFCM1();
    ~CHVSpotColorConvertFCM1() override;
    int Init(const std::string& profileFolder) override;
    int LabtoCMYK(const float Lab[3], float CMYK[4]) override;
    int CMYKtoLab(const float CMYK[4], float Lab[3]) override;
    int LabtoCMYKArray(const float* Lab, float* CMYK, int count) override;
    int CMYKtoLabArray(const float* CMYK, float* Lab, int count) override;
    int SetProfile(const char* targetProfilePath, int intent, int reserved) override;

private:
    std::unique_ptr<hv::color::Transform> m_labToCmyk;
    std::unique_ptr<hv::color::Transform> m_cmykToLab;
};

// Converts through the outside library hvmorvcp, bound on first use from the program's folder,
// with the profile "Wide1.icc" of the profile folder or the target profile chosen by SetProfile.
class CHVSpotColorConvert : public CHVSpotColorConvertBase {
public:
    // libraryPath: where to bind hvmorvcp from; empty for the program's folder.
    explicit CHVSpotColorConvert(std::string libraryPath = std::string());
    int Init(const std::string& profileFolder) override;
    int LabtoCMYK(const float Lab[3], float CMYK[4]) override;
    int CMYKtoLab(const float CMYK[4], float Lab[3]) override;
    int LabtoCMYKArray(const float* Lab, float* CMYK, int count) override;
    int CMYKtoLabArray(const float* CMYK, float* Lab, int count) override;
    int SetProfile(const char* targetProfilePath, int intent, int reserved) override;

    // The profile the conversions open.
    const std::string& ConversionProfile() const { return m_conversionProfile; }

private:
    std::string m_libraryPath;
    std::string m_conversionProfile;
};

// 16-bit channel encodings of the colour-managed converter: Lab L 0..65280 for 0..100, a and b
// 0..65280 for -128..127, CMYK 0..65535 for 0..100 %. Values are truncated toward zero; values
// outside the channel's range are held at its ends.
std::uint16_t EncodeLabL(float L);
std::uint16_t EncodeLabAB(float ab);
std::uint16_t EncodeCmyk(float percent);
float DecodeLabL(std::uint16_t value);
float DecodeLabAB(std::uint16_t value);
float DecodeCmyk(std::uint16_t value);

} // namespace hvspot
