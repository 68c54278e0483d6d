#pragma once
// Image resources: PNG files kept as byte arrays in a module's sources and registered by id
// (the "PNG" resources of a module). Decoding gives 32-bit pixels.

#include "platform/base/wintypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct ImageResource {
    UINT id;
    const unsigned char* data;
    std::size_t size;
};

// The bytes are not copied: they must live as long as the program (static arrays).
void RegisterImageResource(std::string_view module, UINT id, const unsigned char* data, std::size_t size);
struct ImageResourceRegistration {
    ImageResourceRegistration(std::string_view module, UINT id, const unsigned char* data, std::size_t size) {
        RegisterImageResource(module, id, data, size);
    }
};
// A module whose images are made when first asked for: the provider answers the bytes of image id
// (which must then live as long as the program), or {0, nullptr, 0} when the module has no such image.
// Images registered with RegisterImageResource come first.
using ImageProvider = ImageResource (*)(UINT id);
void SetImageProvider(std::string_view module, ImageProvider provider);
// The bytes of image id of module; {0, nullptr, 0} when there is none (or it is empty).
ImageResource FindImageResource(std::string_view module, UINT id);
void ClearImagesForTesting();

// Pixels as 0xAARRGGBB words (straight alpha), rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool IsNull() const { return width == 0 || height == 0; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Decodes PNG bytes of any colour type and depth; false (image emptied, error set) on bad data.
bool DecodePng(const unsigned char* data, std::size_t size, Image& image, std::string* error = nullptr);
// Encodes 32-bit pixels as an RGBA PNG (for tests and screenshots); false on failure.
bool EncodePng(const Image& image, std::vector<unsigned char>& out);
// Finds and decodes image id of module.
bool LoadPngResource(std::string_view module, UINT id, Image& image);

} // namespace hv
