#pragma once
// Child dialogs that the option pages embed as controls: a slider with caption, range labels, end
// labels and icons, and a preview that paints a stack of PNG pictures over a framed background. Both
// are created, placed and resized in one call and follow their parent's enabled state.

#include "controls/PngStatic.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"

#include <vector>

// From a slider to its parent, on every scroll notification of its trackbar: wParam is the slider's
// control id, lParam the trackbar's position.
constexpr UINT WM_SLIDER_POSCHANGED = WM_APP + 10;

class CCommonUserCtrl : public CDialog {
public:
    // Positions are in the parent's client coordinates, top before left. The shorter forms call the
    // longer ones through the virtual table, so a derived class overrides the one it lays out in.
    virtual void MoveTo(int top, int left);
    virtual void MoveTo(int top, int left, int width);
    virtual void MoveTo(int top, int left, int width, int height);
    virtual BOOL CreateAt(int top, int left, int width, int height, CWnd* parent, UINT templateId);
    virtual BOOL CreateAt(int top, int left, int width, CWnd* parent, UINT templateId);
    virtual BOOL CreateAt(int top, int left, CWnd* parent, UINT templateId);
    virtual BOOL CreateChild(CWnd* parent, UINT templateId);
    int GetWidthChange() const { return m_nWidthChange; }
    int GetHeightChange() const { return m_nHeightChange; }

    int m_nWidthChange = 0;
    int m_nHeightChange = 0;

protected:
    void OnEnable(BOOL enable);
    // The control's size now.
    CRect ClientRect() const;
    // Moves a child by (dx, dy) and grows it by (dw, dh).
    void ShiftChild(CWnd& child, int dx, int dy, int dw, int dh);
    DECLARE_MESSAGE_MAP()
};

class CUserSliderCtrl : public CCommonUserCtrl {
public:
    using CCommonUserCtrl::MoveTo;
    void MoveTo(int top, int left, int width) override;

    void SetRange(int minimum, int maximum, int position);
    // A format with the four inserts sign, minimum, sign, maximum.
    void SetCaptionFormat(CString format);
    void SetEndLabels(UINT leftStringId, UINT rightStringId);
    void SetLeftIcon(UINT iconId);
    void SetRightIcon(UINT iconId);
    int GetPos() const;
    // 0 when set; the nearer bound (and nothing changes) outside the range.
    int SetPos(int position);

    CPngStatic m_picture;
    CSliderCtrl m_slider;
    CStatic m_caption;
    CStatic m_maxLabel;
    CStatic m_minLabel;
    CStatic m_leftEnd;
    CString m_strLeftEnd;
    CStatic m_rightEnd;
    CString m_strRightEnd;
    int m_nMax = 0;
    int m_nMin = 0;
    int m_nPos = 0;
    // The PNG under the trackbar; -1: none, and the control is shorter by the picture's height.
    int m_nPictureId = -1;
    CString m_strCaptionFormat;
    int m_bSizePicture = 0;
    CPngStatic m_leftIcon;
    CPngStatic m_rightIcon;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnSetFocus(CWnd* old);
    void RefreshLabels();
    void PlaceZeroMark();
    void SetIcon(CPngStatic& icon, UINT iconId);
    DECLARE_MESSAGE_MAP()
};

// A stack of PNG pictures drawn in order, each at its own size and offset.
class COverlapPngImage : public CPngStatic {
public:
    struct Layer {
        int id = 0;
        int x = 0;
        int y = 0;
        Gdiplus::Bitmap* bitmap = nullptr; // owned
    };
    ~COverlapPngImage() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void DeleteBitmaps();

    std::vector<Layer> m_layers;

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// A static that fills itself with its background colour, optionally framed, and writes its text.
class CColorBackStatic : public CStatic {
public:
    void SetFrame(COLORREF color);

    COLORREF m_crBack = 0xFFFFFF;
    COLORREF m_crFrame = 0;
    int m_bFrame = 0;
    CFont* m_pFont = nullptr;
    int m_bRedrawSiblings = 0;
    std::vector<int>* m_pSiblingIds = nullptr;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CUserPreViewCtrl : public CCommonUserCtrl {
public:
    using CCommonUserCtrl::MoveTo;
    void MoveTo(int top, int left, int width, int height) override;

    void AddLayer(int resourceId, int x, int y);
    void ClearLayers();
    // Loads every layer's PNG; FALSE when one of them has none (the others still load).
    BOOL LoadLayers();
    // Recolours the first layer of resourceId from its resource with the three slider positions.
    void CorrectLayer(int resourceId, int lightness, int contrast, int saturation);
    // Read once, when the control is created.
    void SetColorBoxVisible(BOOL visible) { m_bShowColorBox = visible; }

    COverlapPngImage m_picture;
    CColorBackStatic m_colorBox;
    int m_bShowColorBox = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};

namespace controls {
// The image correction's three parameters for the colour pages' slider positions.
struct CorrectionParameters {
    int lightness;
    int contrast;
    int saturation;
};
CorrectionParameters CorrectionFromPositions(int lightness, int contrast, int saturation);
} // namespace controls
