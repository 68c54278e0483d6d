/*
 * Wraps LittleCMS profile and transform handles in owning objects. Each object is made through a
 * static factory that answers nullptr when LittleCMS fails. Each destructor releases its one
 * handle, which is why copying is deleted. Callers open or build profiles first, create a
 * transform from two of them, then apply it to buffers.
 */
#include "platform/color/ColorTransform.h"

#include <lcms2.h>

namespace hv::color {

namespace {

// Lab16 maps to LittleCMS's version 2 16-bit Lab encoding, whose L ends at 0xFF00 as the header
// describes; a value outside the enum yields 0.
cmsUInt32Number ToLcmsFormat(Format format) {
    switch (format) {
    case Format::Lab16:
        return TYPE_LabV2_16;
    case Format::Cmyk16:
        return TYPE_CMYK_16;
    case Format::LabFloat:
        return TYPE_Lab_FLT;
    case Format::CmykFloat:
        return TYPE_CMYK_FLT;
    }
    return 0;
}

} // namespace

std::unique_ptr<Profile> Profile::Open(const std::string& path) {
    cmsHPROFILE handle = cmsOpenProfileFromFile(path.c_str(), "r");
    if (!handle)
        return nullptr;
    return std::unique_ptr<Profile>(new Profile(handle));
}

std::unique_ptr<Profile> Profile::Lab() {
    cmsHPROFILE handle = cmsCreateLab4Profile(nullptr);
    if (!handle)
        return nullptr;
    return std::unique_ptr<Profile>(new Profile(handle));
}

Profile::~Profile() {
    cmsCloseProfile(handle_);
}

bool Profile::IsLab() const {
    return cmsGetColorSpace(handle_) == cmsSigLabData;
}

bool Profile::IsCmyk() const {
    return cmsGetColorSpace(handle_) == cmsSigCmykData;
}

std::unique_ptr<Transform> Transform::Create(const Profile& from, Format fromFormat, const Profile& to, Format toFormat,
                                             Intent intent) {
    // LittleCMS checks the formats against the profiles' colour spaces and refuses a mismatch.
    cmsHTRANSFORM handle = cmsCreateTransform(from.Handle(), ToLcmsFormat(fromFormat), to.Handle(),
                                              ToLcmsFormat(toFormat), static_cast<cmsUInt32Number>(intent), 0);
    if (!handle)
        return nullptr;
    return std::unique_ptr<Transform>(new Transform(handle));
}

Transform::~Transform() {
    cmsDeleteTransform(handle_);
}

// An empty call returns before LittleCMS is reached; otherwise count is narrowed to 32 bits.
void Transform::Apply(const void* in, void* out, std::size_t count) const {
    if (count == 0)
        return;
    cmsDoTransform(handle_, in, out, static_cast<cmsUInt32Number>(count));
}

} // namespace hv::color
