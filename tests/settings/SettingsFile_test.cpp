/*
 * These tests cover the text file format of CDropKwdFileManager. Save writes three header numbers,
 * a Comment line, and one option line of KEY=value items, each ended by two TABs, in the key order
 * given to the constructor. Settings and Switch sections follow, then one numbered ServerN block
 * of KEY=value lines per destination. Load parses the file back into a CDropKwdSetting and
 * collects anything it could not take into a report. The tests check round trips, exact golden
 * bytes, hand-written files with tolerated variations, merging into an option line already on
 * disk, and failed saves that must leave the old file intact. MessageCatcher collects the messages
 * a run shows, and TempFolder gives each test its own folder.
 */
#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "settings/DropKwdFileManager.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <tuple>

using namespace settings_test;
namespace fs = std::filesystem;

namespace {

void SetOption(ddb::CPrintOption& record, const char* key, const char* text) {
    // ASSERT_EQ returns only from this helper. A key the codec refuses is recorded as a failure,
    // but the calling test carries on.
    ASSERT_EQ(ddb::SetPrintOptionValue(record, key, text, true), ddb::OptionCodecResult::Stored) << key;
}

std::string OptionText(const ddb::CPrintOption& record, const char* key) {
    return ddb::GetPrintOptionValue(record, key, true).value_or("<none>");
}

CServerInfo Destination(const char* name, const char* address, const char* printer, const char* proxy, int port,
                        const char* user, const char* password, int count) {
    CServerInfo d;
    d.SetDestinationName(name);
    d.SetServerAddress(address);
    d.SetPrinterName(printer);
    d.SetProxyHost(proxy);
    d.SetProxyPort(port);
    d.SetUserName(user);
    d.SetPassword(password);
    d.SetPrinterCount(count);
    return d;
}

// A setting with options, every flag and name, and destinations with and without proxy and login.
CDropKwdSetting FullSetting() {
    CDropKwdSetting s;
    CPrintSetting& ps = s.m_printSetting;
    SetOption(ps.m_option, "PG_NUMBR", "3");
    SetOption(ps.m_option, "PG_RTEXT", "1-3,5");
    SetOption(ps.m_option, "MEMO_CMT", Sjis("メモ=表示 無し").c_str()); // "=" inside a value
    SetOption(ps.m_option, "OUT_TRMF", "12.5");
    SetOption(ps.m_option, "PG_PTYPE", "2");
    ps.m_nUseSettings = 1;
    ps.SetProfileName(Sjis("標準プロファイル").c_str());
    ps.SetDestinationName("Office");
    ps.m_nOutputToFile = 1;
    ps.SetJobName(Sjis("週報 2026").c_str());
    ps.m_nDirect = 1;
    ps.m_nOrder = 0;
    s.m_destinations.Add(
        Destination("Office", "10.1.2.3", "ZT-PW4410 Server", "proxy.local", 3128, "alice", "p=a\tss\x95\\", 2));
    s.m_destinations.Add(Destination(Sjis("本社").c_str(), "print.example", "ZT-B220", "proxy2", 8080, "bob", "", 1));
    // This destination has no proxy, so its port, user and password are expected to be dropped by
    // the save.
    s.m_destinations.Add(Destination("Direct", "192.168.0.9", "Other", "", 99, "carol", "unused", 0));
    // A default destination still gets its own Server block and reads back empty.
    s.m_destinations.Add(CServerInfo());
    CopyPrintOptionRecord(s.m_favorite.m_option, ps.m_option);
    s.m_favorite.m_nHeader1 = 2;
    s.m_favorite.m_nHeader2 = 20;
    s.m_favorite.SetComment("weekly");
    return s;
}

// These keys set which option items a writer emits, and in what order. A writer built with nullptr
// writes an empty option line.
const std::vector<std::string> kKeys = {"PG_NUMBR", "PG_RTEXT", "MEMO_CMT", "OUT_TRMF", "PG_PTYPE"};

} // namespace

TEST(SettingsFile, WriteThenReadGivesBackOptionsFlagsNamesAndDestinations) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "full.vxC";
    CDropKwdSetting written = FullSetting();
    CDropKwdFileManager writer(&kKeys);
    // Save returns 1 on success and 0 on failure.
    ASSERT_EQ(writer.Save(&written, file.c_str(), 1), 1);

    // A reader needs no key list; it takes whatever keys the option line holds.
    CDropKwdFileManager reader(nullptr);
    CDropKwdSetting read;
    ASSERT_EQ(reader.Load(&read, file.c_str()), 1);
    // On failure, the report is formatted into the message so the unexpected issues are visible.
    EXPECT_FALSE(reader.GetReport().HasIssues()) << FormatSettingsFileReport("f", reader.GetReport()).str();
    EXPECT_TRUE(messages.Texts().empty());

    for (const std::string& key : kKeys)
        EXPECT_EQ(OptionText(read.m_printSetting.m_option, key.c_str()),
                  OptionText(written.m_printSetting.m_option, key.c_str()))
            << key;
    const CPrintSetting& ps = read.m_printSetting;
    EXPECT_EQ(ps.m_nUseSettings, 1);
    EXPECT_EQ(ps.GetProfileName().str(), Sjis("標準プロファイル"));
    EXPECT_EQ(ps.GetDestinationName().str(), "Office");
    EXPECT_EQ(ps.m_nOutputToFile, 1);
    EXPECT_STREQ(ps.m_szJobName, Sjis("週報 2026").c_str());
    EXPECT_EQ(ps.m_nDirect, 1);
    EXPECT_EQ(ps.m_nOrder, 0);
    EXPECT_EQ(read.m_favorite.m_nHeader1, 2);
    EXPECT_EQ(read.m_favorite.m_nHeader2, 20);
    EXPECT_STREQ(read.m_favorite.m_szComment, "weekly");

    ASSERT_EQ(read.m_destinations.GetSize(), 4);
    const CServerInfo& a = read.m_destinations[0];
    EXPECT_EQ(a.GetDestinationName().str(), "Office");
    EXPECT_EQ(a.GetServerAddress().str(), "10.1.2.3");
    EXPECT_EQ(a.GetPrinterName().str(), "ZT-PW4410 Server");
    // The model kind is not stored in the file; it is derived again from the printer name read
    // back.
    EXPECT_EQ(a.GetModelKind(), kSupportedModelKind);
    EXPECT_EQ(a.GetProxyHost().str(), "proxy.local");
    EXPECT_EQ(a.GetProxyPort(), 3128);
    EXPECT_EQ(a.GetUserName().str(), "alice");
    EXPECT_EQ(a.GetPassword().str(), "p=a\tss\x95\\"); // TAB, "=" and a double-byte character survive
    EXPECT_EQ(a.GetPrinterCount(), 2);
    const CServerInfo& b = read.m_destinations[1];
    EXPECT_EQ(b.GetDestinationName().str(), Sjis("本社"));
    EXPECT_EQ(b.GetModelKind(), 512);
    EXPECT_EQ(b.GetUserName().str(), "bob");
    EXPECT_TRUE(b.GetPassword().IsEmpty());
    // Without a proxy, port and login are not stored.
    const CServerInfo& c = read.m_destinations[2];
    EXPECT_EQ(c.GetProxyPort(), 0);
    EXPECT_TRUE(c.GetUserName().IsEmpty());
    EXPECT_TRUE(c.GetPassword().IsEmpty());
    // The empty destination comes back in fourth place, with no name and a count of 0.
    const CServerInfo& d = read.m_destinations[3];
    EXPECT_TRUE(d.GetDestinationName().IsEmpty());
    EXPECT_EQ(d.GetPrinterCount(), 0);

    // What was read writes the same file again.
    const std::string first = ReadBytes(file);
    CDropKwdFileManager again(&kKeys);
    ASSERT_EQ(again.Save(&read, file.c_str(), 1), 1);
    EXPECT_EQ(ReadBytes(file), first);
}

TEST(SettingsFile, SavedBytesAreExactlyTheLayoutOfTheFormat) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "golden.vxC";
    CDropKwdSetting s;
    SetOption(s.m_printSetting.m_option, "PG_NUMBR", "2");
    SetOption(s.m_printSetting.m_option, "PG_RTEXT", "1-3");
    s.m_printSetting.SetDestinationName("Office");
    s.m_printSetting.m_nOrder = 1;
    s.m_destinations.Add(Destination("Office", "10.0.0.1", "ZT-PW4410", "px", 8080, "u", "a", 1));
    s.m_destinations.Add(Destination("Plain", "host", "", "", 0, "", "", 0));
    CopyPrintOptionRecord(s.m_favorite.m_option, s.m_printSetting.m_option);
    s.m_favorite.m_nHeader1 = 2;
    s.m_favorite.m_nHeader2 = 20;
    const std::vector<std::string> keys = {"PG_NUMBR", "PG_RTEXT"};
    CDropKwdFileManager manager(&keys);
    ASSERT_EQ(manager.Save(&s, file.c_str(), 1), 1);
    // "a" (0x61) scrambles to 0x26 0x21, chained from the start byte 0x5A: "|]".
    EXPECT_EQ(ReadBytes(file), "2\n20\n0\nComment=\n"
                               "PG_NUMBR=2\t\tPG_RTEXT=1-3\t\t\n"
                               "Settings\nDEFAULT=0\nNAME=Office\nFILESAVE=0\n"
                               "Switch\nDIRECT=0\nORDER=1\n"
                               "Server0\nNAME=Office\nADDRESS=10.0.0.1\nPRINTER=ZT-PW4410\nPROXY=px\nPORT=8080\n"
                               "USERNAME=u\nPASSWORD=|]\nIOTNUM=1\n"
                               "Server1\nNAME=Plain\nADDRESS=host\nIOTNUM=0\n");
}

TEST(SettingsFile, DestinationPasswordScramble) {
    for (const std::string& plain : {std::string(), std::string("a"), std::string("pass word"),
                                     std::string("\x95\x5C\x81\x40"), std::string(31, '\x7F')}) {
        const std::string scrambled = ScrambleDestinationPassword(plain);
        // Each plain byte becomes exactly two scrambled bytes.
        EXPECT_EQ(scrambled.size(), 2 * plain.size());
        EXPECT_EQ(UnscrambleDestinationPassword(scrambled), plain);
    }
    // No byte value gives a scrambled byte that the line grammar would take for a separator.
    std::string all;
    // Every byte value from 1 to 255 is tried; 0 cannot be part of a C string password.
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    // The explicit length of 5 keeps the NUL as one of the separators; without it the view would
    // stop before the NUL.
    const std::string_view separators("\t\r\n=\0", 5);
    for (char c : ScrambleDestinationPassword(all))
        EXPECT_EQ(separators.find(c), std::string_view::npos) << int(static_cast<unsigned char>(c));
    EXPECT_EQ(UnscrambleDestinationPassword(ScrambleDestinationPassword(all)), all);
    // A trailing odd character is ignored.
    EXPECT_EQ(UnscrambleDestinationPassword(ScrambleDestinationPassword("ab") + "x"), "ab");
}

TEST(SettingsFile, ReaderToleratesWhatTheFormatAllows) {
    const struct {
        // Each case gives the file text and the values expected after Load.
        const char* name;
        std::string text;
        int header3;
        const char* comment;
        const char* rtext; // PG_RTEXT after reading
        const char* job;
        int fileSave;
    } cases[] = {
        // Third line of two characters: no third number; it fails as a comment and becomes the option line.
        {"third line of two digits", "2\n20\n12\nPG_RTEXT=7\t\t\nSettings\nFILESAVE=1\nSwitch\n", 0, "", "", "", 1},
        {"no comment line", "2\n20\n5\nPG_RTEXT=7\t\t\nSettings\nFILESAVE=1\nSwitch\n", 5, "", "7", "", 1},
        {"no third line, no comment", "1\n2\nPG_RTEXT=7\t\t\nSettings\nSwitch\n", 0, "", "7", "", 0},
        {"comment text", "2\n20\n0\nComment=abc\n\nSettings\nSwitch\n", 0, "abc", "", "", 0},
        {"value holding LF and =", "2\n20\nComment=\nPG_RTEXT=1\n=2\t\t\nSettings\nSwitch\n", 0, "", "1\n=2", "", 0},
        {"empty job name", "2\n20\n\nSettings\nJOBNAME=\nSwitch\n", 0, "", "", "", 0},
        {"repeated key: the last one holds", "2\n20\n\nSettings\nJOBNAME=a\nJOBNAME=b\nSwitch\n", 0, "", "", "b", 0},
        // The section ends at the line without "="; the FILESAVE line after it is skipped.
        {"section ended by a line without =", "2\n20\n\nSettings\nDEFAULT=1\nnoise\nFILESAVE=1\nSwitch\n", 0, "", "",
         "", 0},
    };
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    for (const auto& c : cases) {
        const fs::path file = folder / "case.vxC";
        WriteBytes(file, c.text);
        CDropKwdSetting s;
        // The job name is set beforehand to show that a key missing from the file leaves its field
        // unchanged.
        s.m_printSetting.SetJobName("kept");
        CDropKwdFileManager manager(nullptr);
        ASSERT_EQ(manager.Load(&s, file.c_str()), 1) << c.name;
        EXPECT_EQ(s.m_favorite.m_nHeader3, c.header3) << c.name;
        EXPECT_STREQ(s.m_favorite.m_szComment, c.comment) << c.name;
        EXPECT_EQ(OptionText(s.m_printSetting.m_option, "PG_RTEXT"), c.rtext) << c.name;
        // Cases whose text has no JOBNAME key expect the preset "kept"; the others expect the
        // value from the table.
        const std::string job = c.text.find("JOBNAME") == std::string::npos ? "kept" : c.job;
        EXPECT_EQ(std::string(s.m_printSetting.m_szJobName), job) << c.name;
        EXPECT_EQ(s.m_printSetting.m_nOutputToFile, c.fileSave) << c.name;
    }
}

TEST(SettingsFile, ServerBlocksAreNumberedFromZeroWhateverTheFileSaid) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "servers.vxC";
    // The file numbers its blocks "Server7" and plain "Server", but Load keeps them in file order
    // and Save numbers them again from 0.
    WriteBytes(file, "2\n20\n0\nComment=\n\nSettings\nSwitch\nServer7\nNAME=a\nServer\nNAME=b\n");
    CDropKwdSetting s;
    CDropKwdFileManager reader(nullptr);
    ASSERT_EQ(reader.Load(&s, file.c_str()), 1);
    ASSERT_EQ(s.m_destinations.GetSize(), 2);
    EXPECT_EQ(s.m_destinations[0].GetDestinationName().str(), "a");
    EXPECT_EQ(s.m_destinations[1].GetDestinationName().str(), "b");
    CDropKwdFileManager writer(nullptr);
    ASSERT_EQ(writer.Save(&s, file.c_str(), 0), 1);
    const std::string text = ReadBytes(file);
    EXPECT_NE(text.find("Server0\nNAME=a\nIOTNUM=0\nServer1\nNAME=b\n"), std::string::npos) << text;
}

// Symptom: a file edited by hand on another system (CR LF line ends) kept the CR in every value; the
// destinations refused their names and addresses, and the next save wrote them empty.
TEST(SettingsFile, CrLfLineEndsReadAsLfAndTheSaveWritesLf) {
    MessageCatcher messages;
    const TempFolder tmp;
    // This is the LF baseline. XX_FUTURE is a key unknown to the codec, and the second destination
    // has no PRINTER line.
    const std::string lf = "2\n20\n0\nComment=x\nPG_NUMBR=7\t\tXX_FUTURE=keep\t\t\nSettings\nDEFAULT=1\nNAME=Office\n"
                           "JOBNAME=j\nSwitch\nDIRECT=1\nORDER=0\nServer0\nNAME=Office\nADDRESS=10.1.2.3\n"
                           "PRINTER=ZT-PW4410 S\nIOTNUM=2\nServer1\nNAME=Home\nADDRESS=print.example\nIOTNUM=1\n";
    auto crlf = [](std::string text) {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    // Everything read is gathered into one value, so the defaulted == compares the report text and
    // every field at once.
    struct Read {
        std::string report; // what the user is told of the file
        int header3;
        std::string comment, copies, destination, jobName, names, addresses;
        int direct;
        bool operator==(const Read&) const = default;
    };
    auto read = [&](const std::string& name, const std::string& text, std::string* saved) {
        const fs::path file = tmp / name;
        WriteBytes(file, text);
        CDropKwdSetting s;
        CDropKwdFileManager reader(nullptr);
        EXPECT_EQ(reader.Load(&s, file.c_str()), 1) << name;
        // Aggregate order puts the report first and m_nDirect last. names and addresses start
        // empty and are filled from the destinations below.
        Read r{FormatSettingsFileReport("f", reader.GetReport()).str(),
               s.m_favorite.m_nHeader3,
               s.m_favorite.m_szComment,
               OptionText(s.m_printSetting.m_option, "PG_NUMBR"),
               s.m_printSetting.GetDestinationName().str(),
               s.m_printSetting.m_szJobName,
               "",
               "",
               s.m_printSetting.m_nDirect};
        for (const CServerInfo& d : s.m_destinations) {
            r.names += d.GetDestinationName().str() + ";";
            r.addresses += d.GetServerAddress().str() + "|" + d.GetPrinterName().str() + ";";
        }
        const std::vector<std::string> keys = {"PG_NUMBR"};
        CDropKwdFileManager writer(&keys);
        EXPECT_EQ(writer.Save(&s, file.c_str(), 1), 1);
        *saved = ReadBytes(file);
        return r;
    };
    std::string savedLf, savedCrLf, savedMixed;
    const Read fromLf = read("lf.vxC", lf, &savedLf);
    // The unknown key shows up in the report, so the CR LF files must produce the same report
    // text, not merely an empty one.
    EXPECT_NE(fromLf.report.find("XX_FUTURE"), std::string::npos) << fromLf.report;
    EXPECT_EQ(fromLf, (Read{fromLf.report, 0, "x", "7", "Office", "j", "Office;Home;",
                            "10.1.2.3|ZT-PW4410 S;print.example|;", 1}));
    // CR LF throughout, and a file where only some lines were touched by the other system.
    std::string mixed = lf;
    // Only the line end before Server1 becomes CR LF; every other line keeps LF.
    mixed.replace(mixed.find("\nServer1"), 1, "\r\n");
    for (const auto& [name, text, saved] :
         {std::tuple{"crlf.vxC", crlf(lf), &savedCrLf}, std::tuple{"mixed.vxC", mixed, &savedMixed}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(name, text, saved), fromLf);
        EXPECT_EQ(*saved, savedLf) << "written with LF, the unknown option kept";
        EXPECT_EQ(saved->find('\r'), std::string::npos);
    }
    // The unknown option is written back unchanged rather than dropped.
    EXPECT_NE(savedLf.find("XX_FUTURE=keep\t\t"), std::string::npos) << savedLf;
}

// A CR that ends no line stays a byte of its value: the destination refuses it and the user is told.
TEST(SettingsFile, ALoneCarriageReturnInADestinationIsRefusedAndReported) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "cr.vxC";
    // The CR inside "Of\rfice" does not come before a LF, so it stays in the value. The CR LF
    // pairs on the other lines are still read as line ends.
    WriteBytes(file, "2\r\n20\r\n0\r\nPG_NUMBR=1\t\t\r\nSettings\r\nSwitch\r\nServer0\r\nNAME=Of\rfice\r\n"
                     "ADDRESS=10.1.2.3\r\n");
    CDropKwdSetting s;
    CDropKwdFileManager reader(nullptr);
    ASSERT_EQ(reader.Load(&s, file.c_str()), 1);
    ASSERT_EQ(s.m_destinations.GetSize(), 1);
    // The refused name stays empty while the address on the next line is still read.
    EXPECT_EQ(s.m_destinations[0].GetDestinationName().str(), "");
    EXPECT_EQ(s.m_destinations[0].GetServerAddress().str(), "10.1.2.3");
    EXPECT_TRUE(reader.GetReport().Has(SettingsFileIssueKind::ValueRefused));
    // No MissingSection issue shows that the sections were found despite the CR LF line ends.
    EXPECT_FALSE(reader.GetReport().Has(SettingsFileIssueKind::MissingSection));
}

TEST(SettingsFile, MergeKeepsOldItemsInPlaceAndNeverMatchesInsideAValue) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "merge.vxC";
    // MEMO_CMT's value holds the text "PG_NUMBR=" and CL_PMODE's item stands in the middle.
    WriteBytes(file, "2\n20\n0\nComment=\n"
                     "MEMO_CMT=see PG_NUMBR=9\t\tCL_PMODE=0\t\tXX_FUTURE=keep me\t\tPG_NUMBR=9\t\t\n"
                     "Settings\nSwitch\n");
    CDropKwdSetting s;
    SetOption(s.m_printSetting.m_option, "PG_NUMBR", "4");
    SetOption(s.m_printSetting.m_option, "CL_PMODE", "1");
    SetOption(s.m_printSetting.m_option, "PG_RTEXT", "2-5");
    CopyPrintOptionRecord(s.m_favorite.m_option, s.m_printSetting.m_option);
    const std::vector<std::string> keys = {"PG_NUMBR", "CL_PMODE", "PG_RTEXT"};
    CDropKwdFileManager manager(&keys);
    ASSERT_EQ(manager.Save(&s, file.c_str(), 1), 1);
    const std::string text = ReadBytes(file);
    const std::string line =
        text.substr(text.find("Comment=\n") + 9, text.find("\nSettings") - text.find("Comment=\n") - 9);
    // Items already in the line keep their place and get the new value, and the text inside
    // MEMO_CMT's value is left alone. MEMO_CMT and XX_FUTURE are not in the key list, so they stay
    // as they were. PG_RTEXT was not in the file, so it is added at the end.
    EXPECT_EQ(line, "MEMO_CMT=see PG_NUMBR=9\t\tCL_PMODE=" + OptionText(s.m_printSetting.m_option, "CL_PMODE") +
                        "\t\tXX_FUTURE=keep me\t\tPG_NUMBR=4\t\tPG_RTEXT=2-5\t\t");
}

TEST(SettingsFile, LongOptionLinesAreWrittenWhole) {
    // Symptom mended: a fixed 5,000-byte line buffer cut off the options that did not fit.
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "long.vxC";
    std::vector<std::string> keys;
    // The key list is every key the codec handles, which makes the option line as long as it can
    // get.
    for (std::size_t i = 0; i < ddb::kOptionKeyCount; ++i)
        if (ddb::kOptionKeys[i].InCodec())
            keys.push_back(ddb::kOptionKeys[i].key);
    CDropKwdSetting s;
    SetOption(s.m_printSetting.m_option, "MEMO_CMT", std::string(60, 'm').c_str());
    SetOption(s.m_printSetting.m_option, "PG_RTEXT", "1-2");
    CopyPrintOptionRecord(s.m_favorite.m_option, s.m_printSetting.m_option);
    CDropKwdFileManager writer(&keys);
    ASSERT_EQ(writer.Save(&s, file.c_str(), 1), 1);
    // GetOptionLine shows the line the writer built, here more than 5,000 bytes.
    EXPECT_GT(writer.GetOptionLine().size(), 5000u);

    CDropKwdSetting read;
    CDropKwdFileManager reader(nullptr);
    ASSERT_EQ(reader.Load(&read, file.c_str()), 1);
    EXPECT_FALSE(reader.GetReport().HasIssues()) << FormatSettingsFileReport("f", reader.GetReport()).str();
    const std::string text = ReadBytes(file);
    // A key counts only at the start of a line or after a TAB, so a match inside another item's
    // value is not enough.
    for (const std::string& key : keys)
        EXPECT_TRUE(text.find("\t" + key + "=") != std::string::npos ||
                    text.find("\n" + key + "=") != std::string::npos)
            << key;
    EXPECT_EQ(OptionText(read.m_printSetting.m_option, "MEMO_CMT"), std::string(60, 'm'));
    EXPECT_EQ(OptionText(read.m_printSetting.m_option, "PG_RTEXT"), "1-2");
}

TEST(SettingsFile, KeysWithoutTextGetAnEmptyValue) {
    // Symptom mended: a key the codec gives no text took over the value of the key before it.
    CDropKwdSetting s;
    SetOption(s.m_printSetting.m_option, "PG_RTEXT", "1-9");
    CopyPrintOptionRecord(s.m_favorite.m_option, s.m_printSetting.m_option);
    // PG_SIZEX gets no text from the codec, and NO_SUCH_KEY is not in the key table.
    const std::vector<std::string> keys = {"PG_RTEXT", "PG_SIZEX", "NO_SUCH_KEY"};
    CDropKwdFileManager manager(&keys);
    // FormatFile builds the file text without writing anything to disk.
    const std::string text = manager.FormatFile(s);
    EXPECT_NE(text.find("PG_RTEXT=1-9\t\tPG_SIZEX=\t\tNO_SUCH_KEY=\t\t\n"), std::string::npos) << text;
}

TEST(SettingsFile, FailedSavesLeaveTheOldFileAndSaySo) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path folder = tmp.Path();
    CDropKwdSetting s = FullSetting();

    // The path is a folder: nothing can be written there. The refused access speaks of the user's
    // rights, except to an administrator (root), for whom it is a failed write.
    const fs::path asFolder = folder / "taken.vxC";
    // A folder with the file's name makes the save fail at the point of writing.
    fs::create_directory(asFolder);
    CDropKwdFileManager manager(&kKeys);
    EXPECT_EQ(manager.Save(&s, asFolder.c_str(), 1), 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Which text is expected depends on whether the test runs as root (effective user id 0).
    EXPECT_EQ(messages.Texts()[0],
              Sjis(geteuid() == 0 ? "ファイルの書き込みに失敗しました。" : "制限ユーザは印刷設定を保存できません。"));
    EXPECT_EQ(messages.Icons()[0], UINT(MB_ICONERROR));

    // A folder that does not exist.
    EXPECT_EQ(manager.Save(&s, (folder / "missing" / "x.vxC").c_str(), 0), 0);
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(SettingsFile, AFolderThatRefusesNewFilesKeepsTheOldFileWhole) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder, so the refusal cannot happen; run as an ordinary user";
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path locked = fs::path(tmp.Path()) / "locked";
    fs::create_directory(locked);
    const fs::path file = locked / "user.vxC";
    WriteBytes(file, "2\n20\n0\nComment=old\n\nSettings\nSwitch\n");
    // Mode 0555 keeps the old file but makes the folder refuse new files. The save fails, which
    // shows that it needs to create a file in the folder.
    chmod(locked.c_str(), 0555);
    CDropKwdSetting s = FullSetting();
    CDropKwdFileManager manager(&kKeys);
    EXPECT_EQ(manager.Save(&s, file.c_str(), 1), 0);
    // The folder's rights are restored so the file can be read and TempFolder can remove the
    // folder.
    chmod(locked.c_str(), 0755);
    EXPECT_EQ(ReadBytes(file), "2\n20\n0\nComment=old\n\nSettings\nSwitch\n");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts().back(), Sjis("制限ユーザは印刷設定を保存できません。"));
}

TEST(SettingsFile, AnEmptyOptionLineStillLetsTheSectionsFollow) {
    // Symptom mended: with no option item to write, the file ended after the comment line and every
    // destination and switch of the save was lost while the save reported success.
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "empty-line.vxC";
    CDropKwdSetting s;
    s.m_printSetting.m_nOrder = 1;
    s.m_destinations.Add(Destination("Only", "host", "", "", 0, "", "", 4));
    // With no key list the option line is empty, and the sections must still follow it.
    CDropKwdFileManager writer(nullptr);
    ASSERT_EQ(writer.Save(&s, file.c_str(), 0), 1);
    // The empty option line is written as a blank line after "Comment=". Settings has no NAME line
    // because the destination name is empty.
    EXPECT_EQ(ReadBytes(file), "0\n0\n0\nComment=\n\nSettings\nDEFAULT=0\nFILESAVE=0\nSwitch\nDIRECT=0\nORDER=1\n"
                               "Server0\nNAME=Only\nADDRESS=host\nIOTNUM=4\n");
    CDropKwdSetting read;
    CDropKwdFileManager reader(nullptr);
    ASSERT_EQ(reader.Load(&read, file.c_str()), 1);
    EXPECT_EQ(read.m_printSetting.m_nOrder, 1);
    ASSERT_EQ(read.m_destinations.GetSize(), 1);
    EXPECT_EQ(read.m_destinations[0].GetPrinterCount(), 4);
}

// Symptom mended: the program wrote BUILD_NEW_SHEET_BACK (20 bytes) and an empty value for the
// build-job page's byte fields that the codec has no entry for; the reader kept 19 bytes of the key,
// dropped the value and warned at every start. Each of them now reads back whole and silently.
TEST(SettingsFile, TheBuildJobBytesReadBackWholeAndSilently) {
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "build.vxC";
    const struct {
        const char* key;
        int value;
    } cases[] = {
        {"BUILD_NEW_SHEET_BACK", 1}, {"BUILD_PRINT_SETUP_F", 1}, {"BUILD_NOT_INSIDE_F", 0},
        {"BUILD_PRINT_SETUP_R", 1},  {"BUILD_NOT_INSIDE_R", 1},
    };
    CDropKwdSetting written;
    std::vector<std::string> keys = {"PG_NUMBR"};
    SetOption(written.m_printSetting.m_option, "PG_NUMBR", "4");
    for (const auto& c : cases) {
        const ddb::OptionKeyInfo* info = ddb::FindOptionKey(c.key);
        ASSERT_NE(info, nullptr) << c.key;
        // These byte fields are set as numbers and also added to the writer's key list.
        ddb::SetOptionNumber(written.m_printSetting.m_option, *info, c.value);
        keys.push_back(c.key);
    }
    CopyPrintOptionRecord(written.m_favorite.m_option, written.m_printSetting.m_option);
    CDropKwdFileManager writer(&keys);
    ASSERT_EQ(writer.Save(&written, file.c_str(), 1), 1);
    // The items appear in the order of the key list.
    EXPECT_NE(ReadBytes(file).find("BUILD_NEW_SHEET_BACK=1\t\tBUILD_PRINT_SETUP_F=1\t\tBUILD_NOT_INSIDE_F=0\t\t"),
              std::string::npos);

    CDropKwdFileManager reader(nullptr);
    CDropKwdSetting read;
    ASSERT_EQ(reader.Load(&read, file.c_str()), 1);
    EXPECT_FALSE(reader.GetReport().HasIssues()) << FormatSettingsFileReport("f", reader.GetReport()).str();
    EXPECT_TRUE(messages.Texts().empty());
    // The values are checked in the favourite's option record after loading.
    EXPECT_EQ(OptionText(read.m_favorite.m_option, "PG_NUMBR"), "4");
    for (const auto& c : cases)
        EXPECT_EQ(ddb::GetOptionNumber(read.m_favorite.m_option, *ddb::FindOptionKey(c.key)), c.value) << c.key;

    // A byte that is no number 0 to 255 is refused and reported; the field keeps its value.
    const fs::path bad = tmp / "bad.vxC";
    WriteBytes(bad, "2\n20\n0\nComment=\nBUILD_NEW_SHEET_BACK=300\t\tBUILD_NOT_INSIDE_R=x\t\t\nSettings\nSwitch\n");
    CDropKwdSetting refused;
    // The same reader is reused, and its report reflects only this second load.
    ASSERT_EQ(reader.Load(&refused, bad.c_str()), 1);
    EXPECT_TRUE(reader.GetReport().Has(SettingsFileIssueKind::ValueRefused));
    // 300 is out of range and "x" is not a number; the field keeps 0, its value in a fresh
    // setting.
    EXPECT_EQ(ddb::GetOptionNumber(refused.m_favorite.m_option, *ddb::FindOptionKey("BUILD_NEW_SHEET_BACK")), 0);
}

TEST(SettingsFile, EveryKeyOfTheKeyTableFitsTheReadersKeyRoom) {
    for (std::size_t i = 0; i < ddb::kOptionKeyCount; ++i)
        EXPECT_LT(std::strlen(ddb::kOptionKeys[i].key), std::size_t(CDropKwdFileManager::kOptionKeyCapacity))
            << ddb::kOptionKeys[i].key;
}
