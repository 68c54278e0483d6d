/*
 * Sets up the message dialog. Data exchange fills the message and any given captions;
 * initialisation then widens the window and text to the message, widens and centres the two
 * buttons, and sets the application's name as title.
 */
#include "controls/PropMessageDialog.h"

#include "resources/VarnexDialogs_Controls.h"

#include <algorithm>

CPropMessageDialog::CPropMessageDialog(LPCTSTR message, int iconKind, LPCTSTR okCaption, LPCTSTR cancelCaption,
                                       CWnd* parent)
    : CDialog(varnex::IDD_PROP_MESSAGE, parent), m_strMessage(message), m_strOk(okCaption), m_strCancel(cancelCaption),
      m_nIconKind(iconKind) {
    varnex::RegisterControlResources();
}

void CPropMessageDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
    DDX_Text(pDX, varnex::IDC_PROP_MESSAGE_TEXT, m_strMessage);
    if (!m_strOk.IsEmpty())
        DDX_Text(pDX, IDOK, m_strOk);
    if (!m_strCancel.IsEmpty())
        DDX_Text(pDX, IDCANCEL, m_strCancel);
    DDX_Control(pDX, varnex::IDC_PROP_MESSAGE_ICON, m_icon);
}

BOOL CPropMessageDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(hv::ui::GetAppName());
    // Three quarters of the horizontal dialog base unit serve as the estimated width of one
    // character: a base unit of 8 gives 6 pixels.
    const int charWidth = 3 * LOWORD(::GetDialogBaseUnits()) / 4;

    CRect window;
    GetWindowRect(&window);
    // The window and the text take the same width, the message length times that estimate: 40
    // characters at 6 pixels give 240.
    const int width = m_strMessage.GetLength() * charWidth;
    SetWindowPos(nullptr, 0, 0, width, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* text = GetDlgItem(varnex::IDC_PROP_MESSAGE_TEXT)) {
        CRect r;
        text->GetWindowRect(&r);
        text->SetWindowPos(nullptr, 0, 0, width, r.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    auto place = [](CWnd& button) {
        CRect r;
        button.GetWindowRect(&r);
        button.GetParent()->ScreenToClient(&r);
        return r;
    };
    const int centre = width / 2;
    CRect ok = place(m_okButton);
    CRect cancel = place(m_cancelButton);
    // A button only grows: it keeps its template width unless its caption needs more.
    const int okWidth = std::max(ok.Width(), m_strOk.GetLength() * charWidth);
    const int cancelWidth = std::max(cancel.Width(), m_strCancel.GetLength() * charWidth);
    // For width 200 with OK 60 wide and Cancel 90 wide, OK first lands at 37, the pair should
    // start at (200 - 156) / 2 = 22, so both move by -15.
    ok = CRect(centre - 3 - okWidth, ok.top, centre - 3, ok.bottom);
    cancel = CRect(centre + 3, cancel.top, centre + 3 + cancelWidth, cancel.bottom);
    // The pair (OK, a 6-pixel gap, Cancel) is centred in the window's width.
    const int shift = (width - (okWidth + 6 + cancelWidth)) / 2 - ok.left;
    ok.OffsetRect(shift, 0);
    cancel.OffsetRect(shift, 0);
    m_okButton.MoveWindow(&ok);
    m_cancelButton.MoveWindow(&cancel);

    m_icon.SetIcon(::LoadIcon(nullptr, IDI_EXCLAMATION));
    return TRUE;
}
