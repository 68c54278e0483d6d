/*
 * Runs the dialog that picks one destination for a CMYK plate: either a spot colour from the
 * shared combo box, or four CMYK percentages typed into edits with up-downs. The constructor
 * registers the template, and SetParameter must run before DoModal. OnInitDialog fills the
 * controls, and the change handlers keep the sample swatch in step with the selected colour space.
 * OK validates the choice, replaces the first entry of m_entries with it, and sets m_changed by
 * comparing it with the earlier entries. GetResultText turns the list back into text, and Hosted
 * puts each dialog class behind SubstDialog for MakeDialog.
 */
#include "ColorSubstitution/HV_CMYKPlateSubstUI/ParameterDialog.h"

#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"
#include "ColorSubstitution/HV_CMYKPlateSubstUI/PlateSubstString.h"
#include "ColorSubstitution/common/ContextHelp.h"
#include "ColorSubstitution/common/HvLog.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "ColorSubstitution/common/SubstMessages.h"
#include "platform/base/cp932.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

#include <algorithm>
#include <cmath>

namespace cmykplate {

namespace {

// These ids must match rows of kJapaneseStrings and kEnglishStrings, or LoadText has nothing to
// show.
enum : UINT {
    IDS_GROUP_DESTINATION = 1018,
    IDS_COLOR_SPACE = 1019,
    IDS_SPOT_LABEL = 1024,
    IDS_CMYK = 1026,
    IDS_SPOT = 1027,
    IDS_ZERO = 1030,
    IDS_CMYK_OUT_OF_RANGE = 1032,
    IDS_OK = 1047,
    IDS_CANCEL = 1048,
    IDS_CAPTION_ANY_PLATE = 1050,
    IDS_SPOT_NAME_EMPTY = 1051,
    IDS_SPOT_NAME_TOO_LONG = 1013,
    IDS_SPOT_NAME_INVALID = 1054,
};

// On OK this is compared with cp932::CharCount of the name, not with its byte length.
constexpr int kSpotNameCharacterLimit = 127;
// The highest CMYK percentage. ReadComponent clamps at one more than this, so an out-of-range
// value can still be told apart from 100.
constexpr int kComponentLimit = 100;

constexpr DWORD kTab = WS_TABSTOP;
// Each up-down takes the control before it in the template as its buddy, and writes its position
// into that edit as an integer.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;
// An owner-drawn dropdown with variable-height items that keeps its strings, so the user can also
// type a name.
constexpr DWORD kSpotCombo = CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VSCROLL;

// One layout, in dialog units, is registered for both languages. The caption and every control
// text are empty here and are filled by SetControlText. Each up-down directly follows its edit,
// which UDS_AUTOBUDDY needs to pair them.
const hv::DialogTemplate kTemplates[] = {
    {IDD_PARAMETER,
     "",
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     0,
     0,
     127,
     190,
     "ＭＳ Ｐゴシック",
     9,
     {
         {IDC_COLOR_SPACE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | kTab, 13, 28, 64, 51},
         {IDC_EDIT_C, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 88, 46, 18, 12},
         {IDC_SPIN_C, UPDOWN_CLASS, "", kUpDown, 106, 46, 10, 12},
         {IDC_EDIT_M, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 88, 66, 18, 12},
         {IDC_SPIN_M, UPDOWN_CLASS, "", kUpDown, 106, 66, 10, 12},
         {IDC_EDIT_Y, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 88, 86, 18, 12},
         {IDC_SPIN_Y, UPDOWN_CLASS, "", kUpDown, 106, 86, 10, 12},
         {IDC_EDIT_K, WC_EDIT, "", ES_NUMBER | WS_BORDER | kTab, 88, 106, 18, 12},
         {IDC_SPIN_K, UPDOWN_CLASS, "", kUpDown, 106, 106, 10, 12},
         {IDC_DESTINATION, WC_COMBOBOX, "", kSpotCombo | kTab, 13, 138, 103, 106},
         {IDOK, WC_BUTTON, "", BS_DEFPUSHBUTTON | kTab, 12, 169, 49, 14},
         {IDCANCEL, WC_BUTTON, "", BS_PUSHBUTTON | kTab, 73, 169, 46, 14},
         {IDC_SAMPLE, WC_STATIC, "", SS_OWNERDRAW, 13, 46, 64, 74},
         {IDC_LABEL_DESTINATION, WC_STATIC, "", SS_LEFT, 13, 126, 64, 8},
         {IDC_LABEL_COLOR_SPACE, WC_STATIC, "", SS_LEFT, 10, 17, 64, 8},
         {IDC_GROUP_DESTINATION, WC_BUTTON, "", BS_GROUPBOX, 7, 6, 114, 156},
         {IDC_LABEL_C, WC_STATIC, "", SS_CENTER, 78, 48, 8, 11},
         {IDC_LABEL_M, WC_STATIC, "", SS_CENTER, 78, 68, 8, 8},
         {IDC_LABEL_Y, WC_STATIC, "", SS_CENTER, 78, 88, 8, 11},
         {IDC_LABEL_K, WC_STATIC, "", SS_CENTER, 78, 108, 8, 11},
     }},
};

// Control id and the string id of its text.
constexpr struct {
    int control;
    UINT text;
} kControlTexts[] = {
    {IDC_GROUP_DESTINATION, IDS_GROUP_DESTINATION},
    {IDC_LABEL_COLOR_SPACE, IDS_COLOR_SPACE},
    {IDC_LABEL_C, 1020},
    {IDC_LABEL_M, 1021},
    {IDC_LABEL_Y, 1022},
    {IDC_LABEL_K, 1023},
    {IDC_LABEL_DESTINATION, IDS_SPOT_LABEL},
    {IDOK, IDS_OK},
    {IDCANCEL, IDS_CANCEL},
};

// Edit ids indexed by component, 0 C to 3 K, as ReadComponent reads them.
constexpr int kEdits[] = {IDC_EDIT_C, IDC_EDIT_M, IDC_EDIT_Y, IDC_EDIT_K};
// The label, edit and up-down of all four components, so the CMYK editors are enabled or disabled
// as one group.
constexpr int kCMYKEditors[] = {IDC_LABEL_C, IDC_EDIT_C, IDC_SPIN_C, IDC_LABEL_M, IDC_EDIT_M, IDC_SPIN_M,
                                IDC_LABEL_Y, IDC_EDIT_Y, IDC_SPIN_Y, IDC_LABEL_K, IDC_EDIT_K, IDC_SPIN_K};

// What a percentage shows as: rounded half up to a whole number.
int Rounded(double value) {
    // Examples: 49.5 gives floor(50.0) = 50, 49.49 gives 49, and -0.5 gives 0.
    return int(std::floor(value + 0.5));
}

// Entries that stand for the same destination: the same kind and, for a spot colour, the same
// name byte for byte, for CMYK the same four values as the editors show them.
bool SameDestination(const CSubstitutionInformation& a, const CSubstitutionInformation& b) {
    // Entries of different kinds never match, whatever their values.
    if (a.GetKind() != b.GetKind())
        return false;
    // CMYK values are compared after rounding, so 12.4 and 12.0 both count as 12 and match.
    if (a.GetKind() == SUBST_KIND_SPOT)
        return a.GetDestinationName() == b.GetDestinationName();
    return Rounded(a.GetC()) == Rounded(b.GetC()) && Rounded(a.GetM()) == Rounded(b.GetM()) &&
           Rounded(a.GetY()) == Rounded(b.GetY()) && Rounded(a.GetK()) == Rounded(b.GetK());
}

// Adapts one of the three dialog classes to SubstDialog. The interface's SetParameter carries no
// plate, so the plate given at construction is added when the call is forwarded.
template <class Dialog> class Hosted : public colorsubst::SubstDialog {
public:
    explicit Hosted(int plate) : plate_(plate) {}
    BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) override {
        return dialog_.SetParameter(language, plate_, source, spotColors);
    }
    INT_PTR DoModal() override { return dialog_.DoModal(); }
    BOOL IsChanged() const override { return dialog_.IsChanged(); }
    CString GetResultText() override { return dialog_.GetResultText(); }

private:
    int plate_;
    Dialog dialog_;
};

} // namespace

// The same template is registered under both language codes, so either language finds the layout.
// Every dialog construction runs this.
void RegisterDialogTemplate() {
    hv::RegisterDialogTemplates(kLibrary.moduleName, "JPN", kTemplates);
    hv::RegisterDialogTemplates(kLibrary.moduleName, "ENU", kTemplates);
}

// Example: plate 2 (Y) gives 1016, while plate 4 or -1 gives 1050.
UINT CaptionStringId(int plate) {
    // The caption strings of the four plates follow each other in plate order.
    return plate >= PLATE_C && plate <= PLATE_K ? UINT(1014 + plate) : IDS_CAPTION_ANY_PLATE;
}

// The four EN_CHANGE entries reach OnChangeComponent with their component index, through OnChangeC
// to OnChangeK.
BEGIN_MESSAGE_MAP(CCreateParameterDialog, CDialog)
ON_CBN_SELCHANGE(IDC_COLOR_SPACE, &CCreateParameterDialog::OnSelChangeColorSpace)
ON_CBN_SELCHANGE(IDC_DESTINATION, &CCreateParameterDialog::OnSelChangeDestination)
ON_CBN_EDITCHANGE(IDC_DESTINATION, &CCreateParameterDialog::OnEditChangeDestination)
ON_BN_CLICKED(IDOK, &CCreateParameterDialog::OnBnClickedOK)
ON_EN_CHANGE(IDC_EDIT_C, &CCreateParameterDialog::OnChangeC)
ON_EN_CHANGE(IDC_EDIT_M, &CCreateParameterDialog::OnChangeM)
ON_EN_CHANGE(IDC_EDIT_Y, &CCreateParameterDialog::OnChangeY)
ON_EN_CHANGE(IDC_EDIT_K, &CCreateParameterDialog::OnChangeK)
ON_BN_CLICKED(IDCANCEL, &CCreateParameterDialog::OnBnClickedCancel)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CCreateParameterDialog::CCreateParameterDialog() : CDialog(IDD_PARAMETER) {
    // Must run before DoModal, which creates the window from IDD_PARAMETER.
    RegisterDialogTemplate();
}

CString CCreateParameterDialog::LoadText(UINT id) const {
    // Texts come in m_language, so SetParameter must have run first; until then the language is 0.
    return colorsubst::LoadSubstString(id, m_language);
}

int CCreateParameterDialog::Warn(UINT textId) {
    // Shows the warning owned by the dialog window and returns the button that was pressed.
    return colorsubst::ShowSubstMessage(m_hWnd, textId, m_language, MB_OK | MB_ICONWARNING);
}

// Only stores the settings and always succeeds. The create view ignores the source text, so
// m_entries starts empty.
BOOL CCreateParameterDialog::SetParameter(LANGID language, int plate, const CString&, CSpotColor* spotColors) {
    m_language = language;
    m_plate = plate;
    m_pSpotColors = spotColors;
    return TRUE;
}

// Index i of m_spin and of m_edit is component i (0 C .. 3 K), the order that kEdits and
// ReadComponent use.
void CCreateParameterDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN_C, m_spin[0]);
    DDX_Control(pDX, IDC_SPIN_M, m_spin[1]);
    DDX_Control(pDX, IDC_SPIN_Y, m_spin[2]);
    DDX_Control(pDX, IDC_SPIN_K, m_spin[3]);
    DDX_Control(pDX, IDC_COLOR_SPACE, m_colorSpace);
    DDX_Control(pDX, IDC_DESTINATION, m_destination);
    DDX_Control(pDX, IDC_EDIT_C, m_edit[0]);
    DDX_Control(pDX, IDC_EDIT_M, m_edit[1]);
    DDX_Control(pDX, IDC_EDIT_Y, m_edit[2]);
    DDX_Control(pDX, IDC_EDIT_K, m_edit[3]);
    DDX_Control(pDX, IDC_SAMPLE, m_sample);
}

void CCreateParameterDialog::SetControlText() {
    // The caption follows the plate number given in SetParameter.
    SetWindowText(LoadText(CaptionStringId(m_plate)));
    for (const auto& item : kControlTexts)
        SetDlgItemText(item.control, LoadText(item.text));
}

// Ids that GetDlgItem does not find are skipped.
void CCreateParameterDialog::EnableControls(std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CCreateParameterDialog::EnableCMYKEditors(BOOL enable) {
    for (int id : kCMYKEditors)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CCreateParameterDialog::InitializeControls() {
    SetControlText();
    // The strings are added CMYK first and spot second, so their indexes match COLOR_SPACE_CMYK
    // (0) and COLOR_SPACE_SPOT (1).
    m_colorSpace.AddString(LoadText(IDS_CMYK));
    m_colorSpace.AddString(LoadText(IDS_SPOT));
    m_colorSpace.SetCurSel(COLOR_SPACE_SPOT);
    // m_pSpotColors may be null here, for example in the create view when no spot colours were
    // passed.
    m_destination.Initialize(m_pSpotColors);
}

void CCreateParameterDialog::PrepareEdits() {
    const CString zero = LoadText(IDS_ZERO);
    for (int i = 0; i < 4; ++i) {
        // Three digits let "100" fit, but "999" can still be typed; ReadComponent and the range
        // checks catch it.
        m_edit[i].LimitText(3);
        m_spin[i].SetRange(0, kComponentLimit);
        // Setting the text raises EN_CHANGE. Spot is still the selected colour space at this
        // point, so OnChangeComponent ignores it.
        m_edit[i].SetWindowText(zero);
    }
}

BOOL CCreateParameterDialog::OnInitDialog() {
    // The base runs first so that DDX binds the members before they are used.
    CDialog::OnInitDialog();
    InitializeControls();
    EnableCMYKEditors(FALSE);
    m_destination.EnableWindow(TRUE);
    // With no spot colours, or a null set, the sample is hidden.
    ShowSampleOf(m_pSpotColors && m_pSpotColors->GetCount() > 0 ? m_pSpotColors->GetInformation(0) : nullptr);
    PrepareEdits();
    return TRUE;
}

// Reads digits until the first non-digit. Examples: "42" gives 42, "7a" gives 7, and "" gives 0.
// For "999" the value goes 9, 99, then min(999, 101) = 101.
int CCreateParameterDialog::ReadComponent(int component) const {
    CString text;
    GetDlgItemText(kEdits[component], text);
    long long value = 0;
    for (char ch : text.view()) {
        if (ch < '0' || ch > '9')
            break;
        // Clamping after each digit keeps a long digit string from overflowing, while any value
        // above 100 still shows as 101.
        value = std::min<long long>(value * 10 + (ch - '0'), kComponentLimit + 1);
    }
    return int(value);
}

// The index it returns lets callers move the focus to the offending edit.
int CCreateParameterDialog::FirstComponentOutOfRange() const {
    for (int i = 0; i < 4; ++i)
        if (ReadComponent(i) > kComponentLimit)
            return i;
    return -1;
}

void CCreateParameterDialog::ShowSampleOf(const CSpotColorInformation* color) {
    if (!color) {
        HideSample();
        return;
    }
    // The fourth argument is 1 here, and 0 in HideSample, the call that hides the swatch.
    m_sample.SetColor(color->GetR(), color->GetG(), color->GetB(), 1);
}

void CCreateParameterDialog::ShowCMYKSample() {
    double r = 0, g = 0, b = 0;
    // Reads the four edits on every call, so the swatch follows what is typed rather than a stored
    // entry.
    CColorConvert().CMYKToRGB(ReadComponent(0), ReadComponent(1), ReadComponent(2), ReadComponent(3), r, g, b);
    m_sample.SetColor(r, g, b, 1);
}

void CCreateParameterDialog::HideSample() {
    m_sample.SetColor(0, 0, 0, 0);
}

void CCreateParameterDialog::ShowSpotSampleByName(const CString& name) {
    // A null from the lookup, or a null colour set, hides the sample.
    ShowSampleOf(m_pSpotColors ? m_pSpotColors->GetInformation(name) : nullptr);
}

void CCreateParameterDialog::UpdateEditorsFromSelection() {
    // Only the first entry is shown. With an empty list the controls keep the state OnInitDialog
    // gave them.
    const CSubstitutionInformation* entry = m_entries.GetAt(0);
    if (!entry)
        return;
    const CString zero = LoadText(IDS_ZERO);
    // The edits are reset first, so that a spot entry does not keep values from an earlier view.
    for (CEdit& edit : m_edit)
        edit.SetWindowText(zero);
    if (entry->GetKind() == SUBST_KIND_CMYK) {
        m_colorSpace.SetCurSel(COLOR_SPACE_CMYK);
        EnableCMYKEditors(TRUE);
        m_destination.EnableWindow(FALSE);
        // The destination combo is disabled and moved to index 0 while CMYK is active.
        m_destination.SetCurSel(0);
        const double values[] = {entry->GetC(), entry->GetM(), entry->GetY(), entry->GetK()};
        for (int i = 0; i < 4; ++i) {
            CString text;
            // Stored values are shown rounded: 33.6 shows as "34".
            text.Format("%d", Rounded(values[i]));
            m_edit[i].SetWindowText(text); // the sample follows through the edit's change
        }
        return;
    }
    m_colorSpace.SetCurSel(COLOR_SPACE_SPOT);
    EnableCMYKEditors(FALSE);
    m_destination.EnableWindow(TRUE);
    const CString name = entry->GetDestinationName();
    // With no spot colour set the index is 0, and the check below sends the entry to the else
    // branch.
    const int index = m_pSpotColors ? m_pSpotColors->GetIndex(name) : 0;
    // An index past the count, or a missing colour set, is taken as a name that is not in the
    // list.
    if (m_pSpotColors && index < m_pSpotColors->GetCount()) {
        m_destination.SetCurSel(index);
        ShowSampleOf(m_pSpotColors->GetInformation(index));
    } else {
        // Clearing the selection first leaves the entry's name as typed text in the combo box,
        // with the sample hidden.
        m_destination.SetCurSel(-1);
        m_destination.SetWindowText(name);
        HideSample();
    }
}

void CCreateParameterDialog::OnSelChangeColorSpace() {
    // Any selection other than CMYK, including none, is treated as spot. The name is read as combo
    // text, so a typed name counts as well.
    if (m_colorSpace.GetCurSel() != COLOR_SPACE_CMYK) {
        EnableCMYKEditors(FALSE);
        m_destination.EnableWindow(TRUE);
        CString name;
        m_destination.GetWindowText(name);
        ShowSpotSampleByName(name);
        return;
    }
    EnableCMYKEditors(TRUE);
    m_destination.EnableWindow(FALSE);
    // On switching to CMYK all four edits are checked. The first bad one gets the focus and the
    // warning, and the sample is left as it was.
    const int wrong = FirstComponentOutOfRange();
    if (wrong >= 0) {
        Warn(IDS_CMYK_OUT_OF_RANGE);
        GotoDlgCtrl(&m_edit[wrong]);
        return;
    }
    ShowCMYKSample();
}

void CCreateParameterDialog::OnSelChangeDestination() {
    const int index = m_destination.GetCurSel();
    // An index of -1 means no selection, which hides the sample.
    ShowSampleOf(m_pSpotColors && index >= 0 ? m_pSpotColors->GetInformation(index) : nullptr);
}

void CCreateParameterDialog::OnEditChangeDestination() {
    // Every keystroke looks up the typed name, so the sample appears once the text matches a spot
    // colour.
    CString name;
    m_destination.GetWindowText(name);
    ShowSpotSampleByName(name);
}

void CCreateParameterDialog::OnChangeComponent(int component) {
    // Edits are ignored in spot mode. This also silences the text set up by PrepareEdits and
    // UpdateEditorsFromSelection.
    if (m_colorSpace.GetCurSel() == COLOR_SPACE_SPOT)
        return;
    // Only the changed component is checked. Typing "101" warns as soon as its last digit arrives,
    // and the sample then keeps its last valid colour.
    if (ReadComponent(component) > kComponentLimit) {
        Warn(IDS_CMYK_OUT_OF_RANGE);
        return;
    }
    ShowCMYKSample();
}

void CCreateParameterDialog::OnBnClickedOK() {
    CHvLog* log = CHvLog::GetInstance();
    log->Write(HVLOG_NOTICE, ">> CCreateParameterDialog::OnBnClickedOK() Start");
    auto entry = std::make_unique<CSubstitutionInformation>();
    // A spot name is checked in this order: empty, then invalid characters, then length. The first
    // failure moves the focus to the combo box, warns and keeps the dialog open.
    if (m_colorSpace.GetCurSel() != COLOR_SPACE_CMYK) {
        CString name;
        m_destination.GetWindowText(name);
        // The same log text is written for an empty name and for a name that is too long.
        const char* emptyText =
            "<< CCreateParameterDialog::OnBnClickedButtonListAdd() Permission SpotColorComboBox  is out range.";
        if (name.IsEmpty()) {
            log->Write(HVLOG_WARN, "%s", emptyText);
            GotoDlgCtrl(&m_destination);
            Warn(IDS_SPOT_NAME_EMPTY);
            return;
        }
        if (!CSpotColor::IsValidSpotColorName(name)) {
            log->Write(HVLOG_WARN,
                       "<< CCreateParameterDialog::OnBnClickedButtonListAdd() SpotColorName validate error.");
            GotoDlgCtrl(&m_destination);
            Warn(IDS_SPOT_NAME_INVALID);
            return;
        }
        // Counted in characters, not bytes, to match kSpotNameCharacterLimit.
        if (int(cp932::CharCount(name.view())) > kSpotNameCharacterLimit) {
            Warn(IDS_SPOT_NAME_TOO_LONG);
            log->Write(HVLOG_WARN, "%s", emptyText);
            GotoDlgCtrl(&m_destination);
            return;
        }
        entry->SetKind(SUBST_KIND_SPOT);
        entry->SetDestinationName(name);
    } else {
        const int wrong = FirstComponentOutOfRange();
        if (wrong >= 0) {
            Warn(IDS_CMYK_OUT_OF_RANGE);
            GotoDlgCtrl(&m_edit[wrong]);
            return;
        }
        entry->SetKind(SUBST_KIND_CMYK);
        // ReadComponent returns whole numbers, so a CMYK entry made here never has a fraction.
        entry->SetCMYK(ReadComponent(0), ReadComponent(1), ReadComponent(2), ReadComponent(3));
    }
    // m_changed is 0 only when the new entry has the same destination as some existing entry. In
    // the create view the list is empty, so it is always 1.
    bool found = false;
    for (int i = 0; i < m_entries.GetCount() && !found; ++i)
        found = SameDestination(*m_entries.GetAt(i), *entry);
    m_changed = found ? 0 : 1;
    // Replaces the first entry, so a list that held one entry still holds one.
    if (!m_entries.IsEmpty())
        m_entries.RemoveAt(0);
    m_entries.Add(std::move(entry));
    // m_entries is updated only after every check has passed, so a refused OK leaves it as it was.
    CDialog::OnOK();
}

void CCreateParameterDialog::OnBnClickedCancel() {
    // Ends at once with IDCANCEL, leaving m_entries and m_changed untouched.
    EndDialog(IDCANCEL);
}

BOOL CCreateParameterDialog::OnHelpInfo(HELPINFO* info) {
    // Looks up the control's topic in kHelpContexts.
    return colorsubst::ShowContextHelp(m_hWnd, info, kHelpContexts, m_language);
}

CString CCreateParameterDialog::GetResultText() {
    // m_text is overwritten with the rebuilt text; an empty list gives an empty text.
    cmykplate::CreateSubstString(m_text, &m_entries);
    return m_text;
}

// The base stores the language, plate and colours first. m_text keeps the source as given, even
// when the parse fails.
BOOL CEditParameterDialog::SetParameter(LANGID language, int plate, const CString& source, CSpotColor* spotColors) {
    CCreateParameterDialog::SetParameter(language, plate, source, spotColors);
    m_text = source;
    // Parse warns and returns FALSE for refused text, leaving m_entries empty.
    return CSubstStringParser(language).Parse(source, m_entries);
}

BOOL CEditParameterDialog::OnInitDialog() {
    CCreateParameterDialog::OnInitDialog();
    // With no entry there is nothing valid to confirm, so OK is disabled.
    if (m_entries.IsEmpty())
        EnableControls({IDOK}, FALSE);
    UpdateEditorsFromSelection();
    return TRUE;
}

BOOL CReferenceParameterDialog::OnInitDialog() {
    // Calls CDialog directly, skipping the create and edit set-up, so the first-spot-colour sample
    // is never shown; the sample comes only from the entry.
    CDialog::OnInitDialog();
    InitializeControls();
    m_destination.EnableWindow(FALSE);
    PrepareEdits();
    // Everything starts disabled; showing the entry opens again the editors of its kind, so that the
    // user can try values and see the sample. The colour space and OK stay closed: the view ends with
    // Cancel and changes nothing.
    EnableControls({IDC_COLOR_SPACE, IDC_DESTINATION, IDOK}, FALSE);
    EnableCMYKEditors(FALSE);
    UpdateEditorsFromSelection();
    return TRUE;
}

// Each use gets its own dialog class bound to plate. A value outside the three uses gives nullptr.
std::unique_ptr<colorsubst::SubstDialog> MakeDialog(colorsubst::DialogUse use, int plate) {
    switch (use) {
    case colorsubst::DialogUse::Create:
        return std::make_unique<Hosted<CCreateParameterDialog>>(plate);
    case colorsubst::DialogUse::Edit:
        return std::make_unique<Hosted<CEditParameterDialog>>(plate);
    case colorsubst::DialogUse::Reference:
        return std::make_unique<Hosted<CReferenceParameterDialog>>(plate);
    }
    return nullptr;
}

} // namespace cmykplate
