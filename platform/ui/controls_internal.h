#pragma once

// What the built-in control classes (button.cpp, static.cpp, edit.cpp, combobox.cpp, listbox.cpp) share
// with the class registration and the user actions of controls.cpp. Each control's own data stays in its
// file.

#include "platform/base/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hv::ui {

template <class T> T* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<T*>(row->data.get()) : nullptr;
}

inline DWORD StyleOf(HWND hwnd) {
    return DWORD(::GetWindowLong(hwnd, GWL_STYLE));
}

template <class T> std::unique_ptr<ControlData> Make() {
    return std::make_unique<T>();
}

// An item of a combo box or a list box.
struct ListItem {
    std::string text;
    DWORD_PTR data = 0;
    bool selected = false;
    int image = -1;
    int selectedImage = -1;
    int indent = 0;
    int height = 0; // an owner-drawn variable combo box's item, as its parent measured it
};

// Search from the item after startAfter, wrapping round; -1 starts at the first item.
int FindItem(const std::vector<ListItem>& items, int startAfter, const char* what, bool exact);
// Where a sorted box inserts text.
int SortedPosition(const std::vector<ListItem>& items, const char* text);

// Adds the items of added to the sorted items as one sorted insertion of each in turn would place them
// (an added item goes after the equal items already there and after the equal ones added before it),
// with one stable sort and one merge, so the items move O(n log n) times, not once per item already
// there. Answers where the item at keep (-1: none) ends up.
template <class Item, class Before>
int MergeSorted(std::vector<Item>& items, std::vector<Item> added, Before before, int keep) {
    std::stable_sort(added.begin(), added.end(), before);
    std::vector<Item> merged;
    merged.reserve(items.size() + added.size());
    int kept = -1;
    auto next = added.begin();
    for (std::size_t i = 0; i < items.size(); ++i) {
        while (next != added.end() && before(*next, items[i]))
            merged.push_back(std::move(*next++));
        if (int(i) == keep)
            kept = int(merged.size());
        merged.push_back(std::move(items[i]));
    }
    for (; next != added.end(); ++next)
        merged.push_back(std::move(*next));
    items = std::move(merged);
    return kept;
}

// The CP932 character boundary at or before pos: the edit and the combo's edit field never split a
// double-byte character.
inline std::size_t Boundary(const std::string& text, std::size_t pos) {
    pos = std::min(pos, text.size());
    while (pos > 0 && !cp932::IsCharBoundary(text, pos))
        --pos;
    return pos;
}

void RegisterButtonClass();
void RegisterStaticClass();
void RegisterEditClasses(); // the edit and the rich edit
void RegisterComboBoxClass();
void RegisterListBoxClass();

// What the user's pick of an item does to a combo box (also an extended one) or a list box; false when
// index names no item.
bool HasComboData(HWND hwnd);
bool ComboUserSelect(HWND control, int index);
// A user opens the drop-down list (the focus comes first, then CBN_DROPDOWN), and closes it
// picking index (-1: none; CBN_SELENDOK or CBN_SELENDCANCEL, CBN_CLOSEUP, then CBN_SELCHANGE when
// the selection changed). ComboCloseUp answers whether an item was picked.
bool ComboDropDown(HWND control);
bool ComboCloseUp(HWND control, int index);
bool HasListData(HWND hwnd);
bool ListUserSelect(HWND control, int index);
// CListBox::AddStrings.
int ListAddStrings(HWND control, const LPCTSTR* texts, int count);
// Moves top, the first shown line or row, as a scroll-bar request asks: a line or a page (page lines
// or rows), to the thumb's position, to 0 or to last; false for a request that does not scroll. The
// caller bounds the result.
bool ScrolledTop(UINT code, int thumb, int page, int last, int& top);

} // namespace hv::ui
