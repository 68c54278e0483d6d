#pragma once
// A small GDI+: images decoded from PNG data, and a drawing surface on a device context that draws
// them scaled to a rectangle. Drawing records an image operation that carries the decoded pixels
// (gdi.h, hv::ui::DrawOp::pixels); a presenter paints them scaled into the operation's rectangle.

#include "platform/base/wintypes.h"
#include "platform/ui/gdi.h"

#include <cstddef>
#include <memory>

namespace Gdiplus {

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    NotImplemented = 6,
    WrongState = 8,
    UnknownImageFormat = 13,
};

struct Rect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
};

// Pixel formats and locking of a bitmap's pixels.
using PixelFormat = INT;
using PixelFormatType = INT;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
enum ImageLockMode { ImageLockModeRead = 1, ImageLockModeWrite = 2 };
// The pixels of a locked area: rows of Stride bytes from Scan0; 32-bit ARGB pixels are 0xAARRGGBB
// words, 24-bit ones the bytes blue, green, red.
struct BitmapData {
    UINT Width = 0;
    UINT Height = 0;
    INT Stride = 0;
    Gdiplus::PixelFormat PixelFormat = PixelFormat32bppARGB;
    void* Scan0 = nullptr;
    UINT_PTR Reserved = 0;
};

class Image {
public:
    // Decodes PNG bytes (they are not kept); GetLastStatus tells whether that worked.
    static Image* FromPngData(const void* data, std::size_t size);
    virtual ~Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    UINT GetWidth() const;
    UINT GetHeight() const;
    Status GetLastStatus() const { return m_status; }
    // The decoded pixels (null when decoding failed).
    std::shared_ptr<const hv::Image> Pixels() const { return m_pixels; }

protected:
    Image() = default;
    void Decode(const void* data, std::size_t size);
    std::shared_ptr<const hv::Image> m_pixels;
    Status m_status = WrongState;
};

class Bitmap : public Image {
public:
    // A bitmap of width x height pixels, opaque black; format says how its pixels are kept (24-bit
    // RGB or 32-bit ARGB), which decides nothing of how it is drawn.
    Bitmap(INT width, INT height, PixelFormat format);
    static Bitmap* FromPngData(const void* data, std::size_t size);
    ~Bitmap() override;
    // Hands out the pixels of rect (the whole bitmap for null) in format (24-bit RGB or 32-bit ARGB)
    // until UnlockBits; with ImageLockModeWrite what the caller leaves there becomes the bitmap's.
    // One lock at a time: WrongState while locked.
    Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
    Status UnlockBits(BitmapData* data);
    // The pixel as 0xAARRGGBB; InvalidParameter outside the bitmap.
    Status GetPixel(INT x, INT y, DWORD* argb) const;

private:
    Bitmap() = default;
    struct Lock;
    std::unique_ptr<Lock> m_lock;
};

// A drawing surface on a device context.
class Graphics {
public:
    explicit Graphics(HDC dc) : m_dc(dc) {}
    static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The image scaled into the rectangle.
    Status DrawImage(const Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(const Image* image, const Rect& rect) {
        return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
    }
    // The image at its own size.
    Status DrawImage(const Image* image, INT x, INT y);
    Status GetLastStatus() const { return m_status; }

private:
    HDC m_dc;
    Status m_status = Ok;
};

// Start and end of the library's use by a program. There is no background thread to suppress; when
// the caller suppresses it, the output still carries the hook pair the caller is to call.
using NotificationHookProc = Status (*)(ULONG_PTR* token);
using NotificationUnhookProc = void (*)(ULONG_PTR token);
struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
    NotificationHookProc NotificationHook = nullptr;
    NotificationUnhookProc NotificationUnhook = nullptr;
};
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

} // namespace Gdiplus
