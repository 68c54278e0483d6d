#pragma once
// The paper setting page: paper type, weight, colour, preprinted and punched paper of the automatic
// trays and of the bypass tray, sheets per set and manual duplex from the bypass. Paper type and
// weight of each tray are checked against duplex printing.

#include "sheet/PrintOptionPropPage.h"

#include <map>
#include <vector>

class CPropPaperSetting : public CPrintOptionPropPage {
public:
    CPropPaperSetting();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void FillChoiceLists() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RestoreDefaults() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;

    virtual void FillPaperTypeCombo();
    virtual void FillBypassPaperTypeCombo();
    virtual void FillWeightCombo(BOOL bypass);
    // Weight below 55 shows 55, above 350 shows 90; sheets per set outside 2-255 shows 2.
    virtual void SetupWeightValue();
    virtual void SetupSetCount();
    virtual void LoadCustomPaperNames();
    // A disabled edit is not tested.
    virtual BOOL ValidateNumbers();
    // The tray's paper type, then its weight, against duplex printing on one copy of the record. A
    // refused change puts the previous entry back and answers FALSE.
    virtual BOOL CheckPaperDuplexConflict(BOOL bypass);

protected:
    void OnSelChangePaperType();
    void OnSelChangeBypassPaperType();
    void OnSelChangeWeight();
    void OnSelChangeBypassWeight();
    void OnClickedApplyToBypass();
    DECLARE_MESSAGE_MAP()

private:
    void OnPaperTypeChanged(BOOL bypass);
    // Another page changed the tray's paper type: its position, a new weight list and its default.
    void FollowRecordPaperType(BOOL bypass);

    std::vector<int> m_paperTypes;
    std::vector<int> m_bypassPaperTypes;
    std::vector<int> m_weights;
    std::vector<int> m_bypassWeights;
    std::map<int, CString> m_customPaperNames;
    int m_applyToBypass = -1; // -1 until the record is first loaded
    int m_nPrevPaperType = 0;
    int m_nPrevBypassPaperType = 0;
    int m_nPrevWeight = 0;
    int m_nPrevBypassWeight = 0;
};
