#pragma once
// The warnings page: the preflight warnings the RIP applies to a job - RGB images, spot colours, the
// ink total with its limit, hairlines with their width limit, overprint, and the detection of QR
// codes with its level. The page works on one template of its own; its three number fields are
// checked before the user may leave it (a disabled field is not).

#include "controls/NumberEdits.h"
#include "controls/OptionEdits.h"
#include "sheet/PropMultiModePage.h"

class CPropWarning : public CPropMultiModePage {
public:
    CPropWarning();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Validate() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    int GetModeIndex() override;

    // Loads the page's own template and makes the page a plain one. Called by the constructor.
    virtual void UseOwnTemplate();
    virtual BOOL ValidateInkTotal();
    virtual BOOL ValidateHairlineWidth();
    virtual BOOL ValidateQrLevel();

    // What a record value shows (out-of-range values corrected) and what a shown width stores.
    static int ShownInkTotal(int value);
    static int ShownQrLevel(int value);
    static CString WidthText(int thousandths);
    static int StoredWidth(double points);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSwitchChanged();
    DECLARE_MESSAGE_MAP()

private:
    BOOL RefuseField(int controlId, const CString& message);
    void LoadEdits();

    CPrintOptionPropEdit m_inkEdit;
    CPrintOptFloatEdit m_widthEdit;
    CPrintOptionPropEdit m_qrEdit;
    BOOL m_ownTemplate = FALSE;
};
