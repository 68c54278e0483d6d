#pragma once
// What the editor of slip sheets and exception pages and its two item dialogs share: the tray box
// they offer, the message of a refused field and their context help.

#include "platform/ui/afxwin.h"

#include <initializer_list>
#include <vector>

class CTrayComboBox;
namespace ddb {
struct StockSelection;
}

namespace specialpages {

// The sheet's trays of the current model type: "use the job's setting" (20) first, no automatic
// entry, the manual-feed tray only when the model has one, tray code 9 only when withTray9 and the
// model has it, no added stock entry. codes receives the entries' codes in entry order.
void FillTrayBox(CTrayComboBox& box, std::vector<int>& codes, bool withTray9);
// Empties the box and adds the texts in order.
void FillComboBox(CComboBox& box, const CStringList& texts);
// Enables or disables the dialog's controls of these ids; HideControls hides them.
void EnableControls(CWnd& dialog, std::initializer_list<int> ids, BOOL enable);
void HideControls(CWnd& dialog, std::initializer_list<int> ids);
// The code of an entry; the first code for a position outside the list.
int CodeAt(const std::vector<int>& codes, int index);
// The position of a code; 0 when the list lacks it.
int IndexOf(const std::vector<int>& codes, int code);
// The stock's name becomes text, cut to 510 bytes without splitting a double-byte character.
void SetStockName(ddb::StockSelection& stock, const CString& text);
// atol: blanks skipped, digits up to the first other character.
long ReadLong(const CString& text);
// The message of a refused field with the stop icon; the field takes the focus.
void RefuseField(CWnd& dialog, int controlId, const CString& message);
// The context pop-up of the control the request names, from pairs {control, context id} ending in
// {0, 0}; FALSE when none matches.
BOOL ShowContextHelp(CWnd& dialog, HELPINFO* info, const DWORD* pairs);

} // namespace specialpages
