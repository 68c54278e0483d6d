/*
 * Checks that a new StockSelection starts with empty texts, tray 0, sizes 0 and every signed
 * attribute code at -1, with an attribute block byte-equal to a new CPrintOption's insert stock.
 * It also checks that copy construction and copy assignment carry over every field, including
 * names filled to the end of their buffers.
 */
#include "optionmodel/StockSelection.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "optionmodel/PersistentOption.h"

using namespace ddb;

TEST(StockSelection, DefaultsDifferFromTheRecordOnlyInTheTray) {
    StockSelection s;
    EXPECT_STREQ(s.stockName, "");
    EXPECT_STREQ(s.secondName, "");
    EXPECT_EQ(s.tray, 0);
    EXPECT_EQ(s.attributes.PPSIZEX, 0u);
    EXPECT_EQ(s.attributes.PPSIZEY, 0u);
    for (std::int32_t v : {s.attributes.PPSIZE, s.attributes.PPCLR, s.attributes.PPTYP, s.attributes.ORDER,
                           s.attributes.DRILLED, s.attributes.WIGHT, s.attributes.COAT, s.attributes.CTTYP})
        EXPECT_EQ(v, -1);
    EXPECT_STREQ(s.attributes.PPCCLR, "");
    EXPECT_STREQ(s.attributes.CPPTYP, "");

    // The attribute block of a new selection equals that of a new record's stock group.
    CPrintOption rec;
    // memcmp compares raw bytes, so the two blocks must agree in every byte of StockAttributes,
    // not only in the fields checked above.
    EXPECT_EQ(std::memcmp(&s.attributes, &rec.m_block.Stock[kStockInsert].attr, sizeof(StockAttributes)), 0);
}

TEST(StockSelection, CopyKeepsFullTextsAndAlwaysTerminates) {
    StockSelection s;
    // With no terminator in the source, the copy is still expected to hold exactly 510 characters
    // and then end, so the copy must stop inside the buffer and terminate the text itself.
    std::memset(s.stockName, 'n', sizeof(s.stockName)); // no terminator
    std::memset(s.secondName, 'f', 260);
    s.secondName[260] = '\0';
    s.tray = 3;
    s.attributes.PPSIZE = 20;
    s.attributes.PPSIZEX = 21000;
    std::strcpy(s.attributes.CPPTYP, "coated");

    StockSelection copy(s);
    EXPECT_EQ(std::string(copy.stockName), std::string(510, 'n'));
    EXPECT_EQ(std::string(copy.secondName), std::string(260, 'f'));
    EXPECT_EQ(copy.tray, 3);
    EXPECT_EQ(copy.attributes.PPSIZE, 20);
    EXPECT_EQ(copy.attributes.PPSIZEX, 21000u);
    EXPECT_STREQ(copy.attributes.CPPTYP, "coated");

    StockSelection assigned;
    assigned = s;
    EXPECT_EQ(std::string(assigned.stockName), std::string(510, 'n'));
    EXPECT_EQ(assigned.attributes.PPSIZEX, 21000u);
}
