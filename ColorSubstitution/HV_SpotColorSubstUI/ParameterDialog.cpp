/*
 * Builds the dialog from an in-memory template, gives each control its text in the chosen
 * language, and handles the controls' notifications. Each of the three dialog classes is wrapped
 * behind colorsubst::SubstDialog by MakeDialog. SetParameter must run before DoModal, because it
 * supplies the language, the spot-colour table and, for edit and reference, the parsed entry list
 * that OnInitDialog loads into the combos, edits and list view. Add and Delete change m_entries
 * and the list view together, set m_changed and rebuild the output edit from the whole list.
 * Selecting a row loads that entry back into the editors, and GetResultText builds the final text
 * from m_entries.
 */
#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"

#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "ColorSubstitution/common/SubstStringParser.h"
#include "ColorSubstitution/common/ContextHelp.h"
#include "ColorSubstitution/common/HvLog.h"
#include "platform/base/cp932.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/msgmap.h"
#include "platform/ui/window.h"

#include <vector>

namespace spotsubst {

namespace {

constexpr DWORD kTab = WS_TABSTOP;
// UDS_AUTOBUDDY pairs each spin with the window just before it in z-order, so every spin in the
// template directly follows its edit (1015 after 1019, 1016 after 1020, and so on);
// UDS_SETBUDDYINT makes the spin write its value into that edit as text.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;
constexpr DWORD kSpotCombo = CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL;

// One template, in dialog units; every text is empty here because SetControlText fills the caption
// and control texts from the string table at run time.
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
    {1030, 1009}, {1041, 1018}, {1042, 1019},    {1043, 1020},       {1044, 1021}, {1045, 1022},     {1046, 1023},
    {1047, 1024}, {1048, 1055}, {IDC_ADD, 1045}, {IDC_DELETE, 1046}, {IDOK, 1047}, {IDCANCEL, 1048}, {1054, 1003},
};

// Ids of string-table entries, resolved through LoadText in the dialog's language.
enum : UINT {
    IDS_CAPTION = 1050,
    IDS_SPACE_CMYK = 1026,
    IDS_SPACE_SPOT = 1027,
    IDS_ZERO = 1030,
};

// Indexes in the colour-space combo, in the order FillColorSpaceCombo adds them; the combo has no
// CBS_SORT, so that order holds.
constexpr int kSpaceCMYK = 0;
constexpr int kSpaceSpot = 1;
// Index i here is component i of the values arrays used by ReadCMYK, FirstOutOfRange and
// OnValueChange (0 = C … 3 = K).
constexpr int kValueEdits[] = {IDC_EDIT_C, IDC_EDIT_M, IDC_EDIT_Y, IDC_EDIT_K};
// The four labels, four edits and four spins that are enabled only while the colour space is CMYK;
// the colour-space combo itself is not in this list.
constexpr int kCMYKControls[] = {IDC_LABEL_C, 1044,       1045,       IDC_LABEL_K, IDC_EDIT_C, IDC_EDIT_M,
                                 IDC_EDIT_Y,  IDC_EDIT_K, IDC_SPIN_C, IDC_SPIN_M,  IDC_SPIN_Y, IDC_SPIN_K};
// Editors the reference view disables.
constexpr int kEditors[] = {
    IDC_COLOR_SPACE, IDC_DESTINATION_SPOT, IDC_LABEL_C, 1044,       1045,       IDC_LABEL_K,
    IDC_EDIT_C,      IDC_EDIT_M,           IDC_EDIT_Y,  IDC_EDIT_K, IDC_SPIN_C, IDC_SPIN_M,
    IDC_SPIN_Y,      IDC_SPIN_K,           IDC_ADD,     IDC_DELETE, IDOK,       IDC_SOURCE_SPOT};
// Three characters are enough to type 100; larger typed values such as 999 are still possible and
// are caught by the 0..100 checks.
constexpr int kValueLimit = 3;

CHvLog* Log() {
    return CHvLog::GetInstance();
}

// Forwards the SubstDialog calls to a dialog held by value, so the dialog lives exactly as long as
// the wrapper MakeDialog returns.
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
    // The same template goes under both language keys, so the dialog opens whichever language is
    // asked for; only the texts differ, and those come later from SetControlText.
    hv::RegisterDialogTemplates(kLibrary.moduleName, "JPN", kTemplates);
    hv::RegisterDialogTemplates(kLibrary.moduleName, "ENU", kTemplates);
}

// IDOK goes to CDialog's own OnOK, since this class declares none; IDCANCEL, which the dialog
// manager also sends for Escape, goes to the override that asks before discarding changes.
BEGIN_MESSAGE_MAP(CCreateParameterDialog, CDialog)
ON_CBN_SELCHANGE(IDC_COLOR_SPACE, &CCreateParameterDialog::OnColorSpaceChange)
ON_CBN_SELCHANGE(IDC_DESTINATION_SPOT, &CCreateParameterDialog::OnDestinationSelChange)
ON_CBN_EDITCHANGE(IDC_DESTINATION_SPOT, &CCreateParameterDialog::OnDestinationEditChange)
ON_BN_CLICKED(IDC_ADD, &CCreateParameterDialog::OnBnClickedButtonListAdd)
ON_BN_CLICKED(IDC_DELETE, &CCreateParameterDialog::OnBnClickedButtonListDelete)
ON_BN_CLICKED(IDOK, &CCreateParameterDialog::OnOK)
ON_EN_CHANGE(IDC_EDIT_C, &CCreateParameterDialog::OnChangeC)
ON_EN_CHANGE(IDC_EDIT_M, &CCreateParameterDialog::OnChangeM)
ON_EN_CHANGE(IDC_EDIT_Y, &CCreateParameterDialog::OnChangeY)
ON_EN_CHANGE(IDC_EDIT_K, &CCreateParameterDialog::OnChangeK)
ON_BN_CLICKED(IDCANCEL, &CCreateParameterDialog::OnCancel)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, &CCreateParameterDialog::OnSubstitutionListChanged)
ON_WM_HELPINFO()
ON_CBN_EDITCHANGE(IDC_SOURCE_SPOT, &CCreateParameterDialog::OnSourceEditChange)
ON_CBN_SELCHANGE(IDC_SOURCE_SPOT, &CCreateParameterDialog::OnSourceSelChange)
ON_EN_CHANGE(IDC_OUTPUT, &CCreateParameterDialog::OnOutputChange)
END_MESSAGE_MAP()

CCreateParameterDialog::CCreateParameterDialog() : CDialog(IDD_PARAMETER) {
    // Registering here ensures the template and the arrow bitmap exist before DoModal looks up
    // IDD_PARAMETER, for every class MakeDialog creates.
    RegisterDialogTemplate();
    RegisterArrowBitmap();
}

// Uses m_language, so texts only come out in the wanted language after SetParameter has run;
// before that the language is 0.
CString CCreateParameterDialog::LoadText(UINT id) const {
    return colorsubst::LoadSubstString(id, m_language);
}

// The create view ignores the source text and starts with an empty list; the spot-colour table is
// only pointed to, not owned, and is read again by every colour lookup later.
BOOL CCreateParameterDialog::SetParameter(LANGID language, const CString&, CSpotColor* spotColors) {
    m_language = language;
    m_pSpotColors = spotColors;
    return TRUE;
}

// MFC runs this from CDialog::OnInitDialog, so the control members are attached to their windows
// only after that call.
void CCreateParameterDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN_C, m_spinC);
    DDX_Control(pDX, IDC_SPIN_M, m_spinM);
    DDX_Control(pDX, IDC_SPIN_Y, m_spinY);
    DDX_Control(pDX, IDC_SPIN_K, m_spinK);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpace);
    DDX_Control(pDX, IDC_DESTINATION_SPOT, m_destinationCombo);
    DDX_Control(pDX, IDC_EDIT_C, m_editC);
    DDX_Control(pDX, IDC_EDIT_M, m_editM);
    DDX_Control(pDX, IDC_EDIT_Y, m_editY);
    DDX_Control(pDX, IDC_EDIT_K, m_editK);
    DDX_Control(pDX, IDC_ADD, m_add);
    DDX_Control(pDX, IDC_DELETE, m_delete);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_ARROW, m_arrow);
    DDX_Control(pDX, IDC_SOURCE_SAMPLE, m_sourceSample);
    DDX_Control(pDX, IDC_DESTINATION_SAMPLE, m_destinationSample);
    DDX_Control(pDX, IDC_SOURCE_SPOT, m_sourceCombo);
}

void CCreateParameterDialog::SetControlText() {
    SetWindowText(LoadText(IDS_CAPTION));
    for (const auto& item : kControlTexts)
        SetDlgItemText(item.control, LoadText(item.text));
}

// Leaves the combo on the spot entry, which is why the CMYK editors start disabled.
void CCreateParameterDialog::FillColorSpaceCombo() {
    m_colorSpace.AddString(LoadText(IDS_SPACE_CMYK));
    m_colorSpace.AddString(LoadText(IDS_SPACE_SPOT));
    m_colorSpace.SetCurSel(kSpaceSpot);
}

// Setting each edit to the zero text fires EN_CHANGE; OnValueChange returns at once because
// FillColorSpaceCombo has already chosen the spot space.
void CCreateParameterDialog::PrepareValueEditors() {
    for (CEdit* edit : {&m_editC, &m_editM, &m_editY, &m_editK})
        edit->LimitText(kValueLimit);
    for (CSpinButtonCtrl* spin : {&m_spinC, &m_spinM, &m_spinY, &m_spinK})
        spin->SetRange(0, 100);
    for (int id : kValueEdits)
        SetDlgItemText(id, LoadText(IDS_ZERO));
}

BOOL CCreateParameterDialog::InitializeSubstitutionList() {
    return m_list.Initialize(&m_entries, m_language, m_pSpotColors);
}

// EndDialog(-1) makes DoModal return -1, and returning FALSE tells the caller to stop setting up.
BOOL CCreateParameterDialog::AbandonSetUp(const char* logLine) {
    Log()->Write(HVLOG_ERROR, "%s", logLine);
    EndDialog(-1);
    return FALSE;
}

BOOL CCreateParameterDialog::OnInitDialog() {
    return InitializeEditableView(false);
}

BOOL CCreateParameterDialog::InitializeEditableView(bool edit) {
    // Must come first: it attaches the control members (DoDataExchange) that every later step
    // uses.
    CDialog::OnInitDialog();
    SetControlText();
    FillColorSpaceCombo();
    const char* listError = "CEditParameterDialog::Initialize() ListCrtl Init Error.";
    if (!edit && !InitializeSubstitutionList())
        return AbandonSetUp(listError);
    m_destinationCombo.Initialize(m_pSpotColors);
    m_sourceCombo.Initialize(m_pSpotColors);
    EnableCMYKEditors(FALSE);
    m_destinationCombo.EnableWindow(TRUE);
    ShowFirstSpotColor(m_destinationSample);
    ShowFirstSpotColor(m_sourceSample);
    PrepareValueEditors();
    if (edit && !InitializeSubstitutionList())
        return AbandonSetUp(listError);
    m_arrow.LoadDisplayBitmap();
    m_arrow.SetTransparentColor(RGB(255, 0, 255));
    m_delete.EnableWindow(FALSE);
    // Create starts with an empty list, so OK stays disabled until the first Add; edit enables it
    // only if parsing produced entries.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(edit && !m_entries.IsEmpty());
    if (edit)
        SetDlgItemText(IDC_OUTPUT, m_text);
    // The dialog opens on the source side: FALSE keeps the dialog manager from moving the focus on
    // to the first control of the tab order (the colour space, on the right).
    m_sourceCombo.SetFocus();
    return FALSE;
}

void CCreateParameterDialog::ShowWarning(UINT textId) {
    ::MessageBox(m_hWnd, LoadText(textId), LoadText(IDS_WARNING_TITLE), MB_OK | MB_ICONWARNING);
}

BOOL CCreateParameterDialog::AskQuestion(UINT textId) {
    // TRUE only for OK; Cancel or closing the box returns FALSE.
    return ::MessageBox(m_hWnd, LoadText(textId), LoadText(IDS_WARNING_TITLE), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CCreateParameterDialog::FocusControl(int id) {
    if (CWnd* control = GetDlgItem(id))
        control->SetFocus();
}

void CCreateParameterDialog::EnableCMYKEditors(BOOL enable) {
    for (int id : kCMYKControls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CCreateParameterDialog::DisableEveryEditor() {
    for (int id : kEditors)
        if (CWnd* editor = GetDlgItem(id))
            editor->EnableWindow(FALSE);
}

// A null colour, used for any name or index not found in the table, gives 0, 0, 0 with a last
// argument of 0 instead of 1.
void CCreateParameterDialog::ShowSpotColor(CSampleColor& sample, const CSpotColorInformation* color) {
    if (color)
        sample.SetColor(color->GetR(), color->GetG(), color->GetB(), 1);
    else
        sample.SetColor(0, 0, 0, 0);
}

// Uses the table's first entry, or null when there is no table or it is empty.
void CCreateParameterDialog::ShowFirstSpotColor(CSampleColor& sample) {
    ShowSpotColor(sample, m_pSpotColors && m_pSpotColors->GetCount() > 0 ? m_pSpotColors->GetInformation(0) : nullptr);
}

void CCreateParameterDialog::ShowNameInCombo(CSpotColorComboBox& combo, CSampleColor& sample, const CString& name) {
    // An index not below GetCount() counts as not found; in that case, or with no table, the name
    // is written as the combo's edit text and the sample gets the null colour.
    const int index = m_pSpotColors ? m_pSpotColors->GetIndex(name) : 0;
    if (m_pSpotColors && index < m_pSpotColors->GetCount()) {
        combo.SetCurSel(index);
        ShowSpotColor(sample, m_pSpotColors->GetInformation(index));
    } else {
        combo.SetWindowText(name);
        ShowSpotColor(sample, nullptr);
    }
}

// Reads only the leading digits and stops when the value passes 100000, so an int cannot overflow.
// For example, "12a" gives 12, "" and "-5" give 0, and "1234567" stops at 123456. A result is
// never negative.
void CCreateParameterDialog::ReadCMYK(int values[4]) const {
    for (int i = 0; i < 4; ++i) {
        CString text;
        GetDlgItemText(kValueEdits[i], text);
        int value = 0;
        for (int j = 0; j < text.GetLength() && text[j] >= '0' && text[j] <= '9' && value <= 100000; ++j)
            value = value * 10 + (text[j] - '0');
        values[i] = value;
    }
}

// For example, {10, 150, 200, 0} gives 1, the index of M.
int CCreateParameterDialog::FirstOutOfRange(const int values[4]) {
    for (int i = 0; i < 4; ++i)
        if (values[i] < 0 || values[i] > 100)
            return i;
    return -1;
}

void CCreateParameterDialog::ShowCMYK(const int values[4]) {
    double r = 0, g = 0, b = 0;
    // The RGB result is written into doubles and shown only on the destination sample.
    CColorConvert().CMYKToRGB(values[0], values[1], values[2], values[3], r, g, b);
    m_destinationSample.SetColor(r, g, b, 1);
}

void CCreateParameterDialog::ShowOutputText() {
    CString text;
    // Rebuilt from the whole entry list each time, so the edit always matches m_entries after Add
    // or Delete.
    CreateSubstString(text, &m_entries);
    SetDlgItemText(IDC_OUTPUT, text);
}

void CCreateParameterDialog::OnColorSpaceChange() {
    // Any selection other than CMYK, including none, is treated as spot. The destination sample is
    // then looked up by the combo's text, which also covers a typed name.
    if (m_colorSpace.GetCurSel() != kSpaceCMYK) {
        EnableCMYKEditors(FALSE);
        m_destinationCombo.EnableWindow(TRUE);
        CString name;
        m_destinationCombo.GetWindowText(name);
        ShowSpotColor(m_destinationSample, m_pSpotColors ? m_pSpotColors->GetInformation(name) : nullptr);
        return;
    }
    EnableCMYKEditors(TRUE);
    m_destinationCombo.EnableWindow(FALSE);
    int values[4];
    ReadCMYK(values);
    // When a value is out of range, the warning names the first bad edit and moves the focus
    // there, and the sample keeps its previous colour.
    if (const int bad = FirstOutOfRange(values); bad >= 0) {
        ShowWarning(IDS_CMYK_OUT_OF_RANGE);
        FocusControl(kValueEdits[bad]);
        return;
    }
    ShowCMYK(values);
}

void CCreateParameterDialog::OnDestinationSelChange() {
    const int index = m_destinationCombo.GetCurSel();
    // GetCurSel is -1 when the text was typed rather than chosen, which gives the null colour.
    ShowSpotColor(m_destinationSample, m_pSpotColors && index >= 0 && index < m_pSpotColors->GetCount()
                                           ? m_pSpotColors->GetInformation(index)
                                           : nullptr);
}

void CCreateParameterDialog::OnDestinationEditChange() {
    CString name;
    m_destinationCombo.GetWindowText(name);
    ShowSpotColor(m_destinationSample, m_pSpotColors ? m_pSpotColors->GetInformation(name) : nullptr);
}

void CCreateParameterDialog::OnSourceSelChange() {
    const int index = m_sourceCombo.GetCurSel();
    ShowSpotColor(m_sourceSample, m_pSpotColors && index >= 0 && index < m_pSpotColors->GetCount()
                                      ? m_pSpotColors->GetInformation(index)
                                      : nullptr);
}

void CCreateParameterDialog::OnSourceEditChange() {
    CString name;
    m_sourceCombo.GetWindowText(name);
    ShowSpotColor(m_sourceSample, m_pSpotColors ? m_pSpotColors->GetInformation(name) : nullptr);
}

// Receives component 0..3 from OnChangeC..OnChangeK.
void CCreateParameterDialog::OnValueChange(int component) {
    // Edits change while the template is still being made, before the colour space exists.
    if (!::IsWindow(m_colorSpace.m_hWnd) || m_colorSpace.GetCurSel() == kSpaceSpot)
        return;
    int values[4];
    ReadCMYK(values);
    // Only the changed component is range-checked before the sample is redrawn from all four
    // values.
    if (values[component] < 0 || values[component] > 100) {
        ShowWarning(IDS_CMYK_OUT_OF_RANGE);
        return;
    }
    ShowCMYK(values);
}

// Checks in this order: empty, then forbidden characters, then length. The length is counted in
// CP932 characters, not bytes, against kSubstNameCharacterLimit. The source flag only selects the
// log lines.
BOOL CCreateParameterDialog::CheckName(const CString& name, int comboId, bool source) {
    const char* emptyLog = source
                               ? "<< CCreateParameterDialog::OnBnClickedButtonListAdd() Permission "
                                 "ComboBoxSourceSpotColor  is out range."
                               : "<< CCreateParameterDialog::OnBnClickedButtonListAdd() Permission SpotColorComboBox  "
                                 "is out range.";
    if (name.IsEmpty()) {
        Log()->Write(HVLOG_WARN, "%s", emptyLog);
        FocusControl(comboId);
        ShowWarning(IDS_NAME_EMPTY);
        return FALSE;
    }
    if (!CSpotColor::IsValidSpotColorName(name)) {
        Log()->Write(HVLOG_WARN, "%s",
                     source
                         ? "<< CCreateParameterDialog::OnBnClickedButtonListAdd() SourceSpotColorName validate error."
                         : "<< CCreateParameterDialog::OnBnClickedButtonListAdd() SpotColorName validate error.");
        FocusControl(comboId);
        ShowWarning(IDS_NAME_FORBIDDEN);
        return FALSE;
    }
    if (cp932::CharCount(name.view()) > std::size_t(kSubstNameCharacterLimit)) {
        ShowWarning(IDS_NAME_TOO_LONG);
        Log()->Write(HVLOG_WARN, "%s",
                     source ? "<< CCreateParameterDialog::OnBnClickedButtonListAdd() SourceSpotColorComboBox  is out "
                              "range."
                            : emptyLog);
        FocusControl(comboId);
        return FALSE;
    }
    return TRUE;
}

// Changing item states sends LVN_ITEMCHANGED, so OnSubstitutionListChanged reloads the editors
// from this row.
void CCreateParameterDialog::SelectOnlyRow(int row) {
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (i != row)
            m_list.SetItemState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetSelectionMark(row);
    m_list.SetFocus();
    m_list.EnsureVisible(row, FALSE);
}

void CCreateParameterDialog::OnBnClickedButtonListAdd() {
    Log()->Write(HVLOG_NOTICE, ">> CCreateParameterDialog::OnBnClickedButtonListAdd() Start");
    CString source;
    m_sourceCombo.GetWindowText(source);
    if (!CheckName(source, IDC_SOURCE_SPOT, true))
        return;

    // The new entry is freed on every early return below; only the new-row path hands it to
    // m_entries.
    auto entry = std::make_unique<CSubstitutionInformation>();
    entry->SetSourceName(source);
    if (m_colorSpace.GetCurSel() != kSpaceCMYK) {
        CString destination;
        m_destinationCombo.GetWindowText(destination);
        if (!CheckName(destination, IDC_DESTINATION_SPOT, false))
            return;
        entry->SetKind(SUBST_KIND_SPOT);
        entry->SetDestinationName(destination);
    } else {
        int values[4];
        ReadCMYK(values);
        if (const int bad = FirstOutOfRange(values); bad >= 0) {
            ShowWarning(IDS_CMYK_OUT_OF_RANGE);
            FocusControl(kValueEdits[bad]);
            return;
        }
        entry->SetKind(SUBST_KIND_CMYK);
        entry->SetCMYK(values[0], values[1], values[2], values[3]);
    }

    CString whole;
    CreateSubstString(whole, &m_entries);
    // The length of the current whole text, in CString units, compared with kSubstTextByteLimit
    // below.
    const int length = whole.GetLength();
    CString entryText;
    CreateSubstEntryString(entryText, *entry);
    auto refuseTooLong = [&] {
        ShowWarning(IDS_TEXT_TOO_LONG);
        Log()->Write(HVLOG_WARN, "<< CCreateParameterDialog::OnBnClickedButtonListAdd() Add Strin size over.");
    };

    int row = -1;
    // A source already in the list is overwritten rather than added, and FindSource sets row to
    // its position.
    if (m_entries.FindSource(*entry, row)) {
        if (!AskQuestion(IDS_ASK_OVERWRITE)) {
            Log()->Write(HVLOG_NOTICE, "CMainDialog::OnBnClickedProfileExport() Same Source VALUE Overwrite Cancel");
            return;
        }
        CSubstitutionInformation* found = m_entries.GetAt(row);
        CString foundText;
        CreateSubstEntryString(foundText, *found);
        // The new length is the old text minus the replaced entry plus the new one. For example,
        // 40 − 10 + 12 = 42 must not exceed the limit.
        if (length - foundText.GetLength() + entryText.GetLength() > kSubstTextByteLimit) {
            refuseTooLong();
            return;
        }
        // The found entry keeps its place and source name; only its kind and either the
        // destination or the CMYK values are copied over, and the new entry is then dropped.
        found->SetKind(entry->GetKind());
        if (entry->GetKind() == SUBST_KIND_SPOT)
            found->SetDestinationName(entry->GetDestinationName());
        else
            found->SetCMYK(entry->GetC(), entry->GetM(), entry->GetY(), entry->GetK());
        m_list.Invalidate(TRUE);
        m_list.UpdateSubstitution(row, found);
        m_changed = 1;
        SelectOnlyRow(row);
    } else {
        // A non-empty text gets one extra unit before the new entry. For example, 40 + 1 + 12 =
        // 53, while an empty text needs only the entry's length.
        if (length + (length > 0 ? 1 : 0) + entryText.GetLength() > kSubstTextByteLimit) {
            refuseTooLong();
            return;
        }
        // The raw pointer is taken before the move, because entry is empty afterwards; the list
        // view keeps a pointer to the object that m_entries now owns.
        CSubstitutionInformation* added = entry.get();
        m_entries.Add(std::move(entry));
        m_list.AddSubstitution(added);
        SelectOnlyRow(m_list.GetItemCount() - 1);
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(TRUE);
    ShowOutputText();
    m_changed = 1;
}

void CCreateParameterDialog::OnBnClickedButtonListDelete() {
    if (!AskQuestion(IDS_ASK_DELETE)) {
        Log()->Write(HVLOG_NOTICE, "CMainDialog::OnBnClickedButtonListDelete() Delete SubstInfo Cancel");
        return;
    }
    std::vector<int> rows;
    // Selected rows are collected in ascending order.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    // Rows are removed from the highest index down, so the lower indexes still to be removed stay
    // valid. For example, for rows 1 and 3, row 3 goes first, then row 1.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The entry is removed before the list row because DeleteItem sends LVN_ITEMCHANGED, and
        // its handler reads m_entries.
        m_entries.RemoveAt(*it);
        m_list.DeleteItem(*it);
    }
    m_changed = 1;
    ResetEditors();
    // No row is selected now, so Add is usable again, also when several rows had kept it disabled.
    m_add.EnableWindow(TRUE);
    if (m_entries.IsEmpty())
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
    ShowOutputText();
}

// The edits are zeroed while the colour space may still be CMYK, so EN_CHANGE briefly draws a zero
// CMYK sample. ShowFirstSpotColor then overwrites it once the space is back to spot.
void CCreateParameterDialog::ResetEditors() {
    for (int id : kValueEdits)
        SetDlgItemText(id, LoadText(IDS_ZERO));
    m_sourceCombo.SetCurSel(0);
    m_destinationCombo.EnableWindow(TRUE);
    ShowFirstSpotColor(m_sourceSample);
    m_colorSpace.SetCurSel(kSpaceSpot);
    m_destinationCombo.SetCurSel(0);
    ShowFirstSpotColor(m_destinationSample);
    EnableCMYKEditors(FALSE);
    m_destinationCombo.EnableWindow(TRUE);
    m_delete.EnableWindow(FALSE);
}

void CCreateParameterDialog::UpdateEditorsFromSelection() {
    const int first = m_list.GetNextItem(-1, LVNI_SELECTED);
    // With no row selected, the editors go back to their start state and only Add is usable.
    if (first < 0) {
        ResetEditors();
        m_delete.EnableWindow(FALSE);
        m_add.EnableWindow(TRUE);
        return;
    }
    // Add is usable only when exactly one row is selected; the editors always show the first
    // selected row.
    m_add.EnableWindow(m_list.GetSelectedCount() == 1);
    for (int id : kValueEdits)
        SetDlgItemText(id, LoadText(IDS_ZERO));
    // Rows go while Delete removes them from the list, entries first.
    const CSubstitutionInformation* entry = m_entries.GetAt(first);
    if (!entry)
        return;
    ShowNameInCombo(m_sourceCombo, m_sourceSample, entry->GetSourceName());
    if (entry->GetKind() != SUBST_KIND_CMYK) {
        m_colorSpace.SetCurSel(kSpaceSpot);
        EnableCMYKEditors(FALSE);
        m_destinationCombo.EnableWindow(TRUE);
        ShowNameInCombo(m_destinationCombo, m_destinationSample, entry->GetDestinationName());
    } else {
        // The colour space is switched to CMYK before the edits are filled, so each SetDlgItemText
        // fires OnValueChange and the destination sample shows the entry's CMYK colour.
        m_colorSpace.SetCurSel(kSpaceCMYK);
        EnableCMYKEditors(TRUE);
        m_destinationCombo.EnableWindow(FALSE);
        m_destinationCombo.SetCurSel(0);
        CString c, m, y, k;
        entry->GetCMYKStrings(c, m, y, k);
        SetDlgItemText(IDC_EDIT_C, c);
        SetDlgItemText(IDC_EDIT_M, m);
        SetDlgItemText(IDC_EDIT_Y, y);
        SetDlgItemText(IDC_EDIT_K, k);
    }
    m_delete.EnableWindow(TRUE);
}

// Runs for every item change in the list, including the ones SelectOnlyRow and DeleteItem cause.
void CCreateParameterDialog::OnSubstitutionListChanged(NMHDR*, LRESULT* result) {
    UpdateEditorsFromSelection();
    if (result)
        *result = 0;
}

void CCreateParameterDialog::OnCancel() {
    // Asks only when something was added, replaced or deleted; answering Cancel leaves the dialog
    // open.
    if (m_changed && !AskQuestion(IDS_ASK_DISCARD)) {
        Log()->Write(HVLOG_NOTICE, "CMainDialog::OnBnClickedButtonListDelete() Delete SubstInfo Cancel");
        return;
    }
    EndDialog(IDCANCEL);
}

BOOL CCreateParameterDialog::OnHelpInfo(HELPINFO* info) {
    // Looks up help by control id in kHelpContexts.
    return colorsubst::ShowContextHelp(m_hWnd, info, kHelpContexts, m_language);
}

CString CCreateParameterDialog::GetResultText() {
    // Also stores the text in m_text.
    CreateSubstString(m_text, &m_entries);
    return m_text;
}

BOOL CEditParameterDialog::SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) {
    CCreateParameterDialog::SetParameter(language, source, spotColors);
    // The original text is kept for the output edit. The return value is the parse result, and
    // parsing fills m_entries, which starts empty.
    m_text = source;
    return CSubstStringParser(language).Parse(source, m_entries);
}

BOOL CEditParameterDialog::OnInitDialog() {
    return InitializeEditableView(true);
}

// Follows the editable set-up but leaves the sample colours, the OK state and the CMYK disabling
// to DisableEveryEditor at the end.
BOOL CReferenceParameterDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetControlText();
    FillColorSpaceCombo();
    m_destinationCombo.Initialize(m_pSpotColors);
    m_sourceCombo.Initialize(m_pSpotColors);
    m_destinationCombo.EnableWindow(FALSE);
    PrepareValueEditors();
    if (!InitializeSubstitutionList())
        return AbandonSetUp("CReferenceParameterDialog::Initialize() ListCrtl Init Error.");
    m_arrow.LoadDisplayBitmap();
    m_arrow.SetTransparentColor(RGB(255, 0, 255));
    SetDlgItemText(IDC_OUTPUT, m_text);
    m_sourceCombo.SetFocus();
    // Runs after SetFocus, so the focus first lands on the source combo and is then moved by the
    // lines below.
    DisableEveryEditor();
    // The source combo is disabled now: the focus goes on to the first control that can take it.
    if (CWnd* usable = GetNextDlgTabItem(nullptr))
        GotoDlgCtrl(usable);
    return FALSE;
}

void CReferenceParameterDialog::OnSubstitutionListChanged(NMHDR* header, LRESULT* result) {
    // The base handler re-enables Add, Delete, the destination combo and the CMYK editors as the
    // row demands, so everything is disabled again after it.
    CEditParameterDialog::OnSubstitutionListChanged(header, result);
    DisableEveryEditor();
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
    // Reached only for a value outside the three cases; the caller then receives null.
    return nullptr;
}

} // namespace spotsubst
