// Whole outputs of the record tables, pinned against fixture files: the option stream of records that
// reach every case of every item, and every field of a record after the factory defaults and of a new
// record. A change to a table that alters any byte of these shows here, line by line.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "optionmodel/OptionDefaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/PersistentOption.h"

namespace {

using ddb::FindOptionKey;

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(HV_SOURCE_DIR) + "/tests/optionmodel/fixtures/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

void ExpectFixture(const std::string& actual, const char* fixture) {
    const std::vector<std::string> got = Lines(actual);
    const std::vector<std::string> expected = Lines(ReadFixture(fixture));
    ASSERT_FALSE(expected.empty()) << fixture;
    for (std::size_t i = 0; i < got.size() || i < expected.size(); ++i) {
        const std::string a = i < got.size() ? got[i] : "<end>";
        const std::string e = i < expected.size() ? expected[i] : "<end>";
        ASSERT_EQ(a, e) << fixture << " line " << i + 1;
    }
}

void SetNumber(ddb::CPrintOptionBase& record, const char* key, std::int64_t value) {
    ddb::SetOptionNumber(record, *FindOptionKey(key), value);
}

void SetText(ddb::CPrintOptionBase& record, const char* key, const char* text) {
    ddb::SetOptionText(record, *FindOptionKey(key), text);
}

// Between them these reach every case of every item: the defaults with every text set, every number
// -1 (unset for most kinds, a value for lengths) and every force-write word -1, every number -2 with
// texts stored but never marked set, and a new record.
std::vector<ddb::CPrintOption> ProbeRecords() {
    std::vector<ddb::CPrintOption> records(4);
    records[0].m_codePage932 = 1;
    SetOptionRecordDefaults(records[0], 1);
    for (std::size_t i = 0; i < ddb::kRecordKeyCount; ++i) {
        const ddb::OptionKeyInfo& info = ddb::kOptionKeys[i];
        if (info.IsText()) {
            SetText(records[0], info.key, "t");
            SetText(records[2], info.key, "u");
            if (info.textSetIndex >= 0) {
                records[2].m_block.OptionTextSetFlags[info.textSetIndex] = 0;
            }
        } else {
            SetNumber(records[1], info.key, -1);
            SetNumber(records[2], info.key, -2);
        }
    }
    for (std::size_t word = 0; word < ddb::kForceWriteWordCount; ++word) {
        records[1].m_block.ForceWriteFlags[word] = 0xFFFFFFFFu;
        records[2].m_block.ForceWriteFlags[word] = std::uint32_t(3 * word + 1);
    }
    ddb::SetOptionText(records[0], *FindOptionKey("USR_NAME"), "n");
    ddb::SetOptionText(records[0], *FindOptionKey("USR_ACNT"), "a");
    return records;
}

// Every field by key, then the words that have no key.
std::string FieldDump(const ddb::CPrintOption& record) {
    std::ostringstream out;
    for (std::size_t i = 0; i < ddb::kOptionKeyCount; ++i) {
        const ddb::OptionKeyInfo& info = ddb::kOptionKeys[i];
        out << info.key << '=';
        if (info.IsText()) {
            out << '"' << ddb::GetOptionText(record, info) << '"';
            if (info.textSetIndex >= 0) {
                out << " set=" << int(record.m_block.OptionTextSetFlags[info.textSetIndex]);
            }
        } else {
            out << ddb::GetOptionNumber(record, info);
        }
        out << '\n';
    }
    for (std::size_t word = 0; word < ddb::kForceWriteWordCount; ++word) {
        out << "ForceWriteFlags[" << word << "]=" << record.m_block.ForceWriteFlags[word] << '\n';
    }
    out << "MixedSizeSettingWord=" << record.m_block.MixedSizeSettingWord << '\n';
    return out.str();
}

TEST(RecordImages, JobStreamsOfProbeRecords) {
    std::string lines;
    for (const ddb::CPrintOption& record : ProbeRecords()) {
        std::ostringstream out;
        WriteJobOptionStream(record, out);
        std::string stream = out.str();
        for (std::size_t pos = 0; (pos = stream.find("\t\t", pos)) != std::string::npos;) {
            stream.replace(pos, 2, "\n");
        }
        lines += stream + "\n";
    }
    ExpectFixture(lines, "ProbeRecordStreams.txt");
}

// The defaults over a record whose every field holds something else, so that the fields the defaults
// leave alone show too; and a new record.
TEST(RecordImages, FieldsAfterDefaultsAndOfANewRecord) {
    ddb::CPrintOption record;
    record.m_codePage932 = 1;
    for (std::size_t i = 0; i < ddb::kOptionKeyCount; ++i) {
        const ddb::OptionKeyInfo& info = ddb::kOptionKeys[i];
        if (info.IsText()) {
            ddb::SetOptionText(record, info, "x");
        } else {
            ddb::SetOptionNumber(record, info, 7);
        }
    }
    for (std::size_t word = 0; word < ddb::kForceWriteWordCount; ++word) {
        record.m_block.ForceWriteFlags[word] = 0x55;
    }
    SetOptionRecordDefaults(record, 1);
    ExpectFixture(FieldDump(record), "FieldsAfterDefaults.txt");
    ExpectFixture(FieldDump(ddb::CPrintOption()), "FieldsOfANewRecord.txt");
}

} // namespace
