#include "pages/job/PropIndexPrint.h"

#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueDomains.h"
#include "resources/VarnexPages_IndexPrint.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

BEGIN_MESSAGE_MAP(CPropIndexPrint, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_INDEX_PRINT, &CPropIndexPrint::OnClickedIndexPrint)
ON_BN_CLICKED(IDC_INDEX_EDIT_TEXT, &CPropIndexPrint::OnClickedEditText)
END_MESSAGE_MAP()

CPropIndexPrint::CPropIndexPrint() : CPrintOptionPropPage(IDD_PROP_INDEX_PRINT) {
    RegisterIndexPrintPageResources();
    BindOption(IDC_INDEX_PRINT, "OUT_IDXPRN", OptionBindKind::Check);
    // A value a list lacks (also -1, not specified) shows the first entry and stores its code; an empty
    // list stores -1. The server's names of its setting files replace the numbered defaults.
    BindOption(
        IDC_INDEX_FILE, "OUT_IDXSTF",
        [this](std::vector<int>& codes, CStringList& labels) {
            BuildAllowedValues_OUT_IDXSTF(codes, GetCurrentModelType());
            BuildChoiceList_OUT_IDXSTF(&labels, GetCurrentModelType());
        },
        OutOfList::FirstOrUnset)
        .FromCatalog();
    BindOption(IDC_INDEX_TRAY, "OUT_IDXTRY", m_trayCodes, OutOfList::FirstOrUnset);
    BindOption(
        IDC_INDEX_WEIGHT, "OUT_IDXWT",
        [this](std::vector<int>& codes, CStringList& labels) {
            BuildAllowedValues_PG_MTWT(&codes, GetCurrentModelType(), -1);
            for (int code : codes)
                labels.AddTail(GetPaperWeightLabel(code, GetCurrentModelType()));
        },
        OutOfList::FirstOrUnset);
    ReadControlsBeforeRefresh();
}

void CPropIndexPrint::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_INDEX_TRAY, m_trayCombo);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropIndexPrint::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // The tray box is subclassed before it is filled.
    UpdateData(TRUE);
    return InitControlsFromRecord();
}

void CPropIndexPrint::FillChoiceLists() {
    if (!m_trayCombo.m_hWnd)
        return;
    CPrintOptionPropSheet* sheet = Sheet();
    m_trayCombo.ResetContent();
    // The job window has no printer device list: the trays come from the sheet's tray list alone.
    m_trayCombo.Setup(nullptr, 0, sheet ? &sheet->GetTrayCodeList() : nullptr, {},
                      sheet ? sheet->GetTrayFlag1() : FALSE, FALSE, sheet ? sheet->GetUnit() : 1, TRUE, FALSE, FALSE,
                      FALSE);
    m_trayCodes = m_trayCombo.m_trayCodes;
}

void CPropIndexPrint::RefreshPageStates() {
    const BOOL on = BoundNumber(IDC_INDEX_PRINT) == 1 ? TRUE : FALSE;
    for (int id : {IDC_INDEX_TEXT_LABEL, IDC_INDEX_EDIT_TEXT})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

// The button follows the check box, but there is no index text this program could edit: it says so
// rather than doing nothing.
void CPropIndexPrint::OnClickedEditText() {
    ::AfxMessageBox(IDS_INDEX_TEXT_UNAVAILABLE, MB_OK | MB_ICONINFORMATION);
}

void CPropIndexPrint::OnClickedIndexPrint() {
    RefreshControlStates();
}
