#pragma once
// Working copy of one stock group of the option record, held by the paper, cover and inserted-paper
// pages and handed to the stock choice controls. The attribute block has the layout of a stock
// group's attributes, so it is filled and written back whole:
//     selection.attributes = block.Stock[kStockFrontCover].attr;

#include <cstdint>

#include "optionmodel/PrintOptionBlockFields.h"

namespace ddb {

struct StockSelection {
    char stockName[511]; // NAME
    std::uint8_t pad0[1];
    std::int32_t tray;    // TRAY; 0 when new, unlike the record's -1
    char secondName[261]; // FNAME, which holds at most 259 bytes in the record
    std::uint8_t pad1[3];
    StockAttributes attributes; // PPSIZE .. CTTYP

    // Texts empty, tray, width and length 0, every code and attribute int -1.
    StockSelection();
    // Terminated copies of the texts (at most 510 and 260 bytes), the tray and the attribute block.
    StockSelection(const StockSelection& other);
    StockSelection& operator=(const StockSelection& other);
};

} // namespace ddb
