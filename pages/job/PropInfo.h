#pragma once
// The job information page: what the sheet's job is (name, file, paper, pages, owner, type, times,
// size, application, receiving printer, template, status and status icons), with buttons that
// show the error detail and the JDF job information. Without a job record (the job window's sheet)
// the page stays as its template made it.

#include "controls/OptionEdits.h"
#include "optionmodel/StockSelection.h"
#include "sheet/PrintOptionPropPage.h"

#include <vector>

namespace ddb {
class CJobStatus;
}

namespace jobinfo {

inline constexpr int kStatusIconCount = 9;

// The icon resources of the job's conditions that hold, in the order the page shows them.
std::vector<UINT> GetStatusIcons(const ddb::CJobInfo& job);

// Where the detail button's text comes from.
enum class DetailSource { None, ErrorText, Stock };
DetailSource GetDetailSource(int errorCode, int detailCode);

// "BJ" for a build job that is not JDF; otherwise the document format's label.
CString GetFileTypeText(int buildJob, int documentFormat);

} // namespace jobinfo

class CPropInfo : public CPrintOptionPropPage {
public:
    CPropInfo();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    BOOL PrepareRefresh() override;
    void RefreshPageStates() override;

    virtual void LoadJobName();
    virtual void LoadFileName();
    virtual void LoadPaperSize();
    virtual void LoadPageCount();
    virtual void LoadOwner();
    virtual void LoadFileType();
    virtual void LoadReceivedTime();
    virtual void LoadOutputTime();
    virtual void LoadFileSize();
    virtual void LoadApplication();
    virtual void LoadStatusText();
    virtual void UpdateDetailButton();
    virtual void ShowStatusIcons();
    virtual void ShowJobId();
    virtual void AdjustControlsForMode();
    virtual void LoadReceivingPrinter();
    virtual void ShowJdfButton();
    virtual void LoadTemplateName();
    virtual void AppendStockDetail(const ddb::StockSelection& stock);

    CPrintOptionPropEdit m_editJobName;
    CPrintOptionPropEdit m_editStatus;
    CButton m_btnDetail;
    CStatic m_iconStatic[jobinfo::kStatusIconCount];
    CButton m_btnJdfInfo;

    CString m_strJobName;
    CString m_strFileName;
    CString m_strPaperSize;
    CString m_strPageCount;
    CString m_strOwner;
    CString m_strFileType;
    CString m_strReceivedTime;
    CString m_strOutputTime;
    CString m_strFileSize;
    CString m_strApplication;
    CString m_strStatus;
    CString m_strReceivingPrinter;
    CString m_strTemplateName;
    CString m_strJobId;
    CString m_strDetailText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDetail();
    void OnJdfInfo();
    DECLARE_MESSAGE_MAP()

private:
    void ShowControl(int id, BOOL show);
};
