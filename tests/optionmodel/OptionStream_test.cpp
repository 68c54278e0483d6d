/*
 * Tests the text stream form of option records, whose items read "KEY=value" and are separated by
 * two TABs. WritePrintOptionStream writes the body in kOptionStreamOrder, WriteOptionStream writes
 * the front items before that body, and WriteJobOptionStream leads with job-extension items.
 * ParseOptionStreamValue reads one value back out of a stream. The tests also cover the by-key
 * copy and compare functions and a locale check. The helpers below turn records into strings and
 * reach fields by key name.
 */
#include "optionmodel/OptionStream.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <locale>
#include <map>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionDefaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStreamTable.h"
#include "optionmodel/PersistentOption.h"

namespace {

using ddb::FindOptionKey;

// These helpers dereference FindOptionKey directly, so each key they are given must exist in the
// table.
void SetNumber(ddb::CPrintOptionBase& record, const char* key, std::int64_t value) {
    ddb::SetOptionNumber(record, *FindOptionKey(key), value);
}

std::int64_t Number(const ddb::CPrintOptionBase& record, const char* key) {
    return ddb::GetOptionNumber(record, *FindOptionKey(key));
}

void SetText(ddb::CPrintOptionBase& record, const char* key, const char* text) {
    ddb::SetOptionText(record, *FindOptionKey(key), text);
}

// Returns a reference to the key's byte in OptionTextSetFlags, so tests can read the set mark or
// change it.
std::uint8_t& SetByte(ddb::CPrintOptionBase& record, const char* key) {
    return record.m_block.OptionTextSetFlags[FindOptionKey(key)->textSetIndex];
}

// Only the body, in table order, with none of the front items.
std::string Body(const ddb::CPrintOptionBase& record) {
    std::ostringstream out;
    ddb::WritePrintOptionStream(record, out);
    return out.str();
}

// The full stream: front items first, then the body.
std::string Stream(const ddb::CPrintOptionBase& record) {
    std::ostringstream out;
    WriteOptionStream(record, out);
    return out.str();
}

// The job stream, whose first items are the job-extension texts USR_NAME and USR_ACNT.
std::string JobStream(const ddb::CPrintOption& record) {
    std::ostringstream out;
    WriteJobOptionStream(record, out);
    return out.str();
}

// Items of a stream in order, split at the two-TAB separators.
std::vector<std::string> Items(const std::string& stream) {
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (pos < stream.size()) {
        const std::size_t end = stream.find("\t\t", pos);
        // When no separator follows, end is npos and substr takes the rest of the stream as the
        // last item.
        items.push_back(stream.substr(pos, end - pos));
        if (end == std::string::npos) {
            break;
        }
        // When the stream ends with a separator, pos reaches the size and the loop stops without
        // adding an empty item.
        pos = end + 2;
    }
    return items;
}

std::string Value(const std::string& stream, const char* key) {
    char buffer[kOptionStreamValueBufferSize] = {};
    return ParseOptionStreamValue(stream, key, buffer) ? std::string(buffer) : std::string("<none>");
}

TEST(OptionStreamTable, EntriesMatchTheirFields) {
    // 541 entries follow from 528 record fields, minus the 3 the body leaves out, plus 16
    // force-write words.
    ASSERT_EQ(ddb::kOptionStreamOrderCount, 541u);
    std::map<std::string, int> seen;
    std::set<std::string> forceWordKeys;
    // ForceWriteStreamKey returns null for words that have no stream item, so only named words are
    // collected.
    for (int word = 0; word < 24; ++word) {
        if (const char* key = ddb::ForceWriteStreamKey(word)) {
            forceWordKeys.insert(key);
        }
    }
    int forceWords = 0;
    for (std::size_t i = 0; i < ddb::kOptionStreamOrderCount; ++i) {
        const char* key = ddb::kOptionStreamOrder[i];
        // Each stream key may appear only once, or a reader that takes the first match would miss
        // the later item.
        EXPECT_EQ(++seen[key], 1) << key;
        const ddb::OptionKeyInfo* info = FindOptionKey(key);
        // An order entry that is not an option key must be the stream name of a force-write word.
        if (info == nullptr) {
            EXPECT_EQ(forceWordKeys.count(key), 1u) << key << " is neither a key nor a force-write word";
            ++forceWords;
            continue;
        }
        // Job-extension keys never stand in the body; only the job stream's front items carry
        // them.
        EXPECT_EQ(info->flags & ddb::kOptionKeyInJobExtension, 0) << key;
        using K = ddb::OptionFieldKind;
        using I = ddb::OptionStreamItem;
        // Each item form must match the field kind it converts, so for example a decimal length
        // item only applies to a Length field.
        switch (info->streamItem) {
        case I::Text:
        case I::TextNonEmpty:
            EXPECT_EQ(info->kind, K::Text) << key;
            break;
        case I::Byte:
            EXPECT_EQ(info->kind, K::Flag) << key;
            break;
        case I::Packed:
            EXPECT_EQ(info->kind, K::Packed) << key;
            break;
        case I::Decimal2:
        case I::Length2:
            EXPECT_EQ(info->kind, K::Length) << key;
            break;
        case I::Length1:
            EXPECT_EQ(info->kind, K::Length01) << key;
            break;
        // A two-decimal pair must be followed directly by its partner half, which is written as
        // PairLength.
        case I::PairWidth2:
            EXPECT_EQ(info->kind, K::Size) << key;
            ASSERT_LT(i + 1, ddb::kOptionStreamOrderCount);
            EXPECT_EQ(FindOptionKey(ddb::kOptionStreamOrder[i + 1])->streamItem, I::PairLength) << key;
            break;
        case I::PairWidth1:
            EXPECT_EQ(info->kind, K::Size01) << key;
            break;
        case I::PairLength:
            EXPECT_TRUE(info->kind == K::Size || info->kind == K::Size01) << key;
            break;
        case I::None:
        case I::ForceWord:
            ADD_FAILURE() << key << " stands in the body without an item";
            break;
        // The remaining item forms are integer encodings and apply only to Int fields.
        default:
            EXPECT_EQ(info->kind, K::Int) << key;
            break;
        }
    }
    EXPECT_EQ(forceWords, 16);
    // Every field of the record is in the body except USR_MLAD and OT_ATRAP, which only the front
    // items carry, and OT_ATRPR, which the stream does not carry.
    for (std::size_t i = 0; i < ddb::kRecordKeyCount; ++i) {
        const std::string key = ddb::kOptionKeys[i].key;
        const bool outside = key == "USR_MLAD" || key == "OT_ATRAP" || key == "OT_ATRPR";
        EXPECT_EQ(seen.count(key), outside ? 0u : 1u) << key;
        EXPECT_EQ(ddb::kOptionKeys[i].streamItem == ddb::OptionStreamItem::None, outside) << key;
    }
    // Keys past the record fields, such as aliases and job-extension keys, have no body item.
    for (std::size_t i = ddb::kRecordKeyCount; i < ddb::kOptionKeyCount; ++i) {
        EXPECT_EQ(ddb::kOptionKeys[i].streamItem, ddb::OptionStreamItem::None) << ddb::kOptionKeys[i].key;
    }
}

TEST(OptionStream, EveryBodyItemInTableOrderWhenAllFieldsHoldValues) {
    ddb::CPrintOption record;
    // The defaults give every numeric field a value, and the loop sets every text to "t", so no
    // item is left out for being unset.
    SetOptionRecordDefaults(record, 1);
    for (std::size_t i = 0; i < ddb::kRecordKeyCount; ++i) {
        if (ddb::kOptionKeys[i].IsText()) {
            SetText(record, ddb::kOptionKeys[i].key, "t");
        }
    }
    const std::vector<std::string> items = Items(Body(record));
    ASSERT_EQ(items.size(), 541u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each item's name, the text before '=', must match the order table at the same position.
        EXPECT_EQ(items[i].substr(0, items[i].find('=')), ddb::kOptionStreamOrder[i]);
    }
}

TEST(OptionStream, DefaultRecordLeavesOutUnsetValues) {
    const ddb::CPrintOption record;
    const std::string body = Body(record);
    // No item carries -1, and unset pairs, lengths and texts write no item at all.
    EXPECT_EQ(body.find("=-1\t\t"), std::string::npos);
    EXPECT_EQ(body.find("PG_PPSIZEX"), std::string::npos);
    EXPECT_EQ(body.find("OUT_TRMF"), std::string::npos);
    EXPECT_EQ(body.find("PG_RTEXT"), std::string::npos);
    // OT_MNJE and the byte items are written even at 0.
    EXPECT_NE(body.find("OT_MNJE=0\t\t"), std::string::npos);
    EXPECT_NE(body.find("BUILD_NEW_SHEET_BACK=0\t\tBUILD_COMMON_SETTING_PAGE=0\t\t"), std::string::npos);
    // The nine front items are all unset too.
    EXPECT_EQ(Stream(record), body);
}

TEST(OptionStream, ItemsPerKind) {
    // Each row changes a fresh record and names a substring the body must hold and one it must
    // not.
    struct Row {
        const char* what;
        std::function<void(ddb::CPrintOption&)> set;
        std::string bodyHas;   // substring expected in the body ("" for none)
        std::string bodyLacks; // substring the body must not hold ("" for none)
    };
    // Pairs are hundredths written with two decimals (2970 becomes 29.70) or tenths written with
    // one (2970 becomes 297.0). A half left at 0 still writes 0.00. A length of -1 is a real value
    // (-0.01) because unset is INT32_MIN, while OUT_BKLW is unset at -1. A count below 0 is left
    // out but a plain int of -5 is written. Some keys are renumbered: PG_PTYPE 4 is written as 10,
    // CL_ADUSR 3 as 12, and SP_SPTIF 0 as 2.
    const Row rows[] = {
        {"pair with one half 0", [](auto& r) { SetNumber(r, "PG_PPSIZEX", 2970); },
         "\t\tPG_PPSIZEX=29.70\t\tPG_PPSIZEY=0.00\t\t", ""},
        {"pair half -1 left out",
         [](auto& r) {
             // Setting the raw half to all ones reads as -1, so only that half is left out and the
             // other half is still written.
             r.m_block.PG_CSIZX = 0xFFFFFFFFu;
             r.m_block.PG_CSIZY = 5;
         },
         "\t\tPG_CSIZY=0.05\t\t", "PG_CSIZX"},
        {"one-decimal pair", [](auto& r) { SetNumber(r, "GR_SIZEX", 2970); }, "GR_SIZEX=297.0\t\tGR_SIZEY=0.0\t\t", ""},
        {"length -1", [](auto& r) { SetNumber(r, "OUT_TRMF", -1); }, "\t\tOUT_TRMF=-0.01\t\t", ""},
        {"length unset", [](auto& r) { SetNumber(r, "OUT_TRMF", INT32_MIN); }, "", "OUT_TRMF"},
        {"0.1 mm length", [](auto& r) { SetNumber(r, "OUT_PPSWM", -12); }, "\t\tOUT_PPSWM=-1.2\t\t", ""},
        {"booklet width -1 left out", [](auto& r) { SetNumber(r, "OUT_BKLW", -1); }, "", "OUT_BKLW"},
        {"booklet width", [](auto& r) { SetNumber(r, "OUT_BKLW", 150); }, "\t\tOUT_BKLW=1.50\t\t", ""},
        {"count below 0 left out", [](auto& r) { SetNumber(r, "PG_NUMBR", -5); }, "", "PG_NUMBR"},
        {"plain int below 0", [](auto& r) { SetNumber(r, "PG_RANGE", -5); }, "PG_RANGE=-5\t\t", ""},
        {"paper type renumbered", [](auto& r) { SetNumber(r, "PG_PTYPE", 4); }, "\t\tPG_PTYPE=10\t\t", ""},
        {"user colour shifted", [](auto& r) { SetNumber(r, "CL_ADUSR", 3); }, "\t\tCL_ADUSR=12\t\t", ""},
        {"user colour 0 kept", [](auto& r) { SetNumber(r, "CL_ADUSRT", 0); }, "\t\tCL_ADUSRT=0\t\t", ""},
        {"tiff 0 written 2", [](auto& r) { SetNumber(r, "SP_SPTIF", 0); }, "\t\tSP_SPTIF=2\t\t", ""},
        {"OT_MNJE always 0", [](auto& r) { SetNumber(r, "OT_MNJE", 1); }, "\t\tOT_MNJE=0\t\t", "OT_MNJE=1"},
        {"packed value", [](auto& r) { SetNumber(r, "OUT_SMX", 2); }, "\t\tOUT_SMX=2\t\t", "OUT_SMXFSZ"},
        {"byte item", [](auto& r) { SetNumber(r, "BUILD_NEW_SHEET", 1); }, "\t\tBUILD_NEW_SHEET=1\t\t", ""},
        {"force word 23", [](auto& r) { r.m_block.ForceWriteFlags[23] = 6; }, "\t\tBUILD_COMMON_SETTING_RIP=6\t\t", ""},
        {"force word -1 left out", [](auto& r) { r.m_block.ForceWriteFlags[0] = 0xFFFFFFFFu; }, "",
         "BUILD_COMMON_SETTING_PAGE="},
        {"text set and empty", [](auto& r) { SetText(r, "PG_RTEXT", ""); }, "\t\tPG_RTEXT=\t\t", ""},
        {"text not set", [](auto& r) { std::strcpy(r.m_block.PG_RTEXT, "1-3"); }, "", "PG_RTEXT"},
        {"non-empty text without set byte", [](auto& r) { std::strcpy(r.m_block.OUT_PGSS, "x"); }, "\t\tOUT_PGSS=x\t\t",
         ""},
        {"empty text with set byte", [](auto& r) { SetText(r, "OUT_IMSN", ""); }, "", "OUT_IMSN"},
        {"stock group text", [](auto& r) { SetText(r, "ST_IOSCPPTYP", "coated"); }, "\t\tST_IOSCPPTYP=coated\t\t", ""},
        {"TAB in a text cannot plant an item", [](auto& r) { SetText(r, "MEMO_CMT", "a\t\tPG_NUMBR=7"); },
         "\t\tMEMO_CMT=a  PG_NUMBR=7\t\t", "\t\tPG_NUMBR=7"},
    };
    // For texts, PG_RTEXT needs its set byte before it is written. OUT_PGSS is written whenever it
    // is non-empty, and OUT_IMSN is left out when empty even if set. Each TAB in a text is written
    // as a space.
    for (const Row& r : rows) {
        ddb::CPrintOption record;
        r.set(record);
        // The leading separator lets the first item match patterns that begin with two TABs.
        const std::string body = "\t\t" + Body(record);
        if (!r.bodyHas.empty()) {
            EXPECT_NE(body.find(r.bodyHas), std::string::npos) << r.what << "\n" << body;
        }
        if (!r.bodyLacks.empty()) {
            EXPECT_EQ(body.find(r.bodyLacks), std::string::npos) << r.what;
        }
    }
}

TEST(OptionStream, FrontItemsCarryRawValuesAndWinForReaders) {
    // These keys are the ones the front items carry. Their body forms are converted (PG_PTYPE 4
    // becomes 10 in the body), while the front items keep the raw values.
    ddb::CPrintOption record;
    SetNumber(record, "PG_PTYPE", 4);
    SetNumber(record, "CL_ADUSR", 3);
    SetNumber(record, "SP_SPTIF", 0);
    SetNumber(record, "OT_MNJE", 1);
    SetNumber(record, "OT_ATRAP", 2);
    SetText(record, "USR_MLAD", "a@b");
    const std::string stream = Stream(record);
    // rfind with position 0 is a prefix test: the stream must begin with the six front items in
    // this order.
    EXPECT_EQ(stream.rfind("PG_PTYPE=4\t\tCL_ADUSR=3\t\tSP_SPTIF=0\t\tOT_MNJE=1\t\tUSR_MLAD=a@b\t\tOT_ATRAP=2\t\t", 0),
              0u)
        << stream.substr(0, 120);
    // A reader takes the first match, so the raw front value wins over the converted body item.
    EXPECT_EQ(Value(stream, "CL_ADUSR"), "3");
    EXPECT_EQ(Value(stream, "PG_PTYPE"), "4");
    EXPECT_EQ(Value(stream, "SP_SPTIF"), "0");
    EXPECT_EQ(Value(stream, "OT_MNJE"), "1");
    EXPECT_EQ(Value(stream, "OT_ATRAP"), "2");

    ddb::CPrintOption job;
    // A default job stream still writes both job texts, with empty values.
    const std::string jobStream = JobStream(job);
    EXPECT_EQ(jobStream.rfind("USR_NAME=\t\tUSR_ACNT=\t\t", 0), 0u);
    EXPECT_EQ(Value(jobStream, "USR_NAME"), "");
}

TEST(OptionStream, ParseTakesTheFirstWholeKey) {
    struct Row {
        std::string text;
        const char* key;
        std::string expected;
    };
    // The value runs to the next two-TAB separator or to the end of the stream. An '=' inside a
    // value is kept, the first occurrence wins, and the key must match the whole item name. Empty
    // items are skipped, a bare key gives an empty value, and a single TAB stays inside the value.
    const Row rows[] = {
        {"A=1\t\tB=x=y\t\t", "B", "x=y"},
        {"A=1\t\tB=x=y\t\t", "C", "<none>"},
        {"A=1\t\tB=x=y", "B", "x=y"},
        {"A=1\t\tB=x=y", "C", "<none>"},
        {"A=1\t\tA=2\t\t", "A", "1"},
        {"OUT_IMPSIZEX=29.70\t\tOUT_IMPSIZE=3\t\t", "OUT_IMPSIZE", "3"},
        {"OUT_IMPSIZEX=29.70\t\t", "OUT_IMPSIZE", "<none>"},
        {"\t\t\t\tA=1", "A", "1"},
        {"A\t\tB=2", "A", ""},
        {"A=\t\t", "A", ""},
        {"A=1\tx\t\t", "A", "1\tx"},
        {"", "A", "<none>"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Value(r.text, r.key), r.expected) << r.text << " / " << r.key;
    }
    char buffer[8] = {};
    // An empty key or a null buffer returns 0 and reads nothing.
    EXPECT_EQ(ParseOptionStreamValue("A=1", "", buffer, sizeof buffer), 0);
    EXPECT_EQ(ParseOptionStreamValue("A=1", "A", nullptr, 600), 0);
    // A value longer than the buffer is cut, never inside a double-byte character.
    EXPECT_EQ(ParseOptionStreamValue("A=123456\x82\xa0\t\t", "A", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "123456");
}

// A small fixture record: a few values of each kind, one text with a TAB, some options unset.
ddb::CPrintOption Fixture() {
    // Fixture values that the body converts, such as PG_PTYPE and SP_SPTIF, are also carried raw
    // by the front items.
    ddb::CPrintOption r;
    SetNumber(r, "PG_NUMBR", 3);
    SetNumber(r, "PG_PTYPE", 4);
    SetNumber(r, "CL_ADUSR", 2);
    SetNumber(r, "SP_SPTIF", 0);
    SetNumber(r, "OT_MNJE", 1);
    SetNumber(r, "PG_PPSIZEX", 2970);
    SetNumber(r, "PG_PPSIZEY", 4200);
    SetNumber(r, "GR_SIZEY", 1234);
    SetNumber(r, "OUT_TRMF", -1);
    SetNumber(r, "OUT_PPSWM", -12);
    SetNumber(r, "OUT_SMXFOR", 5);
    SetNumber(r, "BUILD_COVER_FRONT", 1);
    SetNumber(r, "OT_ATRPR", 2); // a field the stream does not carry
    SetText(r, "PG_RTEXT", "1-3");
    // USR_MLAD is set to empty, so its set byte is 1 although it holds no text.
    SetText(r, "USR_MLAD", "");
    SetText(r, "ST_BLFSNAME", "\x82\xa0 stock");
    ddb::SetOptionText(r, *FindOptionKey("USR_NAME"), "owner");
    // The job-extension field is written directly, with no setter involved.
    r.m_job.OBT_USEM = 1;
    return r;
}

TEST(OptionStream, CopyThroughTheStreamRoundTrips) {
    const ddb::CPrintOption source = Fixture();
    // The list mixes set values with unset ones (PG_RANGE, OUT_BKLW), the alias CL_STYLE and
    // OT_ATRPR, which the stream does not carry.
    const char* keys[] = {"PG_NUMBR",   "PG_PTYPE", "CL_ADUSR",    "SP_SPTIF",  "OT_MNJE",    "PG_PPSIZEX",
                          "PG_PPSIZEY", "GR_SIZEY", "OUT_TRMF",    "OUT_PPSWM", "OUT_SMXFOR", "BUILD_COVER_FRONT",
                          "PG_RTEXT",   "USR_MLAD", "ST_BLFSNAME", "USR_NAME",  "OBT_USEM",   "PG_RANGE",
                          "OUT_BKLW",   "OUT_IMSN", "CL_STYLE",    "OT_ATRPR"};
    ddb::CPrintOption target;
    // The target starts from a defaults profile and a set OUT_IMSN, so a copy has to overwrite
    // values that are already there rather than fill empty fields.
    SetOptionRecordDefaults(target, 13);
    SetText(target, "OUT_IMSN", "old");
    for (const char* key : keys) {
        CopyOptionValue(&target, &source, key);
        // After each copy, the job compare sees no difference for that key and the stored values
        // are equal.
        EXPECT_EQ(IsJobOptionValueDifferent(&target, &source, key), 0) << key;
        const ddb::OptionKeyInfo& info = *FindOptionKey(key);
        if (info.IsText()) {
            EXPECT_STREQ(ddb::GetOptionText(target, info), ddb::GetOptionText(source, info)) << key;
        } else {
            EXPECT_EQ(ddb::GetOptionNumber(target, info), ddb::GetOptionNumber(source, info)) << key;
        }
    }
    // Options copied as unset stay unset: the symptom was 0 in the target (or a never-set text marked set).
    EXPECT_EQ(Number(target, "PG_RANGE"), -1);
    EXPECT_EQ(Number(target, "OUT_BKLW"), -1);
    // CL_OUTIT changes through the copy of its alias CL_STYLE, which shares its field.
    EXPECT_EQ(Number(target, "CL_OUTIT"), -1);
    // Copying the unset OUT_IMSN cleared the set byte the target had.
    EXPECT_EQ(SetByte(target, "OUT_IMSN"), 0);
    EXPECT_EQ(SetByte(target, "USR_MLAD"), 1);
    // Options not copied keep the target's values.
    EXPECT_EQ(Number(target, "CL_CMODE"), 1);

    // Absent records: nothing happens.
    CopyOptionValue(nullptr, &source, "PG_NUMBR");
    CopyOptionValue(&target, nullptr, "PG_NUMBR");
}

TEST(OptionStream, CompareOneOption) {
    const ddb::CPrintOption a = Fixture();
    ddb::CPrintOption b = Fixture();
    // Two fixtures compare equal key by key.
    EXPECT_EQ(IsOptionValueDifferent(&a, &b, "PG_NUMBR"), 0);
    EXPECT_EQ(IsOptionValueDifferent(&a, &b, "PG_RANGE"), 0); // no item in either
    SetNumber(b, "PG_RANGE", 0);
    EXPECT_EQ(IsOptionValueDifferent(&a, &b, "PG_RANGE"), 1); // 0 against no item
    SetNumber(b, "PG_NUMBR", 4);
    EXPECT_EQ(IsOptionValueDifferent(&a, &b, "PG_NUMBR"), 1);
    // The front item decides: the body's converted PG_PTYPE is never compared.
    SetNumber(b, "PG_PTYPE", 10);
    EXPECT_EQ(IsOptionValueDifferent(&a, &b, "PG_PTYPE"), 1);
    // A missing record compares as not different.
    EXPECT_EQ(IsOptionValueDifferent(&a, nullptr, "PG_NUMBR"), 0);
    ddb::SetOptionText(b, *FindOptionKey("USR_NAME"), "other");
    EXPECT_EQ(IsOptionValueDifferent(&a, &b, "USR_NAME"), 0); // not in the plain stream
    // The job compare also reads the job-extension items, so it sees the USR_NAME change that the
    // plain compare missed.
    EXPECT_EQ(IsJobOptionValueDifferent(&a, &b, "USR_NAME"), 1);
    // PG_CENTR holds the same value in both fixtures, so the job compare reports no difference.
    EXPECT_EQ(IsJobOptionValueDifferent(&a, &b, "PG_CENTR"), 0);
}

// Mended: written into a stream that carries a decimal-comma locale, lengths came out as "1,50" and
// numbers from 1000 up grouped as "12.345".
TEST(OptionStream, NumbersIgnoreTheLocaleOfTheCallersStream) {
    std::locale german;
    // Without the locale the test is skipped rather than failed.
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 cannot be made here (scripts/deps.sh generates it)";
    }
    // The check only means something if this locale really uses a comma as its decimal point.
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(german).decimal_point(), ',');
    ddb::CPrintOption record;
    SetOptionRecordDefaults(record, 1);
    SetNumber(record, "OUT_TRMF", 150);
    // OUT_PPSWM is in tenths, so -12345 is written -1234.5; PG_PPSIZEX is in hundredths, so 123456
    // is written 1234.56.
    SetNumber(record, "OUT_PPSWM", -12345);
    SetNumber(record, "PG_PPSIZEX", 123456);
    SetNumber(record, "PG_RANGE", 12345);
    std::ostringstream out;
    out.imbue(german);
    WriteJobOptionStream(record, out);
    const std::string stream = "\t\t" + out.str();
    // The imbued stream must match, byte for byte, a stream written without that locale.
    EXPECT_TRUE(out.str() == JobStream(record)) << "the stream differs from one in the C locale";
    for (const char* item :
         {"\t\tOUT_TRMF=1.50\t\t", "\t\tOUT_PPSWM=-1234.5\t\t", "\t\tPG_PPSIZEX=1234.56\t\t", "\t\tPG_RANGE=12345\t\t"})
        EXPECT_NE(stream.find(item), std::string::npos) << item;
}

} // namespace
