// The job window's pure parts: the size text of the job panel and the option key list.

#include "app/PrintOptionSettingSheet.h"
#include "platform/base/cp932.h"
#include "tests/sheet/PageTestKit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The cases pin each unit switch. 1023 stays in bytes and 1024 becomes 1.0 KB. KB turns to MB
// between 1048471 and 1048472, and MB to GB between 1073634449 and 1073634450. 5 << 32 is
// 21474836480, exactly 20 GB.
TEST(JobPanel, SizeTextsChangeUnitAtTheirThresholds) {
    const struct {
        ULONGLONG size;
        const char* text;
    } cases[] = {
        {0, "0 Byte"},       {1023, "1023 Byte"},       {1024, "1.0 KB"},       {1048471, "1023.9 KB"},
        {1048472, "1.0 MB"}, {1073634449, "1023.9 MB"}, {1073634450, "1.0 GB"}, {5ULL << 32, "20.0 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatJobFileSize(c.size).str(), c.text) << c.size;
}

// Keys come once each in table order: PG_RTEXT on both pages appears once, the item with showState
// 0 and the item without a key are dropped, the one with showState 2 stays, and a null table gives
// an empty list.
TEST(JobPanel, OptionKeysAreTheShownItemsKeysOnceInTableOrder) {
    using pagetest::Item;
    pagetest::ItemRow hidden = Item(17003, "OUT_PGSTNUM");
    hidden.showState = 0;
    pagetest::ItemRow disabled = Item(17004, "OUT_PPSW");
    disabled.showState = 2;
    const std::string first = pagetest::PageInfoFile(36, "基本", {Item(17000, "PG_NUMBR"), Item(17001, "PG_RTEXT")});
    const std::string second = pagetest::PageInfoFile(
        8, "排出", {Item(17002, "PG_RTEXT"), Item(17005), hidden, disabled, Item(17006, "OUT_PAGI")});
    // The second page sorts after the first.
    std::string later = second;
    // The page file is CP932, so the name is searched in that encoding; every occurrence is
    // rewritten.
    const std::string name = cp932::FromUtf8("排出");
    for (std::size_t at; (at = later.find(name + "\t10")) != std::string::npos;)
        later.replace(at, name.size() + 3, name + "\t15");
    hv::testing::TempFolder tmp;
    CPageInfoTable table(tmp.Write("pages", first + later).c_str());
    EXPECT_EQ(CPrintOptionSettingSheet::CollectOptionKeys(&table),
              (std::vector<std::string>{"PG_NUMBR", "PG_RTEXT", "OUT_PPSW", "OUT_PAGI"}));
    EXPECT_TRUE(CPrintOptionSettingSheet::CollectOptionKeys(nullptr).empty());
}

} // namespace
