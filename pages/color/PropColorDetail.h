#pragma once
// The colour detail page: the detail options of the job's colour mode, one child dialog per group of
// modes - toner total and colour replacement in most modes; unprocessable objects, illustrations,
// printer profile and toner total in full colour 2; printer profile and toner total in full colour 3.
// Only the shown child's options are stored. Full colour 2 also offers a button that presets the
// black-and-white-page options of the RGB and CMYK colour detail pages.

#include "sheet/PropMultiModePage.h"

#include <vector>

class CPropColorDetail : public CPropMultiModePage {
public:
    enum Mode { kModeStandard = 0, kModeFullColor2 = 1, kModeFullColor3 = 2 };

    CPropColorDetail();

    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    // Also after a printer change: the toner total lists of the new model type (RefillTonerTotalLists).
    void RefreshFromCapabilities() override;
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    void InitModeChild(int index) override;
    int GetModeIndex() override;
    // The current child's colour-mode line.
    void UpdateModeTexts() override;

    virtual void RegisterModeTemplates();
    // Each fills the list of the current child (the toner total: the given list) and the codes of its
    // entries.
    virtual void FillIllustrationList();
    virtual void FillPrinterProfileList();
    virtual void FillTonerTotalList(CWnd* list);
    virtual void FillTonerTotal2List();
    virtual void FillColorReplaceList();
    int FindTonerTotalIndex(int value) const;

    const CString& GetModeCaption() const { return m_modeCaption; }

protected:
    void OnMonochromePriority();
    DECLARE_MESSAGE_MAP()

private:
    // When the model type is not the one the toner total lists were filled for (a printer change):
    // both children's toner total lists are filled again and select the record's value, or the
    // default template's where the new list lacks it; the record takes it at the next store.
    void RefillTonerTotalLists();

    CString m_modeCaption;
    // The codes of the lists' entries; the lists of full colour 2 and 3 have the same entries.
    std::vector<int> m_tonerTotal2Codes;
    std::vector<int> m_replaceCodes;
    std::vector<int> m_illustrationCodes;
    std::vector<int> m_profileCodes;
    std::vector<int> m_tonerTotalCodes;
    int m_tonerTotalModelType = -1; // the model type the toner total lists were filled for
};
