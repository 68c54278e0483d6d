#pragma once
// The mixed-size originals page: whether the job's originals come in two sizes, the first page's
// size and orientation, the orientation of the pages of the other size and which originals are
// turned. The five options share one packed word of the record. The other pages' size follows from
// the first page's and is only shown. Turning the option on, and leaving the page, check it against
// finishing, the paper size and the build-job pages in turn.

#include "controls/OptionEdits.h"
#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

class CPropMixSize : public CPrintOptionPropPage {
public:
    CPropMixSize();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;

    // The options that mixed-size originals are checked against, in the order they are asked.
    static const char* const kConflictKeys[7];
    // The size the pages of the other size have: A3 and A4, B4 and B5, 8.5x11 and 11x17 go together;
    // -1 for any other size.
    static int PartnerSize(int sizeCode);
    // OUT_SMX against each key in turn; the first refusal puts the box back and answers FALSE.
    BOOL CheckConflictChain();

    const CString& GetOtherSizeText() const { return m_otherSizeText; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedMixedSize();
    void OnSelChangeFirstSize();
    DECLARE_MESSAGE_MAP()

private:
    void CreatePreview();
    void UpdateOtherSizeText();

    CPrintOptionPropEdit m_otherSizeEdit;
    CString m_otherSizeText;
    CUserPreViewCtrl m_preview;
};
