#include "controls/PngImages.h"

#include "platform/base/images.h"

#include <memory>

namespace {

// The decoded pixels are the image's own, so nothing of the resource needs to outlive the call.
template <class T> T* LoadPng(std::string_view module, UINT id) {
    const hv::ImageResource resource = hv::FindImageResource(module, id);
    if (!resource.data || resource.size == 0)
        return nullptr;
    std::unique_ptr<T> image(T::FromPngData(resource.data, resource.size));
    if (!image || image->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    return image.release();
}

} // namespace

Gdiplus::Image* LoadPngImage(std::string_view module, UINT id) {
    return LoadPng<Gdiplus::Image>(module, id);
}

Gdiplus::Bitmap* LoadPngBitmap(std::string_view module, UINT id) {
    return LoadPng<Gdiplus::Bitmap>(module, id);
}
