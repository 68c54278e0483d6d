/*
 * The normalizer page binds three choice boxes and one check box to record keys, fills each box
 * with the labels for the current model type, and translates between a box's position and the
 * value it stores. Loading puts the record's raw number into each choice binding as its position.
 * Storing maps each position through the model type's allowed-values list. Refreshing from
 * capabilities refills the settings-file box and renames its entries from the catalogue, keeping
 * the selected position.
 */
#include "pages/color/PropNormalizer.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Normalizer.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
using namespace colorpages;

namespace {

// Builds the allowed values for the model type, with 0 as the third argument, and returns the one
// at index. An index outside the list gives the first value and an empty list gives 0. Example:
// for values {5, 7, 9}, index 1 gives 7, while index -1 or 3 gives 5.
int ValueAt(void (*build)(ValueList&, int, int), int modelType, int index) {
    ValueList values;
    build(values, modelType, 0);
    if (values.empty())
        return 0;
    return index >= 0 && index < int(values.size()) ? values[size_t(index)] : values.front();
}

} // namespace

// A value outside a list selects nothing; storing no selection writes the list's first value.
CPropNormalizer::CPropNormalizer() : CPrintOptionPropPage(IDD_PROP_NORMALIZER) {
    BindOption(IDC_NORMALIZER_COLOR, "NR_CFCONT", OptionBindKind::Choice);
    BindOption(IDC_NORMALIZER_MONO, "NR_CFBINA", OptionBindKind::Choice);
    BindOption(IDC_NORMALIZER_JPEG, "NR_CFKJP", OptionBindKind::Check);
    BindOption(IDC_NORMALIZER_FILE, "NR_TEMPL", OptionBindKind::Choice);
    ReadControlsBeforeRefresh();
}

BOOL CPropNormalizer::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropNormalizer::FillChoiceLists() {
    FillColorCompressionList();
    FillMonoCompressionList();
    FillNormalizerFileList();
}

void CPropNormalizer::FillColorCompressionList() {
    CStringList texts;
    BuildChoiceList_NR_CFCONT(&texts, GetCurrentModelType());
    FillComboFromList(IDC_NORMALIZER_COLOR, texts);
}

void CPropNormalizer::FillMonoCompressionList() {
    CStringList texts;
    BuildChoiceList_NR_CFBINA(&texts, GetCurrentModelType());
    FillComboFromList(IDC_NORMALIZER_MONO, texts);
}

void CPropNormalizer::FillNormalizerFileList() {
    CStringList texts;
    BuildChoiceList_NR_TEMPL(&texts, GetCurrentModelType());
    FillComboFromList(IDC_NORMALIZER_FILE, texts);
}

int CPropNormalizer::GetColorCompressionValue(int index) const {
    return ValueAt(&BuildAllowedValues_NR_CFCONT, GetCurrentModelType(), index);
}

int CPropNormalizer::GetMonoCompressionValue(int index) const {
    return ValueAt(&BuildAllowedValues_NR_CFBINA, GetCurrentModelType(), index);
}

int CPropNormalizer::GetNormalizerFileValue(int index) const {
    return ValueAt(&BuildAllowedValues_NR_TEMPL, GetCurrentModelType(), index);
}

// Each list's index is its value: a value outside the list selects nothing.
void CPropNormalizer::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    // Overwrites what the base load left in each choice binding with the record's raw number,
    // which then serves as the box position.
    for (int id : {IDC_NORMALIZER_COLOR, IDC_NORMALIZER_MONO, IDC_NORMALIZER_FILE}) {
        OptionBinding* binding = FindBinding(id);
        binding->number = RecordNumber(m_record, binding->key);
    }
}

void CPropNormalizer::StoreControlsToRecord(ddb::CPrintOption* record) {
    // If the window exists and reading its controls fails, nothing is stored. Without a window,
    // the bindings' numbers as last loaded or set are used.
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    // Each position goes through ValueAt, so a position of -1 (nothing selected) stores the list's
    // first allowed value.
    SetRecordNumber(record, "NR_CFCONT", GetColorCompressionValue(FindBinding(IDC_NORMALIZER_COLOR)->number));
    SetRecordNumber(record, "NR_CFBINA", GetMonoCompressionValue(FindBinding(IDC_NORMALIZER_MONO)->number));
    SetRecordNumber(record, "NR_TEMPL", GetNormalizerFileValue(FindBinding(IDC_NORMALIZER_FILE)->number));
}

void CPropNormalizer::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPrintOptionPropPage::RefreshControlStates();
}

// The entries are refilled and renamed in place: the selected position stays, whatever its name.
void CPropNormalizer::RefreshFromCapabilities() {
    CPrintOptionPropSheet* sheet = Sheet();
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_NORMALIZER_FILE));
    // Without a sheet, with the sheet's catalogue flag clear, or without the box, the list keeps
    // its current entries.
    if (!sheet || !sheet->GetCatalogFlag() || !box)
        return;
    // The position is read before the refill and set back after it, so the same index stays
    // selected even though the refill replaces the entries.
    const int kept = box->GetCurSel();
    FillNormalizerFileList();
    box->SetCurSel(kept);
    ComboTarget<CComboBox> target(*box);
    // ComboTarget wraps the box so the sheet can write the catalogue's names for NR_TEMPL into the
    // entries already there.
    sheet->FillChoicesFromCatalog(&target, "NR_TEMPL", nullptr, 1);
}
