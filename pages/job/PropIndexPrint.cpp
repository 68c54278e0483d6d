#include "pages/job/PropIndexPrint.h"

#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/ServerCatalog.h"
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
    // list stores -1.
    BindOption(IDC_INDEX_FILE, "OUT_IDXSTF", m_fileCodes, OutOfList::FirstOrUnset);
    BindOption(IDC_INDEX_TRAY, "OUT_IDXTRY", m_trayCodes, OutOfList::FirstOrUnset);
    BindOption(IDC_INDEX_WEIGHT, "OUT_IDXWT", m_weightCodes, OutOfList::FirstOrUnset);
    ReadControlsBeforeRefresh();
}

void CPropIndexPrint::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_INDEX_FILE, m_fileCombo);
    DDX_Control(pDX, IDC_INDEX_TRAY, m_trayCombo);
    DDX_Control(pDX, IDC_INDEX_WEIGHT, m_weightCombo);
    CPrintOptionPropPage::DoDataExchange(pDX);
}

BOOL CPropIndexPrint::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // The lists are subclassed before they are filled.
    UpdateData(TRUE);
    FillSettingFileCombo();
    FillIndexTrayCombo();
    FillIndexWeightCombo();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return TRUE;
}

void CPropIndexPrint::FillSettingFileCombo() {
    m_fileCodes.clear();
    BuildAllowedValues_OUT_IDXSTF(m_fileCodes, GetCurrentModelType());
    CStringList texts;
    BuildChoiceList_OUT_IDXSTF(&texts, GetCurrentModelType());
    FillComboFromList(IDC_INDEX_FILE, texts);
}

void CPropIndexPrint::FillIndexTrayCombo() {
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

void CPropIndexPrint::FillIndexWeightCombo() {
    m_weightCodes.clear();
    BuildAllowedValues_PG_MTWT(&m_weightCodes, GetCurrentModelType(), -1);
    CStringList texts;
    for (int code : m_weightCodes)
        texts.AddTail(GetPaperWeightLabel(code, GetCurrentModelType()));
    FillComboFromList(IDC_INDEX_WEIGHT, texts);
}

void CPropIndexPrint::RefreshControlStates() {
    CPrintOptionPropPage::RefreshControlStates();
    const BOOL on = FindBinding(IDC_INDEX_PRINT)->number == 1 ? TRUE : FALSE;
    for (int id : {IDC_INDEX_TEXT_LABEL, IDC_INDEX_EDIT_TEXT})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

// The button follows the check box, but there is no index text this program could edit: it says so
// rather than doing nothing.
void CPropIndexPrint::OnClickedEditText() {
    ::AfxMessageBox(IDS_INDEX_TEXT_UNAVAILABLE, MB_OK | MB_ICONINFORMATION);
}

void CPropIndexPrint::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag() || !m_fileCombo.m_hWnd)
        return;
    // The position is kept, not the name: the catalogue's names replace the entries in place.
    const int kept = m_fileCombo.GetCurSel();
    FillSettingFileCombo();
    m_fileCombo.SetCurSel(kept);
    ComboTarget<CComboBox> target(m_fileCombo);
    sheet->FillChoicesFromCatalog(&target, "OUT_IDXSTF", nullptr, 1);
}

void CPropIndexPrint::OnClickedIndexPrint() {
    RefreshControlStates();
}
