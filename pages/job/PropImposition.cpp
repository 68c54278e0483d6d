/*
 * Extends the layout page with the imposition template, page numbers, cover and body trays, offset
 * output, output range and heads-and-feet options, all bound to job options. It hands the
 * saddle-stitch finishing controls to m_saddle, which takes part in exchange, list filling, load,
 * store and validation. OnInitDialog loads the pictures and the group's size range and icons
 * before InitControlsFromRecord loads the values. m_nOffsetBefore holds the offset state that a
 * refused offset change restores: the state before a click, or the loaded one.
 */
#include "pages/job/PropImposition.h"

#include "optionrules/ConflictCheck.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/job/PropLayoutOutput.h"
#include "resources/VarnexPages_Imposition.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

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
    // Templates are numbered from 1: 0 and -1 select nothing, and no selection stores 0. The server's
    // template names name the entries.
    BindOption(IDC_IMP_TEMPLATE, "OUT_IMTE", AllowedValuesSource(BuildAllowedValues_OUT_IMTE, GetValueLabel_OUT_IMTE),
               OutOfList::Unselected)
        .StoreWhenUnselected(0)
        .FromCatalog();
    BindOption(IDC_IMP_PAGE_NUMBERS, "OUT_IMPG", OptionBindKind::Check);
    // -1 (not specified) selects no page-number template and is stored back as -1.
    BindOption(IDC_IMP_PAGE_NUMBER_TEMPLATE, "OUT_IMPGS",
               AllowedValuesSource(BuildAllowedValues_OUT_PGST, GetValueLabel_OUT_PGST), OutOfList::Unselected)
        .FromCatalog();
    // A tray the list lacks shows the first entry; without trays the record keeps its tray.
    BindOption(IDC_IMP_COVER_TRAY, "OUT_IMFT", m_coverTrays, OutOfList::First).KeepWhenEmpty();
    // The lambda captures this, so the conversion reads m_bodyTrays as filled at the time it runs.
    BindOption(IDC_IMP_BODY_TRAY, "OUT_IMOT", m_bodyTrays, OutOfList::First)
        .Convert([this](int tray) { return CPropLayoutOutput::BodyTrayOrAutomatic(m_bodyTrays, tray); }, nullptr)
        .KeepWhenEmpty();
    BindOption(IDC_IMP_OFFSET, "OUT_IMOF", OptionBindKind::Check);
    BindOption(IDC_IMP_RANGE, "OUT_IMOR", AllowedValuesSource(BuildAllowedValues_OUT_IMOR, GetValueLabel_OUT_IMOR),
               OutOfList::Unselected);
    BindOption(IDC_IMP_HEADS_AND_FEET, "OUT_IMHT", OptionBindKind::Check);
}

void CPropImposition::DoDataExchange(CDataExchange* pDX) {
    CPropLayout::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMP_COVER_TRAY, m_coverTrayCombo);
    DDX_Control(pDX, IDC_IMP_BODY_TRAY, m_bodyTrayCombo);
    DDX_Control(pDX, IDC_IMP_PICTURE_NUMBERED, m_numberedPicture);
    DDX_Control(pDX, IDC_IMP_PICTURE_PLAIN, m_plainPicture);
    // The group exchanges after the base and after this page's own controls.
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
    m_saddle.FillFinishingCombo(*this);
    FillCoverTrayCombo();
    FillBodyTrayCombo();
    m_saddle.FillSquareFoldStrengthCombo(*this);
}

BOOL CPropImposition::OnSetActive() {
    // Members go to the controls and the states refresh before the base activation; a failed
    // exchange stops the activation.
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return CPropLayout::OnSetActive();
}

// ---- lists ----

void CPropImposition::FillCoverTrayCombo() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int mode = SheetMode();
    // The second sheet flag counts only outside the drop and printer modes, and no sheet gives
    // FALSE for both flags.
    const BOOL tray9 = sheet && mode != SheetModeDrop && mode != SheetModePrinter ? sheet->GetTrayFlag2() : FALSE;
    CPropLayoutOutput::FillTrays(m_coverTrayCombo, m_coverTrays, sheet ? sheet->GetTrayFlag1() : FALSE, tray9, FALSE);
}

void CPropImposition::FillBodyTrayCombo() {
    // Body trays ignore both sheet flags.
    CPropLayoutOutput::FillTrays(m_bodyTrayCombo, m_bodyTrays, FALSE, FALSE, TRUE);
}

void CPropImposition::LoadImpositionPictures() {
    const std::pair<CPngStatic*, UINT> pictures[] = {{&m_numberedPicture, IDP_IMPOSITION_NUMBERED},
                                                     {&m_plainPicture, IDP_IMPOSITION_PLAIN}};
    for (const auto& [picture, id] : pictures) {
        // Picture controls without a window are skipped.
        if (!picture->m_hWnd)
            continue;
        picture->LoadPng(id);
        picture->ShowWindow(SW_SHOW);
        picture->SizeToContent();
    }
}

void CPropImposition::ShowImpositionPicture() {
    // Only 1 counts as ticked; 0 or any other value shows the plain picture.
    const bool numbered = BoundNumber(IDC_IMP_PAGE_NUMBERS) == 1;
    if (m_numberedPicture.m_hWnd)
        m_numberedPicture.ShowWindow(numbered ? SW_SHOW : SW_HIDE);
    if (m_plainPicture.m_hWnd)
        m_plainPicture.ShowWindow(numbered ? SW_HIDE : SW_SHOW);
}

// ---- load and store ----

void CPropImposition::LoadControlsFromRecord() {
    CPropLayout::LoadControlsFromRecord();
    if (!m_record)
        return;
    // Only with a record: the loaded offset is what a refusal restores while the page is being
    // left.
    m_nOffsetBefore = BoundNumber(IDC_IMP_OFFSET);
    m_saddle.Load(*m_record, *this);
}

void CPropImposition::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    // The group stores before the base bindings; a null record stores nothing, the base included.
    m_saddle.Store(record, *this);
    CPropLayout::StoreControlsToRecord(record);
}

// ---- states and capabilities ----

void CPropImposition::RefreshPageStates() {
    ShowImpositionPicture();
    // The template edit is hidden on every refresh.
    if (CWnd* edit = GetDlgItem(IDC_IMP_TEMPLATE_EDIT))
        edit->ShowWindow(SW_HIDE);
}

void CPropImposition::RefreshFromCapabilities() {
    CPropLayout::RefreshFromCapabilities();
    if (!Sheet() || !Sheet()->GetCatalogFlag())
        return;
    // The trays are refilled at their kept positions.
    const std::pair<CTrayComboBox*, void (CPropImposition::*)()> trays[] = {
        {&m_coverTrayCombo, &CPropImposition::FillCoverTrayCombo},
        {&m_bodyTrayCombo, &CPropImposition::FillBodyTrayCombo}};
    for (const auto& [combo, fill] : trays) {
        if (!combo->m_hWnd)
            continue;
        // The position, not the tray code, is kept: a refill in a new order shows whatever tray
        // now sits there.
        const int kept = combo->GetCurSel();
        (this->*fill)();
        combo->SetCurSel(kept);
    }
}

// ---- checks ----

BOOL CPropImposition::Validate() {
    // The finished size is checked first, then the offset conflict (which exchanges the controls),
    // then the layout checks; the finishing conflicts run only when all three pass.
    if (!m_saddle.ValidateFinishedSize(*this) || !CheckOffsetOutputConflict() || !CPropLayout::Validate())
        return FALSE;
    if (m_saddle.CheckFinishingConflicts(*this, [this] { RefreshControlStates(); }))
        return TRUE;
    // A refused finishing check still refreshes the states before failing.
    RefreshControlStates();
    return FALSE;
}

BOOL CPropImposition::CheckOffsetOutputConflict() {
    if (!UpdateData(TRUE))
        return FALSE;
    // Only an explicit refusal fails; any other answer accepts the change.
    if (AskConflict("OUT_IMOF", "PG_RECDV") != optionrules::kConflictRefused)
        return TRUE;
    SetPendingFocusId(IDC_IMP_OFFSET);
    // Restores the pre-click or loaded state and pushes it to the controls.
    SetBoundNumber(IDC_IMP_OFFSET, m_nOffsetBefore);
    UpdateData(FALSE);
    return FALSE;
}

// ---- notifications ----

void CPropImposition::OnOffsetClicked() {
    // Not exchanged yet: the binding still holds the state before the click.
    m_nOffsetBefore = BoundNumber(IDC_IMP_OFFSET);
    CheckOffsetOutputConflict();
    // Refreshes whatever the check returned.
    RefreshControlStates();
}

void CPropImposition::OnRefreshNeeded() {
    RefreshControlStates();
}

void CPropImposition::OnFinishingChanged() {
    // The check's result is not used here; the states refresh either way.
    m_saddle.CheckFinishingConflicts(*this, [this] { RefreshControlStates(); });
    RefreshControlStates();
}

void CPropImposition::OnStockButton() {
    // The stock rows carry no option here: the controls and the members only trade places.
    if (UpdateData(TRUE))
        UpdateData(FALSE);
}
