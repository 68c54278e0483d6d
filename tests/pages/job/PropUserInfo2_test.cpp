#include "pages/job/PropUserInfo2.h"
#include "optionmodel/OptionKeyTable.h"
#include "resources/VarnexPages_UserInfo2.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

bool IsOptionSet(const ddb::CPrintOption& record, const char* key) {
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    return info && info->textSetIndex >= 0 && record.m_block.OptionTextSetFlags[info->textSetIndex] != 0;
}

class UserInfo2PageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropUserInfo2>(SheetPageSlot::UserInfo2, ShippedItems(39), "ユーザー情報");
    }
    static bool IsReadOnly(hv::ui::ScriptedWindow& w, int id) {
        return (::GetWindowLong(w.Item(id), GWL_STYLE) & ES_READONLY) != 0;
    }
};

struct UserInfoCase {
    const char* what;
    const char* key;
    const char* recordUtf8;
    int control;
    const char* shownUtf8; // the edit's text, or the check state as "0"/"1"
    const char* storedUtf8;
};

const std::string k255(255, 'c');
const std::string k512(512, 't');

TEST_F(UserInfo2PageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<UserInfoCase>{
            UserInfoCase{"user name", "USR_NAME", "山田太郎", IDC_USERINFO2_NAME, "山田太郎", "山田太郎"},
            UserInfoCase{"empty user name", "USR_NAME", "", IDC_USERINFO2_NAME, "", ""},
            UserInfoCase{"account", "USR_ACNT", "acct-01", IDC_USERINFO2_ACCOUNT, "acct-01", "acct-01"},
            UserInfoCase{"comment", "USR_COMT", "会議資料", IDC_USERINFO2_COMMENT, "会議資料", "会議資料"},
            UserInfoCase{"comment of the full field", "USR_COMT", k255.c_str(), IDC_USERINFO2_COMMENT, k255.c_str(),
                         k255.c_str()},
            UserInfoCase{"cover text of the full field", "BS_COMMENT", k512.c_str(), IDC_USERINFO2_COVER_TEXT,
                         k512.c_str(), k512.c_str()},
            UserInfoCase{"cover page on", "BS_PRINT", "1", IDC_USERINFO2_COVER, "1", "1"},
            UserInfoCase{"cover page not specified", "BS_PRINT", "-1", IDC_USERINFO2_COVER, "0", "0"}},
        {.shown = [](hv::ui::ScriptedWindow& w, const UserInfoCase& c) {
            return c.control == IDC_USERINFO2_COVER ? std::to_string(w.Check(c.control)) : w.TextUtf8(c.control);
        }});
}

// Both texts are stored with their "set" byte, so an empty comment still goes into the option stream.
TEST_F(UserInfo2PageTest, StoredTextsAreMarkedSet) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(IDOK); });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("USR_COMT"), "");
    EXPECT_TRUE(IsOptionSet(record, "USR_COMT"));
    EXPECT_TRUE(IsOptionSet(record, "BS_COMMENT"));
}

// In the job window the name and account can be typed within 31 bytes; the account takes no
// double-byte characters, the name does.
TEST_F(UserInfo2PageTest, NameAndAccountAreTypedWithinTheirLimits) {
    auto sheet = MakeSheet(0);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(IsReadOnly(w, IDC_USERINFO2_NAME));
        EXPECT_FALSE(IsReadOnly(w, IDC_USERINFO2_ACCOUNT));
        EXPECT_NE(::GetWindowLong(w.Item(IDC_USERINFO2_NAME), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        w.Type(IDC_USERINFO2_NAME, std::string(29, 'n') + "名x");
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO2_NAME), std::string(29, 'n') + "名") << "the 32nd byte is refused";
        w.Type(IDC_USERINFO2_ACCOUNT, "ab名c");
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO2_ACCOUNT), "abc");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("USR_NAME"), std::string(29, 'n') + cp932::FromUtf8("名"));
    EXPECT_EQ(Value("USR_ACNT"), "abc");
}

// Outside the job window's modes the name and account are shown, flat and read-only.
TEST_F(UserInfo2PageTest, NameAndAccountAreReadOnlyInOtherModes) {
    SetValue("USR_NAME", "owner");
    auto sheet = MakeSheet(2);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(IsReadOnly(w, IDC_USERINFO2_NAME));
        EXPECT_TRUE(IsReadOnly(w, IDC_USERINFO2_ACCOUNT));
        EXPECT_EQ(::GetWindowLong(w.Item(IDC_USERINFO2_NAME), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        w.Type(IDC_USERINFO2_NAME, "x");
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO2_NAME), "owner");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A line feed typed into the comment is refused; the cover text takes one.
TEST_F(UserInfo2PageTest, CommentRefusesLineFeeds) {
    SetValue("BS_PRINT", "1"); // the cover text is available only with the cover page
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_USERINFO2_COMMENT, IDC_USERINFO2_COVER_TEXT}) {
            w.Type(id, "ab");
            w.KeyTo(id, VK_RETURN, true);
            w.Type(id, "c");
        }
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO2_COMMENT), "abc");
        EXPECT_NE(w.TextUtf8(IDC_USERINFO2_COVER_TEXT), "abc");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("USR_COMT"), "abc");
}

// The cover text follows the cover-page box as soon as the box is clicked.
TEST_F(UserInfo2PageTest, CoverBoxEnablesTheCoverText) {
    SetValue("BS_PRINT", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_USERINFO2_COVER_TEXT)));
        w.Click(IDC_USERINFO2_COVER);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_USERINFO2_COVER_TEXT)));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
