#pragma once
// The print position page: shifts the printed image and scales it by a few percent, for the front
// (or only) side and for the back side on their own, measured from the paper or from the document's
// image. Shifts are held in the sheet's length unit and stored in 0.01 mm; magnifications in
// percent, stored in 0.1 %.

#include "controls/NumberEdits.h"
#include "controls/PngStatic.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

class CPropPrintPosition : public CPrintOptionPropPage {
public:
    CPropPrintPosition();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;

    virtual void LoadAdjustValues();
    virtual void LoadFrontShiftX();
    virtual void LoadFrontShiftY();
    virtual void LoadBackShiftX();
    virtual void LoadBackShiftY();
    virtual void LoadFrontScaleX();
    virtual void LoadFrontScaleY();
    virtual void LoadBackScaleX();
    virtual void LoadBackScaleY();
    virtual void FillBaseCombo();
    virtual BOOL CheckFrontShiftX();
    virtual BOOL CheckFrontShiftY();
    virtual BOOL CheckBackShiftX();
    virtual BOOL CheckBackShiftY();
    virtual BOOL CheckFrontScaleX();
    virtual BOOL CheckFrontScaleY();
    virtual BOOL CheckBackScaleX();
    virtual BOOL CheckBackScaleY();
    // The value when low <= value <= high, else the fallback.
    static double ValueOrDefaultInRange(double value, double low, double high, double fallback);
    // The reference (1 paper, 2 document) of a list entry, the first code for an entry outside the
    // list; and the entry of a reference, 0 for one the list lacks.
    int BaseValueFromIndex(int index) const;
    int BaseIndexFromValue(int value) const;
    virtual void LoadImages();
    // The paper, the exit arrow and its caption for the paper reference; the page otherwise.
    virtual void ShowImagesForBase();

protected:
    // The shifts and the magnifications, in this order.
    enum Field {
        kFrontShiftX,
        kFrontShiftY,
        kBackShiftX,
        kBackShiftY,
        kFrontScaleX,
        kFrontScaleY,
        kBackScaleX,
        kBackScaleY,
        kFieldCount
    };
    // A shift: range label, the edit's bounds and substitutes, and the value (outside the bounds: 0).
    void LoadShift(Field field, double lowMm, double highMm);
    // A shift's check; FALSE with the range message shown and the focus on the edit.
    BOOL CheckShift(Field field, UINT messageId, double lowMm, double highMm);
    void LoadScale(Field field);
    BOOL CheckScale(Field field, UINT messageId);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnAdjustClicked();
    void OnBaseChanged();
    DECLARE_MESSAGE_MAP()

    CButton m_adjustCheck;
    CComboBox m_baseCombo;
    CPngStatic m_paperPicture;
    CPngStatic m_pagePicture;
    CPngStatic m_exitArrow;
    CStatic m_exitCaption;

private:
    struct FieldInfo {
        int editId;
        int rangeLabelId; // 0 for a magnification: its label keeps the template's text
        const char* key;
    };
    static const FieldInfo kFields[kFieldCount];

    CPrintOptFloatEdit m_edits[kFieldCount];
    CString m_texts[kFieldCount];
    // Shifts in the sheet's unit, magnifications in percent.
    double m_values[kFieldCount] = {};
    std::vector<int> m_baseCodes;
};
