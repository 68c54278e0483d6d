#pragma once
// The layout page and the base of the layout family. A job uses at most one of three layouts
// (imposition, booklet, repeat print); the family has one page per layout kind plus this page for
// none. Every family page carries the same four radios at its top: choosing one checks what the
// new kind conflicts with and moves the user to the kind's page. The kind lives in the record as the
// three flags OUT_IMPO, OUT_BKLP and RPT_RPTP; the helpers below are the family's one way to read
// and write it and to find its pages.

#include "sheet/PrintOptionPropPage.h"

class CStringList;

class CPropLayout : public CPrintOptionPropPage {
public:
    CPropLayout();
    explicit CPropLayout(UINT templateId);
    ~CPropLayout() override;

    // Layout kinds: 0 none, 1 imposition, 2 booklet, 3 repeat print; -1 a page outside the family.
    static BOOL IsLayoutFamilyPage(int pageId);
    static int GetLayoutKindOfPage(int pageId);
    // Writes all three flags: the kind's flag 1, the others 0; any other kind clears all three.
    static ddb::CPrintOption* SetLayoutKind(int kind, ddb::CPrintOption* record);
    // The first of OUT_IMPO, OUT_BKLP, RPT_RPTP that is exactly 1 gives 1, 2 or 3; none gives 0.
    static int GetLayoutKind(const ddb::CPrintOption* record);
    static BOOL IsLayoutKindControl(int controlId);
    static BOOL GetLayoutKindCheck();
    // "レイアウト" for the name of any family page, else the name unchanged.
    static CString GetLayoutPageGroupName(const CString& pageName);
    static BOOL IsLayoutPageGroup(const CString& pageName);
    static CString GetLayoutKindLabel(int kind);
    static void AddLayoutKindNames(CStringList* names);
    static CString GetLayoutKindKey(int kind);
    // The sheet's page index of the kind's page: the first family page when the table leaves that
    // page out, -1 when the table has no family page, 0 without a table.
    static int GetLayoutPageIndex(int kind);
    static int GetLayoutPageIndexOfRecord(const ddb::CPrintOption* record);

    int GetCurrentKind() const { return m_nCurrentKind; }
    int GetPreviousKind() const { return m_nPreviousKind; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void StoreLayoutCheckBoxes() override;
    void MergeBulkEditValues(ddb::CPrintOption* target, const ddb::CPrintOption* source) override;
    void RestoreDefaults() override;
    void LoadControlData() override;
    void ClearPendingDataFlag() override;

    virtual BOOL CheckRecordDivisionConflict();
    virtual BOOL ConfirmImpositionCommonSettings();
    virtual void StoreLayoutKindCheck();
    virtual BOOL CheckSpecialPageConflicts();
    virtual void RestoreSavedLayoutKind();
    virtual BOOL CheckNewSheetConflict();
    virtual void SetLayoutKindRadios(int kind, BOOL focus);
    virtual BOOL ShowLayoutKindPage(int kind, int ignored = 0);
    virtual void ChangeLayoutKind(int kind);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLayoutKindClicked(int kind);
    void OnKindNoneClicked() { OnLayoutKindClicked(0); }
    void OnKindImpositionClicked() { OnLayoutKindClicked(1); }
    void OnKindBookletClicked() { OnLayoutKindClicked(2); }
    void OnKindRepeatClicked() { OnLayoutKindClicked(3); }
    DECLARE_MESSAGE_MAP()

    int m_nCurrentKind = -1;
    int m_nPreviousKind = 0;

private:
    // The kind's flag against each key in turn, on one scratch copy of the page's record.
    BOOL CheckKindAgainst(std::initializer_list<const char*> keys);

    CButton m_kindRadios[4];
    // Set while the page is being left: a refused check then only puts the radios back, as the
    // sheet is in the middle of changing pages already.
    BOOL m_leaving = FALSE;
};
