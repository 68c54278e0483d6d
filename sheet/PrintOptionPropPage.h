#pragma once
// The base of every option page: binds the page to the sheet's working record, moves values between
// the record and the controls at activation and when the page is left, and drives each control's
// layout, enabled and shown state from the page's items of the page-information table. A page
// binds each of its option controls once (BindOption); what is left for the page is what is its own.

#include "platform/ui/afxwin.h"
#include "platform/ui/ddx.h"
#include "sheet/PageInfoTable.h"

#include <vector>

namespace ddb {
class CPrintOption;
class CJobInfo;
} // namespace ddb

// How a bound control shows its option's value.
enum class OptionBindKind {
    Text,   // an edit: the value text as it stands
    Number, // an edit: the integer value
    Check,  // a check box: value 1 ticks it, anything else clears it
    Choice, // a combo box: the list index of the value (GetChoiceIndex / GetChoiceValue)
    Length, // an edit: a stored length in hundredths of a millimetre, shown in the sheet's unit
};

// One option-backed control of a page: carries key, control id and conversion for load, store and
// data exchange.
struct OptionBinding {
    int controlId = 0;
    CString key;
    OptionBindKind kind = OptionBindKind::Text;
    // What the control exchanges.
    CString text;
    int number = 0;
    double length = 0;
};

class CPrintOptionPropPage : public CPropertyPage {
public:
    explicit CPrintOptionPropPage(UINT templateId);
    explicit CPrintOptionPropPage(const hv::DialogTemplate* inMemory);
    CPrintOptionPropPage(const CPrintOptionPropPage&) = delete;
    CPrintOptionPropPage& operator=(const CPrintOptionPropPage&) = delete;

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
    virtual void RefreshControlStates();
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
    virtual void RefreshFromCapabilities() {}
    void RefreshFromCapabilitiesIfAny(int modelType, int* out);
    virtual void OnReloaded() {}

    // TRUE when the page's copies check box is shown while the copies count is not specified.
    virtual BOOL IsCopiesBoxUnset() { return FALSE; }
    // Forgets what depends on the printer model type.
    virtual void ResetModelState() {}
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
    void ClearPendingDataFlag() {}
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

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void InitPage();
    // One line per option control; the binding drives load, store and data exchange.
    void BindOption(int controlId, LPCTSTR key, OptionBindKind kind);
    OptionBinding* FindBinding(int controlId);
    void DoDataExchange(CDataExchange* pDX) override;

    ddb::CPrintOption* m_record = nullptr;
    ddb::CJobInfo* m_job = nullptr;

private:
    PageInfoEntry m_entry;
    std::vector<OptionBinding> m_bindings;
    CString m_title;
    BOOL m_visited = FALSE;
    BOOL m_modelChangedPending = FALSE;
    BOOL m_capabilityRefreshPending = TRUE;
    BOOL m_layoutPending = TRUE;
    BOOL m_controlsLoaded = TRUE;
    int m_pendingData = 0;
    int m_checkReload = 0;
    int m_pendingFocus = 0;
    INT_PTR m_hostWindow = 0;

public:
    // The page's bulk-edit and force-write boxes, which the check-box sheet modes give it; a page
    // without them answers FALSE.
    virtual BOOL HasBulkEditButtons() const { return FALSE; }
    virtual BOOL IsFirstBulkEditTicked() const { return FALSE; }
    virtual BOOL IsBulkEditTicked(int) const { return FALSE; }
    virtual BOOL HasForceWriteBoxes() const { return FALSE; }
    virtual BOOL IsForceWriteTicked(int) const { return FALSE; }
    virtual BOOL IsForceWriteFlagNotOff(LPCTSTR) const { return FALSE; }
};
