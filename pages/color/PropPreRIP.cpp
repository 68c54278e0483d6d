#include "pages/color/PropPreRIP.h"

#include "optionvalues/ChoiceLists.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_PreRIP.h"

using namespace varnex;
using namespace colorpages;

BEGIN_MESSAGE_MAP(CPropPreRIP, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_PRERIP_EMBED_FONTS, &CPropPreRIP::OnClickedEmbedFonts)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PRERIP_REEMBED, IDC_PRERIP_REEMBED, &CPropPreRIP::OnClickedCheck)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PRERIP_STOP_ON_FAILURE, IDC_PRERIP_STOP_ON_FAILURE, &CPropPreRIP::OnClickedCheck)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PRERIP_PROCESS, IDC_PRERIP_PROCESS, &CPropPreRIP::OnClickedCheck)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PRERIP_REVERSE_ORDER, IDC_PRERIP_REVERSE_ORDER, &CPropPreRIP::OnClickedCheck)
END_MESSAGE_MAP()

// The Latin-font box's index is its value, a value outside the list selects nothing (and stores -1);
// before the list is filled the record keeps its value. The check boxes store ticked as 1, clear as 0.
CPropPreRIP::CPropPreRIP() : CPrintOptionPropPage(IDD_PROP_PRERIP) {
    BindOption(IDC_PRERIP_EMBED_FONTS, "PP_MKUPF", OptionBindKind::Check);
    BindOption(IDC_PRERIP_LATIN, "PP_MFROMN", PositionsOf([this](std::vector<int>&, CStringList& labels) {
                   BuildChoiceList_PP_MFROMN(&labels, GetCurrentModelType());
               }),
               OutOfList::Unselected)
        .KeepWhenEmpty();
    BindOption(IDC_PRERIP_REEMBED, "PP_MFREM", OptionBindKind::Check);
    BindOption(IDC_PRERIP_STOP_ON_FAILURE, "PP_MFCWF", OptionBindKind::Check);
    BindOption(IDC_PRERIP_PROCESS, "PP_PRERP", OptionBindKind::Check);
    BindOption(IDC_PRERIP_REVERSE_ORDER, "PP_REVPO", OptionBindKind::Check);
    ReadControlsBeforeRefresh();
}

BOOL CPropPreRIP::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropPreRIP::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    m_kept.clear();
    for (const OptionBinding& binding : GetBindings())
        if (binding.kind == OptionBindKind::Check)
            m_kept.push_back({binding.controlId, binding.number, false});
}

// A box the user left alone keeps a loaded value other than 0 and 1.
void CPropPreRIP::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    for (const KeptValue& kept : m_kept)
        if (!kept.clicked && kept.loaded != 0 && kept.loaded != 1)
            SetRecordNumber(record, FindBinding(kept.controlId)->key, kept.loaded);
}

void CPropPreRIP::OnClickedCheck(UINT id) {
    for (KeptValue& kept : m_kept)
        if (kept.controlId == int(id))
            kept.clicked = true;
}

// The followers of font embedding take their enabled state from the availability rules at once.
void CPropPreRIP::OnClickedEmbedFonts() {
    OnClickedCheck(IDC_PRERIP_EMBED_FONTS);
    RefreshControlStates();
}
