#pragma once
// The base of every option page: binds the page to the sheet's working record, moves values between
// the record and the controls at activation and when the page is left, and drives each control's
// layout, enabled and shown state from the page's items of the page-information table. A page
// binds each of its option controls once (BindOption); what is left for the page is what is its own.
//
// Page descriptions sometimes call a base service by another name; use the name on the right:
//   CreateLumpCheckButton -> CreateBulkEditButton       CreateForceWriteCheckBox -> CreateForceWriteBox
//   FindForceWriteCheckBox -> FindForceWriteBox         HasLumpCheckBoxes -> HasBulkEditButtons
//   HasForceWriteCheckBoxes -> HasForceWriteBoxes       IsItemShown -> ApplyItemRule
//   IsItemInEffect -> EvaluateItemRule                  GetTemplateValueOfKey -> GetDefaultOptionValue
//   EditStock -> ChooseStock                            GetStockDisplayText -> GetStockLabel
//   FillComboOfKey -> FillTrayChoices                   GetColorModeValues -> GetAllowedColorModes
//   BuildColorModeCodes -> GetAllowedColorModes         BuildColorModeLabels -> GetColorModeLabels
//   ConfirmColorModeAgainstRipType -> ConfirmColorModeRip      (also ConfirmColorModeForRipType)
//   ConfirmPrinterModeAgainstRipType -> ConfirmPrinterModeRip  (also ConfirmPrinterModeForRipType)
//   ConfirmRgbCorrectionForRipType -> ConfirmRgbModeRip        ConfirmRipTypeChange -> ConfirmRipType
//   ConfirmNoiseReductionAgainstRipType -> ConfirmNoiseReductionRip
//   ConfirmAuthAgainstFormRegistration -> ConfirmMergePrintOff
//   ConfirmFormRegistrationAgainstAuth -> ConfirmAuthenticationOff
//   FindRgbPhotoTypeIndex -> GetRgbSceneIndex           ResetOptionIfNotAllowed -> CheckOptionAllowed
//   ToDisplayUnit -> ConvertFromMillimetres             FromDisplayUnit -> ConvertToMillimetres
//   RoundDisplayLength, RoundToDisplayPrecision -> RoundToUnitPrecision
//   RoundHalfAwayFromZero -> RoundHalfAway              FormatDisplayLength -> FormatLengthText
//   SetRangeLabel -> SetRangeText                       FormatRangeMessage -> FormatRangeText
//   GetOptionChoiceIndex (page side) -> GetChoiceIndex  ConvertChoiceIndexToValue (page side) -> GetChoiceValue
//   FindItemIndexByControl -> FindItemIndex             SetPendingFocusControl -> SetPendingFocus
//   SetControlIcon -> SetStaticIcon                     StoreControlsToOwnRecord -> StoreToPageRecord
//   AfterReload -> OnReloaded                           SetSummaryDirty -> SetPendingDataFlag
//   FormatLengthRangeMessage -> FormatRangeText         SetLengthRangeLabel -> SetRangeText
//   GetStockDisplayName -> GetStockLabel                SelectStock -> ChooseStock
//   IsPageHookA -> OffersStockEntry
//   AfterColorModeChange -> CheckOptionAllowed("OT_IMGS")
//   AfterColorModeChanged -> ApplyBuildImposition (the build-option mode's steps, then the same check)
// of the sheet (PrintOptionPropSheet.h):
//   CurrentColorMode -> GetColorMode / SetColorMode     GetModelTrayCodes -> GetTrayCodeList
//   SetModelTrayFlags -> GetTrayFlag1 / GetTrayFlag2    GetCatalogTrays -> GetInstalledTrays
//   IsOptionInstalled -> IsInstalledOption              GetInstalledFinishers -> QueryFinisherOptions
//   GetLayoutKindChecked -> GetLayoutKindCheck          SetLayoutKindChecked -> SetLayoutKindCheck
//   GetCatalogValueText -> GetCatalogValue              ApplyCatalogChoices -> FillChoicesFromCatalog
// and of the multi-mode page (PropMultiModePage.h):
//   RegisterChildTemplates -> SetModeTemplates          CreateChildDialogs -> CreateModeChildren
//   SetModeIndex -> SetCurrentMode                      GetCurrentChild -> GetControlHost
//   GetChildDlgItem -> GetModeDlgItem                   ShowCurrentChildOnly -> ShowCurrentModeChild
//   AttachChildControls, BindChildControls -> AttachModeControls
//   DetachChildControls, UnbindChildControls -> DetachModeControls
//   InitChildControls, FillModeLists -> InitModeChild   ChooseModeIndex -> GetModeIndex
//   OnModeReloaded -> OnModeShown                       IsChildReloadedOnRefresh -> IsModeCapabilityDependent
//   GetChild -> GetModeChild                            ShowColorModeText -> UpdateModeTexts
//   UseOwnTemplate -> SetHostWindow(1)
//
// A page in short:
//     CPropMine::CPropMine() : CPrintOptionPropPage(IDD_PROP_MINE) {
//         BindOption(IDC_MINE_COPIES, "PG_NUMBR", OptionBindKind::Number).Bounds(1, 9999, 1);
//         BindOption(IDC_MINE_STORE_NONE, "SP_SPOPT", OptionBindKind::Radio, OutOfList::UnsetAsFirst);
//         BindOption(IDC_MINE_KIND, "SP_MEMOT", [this](std::vector<int>& codes, CStringList& labels) {
//             BuildAllowedValues_SP_MEMOT(codes, GetCurrentModelType());
//             BuildChoiceList_SP_MEMOT(&labels, GetCurrentModelType());
//         }, OutOfList::First).FromCatalog();            // the box and its codes, then the server's names
//         BindOption(IDC_MINE_TEMPLATE, "OUT_IMTE", OptionBindKind::Choice)
//             .Convert([](int v) { return v - 1; }, [](int v) { return v + 1; });   // stored one higher
//         ReadControlsBeforeRefresh();
//     }
//     BOOL CPropMine::OnInitDialog() { CPrintOptionPropPage::OnInitDialog(); return InitControlsFromRecord(); }
//     void CPropMine::LoadControlsFromRecord() {         // the base loads every binding
//         CPrintOptionPropPage::LoadControlsFromRecord();
//         LimitBoundEdit(m_nameEdit, 31);                 // a CPrintOptionPropEdit bound with DDX_Control
//     }

#include "optionvalues/PrinterDeviceList.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/ddx.h"
#include "sheet/PageInfoTable.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace ddb {
class CPrintOption;
class CJobInfo;
struct StockSelection;
} // namespace ddb
class CLumpCheckButton;
class CForceWriteCheckBoxManager;
class CPrintOptionPropEdit;
class CPrintOptionPropSheet;

// How a bound control shows its option's value.
enum class OptionBindKind {
    Text,   // an edit: the value text as it stands
    Number, // an edit: the integer value
    // A check box with the value as its check state: 1 ticks it, 2 ticks a two-state box too (which
    // reads back as 1), any other value clears it. Ticked stores 1, clear 0.
    Check,
    // A check box ticked for the value 1 only: any other value, 2 too, shows it clear. Stores as Check.
    CheckOnOne,
    Choice,   // a combo box: the list index of the value (GetChoiceIndex / GetChoiceValue)
    Length,   // an edit: a stored length in hundredths of a millimetre, shown in the sheet's unit
    Radio,    // a radio group, bound by its first button: the checked index is the value
    CodeList, // a list box or combo box beside a code list of the page: entry i shows the code at i
};

// What a radio group or a code-list box does with a value it has no entry for, and what it stores
// when nothing is selected (a value is "not in the list" when a code list lacks it, or, for a radio
// group, when it is negative).
enum class OutOfList {
    First,        // such a value shows the first entry; no selection stores the first code (radio: 0)
    Unselected,   // such a value selects nothing; no selection stores -1
    UnsetAsFirst, // -1 (not specified) shows the first entry, any other such value selects nothing;
                  // no selection stores -1
    FirstOrUnset, // as First, but an empty list (a model type without the choice) stores -1

    // Such a value selects nothing; no selection stores the first code (0 for an empty list).
    UnselectedStoresFirst,
};

// Fills a box's code list and its entries together: entry i of the box shows labels[i] and stands for
// codes[i].
using OptionCodeSource = std::function<void(std::vector<int>& codes, CStringList& labels)>;

// One option-backed control of a page: carries key, control id and conversion for load, store and
// data exchange. What a page declares once at BindOption, chained on the binding it returns:
//     BindOption(IDC_X, "OUT_IMTE", OptionBindKind::Choice).Convert(minusOne, plusOne);
//     BindOption(IDC_Y, "OUT_IDXSTF", source, OutOfList::FirstOrUnset).FromCatalog();
//     BindOption(IDC_Z, "PG_CSIZX", OptionBindKind::Length).Bounds(minMm, maxMm, fallbackMm);
struct OptionBinding {
    int controlId = 0;
    CString key;
    OptionBindKind kind = OptionBindKind::Text;
    OutOfList rule = OutOfList::First;       // Radio and CodeList only
    const std::vector<int>* codes = nullptr; // CodeList only: the page's code list, filled with its box
    // What the control exchanges (Radio, CodeList and Choice: the index in number).
    CString text;
    int number = 0;
    double length = 0;

    // Record value -> the value the control shows, and back (every kind but Text; a Length converts
    // the stored hundredths of a millimetre).
    std::function<int(int)> toShown;
    std::function<int(int)> toRecord;
    // CodeList: fills the binding's own code list and the box (FillBoundLists).
    OptionCodeSource source;
    std::shared_ptr<std::vector<int>> ownCodes;
    // The catalogue refill: the server's names replace the box's entries in place (RefreshFromCapabilities).
    CString catalogKey;
    // Radio, Choice and CodeList: what no selection stores, in place of the rule's answer.
    bool storesWhenUnselected = false;
    int whenUnselected = 0;
    // Nothing is stored while the control is absent (KeepWhenAbsent), or also while the code list is
    // empty (KeepWhenEmpty): the record keeps its value.
    bool keepsWhenAbsent = false;
    bool keepsWhenEmpty = false;
    // Number and Length: a record value outside [minimum, maximum] shows fallback. Length bounds are in
    // millimetres; a float edit takes them as its range, and -1 (not specified) lies above every bound.
    bool bounded = false;
    double minimum = 0;
    double maximum = 0;
    double fallback = 0;
    // The key has no option text (the option list leaves it out): its record field is read and written
    // as a number.
    bool recordField = false;

    OptionBinding& Convert(std::function<int(int)> recordToShown, std::function<int(int)> shownToRecord);
    OptionBinding& FromCatalog(LPCTSTR catalogueKey = nullptr);
    OptionBinding& StoreWhenUnselected(int value);
    OptionBinding& KeepWhenAbsent();
    OptionBinding& KeepWhenEmpty();
    OptionBinding& Bounds(double low, double high, double fallbackValue);
    OptionBinding& RecordField();

    // Radio and CodeList: the index that shows a record value, and the value that an index stores.
    int IndexOfValue(int value) const;
    int ValueOfIndex(int index) const;
    // The value of a record number as the control shows it (conversion, then bounds), and back.
    int Shown(int recordValue) const;
    int Stored(int shownValue) const;
};

class CPrintOptionPropPage : public CPropertyPage {
public:
    explicit CPrintOptionPropPage(UINT templateId);
    explicit CPrintOptionPropPage(const hv::DialogTemplate* inMemory);
    CPrintOptionPropPage(const CPrintOptionPropPage&) = delete;
    CPrintOptionPropPage& operator=(const CPrintOptionPropPage&) = delete;

    // The page's bindings, in the order they were made. A binding stays where it is while more are made.
    const std::deque<OptionBinding>& GetBindings() const { return m_bindings; }

    // Record binding.
    virtual void BindRecord();
    virtual void BindJob();
    ddb::CPrintOption* GetRecord() const { return m_record; }
    ddb::CJobInfo* GetJob() const { return m_job; }
    // Record -> the bound values (the base loads the bindings; a page adds its own members).
    virtual void LoadControlsFromRecord();
    // The bound values -> record.
    virtual void StoreControlsToRecord(ddb::CPrintOption* record);
    void StoreToPageRecord();
    virtual BOOL Validate() { return TRUE; }
    // Exchanges the controls into the page and stores them; FALSE keeps the user on the page.
    virtual BOOL ValidateAndStore();
    virtual void LoadControlData();

    // The usual end of a page's OnInitDialog, in one call: FillBoundLists, FillChoiceLists, LoadControlsFromRecord,
    // the members into the controls (FALSE when a control refuses), RefreshControlStates; TRUE.
    BOOL InitControlsFromRecord();
    // Fills the page's lists and their code lists; called by InitControlsFromRecord. Empty in the base.
    virtual void FillChoiceLists() {}

    // Page-information entry.
    void SetPageInfoEntry(const PageInfoEntry& entry) { m_entry = entry; }
    const PageInfoEntry& GetPageInfoEntry() const { return m_entry; }
    // The page's title in the sheet (and so in the page list) becomes the entry's caption.
    void SetTitleFromEntry();
    BOOL FindItemByControlId(PageInfoItem& out, int controlId) const;
    int FindItemIndex(const PageInfoEntry& entry, int controlId) const;
    CString GetItemKey(const PageInfoEntry& entry, int controlId) const;
    CString GetItemText(int controlId) const;

    // Items.
    // The refresh of the page: PrepareRefresh, then (ReadControlsBeforeRefresh) the controls into the
    // members, where a control that refuses its text stops the refresh; then each item control's state
    // and last the page's own step, RefreshPageStates. Not overridable, so that no page can skip the
    // stop: a page puts its own work into the two hooks (PrepareRefresh, RefreshPageStates).
    void RefreshControlStates();
    // TRUE when the last RefreshControlStates stopped because a control refused its text: the page's
    // members are older than the controls, and the page's own step did not run.
    BOOL RefreshStopped() const { return m_refreshStopped; }
    void RefreshStates() { RefreshControlStates(); }
    virtual void LayoutItem(const PageInfoItem& item, CWnd* control);
    virtual void EnableByAvailability(CWnd* control, const CString& key, const ddb::CPrintOption* record);
    void EnableItemControl(CWnd* control, BOOL enable);
    virtual BOOL IsJobKindListed(const CString& list) const;
    virtual BOOL IsColorModeListed(const CString& list) const;
    virtual BOOL IsModelTypeListed(const CString& list) const;
    virtual void ShowItemByModelType(const PageInfoItem& item, CWnd* control);
    virtual int EvaluateCondition(int ignored, const CString& condition) const;
    virtual int ApplyItemRule(const PageInfoItem& item, int pageId, CWnd* control, int followUp);
    virtual int EvaluateItemRule(int index, int pageId);
    virtual BOOL IsListedOptionChanged(const ddb::CPrintOption* record) const;
    virtual void MarkLinkedPagesVisited();
    virtual BOOL IsControlEnabled(int controlId) const;
    virtual void DisableAllControls();

    // Units and length texts.
    virtual double ConvertFromMillimetres(double value) const;
    virtual double ConvertToMillimetres(double value) const;
    virtual double RoundToUnitPrecision(double value) const;
    static double RoundHalfAway(double value);
    virtual void FormatLengthText(CString& out, double value, int withUnit) const;
    virtual void FormatRangeText(CString& out, UINT stringId, double first, double second) const;
    virtual void SetRangeText(CWnd* control, double minimum, double maximum, int withUnit);
    virtual void ApplyUnitToLabel(CWnd* control);

    // Choices and defaults.
    virtual int GetChoiceIndex(const CString& key, int value) const;
    virtual int GetChoiceValue(const CString& key, int index) const;
    virtual int GetDefaultOptionValue(const CString& key) const;
    BOOL IsOptionDifferentFromDefault(const CString& key) const;

    // Conflict confirmations: called with the value the user just chose, before the page takes it.
    // When the choice conflicts with another option the user is asked; OK changes the other option
    // in the page's record and refreshes (TRUE), any other answer changes nothing (FALSE).
    virtual BOOL ConfirmColorModeRip(int value);
    virtual BOOL ConfirmPrinterModeRip(int value);
    virtual BOOL ConfirmRgbModeRip(int value);
    virtual BOOL ConfirmNoiseReductionRip(int value);
    virtual BOOL ConfirmAuthenticationOff(int value);
    virtual BOOL ConfirmMergePrintOff(int value);
    // The spot-colour count against the spot-colour mode; accepting takes the offered CL_SPOTM.
    virtual BOOL ConfirmSpotColorConflict();
    // The page's record with what its controls hold now.
    virtual void StoreIntoRecordCopy(ddb::CPrintOption* record);

    virtual CWnd* GetControlHost() { return this; }
    virtual CWnd* GetOptionControl(int controlId);
    virtual CWnd* GetControlOwner(int) { return this; }
    virtual int GetCurrentModelType() const;
    BOOL IsEditMode() const;
    // The printer's capabilities changed or came in: the base refills the bound catalogue boxes; a page
    // that overrides it calls the base.
    virtual void RefreshFromCapabilities() { RefreshBoundCatalogues(); }
    virtual void RefreshFromCapabilitiesIfAny(int modelType, int* out);
    virtual void OnReloaded() {}

    // TRUE when the page's copies check box is shown while the copies count is not specified.
    virtual BOOL IsCopiesBoxUnset() { return FALSE; }
    // Gives every listed option of the page that the new printer model type does not allow the
    // default template's value.
    virtual void ResetModelState();
    // Focuses the control, or the next tab stop after it when it takes no focus itself.
    virtual void FocusOptionControl(int controlId);

    void SetModelChangedPending(BOOL pending) { m_modelChangedPending = pending; }
    BOOL IsModelChangedPending() const { return m_modelChangedPending; }
    void SetCapabilityRefreshPending(BOOL pending) { m_capabilityRefreshPending = pending; }
    void SetPageVisited(BOOL visited) { m_visited = visited; }
    BOOL IsPageVisited() const { return m_visited; }
    void SetCheckReloadFlag(int mode) { m_checkReload = mode; }
    int GetCheckReloadFlag() const { return m_checkReload; }
    void SetPendingDataFlag(int flag) { m_pendingData = flag; }
    int GetPendingDataFlag() const { return m_pendingData; }
    // Only a page with bulk-edit buttons forgets pending data.
    virtual void ClearPendingDataFlag() {
        if (HasBulkEditButtons())
            m_pendingData = 0;
    }
    BOOL IsLayoutPending() const { return m_layoutPending; }
    void SetLayoutPending(BOOL pending) { m_layoutPending = pending; }
    void SetHostWindow(INT_PTR host) { m_hostWindow = host; }
    INT_PTR GetHostWindow() const { return m_hostWindow; }

    // The control that gets the focus back after a refused page change; 0 for none.
    void SetPendingFocus(int controlId) { m_pendingFocus = controlId; }
    int GetPendingFocus() const { return m_pendingFocus; }
    void SetPendingFocusId(int controlId) { m_pendingFocus = controlId; }
    int GetPendingFocusId() const { return m_pendingFocus; }
    void ClearPendingFocusId() { m_pendingFocus = 0; }

    // Per-option check boxes: bulk-edit buttons (sheet modes 7, 8, 10) and force-write boxes (3, 4,
    // 11), one per item that asks for it, id = the option control's id + 200. The base creates them
    // from the items during the first refresh and keeps them in step with the record's force-write
    // flags or the bulk-edit registry; a page writes nothing for them.
    virtual void CreateBulkEditButton(const PageInfoItem& item, const CRect& controlRect);
    virtual void CreateForceWriteBox(int controlId, const CString& key, const CRect& controlRect);
    // For a control a page creates at run time.
    virtual void CreateCheckBoxesForControl(CWnd* control, const CString& key);
    virtual void GetCheckBoxRect(CRect& out, CWnd* control, int kind);
    virtual void ShiftControlDown(const PageInfoItem& item, CWnd* control);
    virtual void MoveControlForNote(CWnd* control);
    virtual void ShiftControlsForNote();
    virtual void CreateBoxColumnCaption();
    virtual void CreateNoteBand();
    // After an item rule: moves, shows or hides the item's box with its control.
    virtual void UpdateItemCheckBox(const PageInfoItem& item, CWnd* control, int action, int value);
    virtual void OnCheckBoxClicked(int boxId);
    // The force-write boxes into the record's force-write flags.
    virtual void StoreCheckBoxes(ddb::CPrintOption* record);
    virtual void StoreLayoutCheckBoxes();
    virtual void SetBuildRoleFlags(const PageInfoEntry& entry);
    virtual void ApplyBuildImposition();
    virtual void MergeBulkEditValues(ddb::CPrintOption* target, const ddb::CPrintOption* source);
    virtual void StoreTickedControlsToRecord(ddb::CPrintOption*) {}
    virtual void CopyTickedOptions(ddb::CPrintOption* target, const ddb::CPrintOption* source);
    // TRUE without boxes of that kind: a page outside the box modes edits every option.
    virtual BOOL IsBulkEditTicked(int controlId);
    virtual BOOL IsForceWriteTicked(int controlId);
    virtual BOOL IsFirstBulkEditTicked();
    virtual CWnd* GetBulkEditButtonOfControl(int controlId);
    // Only a box whose parent is the current control host.
    virtual CForceWriteCheckBoxManager* FindForceWriteBox(int boxId);
    virtual CForceWriteCheckBoxManager* FindCheckBoxById(int boxId);
    CLumpCheckButton* FindBulkEditButton(int boxId) const;
    void DeleteBulkEditButtons();
    void DeleteForceWriteBoxes();
    BOOL HasBulkEditButtons() const { return !m_bulkEditButtons.empty(); }
    BOOL HasForceWriteBoxes() const { return !m_forceWriteBoxes.empty(); }
    BOOL HasCheckBoxes() const { return HasBulkEditButtons() || HasForceWriteBoxes(); }
    BOOL IsForceWriteMode() const;
    BOOL IsForceWriteBoxWanted(int templateFlag, int commonFlag) const;
    BOOL IsForceWriteFlagNotOff(const CString& key) const;
    virtual BOOL HasRowList() { return FALSE; }
    virtual BOOL IsSelectedRowRequired() { return FALSE; }

    // Group captions: a group box's caption becomes a static of its own that can show the group's
    // state while the frame stays grey.
    virtual void DecorateGroupCaptions(int skipMultiMode, int skipStartPage);
    void SyncGroupCaptions();
    virtual BOOL IsGroupMember(const PageInfoItem& caption, const PageInfoItem& item, BOOL strict) const;
    virtual BOOL IsMultiModePage() const { return FALSE; }
    CWnd* GetGroupCaption(int controlId) const;
    // Help: the topic of the control at the request's point, shown as a popup.
    virtual BOOL OnHelpInfo(HELPINFO* info);
    int FindHelpId(const HELPINFO& info);

    // Defaults and the RIP type.
    virtual void CreateDefaultButton();
    virtual int GetDefaultButtonOffset() { return 0; }
    // The options that the page's controls carry take their defaults; every other option keeps its value.
    virtual void RestoreDefaults();
    // The user chose a RIP type: what APPE cannot go with is offered a change, one question at a time.
    virtual BOOL ConfirmRipType(int value);
    virtual void GetAllowedColorModes(std::vector<int>& out) const;
    virtual void GetColorModeLabels(CStringList& out) const;
    virtual int GetColorModeIndex(int colorMode) const;
    virtual int GetRgbSceneIndex(int value, int* found) const;
    virtual void GetRgbModeLabel(CString& out, int value) const;
    CString GetColorModeLabel(int colorMode) const;
    CString GetPrinterModeLabel(int value) const;
    virtual void ShowSelectedRipType(CWnd* staticControl = nullptr);
    // A value the model type does not allow takes the default template's value.
    virtual void CheckOptionAllowed(const CString& key);
    virtual void FillTrayChoices(const CIOTList* devices, int deviceIndex, CComboBox* box, std::vector<int>* codes,
                                 int autoEntry, int manualFeed, int entry9, int labelStyle, int entry0, int entry24,
                                 CIOTDevice::TrayFilter filter, void* filterArgument, int entry25, int entry20);
    virtual void GetStockLabel(CString& out, const ddb::StockSelection& selection) const;
    virtual void ChooseStock(CWnd* window, ddb::StockSelection* selection, CString& label);
    // Loads the icon resource into the static and shows it; the system's size unless shared is set.
    virtual void SetStaticIcon(CWnd* control, UINT iconId, int shared);
    // Whether the page's tray boxes get a trailing stock entry (code 25).
    virtual BOOL OffersStockEntry() { return FALSE; }

    ~CPrintOptionPropPage() override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The note band and its text stand white on grey; every other control keeps the usual colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);

protected:
    // The decorations of the check-box modes; null until the first refresh makes them.
    CStatic* GetBoxColumnFrame() const { return m_boxColumnFrame.get(); }
    CStatic* GetBoxColumnCaption() const { return m_boxColumnCaption.get(); }
    CStatic* GetNoteBand() const { return m_noteBand.get(); }
    int GetLowestBoxBottom() const { return m_lowestShiftedBottom; }
    void SetLowestBoxBottom(int bottom) { m_lowestShiftedBottom = bottom; }

    virtual void InitPage();
    // Before a refresh reads the controls: a page puts into them what the read should find. FALSE skips
    // this refresh altogether (a page whose controls cannot be read yet).
    virtual BOOL PrepareRefresh() { return TRUE; }
    // The page's own step of a refresh, after the item controls' states. It runs only when the read did
    // not stop, so the members it works from are what the controls show.
    virtual void RefreshPageStates() {}
    // One line per option control, in the constructor; the binding drives load, store and data
    // exchange. A control inside a mode child of a multi-mode page is bound the same way: the
    // binding exchanges with the child that holds the control. rule: Radio only (ignored otherwise).
    // Answers the binding, for the rules chained on it in the same statement.
    OptionBinding& BindOption(int controlId, LPCTSTR key, OptionBindKind kind, OutOfList rule = OutOfList::First);
    // A CodeList binding: codes is the page's own list (it must outlive the page), filled with the
    // box's entries by FillChoiceLists; entry i of the box stands for codes[i].
    OptionBinding& BindOption(int controlId, LPCTSTR key, const std::vector<int>& codes, OutOfList rule);
    // A CodeList binding that fills its box and codes itself (FillBoundLists), before FillChoiceLists.
    OptionBinding& BindOption(int controlId, LPCTSTR key, OptionCodeSource source, OutOfList rule);
    // The common code source: the key's allowed values for the page's model type (option 0), each shown
    // by its label.
    OptionCodeSource AllowedValuesSource(void (*allowed)(std::vector<int>&, int, int), CString (*label)(int, int));
    // The same entries, each standing for its position (a list whose option stores the position); the
    // source may give the labels alone.
    static OptionCodeSource PositionsOf(OptionCodeSource source);
    // The bound boxes with a code source: each is emptied and filled with the source's entries.
    void FillBoundLists();
    void FillBoundList(OptionBinding& binding);
    // The catalogue refill of every binding that asks for it (FromCatalog), while the sheet has a
    // catalogue: the selected position is kept, the server's names replace the entries in place.
    void RefreshBoundCatalogues();
    // The codes behind a CodeList binding's box (empty for an unknown id).
    const std::vector<int>& GetBoundCodes(int controlId) const;

    // The sheet, its mode (0 without a sheet) and its colour mode (-1 without a sheet).
    static CPrintOptionPropSheet* Sheet();
    int SheetMode() const;
    int ColorMode() const;
    // The user has just changed keyA; when keyB cannot stand with it the user is asked about the values
    // in shown (by default the page's record with what its controls hold). OK copies the offered keyB into
    // the page's record. Answers optionrules' kConflictNone (also without a sheet or record),
    // kConflictAccepted or kConflictRefused.
    int AskConflict(LPCTSTR keyA, LPCTSTR keyB);
    int AskConflict(LPCTSTR keyA, LPCTSTR keyB, ddb::CPrintOption& shown);
    // Record -> one binding, and (ReloadBinding) on into its control.
    void LoadBinding(OptionBinding& binding);
    void ReloadBinding(int controlId);
    OptionBinding* FindBinding(int controlId);
    const OptionBinding* FindBinding(int controlId) const;
    // The number a bound control exchanges: a check box's state, the selected index of a Choice, Radio or
    // CodeList binding, a Number edit's value. An id without a binding is the page's mistake: a debug
    // build stops on it; otherwise it answers -1 and takes nothing.
    int BoundNumber(int controlId) const;
    void SetBoundNumber(int controlId, int value);
    // The text a bound Text edit exchanges; the number form takes the value as decimal text. An id
    // without a binding: as for BoundNumber, with an empty text.
    const CString& BoundText(int controlId) const;
    void SetBoundText(int controlId, const CString& text);
    void SetBoundText(int controlId, int value);
    // The windows that hold a bound control: the page, or the mode children of a multi-mode page
    // (the current one first). Loading fills every one, storing reads the first.
    virtual void GetBindingHosts(int controlId, std::vector<CWnd*>& hosts);
    // Whether the store writes the binding's key: every binding here; a multi-mode page may keep the
    // keys of its hidden children.
    virtual BOOL IsBindingStored(const OptionBinding&) const { return TRUE; }
    void DoDataExchange(CDataExchange* pDX) override;

    // From the constructor: every refresh first reads the controls into the members (once they were
    // filled), so that the enabled states follow what the user sees; a control that refuses its
    // text stops the refresh.
    void ReadControlsBeforeRefresh() { m_readControlsOnRefresh = TRUE; }
    // Empties the combo box (in the control host) and adds the texts in order.
    void FillComboFromList(int controlId, const CStringList& texts);
    // Limits a bound edit to limit bytes and cuts the binding's loaded text to it (ClipToLimit);
    // nothing before the edit has a window.
    void LimitBoundEdit(CPrintOptionPropEdit& edit, int limit);

    ddb::CPrintOption* m_record = nullptr;
    ddb::CJobInfo* m_job = nullptr;

private:
    PageInfoEntry m_entry;
    std::deque<OptionBinding> m_bindings;
    CString m_title;
    BOOL m_visited = FALSE;
    BOOL m_modelChangedPending = FALSE;
    BOOL m_capabilityRefreshPending = TRUE;
    BOOL m_layoutPending = TRUE;
    BOOL m_controlsLoaded = TRUE;
    BOOL m_readControlsOnRefresh = FALSE;
    BOOL m_controlsFilled = FALSE; // the members went into the controls at least once
    BOOL m_refreshStopped = FALSE;
    int m_pendingData = 0;
    int m_checkReload = 0;
    int m_pendingFocus = 0;
    INT_PTR m_hostWindow = 0;

    // Steps around the whole refresh, the second also when the refresh was skipped or stopped (the
    // multi-mode page base's first refresh of a mode child). Only that page base sets them, as a friend:
    // no page can take part, so none can work after a stopped refresh.
    class RefreshHooks {
    public:
        virtual void BeginRefresh() = 0;
        virtual void EndRefresh() = 0;

    protected:
        ~RefreshHooks() = default;
    };
    friend class CPropMultiModePage;
    RefreshHooks* m_refreshHooks = nullptr;

    struct CaptionDecoration {
        std::unique_ptr<CStatic> caption;
        CWnd* owner = nullptr;
        int controlId = 0;
    };
    void RefreshItemStates(); // the refresh between the hooks' BeginRefresh and EndRefresh
    void ExchangeOne(CDataExchange* pDX, CWnd* host, OptionBinding& binding);
    CRect CaptionRect(CWnd* control, const CString& text);
    void ApplyBoxModeRefresh(const PageInfoItem& item, CWnd* control, const ddb::CPrintOption& shown);
    void LayoutCheckBoxes(const PageInfoItem& item, CWnd* control);
    CWnd* ItemBox(const PageInfoItem& item);
    void MoveControlBy(CWnd* control, int dx, int dy);
    BOOL AskRipStep(UINT messageId, const CString& first, const CString& second);

    std::vector<std::unique_ptr<CLumpCheckButton>> m_bulkEditButtons;
    std::vector<std::unique_ptr<CForceWriteCheckBoxManager>> m_forceWriteBoxes;
    std::unique_ptr<CStatic> m_boxColumnFrame;
    std::unique_ptr<CStatic> m_boxColumnCaption;
    std::unique_ptr<CStatic> m_noteBand;
    std::unique_ptr<CStatic> m_noteText;
    std::unique_ptr<CButton> m_defaultButton;
    std::vector<CaptionDecoration> m_captions;
    BOOL m_captionsDecorated = FALSE;
    int m_lowestShiftedBottom = 0;
    CBrush m_greyBrush{RGB(130, 130, 130)};
};
