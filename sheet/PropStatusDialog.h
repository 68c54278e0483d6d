#pragma once
// The summary of the job that a job-editing sheet shows above its pages: a status line with the
// job's state and one row with its owner, page count and paper size. The lines are computed once,
// when the panel opens; the sheet does not refresh them while it is open.

#include "controls/PrinterStatusListCtrl.h"
#include "optionmodel/PersistentJob.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/gdi.h"

#include <vector>

class CPrintOptionPropSheet;

class CPropStatusDialog : public CDialog {
public:
    explicit CPropStatusDialog(CWnd* parent);
    ~CPropStatusDialog() override;

    virtual void ShowStatusLine();
    virtual void SetupDetailList();
    virtual void ShowStatusIcon();
    virtual void CollectLines();
    // Nothing in the panel adds it; offered for a panel that names the job.
    virtual void AddJobNameLine();
    virtual void AddOwnerLine();
    virtual void AddPagesLine();
    virtual void AddPaperSizeLine();
    // For a panel whose template has the wide status field 17122 (ours has none): marks a status text
    // that does not fit the field and 210 pixels more, or else hides the controls 17123 and 17124.
    virtual void CheckStatusWidth();
    virtual void FillDetailList();

    const std::vector<CString>& GetDetailLines() const { return m_detailLines; }
    const CString& GetStatusText() const { return m_strStatus; }
    BOOL IsStatusTooWide() const { return m_bTooWide; }
    CCommonPrinterStatusListCtrl& GetDetailList() { return m_detailList; }
    CCommonPrinterStatusListCtrl& GetStatusList() { return m_statusList; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    // The list's colours, font and row height, as both lists take them.
    void DressList(CCommonPrinterStatusListCtrl& list, COLORREF back);

    CCommonPrinterStatusListCtrl m_detailList;
    CCommonPrinterStatusListCtrl m_statusList;
    std::vector<CString> m_detailLines;
    CString m_strStatus;
    CString m_strSecond;
    CRect m_rcText;
    BOOL m_bTooWide = FALSE;
    CBrush m_brBackground;
    CFont m_font;
    CImageList m_imageList;
    CPrintOptionPropSheet* m_pSheet = nullptr;

    DECLARE_MESSAGE_MAP()
};

// The class of a job's state: state 2 is class 1, states 3 and 4 class 2; any other state keeps the
// class its status record holds (the record's second field).
int GetJobStatusClass(const ddb::CJobStatus& status);
