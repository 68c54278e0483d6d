// The page base's bindings: how each bound control loads from and stores to the record, exchanges
// with its control, and fills its box.

#include "sheet/PrintOptionPropPage.h"

#include "controls/NumberEdits.h"
#include "controls/OptionEdits.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionvalues/ServerCatalog.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Stored lengths are hundredths of a millimetre.
constexpr double kLengthScale = 100.0;

// Compares the window's class name with WC_LISTBOX without regard to case; FillBoundList and
// ExchangeBinding use the answer to choose between list-box and combo-box messages and DDX calls,
// and a null handle counts as a combo box.
bool IsListBox(HWND control) {
    char className[32] = {};
    ::GetClassName(control, className, int(sizeof className));
    return CString(className).CompareNoCase(WC_LISTBOX) == 0;
}

// A bound length edit of the float kind, for its range and its exact values at the range's ends.
CPrintOptFloatEdit* FloatEditOf(CWnd* host, int controlId) {
    // FromHandlePermanent answers only with an MFC object already attached to the window, so an
    // edit that was never subclassed as a CPrintOptFloatEdit gives null here and its binding falls
    // back to the plain DDX path in ExchangeOne.
    HWND control = host && host->m_hWnd ? ::GetDlgItem(host->m_hWnd, controlId) : nullptr;
    return control ? dynamic_cast<CPrintOptFloatEdit*>(CWnd::FromHandlePermanent(control)) : nullptr;
}

// The binding behind a bound-value accessor's id. A page that asks for the value of a control it never
// bound has a wrong id or a missing binding, which the accessor's neutral answer would hide: a debug
// build stops here and names the id.
template <class Binding> Binding* Bound(Binding* binding, [[maybe_unused]] int controlId) {
#ifndef NDEBUG
    // Only debug builds check; a release build returns the null binding and the accessor gives its
    // neutral answer of -1, an empty string or no change.
    if (!binding) {
        std::fprintf(stderr, "no binding for the bound value of control %d\n", controlId);
        assert(binding && "bound value of a control without a binding");
    }
#endif
    return binding;
}

} // namespace

// The binding's own rules

OptionBinding& OptionBinding::Convert(std::function<int(int)> recordToShown, std::function<int(int)> shownToRecord) {
    // Shown applies toShown on load and Stored applies toRecord on store; an empty function leaves
    // the value unchanged, so a binding without Convert keeps record and shown values equal.
    toShown = std::move(recordToShown);
    toRecord = std::move(shownToRecord);
    return *this;
}

OptionBinding& OptionBinding::FromCatalog(LPCTSTR catalogueKey) {
    // A null name falls back to the binding's own key; RefreshBoundCatalogues skips bindings whose
    // catalogKey is empty, so calling this is what opts a binding in.
    catalogKey = catalogueKey ? CString(catalogueKey) : key;
    return *this;
}

OptionBinding& OptionBinding::StoreWhenUnselected(int value) {
    // ValueOfIndex and the Choice store path return this value in place of a list lookup when
    // nothing is selected (index below zero).
    storesWhenUnselected = true;
    whenUnselected = value;
    return *this;
}

// StoreControlsToRecord then skips the binding while no host holds its control, so the record
// keeps its existing value.
OptionBinding& OptionBinding::KeepWhenAbsent() {
    keepsWhenAbsent = true;
    return *this;
}

OptionBinding& OptionBinding::KeepWhenEmpty() {
    // Implies KeepWhenAbsent, and also skips storing while the binding's code list is empty.
    keepsWhenAbsent = true;
    keepsWhenEmpty = true;
    return *this;
}

// For a Number binding the limits and fallback are shown numbers checked by Shown; for a Length
// binding LoadBinding reads them as millimetres, converts them to the unit and hands them to the
// float edit.
OptionBinding& OptionBinding::Bounds(double low, double high, double fallbackValue) {
    bounded = true;
    minimum = low;
    maximum = high;
    fallback = fallbackValue;
    return *this;
}

OptionBinding& OptionBinding::RecordField() {
    recordField = true;
    return *this;
}

int OptionBinding::Shown(int recordValue) const {
    const int shown = toShown ? toShown(recordValue) : recordValue;
    // Only Number bindings are range-checked here, after conversion: with Bounds(1, 999, 1) a
    // record value of 0 shows as 1, and so does 1000. Length bindings pass through and are checked
    // in LoadBinding.
    if (bounded && kind == OptionBindKind::Number && (shown < minimum || shown > maximum))
        return int(fallback);
    return shown;
}

int OptionBinding::Stored(int shownValue) const {
    return toRecord ? toRecord(shownValue) : shownValue;
}

// Maps a record value to the position DDX uses. A radio group takes the value itself as the button
// index; a code list takes the position of the first equal code. With codes {10, 20, 30}, 20 gives
// 1; 25 gives -1, or 0 under First or FirstOrUnset; UnsetAsFirst turns only -1 into 0.
int OptionBinding::IndexOfValue(int value) const {
    int index = -1;
    if (kind == OptionBindKind::Radio) {
        if (value >= 0)
            index = value;
    } else if (codes) {
        for (std::size_t i = 0; i < codes->size() && index < 0; ++i)
            if ((*codes)[i] == value)
                index = int(i);
    }
    if (index >= 0)
        return index;
    if (rule == OutOfList::First || rule == OutOfList::FirstOrUnset || (rule == OutOfList::UnsetAsFirst && value == -1))
        return 0;
    return -1;
}

// The inverse of IndexOfValue, for storing. With codes {10, 20, 30}, index 2 gives 30; index -1
// gives whenUnselected if StoreWhenUnselected was set, else 10 under First, UnselectedStoresFirst
// or FirstOrUnset, else -1. A radio group stores the index itself and falls back to 0 or -1 the
// same way.
int OptionBinding::ValueOfIndex(int index) const {
    if (index < 0 && storesWhenUnselected)
        return whenUnselected;
    const bool first = rule == OutOfList::First || rule == OutOfList::UnselectedStoresFirst;
    if (kind == OptionBindKind::Radio) {
        if (index >= 0)
            return index;
        return first || rule == OutOfList::FirstOrUnset ? 0 : -1;
    }
    const std::size_t count = codes ? codes->size() : 0;
    if (index >= 0 && std::size_t(index) < count)
        return (*codes)[std::size_t(index)];
    if (count && (first || rule == OutOfList::FirstOrUnset))
        return codes->front();
    // An empty list has no first code: 0, as the pages' list helpers answer, unless the rule says -1.
    return first ? 0 : -1;
}

// Binding

OptionBinding& CPrintOptionPropPage::BindOption(int controlId, LPCTSTR key, OptionBindKind kind, OutOfList rule) {
    // Each call appends a new binding without checking the id; FindBinding returns the first
    // match, so a second binding for the same control is loaded and stored by the loops but never
    // reached by the id accessors. The returned reference is what the rule setters chain onto.
    OptionBinding binding;
    binding.controlId = controlId;
    binding.key = key;
    binding.kind = kind;
    binding.rule = rule;
    m_bindings.push_back(std::move(binding));
    return m_bindings.back();
}

OptionBinding& CPrintOptionPropPage::BindOption(int controlId, LPCTSTR key, const std::vector<int>& codes,
                                                OutOfList rule) {
    OptionBinding& binding = BindOption(controlId, key, OptionBindKind::CodeList, rule);
    // Only the address is kept, so the caller's vector has to outlive the page's use of the
    // binding.
    binding.codes = &codes;
    return binding;
}

OptionBinding& CPrintOptionPropPage::BindOption(int controlId, LPCTSTR key, OptionCodeSource source, OutOfList rule) {
    OptionBinding& binding = BindOption(controlId, key, OptionBindKind::CodeList, rule);
    binding.source = std::move(source);
    // Held apart from the binding, so that the list stays where it is while more bindings are made.
    binding.ownCodes = std::make_shared<std::vector<int>>();
    // codes aims at the shared vector that FillBoundList refills from source, so IndexOfValue and
    // ValueOfIndex see each refill.
    binding.codes = binding.ownCodes.get();
    return binding;
}

OptionCodeSource CPrintOptionPropPage::AllowedValuesSource(void (*allowed)(std::vector<int>&, int, int),
                                                           CString (*label)(int, int)) {
    // The model type is read each time the list is filled, not when the binding is made, so a
    // refill after a model change gives that model's codes; each code gets one label from
    // label(code, modelType).
    return [this, allowed, label](std::vector<int>& codes, CStringList& labels) {
        const int modelType = GetCurrentModelType();
        allowed(codes, modelType, 0);
        for (int code : codes)
            labels.AddTail(label(code, modelType));
    };
}

OptionCodeSource CPrintOptionPropPage::PositionsOf(OptionCodeSource source) {
    // Runs the wrapped source for its labels, then replaces the codes with positions 0 to n-1, n
    // being the label count: with three labels the record stores 0, 1 or 2 whatever codes the
    // source gave.
    return [source = std::move(source)](std::vector<int>& codes, CStringList& labels) {
        source(codes, labels);
        codes.resize(std::size_t(labels.GetCount()));
        for (std::size_t i = 0; i < codes.size(); ++i)
            codes[i] = int(i);
    };
}

OptionBinding* CPrintOptionPropPage::FindBinding(int controlId) {
    // Shares the lookup with the const overload; the cast only removes the const that the
    // forwarding added.
    return const_cast<OptionBinding*>(std::as_const(*this).FindBinding(controlId));
}

const OptionBinding* CPrintOptionPropPage::FindBinding(int controlId) const {
    // Linear search by control id; the first binding with that id wins.
    for (const OptionBinding& binding : m_bindings)
        if (binding.controlId == controlId)
            return &binding;
    return nullptr;
}

int CPrintOptionPropPage::BoundNumber(int controlId) const {
    const OptionBinding* binding = Bound(FindBinding(controlId), controlId);
    // -1 stands for a missing binding in a release build.
    return binding ? binding->number : -1;
}

void CPrintOptionPropPage::SetBoundNumber(int controlId, int value) {
    if (OptionBinding* binding = Bound(FindBinding(controlId), controlId))
        binding->number = value;
}

const CString& CPrintOptionPropPage::BoundText(int controlId) const {
    // A function-local static gives the missing-binding case something to return by reference.
    static const CString none;
    const OptionBinding* binding = Bound(FindBinding(controlId), controlId);
    return binding ? binding->text : none;
}

void CPrintOptionPropPage::SetBoundText(int controlId, const CString& text) {
    if (OptionBinding* binding = Bound(FindBinding(controlId), controlId))
        binding->text = text;
}

void CPrintOptionPropPage::SetBoundText(int controlId, int value) {
    CString text;
    text.Format("%d", value);
    SetBoundText(controlId, text);
}

const std::vector<int>& CPrintOptionPropPage::GetBoundCodes(int controlId) const {
    static const std::vector<int> none;
    // Unlike the other accessors this one does not go through Bound, so an unbound id quietly
    // yields an empty list, as does a binding without codes.
    const OptionBinding* binding = FindBinding(controlId);
    return binding && binding->codes ? *binding->codes : none;
}

void CPrintOptionPropPage::GetBindingHosts(int controlId, std::vector<CWnd*>& hosts) {
    // Here the page is the only host, and only while its window has a child with that id. An empty
    // answer makes DoDataExchange and ReloadBinding skip the binding and makes a KeepWhenAbsent
    // binding skip storing.
    if (m_hWnd && ::GetDlgItem(m_hWnd, controlId))
        hosts.push_back(this);
}

// Lists

void CPrintOptionPropPage::FillComboFromList(int controlId, const CStringList& texts) {
    // Clears the combo box and adds the texts in list order; a missing control leaves nothing to
    // fill.
    CWnd* control = GetOptionControl(controlId);
    if (!control)
        return;
    ::SendMessage(control->m_hWnd, CB_RESETCONTENT, 0, 0);
    for (POSITION pos = texts.GetHeadPosition(); pos != nullptr;)
        ::SendMessage(control->m_hWnd, CB_ADDSTRING, 0, LPARAM(LPCTSTR(texts.GetNext(pos))));
}

void CPrintOptionPropPage::FillBoundList(OptionBinding& binding) {
    // Only bindings made with an OptionCodeSource have a source and ownCodes; bindings on
    // caller-held codes or without a list are left alone.
    if (!binding.source || !binding.ownCodes)
        return;
    // The codes are cleared before the source runs, so a source that appends starts from an empty
    // list; the labels are made once and copied into every host's box.
    binding.ownCodes->clear();
    CStringList labels;
    binding.source(*binding.ownCodes, labels);
    std::vector<CWnd*> hosts;
    GetBindingHosts(binding.controlId, hosts);
    for (CWnd* host : hosts) {
        HWND box = ::GetDlgItem(host->m_hWnd, binding.controlId);
        // The class is checked for each box, so the same labels go into a list box with LB_
        // messages and into a combo box with CB_ messages.
        const bool list = IsListBox(box);
        ::SendMessage(box, list ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
        for (POSITION pos = labels.GetHeadPosition(); pos != nullptr;)
            ::SendMessage(box, list ? LB_ADDSTRING : CB_ADDSTRING, 0, LPARAM(LPCTSTR(labels.GetNext(pos))));
    }
}

void CPrintOptionPropPage::FillBoundLists() {
    for (OptionBinding& binding : m_bindings)
        FillBoundList(binding);
}

void CPrintOptionPropPage::RefreshBoundCatalogues() {
    CPrintOptionPropSheet* sheet = Sheet();
    // Nothing is refreshed unless the sheet has its catalogue flag set.
    if (!sheet || !sheet->GetCatalogFlag())
        return;
    for (OptionBinding& binding : m_bindings) {
        CWnd* control = binding.catalogKey.IsEmpty() ? nullptr : GetOptionControl(binding.controlId);
        if (!control || !control->m_hWnd)
            continue;
        // A box the page holds as its own control (DDX_Control) is used as it is: a window takes one object.
        CComboBox attached;
        auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(control->m_hWnd));
        if (!box) {
            // Otherwise a temporary CComboBox borrows the handle and is detached at the end of the
            // pass, so its destructor does not destroy the page's control.
            attached.Attach(control->m_hWnd);
            box = &attached;
        }
        // The position is kept, not the value: the catalogue's names replace the entries in place.
        const int kept = box->GetCurSel();
        // FillBoundList restores the codes and default labels first, the kept position is selected
        // again, and then the catalogue writes its names over those entries.
        FillBoundList(binding);
        box->SetCurSel(kept);
        ComboTarget<CComboBox> target(*box);
        sheet->FillChoicesFromCatalog(&target, binding.catalogKey, nullptr, 1);
        if (box == &attached)
            attached.Detach();
    }
}

void CPrintOptionPropPage::LimitBoundEdit(CPrintOptionPropEdit& edit, int limit) {
    if (!edit.m_hWnd)
        return;
    edit.SetLimitText(UINT(limit));
    // The binding is found through the edit's control id, so an edit without a binding only gets
    // the new limit.
    if (OptionBinding* binding = FindBinding(::GetDlgCtrlID(edit.m_hWnd)))
        edit.ClipToLimit(binding->text);
}

// Code lists are filled before LoadControlsFromRecord because CodeList bindings turn record values
// into positions within their codes; UpdateData(FALSE) then pushes the values into the controls. A
// failed exchange returns FALSE before control states are refreshed.
BOOL CPrintOptionPropPage::InitControlsFromRecord() {
    FillBoundLists();
    FillChoiceLists();
    LoadControlsFromRecord();
    if (!UpdateData(FALSE))
        return FALSE;
    RefreshControlStates();
    return TRUE;
}

// Load and store

void CPrintOptionPropPage::LoadControlsFromRecord() {
    // Without a record the bindings keep whatever values they held.
    if (!m_record)
        return;
    for (OptionBinding& binding : m_bindings)
        LoadBinding(binding);
}

void CPrintOptionPropPage::LoadBinding(OptionBinding& binding) {
    if (!m_record)
        return;
    CString text = GetJobOptionValueText(m_record, binding.key);
    // A record-field binding reads the integer field instead, formatted as text so the same
    // parsing below serves both.
    if (binding.recordField)
        text.Format("%d", GetOptionInt(m_record, binding.key));
    switch (binding.kind) {
    case OptionBindKind::Text:
        binding.text = text;
        break;
    case OptionBindKind::Number:
    case OptionBindKind::Check:
        // atoi gives 0 for text that is not a number, and Check keeps any number as it is, so a 2
        // reaches DDX_Check unchanged.
        binding.number = binding.Shown(atoi(text));
        break;
    case OptionBindKind::CheckOnOne:
        // Only a shown value of exactly 1 ticks the box: 2 or -1 load as 0.
        binding.number = binding.Shown(atoi(text)) == 1 ? 1 : 0;
        break;
    case OptionBindKind::Choice:
        binding.number = GetChoiceIndex(binding.key, binding.Shown(atoi(text)));
        break;
    case OptionBindKind::Length: {
        if (!binding.bounded) {
            // Record values are hundredths of a millimetre: 2540 becomes 25.4 mm before conversion
            // to the shown unit and rounding to its precision.
            binding.length = RoundToUnitPrecision(ConvertFromMillimetres(binding.Shown(atoi(text)) / kLengthScale));
            break;
        }
        // Read unsigned: -1 (not specified) lies above every bound.
        const double stored = double(std::uint32_t(std::int32_t(binding.Shown(atoi(text)))));
        // Bounds and fallback are in millimetres, not hundredths. The value is tested against the
        // rounded range; the edit also gets the unrounded values at the ends so its GetValue can
        // give them back exactly.
        const double low = RoundToUnitPrecision(ConvertFromMillimetres(binding.minimum));
        const double high = RoundToUnitPrecision(ConvertFromMillimetres(binding.maximum));
        std::vector<CWnd*> hosts;
        GetBindingHosts(binding.controlId, hosts);
        for (CWnd* host : hosts)
            if (CPrintOptFloatEdit* edit = FloatEditOf(host, binding.controlId)) {
                edit->m_dValueAtMin = ConvertFromMillimetres(binding.minimum);
                edit->m_dValueAtMax = ConvertFromMillimetres(binding.maximum);
                edit->m_dMin = low;
                edit->m_dMax = high;
            }
        const double shown = RoundToUnitPrecision(ConvertFromMillimetres(stored / kLengthScale));
        // Testing the rounded value lets a stored length that rounds onto a limit count as in
        // range; anything outside, including -1 read as 4294967295 hundredths, shows the fallback.
        binding.length = shown < low || shown > high ? ConvertFromMillimetres(binding.fallback) : shown;
        break;
    }
    case OptionBindKind::Radio:
    case OptionBindKind::CodeList:
        // Radio groups and code lists hold a position, worked out by IndexOfValue after
        // conversion.
        binding.number = binding.IndexOfValue(binding.Shown(atoi(text)));
        break;
    }
}

// Reloads one binding from the record and pushes it into its own controls only, leaving edits in
// other controls untouched; an unknown id does nothing.
void CPrintOptionPropPage::ReloadBinding(int controlId) {
    OptionBinding* binding = FindBinding(controlId);
    if (!binding)
        return;
    LoadBinding(*binding);
    std::vector<CWnd*> hosts;
    GetBindingHosts(controlId, hosts);
    for (CWnd* host : hosts) {
        CDataExchange exchange(host, FALSE);
        ExchangeOne(&exchange, host, *binding);
    }
}

// Writes every stored binding into record, which need not be m_record: SyncGroupCaptions passes a
// copy to see what the controls would produce.
void CPrintOptionPropPage::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    std::vector<CWnd*> hosts;
    for (const OptionBinding& binding : m_bindings) {
        if (!IsBindingStored(binding))
            continue;
        if (binding.keepsWhenAbsent) {
            hosts.clear();
            GetBindingHosts(binding.controlId, hosts);
            // An empty code list counts only when KeepWhenEmpty was set; the host list is rebuilt
            // for each such binding.
            if (hosts.empty() || (binding.keepsWhenEmpty && binding.codes && binding.codes->empty()))
                continue;
        }
        CString text;
        switch (binding.kind) {
        case OptionBindKind::Text:
            text = binding.text;
            break;
        case OptionBindKind::Number:
            // With Convert(x / 10, x * 10), a shown 5 is stored as 50.
            text.Format("%d", binding.Stored(binding.number));
            break;
        case OptionBindKind::Check:
        case OptionBindKind::CheckOnOne:
            // Anything but 1, such as an indeterminate 2, is stored as 0.
            text.Format("%d", binding.Stored(binding.number == 1 ? 1 : 0));
            break;
        case OptionBindKind::Choice:
            // An unselected combo (index -1) stores whenUnselected if StoreWhenUnselected was set;
            // otherwise GetChoiceValue maps the index.
            text.Format("%d", binding.Stored(binding.number < 0 && binding.storesWhenUnselected
                                                 ? binding.whenUnselected
                                                 : GetChoiceValue(binding.key, binding.number)));
            break;
        case OptionBindKind::Radio:
        case OptionBindKind::CodeList:
            text.Format("%d", binding.Stored(binding.ValueOfIndex(binding.number)));
            break;
        // A shown 25.4 mm goes back as 2540 hundredths after rounding.
        case OptionBindKind::Length:
            // The option text of a length is in millimetres: the stored number goes in as it is.
            if (const ddb::OptionKeyInfo* info = ddb::FindOptionKey(LPCTSTR(binding.key)))
                ddb::SetOptionNumber(
                    *record, *info,
                    binding.Stored(int(RoundHalfAway(ConvertToMillimetres(binding.length) * kLengthScale))));
            // Skips the text write below, so recordField has no effect on a length and a key
            // unknown to FindOptionKey stores nothing.
            continue;
        }
        // Record-field bindings write the integer back through SetOptionInt, reading it out of the
        // text just formatted.
        if (binding.recordField)
            SetOptionInt(record, binding.key, atoi(text));
        else
            SetOptionValueText(record, text, binding.key, 1);
    }
}

// Data exchange

namespace {

// One DDX call per kind, on pDX->m_pDlgWnd, the host whose control is exchanged; Check and
// CheckOnOne share DDX_Check, and Choice is treated as a combo box.
void ExchangeBinding(CDataExchange* pDX, OptionBinding& binding) {
    switch (binding.kind) {
    case OptionBindKind::Text:
        DDX_Text(pDX, binding.controlId, binding.text);
        break;
    case OptionBindKind::Number:
        DDX_Text(pDX, binding.controlId, binding.number);
        break;
    case OptionBindKind::Check:
    case OptionBindKind::CheckOnOne:
        DDX_Check(pDX, binding.controlId, binding.number);
        break;
    case OptionBindKind::Choice:
        DDX_CBIndex(pDX, binding.controlId, binding.number);
        break;
    case OptionBindKind::Length:
        DDX_Text(pDX, binding.controlId, binding.length);
        break;
    case OptionBindKind::Radio:
        DDX_Radio(pDX, binding.controlId, binding.number);
        break;
    case OptionBindKind::CodeList:
        // The class is checked in the exchange's own dialog, which may be a mode child rather than
        // the page.
        if (IsListBox(::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, binding.controlId)))
            DDX_LBIndex(pDX, binding.controlId, binding.number);
        else
            DDX_CBIndex(pDX, binding.controlId, binding.number);
        break;
    }
}

} // namespace

void CPrintOptionPropPage::ExchangeOne(CDataExchange* pDX, CWnd* host, OptionBinding& binding) {
    // Only a bounded Length whose control really is a CPrintOptFloatEdit takes the path below;
    // every other binding uses the plain DDX of its kind.
    CPrintOptFloatEdit* edit =
        binding.kind == OptionBindKind::Length && binding.bounded ? FloatEditOf(host, binding.controlId) : nullptr;
    if (!edit) {
        ExchangeBinding(pDX, binding);
        return;
    }
    // A bounded length shows the unit's precision and reads back the exact limits at the range's ends.
    if (pDX->m_bSaveAndValidate) {
        binding.length = edit->GetValue();
    } else {
        CString text;
        FormatLengthText(text, binding.length, 0);
        edit->SetWindowText(text);
    }
}

// On loading, every host's control receives the binding's value; on saving, only the first host is
// read, so with several hosts the first one decides.
void CPrintOptionPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    std::vector<CWnd*> hosts;
    for (OptionBinding& binding : m_bindings) {
        hosts.clear();
        GetBindingHosts(binding.controlId, hosts);
        for (CWnd* host : hosts) {
            CDataExchange inChild(host, pDX->m_bSaveAndValidate);
            // A control of a mode child: the child is the dialog of this exchange.
            ExchangeOne(host == pDX->m_pDlgWnd ? pDX : &inChild, host, binding);
            if (pDX->m_bSaveAndValidate)
                break;
        }
    }
    // m_controlsFilled records that the controls have been loaded at least once.
    if (!pDX->m_bSaveAndValidate)
        m_controlsFilled = TRUE;
}

// Sheet services

int CPrintOptionPropPage::AskConflict(LPCTSTR keyA, LPCTSTR keyB) {
    // Builds a throwaway record from the current controls and checks it against the default
    // template.
    ddb::CPrintOption shown;
    StoreIntoRecordCopy(&shown);
    return AskConflict(keyA, keyB, shown);
}

// With no sheet or no record the answer is kConflictNone and nothing is checked. Only an accepted
// answer changes m_record, and then only keyB's value, copied from shown.
int CPrintOptionPropPage::AskConflict(LPCTSTR keyA, LPCTSTR keyB, ddb::CPrintOption& shown) {
    CPrintOptionPropSheet* sheet = Sheet();
    if (!sheet || !m_record)
        return optionrules::kConflictNone;
    const int answer = CheckOptionConflict(&shown, &sheet->GetDefaultTemplate(), keyA, keyB, GetCurrentModelType(),
                                           sheet->GetSheetMode(), TRUE);
    if (answer == optionrules::kConflictAccepted)
        CopyOptionValue(m_record, &shown, keyB);
    return answer;
}
