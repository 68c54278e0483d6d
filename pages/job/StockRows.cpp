/*
 * Moves one stock group of an option record into a ddb::StockSelection and back, and wraps that in
 * StockRow for pages. For each field index from 0 to 14, the key is the prefix followed by
 * kStockFieldNames[index]; it is looked up with FindOptionKey, and PlaceOf maps the same index to
 * the selection member it fills. Load and store walk the same index order, so the name table and
 * the PlaceOf switch must stay aligned. StockRow holds the selection and its label: Load fills
 * both, Edit copies the label into the name before the page's ChooseStock, and ShowLabel writes
 * the label into a static.
 */
#include "pages/job/StockRows.h"

#include "helpers/StringHelpers.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"
#include "platform/ui/afxwin.h"
#include "sheet/PrintOptionPropPage.h"

#include <cstdint>
#include <cstring>

namespace stockrows {

// Entry n is the key suffix whose value goes to case n of PlaceOf, so reordering this table
// without the switch would swap fields.
const char* const kStockFieldNames[kStockFieldCount] = {"NAME",    "FNAME",   "TRAY",   "PPSIZE", "PPSIZEX",
                                                        "PPSIZEY", "PPCLR",   "PPCCLR", "PPTYP",  "CPPTYP",
                                                        "ORDER",   "DRILLED", "WIGHT",  "COAT",   "CTTYP"};

namespace {

// Where each field lives in the selection: a text with its byte limit, or a 32-bit number.
struct FieldPlace {
    // Each place PlaceOf returns sets exactly one of text, number or size; load and store test
    // text first, then size, then number.
    char* text = nullptr;
    int textLimit = 0;
    std::int32_t* number = nullptr;
    std::uint32_t* size = nullptr; // width and length: cut down to whole 0.1 mm on load
};

// Index 14 (CTTYP) is the default branch, so any index outside 0..13 also lands on CTTYP.
FieldPlace PlaceOf(ddb::StockSelection& s, int field) {
    ddb::StockAttributes& a = s.attributes;
    switch (field) {
    case 0:
        return {s.stockName, kStockNameLimit};
    case 1:
        return {s.secondName, kStockSecondNameLimit};
    case 2:
        return {nullptr, 0, &s.tray};
    case 3:
        return {nullptr, 0, &a.PPSIZE};
    case 4:
        return {nullptr, 0, nullptr, &a.PPSIZEX};
    case 5:
        return {nullptr, 0, nullptr, &a.PPSIZEY};
    case 6:
        return {nullptr, 0, &a.PPCLR};
    case 7:
        return {a.PPCCLR, kStockAttributeTextLimit};
    case 8:
        return {nullptr, 0, &a.PPTYP};
    case 9:
        return {a.CPPTYP, kStockAttributeTextLimit};
    case 10:
        return {nullptr, 0, &a.ORDER};
    case 11:
        return {nullptr, 0, &a.DRILLED};
    case 12:
        return {nullptr, 0, &a.WIGHT};
    case 13:
        return {nullptr, 0, &a.COAT};
    default:
        return {nullptr, 0, &a.CTTYP};
    }
}

// Whole 0.1 mm; "not specified" (-1) and 0 stay.
std::uint32_t CutToTenths(std::uint32_t stored) {
    // Read as signed so that "not specified", stored as all bits set, counts as -1 and is kept;
    // 2105 loses 2105 % 10 = 5 and becomes 2100.
    const auto value = static_cast<std::int32_t>(stored);
    if (value <= 0)
        return stored;
    return static_cast<std::uint32_t>(value - value % 10);
}

CString CutText(const char* text, int limit) {
    // A null text from the record becomes an empty string before cutting.
    return TruncateDbcsSafe(CString(text ? text : ""), limit);
}

} // namespace

CString StockKey(LPCTSTR prefix, LPCTSTR field) {
    CString key(prefix);
    key += field;
    return key;
}

void LoadStockSelection(const ddb::CPrintOption* record, LPCTSTR prefix, ddb::StockSelection& selection) {
    if (!record)
        return;
    for (int field = 0; field < kStockFieldCount; ++field) {
        const ddb::OptionKeyInfo* info = ddb::FindOptionKey(LPCTSTR(StockKey(prefix, kStockFieldNames[field])));
        if (!info)
            continue;
        const FieldPlace place = PlaceOf(selection, field);
        if (place.text) {
            const CString text = CutText(ddb::GetOptionText(*record, *info), place.textLimit);
            // Clearing limit + 1 bytes leaves the copied text NUL-terminated and removes the tail
            // of a longer earlier value; the member must hold at least limit + 1 bytes.
            std::memset(place.text, 0, std::size_t(place.textLimit) + 1);
            std::memcpy(place.text, LPCTSTR(text), std::size_t(text.GetLength()));
        } else if (place.size) {
            *place.size = CutToTenths(static_cast<std::uint32_t>(ddb::GetOptionNumber(*record, *info)));
        } else {
            *place.number = static_cast<std::int32_t>(ddb::GetOptionNumber(*record, *info));
        }
    }
}

void StoreStockSelection(ddb::CPrintOption* record, LPCTSTR prefix, const ddb::StockSelection& selection) {
    if (!record)
        return;
    // PlaceOf hands out non-const pointers, so it works on a copy rather than on the const
    // selection.
    ddb::StockSelection source(selection);
    for (int field = 0; field < kStockFieldCount; ++field) {
        const ddb::OptionKeyInfo* info = ddb::FindOptionKey(LPCTSTR(StockKey(prefix, kStockFieldNames[field])));
        if (!info)
            continue;
        const FieldPlace place = PlaceOf(source, field);
        if (place.text) {
            // Cut again on store, so a text changed in the selection past its limit is written at
            // no more than the limit.
            const CString text = CutText(place.text, place.textLimit);
            ddb::SetOptionText(*record, *info, std::string_view(LPCTSTR(text), std::size_t(text.GetLength())));
        } else if (place.size) {
            ddb::SetOptionNumber(*record, *info, *place.size);
        } else {
            ddb::SetOptionNumber(*record, *info, *place.number);
        }
    }
}

} // namespace stockrows

StockRow::StockRow(LPCTSTR prefix, int labelControlId) : m_prefix(prefix), m_labelControlId(labelControlId) {}

void StockRow::Load(const CPrintOptionPropPage& page, const ddb::CPrintOption* record) {
    // The selection is loaded first because GetStockLabel derives the label from it.
    stockrows::LoadStockSelection(record, m_prefix, m_selection);
    page.GetStockLabel(m_label, m_selection);
}

void StockRow::Store(ddb::CPrintOption* record) const {
    stockrows::StoreStockSelection(record, m_prefix, m_selection);
}

void StockRow::Edit(CPrintOptionPropPage& page, CWnd* window) {
    // UpdateData(TRUE) moves the page's controls into its members; a refused field abandons the
    // edit. A page without a window skips this step.
    if (page.GetSafeHwnd() && !page.UpdateData(TRUE))
        return;
    const CString name = TruncateDbcsSafe(m_label, stockrows::kStockNameLimit);
    // The whole name buffer is cleared, so bytes of a longer earlier name cannot follow the label.
    std::memset(m_selection.stockName, 0, sizeof(m_selection.stockName));
    std::memcpy(m_selection.stockName, LPCTSTR(name), std::size_t(name.GetLength()));
    page.ChooseStock(window, &m_selection, m_label);
}

void StockRow::ShowLabel(CWnd* host) const {
    if (!m_labelControlId || !host || !host->GetSafeHwnd())
        return;
    // GetDlgItem yields null when the host has no such control, and then nothing is written.
    if (HWND label = ::GetDlgItem(host->GetSafeHwnd(), m_labelControlId))
        ::SetWindowText(label, m_label);
}
