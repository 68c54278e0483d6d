#include "sheet/PageInfoTable.h"
#include "optionmodel/OptionKeyTable.h"
#include "tests/support/TempFolder.h"
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Columns = std::map<int, std::string>;

// One line of the file with the given columns (others empty); columns < 33 makes a short row.
std::string Row(const Columns& values, int columns = 33) {
    std::string line;
    for (int i = 0; i < columns; ++i) {
        if (i)
            line += '\t';
        auto it = values.find(i);
        if (it != values.end())
            line += it->second;
    }
    return line + "\n";
}

// A row that opens page id (when caption is not empty) and carries one item.
std::string PageRow(int id, const std::string& name, const std::string& caption, int order, int controlId,
                    int itemOrder = 0, const std::string& key = "") {
    return Row({{1, name},
                {2, std::to_string(id)},
                {4, caption},
                {5, std::to_string(order)},
                {6, std::to_string(itemOrder)},
                {7, std::to_string(controlId)},
                {21, key}});
}
std::string ItemRow(int controlId, int itemOrder = 0, const std::string& key = "", int listed = 0) {
    return Row(
        {{6, std::to_string(itemOrder)}, {7, std::to_string(controlId)}, {21, key}, {22, std::to_string(listed)}});
}

class PageInfoTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        m_savedReporter = hv::SetMessageReporter([this](const CString& text, UINT type) {
            messages.push_back(text.str());
            types.push_back(type);
            return IDOK;
        });
    }
    void TearDown() override {
        hv::SetMessageReporter(m_savedReporter);
        DeletePageInfoTable();
    }
    std::unique_ptr<CPageInfoTable> Load(const std::string& contents) {
        const std::string path = tmp.Write("POptUI_PageInfo_Drop", contents);
        return std::make_unique<CPageInfoTable>(path.c_str());
    }
    static std::vector<int> Ids(const CPageInfoTable& table) {
        std::vector<int> ids;
        for (int i = 0; i < table.GetPageCount(); ++i)
            ids.push_back(table.GetPageId(i));
        return ids;
    }
    static std::vector<int> Controls(const PageInfoEntry& entry) {
        std::vector<int> ids;
        for (const PageInfoItem& item : entry.items)
            ids.push_back(item.controlId);
        return ids;
    }

    hv::testing::TempFolder tmp;
    std::vector<std::string> messages;
    std::vector<UINT> types;

private:
    hv::MessageReporter m_savedReporter;
};

TEST_F(PageInfoTableTest, ReopenedPageKeepsItsFirstRow) {
    auto table = Load(PageRow(3, "A", "Group::A", 10, 16601) + PageRow(4, "B", "B", 20, 16602) +
                      PageRow(3, "A again", "Other", 99, 16603) + ItemRow(16604));
    EXPECT_EQ(Ids(*table), (std::vector<int>{3, 4}));
    const PageInfoEntry& a = table->EntryAt(0);
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.caption, "Group::A");
    EXPECT_EQ(a.order, 10);
    EXPECT_EQ(Controls(a), (std::vector<int>{16601, 16603, 16604}));
    EXPECT_EQ(Controls(table->EntryAt(1)), (std::vector<int>{16602}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PageInfoTableTest, CopiesOfAnEntryShareItsItems) {
    // Every page of a sheet keeps a copy of its entry: the items are not copied with it (a copy of
    // the shipped file's items was half a megabyte).
    auto table = Load(PageRow(3, "A", "A", 10, 16601) + ItemRow(16602));
    const PageInfoEntry copy = table->GetPageEntry(0);
    EXPECT_EQ(&copy.items.Get(), &table->EntryAt(0).items.Get());
    EXPECT_EQ(Controls(copy), (std::vector<int>{16601, 16602}));
    EXPECT_TRUE(PageInfoEntry().items.empty());
}

TEST_F(PageInfoTableTest, PageOrder) {
    // Equal orders: the page read later comes first. Order 0 drops a page with its items; a row
    // with an invalid id or an empty caption is no page row, its item joins the current page.
    auto table = Load(ItemRow(16500) + PageRow(5, "five", "5", 10, 16501) + PageRow(6, "six", "6", 10, 16502) +
                      PageRow(7, "seven", "7", 0, 16503) + PageRow(8, "eight", "8", 5, 16504) +
                      PageRow(46, "bad id", "46", 1, 16505) + PageRow(9, "no caption", "", 1, 16506));
    EXPECT_EQ(Ids(*table), (std::vector<int>{8, 6, 5}));
    EXPECT_EQ(Controls(table->EntryAt(0)), (std::vector<int>{16504, 16505, 16506}));
    EXPECT_EQ(Controls(table->EntryAt(2)), (std::vector<int>{16501})) << "items before the first page are lost";
}

// Symptom mended: その他の設定2 and その他の設定3 were listed as empty pages. An other-settings page
// (ids 32 to 34), whose whole content is its items, is not opened without an item it shows; any
// other page is, items or not.
TEST_F(PageInfoTableTest, OtherSettingsPagesWithoutAShownItemAreNotOpened) {
    const struct {
        const char* name;
        std::string file;
        std::vector<int> ids;
    } cases[] = {
        {"no item", Row({{1, "a"}, {2, "33"}, {4, "a"}, {5, "10"}}), {}},
        {"an item", PageRow(33, "a", "a", 10, 16601) + Row({{7, "16602"}, {19, "1"}}), {33}},
        {"items not shown", PageRow(34, "a", "a", 10, 16601), {}},
        {"shown item", Row({{1, "a"}, {2, "32"}, {4, "a"}, {5, "10"}, {7, "16601"}, {19, "1"}}), {32}},
        {"other pages keep",
         Row({{1, "a"}, {2, "3"}, {4, "a"}, {5, "10"}}) + Row({{1, "b"}, {2, "0"}, {4, "b"}, {5, "20"}}),
         {3, 0}},
    };
    for (const auto& c : cases) {
        auto table = Load(c.file);
        EXPECT_EQ(Ids(*table), c.ids) << c.name;
    }
}

TEST_F(PageInfoTableTest, ItemOrderAndControlIds) {
    auto table = Load(PageRow(3, "p", "p", 1, 16600, 5) + ItemRow(16601, 0) + ItemRow(16602, 3) + ItemRow(16603, 2) +
                      ItemRow(16499, 0) + ItemRow(18500, 0) + ItemRow(18499, 1));
    EXPECT_EQ(Controls(table->EntryAt(0)), (std::vector<int>{16600, 16601, 18499, 16603, 16602}));
    std::vector<int> orders;
    for (const PageInfoItem& item : table->EntryAt(0).items)
        orders.push_back(item.order);
    EXPECT_EQ(orders, (std::vector<int>{5, 0, 1, 2, 3}));

    // Into an all-larger list the item goes first.
    auto first = Load(PageRow(3, "p", "p", 1, 16600, 5) + ItemRow(16601, 4));
    EXPECT_EQ(Controls(first->EntryAt(0)), (std::vector<int>{16601, 16600}));
}

TEST_F(PageInfoTableTest, ItemOrderFollowsTheRuleForAnyMixOfOrders) {
    // The rule placed naively: after the last item whose order is not larger, or first.
    std::vector<std::pair<int, int>> expected; // order, control id
    std::string file = PageRow(3, "p", "p", 1, 16600, 0);
    expected.push_back({0, 16600});
    unsigned seed = 12345;
    for (int i = 1; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int order = int(seed >> 16) % 9 - 3; // zeros and negatives among them
        const int control = 16600 + i;
        file += ItemRow(control, order);
        auto at = expected.end();
        if (order != 0) {
            at = expected.begin();
            for (auto it = expected.end(); it != expected.begin();)
                if ((--it)->first <= order) {
                    at = it + 1;
                    break;
                }
        }
        expected.insert(at, {order, control});
    }
    auto table = Load(file);
    std::vector<int> controls;
    for (const auto& [order, control] : expected)
        controls.push_back(control);
    EXPECT_EQ(Controls(table->EntryAt(0)), controls);
}

TEST_F(PageInfoTableTest, LargeTablesReadInLinearTime) {
    // Symptom: items in descending order and rows alternating between two pages copied items at every
    // row (8k rows took over three seconds); tables of this size then took minutes.
    const int n = 8000;
    std::string file = PageRow(3, "a", "A", 1, 16500) + PageRow(4, "b", "B", 2, 16500);
    for (int i = 0; i < n; ++i)
        file += PageRow(3 + i % 2, "", "x", 0, 16501 + i % 1998, n - i);
    auto table = Load(file);
    ASSERT_EQ(Ids(*table), (std::vector<int>{3, 4}));
    for (int page = 0; page < 2; ++page) {
        const auto& items = table->EntryAt(page).items;
        ASSERT_EQ(items.size(), std::size_t(n / 2 + 1));
        EXPECT_EQ(items[0].order, 0);
        EXPECT_EQ(items[1].order, 2 - page) << "the page's last row had its smallest order";
    }
}

TEST_F(PageInfoTableTest, ItemColumns) {
    Columns columns{{1, "Basic"},   {2, "36"},    {4, "Job::Basic"}, {5, "1"},
                    {6, "0"},       {7, "16581"}, {8, "Copies"},     {9, "7"},
                    {10, "Group"},  {11, "x"},    {12, "2"},         {13, "1"},
                    {14, "10"},     {15, "20"},   {16, "30"},        {17, "40"},
                    {18, "x"},      {19, "1"},    {20, "2::3"},      {21, "PG_NUMBR"},
                    {22, "5"},      {23, "1::5"}, {24, "1"},         {25, "17000"},
                    {26, "-1"},     {27, "2"},    {28, "10055"},     {29, "a;;b\\;;c;;"},
                    {30, "19?1:0"}, {31, "3::4"}, {32, "13::20"}};
    auto table = Load(Row(columns));
    ASSERT_EQ(table->GetPageCount(), 1);
    const PageInfoItem& item = table->EntryAt(0).items.at(0);
    EXPECT_EQ(item.controlId, 16581);
    EXPECT_EQ(item.text, "Copies");
    EXPECT_EQ(item.setText, 1);
    EXPECT_EQ(item.groupLabel, "Group");
    EXPECT_EQ(item.controlKind, 2);
    EXPECT_EQ(item.rectMode, 1);
    EXPECT_EQ((std::vector<int>{item.left, item.top, item.right, item.bottom}), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(item.showState, 1);
    EXPECT_EQ(item.jobKindList, "2::3");
    EXPECT_EQ(item.key, "PG_NUMBR");
    EXPECT_EQ(item.listed, 1);
    EXPECT_EQ(item.colorModeList, "1::5");
    EXPECT_EQ(item.bulkEditBox, 1);
    EXPECT_EQ(item.templateBox, 17000);
    EXPECT_EQ(item.commonBox, -1);
    EXPECT_EQ(item.buildRole, 2);
    EXPECT_EQ(item.helpId, 10055);
    EXPECT_EQ(item.conditions[0], "a");
    EXPECT_EQ(item.conditions[1], "b;;c");
    EXPECT_EQ(item.conditions[2], "");
    EXPECT_EQ(item.action, "19?1:0");
    EXPECT_EQ(item.linkedPages, "3::4");
    EXPECT_EQ(item.modelTypeList, "13::20");
    EXPECT_EQ(item.reserved, 0);
    EXPECT_EQ(table->EntryAt(0).number, 0);

    EXPECT_EQ(table->FindListedItem("PG_NUMBR").controlId, 16581);
    EXPECT_EQ(table->FindListedItem("pg_numbr").controlId, 0);
    EXPECT_EQ(table->FindPageNameOfKey("PG_NUMBR"), "Basic");
    EXPECT_EQ(table->FindPageNameOfKey("PG_RANGE"), "");
}

TEST_F(PageInfoTableTest, ShortRowsReadMissingColumnsAsEmpty) {
    // Symptom: a row cut short after the control id read beyond the end of its columns.
    auto table = Load(PageRow(3, "p", "p", 1, 16600) + Row({{6, "0"}, {7, "16601"}}, 8) + "no tab at all\n" +
                      Row({{0, "#"}, {7, "16602"}}, 8) + "#\n" + Row({{4, "late"}, {7, "16603"}}, 5));
    ASSERT_EQ(table->GetPageCount(), 1);
    EXPECT_EQ(Controls(table->EntryAt(0)), (std::vector<int>{16600, 16601}));
    const PageInfoItem& shortItem = table->EntryAt(0).items.at(1);
    EXPECT_EQ(shortItem.key, "");
    EXPECT_EQ(shortItem.conditions[0], "");
    EXPECT_TRUE(messages.empty());
}

// The file is read whole and split in place: CRLF ends a line as LF does (a lone CR stays in its
// column), the last line needs no line end, and a double-byte character keeps its bytes whatever they
// are (its second byte may be a backslash or a letter).
TEST_F(PageInfoTableTest, LineEndsAndDoubleByteTextsReadAsWritten) {
    const std::string sjis = "\x95\\\x83\x41"; // two double-byte characters, trail bytes '\\' and 'A'
    std::string crlf = Row({{1, "p"}, {2, "3"}, {4, "p"}, {5, "1"}, {7, "16600"}, {8, sjis}, {32, "13::20"}});
    crlf.insert(crlf.size() - 1, "\r");
    const std::string loneCr = Row({{7, "16601"}, {8, "a\rb"}, {30, "19?1:0"}});
    std::string last = Row({{7, "16602"}, {21, "PG_NUMBR"}, {29, "x;;y"}});
    last.pop_back();
    auto table = Load(crlf + loneCr + last);
    ASSERT_EQ(table->GetPageCount(), 1);
    const PageInfoEntry& entry = table->EntryAt(0);
    EXPECT_EQ(Controls(entry), (std::vector<int>{16600, 16601, 16602}));
    EXPECT_EQ(entry.items[0].text, sjis.c_str());
    EXPECT_EQ(entry.items[0].modelTypeList, "13::20");
    EXPECT_EQ(entry.items[1].text, "a\rb");
    EXPECT_EQ(entry.items[1].action, "19?1:0");
    EXPECT_EQ(entry.items[2].key, "PG_NUMBR");
    EXPECT_EQ(entry.items[2].conditions.size(), 2u);
    EXPECT_EQ(entry.items[2].conditions[1], "y");
    EXPECT_EQ(entry.items[2].conditions[9], "");
}

TEST_F(PageInfoTableTest, LayoutFamilySharesOneListPosition) {
    auto table = Load(PageRow(40, "layout", "L", 1, 16600) + PageRow(29, "impo", "I", 2, 16601) +
                      PageRow(11, "booklet", "B", 3, 16602) + PageRow(17, "repeat", "R", 4, 16603) +
                      PageRow(36, "basic", "Basic", 5, 16604));
    EXPECT_EQ(Ids(*table), (std::vector<int>{40, 29, 11, 17, 36}));
    const struct {
        int id, group, position;
    } cases[] = {{36, 1, 1}, {36, 0, 4}, {11, 1, 0}, {17, 1, 0}, {17, 0, 3}, {40, 1, 0}, {12, 1, -1}, {12, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(table->FindPageIndex(c.id, c.group), c.position) << c.id << "/" << c.group;

    // A page before the family keeps its position; pages after it move up by the extra members.
    auto mixed =
        Load(PageRow(3, "p", "P", 1, 16600) + PageRow(29, "impo", "I", 2, 16601) + PageRow(4, "q", "Q", 3, 16602) +
             PageRow(40, "layout", "L", 4, 16603) + PageRow(5, "r", "R", 5, 16604));
    EXPECT_EQ(mixed->FindPageIndex(3, 1), 0);
    EXPECT_EQ(mixed->FindPageIndex(40, 1), 1);
    EXPECT_EQ(mixed->FindPageIndex(4, 1), 2);
    EXPECT_EQ(mixed->FindPageIndex(5, 1), 3);
}

TEST_F(PageInfoTableTest, LookupsOutsideTheTable) {
    auto table = Load(PageRow(1, "info", "Info", 1, 16600) + PageRow(2, "temp", "Temp", 2, 16601) +
                      PageRow(36, "basic", "Basic", 3, 16602));
    EXPECT_EQ(table->GetPageEntry(3).pageId, -1);
    EXPECT_EQ(table->GetPageEntry(-1).pageId, -1);
    EXPECT_EQ(table->GetPageId(5), -1);
    EXPECT_EQ(table->GetPageName(-1), "");
    EXPECT_EQ(table->GetPageCaption(2), "Basic");
    EXPECT_EQ(table->GetPageEntry(0).name, "info");
    EXPECT_FALSE(CPageInfoTable::IsValidPageId(-1));
    EXPECT_FALSE(CPageInfoTable::IsValidPageId(46));
    EXPECT_TRUE(CPageInfoTable::IsValidPageId(45));
    table->RemoveBulkEditPages();
    EXPECT_EQ(Ids(*table), (std::vector<int>{36}));

    const int mapped[] = {-1, 1, 3, 4, 0, -1, -1};
    for (int code = 0; code <= 6; ++code)
        EXPECT_EQ(MapPageInfoDeviceCode(code), mapped[code]) << code;
}

TEST_F(PageInfoTableTest, OpenFailuresAreReported) {
    const std::string missing = tmp / "none";
    CPageInfoTable absent(missing.c_str());
    EXPECT_EQ(absent.GetPageCount(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], cp932::FromUtf8("ページ情報ファイルが存在しません。\n[") + missing +
                               cp932::FromUtf8("]\nファイルを確認してください。"));
    EXPECT_EQ(types[0] & 0xF0, 0x10u) << "error icon";

    const std::string file = tmp.Write("plain", "x");
    const std::string throughFile = file + "/inside";
    CPageInfoTable broken(throughFile.c_str());
    EXPECT_EQ(broken.GetPageCount(), 0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].rfind(cp932::FromUtf8("ページ情報ファイルにエラーが発生しました。\nCause:["), 0), 0u)
        << messages[1];
    EXPECT_NE(messages[1].find("]\nFile:[" + throughFile + "]"), std::string::npos) << messages[1];

    CPageInfoTable empty("");
    EXPECT_EQ(messages.size(), 2u) << "an empty path fails silently";
}

TEST_F(PageInfoTableTest, SpecialAndOversizedFilesAreRefusedWithAMessage) {
    // Symptom: the page-information file was read line by line without bound: a FIFO under its name
    // blocked the program's start, and a huge file was taken into memory whole.
    const std::string fifo = tmp / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string page = PageRow(1, "p", "Page", 1, 16500);
    const std::string big = tmp.Write("big", page + std::string(CPageInfoTable::kMaxFileSize, '\n'));
    const std::string exact = tmp.Write("exact", page + std::string(CPageInfoTable::kMaxFileSize - page.size(), '\n'));
    for (const std::string& path : {fifo, big}) {
        messages.clear();
        CPageInfoTable refused(path.c_str());
        EXPECT_EQ(refused.GetPageCount(), 0) << path;
        ASSERT_EQ(messages.size(), 1u) << path;
        EXPECT_NE(messages[0].find(path), std::string::npos) << messages[0];
    }
    messages.clear();
    CPageInfoTable whole(exact.c_str());
    EXPECT_EQ(whole.GetPageCount(), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PageInfoTableTest, OneTablePerProcess) {
    EXPECT_EQ(GetPageInfoTable(""), nullptr);
    const std::string path = tmp.Write("pages", PageRow(36, "basic", "Basic", 1, 16600));
    CPageInfoTable* table = GetPageInfoTable(path.c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetPageCount(), 1);
    EXPECT_EQ(GetPageInfoTable(""), table);
    EXPECT_EQ(GetPageInfoTable("/elsewhere"), table);
    DeletePageInfoTable();
    EXPECT_EQ(GetPageInfoTable(""), nullptr);
}

// A table read ahead serves the first request for its own path only; a file that cannot be read ahead
// is read again by that request, which reports it once; another path loads as without it.
TEST_F(PageInfoTableTest, ATableReadAheadServesItsOwnPathOnly) {
    const std::string path = tmp.Write("ahead", PageRow(36, "basic", "Basic", 1, 16600));
    PreloadPageInfoTable(path.c_str());
    CPageInfoTable* table = GetPageInfoTable(path.c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetPath(), path.c_str());
    EXPECT_EQ(Ids(*table), (std::vector<int>{36}));
    EXPECT_TRUE(messages.empty());
    DeletePageInfoTable();

    const std::string other = tmp.Write("other", PageRow(4, "color", "Color", 1, 16600));
    PreloadPageInfoTable(path.c_str());
    table = GetPageInfoTable(other.c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Ids(*table), (std::vector<int>{4}));
    DeletePageInfoTable();

    const std::string missing = tmp / "missing";
    PreloadPageInfoTable(missing.c_str());
    table = GetPageInfoTable(missing.c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetPageCount(), 0);
    EXPECT_EQ(messages.size(), 1u);
    DeletePageInfoTable();

    PreloadPageInfoTable(path.c_str());
    EndPageInfoTablePreload(); // nothing took it: dropped
    table = GetPageInfoTable(other.c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Ids(*table), (std::vector<int>{4}));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PageInfoTableTest, FileNamesWithoutAFolderLieBesideTheProgram) {
    EXPECT_EQ(MakePageInfoPath("POptUI_PageInfo_Drop"), hv::GetProgramFolder() + "POptUI_PageInfo_Drop");
    EXPECT_EQ(MakePageInfoPath("/opt/varnex/pages"), "/opt/varnex/pages");
    EXPECT_EQ(MakePageInfoPath("data\\pages"), "data\\pages");
}

// One row style in the shipped file, so that pages added by hand read alike: a comment, a page row
// ("P" and the page columns, no item), or an item row of the page above it (page columns empty).
TEST(ShippedPageInfoFile, PageRowsThenTheirItemRows) {
    const std::string path = std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop";
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    fclose(file);
    int line = 0;
    bool pageSeen = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string row = text.substr(start, end - start);
        start = end + 1;
        ++line;
        std::vector<std::string> columns;
        for (std::size_t from = 0;;) {
            const std::size_t tab = row.find('\t', from);
            columns.push_back(row.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        EXPECT_EQ(columns.size(), 33u) << "line " << line;
        columns.resize(33);
        if (columns[0] == "#")
            continue;
        auto empty = [&](int from, int to) {
            for (int i = from; i <= to; ++i)
                if (!columns[std::size_t(i)].empty())
                    return false;
            return true;
        };
        if (columns[0] == "P") {
            EXPECT_TRUE(empty(6, 32)) << "line " << line << ": a page row carries no item";
            pageSeen = true;
        } else {
            EXPECT_TRUE(empty(0, 5)) << "line " << line << ": an item row leaves the page columns empty";
            EXPECT_FALSE(columns[7].empty()) << "line " << line;
            EXPECT_TRUE(pageSeen) << "line " << line << ": an item row follows its page row";
        }
    }
}

TEST_F(PageInfoTableTest, ShippedFileLoadsAndNamesKnownKeys) {
    const std::string path = std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop";
    CPageInfoTable table(path.c_str());
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0]);
    ASSERT_GT(table.GetPageCount(), 0);
    std::set<int> ids;
    for (int i = 0; i < table.GetPageCount(); ++i) {
        const PageInfoEntry& entry = table.EntryAt(i);
        EXPECT_TRUE(ids.insert(entry.pageId).second) << "page " << entry.pageId << " twice";
        EXPECT_FALSE(entry.name.IsEmpty()) << entry.pageId;
        // The settings tree finds a page's branch by its name in the last segment of its caption;
        // the layout family shares the family's caption.
        const std::string caption = entry.caption.str();
        const std::string last = caption.substr(caption.rfind("::") == std::string::npos ? 0 : caption.rfind("::") + 2);
        EXPECT_EQ(last,
                  CPageInfoTable::IsLayoutFamilyPage(entry.pageId) ? cp932::FromUtf8("レイアウト") : entry.name.str())
            << entry.pageId;
        for (const PageInfoItem& item : entry.items)
            if (!item.key.IsEmpty()) {
                EXPECT_NE(ddb::FindOptionKey(item.key.view()), nullptr) << item.key.str();
            }
    }
    EXPECT_GE(table.FindPageIndex(36, 0), 0) << "the job window starts on the basic page";
    // Every other-settings page that is listed shows something.
    for (int id : {32, 33, 34}) {
        const int at = table.FindPageIndex(id, 0);
        if (at >= 0) {
            const auto& items = table.EntryAt(at).items;
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const PageInfoItem& i) { return i.showState != 0; }))
                << id;
        }
    }
    // The layout family stands last and together, so a page's list position is its table position;
    // every family page answers the position of the first of them.
    const int firstFamily = table.FindPageIndex(40, 1);
    ASSERT_GE(firstFamily, 0);
    for (int i = 0; i < table.GetPageCount(); ++i) {
        const int id = table.GetPageId(i);
        if (CPageInfoTable::IsLayoutFamilyPage(id)) {
            EXPECT_GE(i, firstFamily);
            EXPECT_EQ(table.FindPageIndex(id, 1), firstFamily) << id;
        } else {
            EXPECT_EQ(table.FindPageIndex(id, 1), i) << id;
        }
    }
    EXPECT_EQ(table.GetPageCount() - firstFamily, 4);
}

} // namespace
