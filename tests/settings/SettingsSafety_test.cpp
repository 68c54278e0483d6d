// Outside text in the settings file, the password scramble's start and files that are no settings
// file at all.

#include "optionmodel/OptionKeyCodec.h"
#include "settings/DropKwdFileManager.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace settings_test;
namespace fs = std::filesystem;

// Each row pairs a field's setter with a getter lambda, so one loop checks all five fields of
// CServerInfo the same way.
TEST(SettingsSafety, DestinationSettersRefuseControlCharacters) {
    // Symptom: a printer name from the server's list ("%0A" decoded) was stored as it stood and read
    // back from the settings file as a forged proxy and an extra destination.
    MessageCatcher messages;
    using Setter = bool (CServerInfo::*)(const char*);
    const struct {
        const char* field;
        Setter set;
        CString (*get)(const CServerInfo&);
    } fields[] = {
        {"printer", &CServerInfo::SetPrinterName, [](const CServerInfo& d) { return d.GetPrinterName(); }},
        {"name", &CServerInfo::SetDestinationName, [](const CServerInfo& d) { return d.GetDestinationName(); }},
        {"address", &CServerInfo::SetServerAddress, [](const CServerInfo& d) { return d.GetServerAddress(); }},
        {"proxy", &CServerInfo::SetProxyHost, [](const CServerInfo& d) { return d.GetProxyHost(); }},
        {"user", &CServerInfo::SetUserName, [](const CServerInfo& d) { return d.GetUserName(); }},
    };
    // Each hostile value holds at least one of LF, CR, TAB, DEL (0x7F) or 0x01, and the first one
    // would add a PROXY= line if stored as it stands.
    const char* hostile[] = {"ZT-PW4410\nPROXY=evil.example", "a\rb", "a\tb", "a\x7F", "\x01"};
    for (const auto& f : fields) {
        CServerInfo d;
        // The field gets a known good value first, so the check after each refusal shows that a
        // refused set leaves the earlier value in place and does not clear it.
        ASSERT_TRUE((d.*f.set)("ZT-PW4410 kept")) << f.field;
        for (const char* text : hostile) {
            EXPECT_FALSE((d.*f.set)(text)) << f.field;
            EXPECT_EQ(f.get(d).str(), "ZT-PW4410 kept") << f.field;
        }
        // The CP932 form of these characters is more than one byte each, and the setter must not
        // refuse it because of its second bytes.
        EXPECT_TRUE((d.*f.set)(Sjis("表示 ソ").c_str())) << f.field << ": trail bytes are no control bytes";
    }
    CServerInfo d;
    // A trailing LF alone is enough for a refusal, and the refusal must also skip the model-kind
    // step, which stays 0.
    EXPECT_FALSE(d.SetPrinterName("ZT-PW4410\n"));
    EXPECT_EQ(d.GetModelKind(), 0) << "a refused name derives no model kind";
    EXPECT_FALSE(CServerInfo::RefusalMessage().IsEmpty());
}

// Save and then Load must give the same single destination. LF, CR and TAB in the free-text values
// may only come back as spaces, never as new lines.
TEST(SettingsSafety, SavedFileReadsBackWithTheSameDestinationsWhateverTheValuesHeld) {
    // Symptom: line ends and TABs in the comment, profile, job name or an option value were written as
    // they stood, and the file read back with forged keys and destinations.
    MessageCatcher messages;
    const TempFolder tmp;
    const fs::path file = tmp / "flat.vxC";
    // Each LF, TAB and CR in hostile becomes one space in flat: "a\nServer9\nPROXY=evil\tb\rc"
    // reads back as "a Server9 PROXY=evil b c".
    const std::string hostile = "a\nServer9\nPROXY=evil\tb\rc";
    const std::string flat = "a Server9 PROXY=evil b c";
    CDropKwdSetting s;
    // The option codec reports Stored for a value holding TAB and LF, so that value reaches the
    // file writer as it stands.
    ASSERT_EQ(ddb::SetPrintOptionValue(s.m_printSetting.m_option, "MEMO_CMT", "x\ty\nPG_NUMBR=9", true),
              ddb::OptionCodecResult::Stored);
    // The test asserts only the text read back, whether these setters flatten the text when set or
    // the writer flattens it when saving.
    s.m_printSetting.SetProfileName(hostile.c_str());
    s.m_printSetting.SetDestinationName(hostile.c_str());
    s.m_printSetting.SetJobName(hostile.c_str());
    s.m_favorite.SetComment(hostile.c_str());
    CopyPrintOptionRecord(s.m_favorite.m_option, s.m_printSetting.m_option);
    CServerInfo d;
    ASSERT_TRUE(d.SetDestinationName("Office"));
    ASSERT_TRUE(d.SetPrinterName("ZT-PW4410"));
    s.m_destinations.Add(d);
    // PG_NUMBR is in the writer's key list, so a line break kept inside MEMO_CMT would have
    // written a line the reader takes as a real PG_NUMBR entry.
    const std::vector<std::string> keys = {"MEMO_CMT", "PG_NUMBR"};
    CDropKwdFileManager writer(&keys);
    ASSERT_EQ(writer.Save(&s, file.c_str(), 1), 1);

    CDropKwdFileManager reader(nullptr);
    CDropKwdSetting read;
    ASSERT_EQ(reader.Load(&read, file.c_str()), 1);
    // The report shows any line the reader could not place, so an empty report means no forged
    // line reached the file.
    EXPECT_FALSE(reader.GetReport().HasIssues()) << FormatSettingsFileReport("f", reader.GetReport()).str();
    // One destination and an empty proxy mean that neither "Server9" nor "PROXY=evil" was read as
    // a line of its own.
    ASSERT_EQ(read.m_destinations.GetSize(), 1);
    EXPECT_TRUE(read.m_destinations[0].GetProxyHost().IsEmpty());
    EXPECT_EQ(read.m_printSetting.GetProfileName().str(), flat);
    EXPECT_EQ(read.m_printSetting.GetDestinationName().str(), flat);
    EXPECT_EQ(std::string(read.m_printSetting.m_szJobName), flat);
    EXPECT_EQ(std::string(read.m_favorite.m_szComment), flat);
    EXPECT_EQ(ddb::GetPrintOptionValue(read.m_printSetting.m_option, "MEMO_CMT", true).value_or("?"), "x y PG_NUMBR=9");
    // PG_NUMBR must not be "9", the value that only the forged line would give it.
    EXPECT_NE(ddb::GetPrintOptionValue(read.m_printSetting.m_option, "PG_NUMBR", true).value_or("?"), "9");
}

TEST(SettingsSafety, AFileValueWithAControlCharacterIsReportedNotStored) {
    MessageCatcher messages;
    const TempFolder tmp;
    const std::string path = tmp.Write("tab.vxC", "2\n20\n0\nComment=\n\nSettings\nSwitch\n"
                                                  "Server0\nNAME=Office\nPRINTER=ZT-PW4410\x01X\nIOTNUM=1\n");
    CDropKwdFileManager reader(nullptr);
    CDropKwdSetting read;
    // A refused value still lets Load return 1 and keep the destination's other keys, such as
    // NAME.
    ASSERT_EQ(reader.Load(&read, path.c_str()), 1);
    ASSERT_EQ(read.m_destinations.GetSize(), 1);
    EXPECT_EQ(read.m_destinations[0].GetDestinationName().str(), "Office");
    EXPECT_TRUE(read.m_destinations[0].GetPrinterName().IsEmpty());
    // Only the one value is reported, as ValueRefused with its line number and key.
    ASSERT_EQ(reader.GetReport().issues.size(), 1u);
    EXPECT_EQ(reader.GetReport().issues[0].kind, SettingsFileIssueKind::ValueRefused);
    EXPECT_EQ(reader.GetReport().issues[0].line, 10);
    EXPECT_EQ(reader.GetReport().issues[0].detail, "PRINTER");
}

TEST(SettingsSafety, ScrambleStartBelow0x40IsRefusedAndEveryAcceptedStartKeepsEveryByte) {
    // Symptom: a start byte below 0x40 scrambled some passwords into TAB, LF or NUL, and the next read
    // of the settings file lost them.
    MessageCatcher messages;
    const TempFolder tmp;
    // All bytes from 1 to 255; NUL is left out because the password passes through as a C string.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    // Every start below 0x40 is refused, and each refusal leaves the default start in place.
    for (int start = 0; start < 0x40; ++start) {
        EXPECT_FALSE(SetDestinationScrambleStart(std::uint8_t(start))) << start;
        EXPECT_EQ(GetDestinationScrambleStart(), kDefaultDestinationScrambleStart) << start;
    }
    // The accepted starts tried run from the lowest one, 0x40, to 0xFF.
    for (int start : {0x40, 0x5A, 0x7F, 0x80, 0x9F, 0xC3, 0xFF}) {
        ASSERT_TRUE(SetDestinationScrambleStart(std::uint8_t(start))) << start;
        // The bytes are split into passwords of at most kMaxPassword each, so every byte goes
        // through one save and load; the last piece may be shorter.
        for (std::size_t from = 0; from < all.size(); from += CServerInfo::kMaxPassword) {
            const std::string password = all.substr(from, CServerInfo::kMaxPassword);
            CDropKwdSetting s;
            CServerInfo d;
            d.SetProxyHost("proxy");
            d.SetUserName("u");
            d.SetPassword(password.c_str());
            s.m_destinations.Add(d);
            const std::string path = tmp / "p.vxC";
            CDropKwdFileManager writer(nullptr);
            ASSERT_EQ(writer.Save(&s, path.c_str(), 1), 1);
            CDropKwdFileManager reader(nullptr);
            CDropKwdSetting read;
            ASSERT_EQ(reader.Load(&read, path.c_str()), 1);
            ASSERT_EQ(read.m_destinations.GetSize(), 1);
            EXPECT_EQ(read.m_destinations[0].GetPassword().str(), password) << "start " << start;
        }
        // The start byte is global state, so the default is put back before the next start and
        // before later tests run.
        ASSERT_TRUE(SetDestinationScrambleStart(kDefaultDestinationScrambleStart));
    }
}

TEST(SettingsSafety, SpecialAndOversizedFilesAreRefusedWithoutBlocking) {
    // Symptom: a FIFO named "x.vxC" blocked Load for ever, and "/dev/zero" made std::bad_alloc escape it
    // (the cap was checked on stat of the path, then the path was read without bound).
    MessageCatcher messages;
    const TempFolder tmp;
    const std::string fifo = tmp / "x.vxC";
    // A FIFO with no writer would block a plain open or read, so Load must refuse it without
    // waiting.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = tmp.Write("big.vxC", "2\n20\n");
    // truncate pads the file with zero bytes to one byte over the cap.
    ASSERT_EQ(truncate(big.c_str(), off_t(CDropKwdFileManager::kMaxFileSize + 1)), 0);
    const std::string exact = tmp.Write("exact.vxC", "2\n20\n");
    // A file of exactly kMaxFileSize bytes is still read, and its zero padding shows up in the
    // report as a line that fits nowhere.
    ASSERT_EQ(truncate(exact.c_str(), off_t(CDropKwdFileManager::kMaxFileSize)), 0);
    const struct {
        std::string path;
        int loaded;
        SettingsFileIssueKind kind;
    } cases[] = {
        {fifo, 0, SettingsFileIssueKind::Unreadable},       {"/dev/zero", 0, SettingsFileIssueKind::Unreadable},
        {tmp.Path(), 0, SettingsFileIssueKind::Unreadable}, {big, 0, SettingsFileIssueKind::TooLarge},
        {exact, 1, SettingsFileIssueKind::StrayLine},
    };
    for (const auto& c : cases) {
        CDropKwdFileManager manager(nullptr);
        CDropKwdSetting setting;
        setting.m_printSetting.SetJobName("kept");
        EXPECT_EQ(manager.Load(&setting, c.path.c_str()), c.loaded) << c.path;
        // refused must be set exactly when Load returned 0.
        EXPECT_EQ(manager.GetReport().refused, c.loaded == 0) << c.path;
        if (c.loaded == 0) {
            EXPECT_TRUE(manager.GetReport().Has(c.kind)) << c.path;
            // A refused file must leave the setting passed in untouched, so the job name is still
            // "kept".
            EXPECT_STREQ(setting.m_printSetting.m_szJobName, "kept") << c.path;
        }
    }
}
