#include "optionmodel/PasswordScrambler.h"
#include "pages/job/PageTextChecks.h"
#include "pages/job/PropUserInfo.h"
#include "resources/VarnexPages_UserInfo.h"
#include "tests/pages/job/ShippedItems.h"

#include <cctype>

namespace pagetest {
namespace {

using namespace varnex;

class UserInfoPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropUserInfo>(SheetPageSlot::UserInfo, ShippedItems(24), "その他(セキュリティ)");
    }
    // Opens the sheet, runs act on the page and presses OK (or what act leaves to do).
    int Run(const std::function<void(hv::ui::ScriptedWindow&)>& act, int mode = 0) {
        auto sheet = MakeSheet(mode);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { act(w); });
        return int(sheet->DoModal());
    }
};

struct UserInfoCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> record;
    int control;
    const char* shownUtf8; // an edit's or combo's text, or a check state as "0"/"1"
    const char* key;
    const char* storedUtf8;
};

const std::string k32(32, 'i');
const std::string k128(128, 'm');

TEST_F(UserInfoPageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<UserInfoCase>{
            UserInfoCase{"security on", {{"USR_SECURITY", "1"}}, IDC_USERINFO_SECURITY, "1", "USR_SECURITY", "1"},
            UserInfoCase{"security unset", {{"USR_SECURITY", "-1"}}, IDC_USERINFO_SECURITY, "0", "USR_SECURITY", "0"},
            UserInfoCase{"notification",
                         {{"OT_MNJE", "1"}, {"USR_MLAD", "a@b.jp;c@d.jp"}},
                         IDC_USERINFO_MAIL_ADDRESS,
                         "a@b.jp;c@d.jp",
                         "USR_MLAD",
                         "a@b.jp;c@d.jp"},
            UserInfoCase{"full mail field",
                         {{"OT_MNJE", "1"}, {"USR_MLAD", k128.c_str()}},
                         IDC_USERINFO_MAIL_ADDRESS,
                         k128.c_str(),
                         "USR_MLAD",
                         k128.c_str()},
            UserInfoCase{"notification unset", {{"OT_MNJE", "-1"}}, IDC_USERINFO_MAIL, "0", "OT_MNJE", "0"},
            UserInfoCase{
                "authentication", {{"OT_USEICC", "1"}, {"OT_USEICUID", "0"}}, IDC_USERINFO_AUTH, "1", "OT_USEICC", "1"},
            UserInfoCase{"login name source",
                         {{"OT_USEICUID", "0"}},
                         IDC_USERINFO_ID_SOURCE,
                         "ログイン名を使用する",
                         "OT_USEICUID",
                         "0"},
            UserInfoCase{
                "typed id source", {{"OT_USEICUID", "1"}}, IDC_USERINFO_ID_SOURCE, "IDを入力する", "OT_USEICUID", "1"},
            // An unset or unknown source selects nothing (it showed the first entry); the first is stored.
            UserInfoCase{"source unset", {{"OT_USEICUID", "-1"}}, IDC_USERINFO_ID_SOURCE, "", "OT_USEICUID", "0"},
            UserInfoCase{
                "source outside the list", {{"OT_USEICUID", "5"}}, IDC_USERINFO_ID_SOURCE, "", "OT_USEICUID", "0"},
            UserInfoCase{"typed user id shown in clear",
                         {{"OT_USEICC", "1"}, {"OT_USEICUID", "1"}, {"OT_USEICUC", "u-01"}},
                         IDC_USERINFO_USER_ID,
                         "u-01",
                         "OT_USEICUC",
                         "u-01"},
            UserInfoCase{"user id of the full field",
                         {{"OT_USEICC", "1"}, {"OT_USEICUID", "1"}, {"OT_USEICUC", k32.c_str()}},
                         IDC_USERINFO_USER_ID,
                         k32.c_str(),
                         "OT_USEICUC",
                         k32.c_str()},
            UserInfoCase{"account id",
                         {{"OT_USEICC", "1"}, {"OT_USEICAID", "acct-7"}},
                         IDC_USERINFO_ACCOUNT_ID,
                         "acct-7",
                         "OT_USEICAID",
                         "acct-7"}},
        {.load =
             [&](const UserInfoCase& c) {
                 // A password that security print accepts.
                 SetValue("USR_SCPS", jobpages::ScrambleFieldPassword("abcdef"));
                 for (const auto& [key, value] : c.record)
                     SetValue(key, cp932::FromUtf8(value).c_str());
             },
         .shown =
             [](hv::ui::ScriptedWindow& w, const UserInfoCase& c) {
                 const bool check = c.control == IDC_USERINFO_SECURITY || c.control == IDC_USERINFO_MAIL ||
                                    c.control == IDC_USERINFO_AUTH;
                 return check ? std::to_string(w.Check(c.control)) : w.TextUtf8(c.control);
             }});
}

// The user id edit shows its text in clear although the template gives it password characters.
TEST_F(UserInfoPageTest, UserIdIsShownInClear) {
    Run([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(::SendMessage(w.Item(IDC_USERINFO_USER_ID), EM_GETPASSWORDCHAR, 0, 0), 0);
        EXPECT_NE(::SendMessage(w.Item(IDC_USERINFO_AUTH_PASSWORD), EM_GETPASSWORDCHAR, 0, 0), 0);
        w.Click(IDCANCEL);
    });
}

// The security-print password is never stored in the clear, and two stores of one password differ.
TEST_F(UserInfoPageTest, SecurityPasswordIsStoredScrambled) {
    SetValue("USR_SECURITY", "1");
    SetValue("USR_SCPS", jobpages::ScrambleFieldPassword("abcdef"));
    const std::string first = Value("USR_SCPS");
    // The page scrambles anew when it stores: the clock that varies the start value is pinned so that
    // the new start differs from the loaded text's (a clock could give the same start by chance).
    const unsigned start = unsigned(std::stoul(first.substr(0, 2), nullptr, 16));
    const unsigned chain = unsigned(std::stoul(first.substr(first.size() - 2), nullptr, 16));
    ddb::SetScrambleTickSource([=] { return std::uint32_t((start + 1 + 255 - chain) % 255); });
    struct ClockBack {
        ~ClockBack() { ddb::SetScrambleTickSource({}); }
    } clockBack;
    Run([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_PASSWORD), "abcdef");
        w.Click(IDOK);
    });
    const std::string second = Value("USR_SCPS");
    EXPECT_NE(second, first);
    EXPECT_EQ(second.find("abcdef"), std::string::npos);
    EXPECT_EQ(std::string(LPCTSTR(jobpages::UnscrambleFieldPassword(second.c_str()))), "abcdef");
}

// A 12-character authentication password goes to the record as 24 upper-case hexadecimal digits and
// comes back on the next opening.
TEST_F(UserInfoPageTest, AuthPasswordIsStoredEnciphered) {
    SetValue("OT_USEICC", "1");
    SetValue("OT_USEICUID", "0");
    Run([&](hv::ui::ScriptedWindow& w) {
        w.Type(IDC_USERINFO_AUTH_PASSWORD, "abcdefghijklm");
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_AUTH_PASSWORD), "abcdefghijkl") << "12 characters and no more";
        w.Click(IDOK);
    });
    const std::string stored = Value("OT_USEICUP");
    ASSERT_EQ(stored.size(), 24u);
    for (char c : stored)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << stored;
    hv::ui::ResetWindowTableForTesting();
    DeletePageInfoTable();
    Run([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_AUTH_PASSWORD), "abcdefghijkl");
        w.Click(IDCANCEL);
    });
}

// A damaged stored password (odd length, no hexadecimal digits) once left the deciphered length unset;
// the page now opens with an empty password (over-long texts: PageTextChecks_test).
TEST_F(UserInfoPageTest, DamagedAuthPasswordOpensEmpty) {
    for (const std::string& damaged : {std::string("616"), std::string("ZZZZZZ"), std::string("41 42 43")}) {
        SCOPED_TRACE(damaged);
        SetValue("OT_USEICC", "1");
        SetValue("OT_USEICUID", "0");
        SetValue("OT_USEICUP", damaged.c_str());
        ui.StrictMessageBoxes();
        Run([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_USERINFO_AUTH_PASSWORD), "");
            w.Click(IDOK);
        });
        EXPECT_EQ(Value("OT_USEICUP"), "");
        hv::ui::ResetWindowTableForTesting();
        DeletePageInfoTable();
    }
}

struct RefusalCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> record;
    int control;
    const char* typed;
    const char* messageUtf8; // empty: accepted
};

class UserInfoRefusals : public UserInfoPageTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused page keeps the user on it with the message (stop icon) and the focus on the edit.
TEST_P(UserInfoRefusals, LeavingThePage) {
    const RefusalCase& c = GetParam();
    for (const auto& [key, value] : c.record)
        SetValue(key, value);
    ui.StrictMessageBoxes();
    auto sheet = MakeSheet();
    const bool refused = *c.messageUtf8 != '\0';
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          if (::IsWindowEnabled(w.Item(c.control)))
              w.SetText(c.control, c.typed);
          if (refused)
              ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), c.messageUtf8);
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(c.control));
        w.Click(IDCANCEL);
    });
    const INT_PTR answer = sheet->DoModal();
    if (!refused) {
        EXPECT_EQ(answer, IDOK);
        EXPECT_TRUE(ui.MessageBoxes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserInfoRefusals,
    ::testing::Values(
        RefusalCase{
            "4 characters", {{"USR_SECURITY", "1"}}, IDC_USERINFO_PASSWORD, "abcd", "5文字以上入力してください。"},
        RefusalCase{"5 characters", {{"USR_SECURITY", "1"}}, IDC_USERINFO_PASSWORD, "abcde", ""},
        RefusalCase{
            "empty while on", {{"USR_SECURITY", "1"}}, IDC_USERINFO_PASSWORD, "", "5文字以上入力してください。"},
        RefusalCase{"empty while off", {{"USR_SECURITY", "0"}}, IDC_USERINFO_PASSWORD, "", ""},
        RefusalCase{"empty piece skipped", {{"OT_MNJE", "1"}}, IDC_USERINFO_MAIL_ADDRESS, "a;;b", ""},
        RefusalCase{"piece of spaces",
                    {{"OT_MNJE", "1"}},
                    IDC_USERINFO_MAIL_ADDRESS,
                    "a; ;b",
                    "メールアドレスの構文に誤りがあります。"},
        RefusalCase{"a single letter", {{"OT_MNJE", "1"}}, IDC_USERINFO_MAIL_ADDRESS, "x", ""},
        RefusalCase{"separator alone",
                    {{"OT_MNJE", "1"}},
                    IDC_USERINFO_MAIL_ADDRESS,
                    ";",
                    "メールアドレスの構文に誤りがあります。"},
        RefusalCase{"empty address",
                    {{"OT_MNJE", "1"}},
                    IDC_USERINFO_MAIL_ADDRESS,
                    "",
                    "メールアドレスの構文に誤りがあります。"},
        RefusalCase{"typed id empty",
                    {{"OT_USEICC", "1"}, {"OT_USEICUID", "1"}},
                    IDC_USERINFO_USER_ID,
                    "",
                    "User IDを入力してください。"},
        // With no source selected the id is not the login name: an empty one is refused (it passed).
        RefusalCase{"no source, empty id",
                    {{"OT_USEICC", "1"}, {"OT_USEICUID", "-1"}},
                    IDC_USERINFO_USER_ID,
                    "",
                    "User IDを入力してください。"},
        RefusalCase{"unknown source, empty id",
                    {{"OT_USEICC", "1"}, {"OT_USEICUID", "5"}},
                    IDC_USERINFO_USER_ID,
                    "",
                    "User IDを入力してください。"},
        RefusalCase{"auth password of 3",
                    {{"OT_USEICC", "1"}, {"OT_USEICUID", "0"}},
                    IDC_USERINFO_AUTH_PASSWORD,
                    "abc",
                    "認証管理パスワードは空欄、または4文字以上を設定してください。"},
        RefusalCase{
            "auth password of 4", {{"OT_USEICC", "1"}, {"OT_USEICUID", "0"}}, IDC_USERINFO_AUTH_PASSWORD, "abcd", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// With the login name as the source, an empty user id is no refusal: the edit is not the user's.
TEST_F(UserInfoPageTest, LoginNameSourceNeedsNoTypedId) {
    SetValue("OT_USEICC", "1");
    SetValue("OT_USEICUID", "0");
    ui.StrictMessageBoxes();
    EXPECT_EQ(Run([&](hv::ui::ScriptedWindow& w) {
                  EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_USERINFO_USER_ID)));
                  w.Click(IDOK);
              }),
              IDOK);
}

// Switching the source to the login name and back shows the typed id again; the login name is what
// the system reports for the user.
TEST_F(UserInfoPageTest, SwitchingTheSourceRestoresTheTypedId) {
    SetValue("OT_USEICC", "1");
    SetValue("OT_USEICUID", "1");
    SetValue("OT_USEICUC", "typed-id");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropUserInfo>(*sheet);
        ASSERT_NE(page, nullptr);
        const std::string login = cp932::ToUtf8(LPCTSTR(page->GetLoginName()));
        EXPECT_FALSE(login.empty()) << "the test user has a name";
        w.SetText(IDC_USERINFO_USER_ID, "typed-2");
        w.Select(IDC_USERINFO_ID_SOURCE, 0);
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_USER_ID), login.substr(0, 32));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_USERINFO_USER_ID)));
        w.Select(IDC_USERINFO_ID_SOURCE, 1);
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_USER_ID), "typed-2");
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_USERINFO_USER_ID)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_USEICUC"), "typed-2");
    EXPECT_EQ(Value("OT_USEICUID"), "1");
}

// In the job-editing modes the source starts at the typed id whatever the record holds.
TEST_F(UserInfoPageTest, EditingModesStartAtTheTypedId) {
    SetValue("OT_USEICUID", "0");
    Run(
        [&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_USERINFO_ID_SOURCE), "IDを入力する");
            w.Click(IDCANCEL);
        },
        2);
}

// Ticking authentication while the job is to be registered as a form asks first; Cancel leaves the
// box clear and the merge printing as it was, OK turns the merge printing off.
TEST_F(UserInfoPageTest, AuthenticationAgainstFormRegistration) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        SetValue("SP_VARIA", "2");
        SetValue("OT_USEICC", "0");
        SetValue("OT_USEICUID", "1");
        SetValue("OT_USEICUC", "someone");
        ui.StrictMessageBoxes();
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            ui.AnswerMessageBox(answer);
            w.Click(IDC_USERINFO_AUTH);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(),
                      "\"認証管理する\"と\"差込印刷 : "
                      "フォームとして登録\"は同時に指定できません。\n\"差込印刷\"を"
                      "しないに変更しますか？");
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONEXCLAMATION));
            EXPECT_EQ(w.Check(IDC_USERINFO_AUTH), answer == IDOK ? 1 : 0);
            EXPECT_EQ(Working("SP_VARIA"), answer == IDOK ? "0" : "2");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OT_USEICC"), answer == IDOK ? "1" : "0");
        EXPECT_EQ(Value("SP_VARIA"), answer == IDOK ? "0" : "2");
        sheet.reset();
        hv::ui::ResetWindowTableForTesting();
        DeletePageInfoTable();
    }
}

// Without form registration no question comes.
TEST_F(UserInfoPageTest, AuthenticationWithoutRegistrationAsksNothing) {
    SetValue("SP_VARIA", "1");
    ui.StrictMessageBoxes();
    Run([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_USERINFO_AUTH);
        EXPECT_EQ(w.Check(IDC_USERINFO_AUTH), 1);
        w.Click(IDOK);
    });
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Value("OT_USEICC"), "1");
}

// None of the five edits takes a double-byte character.
TEST_F(UserInfoPageTest, EditsRefuseDoubleByteCharacters) {
    SetValue("USR_SECURITY", "1");
    SetValue("OT_MNJE", "1");
    SetValue("OT_USEICC", "1");
    SetValue("OT_USEICUID", "1");
    Run([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_USERINFO_PASSWORD, IDC_USERINFO_MAIL_ADDRESS, IDC_USERINFO_USER_ID,
                       IDC_USERINFO_AUTH_PASSWORD, IDC_USERINFO_ACCOUNT_ID}) {
            w.SetText(id, "");
            w.Type(id, "a漢b");
            EXPECT_EQ(w.TextUtf8(id), "ab") << id;
        }
        w.Click(IDCANCEL);
    });
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

// A reload of the page brings back every edit and box from the record but keeps the chosen source.
TEST_F(UserInfoPageTest, ReloadKeepsTheChosenSource) {
    SetValue("OT_USEICC", "1");
    SetValue("OT_USEICUID", "1");
    SetValue("OT_USEICUC", "typed");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        SetOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), "0", "OT_USEICUID", 1);
        SetOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), "other", "OT_USEICUC", 1);
        ::SendMessage(sheet->GetActivePage()->m_hWnd, WM_OPTPAGE_RELOAD, 0, 0);
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_ID_SOURCE), "IDを入力する");
        EXPECT_EQ(w.TextUtf8(IDC_USERINFO_USER_ID), "other");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_USEICUID"), "1");
}

} // namespace
} // namespace pagetest
