/*
 * Holds the item search and sorted-insert position that the combo and list boxes share, registers
 * the built-in window classes once, and routes a scripted user's picks to the right control. Both
 * FindItem and SortedPosition compare through the cp932 case-insensitive helpers. The user
 * functions test reachability first, then dispatch on which control data the window carries, with
 * the list view as the fallback.
 */
#include "platform/ui/controls_internal.h"

#include "platform/base/cp932.h"
#include "platform/ui/user.h"

#include <algorithm>
#include <mutex>

namespace hv::ui {

LRESULT DefDlgProcImpl(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam); // dialog.cpp
std::unique_ptr<ControlData> MakeDialogData();
void RegisterCommonControlClasses();                       // commctrl.cpp
bool ListViewUserSelect(HWND hwnd, int index, bool click); // listview.cpp

// ---- list items shared by combo and list boxes ----

int FindItem(const std::vector<ListItem>& items, int startAfter, const char* what, bool exact) {
    int n = int(items.size());
    if (n == 0 || !what)
        return -1;
    std::string_view key(what);
    // An out-of-range startAfter becomes -1, so the search begins at item 0. With n=3 and
    // startAfter=1 the order is 2, 0, 1, so the start item itself is checked last.
    int start = (startAfter < 0 || startAfter >= n) ? -1 : startAfter;
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        const std::string& t = items[std::size_t(i)].text;
        // A prefix match also needs key.size() to fall on a character boundary of t, so a key
        // ending inside a double-byte character does not match.
        bool ok = exact
                      ? cp932::EqualNoCase(t, key)
                      : t.size() >= key.size() && cp932::EqualNoCase(std::string_view(t).substr(0, key.size()), key) &&
                            cp932::IsCharBoundary(t, key.size());
        if (ok)
            return i;
    }
    return -1;
}

int SortedPosition(const std::vector<ListItem>& items, const char* text) {
    // After every item that does not sort above the text: equal texts keep the order they came in.
    // A binary search, so that a list of many thousand names fills in a moment.
    const std::string_view key(text);
    // upper_bound with "item sorts above key" lands after every equal item. For items A, B, B, C
    // and key b the answer is 3.
    auto at = std::upper_bound(items.begin(), items.end(), key, [](std::string_view k, const ListItem& item) {
        return cp932::CompareNoCase(item.text, k) > 0;
    });
    return int(at - items.begin());
}

void EnsureBuiltinClasses() {
    static std::once_flag once;
    // call_once registers the classes exactly once, even when several threads ask first.
    std::call_once(once, [] {
        RegisterClassInfo({"AfxWnd", &::DefWindowProc, nullptr, &MakeWrapper<CWnd>});
        RegisterButtonClass();
        RegisterStaticClass();
        RegisterEditClasses();
        RegisterComboBoxClass();
        RegisterListBoxClass();
        RegisterClassInfo({WC_DIALOG, &DefDlgProcImpl, &MakeDialogData, &MakeWrapper<CWnd>});
        RegisterCommonControlClasses();
    });
}

// ---- what a user does to these controls ----

namespace user {

bool SelectItem(HWND control, int index) {
    if (!CanReach(control))
        return false;
    if (HasComboData(control))
        return ComboUserSelect(control, index);
    if (HasListData(control))
        return ListUserSelect(control, index);
    // Any window that is neither combo nor list box is treated as a list view, picked with a
    // click.
    return ListViewUserSelect(control, index, true);
}

bool OpenDropDown(HWND combo) {
    return CanReach(combo) && HasComboData(combo) && ComboDropDown(combo);
}

bool CloseDropDown(HWND combo, int index) {
    return HasComboData(combo) && ComboCloseUp(combo, index);
}

bool DoubleClickItem(HWND control, int index) {
    if (!SelectItem(control, index))
        return false;
    // A list box sends LBN_DBLCLK only with LBS_NOTIFY, and a combo box always sends CBN_DBLCLK. A
    // list view gets only the selection, yet the call still answers true.
    if (HasListData(control) && (StyleOf(control) & LBS_NOTIFY))
        NotifyParent(control, LBN_DBLCLK);
    else if (HasComboData(control))
        NotifyParent(control, CBN_DBLCLK);
    return true;
}

} // namespace user

} // namespace hv::ui
