/*
 * Tests how paper stock settings travel between an option record and a StockSelection, and tests
 * the StockRow that shows one group on a page. The helpers reach a key in two ways: through its
 * option text (Put, ValueOf) or through the raw record field its key info points at (PutRaw, Raw).
 * A test can therefore store a value one way and check it the other. The table tests write one key
 * with PutRaw, run LoadStockSelection and then StoreStockSelection into a fresh record, and read
 * the key back with Raw. The page test drives StockRow through Load, ShowLabel, Edit and Store
 * while a sheet is shown.
 */
#include "pages/job/StockRows.h"

#include "optionmodel/OptionKeyTable.h"
#include "tests/sheet/SamplePage.h"

#include <cstring>
#include <string>

namespace {

using namespace stockrows;

// Converts a UTF-8 literal to the cp932 code page the records and pages hold, so Japanese texts
// compare byte for byte with stored ones.
std::string Text(const char* utf8) {
    return cp932::FromUtf8(utf8);
}

// Reads a key through its option text form, the way a page sees it, unlike Raw, which reads the
// record field.
std::string ValueOf(const ddb::CPrintOption& record, const std::string& key) {
    return std::string(LPCTSTR(GetJobOptionValueText(&record, key.c_str())));
}

// Counterpart of ValueOf: sets the key from its text form rather than writing the record field
// directly.
void Put(ddb::CPrintOption& record, const std::string& key, const std::string& value) {
    SetOptionValueText(&record, value.c_str(), key.c_str(), 1);
}

// Every pairing of a group prefix with a field name must resolve to a registered option key, and a
// failure names the pair.
TEST(StockRows, EveryGroupOfTheRecordHasItsFifteenKeys) {
    for (const char* prefix : ddb::kStockGroupPrefixes)
        for (const char* field : kStockFieldNames)
            EXPECT_NE(ddb::FindOptionKey(LPCTSTR(StockKey(prefix, field))), nullptr) << prefix << field;
}

// Looks up a key's info and reports a missing key by name.
const ddb::OptionKeyInfo& KeyInfo(const std::string& key) {
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    EXPECT_NE(info, nullptr) << key;
    return *info;
}

// The stored field of a stock key: a text as it stands, a number as its raw integer.
std::string Raw(const ddb::CPrintOption& record, const std::string& key) {
    // The key info decides how the field is read: as its stored text or as a number.
    const ddb::OptionKeyInfo& info = KeyInfo(key);
    if (info.IsText())
        return ddb::GetOptionText(record, info);
    // Printing through std::int32_t shows the number as signed, so a field holding -1 reads back
    // as "-1" and matches the table's strings.
    return std::to_string(static_cast<std::int32_t>(ddb::GetOptionNumber(record, info)));
}

// Counterpart of Raw: a text key takes the string as it is, and a number key takes its std::stoll
// value, which throws on text that is not a number.
void PutRaw(ddb::CPrintOption& record, const std::string& key, const std::string& value) {
    const ddb::OptionKeyInfo& info = KeyInfo(key);
    if (info.IsText())
        ddb::SetOptionText(record, info, value);
    else
        ddb::SetOptionNumber(record, info, std::stoll(value));
}

// One stored value of a stock key and what it is after a load and a store.
TEST(StockRows, LoadThenStoreTable) {
    // Each case stores one raw value under prefix plus field and gives what a fresh record holds
    // after the load and store.
    struct Case {
        const char* prefix;
        const char* field;
        std::string stored;
        std::string writtenBack;
    };
    // Paper sizes come back cut down to a multiple of ten (2105 to 2100, 2979 to 2970, 9 to 0),
    // while -1 and the other fields pass unchanged. Texts as long as their keys allow, 510 bytes
    // of NAME and 259 of FNAME, stay whole.
    const Case cases[] = {
        {"ST_", "PPSIZEX", "2105", "2100"},
        {"ST_BF", "PPSIZEY", "2979", "2970"},
        {"ST_", "PPSIZEY", "2970", "2970"},
        {"ST_IS", "PPSIZEX", "9", "0"},
        {"ST_", "PPSIZEX", "0", "0"},
        {"ST_FC", "PPSIZEX", "-1", "-1"}, // not specified stays
        {"ST_BC", "WIGHT", "157", "157"},
        {"ST_", "TRAY", "-1", "-1"},
        {"ST_S", "PPSIZE", "4", "4"},
        {"ST_IOS", "CTTYP", "2", "2"},
        {"ST_", "NAME", Text("上質紙"), Text("上質紙")},
        {"ST_BB", "NAME", std::string(510, 'n'), std::string(510, 'n')},
        {"ST_", "FNAME", std::string(259, 'f'), std::string(259, 'f')},
        {"ST_BLFS", "PPCCLR", std::string(60, 'c'), std::string(60, 'c')},
        {"ST_IFS", "CPPTYP", Text("コート"), Text("コート")},
    };
    for (const Case& c : cases) {
        const std::string key = std::string(c.prefix) + c.field;
        // Each case gets a new record, so no key from an earlier case can reach the load.
        ddb::CPrintOption record;
        PutRaw(record, key, c.stored);
        ddb::StockSelection selection;
        LoadStockSelection(&record, c.prefix, selection);
        // Storing into a separate empty record shows only what the store writes, not what was left
        // from the load.
        ddb::CPrintOption out;
        StoreStockSelection(&out, c.prefix, selection);
        EXPECT_EQ(Raw(out, key), c.writtenBack) << key;
    }
}

// The second name holds one byte more than its key takes: storing cuts it, never inside a
// double-byte character. Texts that fit stay whole.
TEST(StockRows, StoreCutsTextsToTheKeys) {
    // This character takes two bytes in cp932, so 508 single bytes plus it fill NAME's 510 bytes
    // exactly.
    const std::string kanji = Text("紙");
    const std::string name = std::string(508, 'n') + kanji;
    const std::string color = std::string(58, 'c') + kanji;
    ddb::StockSelection s;
    std::memcpy(s.stockName, name.c_str(), name.size() + 1);
    // 258 bytes plus the two-byte character make 260, one more than FNAME holds; copying 261 bytes
    // brings the terminator too.
    std::memcpy(s.secondName, (std::string(258, 'f') + kanji).c_str(), 261);
    std::memcpy(s.attributes.PPCCLR, color.c_str(), color.size() + 1);
    // Sixty single bytes fit the CPPTYP key and must come back whole.
    std::memcpy(s.attributes.CPPTYP, std::string(60, 't').c_str(), 61);
    ddb::CPrintOption out;
    StoreStockSelection(&out, "ST_BF", s);
    EXPECT_EQ(Raw(out, "ST_BFNAME"), name);
    // Cutting at byte 259 would split the character, so the store drops it whole and keeps 258
    // bytes.
    EXPECT_EQ(Raw(out, "ST_BFFNAME"), std::string(258, 'f'));
    EXPECT_EQ(Raw(out, "ST_BFPPCCLR"), color);
    EXPECT_EQ(Raw(out, "ST_BFCPPTYP"), std::string(60, 't'));
}

TEST(StockRows, LoadFillsEveryFieldOfTheSelection) {
    ddb::CPrintOption record;
    // One value per field, in the order of kStockFieldNames; the sizes 2105 and 2979 load as 2100
    // and 2970.
    const char* values[kStockFieldCount] = {"Coated", "coated.jdf", "3", "4", "2105", "2979", "5", "Ivory",
                                            "6",      "Gloss",      "7", "8", "209",  "1",    "2"};
    for (int i = 0; i < kStockFieldCount; ++i)
        PutRaw(record, std::string("ST_BF") + kStockFieldNames[i], values[i]);
    ddb::StockSelection s;
    LoadStockSelection(&record, "ST_BF", s);
    EXPECT_STREQ(s.stockName, "Coated");
    EXPECT_STREQ(s.secondName, "coated.jdf");
    EXPECT_EQ(s.tray, 3);
    EXPECT_EQ(s.attributes.PPSIZE, 4);
    EXPECT_EQ(s.attributes.PPSIZEX, 2100u);
    EXPECT_EQ(s.attributes.PPSIZEY, 2970u);
    EXPECT_EQ(s.attributes.PPCLR, 5);
    EXPECT_STREQ(s.attributes.PPCCLR, "Ivory");
    EXPECT_EQ(s.attributes.PPTYP, 6);
    EXPECT_STREQ(s.attributes.CPPTYP, "Gloss");
    EXPECT_EQ(s.attributes.ORDER, 7);
    EXPECT_EQ(s.attributes.DRILLED, 8);
    EXPECT_EQ(s.attributes.WIGHT, 209);
    EXPECT_EQ(s.attributes.COAT, 1);
    EXPECT_EQ(s.attributes.CTTYP, 2);
    // A shorter text replaces a longer one whole.
    PutRaw(record, "ST_BFNAME", "Ab");
    LoadStockSelection(&record, "ST_BF", s);
    EXPECT_EQ(std::memcmp(s.stockName, "Ab\0\0\0", 5), 0);
}

// A prefix is a group of its own: "ST_" must not reach ST_S..., ST_BF... and so on.
TEST(StockRows, StoreWritesOnlyItsGroupAndMarksItsTexts) {
    ddb::StockSelection s;
    std::strcpy(s.stockName, "Mine");
    std::strcpy(s.secondName, "mine.jdf");
    std::strcpy(s.attributes.PPCCLR, "Blue");
    std::strcpy(s.attributes.CPPTYP, "Matt");
    s.tray = 9;
    s.attributes.WIGHT = 120;
    // Stores the same selection under each prefix into a fresh record and compares every group
    // byte for byte with a default record; only the group of that prefix may differ.
    for (std::size_t group = 0; group < ddb::kStockGroupCount; ++group) {
        const char* prefix = ddb::kStockGroupPrefixes[group];
        ddb::CPrintOption record;
        const ddb::CPrintOption untouched;
        StoreStockSelection(&record, prefix, s);
        for (std::size_t other = 0; other < ddb::kStockGroupCount; ++other) {
            const bool same = std::memcmp(&record.m_block.Stock[other], &untouched.m_block.Stock[other],
                                          sizeof(ddb::StockGroup)) == 0;
            EXPECT_EQ(same, other != group) << prefix << " and " << ddb::kStockGroupPrefixes[other];
        }
        EXPECT_STREQ(record.m_block.Stock[group].NAME, "Mine");
        EXPECT_STREQ(record.m_block.Stock[group].attr.CPPTYP, "Matt");
        EXPECT_EQ(record.m_block.Stock[group].TRAY, 9);
        // Each text key that has a slot in OptionTextSetFlags must find it set to 1 after the
        // store.
        for (const char* field : {"NAME", "FNAME", "PPCCLR", "CPPTYP"}) {
            const ddb::OptionKeyInfo* info = ddb::FindOptionKey(LPCTSTR(StockKey(prefix, field)));
            if (info->textSetIndex >= 0) {
                EXPECT_EQ(record.m_block.OptionTextSetFlags[info->textSetIndex], 1) << prefix << field;
            }
        }
    }
}

// With no record, loading leaves the selection as it was, and storing must return without touching
// anything.
TEST(StockRows, NoRecordChangesNothing) {
    ddb::StockSelection s;
    s.tray = 4;
    LoadStockSelection(nullptr, "ST_", s);
    EXPECT_EQ(s.tray, 4);
    StoreStockSelection(nullptr, "ST_", s);
}

// Fixture that gives StockRow a sample page to show its label on.
class StockRowTest : public pagetest::PageTest {};

// The label follows the selection; "編集..." takes the label as the name, and the attribute label
// empties it again.
TEST_F(StockRowTest, LabelAndEdit) {
    UsePage<pagetest::CSamplePage>(SheetPageSlot::Spool, pagetest::SampleItems());
    struct Case {
        std::string name;
        int tray;
        std::string label; // after Load
        std::string nameAfterEdit;
    };
    const std::string attributes = Text("#属性指定");
    // A name takes the label over the tray, and trays 10 and 9 show as #Tray5 and #Tray8. Tray 0,
    // and tray 6, which has no label of its own, fall back to the attribute label, and editing
    // with that label leaves the name empty.
    const Case cases[] = {
        {"Coated", 5, "Coated", "Coated"}, {"", 10, "#Tray5", "#Tray5"}, {"", 9, "#Tray8", "#Tray8"},
        {"", 0, attributes, ""},           {"", 6, attributes, ""}, // a tray without a number of its own: the
                                                                    // attributes, as without a tray
    };
    auto sheet = MakeSheet();
    // The callback drives the row while the sheet is shown; clicking Cancel at its end lets
    // DoModal below return.
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<pagetest::CSamplePage>(*sheet);
        ASSERT_NE(page, nullptr);
        for (const Case& c : cases) {
            ddb::CPrintOption source;
            Put(source, "ST_SNAME", c.name);
            Put(source, "ST_STRAY", std::to_string(c.tray));
            StockRow row("ST_S", pagetest::kTitleLabel);
            row.Load(*page, &source);
            // The label comes from the loaded name and tray before anything is shown.
            EXPECT_EQ(std::string(LPCTSTR(row.GetLabel())), c.label) << c.tray;
            row.ShowLabel(page);
            EXPECT_EQ(w.TextUtf8(pagetest::kTitleLabel), cp932::ToUtf8(c.label));
            // Editing copies the label into the name unless it is the attribute label, and it
            // leaves the label unchanged.
            row.Edit(*page, page);
            EXPECT_EQ(std::string(row.GetSelection().stockName), c.nameAfterEdit) << c.tray;
            EXPECT_EQ(std::string(LPCTSTR(row.GetLabel())), c.label) << "the label stays";
            ddb::CPrintOption out;
            // Storing writes the edited name back with the tray unchanged.
            row.Store(&out);
            EXPECT_EQ(ValueOf(out, "ST_SNAME"), c.nameAfterEdit);
            EXPECT_EQ(ValueOf(out, "ST_STRAY"), std::to_string(c.tray));
        }
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
