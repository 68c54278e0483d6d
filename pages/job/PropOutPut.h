#pragma once
// The output and finishing page: duplex, output face and tray, offset stacking, collation, reverse
// order, the finishing operations staple, punch and fold, an external finisher, trimming, square-back
// finishing and distribution to other printers. Finishing choices that the catalogue reports as not
// installed carry a warning mark; a staple, punch or fold change is confirmed against the layout's
// finishing and mixed sizes, then against the other two operations (one of them may be reset), and a
// picture of the sheet shows the result.

#include "controls/NumberEdits.h"
#include "controls/OptionComboBoxes.h"
#include "controls/OptionEdits.h"
#include "controls/UserControls.h"
#include "pages/job/FinishingRules.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropOutPut : public CPrintOptionPropPage {
public:
    CPropOutPut();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    BOOL Validate() override;
    void RefreshPageStates() override;
    void RestoreDefaults() override;
    void LoadControlData() override;
    void RefreshFromCapabilities() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void FillOutputTrayList();
    virtual void FillStapleList();
    virtual void FillPunchList();
    virtual void FillFoldList();
    virtual void LoadFoldSheetCount();
    virtual void LoadOffsetUnit();
    virtual void SetTrimSizeLimits();
    virtual void LoadTrimSize();
    // Extended duplex (OUT_BOTH 3 or 4), portrait punch (9-12) and oriented staple (18-29) of the
    // record, once per window: they widen the lists.
    virtual void ComputeSpecialValueFlags();
    // TRUE when the page's item of the punch-hole box has 0 in its flag column: the box is not filled,
    // stores -1 and the pictures use two holes.
    virtual BOOL IsPunchHoleCountUnused();

    virtual void CreateFinishingPreview();
    virtual void CreateConflictNotice();
    virtual void UpdateFinishingPreview();
    // The selection as the compatibility rules and the picture see it.
    finishing::Selection GetFinishingSelection() const;
    virtual BOOL IsPunchFoldCompatible() const;
    virtual BOOL IsStapleFoldCompatible() const;
    virtual BOOL IsStaplePunchCompatible() const;
    virtual int GetPunchHoleCountForImage();
    // After a change of one finishing box: resets the other operation of each pair that cannot go
    // together, after one question naming the last such pair; Cancel puts all of them back (FALSE).
    virtual BOOL ConfirmFinishingCompatibility(int changedControlId);
    // The finishing key against the layout's finishing and mixed-size originals; FALSE when refused.
    virtual BOOL ConfirmFinishingConflicts(LPCTSTR key);
    virtual BOOL ConfirmDuplexPaperConflicts(BOOL backSide);

    virtual BOOL ValidateOffsetUnit();
    virtual BOOL ValidateFoldSheetCount();
    virtual BOOL ValidateTrimSize();

    // Value of a list position (an index outside the list gives the first value, an empty list -1)
    // and position of a value (0 when absent), in the lists of the current model type.
    int GetOutputTrayValue(int index) const;
    int GetStapleValue(int index) const;
    int GetPunchValue(int index) const;
    int GetFoldValue(int index) const;
    int GetExternalFinisherValue(int index) const;
    int FindOutputTrayIndex(int value) const;
    int FindStapleIndex(int value) const;
    int FindPunchIndex(int value) const;
    int FindFoldIndex(int value) const;
    int FindExternalFinisherIndex(int value) const;

    BOOL IsConflictNoticeShown() const;
    const std::vector<int>& GetPreviewLayers() const { return m_previewLayers; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeDuplex();
    void OnSelChangeStaple();
    void OnSelChangePunch();
    void OnSelChangeFold();
    void OnSelChangePunchHoles();
    void OnChangeRefresh();
    DECLARE_MESSAGE_MAP()

private:
    // The entries of a choice list for the model type, each standing for its position.
    OptionCodeSource ChoiceListPositions(void (*build)(CStringList*, int));
    void OnFinishingChanged(int controlId, LPCTSTR key);
    void RestoreDuplex();
    void FillMarkedBox(CIOTIconComboBox& box, const std::vector<int>& codes, CString (*label)(int, int),
                       const std::vector<CString>& marked);
    void ShowValueMessage(int controlId, const CString& message);
    void SaveFinishingIndices();

    std::vector<int> m_trays;
    std::vector<int> m_staples;
    std::vector<int> m_punches;
    std::vector<int> m_folds;

    CIOTIconComboBox m_trayCombo;
    CIOTIconComboBox m_stapleCombo;
    CIOTIconComboBox m_punchCombo;
    CIOTIconComboBox m_foldCombo;
    CPrintOptionPropEdit m_offsetUnitEdit;
    CPrintOptionPropEdit m_foldCountEdit;
    CPrintOptFloatEdit m_trimSizeEdit;
    CSpinButtonCtrl m_foldSpin;
    CUserPreViewCtrl m_preview;
    CStatic m_conflictNote;

    CString m_strOffsetUnit;
    CString m_strFoldCount;
    CString m_strTrimSize;
    int m_nFoldCount = -1;
    int m_nFoldCountMax = 5;
    int m_nOffsetUnit = -1;
    int m_nPrevDuplexIndex = -1;
    int m_nSavedPunch = -1;
    int m_nSavedFold = -1;
    int m_nSavedStaple = -1;
    // The hidden perfect-binding box is never filled; its index only takes part in the checks.
    int m_nPerfectBind = -1;
    int m_nSavedPerfectBind = -1;
    BOOL m_bExtendedDuplex = FALSE;
    BOOL m_bPortraitPunch = FALSE;
    BOOL m_bOrientedStaple = FALSE;
    std::vector<int> m_previewLayers;
    // The picture follows the controls once they were filled from the record.
    BOOL m_bPreviewReady = FALSE;
};
