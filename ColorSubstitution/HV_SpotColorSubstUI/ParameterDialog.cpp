#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"

#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "ColorSubstitution/common/SubstStringParser.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/dialog.h"

namespace spotsubst {

namespace {

constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;
constexpr DWORD kSpotCombo = CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL;

const hv::DialogTemplate kTemplates[] = {
    {IDD_PARAMETER,
     "",
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     0,
     0,
     299,
     306,
     "ＭＳ Ｐゴシック",
     9,
     {
         {1006, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | kTab, 184, 29, 64, 51},
         {1019, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 260, 51, 18, 12},
         {1015, UPDOWN_CLASS, "", kUpDown, 278, 51, 10, 12},
         {1020, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 260, 71, 18, 12},
         {1016, UPDOWN_CLASS, "", kUpDown, 278, 71, 10, 12},
         {1021, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 260, 90, 18, 12},
         {1017, UPDOWN_CLASS, "", kUpDown, 278, 90, 10, 12},
         {1022, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 260, 111, 18, 12},
         {1018, UPDOWN_CLASS, "", kUpDown, 278, 111, 10, 12},
         {1024, WC_COMBOBOX, "", kSpotCombo | kTab, 184, 142, 103, 106},
         {1012, WC_BUTTON, "", BS_PUSHBUTTON | kTab, 190, 175, 49, 14},
         {1023, WC_BUTTON, "", BS_PUSHBUTTON | kTab, 244, 175, 49, 14},
         {1026, WC_LISTVIEW, "",
          LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | kTab, 7, 195, 285, 79},
         {IDOK, WC_BUTTON, "", BS_DEFPUSHBUTTON | kTab, 191, 281, 49, 14},
         {IDCANCEL, WC_BUTTON, "", BS_PUSHBUTTON | kTab, 246, 281, 46, 14},
         {1050, WC_STATIC, "", SS_OWNERDRAW, 12, 51, 65, 74},
         {1049, WC_STATIC, "", SS_BLACKFRAME, 128, 64, 44, 51},
         {1051, WC_STATIC, "", SS_OWNERDRAW, 184, 51, 64, 74},
         {1047, WC_STATIC, "", SS_LEFT, 184, 131, 64, 8},
         {1042, WC_STATIC, "", SS_LEFT, 184, 18, 64, 8},
         {1030, WC_BUTTON, "", BS_GROUPBOX, 7, 6, 114, 161},
         {1041, WC_BUTTON, "", BS_GROUPBOX, 178, 6, 114, 161},
         {1043, WC_STATIC, "", SS_CENTER, 249, 53, 8, 11},
         {1044, WC_STATIC, "", SS_CENTER, 249, 73, 8, 8},
         {1045, WC_STATIC, "", SS_CENTER, 249, 92, 8, 11},
         {1046, WC_STATIC, "", SS_CENTER, 249, 113, 8, 11},
         {1025, WC_COMBOBOX, "", kSpotCombo | kTab, 12, 29, 103, 106},
         {1048, WC_STATIC, "", SS_LEFT, 13, 17, 64, 8},
         {1053, WC_EDIT, "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | kTab, 50, 175, 121, 14},
         {1054, WC_STATIC, "", SS_LEFT, 7, 178, 43, 8},
     }},
};

// Control id and the string id of its text.
constexpr struct {
    int control;
    UINT text;
} kControlTexts[] = {
    {1047, 1024}, {1042, 1019}, {1030, 1009}, {1041, 1018}, {1043, 1020}, {1044, 1021}, {1045, 1022},
    {1046, 1023}, {1048, 1055}, {1054, 1003}, {1012, 1045}, {1023, 1046}, {IDOK, 1047}, {IDCANCEL, 1048},
};

// Editors the reference view disables.
constexpr int kEditors[] = {1006, 1019, 1015, 1020, 1016, 1021, 1017, 1022, 1018, 1024, 1025, 1012, 1023};

template <class Dialog> class Hosted : public colorsubst::SubstDialog {
public:
    BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) override {
        return dialog_.SetParameter(language, source, spotColors);
    }
    INT_PTR DoModal() override { return dialog_.DoModal(); }
    BOOL IsChanged() const override { return dialog_.IsChanged(); }
    CString GetResultText() override { return dialog_.GetResultText(); }

private:
    Dialog dialog_;
};

} // namespace

void RegisterDialogTemplate() {
    hv::RegisterDialogTemplates(kLibrary.moduleName, "JPN", kTemplates);
    hv::RegisterDialogTemplates(kLibrary.moduleName, "ENU", kTemplates);
}

CCreateParameterDialog::CCreateParameterDialog() : CDialog(IDD_PARAMETER) {
    RegisterDialogTemplate();
}

CString CCreateParameterDialog::LoadText(UINT id) const {
    return colorsubst::LoadSubstString(id, m_language);
}

BOOL CCreateParameterDialog::SetParameter(LANGID language, const CString&, CSpotColor* spotColors) {
    m_language = language;
    m_pSpotColors = spotColors;
    return TRUE;
}

void CCreateParameterDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1026, m_list);
}

void CCreateParameterDialog::SetControlText() {
    SetWindowText(LoadText(1050));
    for (const auto& item : kControlTexts)
        SetDlgItemText(item.control, LoadText(item.text));
    if (auto* space = static_cast<CComboBox*>(GetDlgItem(1006))) {
        space->AddString(LoadText(1026));
        space->AddString(LoadText(1027));
        space->SetCurSel(0);
    }
    m_list.InsertColumn(0, LoadText(1002), LVCFMT_LEFT, 200);
    m_list.InsertColumn(1, LoadText(1004), LVCFMT_LEFT, 200);
}

BOOL CCreateParameterDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetControlText();
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        const CSubstitutionInformation* entry = m_entries.GetAt(i);
        m_list.InsertItem(i, entry->GetSourceName());
        CString destination = entry->GetKind() == 0 ? CreateCMYKDestinationString(*entry) : entry->GetDestinationName();
        m_list.SetItemText(i, 1, destination);
    }
    CString text;
    CreateSubstString(text, &m_entries);
    SetDlgItemText(1053, text);
    return TRUE;
}

CString CCreateParameterDialog::GetResultText() {
    CreateSubstString(m_text, &m_entries);
    return m_text;
}

BOOL CEditParameterDialog::SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) {
    CCreateParameterDialog::SetParameter(language, source, spotColors);
    m_text = source;
    return CSubstStringParser(language).Parse(source, m_entries);
}

BOOL CReferenceParameterDialog::OnInitDialog() {
    CEditParameterDialog::OnInitDialog();
    for (int id : kEditors)
        if (CWnd* editor = GetDlgItem(id))
            editor->EnableWindow(FALSE);
    return TRUE;
}

std::unique_ptr<colorsubst::SubstDialog> MakeDialog(colorsubst::DialogUse use) {
    switch (use) {
    case colorsubst::DialogUse::Create:
        return std::make_unique<Hosted<CCreateParameterDialog>>();
    case colorsubst::DialogUse::Edit:
        return std::make_unique<Hosted<CEditParameterDialog>>();
    case colorsubst::DialogUse::Reference:
        return std::make_unique<Hosted<CReferenceParameterDialog>>();
    }
    return nullptr;
}

} // namespace spotsubst
