/*
 * Keeps each image's decoded pixels as a shared hv::Image that is never changed in place, so a
 * recorded drawing operation and the image can hold the same buffer. A bitmap lock copies the
 * chosen area into a private buffer in the requested format and hands out that buffer. A write
 * unlock builds a new pixel array from the buffer and replaces the image's pointer. Graphics only
 * records draw operations that point at those pixels. Startup hands out increasing tokens.
 */
#include "platform/ui/gdiplus.h"

#include "platform/base/images.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Gdiplus {

// On any failure m_pixels stays as it was, which for a new image is null, so width and height read
// 0; m_status records which check failed.
void Image::Decode(const void* data, std::size_t size) {
    auto pixels = std::make_shared<hv::Image>();
    if (!data || size == 0) {
        m_status = InvalidParameter;
        return;
    }
    if (!hv::DecodePng(static_cast<const unsigned char*>(data), size, *pixels)) {
        m_status = UnknownImageFormat;
        return;
    }
    m_pixels = std::move(pixels);
    m_status = Ok;
}

// Returns a new object even when decoding fails; the caller owns it and must check GetLastStatus.
Image* Image::FromPngData(const void* data, std::size_t size) {
    auto* image = new Image;
    image->Decode(data, size);
    return image;
}

UINT Image::GetWidth() const {
    return m_pixels ? UINT(m_pixels->width) : 0;
}

UINT Image::GetHeight() const {
    return m_pixels ? UINT(m_pixels->height) : 0;
}

struct Bitmap::Lock {
    Rect rect;
    UINT flags = 0;
    PixelFormat format = PixelFormat32bppARGB;
    std::vector<unsigned char> buffer;
};

// A width or height of 0 or less leaves no pixels and the status InvalidParameter; every later
// lock then fails.
Bitmap::Bitmap(INT width, INT height, PixelFormat) {
    if (width <= 0 || height <= 0) {
        m_status = InvalidParameter;
        return;
    }
    auto pixels = std::make_shared<hv::Image>();
    pixels->width = width;
    pixels->height = height;
    // Each pixel starts as 0xFF000000: full alpha, zero colour.
    pixels->pixels.assign(std::size_t(width) * std::size_t(height), 0xFF000000u);
    m_pixels = std::move(pixels);
    m_status = Ok;
}

Bitmap::~Bitmap() = default;

// A second lock, a null data, an unknown format or an area that does not lie wholly inside the
// bitmap each fail before anything is allocated.
Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
    if (!m_pixels || !data || (format != PixelFormat24bppRGB && format != PixelFormat32bppARGB))
        return InvalidParameter;
    if (m_lock)
        return WrongState;
    Rect area = rect ? *rect : Rect(0, 0, m_pixels->width, m_pixels->height);
    if (area.X < 0 || area.Y < 0 || area.Width <= 0 || area.Height <= 0 || area.X + area.Width > m_pixels->width ||
        area.Y + area.Height > m_pixels->height)
        return InvalidParameter;
    auto lock = std::make_unique<Lock>();
    lock->rect = area;
    lock->flags = flags;
    lock->format = format;
    const int bytes = format == PixelFormat24bppRGB ? 3 : 4;
    // Rows are padded to a multiple of 4 bytes: a 5-pixel 24-bit row is 15 bytes, (15 + 3) / 4 * 4
    // = 16.
    const int stride = (area.Width * bytes + 3) / 4 * 4;
    lock->buffer.assign(std::size_t(stride) * std::size_t(area.Height), 0);
    for (int y = 0; y < area.Height; ++y)
        for (int x = 0; x < area.Width; ++x) {
            // Bytes are stored low byte first: blue, green, red, then alpha for 32-bit.
            std::uint32_t argb = m_pixels->At(area.X + x, area.Y + y);
            unsigned char* p = &lock->buffer[std::size_t(y) * std::size_t(stride) + std::size_t(x * bytes)];
            p[0] = static_cast<unsigned char>(argb);
            p[1] = static_cast<unsigned char>(argb >> 8);
            p[2] = static_cast<unsigned char>(argb >> 16);
            if (bytes == 4)
                p[3] = static_cast<unsigned char>(argb >> 24);
        }
    data->Width = UINT(area.Width);
    data->Height = UINT(area.Height);
    data->Stride = stride;
    data->PixelFormat = format;
    data->Scan0 = lock->buffer.data();
    // m_lock owns the buffer Scan0 points into, so Scan0 stays valid only until UnlockBits.
    m_lock = std::move(lock);
    return Ok;
}

// Only the BitmapData that carries this lock's Scan0 is accepted.
Status Bitmap::UnlockBits(BitmapData* data) {
    if (!m_lock || !data || data->Scan0 != m_lock->buffer.data())
        return WrongState;
    // Without the write flag, whatever the caller changed in the buffer is dropped.
    if (m_lock->flags & ImageLockModeWrite) {
        // Drawn operations may still hold the old pixels: the bitmap takes a copy of its own.
        auto pixels = std::make_shared<hv::Image>(*m_pixels);
        const Rect& area = m_lock->rect;
        const int bytes = m_lock->format == PixelFormat24bppRGB ? 3 : 4;
        for (int y = 0; y < area.Height; ++y)
            for (int x = 0; x < area.Width; ++x) {
                const unsigned char* p =
                    &m_lock->buffer[std::size_t(y) * std::size_t(data->Stride) + std::size_t(x * bytes)];
                // 24-bit pixels come back opaque.
                std::uint32_t alpha = bytes == 4 ? p[3] : 0xFF;
                pixels->pixels[std::size_t(area.Y + y) * std::size_t(pixels->width) + std::size_t(area.X + x)] =
                    (alpha << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
            }
        m_pixels = std::move(pixels);
    }
    m_lock.reset();
    // Cleared so that the same BitmapData cannot unlock twice.
    data->Scan0 = nullptr;
    return Ok;
}

// Uses the private default constructor, so the bitmap has no lock and only the decoded pixels.
Bitmap* Bitmap::FromPngData(const void* data, std::size_t size) {
    auto* bitmap = new Bitmap;
    bitmap->Decode(data, size);
    return bitmap;
}

Status Bitmap::GetPixel(INT x, INT y, DWORD* argb) const {
    if (!m_pixels || !argb || x < 0 || y < 0 || x >= m_pixels->width || y >= m_pixels->height)
        return InvalidParameter;
    *argb = m_pixels->At(x, y);
    return Ok;
}

// Records the rectangle from (x, y) to (x + width, y + height) and shares the image's pixels with
// the operation instead of copying them.
Status Graphics::DrawImage(const Image* image, INT x, INT y, INT width, INT height) {
    if (!image || !image->Pixels() || !m_dc) {
        m_status = InvalidParameter;
        return m_status;
    }
    hv::ui::DrawOp op;
    op.kind = hv::ui::DrawOp::Image;
    op.rect = CRect(x, y, x + width, y + height);
    op.pixels = image->Pixels();
    hv::ui::RecordDrawOp(m_dc, op);
    m_status = Ok;
    return m_status;
}

// The null check comes first here because GetWidth and GetHeight are called on the image.
Status Graphics::DrawImage(const Image* image, INT x, INT y) {
    if (!image)
        return m_status = InvalidParameter;
    return DrawImage(image, x, y, INT(image->GetWidth()), INT(image->GetHeight()));
}

namespace {

// Tokens start at 1 and are atomic, so concurrent callers each get a distinct value.
std::atomic<ULONG_PTR> g_nextToken{1};

Status HookNothing(ULONG_PTR* token) {
    if (token)
        *token = g_nextToken++;
    return Ok;
}

void UnhookNothing(ULONG_PTR) {}

} // namespace

// Only version 1 is accepted, and suppressing the background thread needs an output to receive the
// hook pair; each call gets a fresh token.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
    if (!token || !input || input->GdiplusVersion != 1 || (input->SuppressBackgroundThread && !output))
        return InvalidParameter;
    *token = g_nextToken++;
    if (output) {
        output->NotificationHook = input->SuppressBackgroundThread ? &HookNothing : nullptr;
        output->NotificationUnhook = input->SuppressBackgroundThread ? &UnhookNothing : nullptr;
    }
    return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

} // namespace Gdiplus
