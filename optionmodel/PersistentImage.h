#pragma once
// Helpers of the persistent classes: bounds-checked image copies and the code-page query.

#include <cstddef>
#include <cstring>

#include "optionmodel/PersistentOption.h"

namespace ddb {

// Writes an image of `imageSize` bytes part by part. Throws kDdbErrBufferTooSmall before anything is
// written when the caller's size is too small; sets the caller's size to the image size.
class ImageWriter {
public:
    ImageWriter(void* buffer, std::size_t& size, std::size_t imageSize) : m_out(static_cast<unsigned char*>(buffer)) {
        if (size < imageSize || (!buffer && imageSize > 0))
            throw kDdbErrBufferTooSmall;
        size = imageSize;
    }
    void Put(const void* data, std::size_t n) {
        std::memcpy(m_out, data, n);
        m_out += n;
    }
    void* Here() const { return m_out; }
    void Skip(std::size_t n) { m_out += n; }

private:
    unsigned char* m_out;
};

class ImageReader {
public:
    ImageReader(const void* buffer, std::size_t size, std::size_t imageSize)
        : m_in(static_cast<const unsigned char*>(buffer)) {
        if (size < imageSize || (!buffer && imageSize > 0))
            throw kDdbErrBufferTooSmall;
    }
    void Get(void* data, std::size_t n) {
        std::memcpy(data, m_in, n);
        m_in += n;
    }
    const void* Here() const { return m_in; }
    void Skip(std::size_t n) { m_in += n; }

private:
    const unsigned char* m_in;
};

// Whether the ANSI code page of the platform layer is 932 right now.
bool AnsiCodePageIs932();

} // namespace ddb
