/*
 * Shows the arrow bitmap in a static control and creates that arrow. LoadDisplayBitmap loads
 * IDB_ARROW and repaints; OnPaint draws it at the top left. RegisterArrowBitmap draws the arrow,
 * encodes it as PNG and registers it as IDB_ARROW of the module.
 */
#include "ColorSubstitution/HV_SpotColorSubstUI/BMPDisplayWnd.h"

#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "platform/base/images.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/msgmap.h"

#include <vector>

BEGIN_MESSAGE_MAP(CBMPDisplayWnd, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CBMPDisplayWnd::LoadDisplayBitmap() {
    // The old bitmap is dropped first, so a failed load or size query leaves none, and OnPaint
    // then draws nothing.
    m_pBitmap.reset();
    auto bitmap = std::make_unique<CBitmap>();
    SIZE size;
    if (bitmap->LoadBitmap(spotsubst::IDB_ARROW) && hv::ui::BitmapSize(*bitmap, size))
        m_pBitmap = std::move(bitmap);
    // Before the window exists, only the bitmap is loaded.
    if (!::IsWindow(m_hWnd))
        return;
    // The parent's area under the control is invalidated too, so a smaller or missing bitmap
    // leaves no old pixels behind.
    if (CWnd* parent = GetParent()) {
        CRect covered;
        GetWindowRect(&covered);
        parent->ScreenToClient(&covered);
        parent->InvalidateRect(&covered, TRUE);
    }
    Invalidate(TRUE);
}

void CBMPDisplayWnd::OnPaint() {
    CPaintDC dc(this);
    SIZE size;
    if (!m_pBitmap || !hv::ui::BitmapSize(*m_pBitmap, size))
        return;
    hv::ui::DrawBitmap(dc, *m_pBitmap, 0, 0, size.cx, size.cy, true, m_transparent);
}

namespace spotsubst {

namespace {

constexpr int kArrowSize = 75;
constexpr std::uint32_t kKey = 0xFFFF00FF;
constexpr std::uint32_t kGreen = 0xFF20A040;
constexpr std::uint32_t kEdge = 0xFF106828;

// Draws a 75 by 75 image, middle 37. The shaft covers x 6..39 and y 28..46. The head narrows from
// y 7..67 at x 40 to y 36..38 at x 69. Inside pixels with any of their four neighbours outside
// take kEdge, the rest take kGreen, and every other pixel stays kKey.
hv::Image DrawArrow() {
    hv::Image image;
    image.width = kArrowSize;
    image.height = kArrowSize;
    image.pixels.assign(std::size_t(kArrowSize * kArrowSize), kKey);
    const int middle = kArrowSize / 2;
    auto inside = [&](int x, int y) {
        if (x >= 6 && x < 40)
            return y >= middle - 9 && y <= middle + 9; // the shaft
        if (x >= 40 && x < 70)
            return y - middle <= 70 - x && middle - y <= 70 - x; // the head
        return false;
    };
    for (int y = 0; y < kArrowSize; ++y)
        for (int x = 0; x < kArrowSize; ++x)
            if (inside(x, y)) {
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                image.pixels[std::size_t(y * kArrowSize + x)] = edge ? kEdge : kGreen;
            }
    return image;
}

} // namespace

void RegisterArrowBitmap() {
    // Encoded once and kept for the whole process, since the registration refers to this buffer.
    static std::vector<unsigned char> png; // registered images are not copied
    if (png.empty())
        hv::EncodePng(DrawArrow(), png);
    // Registers only when the module has no IDB_ARROW yet, so repeated calls do not register it
    // again.
    if (!hv::FindImageResource(kLibrary.moduleName, IDB_ARROW).data)
        hv::RegisterImageResource(kLibrary.moduleName, IDB_ARROW, png.data(), png.size());
    hv::ui::AddImageModule(kLibrary.moduleName);
}

} // namespace spotsubst
