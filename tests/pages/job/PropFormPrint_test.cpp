/*
 * Tests the form-print (merge) page by loading record values, driving the dialog through scripted
 * windows, and checking what OK stores. The fixture installs the page in its sheet slot. Each test
 * sets record fields with SetValue, builds a sheet with MakeSheet, scripts the open dialog with
 * OnPropertySheet (chaining Then for a second step once the page stays open), and reads the record
 * with Value after DoModal returns. Tests that build several sheets in a loop destroy each sheet
 * and call Reset before the next one.
 */
#include "pages/job/PageTextChecks.h"
#include "pages/job/PropFormPrint.h"
#include "resources/VarnexPages_FormPrint.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

// Fixture shared by every test below; each test starts with the form-print page as the only page
// under test.
class FormPrintPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Registers CPropFormPrint in the FormPrint slot with its shown title, so MakeSheet builds
        // this page.
        UsePage<CPropFormPrint>(SheetPageSlot::FormPrint, ShippedItems(12), "差込印刷");
    }
    // The merge choice as the radio buttons show it: 0-2, or -1 for none.
    static int Choice(hv::ui::ScriptedWindow& w) {
        // Index order matches the record's merge values: 0 no merge, 1 use a form, 2 register, as
        // the round-trip cases pair them with SP_VARIA.
        const int ids[] = {IDC_FORM_NONE, IDC_FORM_USE, IDC_FORM_REGISTER};
        for (int i = 0; i < 3; ++i)
            if (w.Check(ids[i]) == BST_CHECKED)
                return i;
        // Reached when no button is ticked, e.g. after loading SP_VARIA "-1".
        return -1;
    }
    // Clears state left by the previous sheet; callers destroy the sheet first, then call this
    // before building the next one.
    void Reset() {
        hv::ui::ResetWindowTableForTesting();
        DeletePageInfoTable();
    }
};

// One round trip: a label, the record fields to load (UTF-8 key/value pairs), the control to read,
// its expected display, and the key and expected value read back after OK.
struct FormCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> record;
    int control; // IDC_FORM_NONE stands for the radio group
    const char* shownUtf8;
    const char* key;
    const char* storedUtf8;
};

// Fills the form-name field to its full 255 bytes, to show a name of that length is neither cut
// when shown nor when stored.
const std::string k255(255, 'n');

TEST_F(FormPrintPageTest, RecordToControlToRecord) {
    ui.StrictMessageBoxes();
    // The radio-group cases use IDC_FORM_NONE as the control and compare Choice as text, so "-1"
    // means no button is ticked.
    CheckRoundTrips(
        std::vector<FormCase>{
            FormCase{"no merge", {{"SP_VARIA", "0"}}, IDC_FORM_NONE, "0", "SP_VARIA", "0"},
            FormCase{"use a form", {{"SP_VARIA", "1"}, {"SP_FMNUM", "1"}}, IDC_FORM_NONE, "1", "SP_VARIA", "1"},
            FormCase{"register", {{"SP_VARIA", "2"}, {"SP_FMNMR", "7"}}, IDC_FORM_NONE, "2", "SP_VARIA", "2"},
            FormCase{"unset: no choice, stored as it was",
                     {{"SP_VARIA", "-1"}, {"SP_FMNMR", "1"}},
                     IDC_FORM_NONE,
                     "-1",
                     "SP_VARIA",
                     "-1"},
            FormCase{"form 3", {{"SP_VARIA", "1"}, {"SP_FMNUM", "3"}}, IDC_FORM_LIST, "フォーム3", "SP_FMNUM", "3"},
            FormCase{
                "last form", {{"SP_VARIA", "1"}, {"SP_FMNUM", "500"}}, IDC_FORM_LIST, "フォーム500", "SP_FMNUM", "500"},
            FormCase{"form 0 selects the first",
                     {{"SP_VARIA", "1"}, {"SP_FMNUM", "0"}},
                     IDC_FORM_LIST,
                     "フォーム1",
                     "SP_FMNUM",
                     "1"},
            FormCase{"form unset selects the first",
                     {{"SP_VARIA", "1"}, {"SP_FMNUM", "-1"}},
                     IDC_FORM_LIST,
                     "フォーム1",
                     "SP_FMNUM",
                     "1"},
            FormCase{"erase background",
                     {{"SP_VARIA", "1"}, {"SP_FMRMW", "1"}},
                     IDC_FORM_ERASE_BACKGROUND,
                     "1",
                     "SP_FMRMW",
                     "1"},
            FormCase{"registration number",
                     {{"SP_VARIA", "2"}, {"SP_FMNMR", "42"}},
                     IDC_FORM_NUMBER,
                     "42",
                     "SP_FMNMR",
                     "42"},
            FormCase{"number 0 passes while disabled",
                     {{"SP_VARIA", "0"}, {"SP_FMNMR", "0"}},
                     IDC_FORM_NUMBER,
                     "0",
                     "SP_FMNMR",
                     "0"},
            FormCase{"form name",
                     {{"SP_VARIA", "2"}, {"SP_FMNMR", "1"}, {"SP_FMSTR", "請求書"}},
                     IDC_FORM_NAME,
                     "請求書",
                     "SP_FMSTR",
                     "請求書"},
            FormCase{"form name of the full field",
                     {{"SP_VARIA", "2"}, {"SP_FMNMR", "1"}, {"SP_FMSTR", k255.c_str()}},
                     IDC_FORM_NAME,
                     k255.c_str(),
                     "SP_FMSTR",
                     k255.c_str()},
            FormCase{"overwrite",
                     {{"SP_VARIA", "2"}, {"SP_FMNMR", "1"}, {"SP_FMFOC", "1"}},
                     IDC_FORM_OVERWRITE,
                     "1",
                     "SP_FMFOC",
                     "1"}},
        {.load =
             [&](const FormCase& c) {
                 // Values are written as CP932 because the record holds that code page; this
                 // matters for names such as "請求書".
                 for (const auto& [key, value] : c.record)
                     SetValue(key, cp932::FromUtf8(value).c_str());
             },
         .shown =
             [](hv::ui::ScriptedWindow& w, const FormCase& c) {
                 // The group stands for all three radio buttons, so the shown value is the ticked
                 // index rather than one control's text.
                 if (c.control == IDC_FORM_NONE)
                     return std::to_string(Choice(w));
                 // Check boxes report their state as "0" or "1", the same form as the record
                 // value.
                 if (c.control == IDC_FORM_ERASE_BACKGROUND || c.control == IDC_FORM_OVERWRITE)
                     return std::to_string(w.Check(c.control));
                 // Remaining controls report their window text, e.g. the list shows "フォーム3" for
                 // SP_FMNUM 3.
                 return w.TextUtf8(c.control);
             }});
}

// The merge choice enables the controls of its group only.
TEST_F(FormPrintPageTest, ChoiceEnablesItsGroup) {
    // OT_USEICC 0 keeps authentication off, so clicking register later raises no question box.
    SetValue("SP_VARIA", "0");
    SetValue("OT_USEICC", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(w.IsEnabled(IDC_FORM_LIST));
        EXPECT_FALSE(w.IsEnabled(IDC_FORM_NUMBER));
        // Choosing "use a form" enables the list and the password but not the registration name.
        w.Click(IDC_FORM_USE);
        EXPECT_TRUE(w.IsEnabled(IDC_FORM_LIST));
        EXPECT_TRUE(w.IsEnabled(IDC_FORM_PASSWORD));
        EXPECT_FALSE(w.IsEnabled(IDC_FORM_NAME));
        // Registration swaps the groups: the list goes off, and the number and name come on.
        w.Click(IDC_FORM_REGISTER);
        EXPECT_FALSE(w.IsEnabled(IDC_FORM_LIST));
        EXPECT_TRUE(w.IsEnabled(IDC_FORM_NUMBER));
        EXPECT_TRUE(w.IsEnabled(IDC_FORM_NAME));
        // Cancel so this test stores nothing.
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A typed form name is matched against the list with ASCII letter case folded; a name that is not
// there keeps the user on the page with the focus on the list.
TEST_F(FormPrintPageTest, FormNameIsMatchedWithoutLetterCase) {
    SetValue("SP_VARIA", "1");
    ui.StrictMessageBoxes();
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          // A name as the server's catalogue gives it.
          ::SendMessage(w.Item(IDC_FORM_LIST), CB_INSERTSTRING, 4, LPARAM("5-Invoice A"));
          w.SetText(IDC_FORM_LIST, "nothing like it");
          // The answer is queued before OK because the box opens while the click is handled;
          // strict mode fails on any box without a queued answer.
          ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "該当するフォームが見つかりません。");
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        const HWND focus = ::GetFocus();
        // The focus may land on the combo box's own edit child, so either window counts as the
        // list.
        EXPECT_TRUE(focus == w.Item(IDC_FORM_LIST) || ::GetParent(focus) == w.Item(IDC_FORM_LIST));
        // Differs from "5-Invoice A" only in ASCII letter case, so it must match.
        w.SetText(IDC_FORM_LIST, "5-INVOICE a");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("SP_FMNUM"), "5");
    // Still one box: the second OK is accepted silently.
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
}

// The form password: 1-4 characters are refused naming 5, an empty one passes while a form is used.
TEST_F(FormPrintPageTest, FormPasswordLength) {
    struct Case {
        const char* typed;
        const char* messageUtf8;
    } cases[] = {{"abcd", "5文字以上入力してください。"}, {"", ""}, {"abcde", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetValue("SP_VARIA", "1");
        SetValue("SP_FMNUM", "2");
        ui.StrictMessageBoxes();
        auto sheet = MakeSheet();
        const bool refused = *c.messageUtf8 != '\0';
        // Message boxes accumulate across iterations, so each iteration checks for one more than
        // this count.
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.SetText(IDC_FORM_PASSWORD, c.typed);
            if (refused)
                ui.AnswerMessageBox(IDOK);
            w.Click(IDOK);
            if (refused) {
                ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
                EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.messageUtf8);
                EXPECT_EQ(::GetFocus(), w.Item(IDC_FORM_PASSWORD));
                // The page refuses to close after the error, so Cancel ends the sheet; DoModal
                // then returns IDCANCEL.
                w.Click(IDCANCEL);
            }
        });
        EXPECT_EQ(sheet->DoModal(), refused ? IDCANCEL : IDOK);
        if (!refused) {
            // The stored field is scrambled; unscrambling it must give the typed text back,
            // including the empty one.
            EXPECT_EQ(std::string(LPCTSTR(jobpages::UnscrambleFieldPassword(Value("SP_FMPAS").c_str()))), c.typed);
        }
        // The sheet must be gone before Reset clears the tables it uses.
        sheet.reset();
        Reset();
    }
}

// The password reaches the record scrambled, differently at each store, and reads back.
TEST_F(FormPrintPageTest, FormPasswordIsStoredScrambled) {
    SetValue("SP_VARIA", "1");
    // The record holds the scrambled form, so the page must unscramble it to show "secret".
    SetValue("SP_FMPAS", jobpages::ScrambleFieldPassword("secret"));
    const std::string before = Value("SP_FMPAS");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_FORM_PASSWORD), "secret");
        w.SetText(IDC_FORM_PASSWORD, "secretx");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    const std::string stored = Value("SP_FMPAS");
    EXPECT_NE(stored, before);
    // The plain text must not appear anywhere in the stored field.
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_EQ(std::string(LPCTSTR(jobpages::UnscrambleFieldPassword(stored.c_str()))), "secretx");
}

// The registration number must lie in 1-500; an empty text counts 0.
TEST_F(FormPrintPageTest, RegistrationNumberRange) {
    struct Case {
        const char* typed;
        bool refused;
    } cases[] = {{"", true}, {"0", true}, {"501", true}, {"1", false}, {"500", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetValue("SP_VARIA", "2");
        ui.StrictMessageBoxes();
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.SetText(IDC_FORM_NUMBER, c.typed);
            if (c.refused)
                ui.AnswerMessageBox(IDOK);
            w.Click(IDOK);
            if (c.refused) {
                ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
                EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "フォーム番号は1～500を指定してください。");
                EXPECT_EQ(::GetFocus(), w.Item(IDC_FORM_NUMBER));
                w.Click(IDCANCEL);
            }
        });
        // The result is not checked because refused cases end with Cancel.
        sheet->DoModal();
        if (!c.refused) {
            // Accepted text is stored unchanged, e.g. "500".
            EXPECT_EQ(Value("SP_FMNMR"), c.typed);
        }
        sheet.reset();
        Reset();
    }
}

// Choosing registration while authentication is on asks first: Cancel brings the previous choice
// back with its group, OK turns authentication off.
TEST_F(FormPrintPageTest, RegistrationAgainstAuthentication) {
    // The same setup runs once with each answer to the question.
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        SetValue("SP_VARIA", "1");
        SetValue("SP_FMNUM", "1");
        SetValue("SP_FMNMR", "3");
        // Authentication is on, so choosing registration conflicts with it.
        SetValue("OT_USEICC", "1");
        ui.StrictMessageBoxes();
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            // Queued before the click because the question opens during the click itself.
            ui.AnswerMessageBox(answer);
            w.Click(IDC_FORM_REGISTER);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(),
                      "\"差込印刷 : フォームとして登録\"と\"認証管理する\"は同時に指定"
                      "できません。\n\"認証管理する\"をしないに変更しますか？");
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONEXCLAMATION));
            // Cancel returns to choice 1 with the list enabled; OK keeps choice 2 with the number
            // enabled.
            EXPECT_EQ(Choice(w), answer == IDOK ? 2 : 1);
            EXPECT_EQ(w.IsEnabled(IDC_FORM_LIST), answer != IDOK);
            EXPECT_EQ(w.IsEnabled(IDC_FORM_NUMBER), answer == IDOK);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("SP_VARIA"), answer == IDOK ? "2" : "1");
        // Only the OK answer writes authentication off.
        EXPECT_EQ(Value("OT_USEICC"), answer == IDOK ? "0" : "1");
        sheet.reset();
        Reset();
    }
}

// In bulk editing a registration loads as no merge, and registration cannot be chosen.
TEST_F(FormPrintPageTest, BulkEditingLocksRegistration) {
    SetValue("SP_VARIA", "2");
    // Built with 7, the sheet is in the bulk-editing mode this test covers.
    auto sheet = MakeSheet(7);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The stored registration (SP_VARIA 2) is shown as choice 0, no merge.
        EXPECT_EQ(Choice(w), 0);
        EXPECT_FALSE(w.IsEnabled(IDC_FORM_REGISTER));
        EXPECT_FALSE(w.IsEnabled(IDC_FORM_NAME));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

// The up-down control steps the registration number within 1-500.
TEST_F(FormPrintPageTest, UpDownStepsTheNumber) {
    SetValue("SP_VARIA", "2");
    SetValue("OT_USEICC", "0");
    // One step below the upper bound, with authentication off so registration opens without a
    // question.
    SetValue("SP_FMNMR", "499");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The first step reaches 500.
        w.ClickSpin(IDC_FORM_NUMBER_SPIN, +1);
        EXPECT_EQ(w.TextUtf8(IDC_FORM_NUMBER), "500");
        // A second step past the bound leaves the text at 500.
        w.ClickSpin(IDC_FORM_NUMBER_SPIN, +1);
        EXPECT_EQ(w.TextUtf8(IDC_FORM_NUMBER), "500");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("SP_FMNMR"), "500");
}

} // namespace
} // namespace pagetest
