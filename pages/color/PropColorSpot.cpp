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

CPrintOptionPropSheet* Sheet() {
    return g_pPrintOptionSheet;
}

int CurrentColorMode() {
    return Sheet() ? Sheet()->GetColorMode() : -1;
}

constexpr int kSpotProfileCount = 102;
constexpr int kSpotIntentCount = 4;

} // namespace

BEGIN_MESSAGE_MAP(CPropColorSpot, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SPOT_COMPOSITE, &CPropColorSpot::OnClickedComposite)
ON_BN_CLICKED(IDC_SPOT_APPLY_CMYK, &CPropColorSpot::OnClickedApplyCmyk)
END_MESSAGE_MAP()

CPropColorSpot::CPropColorSpot() : CPrintOptionPropPage(IDD_PROP_COLOR_SPOT) {}

void CPropColorSpot::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SPOT_COMPOSITE, m_nComposite);
    DDX_Check(pDX, IDC_SPOT_APPLY_CMYK, m_nApplyCmyk);
    DDX_Control(pDX, IDC_SPOT_PROFILE, m_profileBox);
    DDX_CBIndex(pDX, IDC_SPOT_PROFILE, m_nProfileIndex);
    DDX_Control(pDX, IDC_SPOT_INTENT, m_intentBox);
    DDX_CBIndex(pDX, IDC_SPOT_INTENT, m_nIntentIndex);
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
    m_nLastColorMode = CurrentColorMode();
    return TRUE;
}

BOOL CPropColorSpot::OnSetActive() {
    if (CurrentColorMode() != m_nLastColorMode) {
        RefreshFromCapabilities();
        m_nLastColorMode = CurrentColorMode();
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
        box->AddString(GetValueLabel_CL_SCCPRF(value, CurrentColorMode(), GetCurrentModelType()));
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
    const int colorMode = CurrentColorMode() == -1 ? 1 : CurrentColorMode();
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
    return SpotProfileValue(index);
}

int CPropColorSpot::GetSpotProfileIndex(int value) const {
    return SpotProfileIndex(value);
}

void CPropColorSpot::LoadCompositeSpotCorrection() {
    m_nComposite = CheckStateOfRecord(RecordNumber(m_record, "CL_SPOTM"));
}

void CPropColorSpot::LoadApplyCmykToSpot() {
    m_nApplyCmyk = CheckStateOfRecord(RecordNumber(m_record, "CL_SCNU"));
}

void CPropColorSpot::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    m_nProfileIndex = GetSpotProfileIndex(RecordNumber(m_record, "CL_SCCPRF"));
    m_nIntentIndex = SpotIntentIndex(RecordNumber(m_record, "CL_SCCINT"));
    LoadCompositeSpotCorrection();
    LoadApplyCmykToSpot();
    m_nSavedComposite = m_nComposite;
    m_nSavedApplyCmyk = m_nApplyCmyk;
}

void CPropColorSpot::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    SetRecordNumber(record, "CL_SPOTM", m_nComposite);
    SetRecordNumber(record, "CL_SCNU", m_nApplyCmyk);
    SetRecordNumber(record, "CL_SCCPRF", GetSpotProfileValue(m_nProfileIndex));
    SetRecordNumber(record, "CL_SCCINT", m_nIntentIndex);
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
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !m_record)
        return 1;
    const SpotConflictKeys keys = SpotConflictKeysFor(clickedComposite != 0);
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    const int answer = CheckOptionConflict(&shown, &sheet->GetDefaultTemplate(), keys.changed, keys.offered,
                                           GetCurrentModelType(), sheet->GetSheetMode(), TRUE);
    switch (answer) {
    case optionrules::kConflictNone:
        return 1;
    case optionrules::kConflictAccepted: {
        CopyOptionValue(m_record, &shown, keys.offered);
        const int offered = CheckStateOfRecord(RecordNumber(m_record, keys.offered));
        (clickedComposite ? m_nApplyCmyk : m_nComposite) = offered;
        UpdateData(FALSE);
        return 1;
    }
    case optionrules::kConflictRefused:
        if (clickedComposite) {
            SetPendingFocus(IDC_SPOT_COMPOSITE);
            m_nComposite = m_nSavedComposite;
        } else {
            SetPendingFocus(IDC_SPOT_APPLY_CMYK);
            m_nApplyCmyk = m_nSavedApplyCmyk;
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
    m_nSavedComposite = m_nComposite;
    CheckSpotConflict(1);
}

void CPropColorSpot::OnClickedApplyCmyk() {
    m_nSavedApplyCmyk = m_nApplyCmyk;
    CheckSpotConflict(0);
}
