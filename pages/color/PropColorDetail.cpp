/*
 * The colour detail page shows one of three child dialogs, chosen by GetModeIndex from the sheet's
 * colour mode. InitModeChild fills a child's lists when that child is set up, and each Fill method
 * also stores the codes of the entries in the page's vectors, which map list positions to values.
 * The toner total lists remember the model type they were filled for, so both
 * RefreshFromCapabilities and RefreshFromCapabilitiesIfAny first refill them after a printer
 * change. Catalogue refreshes touch only the child on show, and the monochrome button writes
 * straight into the record.
 */
#include "pages/color/PropColorDetail.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/OptionDispatchTables.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorDetailChoices.h"
#include "pages/color/ColorDetailLists.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

using namespace varnex;
using namespace colorpages;
using namespace colordetail;

BEGIN_MESSAGE_MAP(CPropColorDetail, CPropMultiModePage)
ON_BN_CLICKED(IDC_CD_MONO_PRIORITY, &CPropColorDetail::OnMonochromePriority)
END_MESSAGE_MAP()

// The lists' entries stand for their own positions (the toner total's for its values): a value outside
// a list selects nothing, and stores -1 or, for the illustrations and profiles, the first entry's.
CPropColorDetail::CPropColorDetail() : CPropMultiModePage(UINT(16026)) {
    RegisterColorDetailPageResources();
    RegisterModeTemplates();
    BindOption(IDC_CD_TONER_TOTAL2, "CL_TOTO2", m_tonerTotal2Codes, OutOfList::Unselected);
    BindOption(IDC_CD_REPLACE, "CL_RPCL", m_replaceCodes, OutOfList::Unselected);
    BindOption(IDC_CD_UNPROCESSABLE, "CL_UNOBJ", OptionBindKind::CheckOnOne);
    BindOption(IDC_CD_ILLUSTRATION, "CL_ILCL", m_illustrationCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_CD_PRINTER_PROFILE, "CL_PRPR", m_profileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_CD_TONER_TOTAL, "CL_TOTO", m_tonerTotalCodes, OutOfList::First);
    StoreShownModeOnly();
    ReadControlsBeforeRefresh();
}

void CPropColorDetail::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_COLOR_DETAIL_STANDARD, IDD_COLOR_DETAIL_FULL_COLOR2,
                                     IDD_COLOR_DETAIL_FULL_COLOR3};
    // The count of 3 matches the array and the three Mode values, in the same order.
    SetModeTemplates(kChildren, 3);
}

int CPropColorDetail::GetModeIndex() {
    return ColorDetailModeIndex(ColorMode());
}

void CPropColorDetail::InitModeChild(int index) {
    // Each child's lists are filled once as it is set up; UpdateModeTexts then writes the caption
    // into the child now current.
    switch (index) {
    case kModeStandard:
        FillTonerTotal2List();
        FillColorReplaceList();
        break;
    case kModeFullColor2:
        FillIllustrationList();
        FillPrinterProfileList();
        // The toner total list is passed in because RefillTonerTotalLists also fills the list of a
        // child that is not on show.
        FillTonerTotalList(GetModeDlgItem(IDC_CD_TONER_TOTAL));
        break;
    case kModeFullColor3:
        FillPrinterProfileList();
        FillTonerTotalList(GetModeDlgItem(IDC_CD_TONER_TOTAL));
        break;
    default:
        break;
    }
    UpdateModeTexts();
}

// ---- lists ----

void CPropColorDetail::FillIllustrationList() {
    FillChoices(GetModeDlgItem(IDC_CD_ILLUSTRATION), ListFill::Append, BuildChoiceList_CL_ILCL, GetCurrentModelType());
    m_illustrationCodes = AllowedValues(BuildAllowedValues_CL_ILCL, GetCurrentModelType());
}

void CPropColorDetail::FillPrinterProfileList() {
    FillChoices(GetModeDlgItem(IDC_CD_PRINTER_PROFILE), ListFill::Replace, BuildChoiceList_CL_PRPR,
                GetCurrentModelType());
    m_profileCodes = AllowedValues(BuildAllowedValues_CL_PRPR, GetCurrentModelType());
}

void CPropColorDetail::FillTonerTotalList(CWnd* list) {
    FillChoices(list, ListFill::Append, BuildChoiceList_CL_TOTO, GetCurrentModelType());
    m_tonerTotalCodes = AllowedValues(BuildAllowedValues_CL_TOTO, GetCurrentModelType());
    // The model type is kept so that RefillTonerTotalLists can tell when a printer change has made
    // these lists stale.
    m_tonerTotalModelType = GetCurrentModelType();
}

void CPropColorDetail::FillTonerTotal2List() {
    FillChoices(GetModeDlgItem(IDC_CD_TONER_TOTAL2), ListFill::Append, FillCL_TOTO2Choices, GetCurrentModelType());
    m_tonerTotal2Codes = AllowedValues(BuildAllowedValues_CL_TOTO2, GetCurrentModelType());
}

void CPropColorDetail::FillColorReplaceList() {
    FillChoices(GetModeDlgItem(IDC_CD_REPLACE), ListFill::Replace, BuildChoiceList_CL_RPCL, GetCurrentModelType());
    m_replaceCodes = AllowedValues(BuildAllowedValues_CL_RPCL, GetCurrentModelType());
}

int CPropColorDetail::FindTonerTotalIndex(int value) const {
    // The lookup depends on the model type as well as the codes, so the record's value is matched
    // by this method rather than by a plain search.
    return TonerTotalIndex(m_tonerTotalCodes, value, GetCurrentModelType());
}

void CPropColorDetail::RefillTonerTotalLists() {
    const int modelType = GetCurrentModelType();
    // A type of -1 means no toner total list has been filled yet; with the same type nothing is
    // stale; without a window there are no lists.
    if (!m_hWnd || m_tonerTotalModelType == -1 || m_tonerTotalModelType == modelType)
        return;
    std::vector<CComboBox*> boxes;
    for (int mode : {kModeFullColor2, kModeFullColor3}) {
        CWnd* child = GetModeChild(mode);
        // Only children whose windows exist are refilled; children set up later are filled for the
        // new model type by InitModeChild.
        if (CComboBox* box = child && child->m_hWnd ? ComboOf(child->GetDlgItem(IDC_CD_TONER_TOTAL)) : nullptr) {
            box->ResetContent();
            // The content is reset first because FillTonerTotalList appends to the list.
            FillTonerTotalList(box);
            boxes.push_back(box);
        }
    }
    if (!m_record || boxes.empty())
        return;
    // The record's value is first converted for the new model type; when the new codes lack it,
    // the default template's value, converted the same way, is tried.
    int value = TonerTotalShownValue(RecordNumber(m_record, "CL_TOTO"), modelType);
    if (std::find(m_tonerTotalCodes.begin(), m_tonerTotalCodes.end(), value) == m_tonerTotalCodes.end())
        value = TonerTotalShownValue(GetDefaultOptionValue("CL_TOTO"), modelType);
    const int index = IndexOrFirst(m_tonerTotalCodes, value);
    // The binding and every refilled box get the same index; the record itself is not written
    // here.
    SetBoundNumber(IDC_CD_TONER_TOTAL, index);
    for (CComboBox* box : boxes)
        box->SetCurSel(index);
}

// ---- load ----

// The toner total is looked up with the remapping of model type 13.
void CPropColorDetail::LoadControlsFromRecord() {
    CPropMultiModePage::LoadControlsFromRecord();
    if (m_record)
        SetBoundNumber(IDC_CD_TONER_TOTAL, FindTonerTotalIndex(RecordNumber(m_record, "CL_TOTO")));
    // The caption is updated even when there is no record.
    UpdateModeTexts();
}

// ---- states ----

void CPropColorDetail::UpdateModeTexts() {
    // The caption depends only on the model type and is kept in m_modeCaption for GetModeCaption
    // even when the child has no line for it.
    m_modeCaption = ColorModeLine(GetCurrentModelType());
    if (CWnd* line = GetModeDlgItem(IDC_CD_MODE_LINE))
        line->SetWindowText(m_modeCaption);
}

BOOL CPropColorDetail::OnSetActive() {
    // The child is chosen from the sheet's current colour mode before the base activates the page,
    // so a mode accepted on the colour page shows the matching child here.
    SetCurrentMode(GetModeIndex());
    RefreshControlStates();
    UpdateModeTexts();
    return CPropMultiModePage::OnSetActive();
}

// The catalogue names the shown child's colour replacement settings or printer profiles; the other
// children keep their labels until a refresh finds them shown.
void CPropColorDetail::RefreshFromCapabilities() {
    // The toner total refill runs before the catalogue check, so it happens even when the
    // catalogue flag is off.
    RefillTonerTotalLists();
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetCurrentMode()))
        return;
    switch (GetCurrentMode()) {
    case kModeStandard:
        // The lambda refills the list together with its codes, keeping both in step.
        RefreshFromCatalog(GetModeDlgItem(IDC_CD_REPLACE), "CL_RPCL", [this](CComboBox&) { FillColorReplaceList(); });
        break;
    case kModeFullColor2:
    case kModeFullColor3:
        RefreshFromCatalog(GetModeDlgItem(IDC_CD_PRINTER_PROFILE), "CL_PRPR",
                           [this](CComboBox&) { FillPrinterProfileList(); });
        break;
    default:
        break;
    }
}

// The printer's model type changed: the toner total lists follow it.
void CPropColorDetail::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    // The toner total lists are refilled before the base reacts to the new model type.
    RefillTonerTotalLists();
    CPropMultiModePage::RefreshFromCapabilitiesIfAny(modelType, out);
}

// ---- handlers ----

// Black-and-white pages are made first: grey-scale replacement for RGB images and text, and the CMYK
// black plate kept. The RGB and CMYK colour detail pages show the values when they next load.
void CPropColorDetail::OnMonochromePriority() {
    // Without a record nothing is set; the values go into the record, not into any binding, so no
    // control of this page changes.
    if (!m_record)
        return;
    SetRecordNumber(m_record, "CL_RIKS", 2);
    SetRecordNumber(m_record, "CL_RTKS", 2);
    SetRecordNumber(m_record, "CL_BLHD", 1);
}
