/*
 * Companion controls shown beside option controls. Each reports its clicks to its parent with
 * WM_OPTPAGE_CHECKCLICKED and its control id. The bulk-edit box first tells the current option
 * sheet to turn bulk editing on or off for its own key and each extra key. Force-write companions
 * are driven through CForceWriteBmpManager's virtual members. The bitmap manager shows an "on" or
 * "off" marker from m_nState and m_bShown, while the check-box manager overrides them to drive one
 * check box from its own fields.
 */
#include "controls/OptionCheckBoxes.h"

#include "controls/OptionControlSheet.h"
#include "resources/VarnexDialogs_Controls.h"

BEGIN_MESSAGE_MAP(CLumpCheckButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &ThisClass::OnClicked)
END_MESSAGE_MAP()

CLumpCheckButton::CLumpCheckButton() : m_keys(10) {}

void CLumpCheckButton::SetKey(CString key) {
    m_strKey = key;
}

void CLumpCheckButton::SetKeys(const CStringList& keys) {
    // Replaces the extra keys; it does not append to them.
    m_keys.RemoveAll();
    for (POSITION pos = keys.GetHeadPosition(); pos;)
        m_keys.AddTail(keys.GetNext(pos));
}

// The page hears of the click only after the box has shown its new state: the message is posted.
void CLumpCheckButton::OnClicked() {
    // An indeterminate check counts as 0.
    int state = GetCheck() == BST_CHECKED ? 1 : 0;
    if (controls::IOptionControlSheet* sheet = controls::CurrentOptionControlSheet()) {
        // The primary key goes first, then each extra key, all with the same state.
        sheet->SetBulkEditEnabled(m_strKey, state);
        for (POSITION pos = m_keys.GetHeadPosition(); pos;)
            sheet->SetBulkEditEnabled(m_keys.GetNext(pos), state);
    }
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_OPTPAGE_CHECKCLICKED, WPARAM(GetDlgCtrlID()), 0);
}

BEGIN_MESSAGE_MAP(CForceWriteCheckBox, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &ThisClass::OnClicked)
END_MESSAGE_MAP()

void CForceWriteCheckBox::OnClicked() {
    // Sent, not posted: the page handles the click before this handler returns.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_OPTPAGE_CHECKCLICKED, WPARAM(GetDlgCtrlID()), 0);
}

BEGIN_MESSAGE_MAP(CCustomBmp, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

CCustomBmp::CCustomBmp() : m_pBitmap(new CBitmap) {
    varnex::RegisterControlResources(); // the force-write pictures
}

CCustomBmp::~CCustomBmp() {
    delete m_pBitmap;
}

BOOL CCustomBmp::LoadBitmap(UINT id) {
    // The earlier bitmap is released first; after a failed load nothing is drawn, since
    // PaintTransparentBitmap needs a handle.
    m_pBitmap->DeleteObject();
    BOOL loaded = m_pBitmap->LoadBitmap(id);
    if (m_hWnd)
        Invalidate();
    return loaded;
}

void CCustomBmp::SetTransparentColor(BOOL draw, COLORREF color) {
    m_bDraw = draw;
    m_crTransparent = color;
}

void CCustomBmp::OnPaint() {
    CPaintDC dc(this);
    // With m_bDraw zero the control paints nothing, not even a background.
    if (m_bDraw)
        PaintTransparentBitmap(this, &dc, m_pBitmap, m_crTransparent);
}

BEGIN_MESSAGE_MAP(CForceWriteBmp, CCustomBmp)
ON_CONTROL_REFLECT(STN_CLICKED, &ThisClass::OnClicked)
END_MESSAGE_MAP()

CForceWriteBmp::~CForceWriteBmp() {
    m_pBitmap->Detach(); // the image belongs to whoever supplied it
}

CBitmap* CForceWriteBmp::SetImage(CBitmap* image) {
    if (!image)
        return nullptr;
    // Hands the bitmap to the static control, then TakeImage wraps the handle the control now
    // holds, so m_pBitmap paints what the control shows.
    SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(*image)));
    TakeImage();
    return image;
}

void CForceWriteBmp::TakeImage() {
    // Detach first: Attach needs an empty CBitmap, and detaching does not destroy the earlier
    // handle.
    m_pBitmap->Detach();
    m_pBitmap->Attach(reinterpret_cast<HGDIOBJ>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)));
}

void CForceWriteBmp::OnClicked() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_OPTPAGE_CHECKCLICKED, WPARAM(GetDlgCtrlID()), 0);
}

BOOL CForceWriteBmpManager::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id, CString key,
                                   int) {
    // Both markers get the same text, style, rectangle and id, so a click on either reaches the
    // page with that id.
    BOOL first = m_markers[0].Create(text, style, rect, parent, id);
    BOOL second = m_markers[1].Create(text, style, rect, parent, id);
    m_nId = int(id);
    m_strKey = key;
    m_rect = rect;
    return first && second;
}

void CForceWriteBmpManager::SetTransparentColor(BOOL draw, COLORREF color) {
    for (CForceWriteBmp& marker : m_markers)
        marker.CCustomBmp::SetTransparentColor(draw, color);
}

void CForceWriteBmpManager::SetImages(CBitmap* images) {
    if (images) {
        m_markers[0].SetImage(&images[0]);
        m_markers[1].SetImage(&images[1]);
    }
    Refresh();
}

void CForceWriteBmpManager::Refresh() {
    // Does nothing until both markers have windows.
    if (!m_markers[0].m_hWnd || !m_markers[1].m_hWnd)
        return;
    // At most one marker shows: marker 0 when the state is on, marker 1 when it is off, and
    // neither when hidden.
    m_markers[0].ShowWindow(m_bShown && m_nState ? SW_SHOW : SW_HIDE);
    m_markers[1].ShowWindow(m_bShown && !m_nState ? SW_SHOW : SW_HIDE);
}

void CForceWriteBmpManager::Show(BOOL show) {
    m_bShown = show;
    Refresh();
}

int CForceWriteBmpManager::GetId() const {
    return m_nId;
}

CString CForceWriteBmpManager::GetKey() const {
    return m_strKey;
}

int CForceWriteBmpManager::Toggle() {
    // Any nonzero state becomes 0 and zero becomes 1; the markers change only at the next Refresh
    // or Show.
    m_nState = !m_nState;
    return m_nState;
}

int CForceWriteBmpManager::GetState() const {
    return m_nState;
}

void CForceWriteBmpManager::SetState(int state) {
    m_nState = state;
}

CWnd* CForceWriteBmpManager::GetParentWindow() const {
    return m_markers[0].GetParent();
}

CRect CForceWriteBmpManager::GetRect() const {
    return m_rect;
}

BOOL CForceWriteCheckBoxManager::Create(LPCTSTR text, DWORD, const RECT& rect, CWnd* parent, UINT id, CString key,
                                        int) {
    // The style argument is ignored in favour of an auto check box that can take the tab focus.
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    BOOL created = m_checkBox.Create(text, kStyle, rect, parent, id);
    if (created && parent)
        m_checkBox.SendMessage(WM_SETFONT, WPARAM(parent->SendMessage(WM_GETFONT)), TRUE);
    m_nBoxId = int(id);
    m_boxRect = rect;
    m_strKey = key;
    return created;
}

void CForceWriteCheckBoxManager::SetTransparentColor(BOOL draw, COLORREF color) {
    // The colour goes to the inherited markers; the check box draws no bitmap.
    CForceWriteBmpManager::SetTransparentColor(draw, color);
}

void CForceWriteCheckBoxManager::SetImages(CBitmap*) {
    Refresh();
}

void CForceWriteCheckBoxManager::Refresh() {
    if (!m_checkBox.m_hWnd)
        return;
    if (m_bBoxShown) {
        m_checkBox.ShowWindow(SW_SHOW);
        // Each Refresh sets the check from the stored state; a click on the auto check box changes
        // only what the screen shows until Toggle or SetState is followed by a Refresh.
        m_checkBox.SetCheck(m_nBoxState ? BST_CHECKED : BST_UNCHECKED);
    } else {
        m_checkBox.ShowWindow(SW_HIDE);
    }
}

void CForceWriteCheckBoxManager::Show(BOOL show) {
    m_bBoxShown = show;
    Refresh();
}

int CForceWriteCheckBoxManager::GetId() const {
    return m_nBoxId;
}

int CForceWriteCheckBoxManager::Toggle() {
    m_nBoxState = !m_nBoxState;
    return m_nBoxState;
}

int CForceWriteCheckBoxManager::GetState() const {
    return m_nBoxState;
}

void CForceWriteCheckBoxManager::SetState(int state) {
    m_nBoxState = state;
}

CWnd* CForceWriteCheckBoxManager::GetParentWindow() const {
    return m_checkBox.GetParent();
}

CRect CForceWriteCheckBoxManager::GetRect() const {
    return m_boxRect;
}

// The model paints a control over its parent's own drawing, so the parent's background is already
// behind the picture; the picture's see-through pixels let it show.
void PaintTransparentBitmap(CWnd* control, CDC* dc, CBitmap* bitmap, COLORREF color) {
    if (!control || !dc || !bitmap || !bitmap->GetSafeHandle())
        return;
    SIZE size;
    if (!hv::ui::BitmapSize(*bitmap, size))
        return;
    CRect client;
    control->GetClientRect(&client);
    // Centred: a larger picture is cut to its centre, a smaller one lies in the middle.
    const int x = (client.Width() - size.cx) / 2;
    const int y = (client.Height() - size.cy) / 2;
    dc->IntersectClipRect(&client);
    hv::ui::DrawBitmap(*dc, *bitmap, x, y, 0, 0, true, color);
}

namespace controls {

CRect CompanionRect(int pageLeft, int y) {
    // The third value is a fixed right edge, not a width: pageLeft 0 and y 100 give 5,138 to
    // 50,153.
    return CRect(pageLeft + 5, y + 38, 50, y + 53);
}

} // namespace controls
