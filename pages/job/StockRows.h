#pragma once
// Stock rows: one stock group of the option record (the fifteen keys that share a prefix such as
// "ST_", "ST_BF" or "ST_IS") moved to and from a ddb::StockSelection, written once for every page
// and dialog that shows a stock. The keys are the prefix followed by NAME, FNAME, TRAY, PPSIZE,
// PPSIZEX, PPSIZEY, PPCLR, PPCCLR, PPTYP, CPPTYP, ORDER, DRILLED, WIGHT, COAT and CTTYP.
//
// Loading cuts the texts (NAME to 510 bytes, FNAME to 259, PPCCLR and CPPTYP to 60, never inside a
// double-byte character) and cuts a positive width and length down to whole 0.1 mm (2105 -> 2100);
// every other field is copied as it stands. Storing writes every field back to the same keys, the
// texts cut to the same lengths and each text key marked as set.
//
// A page with a stock row (a static showing the stock's label and a "編集..." button) keeps one
// StockRow per stock:
//     CPropMine::CPropMine() : CPrintOptionPropPage(IDD_PROP_MINE), m_stock("ST_BF", IDC_MINE_STOCK_NAME) {}
//     void CPropMine::LoadControlsFromRecord() {
//         CPrintOptionPropPage::LoadControlsFromRecord();
//         m_stock.Load(*this, m_record);                // the selection and its label (GetStockLabel)
//         m_stock.ShowLabel(GetControlHost());          // the label into IDC_MINE_STOCK_NAME
//     }
//     void CPropMine::StoreControlsToRecord(ddb::CPrintOption* record) {
//         CPrintOptionPropPage::StoreControlsToRecord(record);
//         m_stock.Store(record);
//     }
//     void CPropMine::OnClickedStockEdit() {            // ON_BN_CLICKED of the row's "編集..." button
//         m_stock.Edit(*this, this);                    // name := label, then the base's ChooseStock
//     }
// A dialog that is not a page loads and stores with LoadStockSelection / StoreStockSelection and
// labels the stock with its opening page's GetStockLabel.

#include "optionmodel/StockSelection.h"
#include "platform/base/afx.h"

class CWnd;
class CPrintOptionPropPage;
namespace ddb {
class CPrintOption;
}

namespace stockrows {

inline constexpr int kStockFieldCount = 15;
// The field names that follow the prefix, in record order.
extern const char* const kStockFieldNames[kStockFieldCount];
// Byte limits of the four texts.
inline constexpr int kStockNameLimit = 510;
inline constexpr int kStockSecondNameLimit = 259;
inline constexpr int kStockAttributeTextLimit = 60;

// prefix + field name, e.g. StockKey("ST_BF", "PPSIZEY") == "ST_BFPPSIZEY".
CString StockKey(LPCTSTR prefix, LPCTSTR field);

// The record's stock group of that prefix -> selection, as described above. A key the record does
// not know leaves its field of the selection alone; a null record leaves the whole selection alone.
void LoadStockSelection(const ddb::CPrintOption* record, LPCTSTR prefix, ddb::StockSelection& selection);
// selection -> the record's stock group of that prefix; nothing without a record.
void StoreStockSelection(ddb::CPrintOption* record, LPCTSTR prefix, const ddb::StockSelection& selection);

} // namespace stockrows

// One stock row of a page: the selection of one stock group, its label text and the static that
// shows the label (0: the page shows no label).
class StockRow {
public:
    explicit StockRow(LPCTSTR prefix, int labelControlId = 0);

    // Record -> selection, then label := page.GetStockLabel(selection) (the name, else "#Tray<n>"
    // of its tray, else "#属性指定").
    void Load(const CPrintOptionPropPage& page, const ddb::CPrintOption* record);
    // Selection -> record.
    void Store(ddb::CPrintOption* record) const;
    // The "編集..." button: the stock's name := the label as shown (so "#Tray5" becomes the name),
    // then page.ChooseStock(window, selection, label), which reads the page's controls and empties
    // the name when the label is "#属性指定". The label itself does not change.
    void Edit(CPrintOptionPropPage& page, CWnd* window);
    // Puts the label into the row's static of host; nothing without a static or a window.
    void ShowLabel(CWnd* host) const;

    const CString& GetPrefix() const { return m_prefix; }
    int GetLabelControlId() const { return m_labelControlId; }
    const CString& GetLabel() const { return m_label; }
    ddb::StockSelection& GetSelection() { return m_selection; }
    const ddb::StockSelection& GetSelection() const { return m_selection; }

private:
    CString m_prefix;
    int m_labelControlId = 0;
    CString m_label;
    ddb::StockSelection m_selection;
};
