/*
 * Helpers that fill the colour detail pages' combo boxes. Each fill first checks for a live combo
 * box, collects the builder's texts in a string list, then replaces or appends the box's entries.
 * AllowedValues runs a value builder into a fresh vector so a list position maps to its code.
 * ColorModeLine reads the global sheet and treats a missing sheet as colour mode -1.
 */
#include "pages/color/ColorDetailLists.h"

#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorDetailChoices.h"
#include "resources/VarnexPages_Color.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

namespace colordetail {

bool Exists(const CWnd& control) {
    return control.m_hWnd != nullptr;
}

void AddTexts(CComboBox& box, const CStringList& texts) {
    for (POSITION at = texts.GetHeadPosition(); at;)
        box.AddString(texts.GetNext(at));
}

namespace {

void FillFrom(CComboBox& box, ListFill fill, const CStringList& texts) {
    if (fill == ListFill::Replace)
        box.ResetContent();
    AddTexts(box, texts);
}

} // namespace

CComboBox* ComboOf(CWnd* control) {
    // A null pointer, a control without a window and a window that is not a combo box all give
    // null, so callers may pass a page's control before it is created.
    return control && control->m_hWnd ? dynamic_cast<CComboBox*>(control) : nullptr;
}

void FillChoices(CWnd* list, ListFill fill, ChoiceBuilder build, int modelType) {
    CComboBox* box = ComboOf(list);
    if (!box)
        return;
    CStringList texts;
    build(&texts, modelType);
    FillFrom(*box, fill, texts);
}

void FillChoices(CWnd* list, ListFill fill, KeyedChoiceBuilder build, const char* key, int modelType) {
    CComboBox* box = ComboOf(list);
    if (!box)
        return;
    CStringList texts;
    build(&texts, key, modelType);
    FillFrom(*box, fill, texts);
}

std::vector<int> AllowedValues(ValueBuilder build, int modelType, int option) {
    std::vector<int> values;
    build(values, modelType, option);
    return values;
}

std::vector<int> AllowedValues(KeyedValueBuilder build, const char* key) {
    std::vector<int> values;
    build(values, key, 0);
    return values;
}

void RefreshFromCatalog(CWnd* list, const char* key, const std::function<void(CComboBox&)>& refill) {
    CComboBox* box = ComboOf(list);
    if (!box)
        return;
    // The selection index is read before the refill and set again after it; the catalogue then
    // renames entries at those positions.
    const int kept = box->GetCurSel();
    refill(*box);
    box->SetCurSel(kept);
    ComboTarget<CComboBox> target(*box);
    g_pPrintOptionSheet->FillChoicesFromCatalog(&target, key, nullptr, 1);
}

CString ColorModeLine(int modelType) {
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    const int colorMode = ShownColorMode(sheet ? sheet->GetColorMode() : -1);
    CString text;
    text.LoadString(IDS_COLOR_MODE_LINE);
    text += GetValueLabel_CL_CMODE(colorMode, modelType);
    return text;
}

} // namespace colordetail
