/*
 * Opens a CMYK output profile as an opaque handle holding two float transforms, Lab to CMYK and
 * back, and converts single colours through them. A handle comes from hvmorvTargetProfOpen, can be
 * passed to either conversion any number of times, and is freed by hvmorvTargetProfClose. The
 * transforms carry CMYK in percent, so each conversion scales by 100.
 */
#include "platform/color/hvmorvcp/hvmorvcp.h"

#include "platform/base/files.h"
#include "platform/color/ColorTransform.h"

#include <memory>
#include <string>

namespace {

// The converter works in the perceptual intent; its interface carries no intent.
constexpr hv::color::Intent kIntent = hv::color::Intent::Perceptual;

struct TargetProfile {
    std::unique_ptr<hv::color::Transform> labToCmyk;
    std::unique_ptr<hv::color::Transform> cmykToLab;
};

} // namespace

void* hvmorvTargetProfOpen(const char* profilePath) {
    if (!profilePath)
        return nullptr;
    // Callers write Windows-style paths in code page 932.
    const std::string path = hv::ToOsPath(profilePath);
    auto target = hv::color::Profile::Open(path);
    auto lab = hv::color::Profile::Lab();
    // Only a CMYK target is accepted, since both transforms use the CMYK float format.
    if (!target || !lab || !target->IsCmyk())
        return nullptr;
    auto profile = std::make_unique<TargetProfile>();
    profile->labToCmyk =
        hv::color::Transform::Create(*lab, hv::color::Format::LabFloat, *target, hv::color::Format::CmykFloat, kIntent);
    profile->cmykToLab =
        hv::color::Transform::Create(*target, hv::color::Format::CmykFloat, *lab, hv::color::Format::LabFloat, kIntent);
    // Returning here frees the partly built profile through the unique_ptr.
    if (!profile->labToCmyk || !profile->cmykToLab)
        return nullptr;
    return profile.release();
}

bool hvmorvTargetProfLabtoCMYK(void* handle, const float Lab[3], float CMYK[4]) {
    if (!handle || !Lab || !CMYK)
        return false;
    float percent[4] = {};
    // Apply converts one pixel. Its CMYK output is in percent, so 50 becomes 0.5 below.
    static_cast<TargetProfile*>(handle)->labToCmyk->Apply(Lab, percent, 1);
    for (int i = 0; i < 4; ++i)
        CMYK[i] = percent[i] / 100.0f;
    return true;
}

bool hvmorvTargetProfCMYKtoLab(void* handle, const float CMYK[4], float Lab[3]) {
    if (!handle || !CMYK || !Lab)
        return false;
    float percent[4];
    for (int i = 0; i < 4; ++i)
        percent[i] = CMYK[i] * 100.0f;
    static_cast<TargetProfile*>(handle)->cmykToLab->Apply(percent, Lab, 1);
    return true;
}

void hvmorvTargetProfClose(void* handle) {
    // Deleting a null handle does nothing.
    delete static_cast<TargetProfile*>(handle);
}
