#include "pages/job/PropWaterMark.h"

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_WaterMark.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

using namespace varnex;

namespace {

// Bytes of a typed watermark name.
constexpr int kNameLimit = 259;
// The force-write flag that writes the option whatever the page shows.
constexpr int kForceWriteOn = 2;

} // namespace

BEGIN_MESSAGE_MAP(CPropWaterMark, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_WATERMARK_PRINT, &CPropWaterMark::OnClickedWatermark)
ON_BN_CLICKED(IDC_WATERMARK_CENTRE, &CPropWaterMark::OnPositionButton)
ON_BN_CLICKED(IDC_WATERMARK_TOP_LEFT, &CPropWaterMark::OnPositionButton)
ON_BN_CLICKED(IDC_WATERMARK_TOP_RIGHT, &CPropWaterMark::OnPositionButton)
ON_BN_CLICKED(IDC_WATERMARK_BOTTOM_LEFT, &CPropWaterMark::OnPositionButton)
ON_BN_CLICKED(IDC_WATERMARK_BOTTOM_RIGHT, &CPropWaterMark::OnPositionButton)
ON_CBN_SELCHANGE(IDC_WATERMARK_POSITION, &CPropWaterMark::OnPositionCombo)
END_MESSAGE_MAP()

CPropWaterMark::CPropWaterMark() : CPrintOptionPropPage(IDD_PROP_WATERMARK) {
    BindOption(IDC_WATERMARK_PRINT, "OUT_WTMK", OptionBindKind::Check);
    // 0 or less (and a number the list lacks) shows the first name; an emptied name stores 0.
    BindOption(IDC_WATERMARK_NAME, "OUT_WTNO", m_nameCodes, OutOfList::First);
    // A value the list lacks shows no order and stores the first, behind the page content.
    BindOption(IDC_WATERMARK_ORDER, "OUT_WTOR", m_orderCodes, OutOfList::Unselected);
    // A value the list lacks shows (and stores) the first entry, top left; the buttons follow it.
    BindOption(IDC_WATERMARK_POSITION, "OUT_WTPO", m_positionCodes, OutOfList::First);
    ReadControlsBeforeRefresh();
}

void CPropWaterMark::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_WATERMARK_NAME, m_nameCombo);
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_WATERMARK_CENTRE, m_positionButton);
}

BOOL CPropWaterMark::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropWaterMark::FillChoiceLists() {
    FillWatermarkNames();
    FillOrderCombo();
    FillPositionCombo();
}

void CPropWaterMark::FillWatermarkNames() {
    m_nameCodes.clear();
    CStringList names;
    if (const CPrintOptionPropSheet* sheet = Sheet())
        for (const auto& [number, name] : sheet->GetWatermarkNames()) {
            m_nameCodes.push_back(number + 1);
            names.AddTail(name);
        }
    FillComboFromList(IDC_WATERMARK_NAME, names);
    if (m_nameCombo.m_hWnd)
        m_nameCombo.LimitText(kNameLimit);
}

void CPropWaterMark::FillOrderCombo() {
    m_orderCodes.clear();
    BuildAllowedValues_OUT_WTOR(m_orderCodes, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_OUT_WTOR(&texts, GetCurrentModelType());
    FillComboFromList(IDC_WATERMARK_ORDER, texts);
}

void CPropWaterMark::FillPositionCombo() {
    m_positionCodes.clear();
    BuildAllowedValues_OUT_WTPO(m_positionCodes, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_OUT_WTPO(&texts, GetCurrentModelType());
    FillComboFromList(IDC_WATERMARK_POSITION, texts);
}

int CPropWaterMark::PositionValueFromIndex(int index) const {
    if (index < 0 || index >= int(m_positionCodes.size()))
        return m_positionCodes.empty() ? 1 : m_positionCodes.front();
    return m_positionCodes[std::size_t(index)];
}

int CPropWaterMark::PositionIndexFromValue(int value) const {
    const auto found = std::find(m_positionCodes.begin(), m_positionCodes.end(), value);
    return found == m_positionCodes.end() ? 0 : int(found - m_positionCodes.begin());
}

void CPropWaterMark::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    m_positionButton = PositionValueFromIndex(FindBinding(IDC_WATERMARK_POSITION)->number);
}

BOOL CPropWaterMark::Validate() {
    return CheckWatermarkName();
}

BOOL CPropWaterMark::CheckWatermarkName() {
    UpdateData(TRUE);
    if (!m_nameCombo.m_hWnd || !IsControlEnabled(IDC_WATERMARK_NAME))
        return TRUE;
    CString name;
    m_nameCombo.GetWindowText(name);
    OptionBinding* binding = FindBinding(IDC_WATERMARK_NAME);
    const BOOL forceWritten = m_record && ddb::GetForceWriteFlag(m_record, "OUT_WTNO") == kForceWriteOn;
    if (name.IsEmpty() && FindBinding(IDC_WATERMARK_PRINT)->number != 1 && !forceWritten) {
        binding->number = -1;
        return TRUE;
    }
    const int found = name.IsEmpty() ? CB_ERR : m_nameCombo.FindStringExact(-1, name);
    if (found != CB_ERR) {
        binding->number = found;
        return TRUE;
    }
    CString message;
    message.LoadString(IDS_WATERMARK_NOT_FOUND);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_WATERMARK_NAME);
    m_nameCombo.SetFocus();
    return FALSE;
}

void CPropWaterMark::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    if (FindBinding(IDC_WATERMARK_NAME)->number < 0)
        SetOptionValueText(record, "0", "OUT_WTNO", 1);
    if (FindBinding(IDC_WATERMARK_ORDER)->number < 0)
        SetOptionValueText(record, "0", "OUT_WTOR", 1);
}

void CPropWaterMark::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag() || !m_nameCombo.m_hWnd)
        return;
    // The position is kept, not the name: the catalogue's names replace the entries in place.
    const int kept = m_nameCombo.GetCurSel();
    FillWatermarkNames();
    m_nameCombo.SetCurSel(kept);
    ComboTarget<CComboBox> target(m_nameCombo);
    sheet->FillChoicesFromCatalog(&target, "OUT_WTNO", nullptr, 1);
}

void CPropWaterMark::OnClickedWatermark() {
    RefreshControlStates();
}

// Only the other half of the pair is set: a name being typed stays as it is.
void CPropWaterMark::OnPositionButton() {
    UpdateData(TRUE);
    OptionBinding* position = FindBinding(IDC_WATERMARK_POSITION);
    position->number = PositionIndexFromValue(m_positionButton);
    SendDlgItemMessage(IDC_WATERMARK_POSITION, CB_SETCURSEL, WPARAM(position->number), 0);
}

void CPropWaterMark::OnPositionCombo() {
    UpdateData(TRUE);
    m_positionButton = PositionValueFromIndex(FindBinding(IDC_WATERMARK_POSITION)->number);
    CheckRadioButton(IDC_WATERMARK_CENTRE, IDC_WATERMARK_BOTTOM_RIGHT, IDC_WATERMARK_CENTRE + m_positionButton);
}
