#include "Spot/hvspot/SpotPostScript.h"

#include "Spot/hvspot/SpotDataFile.h"
#include "platform/base/files.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace hvspot {

namespace {

// Header lines; the comments of the white point and the paper white are Shift-JIS words.
const char* const kHeader[] = {
    "%!PS",
    "currentglobal true setglobal",
    "HV_dict /Spot_dict get /UserSpotColor2 <<",
    "/WPXYZ [0.9642 1 0.8249]\t%\x8C\xF5\x8C\xB9",
    "/PaperLab [93.891 1.2 1.433]\t%\x8E\x86\x94\x92",
    "/TintIn [0 10 20 30 40 50 60 70 80 90 100]",
    "/TintOut [0 10 20 30 40 50 60 70 80 90 100]",
    "/NameProc {",
    "dup dup length 1 sub get (\t) 0 get eq",
    "{",
    "dup length 1 sub 0 exch getinterval",
    "}if",
    "}",
    ">> put",
};

constexpr char kEol[] = "\r\n";

const char* GuideName(int group) {
    switch (group) {
    case 0:
        return "/DIC";
    case 1:
        return "/TOYO";
    case 2:
        return "/PANTONE";
    default:
        return nullptr;
    }
}

// Every byte of the name as two lower-case hexadecimal digits.
std::string HexName(const dataLabCMYK_Spot_t& record) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    const std::size_t length = ::strnlen(record.name, kNameField);
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(record.name[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// "%f" without the locale's decimal separator.
std::string Fixed(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

std::string LabArray(const dataLabCMYK_Spot_t& record) {
    return "[" + Fixed(record.L) + " " + Fixed(record.a) + " " + Fixed(record.b) + "]";
}

} // namespace

bool BuildSpotPostScript(const SpotRecordList& changed, const SpotRecordList& added, std::string& text) {
    text.clear();
    // A damaged data file can hold NaN or infinity, which would be written as "nan" or "inf": names
    // that stop the interpreter running the resource.
    for (const SpotRecordList* list : {&changed, &added})
        for (const auto& record : *list)
            if (!std::isfinite(record.L) || !std::isfinite(record.a) || !std::isfinite(record.b))
                return false;
    for (const char* line : kHeader)
        text.append(line).append(kEol);
    for (const auto& record : changed) {
        const char* guide = GuideName(record.group);
        if (!guide)
            return false;
        text.append("HV_dict /Spot_dict get ").append(guide).append(" get ").append(kEol);
        text.append("<" + HexName(record) + "> HV_dict /HVConvertToDBSpotName get exec " + LabArray(record) + " put")
            .append(kEol);
    }
    text.append("HV_dict /Spot_dict get /UserSpotColor2 get begin").append(kEol);
    for (const SpotRecordList* list : {&changed, &added})
        for (const auto& record : *list)
            text.append("<" + HexName(record) + "> " + LabArray(record) + " def").append(kEol);
    text.append("end").append(kEol);
    text.append("setglobal").append(kEol);
    return true;
}

int WriteSpotPostScript(const std::string& dataFolder, const std::string& outputPath) {
    SpotFileList files;
    SpotRecordList library, changed, added;
    if (EnumerateSpotDataFiles(dataFolder, files) != 0 || LoadSpotDataFiles(files, library, changed, added) != 0)
        return 4;
    std::string text;
    // Built whole before anything is written, so a refused colour leaves no partial file behind.
    if (!BuildSpotPostScript(changed, added, text))
        return 4;
    return hv::ReplaceFileContents(CString(outputPath), text) ? 0 : 4;
}

} // namespace hvspot
