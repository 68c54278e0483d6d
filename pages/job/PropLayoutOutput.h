#pragma once
// The layout output page: the output settings of the two layouts that make new sheets. It shows one
// of three child dialogs by the sheet's layout kind (none or repeat print, imposition, booklet) and
// reads and writes only the options of the child it shows; the other layout's options stay as the
// record holds them.

#include "controls/NumberEdits.h"
#include "controls/OptionComboBoxes.h"
#include "helpers/ChoiceListHelpers.h"
#include "sheet/PropMultiModePage.h"

class CPropLayoutOutput : public CPropMultiModePage {
public:
    enum Mode { kModeNone = 0, kModeImposition = 1, kModeBooklet = 2 };

    CPropLayoutOutput();
    ~CPropLayoutOutput() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshFromCapabilities() override;
    void AttachModeControls() override;
    void DetachModeControls() override;
    void InitModeChild(int index) override;
    // The sheet's layout kind: 1 imposition, 2 booklet, anything else the child without settings.
    int GetModeIndex() override;
    void OnModeShown() override;

    virtual void RegisterModeTemplates();
    virtual void UpdateLayoutLabel();
    virtual void FillOutputRangeCombo();
    virtual void FillImpositionSizeCombo();
    virtual void FillBookletSizeCombo();
    virtual void FillImpositionTrayCombo();
    virtual void FillFitToPaperCombo();
    virtual void FillBookletRangeCombo();
    virtual void FillBookletCoverTrayCombo();
    virtual void FillBookletBodyTrayCombo();
    virtual void FillManualFeedSideCombo();
    virtual void SetupCustomSizeEdits(CPrintOptFloatEdit& width, CPrintOptFloatEdit& length, int widthRangeId,
                                      int lengthRangeId);
    virtual void LoadImpositionCustomSize();
    virtual void LoadBookletCustomSize();
    virtual BOOL ValidateCustomSize(CPrintOptFloatEdit& width, CPrintOptFloatEdit& length);
    virtual BOOL CheckOutputRangeConflict();
    virtual BOOL ValidateSheetList();
    // OUT_BKLOT when the body tray list holds it, else 0 (automatic selection).
    virtual int GetBodyTrayToSelect();
    // The one rule of a body tray list (also the imposition page's): the tray when the list holds it,
    // else 0, so that a tray the list lacks shows the automatic entry and not the list's first row.
    static int BodyTrayOrAutomatic(const CodeList& bodyTrays, int tray);
    // A tray list of the layout pages from the sheet's tray list (the job window has no printer device
    // list); trays the catalogue does not list carry the warning icon. codes gets the list's codes.
    static void FillTrays(CTrayComboBox& combo, CodeList& codes, BOOL keepBypass, BOOL keepTray9, BOOL addSameAsCover);
    virtual int OutputRangeIndexOf(int value);
    virtual int OutputRangeValueAt(int index);
    virtual int FitToPaperIndexOf(int value);
    virtual int FitToPaperValueAt(int index);
    virtual int ManualFeedSideIndexOf(int value);
    virtual int ManualFeedSideValueAt(int index);

    // The code lists beside the tray lists, for the page's tests.
    const CodeList& GetImpositionTrayCodes() const { return m_impositionTrays; }
    const CodeList& GetCoverTrayCodes() const { return m_coverTrays; }
    const CodeList& GetBodyTrayCodes() const { return m_bodyTrays; }

protected:
    void OnOutputRangeChanged();
    void OnImpositionSizeChanged();
    void OnListChanged();
    DECLARE_MESSAGE_MAP()

private:
    // A size list that was never filled takes the model's sizes, with code 0 first.
    void FillSizeCodesIfEmpty(CodeList& codes);
    void StoreCustomSize(ddb::CPrintOption* record, const char* widthKey, const char* lengthKey,
                         CPrintOptFloatEdit& width, CPrintOptFloatEdit& length);
    void LoadCustomSize(CPrintOptFloatEdit& width, CPrintOptFloatEdit& length, const char* widthKey,
                        const char* lengthKey);

    CComboBox m_rangeCombo;
    CPrintOptPageEdit m_sheetsEdit;
    CComboBox m_impositionSizeCombo;
    CPrintOptFloatEdit m_impositionWidth;
    CPrintOptFloatEdit m_impositionLength;
    CComboBox m_fitCombo;
    CButton m_centreCheck;
    CTrayComboBox m_impositionTrayCombo;
    CButton m_autoDuplexCheck;
    CComboBox m_bookletSizeCombo;
    CPrintOptFloatEdit m_bookletWidth;
    CPrintOptFloatEdit m_bookletLength;
    CComboBox m_bookletRangeCombo;
    CTrayComboBox m_coverTrayCombo;
    CTrayComboBox m_bodyTrayCombo;
    CComboBox m_feedSideCombo;

    CodeList m_rangeCodes;
    CodeList m_fitCodes;
    CodeList m_bookletRangeCodes;
    CodeList m_feedSideCodes;
    CodeList m_impositionSizes;
    CodeList m_bookletSizes;
    CodeList m_impositionTrays;
    CodeList m_coverTrays;
    CodeList m_bodyTrays;
    int m_nPreviousRange = 0;
};
