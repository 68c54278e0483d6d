/*
 * Keeps a process-wide registry of PNG byte arrays and provider functions per module name, and
 * converts between PNG bytes and Image pixels with libpng. Registration and lookup share one
 * mutex. FindImageResource prefers a registered array and falls back to the module's provider, and
 * LoadPngResource passes its answer to DecodePng. Decoding reads memory through ReadFromMemory and
 * encoding appends to a vector through WriteToVector. Both report libpng errors through OnError,
 * which longjmps back to the setjmp of the calling function.
 */
#include "platform/base/images.h"

#include "platform/base/cp932.h"

#include <cstring>
#include <map>
#include <mutex>
#include <png.h>

namespace hv {

namespace {

struct ImageRegistry {
    std::mutex mutex;
    std::map<std::string, std::map<UINT, ImageResource>> modules; // key: module name folded to lower case
    std::map<std::string, ImageProvider> providers;               // the same keys
};

ImageRegistry& Images() {
    // The registry is built on first use and never destroyed. Static ImageResourceRegistration
    // objects in any translation unit, and lookups while the process exits, therefore find it
    // alive.
    static ImageRegistry* registry = new ImageRegistry;
    return *registry;
}

std::string Key(std::string_view module) {
    std::string key(module);
    cp932::MakeLowerAscii(key);
    return key;
}

struct ReadState {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // Written as a test against the bytes left, so it cannot overflow; pos never passes size. A
    // read past the end raises a libpng error and lands in DecodePng's setjmp branch.
    if (length > state->size - state->pos)
        png_error(png, "PNG data is truncated");
    std::memcpy(out, state->data + state->pos, length);
    state->pos += length;
}

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    // The message is saved before the jump, because the handler must not return to libpng.
    if (error)
        *error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

} // namespace

void RegisterImageResource(std::string_view module, UINT id, const unsigned char* data, std::size_t size) {
    ImageRegistry& r = Images();
    std::lock_guard lock(r.mutex);
    r.modules[Key(module)][id] = ImageResource{id, data, size};
}

void SetImageProvider(std::string_view module, ImageProvider provider) {
    ImageRegistry& r = Images();
    std::lock_guard lock(r.mutex);
    r.providers[Key(module)] = provider;
}

ImageResource FindImageResource(std::string_view module, UINT id) {
    ImageRegistry& r = Images();
    const std::string key = Key(module);
    ImageProvider provider = nullptr;
    {
        std::lock_guard lock(r.mutex);
        auto m = r.modules.find(key);
        if (m != r.modules.end()) {
            auto it = m->second.find(id);
            // An entry with null data or zero size counts as absent, so the provider is still
            // asked for that id.
            if (it != m->second.end() && it->second.data && it->second.size > 0)
                return it->second;
        }
        auto p = r.providers.find(key);
        provider = p == r.providers.end() ? nullptr : p->second;
    }
    // Asked without the lock: a provider may take a while, and may look up images itself.
    const ImageResource made = provider ? provider(id) : ImageResource{0, nullptr, 0};
    // Any empty provider answer is normalised to {0, nullptr, 0}, whatever id it carried.
    if (!made.data || made.size == 0)
        return {0, nullptr, 0};
    return made;
}

void ClearImagesForTesting() {
    ImageRegistry& r = Images();
    std::lock_guard lock(r.mutex);
    r.modules.clear();
    r.providers.clear();
}

bool DecodePng(const unsigned char* data, std::size_t size, Image& image, std::string* error) {
    image = Image();
    std::string message;
    // Eight bytes is the PNG signature length; shorter or mismatching input is refused before
    // libpng is set up.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        if (error)
            *error = "not a PNG image";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, OnError, OnWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    ReadState state{data, size, 0};
    // Everything libpng may jump over lives outside this frame or is trivially destructible.
    std::vector<std::uint32_t> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    // setjmp answers 0 on the first pass. A later png_error jumps back here with nonzero, and this
    // branch frees libpng's structures and reports OnError's message or a generic one.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (error)
            *error = message.empty() ? "bad PNG image" : message;
        return false;
    }
    png_set_read_fn(png, &state, ReadFromMemory);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // The limit caps the buffer at 32768 × 32768 × 4 bytes = 4 GiB and keeps both sizes within
    // Image's int fields.
    if (width == 0 || height == 0 || width > 32768 || height > 32768)
        png_error(png, "PNG image size out of range");
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // These steps bring every colour type to 8-bit RGBA. For example, 4-bit grey is expanded to 8
    // bits, made RGB, and then takes alpha from tRNS or from the 0xFF filler.
    if (depth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Little-endian words 0xAARRGGBB are the bytes B, G, R, A.
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After png_read_update_info the row size reflects the transformations; anything but 4 bytes
    // per pixel would not fit the uint32 buffer.
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4)
        png_error(png, "unexpected PNG row layout");
    pixels.assign(std::size_t(width) * height, 0);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels.data() + std::size_t(y) * width);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // Image is filled only after a full read; on failure it stays the empty Image set at the top.
    image.width = int(width);
    image.height = int(height);
    image.pixels = std::move(pixels);
    return true;
}

bool EncodePng(const Image& image, std::vector<unsigned char>& out) {
    out.clear();
    // The pixel count must equal width × height exactly, or the row pointers below would run past
    // the vector.
    if (image.IsNull() || image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(std::size_t(image.height));
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, WriteToVector, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Every picture encoded here is decoded again in this process (the program's icon also goes into an
    // icon theme once): quick to write matters more than a few bytes less.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_mem_level(png, 1); // a small state to set up for each picture
    png_write_info(png, info);
    // Set after the header, so each word's in-memory bytes B, G, R, A are written as R, G, B, A.
    png_set_bgr(png);
    for (int y = 0; y < image.height; ++y)
        rows[std::size_t(y)] = reinterpret_cast<png_bytep>(
            const_cast<std::uint32_t*>(image.pixels.data() + std::size_t(y) * std::size_t(image.width)));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool LoadPngResource(std::string_view module, UINT id, Image& image) {
    const ImageResource res = FindImageResource(module, id);
    // A missing resource empties image just as a decode failure does; no error text is kept here.
    if (!res.data) {
        image = Image();
        return false;
    }
    return DecodePng(res.data, res.size, image);
}

} // namespace hv
