/*
 * The CMYK colour detail page shows one of three child dialogs, chosen by the sheet's colour mode
 * in the same way as the colour detail page. Each Fill method fills a list and stores the codes of
 * its entries; the three profile lists share one code vector, and the three reproduction lists
 * share one builder that is keyed by the option. The simulation picture is made in the simulation
 * child once the base has initialised the page. After a printer change the simulation list is
 * refilled and keeps the record's standard when the new model allows it, otherwise the default's;
 * changes to the correction box or to a reproduction list refresh the control states.
 */
#include "pages/color/PropColorDetailCMYK.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorDetailChoices.h"
#include "pages/color/ColorDetailLists.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorDetailCMYK.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

using namespace varnex;
using namespace colorpages;
using namespace colordetail;

namespace {

// The simulation picture stands left of the note, below the list (pixels of the child's client area).
constexpr int kPreviewLeft = 50;
constexpr int kPreviewTop = 105;
constexpr int kPreviewWidth = 90;
constexpr int kPreviewHeight = 64;

} // namespace

BEGIN_MESSAGE_MAP(CPropColorDetailCMYK, CPropMultiModePage)
ON_BN_CLICKED(IDC_CMYK_CORRECTION, &CPropColorDetailCMYK::OnStateChanged)
ON_CBN_SELCHANGE(IDC_CMYK_IMAGE_REPRODUCTION, &CPropColorDetailCMYK::OnStateChanged)
ON_CBN_SELCHANGE(IDC_CMYK_TEXT_REPRODUCTION, &CPropColorDetailCMYK::OnStateChanged)
ON_CBN_SELCHANGE(IDC_CMYK_COMMON_REPRODUCTION, &CPropColorDetailCMYK::OnStateChanged)
END_MESSAGE_MAP()

// A profile's entries stand for their positions: a profile outside the list selects nothing and stores
// the first. Any other value a list lacks shows its first entry. Every box is ticked exactly when its
// key is 1; CL_BLHD has a box in each full-colour child.
CPropColorDetailCMYK::CPropColorDetailCMYK() : CPropMultiModePage(UINT(16026)) {
    RegisterColorDetailCmykPageResources();
    RegisterModeTemplates();
    BindOption(IDC_CMYK_CORRECTION, "CL_CMYKM", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_SIMULATION, "CL_SIMLT", m_simulationCodes, OutOfList::First);
    BindOption(IDC_CMYK_PDFX_INTENT, "CL_PDFXINT", OptionBindKind::CheckOnOne);
    // The image, text and common profile lists all use m_profileCodes, because FillProfileList
    // always builds from the CL_CIPR builders whichever list it fills.
    BindOption(IDC_CMYK_IMAGE_PROFILE, "CL_CIPR", m_profileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_CMYK_IMAGE_REPRODUCTION, "CL_CICR", m_imageReproductionCodes, OutOfList::First);
    BindOption(IDC_CMYK_TEXT_PROFILE, "CL_CTPR", m_profileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_CMYK_TEXT_REPRODUCTION, "CL_CTCR", m_textReproductionCodes, OutOfList::First);
    BindOption(IDC_CMYK_COMMON_PROFILE, "CL_CXPR", m_profileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_CMYK_COMMON_REPRODUCTION, "CL_CXCR", m_commonReproductionCodes, OutOfList::First);
    BindOption(IDC_CMYK_EMBEDDED_PRIORITY, "CL_CMUP", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_BLACK_PLATE, "CL_BLHD", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_IMAGE_PRIMARIES, "CL_PFSI", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_IMAGE_K100, "CL_RTNI", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_IMAGE_RGB100, "CL_RTRI", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_TEXT_PRIMARIES, "CL_PFSM", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_TEXT_K100, "CL_RTNM", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_TEXT_RGB100, "CL_RTRM", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_COMMON_PRIMARIES, "CL_PFSC", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_COMMON_K100, "CL_RTNK", OptionBindKind::CheckOnOne);
    BindOption(IDC_CMYK_COMMON_RGB100, "CL_RTNR", OptionBindKind::CheckOnOne);
    StoreShownModeOnly();
    ReadControlsBeforeRefresh();
}

void CPropColorDetailCMYK::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_CMYK_DETAIL_SIMULATION, IDD_CMYK_DETAIL_FULL_COLOR2,
                                     IDD_CMYK_DETAIL_FULL_COLOR3};
    SetModeTemplates(kChildren, 3);
}

int CPropColorDetailCMYK::GetModeIndex() {
    // The same mapping from colour mode to child as the colour detail page, so both pages show
    // matching children.
    return ColorDetailModeIndex(ColorMode());
}

void CPropColorDetailCMYK::InitModeChild(int index) {
    switch (index) {
    case kModeSimulation:
        FillSimulationList(GetModeDlgItem(IDC_CMYK_SIMULATION));
        break;
    case kModeFullColor2:
        FillProfileList(GetModeDlgItem(IDC_CMYK_IMAGE_PROFILE));
        FillReproductionList(GetModeDlgItem(IDC_CMYK_IMAGE_REPRODUCTION), "CL_CICR");
        FillProfileList(GetModeDlgItem(IDC_CMYK_TEXT_PROFILE));
        FillReproductionList(GetModeDlgItem(IDC_CMYK_TEXT_REPRODUCTION), "CL_CTCR");
        break;
    case kModeFullColor3:
        FillProfileList(GetModeDlgItem(IDC_CMYK_COMMON_PROFILE));
        FillReproductionList(GetModeDlgItem(IDC_CMYK_COMMON_REPRODUCTION), "CL_CXCR");
        break;
    default:
        break;
    }
    UpdateModeTexts();
}

BOOL CPropColorDetailCMYK::OnInitDialog() {
    // CreatePreview needs the simulation child's window, so it runs after the base's
    // initialisation; without that window the page has no picture.
    CPropMultiModePage::OnInitDialog();
    CreatePreview();
    return TRUE;
}

void CPropColorDetailCMYK::CreatePreview() {
    CWnd* child = GetModeChild(kModeSimulation);
    if (!child || !child->m_hWnd)
        return;
    m_preview.SetColorBoxVisible(FALSE);
    // CreateAt takes the top before the left; when creation fails, no layer is added.
    if (!m_preview.CreateAt(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, child, IDD_USER_PREVIEW))
        return;
    m_preview.SetDlgCtrlID(IDC_CMYK_PREVIEW);
    // The picture has a single layer, loaded once here.
    m_preview.ClearLayers();
    m_preview.AddLayer(IDP_CMYK_PRINTER, 0, 0);
    m_preview.LoadLayers();
}

// ---- lists ----

void CPropColorDetailCMYK::FillSimulationList(CWnd* list) {
    FillChoices(list, ListFill::Replace, BuildChoiceList_CL_SIMLT, GetCurrentModelType());
    m_simulationCodes = AllowedValues(BuildAllowedValues_CL_SIMLT, GetCurrentModelType());
}

void CPropColorDetailCMYK::FillProfileList(CWnd* list) {
    FillChoices(list, ListFill::Replace, BuildChoiceList_CL_CIPR, GetCurrentModelType());
    m_profileCodes = AllowedValues(BuildAllowedValues_CL_CIPR, GetCurrentModelType());
}

void CPropColorDetailCMYK::FillReproductionList(CWnd* list, const char* key) {
    // The option key is passed to the builder so that one builder serves the image, text and
    // common lists.
    FillChoices(list, ListFill::Append, BuildChoiceList_CL_CICR, key, GetCurrentModelType());
    // The key chooses the code vector; any key other than "CL_CICR" and "CL_CTCR" goes to the
    // common one.
    std::vector<int>& codes = std::string(key) == "CL_CICR"   ? m_imageReproductionCodes
                              : std::string(key) == "CL_CTCR" ? m_textReproductionCodes
                                                              : m_commonReproductionCodes;
    // These allowed codes are built from the key alone, without the model type, unlike the other
    // lists.
    codes = AllowedValues(BuildAllowedValues_CL_CICR, key);
}

int CPropColorDetailCMYK::GetSimulationIndex(int value, BOOL* found) const {
    std::vector<int> values;
    // The values are built afresh for the current model type, independent of m_simulationCodes, so
    // the answer does not depend on when the list was last filled.
    BuildAllowedValues_CL_SIMLT(values, GetCurrentModelType());
    // found is optional; a null pointer skips the membership test.
    if (found)
        *found = std::find(values.begin(), values.end(), value) != values.end();
    return IndexOrFirst(values, value);
}

// ---- states ----

void CPropColorDetailCMYK::UpdateModeTexts() {
    m_modeCaption = ColorModeLine(GetCurrentModelType());
    if (CWnd* line = GetModeDlgItem(IDC_CMYK_MODE_LINE))
        line->SetWindowText(m_modeCaption);
}

BOOL CPropColorDetailCMYK::OnSetActive() {
    // The child is chosen before the base activates the page, so a colour mode changed elsewhere
    // shows the matching child.
    SetCurrentMode(GetModeIndex());
    RefreshControlStates();
    UpdateModeTexts();
    return CPropMultiModePage::OnSetActive();
}

void CPropColorDetailCMYK::OnStateChanged() {
    // Each of these changes can alter which controls are enabled, so all states are refreshed.
    RefreshControlStates();
}

// The catalogue names the shown child's simulation targets or profiles; the selection stays.
void CPropColorDetailCMYK::RefreshFromCapabilities() {
    // Nothing is refreshed without the catalogue flag or a created child for the current mode.
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetCurrentMode()))
        return;
    auto refresh = [this](int id, const char* key) {
        CWnd* list = GetModeDlgItem(id);
        // The lambda captures the list so that the same list that was looked up is refilled along
        // with its codes.
        RefreshFromCatalog(list, key, [this, id, list](CComboBox&) {
            if (id == IDC_CMYK_SIMULATION)
                FillSimulationList(list);
            else
                FillProfileList(list);
        });
    };
    switch (GetCurrentMode()) {
    case kModeSimulation:
        refresh(IDC_CMYK_SIMULATION, "CL_SIMLT");
        break;
    case kModeFullColor2:
        refresh(IDC_CMYK_IMAGE_PROFILE, "CL_CIPR");
        refresh(IDC_CMYK_TEXT_PROFILE, "CL_CTPR");
        break;
    case kModeFullColor3:
        refresh(IDC_CMYK_COMMON_PROFILE, "CL_CXPR");
        break;
    default:
        break;
    }
}

void CPropColorDetailCMYK::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    // The simulation child may not exist yet, in which case there is no list to refill.
    CWnd* simulation =
        GetModeChild(kModeSimulation) ? GetModeChild(kModeSimulation)->GetDlgItem(IDC_CMYK_SIMULATION) : nullptr;
    // The refill needs a created child for the current mode, a simulation combo box and a record;
    // the current mode's child need not be the simulation child.
    if (GetModeChild(GetCurrentMode()) && ComboOf(simulation) && m_record) {
        BOOL allowed = FALSE;
        // Whether the model allows the record's standard is decided before the refill, e.g. a
        // standard missing from the new model's values leaves allowed FALSE and the default's
        // index is used.
        int index = GetSimulationIndex(RecordNumber(m_record, "CL_SIMLT"), &allowed);
        FillSimulationList(simulation);
        if (!allowed)
            index = GetSimulationIndex(GetDefaultOptionValue("CL_SIMLT"), nullptr);
        // Only the combo box selection is set here; the binding takes it when the controls are
        // next read.
        ComboOf(simulation)->SetCurSel(index);
    }
    // The base runs after the simulation list has been refilled for the new model type.
    CPropMultiModePage::RefreshFromCapabilitiesIfAny(modelType, out);
}
