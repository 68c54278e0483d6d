/*
 * Edits the comment of the template the sheet is working on and shows the template's name.
 * LoadControlsFromRecord reads both values from the sheet's working template rather than from
 * m_record, then sets each edit's limit and clips its text. StoreControlsToRecord reads both edits
 * back but writes only the comment into that template.
 */
#include "pages/job/PropInfoTemp.h"

#include "optionmodel/JobRecordFields.h"
#include "platform/base/cp932.h"
#include "resources/VarnexPages_PropInfo.h"
#include "sheet/PrintOptionPropSheet.h"

namespace {

constexpr int kNameLimit = 31;
constexpr int kCommentLimit = 255;

// Cuts the text by bytes at the length that cp932::SafeCutLength returns for the limit.
CString CutTo(const CString& text, int limit) {
    const std::string_view bytes(text.GetString(), std::size_t(text.GetLength()));
    return CString(std::string(bytes.substr(0, cp932::SafeCutLength(bytes, std::size_t(limit)))).c_str());
}

} // namespace

CPropInfoTemp::CPropInfoTemp() : CPrintOptionPropPage(varnex::IDD_PROP_INFO_TEMP) {
    varnex::RegisterPropInfoPageResources();
}

void CPropInfoTemp::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, varnex::IDC_INFO_TEMP_NAME, m_editName);
    DDX_Control(pDX, varnex::IDC_INFO_TEMP_COMMENT, m_editComment);
    DDX_Text(pDX, varnex::IDC_INFO_TEMP_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameLimit);
    DDX_Text(pDX, varnex::IDC_INFO_TEMP_COMMENT, m_strComment);
    DDV_MaxChars(pDX, m_strComment, kCommentLimit);
}

BOOL CPropInfoTemp::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    LoadControlsFromRecord();
    UpdateData(FALSE);
    return TRUE;
}

void CPropInfoTemp::LoadControlsFromRecord() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Without a sheet nothing is loaded, and both strings keep their earlier values.
    if (!sheet)
        return;
    const ddb::CPrintOptionTemplate& source = *sheet->GetWorkingTemplate();
    m_strName = ddb::templatefield::Name(source).c_str();
    m_strComment = ddb::templatefield::Comment(source).c_str();
    if (m_editName.GetSafeHwnd()) {
        m_editName.SetLimitText(kNameLimit);
        m_editName.ClipToLimit(m_strName);
    }
    if (m_editComment.GetSafeHwnd()) {
        m_editComment.SetLimitText(kCommentLimit);
        m_editComment.ClipToLimit(m_strComment);
    }
}

void CPropInfoTemp::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (m_editComment.GetSafeHwnd())
        m_strComment = m_editComment.GetText();
    if (m_editName.GetSafeHwnd())
        m_strName = m_editName.GetText();
    // The comment is stored whenever the page stores into its own record: the template that the
    // sheet hands back on OK carries what the user typed.
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !record || record != m_record)
        return;
    // A comment longer than 255 bytes is cut before it is written; the name read above is not
    // stored.
    const CString comment = CutTo(m_strComment, kCommentLimit);
    ddb::templatefield::SetComment(*sheet->GetWorkingTemplate(), std::string_view(comment.GetString()));
}
