/*
 * These tests cover the plain setting records. CServerInfo takes a model-kind bit mask from the
 * prefix at the start of its printer name, and cuts each string setter to a fixed byte limit
 * without splitting a double-byte character. CPrintSetting and CFavoriteSetting have a known
 * starting state and copy by value. The favourite can also turn its two scrambled password options
 * back into plain text. Sjis supplies the double-byte characters the limits are measured against.
 */
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PasswordScrambler.h"
#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

using settings_test::Sjis;

// Each row is checked twice: through the free function GetPrinterModelKind and through
// CServerInfo, whose model kind must follow SetPrinterName. "ZT-A170-x" shows that a longer name
// still matches by its prefix.
TEST(ServerInfo, ModelKindComesFromThePrefixAtTheStartOfThePrinterName) {
    const struct {
        const char* printer;
        int kind;
    } cases[] = {
        {"ZT-A110", 1},
        {"ZT-A120 Server", 2},
        {"ZT-A170-x", 64},
        {"ZT-A171", 64},
        {"ZT-A172", 64},
        {"ZT-A190", 2048},
        {"ZT-B280", 131072},
        {"ZT-PW4410/Tray Server", kSupportedModelKind},
        {"Office ZT-PW4410", 0}, // the prefix elsewhere in the name does not count
        {"zt-pw4410", 0},        // case-sensitive
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPrinterModelKind(c.printer), c.kind) << c.printer;
        CServerInfo info;
        info.SetPrinterName(c.printer);
        EXPECT_EQ(info.GetModelKind(), c.kind) << c.printer;
    }
    // A null name gives 0, the same as an empty name.
    EXPECT_EQ(GetPrinterModelKind(nullptr), 0);
}

TEST(ServerInfo, TheModelTableHasEveryBitOnceExceptThreeRowsOf64) {
    // Every family a printer name can name: the bits of the rows, one name per row.
    std::vector<int> kinds;
    // One name per row of the table, in the order the rows are listed.
    for (const char* name : {"ZT-A110", "ZT-A120", "ZT-A130", "ZT-A140", "ZT-A150", "ZT-A160",  "ZT-A170",
                             "ZT-A171", "ZT-A172", "ZT-A180", "ZT-A190", "ZT-B210", "ZT-B220",  "ZT-B230",
                             "ZT-B240", "ZT-B250", "ZT-B260", "ZT-B270", "ZT-B280", "ZT-PW4410"})
        kinds.push_back(GetPrinterModelKind(name));
    // All values are distinct powers of two except the three 64s. They do not follow name order:
    // ZT-A190 is 2048 while ZT-B210 is 256, and 32768 is not used.
    const std::vector<int> expected = {1,    2,   4,   8,    16,   32,   64,    64,    64,     128,
                                       2048, 256, 512, 1024, 4096, 8192, 16384, 65536, 131072, 262144};
    EXPECT_EQ(kinds, expected);
}

TEST(ServerInfo, SettersCutToTheirLimitsWithoutSplittingACharacter) {
    CServerInfo info;
    // The destination limit is 21 bytes, so 25 letters keep only "A" through "U".
    info.SetDestinationName("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 bytes
    EXPECT_EQ(info.GetDestinationName().str(), "ABCDEFGHIJKLMNOPQRSTU");

    // 20 ASCII bytes and a double-byte character across the 21-byte limit: the character goes whole.
    info.SetDestinationName((std::string(20, 'a') + Sjis("表")).c_str());
    EXPECT_EQ(info.GetDestinationName().str(), std::string(20, 'a'));

    // The password limit is 31 bytes; the address, proxy host, user name and printer name limits
    // are 255.
    info.SetPassword(std::string(40, 'p').c_str());
    EXPECT_EQ(info.GetPassword().GetLength(), 31);
    info.SetServerAddress(std::string(300, 'h').c_str());
    EXPECT_EQ(info.GetServerAddress().GetLength(), 255);
    info.SetProxyHost(std::string(300, 'h').c_str());
    EXPECT_EQ(info.GetProxyHost().GetLength(), 255);
    info.SetUserName(std::string(300, 'u').c_str());
    EXPECT_EQ(info.GetUserName().GetLength(), 255);
    info.SetPrinterName((std::string(250, 'x') + "ZT-PW4410").c_str());
    EXPECT_EQ(info.GetPrinterName().GetLength(), 255);
}

TEST(ServerInfo, CopiesAndMovesCarryEveryFieldWithTheModelKindOfThePrinterName) {
    CServerInfo a;
    a.SetPrinterName("ZT-B220 Server");
    a.SetDestinationName("dest");
    a.SetServerAddress("10.0.0.1");
    a.SetProxyHost("proxy");
    a.SetProxyPort(8080);
    a.SetUserName("user");
    a.SetPassword("pw");
    a.SetPrinterCount(3);

    CServerInfo b(a);
    CServerInfo c;
    c = a;
    CServerInfo first(a), second(a);
    CServerInfo moved(std::move(first));
    CServerInfo movedInto;
    movedInto = std::move(second);
    for (const CServerInfo* copy : {&b, &c, &moved, &movedInto}) {
        // 512 is the ZT-B220 row, so every copy and move must carry the model kind along with the
        // name.
        EXPECT_EQ(copy->GetModelKind(), 512);
        EXPECT_EQ(copy->GetPrinterName().str(), "ZT-B220 Server");
        EXPECT_EQ(copy->GetDestinationName().str(), "dest");
        EXPECT_EQ(copy->GetServerAddress().str(), "10.0.0.1");
        EXPECT_EQ(copy->GetProxyHost().str(), "proxy");
        EXPECT_EQ(copy->GetProxyPort(), 8080);
        EXPECT_EQ(copy->GetUserName().str(), "user");
        EXPECT_EQ(copy->GetPassword().str(), "pw");
        EXPECT_EQ(copy->GetPrinterCount(), 3);
    }
    // Assigning c to itself through a const reference takes the self-assignment path, and the name
    // must survive it.
    const CServerInfo& same = c;
    c = same; // self-assignment changes nothing
    EXPECT_EQ(c.GetPrinterName().str(), "ZT-B220 Server");
}

TEST(PrintSetting, ConstructedStateAndIndependentCopies) {
    CPrintSetting s;
    EXPECT_EQ(s.m_nUseSettings, 0);
    EXPECT_EQ(s.m_nJobKind, 0);
    EXPECT_EQ(s.m_szJobName[0], '\0');
    EXPECT_TRUE(s.GetProfileName().IsEmpty());
    EXPECT_TRUE(s.GetDestinationName().IsEmpty());
    EXPECT_EQ(s.m_nOutputToFile + s.m_nDirect + s.m_nOrder, 0);
    // The option block starts equal to a default-constructed ddb::CPrintOption, compared here
    // through one field.
    EXPECT_EQ(s.m_option.m_block.PG_NUMBR, ddb::CPrintOption().m_block.PG_NUMBR);

    s.SetProfileName("prof");
    s.SetDestinationName("dest");
    s.SetJobName("job");
    s.m_nOrder = 1;
    s.m_wDocumentType = 512;
    s.m_option.m_block.PG_NUMBR = 7;
    CPrintSetting copy;
    copy = s;
    // Renaming the copy must leave s unchanged, which shows that the two records do not share
    // their name storage.
    copy.SetProfileName("other");
    copy.SetDestinationName("other");
    EXPECT_EQ(s.GetProfileName().str(), "prof");
    EXPECT_EQ(s.GetDestinationName().str(), "dest");
    EXPECT_STREQ(copy.m_szJobName, "job");
    EXPECT_EQ(copy.m_nOrder, 1);
    EXPECT_EQ(copy.m_wDocumentType, 512);
    EXPECT_EQ(copy.m_option.m_block.PG_NUMBR, 7);

    // 255 bytes at most, never half a character.
    s.SetJobName((std::string(254, 'j') + Sjis("表")).c_str());
    EXPECT_EQ(std::strlen(s.m_szJobName), 254u);
}

TEST(FavoriteSetting, StartsAllZeroAndCopiesHeaderAndComment) {
    CFavoriteSetting f;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&f.m_option.m_block);
    // Unlike CPrintSetting, a favourite's option block starts with every byte zero.
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof f.m_option.m_block, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(f.m_option.m_codePage932, 0);
    EXPECT_EQ(f.GetKind(), 1);
    EXPECT_EQ(f.m_nHeader1 + f.m_nHeader2 + f.m_nHeader3, 0);

    // The comment is cut from 300 bytes to 255.
    f.SetComment(std::string(300, 'c').c_str());
    EXPECT_EQ(std::strlen(f.m_szComment), 255u);
    f.m_nHeader1 = 2;
    f.m_nHeader2 = 20;
    f.m_option.m_block.PG_NUMBR = 4;
    CFavoriteSetting g;
    g = f;
    EXPECT_EQ(g.m_nHeader1, 2);
    EXPECT_EQ(g.m_nHeader2, 20);
    EXPECT_EQ(std::strlen(g.m_szComment), 255u);
    EXPECT_EQ(g.m_option.m_block.PG_NUMBR, 4);
}

TEST(FavoriteSetting, UnscramblePasswordsRestoresBothPasswordFields) {
    CFavoriteSetting f;
    // The default option values are loaded so that both password keys exist as empty fields.
    CopyPrintOptionRecord(f.m_option, ddb::CPrintOption());
    const ddb::OptionKeyInfo* form = ddb::FindOptionKey("SP_FMPAS");
    const ddb::OptionKeyInfo* secure = ddb::FindOptionKey("USR_SCPS");
    ASSERT_TRUE(form && secure);

    // Empty fields stay as they are.
    const ddb::CPrintOption before = f.m_option;
    f.UnscramblePasswords();
    // A byte-for-byte compare proves that unscrambling empty fields writes nothing.
    EXPECT_EQ(std::memcmp(&before.m_block, &f.m_option.m_block, sizeof before.m_block), 0);

    // ScramblePassword's result is dereferenced and stored as raw option text. UnscramblePasswords
    // must then turn both fields back into the plain text.
    ddb::SetOptionText(f.m_option, *form, *ddb::ScramblePassword("form-pw"));
    ddb::SetOptionText(f.m_option, *secure, *ddb::ScramblePassword("secret"));
    f.UnscramblePasswords();
    EXPECT_STREQ(ddb::GetOptionText(f.m_option, *form), "form-pw");
    EXPECT_STREQ(ddb::GetOptionText(f.m_option, *secure), "secret");
}
