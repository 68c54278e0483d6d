#include "pages/color/PropColorSpot.h"

#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorSpot.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
using namespace colorpages;

namespace {

constexpr int kSpotProfileCount = 102;
constexpr int kSpotIntentCount = 4;

} // namespace

BEGIN_MESSAGE_MAP(CPropColorSpot, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SPOT_COMPOSITE, &CPropColorSpot::OnClickedComposite)
ON_BN_CLICKED(IDC_SPOT_APPLY_CMYK, &CPropColorSpot::OnClickedApplyCmyk)
END_MESSAGE_MAP()

// Profiles 0 to 101 and intents 0 to 3, each entry at the position of its value: a profile outside
// shows and stores 0, an intent outside selects nothing and stores -1.
CPropColorSpot::CPropColorSpot() : CPrintOptionPropPage(IDD_PROP_COLOR_SPOT) {
    for (int value = 0; value < kSpotProfileCount; ++value)
        m_profileCodes.push_back(value);
    for (int value = 0; value < kSpotIntentCount; ++value)
        m_intentCodes.push_back(value);
    BindOption(IDC_SPOT_COMPOSITE, "CL_SPOTM", OptionBindKind::Check);
    BindOption(IDC_SPOT_APPLY_CMYK, "CL_SCNU", OptionBindKind::Check);
    BindOption(IDC_SPOT_PROFILE, "CL_SCCPRF", m_profileCodes, OutOfList::First);
    BindOption(IDC_SPOT_INTENT, "CL_SCCINT", m_intentCodes, OutOfList::Unselected);
}

void CPropColorSpot::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SPOT_PROFILE, m_profileBox);
    DDX_Control(pDX, IDC_SPOT_INTENT, m_intentBox);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

int& CPropColorSpot::Shown(int controlId) {
    return FindBinding(controlId)->number;
}

BOOL CPropColorSpot::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    FillSpotProfileList();
    FillSpotIntentList();
    ShowSpotDescription();
    ShowColorModeText();
    ShowGrayscaleNotice();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    m_nLastColorMode = ColorMode();
    return TRUE;
}

BOOL CPropColorSpot::OnSetActive() {
    if (ColorMode() != m_nLastColorMode) {
        RefreshFromCapabilities();
        m_nLastColorMode = ColorMode();
        if (m_nLastColorMode != 0)
            ShowColorModeText();
    }
    return CPrintOptionPropPage::OnSetActive();
}

// Lists and texts

void CPropColorSpot::FillSpotProfileList() {
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_SPOT_PROFILE));
    if (!box)
        return;
    box->ResetContent();
    for (int value = 0; value < kSpotProfileCount; ++value)
        box->AddString(GetValueLabel_CL_SCCPRF(value, ColorMode(), GetCurrentModelType()));
}

void CPropColorSpot::FillSpotIntentList() {
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_SPOT_INTENT));
    if (!box || box->GetCount() > 0)
        return;
    for (int value = 0; value < kSpotIntentCount; ++value)
        box->AddString(GetValueLabel_CL_SCCINT(value, GetCurrentModelType()));
}

void CPropColorSpot::ShowSpotDescription() {
    CString text;
    text.LoadString(IDS_SPOT_DESCRIPTION);
    if (CWnd* description = GetDlgItem(IDC_SPOT_DESCRIPTION))
        description->SetWindowText(text);
}

// While no colour mode is known the line names full colour 1, the mode the colour page shows then.
void CPropColorSpot::ShowColorModeText() {
    CString text;
    text.LoadString(IDS_COLOR_MODE_LINE);
    const int colorMode = ColorMode() == -1 ? 1 : ColorMode();
    if (CWnd* line = GetDlgItem(IDC_SPOT_COLOR_MODE))
        line->SetWindowText(text + GetValueLabel_CL_CMODE(colorMode, GetCurrentModelType()));
}

void CPropColorSpot::ShowGrayscaleNotice() {
    CString line;
    line.LoadString(IDS_COLOR_MODE_LINE);
    CString format;
    format.LoadString(IDS_COLOR_NO_OPTIONS);
    CString notice;
    notice.Format(format, LPCTSTR(GetValueLabel_CL_CMODE(0, GetCurrentModelType())));
    if (CWnd* control = GetDlgItem(IDC_SPOT_GRAYSCALE_NOTICE))
        control->SetWindowText(line + notice);
}

// Values

int CPropColorSpot::GetSpotProfileValue(int index) const {
    return FindBinding(IDC_SPOT_PROFILE)->ValueOfIndex(index);
}

int CPropColorSpot::GetSpotProfileIndex(int value) const {
    return FindBinding(IDC_SPOT_PROFILE)->IndexOfValue(value);
}

void CPropColorSpot::LoadCompositeSpotCorrection() {
    Shown(IDC_SPOT_COMPOSITE) = CheckStateOfRecord(RecordNumber(m_record, "CL_SPOTM"));
}

void CPropColorSpot::LoadApplyCmykToSpot() {
    Shown(IDC_SPOT_APPLY_CMYK) = CheckStateOfRecord(RecordNumber(m_record, "CL_SCNU"));
}

// The base loads every binding; the two boxes keep what they showed at the load for a refused click.
void CPropColorSpot::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    LoadCompositeSpotCorrection();
    LoadApplyCmykToSpot();
    m_nSavedComposite = Shown(IDC_SPOT_COMPOSITE);
    m_nSavedApplyCmyk = Shown(IDC_SPOT_APPLY_CMYK);
}

void CPropColorSpot::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
}

// States

void CPropColorSpot::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::RefreshControlStates();
}

void CPropColorSpot::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag() || !m_profileBox.m_hWnd)
        return;
    const int kept = m_profileBox.GetCurSel();
    FillSpotProfileList();
    m_profileBox.SetCurSel(kept);
    ComboTarget<CComboBox> target(m_profileBox);
    sheet->FillChoicesFromCatalog(&target, "CL_SCCPRF", nullptr, 1);
}

BOOL CPropColorSpot::Validate() {
    return CheckSpotConflict(0) != 0 ? TRUE : FALSE;
}

int CPropColorSpot::CheckSpotConflict(int clickedComposite) {
    if (!UpdateData(TRUE))
        return 0;
    CWnd* applyCmyk = GetDlgItem(IDC_SPOT_APPLY_CMYK);
    CWnd* composite = GetDlgItem(IDC_SPOT_COMPOSITE);
    if (!applyCmyk || !composite || !applyCmyk->IsWindowVisible() || !composite->IsWindowVisible() ||
        !applyCmyk->IsWindowEnabled() || !composite->IsWindowEnabled())
        return 1;
    const SpotConflictKeys keys = SpotConflictKeysFor(clickedComposite != 0);
    switch (AskConflict(keys.changed, keys.offered)) {
    case optionrules::kConflictNone:
        return 1;
    case optionrules::kConflictAccepted: {
        const int offered = CheckStateOfRecord(RecordNumber(m_record, keys.offered));
        Shown(clickedComposite ? IDC_SPOT_APPLY_CMYK : IDC_SPOT_COMPOSITE) = offered;
        UpdateData(FALSE);
        return 1;
    }
    case optionrules::kConflictRefused:
        if (clickedComposite) {
            SetPendingFocus(IDC_SPOT_COMPOSITE);
            Shown(IDC_SPOT_COMPOSITE) = m_nSavedComposite;
        } else {
            SetPendingFocus(IDC_SPOT_APPLY_CMYK);
            Shown(IDC_SPOT_APPLY_CMYK) = m_nSavedApplyCmyk;
        }
        UpdateData(FALSE);
        return 0;
    default:
        UpdateData(FALSE);
        return 1;
    }
}

// Handlers

void CPropColorSpot::OnClickedComposite() {
    m_nSavedComposite = Shown(IDC_SPOT_COMPOSITE);
    CheckSpotConflict(1);
}

void CPropColorSpot::OnClickedApplyCmyk() {
    m_nSavedApplyCmyk = Shown(IDC_SPOT_APPLY_CMYK);
    CheckSpotConflict(0);
}
