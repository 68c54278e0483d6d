#pragma once
// The CMYK-plate substitution dialog in its three uses: create (no entry), edit (the entry of a
// source text) and reference (the same entry, nothing that can change it). The dialog holds one
// destination for the plate the caller names: a spot colour or a CMYK mix; OK takes what the
// editors show as the new entry.

#include "ColorSubstitution/common/SampleColor.h"
#include "ColorSubstitution/common/SpotColor.h"
#include "ColorSubstitution/common/SpotColorComboBox.h"
#include "ColorSubstitution/common/SubstEntryPoint.h"
#include "ColorSubstitution/common/SubstitutionInformation.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"

#include <memory>

namespace cmykplate {

enum : UINT { IDD_PARAMETER = 1000 };

// Controls of the dialog.
enum : int {
    IDC_COLOR_SPACE = 1006,
    IDC_SPIN_C = 1015,
    IDC_SPIN_M = 1016,
    IDC_SPIN_Y = 1017,
    IDC_SPIN_K = 1018,
    IDC_EDIT_C = 1019,
    IDC_EDIT_M = 1020,
    IDC_EDIT_Y = 1021,
    IDC_EDIT_K = 1022,
    IDC_DESTINATION = 1024,
    IDC_GROUP_DESTINATION = 1041,
    IDC_LABEL_COLOR_SPACE = 1042,
    IDC_LABEL_C = 1043,
    IDC_LABEL_M = 1044,
    IDC_LABEL_Y = 1045,
    IDC_LABEL_K = 1046,
    IDC_LABEL_DESTINATION = 1047,
    IDC_SAMPLE = 1051,
};

// Plates as the caller numbers them.
enum : int { PLATE_C = 0, PLATE_M = 1, PLATE_Y = 2, PLATE_K = 3 };

// Indexes of the colour-space combo box.
enum : int { COLOR_SPACE_CMYK = 0, COLOR_SPACE_SPOT = 1 };

void RegisterDialogTemplate();

// The string id of the caption for plate; any number that is no plate gets the general caption.
UINT CaptionStringId(int plate);

class CCreateParameterDialog : public CDialog {
public:
    CCreateParameterDialog();

    virtual BOOL SetParameter(LANGID language, int plate, const CString& source, CSpotColor* spotColors);
    virtual void SetControlText();
    // Shows the entry of the list in the editors.
    virtual void UpdateEditorsFromSelection();
    BOOL OnInitDialog() override;

    BOOL IsChanged() const { return m_changed; }
    // The entry as a plate substitution text; it also becomes the dialog's text.
    CString GetResultText();
    const CParameterInformation& GetEntries() const { return m_entries; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CString LoadText(UINT id) const;
    int Warn(UINT textId);

    // The set-up that every view shares: texts, colour spaces, spot colours, edits and up-downs.
    void InitializeControls();
    // Three digits and 0..100 in each of C, M, Y and K, each set to "0".
    void PrepareEdits();
    void EnableCMYKEditors(BOOL enable);
    void EnableControls(std::initializer_list<int> ids, BOOL enable);
    // The value of the edit of component (0 C .. 3 K): its leading digits, 0 for none.
    int ReadComponent(int component) const;
    // The first component outside 0..100, or -1 when all four are in range.
    int FirstComponentOutOfRange() const;
    void ShowSampleOf(const CSpotColorInformation* color);
    void ShowCMYKSample();
    void HideSample();
    void ShowSpotSampleByName(const CString& name);

    void OnSelChangeColorSpace();
    void OnSelChangeDestination();
    void OnEditChangeDestination();
    void OnBnClickedOK();
    void OnChangeC() { OnChangeComponent(0); }
    void OnChangeM() { OnChangeComponent(1); }
    void OnChangeY() { OnChangeComponent(2); }
    void OnChangeK() { OnChangeComponent(3); }
    void OnChangeComponent(int component);
    void OnBnClickedCancel();
    BOOL OnHelpInfo(HELPINFO* info);

    LANGID m_language = 0;
    int m_plate = PLATE_C;
    CSpotColor* m_pSpotColors = nullptr;
    CParameterInformation m_entries;
    CSpinButtonCtrl m_spin[4];
    CComboBox m_colorSpace;
    CSpotColorComboBox m_destination;
    CEdit m_edit[4];
    CSampleColor m_sample;
    int m_changed = 0;
    CString m_text;

    DECLARE_MESSAGE_MAP()
};

class CEditParameterDialog : public CCreateParameterDialog {
public:
    BOOL SetParameter(LANGID language, int plate, const CString& source, CSpotColor* spotColors) override;
    BOOL OnInitDialog() override;
};

class CReferenceParameterDialog : public CEditParameterDialog {
public:
    BOOL OnInitDialog() override;
};

// The entry point's view of a dialog of any of the three classes for plate.
std::unique_ptr<colorsubst::SubstDialog> MakeDialog(colorsubst::DialogUse use, int plate);

} // namespace cmykplate
