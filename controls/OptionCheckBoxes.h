#pragma once
// The companions that stand beside an option control in the bulk-edit and force-write sheet modes:
// the bulk-edit check box, the force-write check box with its manager, and the bitmap markers (an
// "on" and an "off" picture painted with a see-through colour) whose manager is the base the page
// base talks to for every force-write companion.

#include "platform/base/collections.h"
#include "platform/ui/afxwin.h"

// From a companion to its page: wParam is the companion's control id.
constexpr UINT WM_OPTPAGE_CHECKCLICKED = WM_USER + 53;

class CLumpCheckButton : public CButton {
public:
    CLumpCheckButton();
    void SetKey(CString key);
    void SetKeys(const CStringList& keys);

    CString m_strKey;
    CStringList m_keys;

protected:
    void OnClicked();
    DECLARE_MESSAGE_MAP()
};

class CForceWriteCheckBox : public CButton {
protected:
    void OnClicked();
    DECLARE_MESSAGE_MAP()
};

// A static that paints its bitmap over what lies behind it, leaving out the see-through colour; a
// picture larger than the control is cut to its centre, a smaller one centred.
class CCustomBmp : public CStatic {
public:
    CCustomBmp();
    ~CCustomBmp() override;
    CCustomBmp(const CCustomBmp&) = delete;
    CCustomBmp& operator=(const CCustomBmp&) = delete;

    virtual BOOL LoadBitmap(UINT id);
    virtual void SetTransparentColor(BOOL draw, COLORREF color);

    CBitmap* m_pBitmap;
    int m_bDraw = 0;
    COLORREF m_crTransparent = 0;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CForceWriteBmp : public CCustomBmp {
public:
    ~CForceWriteBmp() override;
    // Shows image (owned by the caller); null changes nothing and answers null.
    virtual CBitmap* SetImage(CBitmap* image);
    virtual void TakeImage();

protected:
    void OnClicked();
    DECLARE_MESSAGE_MAP()
};

class CForceWriteBmpManager : public CObject {
public:
    CForceWriteBmpManager() = default;
    ~CForceWriteBmpManager() override = default;

    virtual BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id, CString key, int unused);
    virtual void SetTransparentColor(BOOL draw, COLORREF color);
    // images[0] is the "on" picture, images[1] the "off" one; null only refreshes.
    virtual void SetImages(CBitmap* images);
    virtual void Refresh();
    virtual void Show(BOOL show);
    virtual int GetId() const;
    virtual CString GetKey() const;
    virtual int Toggle();
    virtual int GetState() const;
    virtual void SetState(int state);
    virtual CWnd* GetParentWindow() const;
    virtual CRect GetRect() const;

    CForceWriteBmp m_markers[2];
    int m_nState = 0;
    int m_nId = 0;
    CString m_strKey;
    int m_bShown = 0;
    CRect m_rect;
};

class CForceWriteCheckBoxManager : public CForceWriteBmpManager {
public:
    CForceWriteCheckBoxManager() = default;

    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id, CString key, int unused) override;
    void SetTransparentColor(BOOL draw, COLORREF color) override;
    void SetImages(CBitmap* images) override;
    void Refresh() override;
    void Show(BOOL show) override;
    int GetId() const override;
    int Toggle() override;
    int GetState() const override;
    void SetState(int state) override;
    CWnd* GetParentWindow() const override;
    CRect GetRect() const override;

    CForceWriteCheckBox m_checkBox;
    int m_nBoxState = 0;
    int m_nBoxId = 0;
    int m_bBoxShown = 0;
    CRect m_boxRect;
};

// Paints bitmap on the control's paint DC with color left out, over what lies behind the control.
void PaintTransparentBitmap(CWnd* control, CDC* dc, CBitmap* bitmap, COLORREF color);

namespace controls {
// Where a companion stands beside an option control whose top is y in the page's client
// coordinates; pageLeft is the left edge of the page's window in those coordinates.
CRect CompanionRect(int pageLeft, int y);
} // namespace controls
