/*
 * Helpers shared by the special-page dialogs: filling tray lists and plain lists, enabling or
 * hiding groups of controls, mapping between list indices and codes, writing a stock name, reading
 * a whole number from text, refusing a field with a message, and showing context help. They keep
 * no state of their own; each works on the dialog or box it is given.
 */
#include "pages/job/SpecialPageDialogs.h"

#include "controls/OptionComboBoxes.h"
#include "helpers/StringHelpers.h"
#include "optionmodel/StockSelection.h"
#include "sheet/PrintOptionPropSheet.h"

#include <climits>
#include <cstring>

namespace specialpages {

// With no sheet, the box gets an empty code list, no installed trays, no manual feed or tray 9,
// and unit 1. The codes argument receives the box's tray codes after Setup.
void FillTrayBox(CTrayComboBox& box, std::vector<int>& codes, bool withTray9) {
    CPrintOptionPropSheet* sheet = g_pPrintOptionSheet;
    std::vector<int> installed;
    if (sheet)
        sheet->GetInstalledTrays(&installed);
    static const std::vector<int> kNone;
    const BOOL manualFeed = sheet && sheet->GetTrayFlag1() ? TRUE : FALSE;
    const BOOL tray9 = withTray9 && sheet && sheet->GetTrayFlag2() ? TRUE : FALSE;
    box.Setup(nullptr, 0, sheet ? &sheet->GetTrayCodeList() : &kNone, installed, manualFeed, tray9,
              sheet ? sheet->GetUnit() : 1, FALSE, FALSE, FALSE, TRUE);
    codes = box.m_trayCodes;
}

void FillComboBox(CComboBox& box, const CStringList& texts) {
    box.ResetContent();
    for (POSITION pos = texts.GetHeadPosition(); pos;)
        box.AddString(texts.GetNext(pos));
}

// Ids that have no control in the dialog are skipped.
void EnableControls(CWnd& dialog, std::initializer_list<int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = dialog.GetDlgItem(id))
            control->EnableWindow(enable);
}

void HideControls(CWnd& dialog, std::initializer_list<int> ids) {
    for (int id : ids)
        if (CWnd* control = dialog.GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
}

// An index out of range gives the first code, and an empty list gives 0. For example, codes {5, 7}
// with index 3 gives 5.
int CodeAt(const std::vector<int>& codes, int index) {
    if (codes.empty())
        return 0;
    return index >= 0 && index < int(codes.size()) ? codes[std::size_t(index)] : codes.front();
}

// A code that is not listed gives 0, the same index as the first code.
int IndexOf(const std::vector<int>& codes, int code) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return int(i);
    return 0;
}

// The name is cut to 510 bytes without splitting a double-byte character. The buffer is zeroed
// first, so the bytes after the name stay zero.
void SetStockName(ddb::StockSelection& stock, const CString& text) {
    const CString name = TruncateDbcsSafe(text, 510);
    std::memset(stock.stockName, 0, sizeof stock.stockName);
    std::memcpy(stock.stockName, LPCTSTR(name), std::size_t(name.GetLength()));
}

// Reads like a decimal strtol: it skips leading white space, takes one sign, then reads digits up
// to the first non-digit. For example, "  -42x" gives -42, and text with no digits gives 0. The
// magnitude is clamped at LONG_MAX.
long ReadLong(const CString& text) {
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if ((value = value * 10 + (*p - '0')) > LONG_MAX)
            value = LONG_MAX;
    return long(negative ? -value : value);
}

void RefuseField(CWnd& dialog, int controlId, const CString& message) {
    ::AfxMessageBox(message, MB_OK | MB_ICONHAND);
    if (CWnd* field = dialog.GetDlgItem(controlId))
        field->SetFocus();
}

// Answers FALSE when the pairs give no context id for the item; otherwise it returns WinHelp's
// result for the popup.
BOOL ShowContextHelp(CWnd& dialog, HELPINFO* info, const DWORD* pairs) {
    DWORD contextId = 0;
    if (!CPrintOptionPropSheet::FindHelpContextId(info, pairs, &contextId, &dialog))
        return FALSE;
    return ::WinHelp(info->hItemHandle, CPrintOptionPropSheet::GetHelpFilePath(), HELP_CONTEXTPOPUP,
                     ULONG_PTR(contextId));
}

} // namespace specialpages
