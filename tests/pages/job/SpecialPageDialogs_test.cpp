// The slip-sheet and exception-page dialogs, opened from a page of a running sheet.

#include "tests/pages/job/SpecialDialogTest.h"

#include <cstring>

namespace pagetest {
namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

// ---- exception-page dialog ----

TEST_F(SpecialDialogTest, ExceptionDialogOffersTheJobSettingFirstAndStoresTheChoices) {
    // The dialog is opened inside a running sheet, so the tray list and the unit come from that
    // sheet.
    ddb::ExceptionPageRecord record = NewException("2");
    InSheet([&] {
        ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_EXCEPTION_TRAY), 0), "ジョブ設定を使用");
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_EXCEPTION_DUPLEX), 0), "ジョブ設定を使用");
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_EXCEPTION_DUPLEX), 3), "短辺とじ");
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_EXCEPTION_POSITION), 2), "原稿基準");
            EXPECT_EQ(w.TextUtf8(IDC_EXCEPTION_FRONT_X_RANGE), "(-244.00～244.00mm)");
            EXPECT_EQ(w.TextUtf8(IDC_EXCEPTION_BACK_Y_RANGE), "(-244.00～244.00mm)");
            // "use the job's setting": the offsets are off.
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_EXCEPTION_FRONT_X)));
            EXPECT_FALSE(::IsWindowVisible(w.Item(IDC_EXCEPTION_STOCK)));
            // "3-3" stores as "3" and the open start "-2" as "1-2", while "5-" stays open; the
            // order typed is kept.
            w.SetText(IDC_EXCEPTION_RANGE, "3-3,5-,-2");
            w.Select(IDC_EXCEPTION_TRAY, 2);
            w.Select(IDC_EXCEPTION_DUPLEX, 2);
            w.Select(IDC_EXCEPTION_POSITION, 1);
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_EXCEPTION_FRONT_X)));
            // 0.125 mm is 12.5 hundredths, which stores as 13, and -0.125 mm stores as -13.
            w.SetText(IDC_EXCEPTION_FRONT_X, "0.125");
            w.SetText(IDC_EXCEPTION_FRONT_Y, "-0.125");
            // Both "244.00" and "-244" are accepted at the bound and store ±24400.
            w.SetText(IDC_EXCEPTION_BACK_X, "244.00");
            w.SetText(IDC_EXCEPTION_BACK_Y, "-244");
            w.Click(IDOK);
        });
        EXPECT_EQ(RunException(record), IDOK);
    });
    EXPECT_EQ(record.pageRange.str(), "3,5-,1-2");
    EXPECT_EQ(record.tray, 2);
    EXPECT_EQ(record.duplex, 1);
    EXPECT_EQ(record.printPosition, 1);
    EXPECT_EQ(record.frontOffsetX, 13);
    EXPECT_EQ(record.frontOffsetY, -13);
    EXPECT_EQ(record.backOffsetX, 24400);
    EXPECT_EQ(record.backOffsetY, -24400);
}

// In inches an offset typed as the shown bound stores the bound itself (9.606 inch stored 24399).
TEST_F(SpecialDialogTest, ExceptionOffsetsAtTheShownInchBoundStoreTheBound) {
    ddb::ExceptionPageRecord record = NewException("2");
    // The inch unit is 3.
    InSheet(
        [&] {
            ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
                w.Select(IDC_EXCEPTION_POSITION, 1);
                // 9.606 inch is 24399.24 hundredths, so at the shown bound it stores 24400. 1 inch
                // stores 2540, and 9.605 inch (24396.7) stores 24397.
                w.SetText(IDC_EXCEPTION_FRONT_X, "9.606");
                w.SetText(IDC_EXCEPTION_FRONT_Y, "-9.606");
                w.SetText(IDC_EXCEPTION_BACK_X, "1");
                w.SetText(IDC_EXCEPTION_BACK_Y, "9.605");
                w.Click(IDOK);
            });
            EXPECT_EQ(RunException(record), IDOK);
        },
        3);
    EXPECT_EQ(record.frontOffsetX, 24400);
    EXPECT_EQ(record.frontOffsetY, -24400);
    EXPECT_EQ(record.backOffsetX, 2540);
    EXPECT_EQ(record.backOffsetY, 24397);
}

// Each case is refused on OK. Ranges are refused when empty, zero, reversed, overlapping, out of
// order, when something follows an open range, or when above 65535. Offsets are refused beyond
// ±244.00 mm, and so is 1.2345 mm, which lies inside that range.
TEST_F(SpecialDialogTest, ExceptionDialogRefusesBadRangesAndOffsetsWithTheirMessages) {
    struct Case {
        const char* range;
        const char* offset; // typed into the front length offset, with the print position on
        const char* message;
    } cases[] = {
        {"", "0", "ページ範囲を入力してください。"},
        {"0", "0", "ページ範囲の指定が正しくありません。"},
        {"10-5", "0", "ページ範囲の指定が正しくありません。"},
        {"1-3,2-6", "0", "ページ範囲の指定が正しくありません。"},
        {"2-6,1-3", "0", "ページ範囲の指定が正しくありません。"},
        {"3-4,1-10", "0", "ページ範囲の指定が正しくありません。"},
        {"5-,9", "0", "ページ範囲の指定が正しくありません。"},
        {"70000", "0", "ページ範囲は1～65535を指定してください。"},
        {"1", "244.01", "長さ方向（片面/おもて面）は-244.00～244.00mmを指定してください。"},
        {"1", "-244.001", "長さ方向（片面/おもて面）は-244.00～244.00mmを指定してください。"},
        {"1", "1.2345", "長さ方向（片面/おもて面）は-244.00～244.00mmを指定してください。"},
    };
    for (const Case& c : cases) {
        ddb::ExceptionPageRecord record = NewException("4");
        // A non-zero front offset shows that a refused OK stores nothing back.
        record.frontOffsetY = 500;
        const ddb::ExceptionPageRecord before = record;
        InSheet([&] {
            ui.OnDialog(IDD_EXCEPTION_PAGE, [&](ScriptedWindow& w) {
                w.SetText(IDC_EXCEPTION_RANGE, c.range);
                w.Select(IDC_EXCEPTION_POSITION, 2);
                w.SetText(IDC_EXCEPTION_FRONT_Y, c.offset);
                // The refused OK leaves the dialog open, so the Cancel that follows is what closes
                // it.
                w.Click(IDOK); // refused: the dialog stays
                w.Click(IDCANCEL);
            });
            EXPECT_EQ(RunException(record), IDCANCEL) << c.range;
        });
        const std::vector<std::string> boxes = NewBoxTexts();
        ASSERT_EQ(boxes.size(), 1u) << c.range << " " << c.offset;
        EXPECT_EQ(boxes[0], c.message);
        // MB_ICONHAND and MB_ICONSTOP are the same Win32 value.
        EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONHAND));
        EXPECT_EQ(record.pageRange.str(), before.pageRange.str());
        EXPECT_EQ(record.frontOffsetY, 500);
    }
}

// Under the job setting the offset edits are disabled. A stored 30000, beyond 244.00 mm, shows as
// 0.00 but is kept on OK. A tray that is not offered selects the first entry, the job setting,
// which stores 20.
TEST_F(SpecialDialogTest, DisabledOffsetsPassAndKeepTheirValuesOutOfRangeShowsZero) {
    ddb::ExceptionPageRecord record = NewException("1");
    record.frontOffsetX = 30000; // beyond 244.00 mm
    record.backOffsetY = -1250;
    record.tray = 99; // not offered: the first entry
    InSheet([&] {
        ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_EXCEPTION_FRONT_X), "0.00");
            EXPECT_EQ(w.TextUtf8(IDC_EXCEPTION_BACK_Y), "-12.50");
            EXPECT_EQ(w.Selection(IDC_EXCEPTION_TRAY), 0);
            w.Click(IDOK);
        });
        EXPECT_EQ(RunException(record), IDOK);
    });
    EXPECT_EQ(record.frontOffsetX, 30000);
    EXPECT_EQ(record.backOffsetY, -1250);
    EXPECT_EQ(record.tray, 20);
}

// The same stock passes through both dialogs. Width and height are cut down to whole tenths of a
// millimetre (21057 becomes 21050 and 29703 becomes 29700), and both set flags come back as 1 with
// weight 90.
TEST_F(SpecialDialogTest, StockTrayKeepsItsStockCutToWholeTenths) {
    ddb::ExceptionPageRecord record = NewException("1");
    record.tray = 25;
    std::strcpy(record.stock.name, "Coated");
    record.stock.width = 21057;
    record.stock.height = 29703;
    ddb::SlipSheetRecord slip;
    slip.Reset();
    slip.page = 1;
    slip.sheetCount = 1;
    slip.stock = record.stock;
    InSheet([&] {
        ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) { w.Click(IDOK); });
        ui.OnDialog(IDD_SLIP_SHEET, [](ScriptedWindow& w) { w.Click(IDOK); });
        EXPECT_EQ(RunException(record), IDOK);
        EXPECT_EQ(RunSlip(slip), IDOK);
    });
    for (const ddb::SpecialPageStock* stock : {&record.stock, &slip.stock}) {
        EXPECT_STREQ(stock->name, "Coated");
        EXPECT_EQ(stock->nameSet, 1);
        EXPECT_EQ(stock->fileNameSet, 1);
        EXPECT_EQ(stock->width, 21050);
        EXPECT_EQ(stock->height, 29700);
        EXPECT_EQ(stock->weight, 90);
    }
}

// ---- slip-sheet dialog ----

TEST_F(SpecialDialogTest, NewSlipSheetOpensAtTheStartWithItsPageOff) {
    // A new slip sheet opens at the start position with the job-setting tray and its page edit
    // disabled; the page stays 1 and the maximum count of 9999 is accepted.
    ddb::SlipSheetRecord record = NewSlipSheet();
    InSheet([&] {
        ui.OnDialog(IDD_SLIP_SHEET, [](ScriptedWindow& w) {
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_SLIP_POSITION), w.Selection(IDC_SLIP_POSITION)), "先頭");
            EXPECT_EQ(ComboTextUtf8(w.Item(IDC_SLIP_TRAY), w.Selection(IDC_SLIP_TRAY)), "ジョブ設定を使用");
            EXPECT_EQ(w.TextUtf8(IDC_SLIP_PAGE), "1");
            EXPECT_EQ(w.TextUtf8(IDC_SLIP_COUNT), "1");
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SLIP_PAGE))); // not checked; page 1 stored
            w.SetText(IDC_SLIP_COUNT, "9999");
            w.Click(IDOK);
        });
        EXPECT_EQ(RunSlip(record), IDOK);
    });
    EXPECT_EQ(record.insertionPosition, 0);
    EXPECT_EQ(record.page, 1);
    EXPECT_EQ(record.sheetCount, 9999);
    EXPECT_EQ(record.tray, 20);
}

// The page must be 1 to 9999999 and the count 1 to 9999, and an empty edit counts as out of range.
// Only the last case passes.
TEST_F(SpecialDialogTest, SlipSheetPageAndCountLimits) {
    struct Case {
        const char* page;
        const char* count;
        const char* message; // empty: accepted
    } cases[] = {
        {"", "1", "指定ページは1～9999999を指定してください。"},
        {"0", "1", "指定ページは1～9999999を指定してください。"},
        {"9999999", "", "枚数は1～9999を指定してください。"},
        {"5", "0", "枚数は1～9999を指定してください。"},
        {"9999999", "1", ""},
    };
    for (const Case& c : cases) {
        ddb::SlipSheetRecord record;
        record.Reset();
        record.page = 1;
        record.sheetCount = 1;
        InSheet([&] {
            ui.OnDialog(IDD_SLIP_SHEET, [&](ScriptedWindow& w) {
                // Position 1 is the one that enables the page edit.
                w.Select(IDC_SLIP_POSITION, 1);
                EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SLIP_PAGE)));
                w.SetText(IDC_SLIP_PAGE, c.page);
                w.SetText(IDC_SLIP_COUNT, c.count);
                // The edits take at most 7 and 4 digits.
                EXPECT_EQ(::SendMessage(w.Item(IDC_SLIP_PAGE), EM_GETLIMITTEXT, 0, 0), 7);
                EXPECT_EQ(::SendMessage(w.Item(IDC_SLIP_COUNT), EM_GETLIMITTEXT, 0, 0), 4);
                w.Click(IDOK);
                // A refusal keeps the dialog open, so Cancel closes it and the record's insertion
                // position stays 0.
                if (*c.message)
                    w.Click(IDCANCEL);
            });
            // The return value is not checked; the stored record and the message boxes show the
            // result.
            RunSlip(record);
        });
        const std::vector<std::string> boxes = NewBoxTexts();
        if (*c.message) {
            ASSERT_EQ(boxes.size(), 1u) << c.page << "/" << c.count;
            EXPECT_EQ(boxes[0], c.message);
            EXPECT_EQ(record.insertionPosition, 0);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(record.insertionPosition, 1);
            EXPECT_EQ(record.page, 9999999);
        }
    }
}

} // namespace
} // namespace pagetest
