#include "pages/color/PropNormalizer.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Normalizer.h"

using namespace varnex;
using namespace colorpages;

// Each list's entry i stands for the key's i-th value: a value outside a list selects nothing; storing
// no selection writes the list's first value (0). The settings files take the catalogue's names.
CPropNormalizer::CPropNormalizer() : CPrintOptionPropPage(IDD_PROP_NORMALIZER) {
    BindOption(IDC_NORMALIZER_COLOR, "NR_CFCONT",
               ChoiceListSource(*this, BuildAllowedValues_NR_CFCONT, BuildChoiceList_NR_CFCONT), OutOfList::Unselected)
        .StoreWhenUnselected(0);
    BindOption(IDC_NORMALIZER_MONO, "NR_CFBINA",
               ChoiceListSource(*this, BuildAllowedValues_NR_CFBINA, BuildChoiceList_NR_CFBINA), OutOfList::Unselected)
        .StoreWhenUnselected(0);
    BindOption(IDC_NORMALIZER_JPEG, "NR_CFKJP", OptionBindKind::Check);
    BindOption(IDC_NORMALIZER_FILE, "NR_TEMPL",
               ChoiceListSource(*this, BuildAllowedValues_NR_TEMPL, BuildChoiceList_NR_TEMPL), OutOfList::Unselected)
        .StoreWhenUnselected(0)
        .FromCatalog();
    ReadControlsBeforeRefresh();
}

BOOL CPropNormalizer::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}
