#pragma once
// The spot-colour substitution dialog in its three uses: create (empty list), edit (the list of
// a source text) and reference (the same list, every editor disabled).

#include "ColorSubstitution/HV_SpotColorSubstUI/BMPDisplayWnd.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/SubstitutionList.h"
#include "ColorSubstitution/common/SampleColor.h"
#include "ColorSubstitution/common/SpotColor.h"
#include "ColorSubstitution/common/SpotColorComboBox.h"
#include "ColorSubstitution/common/SubstEntryPoint.h"
#include "ColorSubstitution/common/SubstitutionInformation.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/listview.h"

namespace spotsubst {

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
    IDC_DESTINATION_SPOT = 1024,
    IDC_ADD = 1012,
    IDC_DELETE = 1023,
    IDC_LIST = 1026,
    IDC_SOURCE_SAMPLE = 1050,
    IDC_ARROW = 1049,
    IDC_DESTINATION_SAMPLE = 1051,
    IDC_SOURCE_SPOT = 1025,
    IDC_OUTPUT = 1053,
    IDC_LABEL_C = 1043,
    IDC_LABEL_K = 1046,
};

// Texts of the dialog's questions and warnings.
enum : UINT {
    IDS_NAME_TOO_LONG = 1013,
    IDS_TEXT_TOO_LONG = 1014,
    IDS_CMYK_OUT_OF_RANGE = 1032,
    IDS_WARNING_TITLE = 1035,
    IDS_ASK_OVERWRITE = 1037,
    IDS_ASK_DELETE = 1038,
    IDS_ASK_DISCARD = 1043,
    IDS_NAME_EMPTY = 1051,
    IDS_NAME_FORBIDDEN = 1054,
};

void RegisterDialogTemplate();

class CCreateParameterDialog : public CDialog {
public:
    CCreateParameterDialog();

    virtual BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors);
    virtual void SetControlText();
    virtual void UpdateEditorsFromSelection();
    virtual void OnSubstitutionListChanged(NMHDR* header, LRESULT* result);
    BOOL OnInitDialog() override;
    void OnCancel() override;

    BOOL IsChanged() const { return m_changed; }
    // The whole entry list as a substitution text; it also becomes the dialog's text.
    CString GetResultText();
    CParameterInformation& GetEntries() { return m_entries; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Sets up the list view from the entry list; FALSE when it cannot be.
    virtual BOOL InitializeSubstitutionList();
    // The set-up of the create and edit views.
    BOOL InitializeEditableView(bool edit);
    // A list view that could not be set up ends the dialog before it is shown: a dialog without its
    // list would let the user build a result that loses the entries it failed to show.
    BOOL AbandonSetUp(const char* logLine);
    void FillColorSpaceCombo();
    void PrepareValueEditors();

    CString LoadText(UINT id) const;
    void ShowWarning(UINT textId);
    BOOL AskQuestion(UINT textId);
    void FocusControl(int id);

    void EnableCMYKEditors(BOOL enable);
    void DisableEveryEditor();
    void ResetEditors();
    void ShowFirstSpotColor(CSampleColor& sample);
    void ShowSpotColor(CSampleColor& sample, const CSpotColorInformation* color);
    void ShowNameInCombo(CSpotColorComboBox& combo, CSampleColor& sample, const CString& name);
    // C, M, Y, K as the edits hold them (leading digits; empty text is 0).
    void ReadCMYK(int values[4]) const;
    // The index of the first value outside 0..100, or -1.
    static int FirstOutOfRange(const int values[4]);
    void ShowCMYK(const int values[4]);
    void SelectOnlyRow(int row);
    void ShowOutputText();
    BOOL CheckName(const CString& name, int comboId, bool source);

    void OnColorSpaceChange();
    void OnDestinationSelChange();
    void OnDestinationEditChange();
    void OnSourceSelChange();
    void OnSourceEditChange();
    void OnBnClickedButtonListAdd();
    void OnBnClickedButtonListDelete();
    void OnValueChange(int component);
    void OnChangeC() { OnValueChange(0); }
    void OnChangeM() { OnValueChange(1); }
    void OnChangeY() { OnValueChange(2); }
    void OnChangeK() { OnValueChange(3); }
    void OnOutputChange() {}
    BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()

    LANGID m_language = 0;
    CSpotColor* m_pSpotColors = nullptr;
    CParameterInformation m_entries;
    CSpinButtonCtrl m_spinC, m_spinM, m_spinY, m_spinK;
    CComboBox m_colorSpace;
    CSpotColorComboBox m_destinationCombo;
    CEdit m_editC, m_editM, m_editY, m_editK;
    CButton m_add;
    CButton m_delete;
    CSubstitutionList m_list;
    CBMPDisplayWnd m_arrow;
    CSampleColor m_sourceSample;
    CSampleColor m_destinationSample;
    CSpotColorComboBox m_sourceCombo;
    int m_changed = 0;
    CString m_text;
};

class CEditParameterDialog : public CCreateParameterDialog {
public:
    BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) override;
    BOOL OnInitDialog() override;
};

class CReferenceParameterDialog : public CEditParameterDialog {
public:
    BOOL OnInitDialog() override;
    void OnSubstitutionListChanged(NMHDR* header, LRESULT* result) override;
};

// The entry point's view of a dialog of any of the three classes.
std::unique_ptr<colorsubst::SubstDialog> MakeDialog(colorsubst::DialogUse use);

} // namespace spotsubst
