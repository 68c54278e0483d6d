#pragma once
// The item rows that the shipped page-information file gives a page, as rows of the page test kit,
// so that a page's tests run on the rows the program ships.

#include "platform/base/cp932.h"
#include "sheet/PageInfoTable.h"
#include "tests/sheet/PageTestKit.h"

#include <string>
#include <vector>

namespace pagetest {

// The printer model the paper pages' tests run as.
constexpr int kModelType = 20;

// A copy of the columns the kit writes; the bulk-edit and force-write columns stay empty.
// Column 28 comes along: the other-settings pages show it as the option's description.
inline std::vector<ItemRow> ShippedItems(int pageId) {
    const std::string path = std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop";
    const CPageInfoTable table(path.c_str());
    std::vector<ItemRow> rows;
    const int index = table.FindPageIndex(pageId, 0);
    if (index < 0)
        return rows;
    for (const PageInfoItem& item : table.EntryAt(index).items) {
        if (item.controlId == 0)
            continue;
        ItemRow row = Item(item.controlId, item.key.str(), item.controlKind);
        row.showState = item.showState;
        row.textUtf8 = cp932::ToUtf8(item.text.str());
        row.setText = item.setText;
        row.jobKinds = item.jobKindList.str();
        row.colorModes = item.colorModeList.str();
        for (const CString& condition : item.conditions) {
            if (condition.IsEmpty())
                break;
            row.conditions += (row.conditions.empty() ? "" : ";;") + condition.str();
        }
        row.action = item.action.str();
        row.linkedPages = item.linkedPages.str();
        row.modelTypes = item.modelTypeList.str();
        row.listed = item.listed;
        row.helpId = item.helpId;
        row.rectMode = item.rectMode;
        row.left = item.left;
        row.top = item.top;
        row.right = item.right;
        row.bottom = item.bottom;
        rows.push_back(row);
    }
    return rows;
}

// The text of a combo box's entry, and its selected position (-1: none).
inline std::string ComboTextUtf8(HWND combo, int index) {
    char buffer[512] = {};
    if (::SendMessage(combo, CB_GETLBTEXT, WPARAM(index), LPARAM(buffer)) < 0)
        return std::string();
    return cp932::ToUtf8(buffer);
}
inline int ComboSelection(HWND combo) {
    return int(::SendMessage(combo, CB_GETCURSEL, 0, 0));
}
// The image of each entry of an extended combo box (0: the warning mark of marked entries, -1: none).
inline std::vector<int> ComboImages(HWND combo) {
    std::vector<int> images;
    const int count = int(::SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_IMAGE;
        item.iItem = i;
        ::SendMessage(combo, CBEM_GETITEM, 0, LPARAM(&item));
        images.push_back(item.iImage);
    }
    return images;
}

} // namespace pagetest
