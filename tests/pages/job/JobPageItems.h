#pragma once
// The item rows that the shipped page-information file gives a page, so that a page's tests run on
// the rows the program ships rather than on a copy of them.

#include "tests/sheet/PageTestKit.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pagetest {

inline std::vector<std::string> SplitColumns(const std::string& line) {
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return columns;
        start = tab + 1;
    }
}

// The item rows that follow the page's row in data/POptUI_PageInfo_Drop, in file order.
inline std::vector<ItemRow> ShippedItems(int pageId) {
    std::ifstream file(std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop", std::ios::binary);
    std::vector<ItemRow> items;
    bool inPage = false;
    std::string line;
    while (std::getline(file, line)) {
        std::vector<std::string> c = SplitColumns(line);
        c.resize(33);
        if (c[0] == "P") {
            inPage = c[2] == std::to_string(pageId);
            continue;
        }
        if (!inPage || c[0] == "#" || c[7].empty())
            continue;
        ItemRow row = Item(std::stoi(c[7]), c[21], c[12].empty() ? 0 : std::stoi(c[12]));
        row.textUtf8 = cp932::ToUtf8(c[8]);
        row.setText = c[9].empty() ? 0 : std::stoi(c[9]);
        row.showState = c[19].empty() ? 0 : std::stoi(c[19]);
        row.jobKinds = c[20];
        row.listed = c[22].empty() ? 0 : std::stoi(c[22]);
        row.colorModes = c[23];
        row.conditions = c[29];
        row.action = c[30];
        row.linkedPages = c[31];
        row.modelTypes = c[32];
        items.push_back(row);
    }
    return items;
}

} // namespace pagetest
