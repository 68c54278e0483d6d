#pragma once
// The spot-colour substitution dialog in its three uses: create (empty list), edit (the list of
// a source text) and reference (the same list, every editor disabled).

#include "ColorSubstitution/common/SpotColor.h"
#include "ColorSubstitution/common/SubstEntryPoint.h"
#include "ColorSubstitution/common/SubstitutionInformation.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/listview.h"

namespace spotsubst {

enum : UINT { IDD_PARAMETER = 1000 };

void RegisterDialogTemplate();

class CCreateParameterDialog : public CDialog {
public:
    CCreateParameterDialog();

    virtual BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors);
    virtual void SetControlText();
    BOOL OnInitDialog() override;

    BOOL IsChanged() const { return m_changed; }
    // The whole entry list as a substitution text; it also becomes the dialog's text.
    CString GetResultText();
    CParameterInformation& GetEntries() { return m_entries; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CString LoadText(UINT id) const;

    LANGID m_language = 0;
    CSpotColor* m_pSpotColors = nullptr;
    CParameterInformation m_entries;
    CListCtrl m_list;
    int m_changed = 0;
    CString m_text;
};

class CEditParameterDialog : public CCreateParameterDialog {
public:
    BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) override;
};

class CReferenceParameterDialog : public CEditParameterDialog {
public:
    BOOL OnInitDialog() override;
};

// The entry point's view of a dialog of any of the three classes.
std::unique_ptr<colorsubst::SubstDialog> MakeDialog(colorsubst::DialogUse use);

} // namespace spotsubst
