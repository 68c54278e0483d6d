/*
 * Implements the embedded child-dialog controls. CCommonUserCtrl creates a child from a template,
 * shows it and moves it; each MoveTo records how far width and height changed, and the derived
 * MoveTo overrides read those changes right after the base call to move or stretch their own
 * children. The slider keeps its range in members for its labels and zero mark, and forwards each
 * trackbar scroll to its parent as WM_SLIDER_POSCHANGED. The preview's picture stack holds owned
 * GDI+ bitmaps, loads them from resources and can replace one with a recoloured copy.
 */
#include "controls/UserControls.h"

#include "controls/PngImages.h"
#include "helpers/correction/HVeVQZCorrectImage.h"
#include "platform/base/resources.h"
#include "resources/VarnexDialogs_Controls.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace varnex;

// ---- common base ----

BEGIN_MESSAGE_MAP(CCommonUserCtrl, CDialog)
ON_WM_ENABLE()
END_MESSAGE_MAP()

CRect CCommonUserCtrl::ClientRect() const {
    CRect client;
    GetClientRect(&client);
    return client;
}

void CCommonUserCtrl::MoveTo(int top, int left) {
    // The current width is kept, so only the position changes and the recorded width change
    // becomes 0.
    MoveTo(top, left, ClientRect().Width());
}

void CCommonUserCtrl::MoveTo(int top, int left, int width) {
    MoveTo(top, left, width, ClientRect().Height());
}

void CCommonUserCtrl::MoveTo(int top, int left, int width, int height) {
    CRect client = ClientRect();
    // Both changes are measured against the size before the move: going from 200 to 260 wide
    // records 60, and a shrink gives a negative value.
    m_nWidthChange = width - client.Width();
    m_nHeightChange = height - client.Height();
    MoveWindow(left, top, width, height, TRUE);
}

BOOL CCommonUserCtrl::CreateAt(int top, int left, int width, int height, CWnd* parent, UINT templateId) {
    // A failed creation leaves the control unmoved.
    if (!CreateChild(parent, templateId))
        return FALSE;
    MoveTo(top, left, width, height);
    return TRUE;
}

BOOL CCommonUserCtrl::CreateAt(int top, int left, int width, CWnd* parent, UINT templateId) {
    if (!CreateChild(parent, templateId))
        return FALSE;
    MoveTo(top, left, width);
    return TRUE;
}

BOOL CCommonUserCtrl::CreateAt(int top, int left, CWnd* parent, UINT templateId) {
    if (!CreateChild(parent, templateId))
        return FALSE;
    MoveTo(top, left);
    return TRUE;
}

BOOL CCommonUserCtrl::CreateChild(CWnd* parent, UINT templateId) {
    RegisterControlResources();
    if (!Create(templateId, parent))
        return FALSE;
    // The control is shown whatever the template's visible style says.
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CCommonUserCtrl::OnEnable(BOOL enable) {
    // Default processing runs first; then each direct child follows, and a child that is itself a
    // CCommonUserCtrl passes the state on through its own OnEnable.
    Default();
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow(GW_HWNDNEXT))
        child->EnableWindow(enable);
}

void CCommonUserCtrl::ShiftChild(CWnd& child, int dx, int dy, int dw, int dh) {
    // A member control not yet attached to a window is left alone.
    if (!child.m_hWnd)
        return;
    CRect r;
    child.GetWindowRect(&r);
    // The child's screen rectangle is turned into this control's client coordinates, which
    // MoveWindow expects for a child.
    ScreenToClient(&r);
    // Width and height are clamped at 0, so shrinking by more than a child's size leaves it empty
    // rather than negative.
    child.MoveWindow(r.left + dx, r.top + dy, std::max(0, r.Width() + dw), std::max(0, r.Height() + dh), TRUE);
}

// ---- slider ----

namespace {

// Only positive values get a sign here, since %d writes the minus itself: 10 gives "+10", -10
// gives "-10", 0 gives "0".
const char* Sign(int value) {
    return value > 0 ? "+" : "";
}

} // namespace

BEGIN_MESSAGE_MAP(CUserSliderCtrl, CCommonUserCtrl)
ON_WM_HSCROLL()
ON_WM_SETFOCUS()
ON_WM_ENABLE()
END_MESSAGE_MAP()

void CUserSliderCtrl::DoDataExchange(CDataExchange* pDX) {
    CCommonUserCtrl::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SLIDER_PICTURE, m_picture);
    DDX_Control(pDX, IDC_SLIDER_TRACKBAR, m_slider);
    DDX_Control(pDX, IDC_SLIDER_CAPTION, m_caption);
    DDX_Control(pDX, IDC_SLIDER_MAX_LABEL, m_maxLabel);
    DDX_Control(pDX, IDC_SLIDER_MIN_LABEL, m_minLabel);
    DDX_Control(pDX, IDC_SLIDER_LEFT_END, m_leftEnd);
    DDX_Text(pDX, IDC_SLIDER_LEFT_END, m_strLeftEnd);
    DDX_Control(pDX, IDC_SLIDER_RIGHT_END, m_rightEnd);
    DDX_Text(pDX, IDC_SLIDER_RIGHT_END, m_strRightEnd);
    DDX_Control(pDX, IDC_SLIDER_LEFT_ICON, m_leftIcon);
    DDX_Control(pDX, IDC_SLIDER_RIGHT_ICON, m_rightIcon);
}

BOOL CUserSliderCtrl::OnInitDialog() {
    CCommonUserCtrl::OnInitDialog();
    // Without a picture, the hidden picture's height is taken off the control's height.
    if (m_nPictureId < 0) {
        CRect picture;
        m_picture.GetClientRect(&picture);
        m_picture.ShowWindow(SW_HIDE);
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width(), std::max(0, window.Height() - picture.Height()),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        m_picture.LoadPng(UINT(m_nPictureId));
        if (m_bSizePicture)
            m_picture.SizeToContent();
    }
    // The icons stay hidden until SetLeftIcon or SetRightIcon shows them.
    m_leftIcon.ShowWindow(SW_HIDE);
    m_rightIcon.ShowWindow(SW_HIDE);
    return TRUE;
}

void CUserSliderCtrl::SetRange(int minimum, int maximum, int position) {
    m_nMin = minimum;
    m_nMax = maximum;
    m_nPos = position;
    m_slider.SetRange(minimum, maximum, TRUE);
    m_slider.SendMessage(TBM_SETPOS, TRUE, position);
    m_slider.SetPageSize(1);
    // The zero mark and the labels both read m_nMin and m_nMax, so they are redone only after
    // those are stored.
    PlaceZeroMark();
    RefreshLabels();
}

void CUserSliderCtrl::SetCaptionFormat(CString format) {
    m_strCaptionFormat = format;
    RefreshLabels();
}

void CUserSliderCtrl::RefreshLabels() {
    CString text;
    text.Format("%s%d", Sign(m_nMax), m_nMax);
    m_maxLabel.SetWindowText(text);
    text.Format("%s%d", Sign(m_nMin), m_nMin);
    m_minLabel.SetWindowText(text);
    // The format must hold exactly its four inserts in this order, two strings and two integers.
    text.Format(static_cast<LPCTSTR>(m_strCaptionFormat), Sign(m_nMin), m_nMin, Sign(m_nMax), m_nMax);
    m_caption.SetWindowText(text);
}

// The "0" mark stands over the tick of value 0 (tick index -1 - minimum when the minimum is negative).
// It keeps its right edge, but never gets narrower than its text.
void CUserSliderCtrl::PlaceZeroMark() {
    CWnd* mark = GetDlgItem(IDC_SLIDER_ZERO_MARK);
    if (!mark || !m_slider.m_hWnd)
        return;
    // For a minimum of -10 the index is 9; a minimum of 0 or more gives a negative index, for
    // which the trackbar reports -1, and the mark stays where it is.
    int tick = m_slider.GetTicPos(-1 - m_nMin);
    if (tick < 0)
        return;
    CRect track, r;
    m_slider.GetWindowRect(&track);
    ScreenToClient(&track);
    mark->GetWindowRect(&r);
    ScreenToClient(&r);
    // The tick position is in trackbar coordinates and is added to the trackbar's left edge: left
    // 20 and tick 57 put the mark at 73.
    int left = track.left + tick - 2;
    int right = r.right;
    CString text;
    mark->GetWindowText(text);
    CDC* dc = mark->GetDC();
    if (dc) {
        // With left 73 and a text 7 pixels wide, the right edge is at least 81.
        right = std::max(right, int(left + dc->GetTextExtent(text).cx + 1));
        mark->ReleaseDC(dc);
    }
    mark->MoveWindow(left, r.top, std::max(0, right - left), r.Height(), TRUE);
}

void CUserSliderCtrl::SetEndLabels(UINT leftStringId, UINT rightStringId) {
    CString text;
    // A string that fails to load keeps the previous text.
    if (hv::LoadResourceString(leftStringId, text))
        m_strLeftEnd = text;
    if (hv::LoadResourceString(rightStringId, text))
        m_strRightEnd = text;
    UpdateData(FALSE);
}

void CUserSliderCtrl::SetIcon(CPngStatic& icon, UINT iconId) {
    // The icon is loaded shared, so the system owns the handle and it is never destroyed here.
    HANDLE handle = ::LoadImage(nullptr, MAKEINTRESOURCE(WORD(iconId)), IMAGE_ICON, 24, 24, LR_SHARED);
    icon.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(handle));
    icon.ShowWindow(SW_SHOW);
}

void CUserSliderCtrl::SetLeftIcon(UINT iconId) {
    SetIcon(m_leftIcon, iconId);
}

void CUserSliderCtrl::SetRightIcon(UINT iconId) {
    SetIcon(m_rightIcon, iconId);
}

int CUserSliderCtrl::GetPos() const {
    return int(m_slider.SendMessage(TBM_GETPOS));
}

int CUserSliderCtrl::SetPos(int position) {
    // For a range of -10 to 10, SetPos(15) answers 10 and the trackbar stays put.
    if (position < m_nMin)
        return m_nMin;
    if (position > m_nMax)
        return m_nMax;
    m_slider.SendMessage(TBM_SETPOS, TRUE, position);
    return 0;
}

void CUserSliderCtrl::MoveTo(int top, int left, int width) {
    // Items anchored to the right edge move by the width change, and the trackbar, picture and
    // caption stretch by it: 60 wider moves the first two right by 60 and makes the others 60
    // wider.
    CCommonUserCtrl::MoveTo(top, left, width);
    int dw = GetWidthChange();
    ShiftChild(m_maxLabel, dw, 0, 0, 0);
    ShiftChild(m_rightEnd, dw, 0, 0, 0);
    ShiftChild(m_slider, 0, 0, dw, 0);
    ShiftChild(m_picture, 0, 0, dw, 0);
    ShiftChild(m_caption, 0, 0, dw, 0);
}

void CUserSliderCtrl::OnHScroll(UINT, UINT, CScrollBar* bar) {
    Default();
    // Only scrolls of this control's own trackbar reach the parent.
    if (!bar || bar->m_hWnd != m_slider.m_hWnd)
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_SLIDER_POSCHANGED, WPARAM(GetDlgCtrlID()), LPARAM(GetPos()));
}

void CUserSliderCtrl::OnSetFocus(CWnd*) {
    Default();
    // Focus goes straight on to the trackbar, so the keyboard moves it.
    m_slider.SetFocus();
}

// ---- picture stack ----

BEGIN_MESSAGE_MAP(COverlapPngImage, CPngStatic)
ON_WM_DESTROY()
END_MESSAGE_MAP()

COverlapPngImage::~COverlapPngImage() {
    DeleteBitmaps();
}

void COverlapPngImage::DeleteBitmaps() {
    for (Layer& layer : m_layers) {
        // Each pointer is cleared after deletion, so the destructor and OnDestroy can both run
        // this without freeing twice.
        delete layer.bitmap;
        layer.bitmap = nullptr;
    }
}

void COverlapPngImage::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item)
        return;
    Gdiplus::Graphics graphics(item->hDC);
    // Layers are drawn in list order, so later ones cover earlier ones; offsets count from the
    // item rectangle's corner.
    for (const Layer& layer : m_layers)
        if (layer.bitmap)
            graphics.DrawImage(layer.bitmap, item->rcItem.left + layer.x, item->rcItem.top + layer.y);
}

void COverlapPngImage::OnDestroy() {
    DeleteBitmaps();
    Default();
}

// ---- colour box ----

BEGIN_MESSAGE_MAP(CColorBackStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CColorBackStatic::SetFrame(COLORREF color) {
    m_crFrame = color;
    // No erase is asked for, because OnPaint fills the whole client area itself.
    m_bFrame = 1;
    Invalidate(FALSE);
}

void CColorBackStatic::OnPaint() {
    // The paint DC is taken before the visibility check, so the update region is validated even
    // when nothing is drawn.
    CPaintDC dc(this);
    if (!IsWindowVisible())
        return;
    int saved = dc.SaveDC();
    CRect client;
    GetClientRect(&client);
    CBrush back(m_crBack);
    dc.FillRect(&client, &back);
    dc.SetBkColor(m_crBack);
    if (m_bFrame) {
        CPen pen(PS_SOLID, 1, m_crFrame);
        CPen* oldPen = dc.SelectObject(&pen);
        // The background brush is selected so that the rectangle's inside is filled with the box's
        // own colour.
        CBrush* oldBrush = dc.SelectObject(&back);
        CRect frame;
        GetWindowRect(&frame);
        ScreenToClient(&frame);
        dc.Rectangle(&frame);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    CFont* font = m_pFont;
    // Without its own font, the box borrows its parent's.
    if (!font && GetParent())
        font = CFont::FromHandle(reinterpret_cast<HFONT>(GetParent()->SendMessage(WM_GETFONT)));
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    dc.SetTextColor(::GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    CString text;
    GetWindowText(text);
    CRect area = client;
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    // A framed box writes one line, vertically centred and 2 pixels in from the left.
    if (m_bFrame) {
        area.left += 2;
        format = DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK | DT_NOPREFIX;
    }
    std::string bytes(text.view());
    ::DrawTextEx(dc, bytes.data(), int(bytes.size()), &area, format, nullptr);
    if (oldFont)
        dc.SelectObject(oldFont);
    dc.RestoreDC(saved);
    // After the box has painted, each listed sibling is invalidated, erased and repainted at once.
    if (m_bRedrawSiblings && m_pSiblingIds && GetParent())
        for (int id : *m_pSiblingIds)
            if (CWnd* sibling = GetParent()->GetDlgItem(id))
                sibling->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- preview ----

BEGIN_MESSAGE_MAP(CUserPreViewCtrl, CCommonUserCtrl)
END_MESSAGE_MAP()

void CUserPreViewCtrl::DoDataExchange(CDataExchange* pDX) {
    CCommonUserCtrl::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PREVIEW_PICTURE, m_picture);
    DDX_Control(pDX, IDC_PREVIEW_COLOR_BOX, m_colorBox);
}

BOOL CUserPreViewCtrl::OnInitDialog() {
    CCommonUserCtrl::OnInitDialog();
    if (m_bShowColorBox) {
        // A frame of colour 0 is a black frame.
        m_colorBox.SetFrame(0);
        m_colorBox.Invalidate();
    } else {
        m_colorBox.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CUserPreViewCtrl::MoveTo(int top, int left, int width, int height) {
    CCommonUserCtrl::MoveTo(top, left, width, height);
    // Both children stretch with the control: 40 taller and 30 wider makes each 40 taller and 30
    // wider.
    ShiftChild(m_picture, 0, 0, GetWidthChange(), GetHeightChange());
    ShiftChild(m_colorBox, 0, 0, GetWidthChange(), GetHeightChange());
}

void CUserPreViewCtrl::AddLayer(int resourceId, int x, int y) {
    // The layer has no bitmap until LoadLayers runs.
    m_picture.m_layers.push_back({resourceId, x, y, nullptr});
}

void CUserPreViewCtrl::ClearLayers() {
    // The vector holds raw owned pointers, so the bitmaps are freed before the entries go.
    m_picture.DeleteBitmaps();
    m_picture.m_layers.clear();
}

BOOL CUserPreViewCtrl::LoadLayers() {
    BOOL all = TRUE;
    for (COverlapPngImage::Layer& layer : m_picture.m_layers) {
        // Reloading frees the previous bitmap first, including a recoloured one, so this also
        // undoes CorrectLayer.
        delete layer.bitmap;
        layer.bitmap = LoadPngBitmap(hv::GetResourceModule(), UINT(layer.id));
        if (!layer.bitmap)
            all = FALSE;
    }
    if (m_picture.m_hWnd)
        m_picture.Invalidate(TRUE);
    return all;
}

namespace controls {

CorrectionParameters CorrectionFromPositions(int lightness, int contrast, int saturation) {
    // Negative and positive positions scale differently: lightness -4 gives -60 and 4 gives 48,
    // contrast 3 gives 60, saturation -2 gives -40 and 2 gives 50.
    return {lightness < 0 ? lightness * 15 : lightness * 12, contrast * 20,
            saturation < 0 ? saturation * 20 : saturation * 25};
}

} // namespace controls

// The source is always the resource itself, so corrections do not pile up. A layer that has no
// picture (its PNG was never loaded or could not be) has nothing to recolour and stays as it is.
void CUserPreViewCtrl::CorrectLayer(int resourceId, int lightness, int contrast, int saturation) {
    auto layer = std::find_if(m_picture.m_layers.begin(), m_picture.m_layers.end(),
                              [&](const COverlapPngImage::Layer& l) { return l.id == resourceId; });
    // Only the first layer with this id is used.
    if (layer == m_picture.m_layers.end() || !layer->bitmap)
        return;
    const int width = int(layer->bitmap->GetWidth());
    const int height = int(layer->bitmap->GetHeight());
    std::unique_ptr<Gdiplus::Bitmap> fresh(LoadPngBitmap(hv::GetResourceModule(), UINT(resourceId)));
    // The fresh copy must have the layer's present size; otherwise the layer is left as it is.
    if (!fresh || width <= 0 || height <= 0 || int(fresh->GetWidth()) != width || int(fresh->GetHeight()) != height)
        return;
    // Pixels are packed three bytes each with no row padding: 100 by 50 pixels take 15000 bytes.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 3;
    std::vector<unsigned char> source(bytes, 0), result(bytes, 0);
    Gdiplus::BitmapData data;
    // The lock converts to 32-bit ARGB whatever the PNG's own format is; each pixel is split into
    // red, green and blue bytes and its alpha is dropped.
    if (fresh->LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(data.Scan0) +
                                                                     std::size_t(y) * std::size_t(data.Stride));
            for (int x = 0; x < width; ++x) {
                // For x 2, y 1 and width 100 the pixel starts at byte (100 + 2) * 3 = 306.
                unsigned char* p = &source[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
                p[0] = static_cast<unsigned char>(row[x] >> 16);
                p[1] = static_cast<unsigned char>(row[x] >> 8);
                p[2] = static_cast<unsigned char>(row[x]);
            }
        }
        fresh->UnlockBits(&data);
    }
    controls::CorrectionParameters parameters = controls::CorrectionFromPositions(lightness, contrast, saturation);
    // Only a return of 0 replaces the layer; on any other result it keeps its old bitmap.
    if (HVeVQZCorrectImage(result.data(), source.data(), width, height, parameters.lightness, parameters.contrast,
                           parameters.saturation) == 0) {
        // The target stores 24 bits per pixel but is written through a 32-bit lock, so each pixel
        // is written opaque and converted when the bits are unlocked.
        auto corrected = std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat24bppRGB);
        if (corrected->LockBits(nullptr, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB, &data) ==
            Gdiplus::Ok) {
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(data.Scan0) +
                                                             std::size_t(y) * std::size_t(data.Stride));
                for (int x = 0; x < width; ++x) {
                    const unsigned char* p = &result[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
                    row[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
                }
            }
            corrected->UnlockBits(&data);
            // The old bitmap is freed and the layer takes ownership of the new one.
            delete layer->bitmap;
            layer->bitmap = corrected.release();
        }
    }
    if (m_picture.m_hWnd)
        m_picture.Invalidate(TRUE);
}
