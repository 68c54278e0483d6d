#pragma once
// The exception-page dialog: the page range of one exception page, the tray its pages come from,
// its duplex setting and the print-position reference with the offsets of both sides. The editor
// of slip sheets and exception pages gives it the record and the page that opened the editor; the
// record changes only on OK, after every check passed.

#include "controls/NumberEdits.h"
#include "controls/OptionComboBoxes.h"
#include "optionmodel/SpecialPageRecords.h"
#include "optionmodel/StockSelection.h"
#include "platform/ui/afxwin.h"

#include <vector>

class CPrintOptionPropPage;

class CPoSpecialException : public CDialog {
public:
    CPoSpecialException();

    void SetRecord(ddb::ExceptionPageRecord* record, CPrintOptionPropPage* page) {
        m_record = record;
        m_page = page;
    }

    // value when minimum <= value <= maximum, else fallback.
    virtual double ClampValue(double value, double minimum, double maximum, double fallback);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(HELPINFO* info);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnStockButton();
    void UpdateOffsetControls();
    void UpdateStockControls();
    DECLARE_MESSAGE_MAP()

private:
    void FillTrayCombo();
    void FillDuplexCombo();
    void FillPrintPositionCombo();
    void InitOffsetEdits();
    void SetupOffsetEdit(CPrintOptFloatEdit& edit, CString& text, int value);
    // "(%s～%s)"-style text of a string: the minimum without the unit label, the maximum with it.
    CString FormatRangeText(UINT stringId, double minimum, double maximum) const;
    void LoadFromRecord();
    BOOL Validate();
    BOOL ValidatePageRange();
    void StoreToRecord();
    int SelectedCode(const std::vector<int>& codes, int index) const;

    CTrayComboBox m_trayCombo;
    int m_trayIndex = 0;
    CComboBox m_duplexCombo;
    int m_duplexIndex = 0;
    CComboBox m_positionCombo;
    int m_positionIndex = 0;
    CString m_stockName;
    CPrintOptPageEdit m_rangeEdit;
    CString m_rangeText;
    CPrintOptFloatEdit m_offsetEdits[4];
    CString m_offsetTexts[4];
    ddb::ExceptionPageRecord* m_record = nullptr;
    std::vector<int> m_trayCodes;
    CPrintOptionPropPage* m_page = nullptr;
    ddb::StockSelection m_stock;
    std::vector<int> m_duplexCodes;
    std::vector<int> m_positionCodes;
};
