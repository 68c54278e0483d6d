/*
 * Prepares and lays out the About dialog. The constructor fixes the version text before any window
 * exists. OnInitDialog places the picture, centres the dialog and resizes it so the client area
 * fits the picture. It then styles the two text lines over the picture and moves OK into the lower
 * right corner, after the resize, so it uses the final client size.
 */
#include "app/AboutDlg.h"

#include "platform/base/moduleversion.h"
#include "resources/VarnexDialogs_About.h"

#include <cstring>

namespace {

// Sizes are in points. Positions are client coordinates over the picture, and the lines keep their
// fitted size when moved.
constexpr int kVersionPoints = 14;
constexpr int kSecondLinePoints = 12;
constexpr POINT kVersionAt = {27, 297};
constexpr POINT kSecondLineAt = {27, 423};
constexpr int kButtonInset = 15;
constexpr COLORREF kTextColor = RGB(255, 255, 255);

void StyleLine(CFontChangeStatic& line, const CString& text, int points, POINT at) {
    // The font is set up before ApplyFont, and the text before FitToText, so the control sizes
    // itself to the new text in the new font.
    line.SetFontSize(points);
    std::strncpy(line.m_logFont.lfFaceName, "Arial", sizeof line.m_logFont.lfFaceName - 1);
    line.SetBold(FALSE);
    line.m_crText = kTextColor;
    line.ApplyFont();
    line.SetText(text, TRUE);
    line.FitToText();
    line.SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(varnex::IDD_ABOUTBOX, parent) {
    varnex::RegisterAboutCalibrationResources();
    // This built-in text stays only when no version resource loads.
    CString version = CString("1.") + "2.0";
    CModuleVersion resource;
    if (resource.LoadVersionInfo(nullptr))
        version = resource.GetStringValue("FileVersion");
    m_strVersion.Format(varnex::IDS_ABOUT_VERSION_FORMAT, version);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, varnex::IDC_ABOUT_VERSION, m_versionLine);
    DDX_Control(pDX, varnex::IDC_ABOUT_SECOND_LINE, m_secondLine);
    DDX_Control(pDX, varnex::IDC_ABOUT_PICTURE, m_picture);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    m_picture.LoadPng(varnex::IDP_ABOUT_PICTURE);
    m_picture.SizeToContent();
    // The picture sits at the client origin and fills the client area after the resize below.
    m_picture.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Centred with the size the template gave, then grown to the picture around its client area.
    CRect picture;
    m_picture.GetWindowRect(&picture);
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // Centred before resizing, so the centre comes from the template's size.
    CenterWindow();
    // Adds the frame to the picture's size. For example, a 500 by 450 picture with a 520 by 490
    // window and a 500 by 460 client area gives 520 by 480.
    SetWindowPos(nullptr, 0, 0, picture.Width() + window.Width() - client.Width(),
                 picture.Height() + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    CString versionLine;
    versionLine.Format(varnex::IDS_ABOUT_VERSION_LINE, m_strVersion);
    StyleLine(m_versionLine, versionLine, kVersionPoints, kVersionAt);
    CString secondLine;
    secondLine.LoadString(varnex::IDS_ABOUT_SECOND_LINE);
    StyleLine(m_secondLine, secondLine, kSecondLinePoints, kSecondLineAt);

    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect button;
        ok->GetWindowRect(&button);
        // Read again because the resize changed the client area. With a client width of 500 and a
        // button width of 80, x is 500 - 15 - 80 = 405.
        GetClientRect(&client);
        ok->SetWindowPos(nullptr, client.right - kButtonInset - button.Width(),
                         client.bottom - kButtonInset - button.Height(), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
