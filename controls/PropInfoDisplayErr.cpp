/*
 * Shows the error detail dialog. The constructor keeps the text, data exchange binds the rich edit
 * and OK button and carries the text, and initialisation changes the edit's font face before the
 * text is written.
 */
#include "controls/PropInfoDisplayErr.h"

#include "platform/base/resources.h"
#include "resources/VarnexDialogs_Controls.h"

#include <cstring>

CPropInfoDisplayErr::CPropInfoDisplayErr(CString text, CWnd* parent)
    : CDialog(varnex::IDD_PROP_INFO_DISPLAY_ERR, parent), m_strText(text) {
    varnex::RegisterControlResources();
}

void CPropInfoDisplayErr::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, varnex::IDC_ERR_DETAIL_TEXT, m_richEdit);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Text(pDX, varnex::IDC_ERR_DETAIL_TEXT, m_strText);
}

// The rich edit's character format is its font here: the face of the string table, at the size the
// control already has.
BOOL CPropInfoDisplayErr::OnInitDialog() {
    CDialog::OnInitDialog();
    CString face;
    hv::LoadResourceString(varnex::IDS_ERR_DETAIL_FACE, face);
    LOGFONT lf{};
    if (CFont* current = m_richEdit.GetFont())
        current->GetLogFont(&lf);
    // Clearing the whole name first leaves a terminator after at most 31 copied characters; with
    // no current font the other fields stay zero.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    std::strncpy(lf.lfFaceName, face, std::min<std::size_t>(31, sizeof lf.lfFaceName - 1));
    m_face.DeleteObject();
    if (m_face.CreateFontIndirect(&lf))
        m_richEdit.SetFont(&m_face);
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    // The text is written only after the font is replaced, and the exchange's success is the
    // return value.
    return UpdateData(FALSE);
}
