#pragma once
// The colour detail page: the detail options of the job's colour mode, one child dialog per group of
// modes - toner total and colour replacement in most modes; unprocessable objects, illustrations,
// printer profile and toner total in full colour 2; printer profile and toner total in full colour 3.
// Only the shown child's options are stored. Full colour 2 also offers a button that presets the
// black-and-white-page options of the RGB and CMYK colour detail pages.

#include "sheet/PropMultiModePage.h"

class CPropColorDetail : public CPropMultiModePage {
public:
    enum Mode { kModeStandard = 0, kModeFullColor2 = 1, kModeFullColor3 = 2 };

    CPropColorDetail();

    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshFromCapabilities() override;
    void AttachModeControls() override;
    void DetachModeControls() override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    // The current child's colour-mode line.
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    virtual void LoadUnprocessableObjectCheck();
    virtual void FillIllustrationList();
    virtual void FillPrinterProfileList(CComboBox& box);
    virtual void FillTonerTotalList(CComboBox& box);
    virtual void FillTonerTotal2List();
    virtual void FillColorReplaceList(CComboBox& box);
    int GetIllustrationValue(int index) const;
    int GetPrinterProfileValue(int index) const;
    int GetTonerTotalValue(int index) const;
    int FindTonerTotalIndex(int value) const;

    const CString& GetModeCaption() const { return m_modeCaption; }

protected:
    void OnMonochromePriority();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshCatalogBox(CComboBox& box, const char* key, void (CPropColorDetail::*fill)(CComboBox&));

    CString m_modeCaption;
    CComboBox m_tonerTotal2Box;
    CComboBox m_replaceBox;
    CButton m_unprocessableBox;
    CComboBox m_illustrationBox;
    CComboBox m_profileBox2;
    CComboBox m_tonerBox2;
    CComboBox m_profileBox3;
    CComboBox m_tonerBox3;
};
