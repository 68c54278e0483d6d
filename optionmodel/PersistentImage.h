#pragma once
// Helpers of the persistent classes: bounds-checked image copies and the code-page query.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "optionmodel/PersistentOption.h"

namespace ddb {

// Writes an image of `imageSize` bytes part by part. Throws kDdbErrBufferTooSmall before anything is
// written when the caller's size is too small; sets the caller's size to the image size.
class ImageWriter {
public:
    ImageWriter(void* buffer, std::size_t& size, std::size_t imageSize) : out_(static_cast<unsigned char*>(buffer)) {
        if (size < imageSize || (!buffer && imageSize > 0))
            throw kDdbErrBufferTooSmall;
        size = imageSize;
    }
    void Put(const void* data, std::size_t n) {
        std::memcpy(out_, data, n);
        out_ += n;
    }
    void* Here() const { return out_; }
    void Skip(std::size_t n) { out_ += n; }

private:
    unsigned char* out_;
};

class ImageReader {
public:
    ImageReader(const void* buffer, std::size_t size, std::size_t imageSize)
        : in_(static_cast<const unsigned char*>(buffer)) {
        if (size < imageSize || (!buffer && imageSize > 0))
            throw kDdbErrBufferTooSmall;
    }
    void Get(void* data, std::size_t n) {
        std::memcpy(data, in_, n);
        in_ += n;
    }
    const void* Here() const { return in_; }
    void Skip(std::size_t n) { in_ += n; }

private:
    const unsigned char* in_;
};

// Whether the ANSI code page of the platform layer is 932 right now.
bool AnsiCodePageIs932();

} // namespace ddb

namespace ddb {

// A fixed run of bytes whose fields are known only by offset (job headers and summaries). Values are
// read and written with memcpy, so offsets need no alignment.
template <std::size_t N> struct FixedImage {
    unsigned char bytes[N];

    std::int32_t Int(std::size_t off) const { return Read<std::int32_t>(off); }
    void SetInt(std::size_t off, std::int32_t v) { Write(off, v); }
    std::int16_t Short(std::size_t off) const { return Read<std::int16_t>(off); }
    void SetShort(std::size_t off, std::int16_t v) { Write(off, v); }
    std::uint8_t Byte(std::size_t off) const { return bytes[off]; }
    void SetByte(std::size_t off, std::uint8_t v) { bytes[off] = v; }
    char* Text(std::size_t off) { return reinterpret_cast<char*>(bytes + off); }
    const char* Text(std::size_t off) const { return reinterpret_cast<const char*>(bytes + off); }

private:
    template <typename T> T Read(std::size_t off) const {
        T v;
        std::memcpy(&v, bytes + off, sizeof(T));
        return v;
    }
    template <typename T> void Write(std::size_t off, T v) { std::memcpy(bytes + off, &v, sizeof(T)); }
};

} // namespace ddb
