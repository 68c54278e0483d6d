#include "pages/job/PropWaterMark.h"

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_WaterMark.h"
#include "sheet/PrintOptionPropSheet.h"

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
    // The server's watermarks, OUT_WTNO being the list number + 1. 0 or less (and a number the list
    // lacks) shows the first name; an emptied name stores 0. The catalogue's names replace the numbered
    // defaults.
    BindOption(
        IDC_WATERMARK_NAME, "OUT_WTNO",
        [](std::vector<int>& codes, CStringList& names) {
            if (const CPrintOptionPropSheet* sheet = Sheet())
                for (const auto& [number, name] : sheet->GetWatermarkNames()) {
                    codes.push_back(number + 1);
                    names.AddTail(name);
                }
        },
        OutOfList::First)
        .StoreWhenUnselected(0)
        .FromCatalog();
    // A value the list lacks shows no order and stores 0, behind the page content.
    BindOption(
        IDC_WATERMARK_ORDER, "OUT_WTOR",
        [this](std::vector<int>& codes, CStringList& labels) {
            BuildAllowedValues_OUT_WTOR(codes, GetCurrentModelType());
            BuildChoiceList_OUT_WTOR(&labels, GetCurrentModelType());
        },
        OutOfList::Unselected)
        .StoreWhenUnselected(0);
    // A value the list lacks shows (and stores) the first entry, top left; the buttons follow it.
    BindOption(
        IDC_WATERMARK_POSITION, "OUT_WTPO",
        [this](std::vector<int>& codes, CStringList& labels) {
            BuildAllowedValues_OUT_WTPO(codes, GetCurrentModelType());
            BuildChoiceList_OUT_WTPO(&labels, GetCurrentModelType());
        },
        OutOfList::First);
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

// A typed name is cut to the limit; the box keeps it through every refill.
void CPropWaterMark::FillChoiceLists() {
    if (m_nameCombo.m_hWnd)
        m_nameCombo.LimitText(kNameLimit);
}

int CPropWaterMark::PositionValueFromIndex(int index) const {
    const std::vector<int>& codes = GetBoundCodes(IDC_WATERMARK_POSITION);
    if (index < 0 || index >= int(codes.size()))
        return codes.empty() ? 1 : codes.front();
    return codes[std::size_t(index)];
}

void CPropWaterMark::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    m_positionButton = PositionValueFromIndex(BoundNumber(IDC_WATERMARK_POSITION));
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
    const BOOL forceWritten = m_record && ddb::GetForceWriteFlag(m_record, "OUT_WTNO") == kForceWriteOn;
    if (name.IsEmpty() && BoundNumber(IDC_WATERMARK_PRINT) != 1 && !forceWritten) {
        SetBoundNumber(IDC_WATERMARK_NAME, -1);
        return TRUE;
    }
    const int found = name.IsEmpty() ? CB_ERR : m_nameCombo.FindStringExact(-1, name);
    if (found != CB_ERR) {
        SetBoundNumber(IDC_WATERMARK_NAME, found);
        return TRUE;
    }
    CString message;
    message.LoadString(IDS_WATERMARK_NOT_FOUND);
    ::AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    SetPendingFocusId(IDC_WATERMARK_NAME);
    m_nameCombo.SetFocus();
    return FALSE;
}

void CPropWaterMark::OnClickedWatermark() {
    RefreshControlStates();
}

// Only the other half of the pair is set: a name being typed stays as it is.
void CPropWaterMark::OnPositionButton() {
    UpdateData(TRUE);
    OptionBinding* position = FindBinding(IDC_WATERMARK_POSITION);
    position->number = position->IndexOfValue(m_positionButton);
    SendDlgItemMessage(IDC_WATERMARK_POSITION, CB_SETCURSEL, WPARAM(position->number), 0);
}

void CPropWaterMark::OnPositionCombo() {
    UpdateData(TRUE);
    m_positionButton = PositionValueFromIndex(BoundNumber(IDC_WATERMARK_POSITION));
    CheckRadioButton(IDC_WATERMARK_CENTRE, IDC_WATERMARK_BOTTOM_RIGHT, IDC_WATERMARK_CENTRE + m_positionButton);
}
