// The page base's defaults, RIP-type questions, colour-mode labels, tray and stock choices.

#include "helpers/ChoiceListHelpers.h"
#include "helpers/UnitConversion.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionmodel/StockSelection.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/OptionValueLabels.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdio>

namespace {

constexpr int kDefaultButtonId = 16985;

CString EntryAt(const CStringList& list, int index) {
    POSITION pos = index >= 0 ? list.FindIndex(index) : nullptr;
    return pos ? list.GetAt(pos) : CString();
}

int ValueOf(const ddb::CPrintOption* record, LPCTSTR key) {
    return atoi(GetJobOptionValueText(record, key));
}

// A record at its defaults whose options are the sheet's default template's.
ddb::CPrintOption MakeDefaultRecord() {
    ddb::CPrintOption defaults;
    defaults.ResetToDefaults();
    if (g_pPrintOptionSheet)
        defaults.m_block = g_pPrintOptionSheet->GetDefaultTemplate().m_block;
    // Only the option block comes from the default template; without a sheet the record keeps the
    // values ResetToDefaults gave it.
    return defaults;
}

// The value is written as decimal text, so a later ValueOf on the same key reads it back
// unchanged.
void SetValue(ddb::CPrintOption* record, LPCTSTR key, int value) {
    CString text;
    text.Format("%d", value);
    SetOptionValueText(record, text, key, 1);
}

} // namespace

// Colour modes and labels

void CPrintOptionPropPage::GetAllowedColorModes(std::vector<int>& out) const {
    // A second printer record makes the sheet's own colour-mode list take precedence; an empty
    // list from the sheet falls back to the model type's allowed values.
    CPrintOptionPropSheet* sheet = Sheet();
    if (sheet && sheet->GetSecondPrinterRecord()) {
        sheet->CopyColorModeList(&out);
        if (!out.empty())
            return;
    }
    BuildAllowedValues_CL_CMODE(out, GetCurrentModelType());
}

void CPrintOptionPropPage::GetColorModeLabels(CStringList& out) const {
    // With a second printer, one label is built per allowed code, so label i matches code i of
    // GetAllowedColorModes and the index from GetColorModeIndex can be used on this list.
    if (!Sheet() || !Sheet()->GetSecondPrinterRecord()) {
        BuildChoiceList_CL_CMODE(&out, GetCurrentModelType());
        return;
    }
    std::vector<int> codes;
    GetAllowedColorModes(codes);
    for (int code : codes)
        out.AddTail(GetValueLabel_CL_CMODE(code, GetCurrentModelType()));
}

// Returns the position of colorMode among the allowed codes. If it is absent and a second printer
// exists, the printer's own CL_CMODE is looked up instead, searching from the end. Example: codes
// {0,1,3}, colorMode 2, printer mode 1 gives 1. Anything still unmatched gives 0, the first entry.
int CPrintOptionPropPage::GetColorModeIndex(int colorMode) const {
    std::vector<int> codes;
    GetAllowedColorModes(codes);
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == colorMode)
            return int(i);
    const ddb::CPrintOption* printer = Sheet() ? Sheet()->GetPrinterRecord() : nullptr;
    if (Sheet() && Sheet()->GetSecondPrinterRecord() && printer) {
        const int printerMode = ValueOf(printer, "CL_CMODE");
        for (std::size_t i = codes.size(); i-- > 0;)
            if (codes[i] == printerMode)
                return int(i);
    }
    return 0;
}

// When the value is not among the scenes, found is set to 0 and index 0 is returned, so the first
// scene label is shown.
int CPrintOptionPropPage::GetRgbSceneIndex(int value, int* found) const {
    ValueList scenes;
    BuildAllowedValues_CL_RGBMD_Scene(scenes, GetCurrentModelType());
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == value) {
            if (found)
                *found = 1;
            return int(i);
        }
    if (found)
        *found = 0;
    return 0;
}

void CPrintOptionPropPage::GetRgbModeLabel(CString& out, int value) const {
    CStringList labels;
    // Values 4 to 7 are looked up in the scene list; every other value uses the CL_RGBMD choice
    // list and its choice index.
    if (value >= 4 && value <= 7) {
        BuildChoiceList_CL_RGBMD_Scene(&labels, GetCurrentModelType());
        out = EntryAt(labels, GetRgbSceneIndex(value, nullptr));
    } else {
        BuildChoiceList_CL_RGBMD(&labels, GetCurrentModelType());
        out = EntryAt(labels, GetChoiceIndex("CL_RGBMD", value));
    }
}

CString CPrintOptionPropPage::GetColorModeLabel(int colorMode) const {
    CStringList labels;
    GetColorModeLabels(labels);
    return EntryAt(labels, GetColorModeIndex(colorMode));
}

CString CPrintOptionPropPage::GetPrinterModeLabel(int value) const {
    CStringList labels;
    BuildChoiceList_CL_PMODE(&labels, GetCurrentModelType());
    return EntryAt(labels, GetChoiceIndex("CL_PMODE", value));
}

void CPrintOptionPropPage::ShowSelectedRipType(CWnd* staticControl) {
    // A null argument falls back to the page's own option control 17413; a control without a
    // window is left alone.
    CWnd* target = staticControl ? staticControl : GetOptionControl(17413);
    if (!target || !target->m_hWnd)
        return;
    // In sheet mode 1 the RIP type line is hidden rather than filled.
    if (Sheet() && Sheet()->GetSheetMode() == 1) {
        target->ShowWindow(SW_HIDE);
        return;
    }
    int ripMode = m_record ? ValueOf(m_record, "BS_RIPMODE") : 0;
    // A stored -1 is shown with the label of RIP mode 0.
    if (ripMode == -1)
        ripMode = 0;
    CString text;
    text.LoadString(18693);
    // The text is the loaded prefix string followed by the model's label for the RIP mode.
    target->SetWindowText(text + GetValueLabel_BS_RIPMODE(ripMode, GetCurrentModelType()));
}

// Model-dependent values

void CPrintOptionPropPage::CheckOptionAllowed(const CString& key) {
    if (!m_record || !Sheet())
        return;
    // Only a value the current model type and sheet colour mode do not allow is replaced, and only
    // for this key, with the default template's value.
    if (!IsOptionValueAllowed(m_record, key, GetCurrentModelType(), Sheet()->GetColorMode())) {
        const ddb::CPrintOption defaults = MakeDefaultRecord();
        CopyOptionValue(m_record, &defaults, key);
    }
}

void CPrintOptionPropPage::ResetModelState() {
    // Only listed items that have a non-empty model-type list naming the current model are
    // checked, so a model switch resets just those values.
    for (const PageInfoItem& item : GetPageInfoEntry().items)
        if (item.listed && !item.modelTypeList.IsEmpty() && IsModelTypeListed(item.modelTypeList))
            CheckOptionAllowed(item.key);
}

// Restore defaults

void CPrintOptionPropPage::CreateDefaultButton() {
    CPrintOptionPropSheet* sheet = Sheet();
    CPageListCtrl* list = sheet ? sheet->GetPageList() : nullptr;
    // The button is created once, and only after the page and the sheet's page list both have
    // windows, because its position is taken from their screen rectangles.
    if ((m_defaultButton && m_defaultButton->m_hWnd) || !list || !list->m_hWnd || !m_hWnd)
        return;
    CRect page;
    GetWindowRect(&page);
    CRect listRect;
    list->GetWindowRect(&listRect);
    CRect rect;
    // The button is 110 by 21 pixels, 6 pixels in from the page's left edge, with its bottom
    // GetDefaultButtonOffset above the bottom of the page list.
    rect.left = page.left + 6;
    rect.right = rect.left + 110;
    rect.bottom = listRect.bottom - GetDefaultButtonOffset();
    rect.top = rect.bottom - 21;
    CWnd* host = GetControlHost();
    (host && host->m_hWnd ? host : this)->ScreenToClient(&rect);
    CString caption;
    caption.LoadString(18557);
    m_defaultButton = std::make_unique<CButton>();
    m_defaultButton->Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, kDefaultButtonId);
    // The button takes the page's font so its caption matches the other controls.
    m_defaultButton->SendMessage(WM_SETFONT, WPARAM(SendMessage(WM_GETFONT)), TRUE);
}

void CPrintOptionPropPage::RestoreDefaults() {
    if (!m_record)
        return;
    // The defaults are the sheet's default template, not those of a fresh record.
    const ddb::CPrintOption defaults = MakeDefaultRecord();
    // Swapping the defaults in lets LoadControlsFromRecord and UpdateData(FALSE) put default
    // values into the controls without a separate path for them.
    const ddb::CPrintOption backup = *m_record;
    *m_record = defaults;
    LoadControlsFromRecord();
    const BOOL loaded = UpdateData(FALSE);
    // Whatever the exchange did, only the options the controls carry may change.
    *m_record = backup;
    if (!loaded)
        return;
    // Storing from the controls writes back only the values the page's controls hold; options this
    // page does not show keep their values from the backup.
    StoreToPageRecord();
    RefreshControlStates();
}

// The RIP type

BOOL CPrintOptionPropPage::AskRipStep(UINT messageId, const CString& first, const CString& second) {
    CString format;
    format.LoadString(messageId);
    CString text;
    text.Format(format, LPCTSTR(first), LPCTSTR(second));
    // The message format takes the two strings in order; OK gives TRUE and any other answer gives
    // FALSE.
    return ::AfxMessageBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK ? TRUE : FALSE;
}

BOOL CPrintOptionPropPage::ConfirmRipType(int value) {
    // Only RIP type 1 is checked; any other value, or a page without a record, is accepted as is.
    if (value != 1 || !m_record)
        return TRUE;
    // Labels are taken before any step changes the record, so each question names the value the
    // user had chosen.
    const CString colorLabel = GetColorModeLabel(ValueOf(m_record, "CL_CMODE"));
    const CString printerLabel = GetPrinterModeLabel(ValueOf(m_record, "CL_PMODE"));
    CString rgbLabel;
    GetRgbModeLabel(rgbLabel, ValueOf(m_record, "CL_RGBMD"));
    auto colorConflicts = [&] {
        const int mode = ValueOf(m_record, "CL_CMODE");
        return mode != 0 && mode != 1;
    };
    auto printerMode = [&] { return ValueOf(m_record, "CL_PMODE"); };
    auto takeFullColour = [&] {
        SetValue(m_record, "CL_CMODE", 1);
        if (Sheet())
            Sheet()->SetColorMode(1);
    };
    // A conflicting colour mode together with printer mode 4 or 5 is asked about once and both are
    // changed, so the two separate checks below then find nothing. Example: CL_CMODE 3 and
    // CL_PMODE 4 become 1 and 3 after a single question.
    if (colorConflicts() && (printerMode() == 4 || printerMode() == 5)) {
        // Cancelling returns FALSE at once; changes made by earlier steps stay in the record.
        if (!AskRipStep(18992, colorLabel, printerLabel))
            return FALSE;
        takeFullColour();
        SetValue(m_record, "CL_PMODE", 3);
        RefreshControlStates();
    }
    if (colorConflicts()) {
        if (!AskRipStep(18990, colorLabel, ""))
            return FALSE;
        takeFullColour();
        RefreshControlStates();
    }
    // Each step rereads the record. Once mode 4 has been changed to 3, the check for 5 fails, so
    // at most one question is asked here.
    for (int conflicting : {4, 5})
        if (printerMode() == conflicting) {
            if (!AskRipStep(18991, printerLabel, ""))
                return FALSE;
            SetValue(m_record, "CL_PMODE", 3);
            RefreshControlStates();
        }
    if (ValueOf(m_record, "CL_RGBMD") == 2) {
        if (!AskRipStep(18698, rgbLabel, ""))
            return FALSE;
        SetValue(m_record, "CL_RGBMD", 1);
        RefreshControlStates();
    }
    if (ValueOf(m_record, "OUT_INR") == 2) {
        if (!AskRipStep(19511, "", ""))
            return FALSE;
        SetValue(m_record, "OUT_INR", 0);
        RefreshControlStates();
    }
    return TRUE;
}

// Trays and stock

void CPrintOptionPropPage::FillTrayChoices(const CIOTList* devices, int deviceIndex, CComboBox* box,
                                           std::vector<int>* codes, int autoEntry, int manualFeed, int entry9,
                                           int labelStyle, int entry0, int entry24, CIOTDevice::TrayFilter filter,
                                           void* filterArgument, int entry25, int entry20) {
    // Does nothing without a combo box window. When the sheet supplies no tray list, the combo is
    // filled by FillTrayCombo with the same choices.
    if (!box || !box->m_hWnd)
        return;
    box->ResetContent();
    if (codes)
        codes->clear();
    const std::vector<int> trays = Sheet() ? Sheet()->GetTrayCodeList() : std::vector<int>();
    if (trays.empty()) {
        FillTrayCombo(devices, deviceIndex, box, codes, autoEntry, manualFeed, entry9, labelStyle, filter,
                      filterArgument, entry24, entry25, entry20);
        return;
    }
    // The sheet-list path needs codes, because the combo strings alone cannot be mapped back to
    // tray codes.
    if (!codes)
        return;
    // Each added string pushes its code, so codes[i] matches the i-th entry added.
    auto add = [&](int code, const CString& label) {
        box->AddString(label);
        codes->push_back(code);
    };
    // The order is: 20, then 24, then the sheet's trays, then 25. Trays 0, 9 and 5 appear only
    // when entry0, entry9 and manualFeed allow them.
    if (entry20)
        add(20, GetTrayLabel(20, 0, 1));
    if (entry24)
        add(24, GetTrayLabel(24, 0, 0));
    for (int code : trays) {
        if ((code == 0 && !entry0) || (code == 9 && !entry9) || (code == 5 && !manualFeed))
            continue;
        add(code, GetTrayLabel(code, 0, 0));
    }
    if (entry25)
        add(25, GetTrayLabel(25, 0, 0));
}

void CPrintOptionPropPage::GetStockLabel(CString& out, const ddb::StockSelection& selection) const {
    out.Empty();
    // A stock name wins over the tray. The tray name is used only for trays above 0.
    if (selection.stockName[0])
        out = selection.stockName;
    else if (selection.tray > 0)
        out = FormatTrayName(selection.tray);
    // A tray without a name of its own (not specified, automatic ...) leaves the attributes.
    if (out.IsEmpty())
        out.LoadString(18627);
}

void CPrintOptionPropPage::ChooseStock(CWnd*, ddb::StockSelection* selection, CString& label) {
    // Nothing changes when the controls fail to validate or no selection is given.
    if (!UpdateData(TRUE) || !selection)
        return;
    CString attributes;
    attributes.LoadString(18627);
    // Choosing the attributes entry clears the stock name, so GetStockLabel then falls back to the
    // tray or the attributes text.
    if (label == attributes)
        selection->stockName[0] = '\0';
}

void CPrintOptionPropPage::SetStaticIcon(CWnd* control, UINT iconId, int shared) {
    if (!control || !control->m_hWnd)
        return;
    // With a null instance the icon is loaded by resource id. LR_SHARED is set either way; shared
    // only decides whether the icon keeps its resource size (shared) or is scaled to the system's
    // default icon size.
    const HANDLE icon = ::LoadImage(nullptr, MAKEINTRESOURCE(WORD(iconId)), IMAGE_ICON, 0, 0,
                                    shared ? LR_SHARED : LR_DEFAULTSIZE | LR_SHARED);
    control->SendMessage(STM_SETICON, WPARAM(icon));
    control->ShowWindow(SW_SHOW);
}
