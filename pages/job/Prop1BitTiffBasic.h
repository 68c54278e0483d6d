#pragma once
// The basic page of one-bit TIFF jobs: the basic page's job name, copies, spool options, tray and
// stock on a template of its own, with the composition of colour separations, a density slider,
// permission to delete the job, and the output face, output tray and offset output. Collation is
// always on for these jobs.

#include "controls/UserControls.h"
#include "pages/job/PropBasic.h"

class CProp1BitTiffBasic : public CPropBasic {
public:
    CProp1BitTiffBasic();

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void FocusOptionControl(int controlId) override;

    virtual void CreateDensitySlider();
    virtual void FillOutputTrayList();
    // Slider position := value - 3.
    virtual void SetSliderValue(int value);

    int GetDensity() const { return m_nDensity; }
    CUserSliderCtrl& GetSlider() { return m_slider; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnSliderMoved(WPARAM, LPARAM position);
    DECLARE_MESSAGE_MAP()

private:
    CUserSliderCtrl m_slider;
    CIOTIconComboBox m_outputTrayCombo;
    std::vector<int> m_outputTrays;
    int m_nDensity = 3;
};
