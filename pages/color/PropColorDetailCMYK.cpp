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

CPropColorDetailCMYK::CPropColorDetailCMYK() : CPropMultiModePage(UINT(16026)) {
    RegisterColorDetailCmykPageResources();
    RegisterModeTemplates();
}

void CPropColorDetailCMYK::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_CMYK_DETAIL_SIMULATION, IDD_CMYK_DETAIL_FULL_COLOR2,
                                     IDD_CMYK_DETAIL_FULL_COLOR3};
    SetModeTemplates(kChildren, 3);
}

int CPropColorDetailCMYK::GetModeIndex() {
    return ColorDetailModeIndex(ColorMode());
}

// Every two-state box: ticked exactly when its key is 1. CL_BLHD has a box in each full-colour child.
std::vector<CPropColorDetailCMYK::CheckBinding> CPropColorDetailCMYK::CheckBindings() {
    return {
        {&m_correctionBox, kModeSimulation, IDC_CMYK_CORRECTION, "CL_CMYKM"},
        {&m_pdfxBox, kModeSimulation, IDC_CMYK_PDFX_INTENT, "CL_PDFXINT"},
        {&m_embeddedPriorityBox, kModeFullColor2, IDC_CMYK_EMBEDDED_PRIORITY, "CL_CMUP"},
        {&m_blackPlateBox2, kModeFullColor2, IDC_CMYK_BLACK_PLATE, "CL_BLHD"},
        {&m_imagePrimariesBox, kModeFullColor2, IDC_CMYK_IMAGE_PRIMARIES, "CL_PFSI"},
        {&m_imageK100Box, kModeFullColor2, IDC_CMYK_IMAGE_K100, "CL_RTNI"},
        {&m_imageRgb100Box, kModeFullColor2, IDC_CMYK_IMAGE_RGB100, "CL_RTRI"},
        {&m_textPrimariesBox, kModeFullColor2, IDC_CMYK_TEXT_PRIMARIES, "CL_PFSM"},
        {&m_textK100Box, kModeFullColor2, IDC_CMYK_TEXT_K100, "CL_RTNM"},
        {&m_textRgb100Box, kModeFullColor2, IDC_CMYK_TEXT_RGB100, "CL_RTRM"},
        {&m_blackPlateBox3, kModeFullColor3, IDC_CMYK_BLACK_PLATE, "CL_BLHD"},
        {&m_commonPrimariesBox, kModeFullColor3, IDC_CMYK_COMMON_PRIMARIES, "CL_PFSC"},
        {&m_commonK100Box, kModeFullColor3, IDC_CMYK_COMMON_K100, "CL_RTNK"},
        {&m_commonRgb100Box, kModeFullColor3, IDC_CMYK_COMMON_RGB100, "CL_RTNR"},
    };
}

void CPropColorDetailCMYK::AttachModeControls() {
    struct Attachment {
        CWnd* member;
        int mode;
        int controlId;
    };
    std::vector<Attachment> attachments = {
        {&m_simulationList, kModeSimulation, IDC_CMYK_SIMULATION},
        {&m_imageProfileList, kModeFullColor2, IDC_CMYK_IMAGE_PROFILE},
        {&m_imageReproductionList, kModeFullColor2, IDC_CMYK_IMAGE_REPRODUCTION},
        {&m_textProfileList, kModeFullColor2, IDC_CMYK_TEXT_PROFILE},
        {&m_textReproductionList, kModeFullColor2, IDC_CMYK_TEXT_REPRODUCTION},
        {&m_commonProfileList, kModeFullColor3, IDC_CMYK_COMMON_PROFILE},
        {&m_commonReproductionList, kModeFullColor3, IDC_CMYK_COMMON_REPRODUCTION},
    };
    for (const CheckBinding& check : CheckBindings())
        attachments.push_back({check.box, check.mode, check.controlId});
    for (const Attachment& a : attachments) {
        CWnd* child = GetModeChild(a.mode);
        if (child && child->m_hWnd && !a.member->m_hWnd && ::GetDlgItem(child->m_hWnd, a.controlId))
            a.member->SubclassDlgItem(UINT(a.controlId), child);
    }
}

void CPropColorDetailCMYK::DetachModeControls() {
    std::vector<CWnd*> members = {&m_simulationList,        &m_imageProfileList,     &m_imageReproductionList,
                                  &m_textProfileList,       &m_textReproductionList, &m_commonProfileList,
                                  &m_commonReproductionList};
    for (const CheckBinding& check : CheckBindings())
        members.push_back(check.box);
    for (CWnd* member : members)
        if (member->m_hWnd)
            member->UnsubclassWindow();
}

void CPropColorDetailCMYK::InitModeChild(int index) {
    switch (index) {
    case kModeSimulation:
        FillSimulationList();
        break;
    case kModeFullColor2:
        FillProfileList(m_imageProfileList);
        FillReproductionList(m_imageReproductionList, "CL_CICR");
        FillProfileList(m_textProfileList);
        FillReproductionList(m_textReproductionList, "CL_CTCR");
        break;
    case kModeFullColor3:
        FillProfileList(m_commonProfileList);
        FillReproductionList(m_commonReproductionList, "CL_CXCR");
        break;
    default:
        break;
    }
    LoadControlsFromRecord();
}

BOOL CPropColorDetailCMYK::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    CreatePreview();
    return TRUE;
}

void CPropColorDetailCMYK::CreatePreview() {
    CWnd* child = GetModeChild(kModeSimulation);
    if (!child || !child->m_hWnd)
        return;
    m_preview.SetColorBoxVisible(FALSE);
    if (!m_preview.CreateAt(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, child, IDD_USER_PREVIEW))
        return;
    m_preview.SetDlgCtrlID(IDC_CMYK_PREVIEW);
    m_preview.ClearLayers();
    m_preview.AddLayer(IDP_CMYK_PRINTER, 0, 0);
    m_preview.LoadLayers();
}

// ---- lists ----

void CPropColorDetailCMYK::FillSimulationList() {
    FillChoices(m_simulationList, ListFill::Replace, BuildChoiceList_CL_SIMLT, GetCurrentModelType());
}

void CPropColorDetailCMYK::FillProfileList(CComboBox& list) {
    FillChoices(list, ListFill::Replace, BuildChoiceList_CL_CIPR, GetCurrentModelType());
}

void CPropColorDetailCMYK::FillReproductionList(CComboBox& list, const char* key) {
    FillChoices(list, ListFill::Append, BuildChoiceList_CL_CICR, key, GetCurrentModelType());
}

int CPropColorDetailCMYK::GetSimulationValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_SIMLT, GetCurrentModelType()), index);
}

int CPropColorDetailCMYK::GetProfileValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_CIPR, GetCurrentModelType()), index);
}

int CPropColorDetailCMYK::GetReproductionValue(int index, const char* key) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_CICR, key), index);
}

int CPropColorDetailCMYK::GetSimulationIndex(int value, BOOL* found) const {
    std::vector<int> values;
    BuildAllowedValues_CL_SIMLT(values, GetCurrentModelType());
    if (found)
        *found = std::find(values.begin(), values.end(), value) != values.end();
    return IndexOrFirst(values, value);
}

int CPropColorDetailCMYK::GetReproductionIndex(int value, const char* key) const {
    return IndexOrFirst(AllowedValues(BuildAllowedValues_CL_CICR, key), value);
}

// ---- load and store ----

void CPropColorDetailCMYK::ReloadBlackPlateBox() {
    const int mode = GetModeIndex();
    CButton& box = mode == kModeFullColor2 ? m_blackPlateBox2 : m_blackPlateBox3;
    if ((mode == kModeFullColor2 || mode == kModeFullColor3) && Exists(box) && m_record)
        box.SetCheck(RecordNumber(m_record, "CL_BLHD") == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// A profile value is its own list position: one outside 0 to 99 selects nothing.
void CPropColorDetailCMYK::LoadControlsFromRecord() {
    if (!m_record)
        return;
    const int mode = GetModeIndex();
    auto select = [](CComboBox& list, int index) {
        if (Exists(list))
            list.SetCurSel(index);
    };
    auto number = [this](const char* key) { return RecordNumber(m_record, key); };
    switch (mode) {
    case kModeSimulation:
        select(m_simulationList, GetSimulationIndex(number("CL_SIMLT"), nullptr));
        break;
    case kModeFullColor2:
        select(m_imageProfileList, number("CL_CIPR"));
        select(m_imageReproductionList, GetReproductionIndex(number("CL_CICR"), "CL_CICR"));
        select(m_textProfileList, number("CL_CTPR"));
        select(m_textReproductionList, GetReproductionIndex(number("CL_CTCR"), "CL_CTCR"));
        break;
    case kModeFullColor3:
        select(m_commonProfileList, number("CL_CXPR"));
        select(m_commonReproductionList, GetReproductionIndex(number("CL_CXCR"), "CL_CXCR"));
        break;
    default:
        break;
    }
    for (const CheckBinding& check : CheckBindings())
        if (check.mode == mode && Exists(*check.box))
            check.box->SetCheck(number(check.key) == 1 ? BST_CHECKED : BST_UNCHECKED);
    UpdateModeTexts();
}

// Only the keys of the child the colour mode shows, each only when its control exists.
void CPropColorDetailCMYK::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    const int mode = GetModeIndex();
    auto store = [record](const CComboBox& list, const char* key, auto value) {
        if (Exists(list))
            SetRecordNumber(record, key, value(list.GetCurSel()));
    };
    auto profile = [this](int index) { return GetProfileValue(index); };
    switch (mode) {
    case kModeSimulation:
        store(m_simulationList, "CL_SIMLT", [this](int index) { return GetSimulationValue(index); });
        break;
    case kModeFullColor2:
        store(m_imageProfileList, "CL_CIPR", profile);
        store(m_imageReproductionList, "CL_CICR", [this](int i) { return GetReproductionValue(i, "CL_CICR"); });
        store(m_textProfileList, "CL_CTPR", profile);
        store(m_textReproductionList, "CL_CTCR", [this](int i) { return GetReproductionValue(i, "CL_CTCR"); });
        break;
    case kModeFullColor3:
        store(m_commonProfileList, "CL_CXPR", profile);
        store(m_commonReproductionList, "CL_CXCR", [this](int i) { return GetReproductionValue(i, "CL_CXCR"); });
        break;
    default:
        break;
    }
    for (const CheckBinding& check : CheckBindings())
        if (check.mode == mode && Exists(*check.box))
            SetRecordNumber(record, check.key, check.box->GetCheck() == BST_CHECKED ? 1 : 0);
}

// ---- states ----

void CPropColorDetailCMYK::UpdateModeTexts() {
    m_modeCaption = ColorModeLine(GetCurrentModelType());
    if (CWnd* line = GetModeDlgItem(IDC_CMYK_MODE_LINE))
        line->SetWindowText(m_modeCaption);
}

BOOL CPropColorDetailCMYK::OnSetActive() {
    SetCurrentMode(GetModeIndex());
    RefreshControlStates();
    ReloadBlackPlateBox();
    UpdateModeTexts();
    return CPropMultiModePage::OnSetActive();
}

void CPropColorDetailCMYK::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPropMultiModePage::RefreshControlStates();
}

void CPropColorDetailCMYK::OnStateChanged() {
    RefreshControlStates();
}

void CPropColorDetailCMYK::RefreshCatalogBox(CComboBox& box, const char* key) {
    RefreshFromCatalog(box, key, [this](CComboBox& list) {
        if (&list == &m_simulationList)
            FillSimulationList();
        else
            FillProfileList(list);
    });
}

// The catalogue names the shown child's simulation targets or profiles; the selection stays.
void CPropColorDetailCMYK::RefreshFromCapabilities() {
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetCurrentMode()))
        return;
    switch (GetCurrentMode()) {
    case kModeSimulation:
        RefreshCatalogBox(m_simulationList, "CL_SIMLT");
        break;
    case kModeFullColor2:
        RefreshCatalogBox(m_imageProfileList, "CL_CIPR");
        RefreshCatalogBox(m_textProfileList, "CL_CTPR");
        break;
    case kModeFullColor3:
        RefreshCatalogBox(m_commonProfileList, "CL_CXPR");
        break;
    default:
        break;
    }
}

void CPropColorDetailCMYK::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    if (GetModeChild(GetCurrentMode()) && Exists(m_simulationList) && m_record) {
        BOOL allowed = FALSE;
        int index = GetSimulationIndex(RecordNumber(m_record, "CL_SIMLT"), &allowed);
        FillSimulationList();
        if (!allowed)
            index = GetSimulationIndex(GetDefaultOptionValue("CL_SIMLT"), nullptr);
        m_simulationList.SetCurSel(index);
    }
    CPropMultiModePage::RefreshFromCapabilitiesIfAny(modelType, out);
}
