#pragma once
// The repeat print page: one document image repeated in a grid on each output sheet. It edits the
// output paper size, the repeat area, three layout switches, the grid's start origin and the gaps
// between the images, and, when the sheet carries a job, shows how many copies fit on a sheet.

#include "controls/NumberEdits.h"
#include "helpers/ChoiceListHelpers.h"
#include "pages/job/PropLayout.h"

class CPropRepeatPrint : public CPropLayout {
public:
    CPropRepeatPrint();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;

    virtual void FillOutputSizeCombo();
    virtual void LoadCustomOutputSize();
    virtual void LoadStartOrigin();
    virtual void LoadRepeatMargins();
    virtual void LoadRepeatIcons();
    virtual void EnableRotationCheck();
    virtual void UpdateRepeatCount();
    virtual void CalcRepeatCountText();
    virtual BOOL ValidateCustomOutputSize();
    virtual BOOL ValidateStartOrigin();
    virtual BOOL ValidateRepeatMargins();
    // The length (mm) when its display form lies within the bounds; otherwise the substitute.
    virtual double ClampLength(double millimetres, double minimum, double maximum, double substitute);
    virtual BOOL ValidateRepeatExtra() { return TRUE; }
    virtual BOOL IsLengthEditAcceptable(CPrintOptFloatEdit& edit);
    virtual void ShowRepeatIcons();

    // What the page shows, for its tests.
    const CString& GetRepeatCountText() const { return m_strCount; }
    BOOL IsRepeatCountShown() const { return m_bCountShown; }
    const CodeList& GetSizeCodes() const { return m_sizeCodes; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRepeatOptionChanged();
    void OnRepeatValueChanged();
    DECLARE_MESSAGE_MAP()

private:
    // One length edit with the double it stands for (in the sheet's unit) and its key.
    struct LengthField {
        int controlId;
        const char* key;
        CPrintOptFloatEdit edit;
        CString text;
        double value = 0;
    };
    enum { kCustomX, kCustomY, kOriginX, kOriginY, kMarginX, kMarginY, kLengthCount };

    // A pair of edits checked together; FALSE (message shown, focus on the edit) at the first refusal.
    BOOL ValidatePair(int first, UINT firstMessage, UINT secondMessage, double minimumMm[2], double maximumMm[2]);
    void LoadGridLengths(int first);
    void EnsureSizeCodes(BOOL leadingZero);

    CComboBox m_sizeCombo;
    CodeList m_sizeCodes;
    LengthField m_lengths[kLengthCount];
    CString m_strCount;
    CString m_strWidthRange;
    CString m_strLengthRange;
    CStatic m_icons[4];
    BOOL m_bCountShown = FALSE;
};
