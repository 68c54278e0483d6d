/*
 * Tests page-range parsing and normalising, and ExceptionPageMap. Load takes records in order, and
 * their index becomes each entry's id. Map() lists one element per page, while an open-ended range
 * takes a single element. The editor's add sequence is inserting a record, splitting entries into
 * runs, renumbering and rebuilding the page map. FindOverlappingEntry reports the first entry that
 * shares a page, skipping one index. Stored ranges are bounded to 65535 pages.
 */
#include "pages/job/ExceptionPageMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Duplex defaults to the job setting. The takeover tests pass 1 for the old entry and 2 for the
// new one so the rows show which entry kept which pages.
ddb::ExceptionPageRecord Range(const char* text, int duplex = ddb::kUseJobSetting) {
    ddb::ExceptionPageRecord record;
    record.pageRange = text;
    record.duplex = duplex;
    return record;
}

// Page-range text of each entry, in the map's entry order.
std::vector<std::string> Texts(const ExceptionPageMap& map) {
    std::vector<std::string> texts;
    for (const ExceptionPageEntry& entry : map.Entries())
        texts.push_back(entry.record.pageRange.str());
    return texts;
}

// What the editor does after an accepted add.
void Add(ExceptionPageMap& map, const char* text, int duplex = ddb::kUseJobSetting) {
    // Same order as the editor: insert, split into runs, renumber, then rebuild the page map from
    // the renumbered entries.
    map.InsertExceptionPage(Range(text, duplex));
    map.RebuildEntries();
    map.RenumberEntries();
    map.RebuildPageMap();
}

// Each side of the first '-' is read as atol would. A missing side gives 0, and a missing end
// gives 65535 only when openEnd is set. A third part is ignored, leading blanks are skipped, and
// digits stop at the first letter, so "12a-3b" gives 12 and 3. The overflowing number is expected
// as 2147483647.
TEST(ParsePageRange, PartsAsAtolReadsThem) {
    struct Case {
        const char* text;
        bool openEnd;
        int first, last;
    } cases[] = {
        {"7", false, 7, 7},
        {"5-", false, 5, 0},
        {"5-", true, 5, 65535},
        {"-5", false, 0, 5},
        {"3-9", false, 3, 9},
        {"3-9-12", false, 3, 9},
        {" 4- 6", false, 4, 6},
        {"x-y", false, 0, 0},
        {"", false, 0, 0},
        {"12a-3b", false, 12, 3},
        {"99999999999", false, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes an output that the parser leaves unwritten fail the check.
        int first = -1, last = -1;
        ParsePageRange(c.text, first, last, c.openEnd);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(last, c.last) << c.text;
    }
}

TEST(NormalizePageRangeText, OnePagesOpenAndHeadlessRanges) {
    EXPECT_EQ(NormalizePageRangeText("3-3").str(), "3");
    EXPECT_EQ(NormalizePageRangeText("-5").str(), "1-5");
    EXPECT_EQ(NormalizePageRangeText("5-").str(), "5-");
    EXPECT_EQ(NormalizePageRangeText("1,3-3,4-9,12-").str(), "1,3,4-9,12-");
}

TEST(ExceptionPageMap, MapHoldsEveryPageAndOpenRangesAsOneEntry) {
    ExceptionPageMap map;
    // "3-4,8-" and "1" give pages 1, 3, 4 and 8 in page order. Page 1 belongs to the second
    // record, so its id is 1, and "8-" is one element marked open.
    map.Load({Range("3-4,8-"), Range("1")});
    ASSERT_EQ(map.Map().size(), 4u);
    EXPECT_EQ(map.Map()[0].page, 1);
    EXPECT_EQ(map.Map()[0].entryId, 1);
    EXPECT_EQ(map.Map()[3].page, 8);
    EXPECT_EQ(map.Map()[3].open, 1);
}

// Overwrites after the user agreed: the new range (duplex 2) takes the shared pages, the rest stays
// with the old entry (duplex 1) and keeps its settings.
TEST(ExceptionPageMap, NewRangesTakeOverSharedPages) {
    using Rows = std::vector<std::pair<std::string, int>>;
    // Each case loads one range with duplex 1 and adds one with duplex 2. For example, "5-" plus
    // "10-12" leaves the old entry split into "5-9" and "13-" around the new one, and "5-" plus
    // "2-" leaves only the new entry.
    struct Case {
        const char* existing;
        const char* added;
        Rows result;
    } cases[] = {
        {"1-10", "5", {{"1-4", 1}, {"5", 2}, {"6-10", 1}}},
        {"5-", "3-7", {{"3-7", 2}, {"8-", 1}}},
        {"5-", "5", {{"5", 2}, {"6-", 1}}},
        {"5-", "8-", {{"5-7", 1}, {"8-", 2}}},
        {"5-", "2-", {{"2-", 2}}},
        {"5-", "10-12", {{"5-9", 1}, {"10-12", 2}, {"13-", 1}}},
        {"", "1,3", {{"1", 2}, {"3", 2}}},
        {"4-6", "1-3", {{"1-3", 2}, {"4-6", 1}}},
    };
    for (const Case& c : cases) {
        ExceptionPageMap map;
        // An empty existing range loads no records at all, so "1,3" is added to an empty map.
        map.Load(*c.existing ? std::vector<ddb::ExceptionPageRecord>{Range(c.existing, 1)}
                             : std::vector<ddb::ExceptionPageRecord>{});
        Add(map, c.added, 2);
        Rows rows;
        for (const ExceptionPageEntry& entry : map.Entries())
            rows.emplace_back(entry.record.pageRange.str(), entry.record.duplex);
        EXPECT_EQ(rows, c.result) << c.existing << " + " << c.added;
    }
}

TEST(ExceptionPageMap, OverlapSearchSkipsTheEditedEntry) {
    ExceptionPageMap map;
    map.Load({Range("1-3"), Range("10-")});
    // Index 0 is "1-3" and index 1 is "10-". "4-9" touches neither, and the open "9-" reaches page
    // 10. The second argument skips that index, so "3-12" still finds 1 and "1-2" finds nothing.
    EXPECT_EQ(map.FindOverlappingEntry("4-9", -1), -1);
    EXPECT_EQ(map.FindOverlappingEntry("2", -1), 0);
    EXPECT_EQ(map.FindOverlappingEntry("20", -1), 1);
    EXPECT_EQ(map.FindOverlappingEntry("9-", -1), 1);
    EXPECT_EQ(map.FindOverlappingEntry("3-12", 0), 1);
    EXPECT_EQ(map.FindOverlappingEntry("1-2", 0), -1);
}

TEST(ExceptionPageMap, RebuildSplitsAnEditedTextIntoRuns) {
    ExceptionPageMap map;
    map.Load({Range("1,3")});
    EXPECT_EQ(Texts(map), (std::vector<std::string>{"1,3"}));
    // Load keeps "1,3" as one entry, and only the rebuild splits it into one entry per run.
    map.RebuildEntries();
    EXPECT_EQ(Texts(map), (std::vector<std::string>{"1", "3"}));
}

TEST(ExceptionPageMap, RemovedPagesLeaveTheOldEntryOut) {
    ExceptionPageMap map;
    map.Load({Range("5-"), Range("1-2")});
    // Once its pages are removed, the "5-" entry is gone from the rebuild, and the remaining
    // entries come out in page order.
    map.RemovePages("5-");
    map.InsertExceptionPage(Range("7-8"));
    map.RebuildEntries();
    EXPECT_EQ(Texts(map), (std::vector<std::string>{"1-2", "7-8"}));
}

// A range stored in the sheet's lists is bounded to the pages an exception page can have before
// the map is built: two billion pages map as 65535.
TEST(ExceptionPageMap, HugeStoredRangesAreBounded) {
    ExceptionPageMap map;
    map.Load({Range("1-2000000000"), Range("0-3,70000-")});
    // Entry 0 contributes exactly 65535 pages, the last mapped page is 65535, and that page still
    // overlaps entry 1 when entry 0 is skipped.
    EXPECT_EQ(std::count_if(map.Map().begin(), map.Map().end(), [](const PageMapEntry& e) { return e.entryId == 0; }),
              65535);
    EXPECT_EQ(map.Map().back().page, 65535);
    EXPECT_EQ(map.FindOverlappingEntry("65535", 0), 1);
    map.RemovePages("1-2000000000");
    map.InsertExceptionPage(Range("1-99999999999"));
    // Inserting an even larger range still keeps the map within 65536 pages plus a few entries.
    EXPECT_LE(map.Map().size(), 65536u + 4u);
}

} // namespace
