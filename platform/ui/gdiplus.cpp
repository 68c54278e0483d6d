#include "platform/ui/gdiplus.h"

#include "platform/base/images.h"

#include <atomic>

namespace Gdiplus {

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

Status Graphics::DrawImage(const Image* image, INT x, INT y) {
    if (!image)
        return m_status = InvalidParameter;
    return DrawImage(image, x, y, INT(image->GetWidth()), INT(image->GetHeight()));
}

namespace {

std::atomic<ULONG_PTR> g_nextToken{1};

Status HookNothing(ULONG_PTR* token) {
    if (token)
        *token = g_nextToken++;
    return Ok;
}

void UnhookNothing(ULONG_PTR) {}

} // namespace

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
