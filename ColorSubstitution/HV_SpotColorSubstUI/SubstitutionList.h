#pragma once
// The list view of the spot dialog's substitutions: row i shows entry i of the dialog's entry
// list, each side as a text and a swatch of its colour (owner-drawn report view).

#include "ColorSubstitution/common/SpotColor.h"
#include "ColorSubstitution/common/SubstitutionInformation.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/listview.h"

class CSubstitutionList : public CListCtrl {
public:
    CSubstitutionList() = default;
    ~CSubstitutionList() override = default;

    // Keeps the entry list, language and spot colours (none owned), makes the two columns and one
    // row per entry. FALSE (logged) when an entry is missing from the list.
    BOOL Initialize(CParameterInformation* entries, LANGID language, CSpotColor* spotColors);
    // A row after the last one with the entry's two texts.
    void AddSubstitution(const CSubstitutionInformation* entry);
    // The two texts of row anew from entry.
    void UpdateSubstitution(int row, const CSubstitutionInformation* entry);

    BOOL CreateSourceColorString(const CSubstitutionInformation* entry, CString& text) const;
    BOOL CreateDestinationColorString(const CSubstitutionInformation* entry, CString& text) const;
    // 1 and the colour of the side when it is known, 0 when it is not.
    int GetSourceColor(const CSubstitutionInformation* entry, double& r, double& g, double& b) const;
    int GetDestinationColor(const CSubstitutionInformation* entry, double& r, double& g, double& b) const;

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    CSpotColor* m_pSpotColors = nullptr;
    CParameterInformation* m_pEntries = nullptr;
    LANGID m_language = 0;
};
