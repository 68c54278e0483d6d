/*
 * Checks the special-page records: the values a new stock starts with, what Reset clears on
 * stocks, slip sheets and exception pages, and a stock's round trip through a StockSelection and
 * back.
 */
#include "optionmodel/SpecialPageRecords.h"
#include "optionmodel/StockSelection.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

using namespace ddb;

// A new stock starts as code 3, 21000 x 29700. Reset(false) clears the name, its flag and the tray
// kind, and leaves unset values (-1 code, 0 width, -1 weight) instead of that start.
TEST(SpecialPageRecords, NewStocksStartAsA4AndResetWithoutDefaultsIsNotSpecified) {
    SpecialPageStock stock;
    EXPECT_EQ(stock.paperSize, 3);
    EXPECT_EQ(stock.width, 21000);
    EXPECT_EQ(stock.height, 29700);
    EXPECT_EQ(stock.colour, 1);
    EXPECT_EQ(stock.paperType, 1);
    EXPECT_EQ(stock.weight, 90);
    EXPECT_EQ(stock.order, 0);
    std::strcpy(stock.name, "Blue");
    stock.nameSet = 1;
    stock.trayKind = 4;
    stock.Reset(false);
    EXPECT_STREQ(stock.name, "");
    EXPECT_EQ(stock.nameSet, 0);
    EXPECT_EQ(stock.trayKind, 0);
    EXPECT_EQ(stock.paperSize, -1);
    EXPECT_EQ(stock.width, 0);
    EXPECT_EQ(stock.weight, -1);

    // Reset gives a slip sheet tray 20 and no sheets, and puts an exception page's duplex and
    // print position back to kUseJobSetting.
    SlipSheetRecord slip;
    slip.Reset();
    EXPECT_EQ(slip.tray, 20);
    EXPECT_EQ(slip.sheetCount, 0);
    ExceptionPageRecord page;
    page.pageRange = "3";
    page.Reset();
    EXPECT_TRUE(page.pageRange.IsEmpty());
    EXPECT_EQ(page.duplex, kUseJobSetting);
    EXPECT_EQ(page.printPosition, kUseJobSetting);
}

// Into a dialog's selection and back: names cut to their fields, lengths down to whole 0.1 mm,
// both name flags set on the way back.
TEST(SpecialPageRecords, StockThroughASelection) {
    // Each text is filled to one below its size so that it ends with its terminator. The selection
    // keeps 510, 260 and 60 characters, a width of 21057 becomes 21050 and a height of 9 becomes
    // 0.
    SpecialPageStock stock;
    std::memset(stock.name, 'n', sizeof stock.name - 1);
    std::memset(stock.fileName, 'f', sizeof stock.fileName - 1);
    std::memset(stock.colourName, 'c', sizeof stock.colourName - 1);
    stock.trayKind = 7;
    stock.width = 21057;
    stock.height = 9;
    stock.coatingType = 2;
    StockSelection selection;
    LoadSpecialPageStock(stock, selection);
    EXPECT_EQ(std::strlen(selection.stockName), 510u);
    EXPECT_EQ(std::strlen(selection.secondName), 260u);
    EXPECT_EQ(std::strlen(selection.attributes.PPCCLR), 60u);
    EXPECT_EQ(selection.tray, 7);
    EXPECT_EQ(selection.attributes.PPSIZEX, 21050u);
    EXPECT_EQ(selection.attributes.PPSIZEY, 0u);
    EXPECT_EQ(selection.attributes.CTTYP, 2);

    // Storing back sets nameSet and fileNameSet to 1 even though the source stock never set them.
    SpecialPageStock back;
    StoreSpecialPageStock(selection, back);
    EXPECT_EQ(back.nameSet, 1);
    EXPECT_EQ(back.fileNameSet, 1);
    EXPECT_EQ(std::string(back.name), std::string(510, 'n'));
    EXPECT_EQ(std::string(back.fileName), std::string(260, 'f'));
    EXPECT_EQ(std::string(back.colourName), std::string(60, 'c'));
    EXPECT_EQ(back.width, 21050);
    EXPECT_EQ(back.trayKind, 7);
}
