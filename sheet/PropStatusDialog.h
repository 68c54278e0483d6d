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
    virtual void FillDetailList();

    const std::vector<CString>& GetDetailLines() const { return m_detailLines; }
    const CString& GetStatusText() const { return m_strStatus; }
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
