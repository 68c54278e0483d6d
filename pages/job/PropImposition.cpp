#include "pages/job/PropImposition.h"

#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/LayoutLengths.h"
#include "pages/job/PropLayoutOutput.h"
#include "resources/VarnexPages_Imposition.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
namespace len = layoutlengths;

BEGIN_MESSAGE_MAP(CPropImposition, CPropLayout)
ON_BN_CLICKED(IDC_IMP_OFFSET, &CPropImposition::OnOffsetClicked)
ON_BN_CLICKED(IDC_IMP_PAGE_NUMBERS, &CPropImposition::OnRefreshNeeded)
ON_BN_CLICKED(IDC_IMPO_TRIM, &CPropImposition::OnRefreshNeeded)
ON_BN_CLICKED(IDC_IMPO_SQUARE, &CPropImposition::OnRefreshNeeded)
ON_CBN_SELCHANGE(IDC_IMP_COVER_TRAY, &CPropImposition::OnRefreshNeeded)
ON_CBN_SELCHANGE(IDC_IMP_BODY_TRAY, &CPropImposition::OnRefreshNeeded)
ON_CBN_SELCHANGE(IDC_SADDLE_FINISHING, &CPropImposition::OnFinishingChanged)
ON_BN_CLICKED(IDC_IMP_COVER_STOCK_BUTTON, &CPropImposition::OnStockButton)
ON_BN_CLICKED(IDC_IMP_BODY_STOCK_BUTTON, &CPropImposition::OnStockButton)
END_MESSAGE_MAP()

CPropImposition::CPropImposition() : CPropLayout(IDD_PROP_IMPOSITION) {
    RegisterImpositionPageResources();
    BindOption(IDC_IMP_PAGE_NUMBERS, "OUT_IMPG", OptionBindKind::Check);
    // -1 (not specified) selects no page-number template and is stored back as -1.
    BindOption(IDC_IMP_PAGE_NUMBER_TEMPLATE, "OUT_IMPGS", m_pageNumberCodes, OutOfList::Unselected);
    BindOption(IDC_IMP_RANGE, "OUT_IMOR", m_rangeCodes, OutOfList::Unselected);
    BindOption(IDC_IMP_HEADS_AND_FEET, "OUT_IMHT", OptionBindKind::Check);
}

void CPropImposition::DoDataExchange(CDataExchange* pDX) {
    CPropLayout::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMP_TEMPLATE, m_templateCombo);
    DDX_CBIndex(pDX, IDC_IMP_TEMPLATE, m_nTemplate);
    DDX_Control(pDX, IDC_IMP_PAGE_NUMBER_TEMPLATE, m_pageNumberCombo);
    DDX_Control(pDX, IDC_IMP_COVER_TRAY, m_coverTrayCombo);
    DDX_CBIndex(pDX, IDC_IMP_COVER_TRAY, m_nCoverTray);
    DDX_Control(pDX, IDC_IMP_BODY_TRAY, m_bodyTrayCombo);
    DDX_CBIndex(pDX, IDC_IMP_BODY_TRAY, m_nBodyTray);
    DDX_Control(pDX, IDC_IMP_OFFSET, m_offsetCheck);
    DDX_Check(pDX, IDC_IMP_OFFSET, m_nOffset);
    DDX_Control(pDX, IDC_IMP_PICTURE_NUMBERED, m_numberedPicture);
    DDX_Control(pDX, IDC_IMP_PICTURE_PLAIN, m_plainPicture);
    DDX_Control(pDX, IDC_IMP_RANGE, m_rangeCombo);
    m_saddle.DoDataExchange(pDX);
}

BOOL CPropImposition::OnInitDialog() {
    CPropLayout::OnInitDialog();
    LoadImpositionPictures();
    m_saddle.InitFinishedSizeRange(*this);
    m_saddle.SetIcons(*this);
    return InitControlsFromRecord();
}

void CPropImposition::FillChoiceLists() {
    FillImpositionTemplateCombo();
    FillPageNumberTemplateCombo();
    m_saddle.FillFinishingCombo(*this);
    FillCoverTrayCombo();
    FillBodyTrayCombo();
    FillOutputRangeCombo();
    m_saddle.FillSquareFoldStrengthCombo(*this);
}

BOOL CPropImposition::OnSetActive() {
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return CPropLayout::OnSetActive();
}

// ---- lists ----

void CPropImposition::FillImpositionTemplateCombo() {
    if (!m_templateCombo.m_hWnd)
        return;
    m_templateCombo.ResetContent();
    ValueList values;
    BuildAllowedValues_OUT_IMTE(values, GetCurrentModelType());
    int row = 0;
    for (int value : values)
        m_templateCombo.InsertString(row++, GetValueLabel_OUT_IMTE(value, GetCurrentModelType()));
}

void CPropImposition::FillPageNumberTemplateCombo() {
    m_pageNumberCodes.clear();
    BuildAllowedValues_OUT_PGST(m_pageNumberCodes, GetCurrentModelType());
    CStringList labels;
    for (int value : m_pageNumberCodes)
        labels.AddTail(GetValueLabel_OUT_PGST(value, GetCurrentModelType()));
    FillComboFromList(IDC_IMP_PAGE_NUMBER_TEMPLATE, labels);
}

void CPropImposition::FillOutputRangeCombo() {
    // Filled once: the list does not depend on the printer.
    m_rangeCodes.clear();
    BuildAllowedValues_OUT_IMOR(m_rangeCodes, GetCurrentModelType());
    if (!m_rangeCombo.m_hWnd)
        return;
    int row = 0;
    for (int value : m_rangeCodes)
        m_rangeCombo.InsertString(row++, GetValueLabel_OUT_IMOR(value, GetCurrentModelType()));
}

void CPropImposition::FillCoverTrayCombo() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int mode = sheet ? sheet->GetSheetMode() : SheetModeDrop;
    const BOOL tray9 = sheet && mode != SheetModeDrop && mode != SheetModePrinter ? sheet->GetTrayFlag2() : FALSE;
    CPropLayoutOutput::FillTrays(m_coverTrayCombo, m_coverTrays, sheet ? sheet->GetTrayFlag1() : FALSE, tray9, FALSE);
}

void CPropImposition::FillBodyTrayCombo() {
    CPropLayoutOutput::FillTrays(m_bodyTrayCombo, m_bodyTrays, FALSE, FALSE, TRUE);
}

void CPropImposition::LoadImpositionPictures() {
    const std::pair<CPngStatic*, UINT> pictures[] = {{&m_numberedPicture, IDP_IMPOSITION_NUMBERED},
                                                     {&m_plainPicture, IDP_IMPOSITION_PLAIN}};
    for (const auto& [picture, id] : pictures) {
        if (!picture->m_hWnd)
            continue;
        picture->LoadPng(id);
        picture->ShowWindow(SW_SHOW);
        picture->SizeToContent();
    }
}

void CPropImposition::ShowImpositionPicture() {
    const bool numbered = BoundNumber(IDC_IMP_PAGE_NUMBERS) == 1;
    if (m_numberedPicture.m_hWnd)
        m_numberedPicture.ShowWindow(numbered ? SW_SHOW : SW_HIDE);
    if (m_plainPicture.m_hWnd)
        m_plainPicture.ShowWindow(numbered ? SW_HIDE : SW_SHOW);
}

int CPropImposition::BoundNumber(int controlId) const {
    const OptionBinding* binding = FindBinding(controlId);
    return binding ? binding->number : 0;
}

// ---- load and store ----

int CPropImposition::GetBodyTrayToShow() {
    return CPropLayoutOutput::BodyTrayOrAutomatic(m_bodyTrays, GetOptionInt(m_record, "OUT_IMOT"));
}

void CPropImposition::LoadControlsFromRecord() {
    CPropLayout::LoadControlsFromRecord();
    if (!m_record)
        return;
    // Templates are numbered from 1: 0 and -1 select nothing.
    m_nTemplate = GetOptionInt(m_record, "OUT_IMTE") - 1;
    m_nCoverTray = FindValueIndex(m_coverTrays, GetOptionInt(m_record, "OUT_IMFT"), nullptr);
    m_nBodyTray = FindValueIndex(m_bodyTrays, GetBodyTrayToShow(), nullptr);
    m_nOffset = GetOptionInt(m_record, "OUT_IMOF");
    m_nOffsetBefore = m_nOffset;
    m_saddle.Load(*m_record, *this);
}

void CPropImposition::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    SetOptionInt(record, "OUT_IMTE", m_nTemplate + 1);
    if (!m_coverTrays.empty())
        SetOptionInt(record, "OUT_IMFT", ValueFromIndex(m_coverTrays, m_nCoverTray));
    if (!m_bodyTrays.empty())
        SetOptionInt(record, "OUT_IMOT", ValueFromIndex(m_bodyTrays, m_nBodyTray));
    SetOptionInt(record, "OUT_IMOF", m_nOffset);
    m_saddle.Store(record, *this);
    CPropLayout::StoreControlsToRecord(record);
}

// ---- states and capabilities ----

void CPropImposition::RefreshControlStates() {
    CPropLayout::RefreshControlStates();
    ShowImpositionPicture();
    if (CWnd* edit = GetDlgItem(IDC_IMP_TEMPLATE_EDIT))
        edit->ShowWindow(SW_HIDE);
}

void CPropImposition::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !sheet->GetCatalogFlag())
        return;
    // The kept selection is a position: the catalogue's names replace the entries in place.
    if (m_hWnd) {
        const struct {
            CComboBox* combo;
            void (CPropImposition::*fill)();
            const char* key;
        } lists[] = {{&m_templateCombo, &CPropImposition::FillImpositionTemplateCombo, "OUT_IMTE"},
                     {&m_pageNumberCombo, &CPropImposition::FillPageNumberTemplateCombo, "OUT_IMPGS"}};
        for (const auto& list : lists) {
            if (!list.combo->m_hWnd)
                continue;
            const int kept = list.combo->GetCurSel();
            (this->*list.fill)();
            list.combo->SetCurSel(kept);
            ComboTarget<CComboBox> target(*list.combo);
            sheet->FillChoicesFromCatalog(&target, list.key, nullptr, 1);
        }
    }
    const std::pair<CTrayComboBox*, void (CPropImposition::*)()> trays[] = {
        {&m_coverTrayCombo, &CPropImposition::FillCoverTrayCombo},
        {&m_bodyTrayCombo, &CPropImposition::FillBodyTrayCombo}};
    for (const auto& [combo, fill] : trays) {
        if (!combo->m_hWnd)
            continue;
        const int kept = combo->GetCurSel();
        (this->*fill)();
        combo->SetCurSel(kept);
    }
}

// ---- checks ----

BOOL CPropImposition::Validate() {
    if (!m_saddle.ValidateFinishedSize(*this) || !CheckOffsetOutputConflict() || !CPropLayout::Validate())
        return FALSE;
    if (m_saddle.CheckFinishingConflicts(*this, [this] { RefreshControlStates(); }))
        return TRUE;
    RefreshControlStates();
    return FALSE;
}

BOOL CPropImposition::CheckOffsetOutputConflict() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (AskConflict("OUT_IMOF", "PG_RECDV") != optionrules::kConflictRefused)
        return TRUE;
    SetPendingFocusId(IDC_IMP_OFFSET);
    m_nOffset = m_nOffsetBefore;
    UpdateData(FALSE);
    return FALSE;
}

// ---- notifications ----

void CPropImposition::OnOffsetClicked() {
    // Not exchanged yet: the member still holds the state before the click.
    m_nOffsetBefore = m_nOffset;
    CheckOffsetOutputConflict();
    RefreshControlStates();
}

void CPropImposition::OnRefreshNeeded() {
    RefreshControlStates();
}

void CPropImposition::OnFinishingChanged() {
    m_saddle.CheckFinishingConflicts(*this, [this] { RefreshControlStates(); });
    RefreshControlStates();
}

void CPropImposition::OnStockButton() {
    // The stock rows carry no option here: the controls and the members only trade places.
    if (UpdateData(TRUE))
        UpdateData(FALSE);
}
