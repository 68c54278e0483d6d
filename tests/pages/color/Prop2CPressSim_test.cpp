/*
 * Tests the two-colour press simulation page through a scripted property sheet: each test seeds
 * the working record with SetValue, builds the sheet with MakeSheet, queues window scripts with
 * OnPropertySheet and Then, runs DoModal, and reads the record back with Value. The fixture starts
 * every test in a non-greyscale colour mode with clear toner off and with both library doubles
 * emptied, so answers and call counts belong to one test. Tests that loop over cases reset the
 * sheet and call DeletePageInfoTable at the end of each pass, so the next pass builds a fresh
 * sheet.
 */
#include "pages/color/Prop2CPressSim.h"
#include "resources/VarnexPages_TwoColorPressSim.h"
#include "tests/pages/color/doubles/OutsideDialogDouble.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class PressSimPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Registers this page in its slot with ShippedItems(21) and its title before any test
        // calls MakeSheet.
        UsePage<CProp2CPressSim>(SheetPageSlot::TwoColorPressSim, ShippedItems(21), "2色機シミュレーション");
        // Colour mode "1" keeps the greyscale notice away and OUT_UCT "0" lets the simulation box
        // be ticked without the clear-toner question; tests that need otherwise overwrite these
        // keys.
        SetValue("CL_CMODE", "1");
        SetValue("OUT_UCT", "0");
        // The defaults record holds "0" for both conflicting keys as well.
        SetOptionValueText(&defaults, "0", "OT_2CPSM", 1);
        SetOptionValueText(&defaults, "0", "OUT_UCT", 1);
        // Assigning empty states drops any answer, plate, text and call count left by an earlier
        // test.
        SpotLibraryDouble() = {};
        PlateLibraryDouble() = {};
    }
    // A control of either child, also a hidden one.
    static HWND Control(CPrintOptionPropSheet& sheet, int mode, int id) {
        // The cast yields null when the active page is not this page, and then no control is
        // returned; tests pass mode 0 for the colour-mode child and 1 for the greyscale child.
        auto* page = dynamic_cast<CProp2CPressSim*>(sheet.GetActivePage());
        CWnd* child = page ? page->GetModeChild(mode) : nullptr;
        return child ? ::GetDlgItem(child->m_hWnd, id) : nullptr;
    }
    // A null handle counts as hidden, so a missing control fails EXPECT_TRUE(Visible(...)) instead
    // of reaching the API.
    static bool Visible(HWND control) { return control && ::IsWindowVisible(control) != 0; }
    // Scripts the double's reply: result 0 with changed 1, and the text copied with its
    // terminator, which answerLength counts, so "=C80M40" gives 8. state.answer must hold
    // text.size() + 1 chars.
    static void Answer(DialogLibraryDoubleState& state, const std::string& text) {
        state.result = 0;
        state.changed = 1;
        std::copy(text.begin(), text.end(), state.answer);
        state.answer[text.size()] = 0;
        state.answerLength = text.size() + 1;
    }
};

// One round trip from a record value to what the page shows and back: the key and value seeded,
// the control checked, and the value expected in the record after OK.
struct PressSimCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control;
    int shownCheck;        // a box
    const char* shownText; // an edit
    const char* stored;
};

class PressSimValues : public PressSimPageTest, public ::testing::WithParamInterface<PressSimCase> {};

TEST_P(PressSimValues, RecordToControlToRecord) {
    const PressSimCase c = GetParam();
    // The simulation goes on first so the plate boxes and texts are enabled; for the first case
    // the case's own key then sets the same value again.
    SetValue("OT_2CPSM", "1");
    SetValue(c.key, c.recordValue);
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // A non-null shownText selects the edit check; otherwise the control is a box and its
        // check state is compared.
        if (c.shownText)
            EXPECT_EQ(w.TextUtf8(c.control), c.shownText);
        else
            EXPECT_EQ(w.Check(c.control), c.shownCheck);
        w.Click(IDOK);
    });
    // DoModal runs the queued script, which ends with OK, so IDOK is expected and the page has
    // stored.
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value(c.key), c.stored);
}

// Any plate value other than "1" shows unticked and stores "0", so "-1" and "2" both come back as
// "0"; texts pass through unchanged, separators included. Test names come from the index, e.g.
// Case4, as gtest names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressSimValues,
    ::testing::Values(PressSimCase{"simulation on", "OT_2CPSM", "1", IDC_2CPS_SIMULATION, 1, nullptr, "1"},
                      PressSimCase{"C not specified", "OT_2CPS_C", "-1", IDC_2CPS_PLATE_C, 0, nullptr, "0"},
                      PressSimCase{"Y neither on nor off", "OT_2CPS_Y", "2", IDC_2CPS_PLATE_Y, 0, nullptr, "0"},
                      PressSimCase{"K on", "OT_2CPS_K", "1", IDC_2CPS_PLATE_K, 1, nullptr, "1"},
                      PressSimCase{"M text", "OT_2CPS_M_SP", "DIC 80p", IDC_2CPS_TEXT_M, 0, "DIC 80p", "DIC 80p"},
                      PressSimCase{"spot list", "OT_2CPS_S_SP", "DIC 27=DIC 1,TOYO 0001==C80M40", IDC_2CPS_TEXT_SPOT, 0,
                                   "DIC 27=DIC 1,TOYO 0001==C80M40", "DIC 27=DIC 1,TOYO 0001==C80M40"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// In greyscale only the notice shows, and leaving the page writes nothing into the record.
TEST_F(PressSimPageTest, GreyscaleShowsTheNoticeAndStoresNothing) {
    // Greyscale is set both in the record and on the sheet, so the page and the sheet agree on the
    // mode.
    SetValue("CL_CMODE", "0");
    SetValue("OT_2CPS_C", "-1");
    SetValue("OT_2CPS_K_SP", "DIC 80p");
    auto sheet = MakeSheet();
    sheet->SetColorMode(0);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The notice sits on child 1 and the simulation box on child 0; Control reaches either
        // even while it is hidden.
        const HWND notice = Control(*sheet, 1, IDC_2CPS_GRAYSCALE_NOTICE);
        EXPECT_TRUE(Visible(notice));
        char text[256] = {};
        ::GetWindowText(notice, text, int(sizeof text));
        EXPECT_EQ(cp932::ToUtf8(text),
                  "選択されているカラーモード：グレースケール(K)のときには\n設定できるオプションはありません。");
        EXPECT_FALSE(Visible(Control(*sheet, 0, IDC_2CPS_SIMULATION)));
        EXPECT_TRUE(Visible(Control(*sheet, 1, IDC_2CPS_RIP_TYPE)));
        // Leaving the page runs its leave step before OK; the seeded -1 and text must survive it.
        LeavePage(w);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Unlike the "C not specified" value case, where -1 comes back as "0", nothing is rewritten
    // here.
    EXPECT_EQ(Value("OT_2CPS_C"), "-1");
    EXPECT_EQ(Value("OT_2CPS_K_SP"), "DIC 80p");
}

// The arrows are hidden under APPE only; the colour-mode line names the current mode.
TEST_F(PressSimPageTest, ArrowsAndColourModeLine) {
    // Only "1" hides the arrows: the check looks at the first character, so "-1" starts with '-'
    // and shows them like "0".
    for (const char* rip : {"1", "0", "-1"}) {
        SCOPED_TRACE(rip);
        SetValue("BS_RIPMODE", rip);
        SetValue("CL_CMODE", "3");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (int id :
                 {IDC_2CPS_ARROW_C, IDC_2CPS_ARROW_M, IDC_2CPS_ARROW_Y, IDC_2CPS_ARROW_K, IDC_2CPS_ARROW_SPOT}) {
                EXPECT_EQ(Visible(Control(*sheet, 0, id)), rip[0] != '1') << id;
                // Every arrow carries an icon, even while hidden under "1".
                EXPECT_NE(::SendMessage(Control(*sheet, 0, id), STM_GETICON, 0, 0), 0);
            }
            char text[256] = {};
            ::GetWindowText(Control(*sheet, 0, IDC_2CPS_COLOR_MODE), text, int(sizeof text));
            EXPECT_EQ(cp932::ToUtf8(text), "選択されているカラーモード：フルカラー2(RGB/CMYK)");
            // Cancel leaves the record alone, so DoModal's result is not checked.
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        // Destroying the sheet and the page table lets the next RIP value build its page anew.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Without the simulation no plate may be set; a plate's text only while its plate is ticked.
TEST_F(PressSimPageTest, EnabledStatesFollowTheSimulationAndThePlates) {
    // With the simulation and plate Y both off, the whole plate area starts disabled.
    SetValue("OT_2CPSM", "0");
    SetValue("OT_2CPS_Y", "0");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          for (int id : {IDC_2CPS_PLATE_C, IDC_2CPS_PLATE_Y, IDC_2CPS_SPOT, IDC_2CPS_TEXT_Y, IDC_2CPS_CHOOSE_Y})
              EXPECT_FALSE(w.IsEnabled(id)) << id;
          // Then queues the next script for after this click, so the enabled states are read once
          // the page has reacted to it.
          w.Click(IDC_2CPS_SIMULATION);
      })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_TRUE(w.IsEnabled(IDC_2CPS_PLATE_Y));
            EXPECT_FALSE(w.IsEnabled(IDC_2CPS_TEXT_Y));
            // An enabled plate box is not enough for its text to be enabled; the box must be
            // ticked.
            w.Click(IDC_2CPS_PLATE_Y);
        })
        .Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_TRUE(w.IsEnabled(IDC_2CPS_TEXT_Y));
            EXPECT_TRUE(w.IsEnabled(IDC_2CPS_CHOOSE_Y));
            // Only Y was ticked by the script, so the C row's text stays disabled.
            EXPECT_FALSE(w.IsEnabled(IDC_2CPS_TEXT_C));
            w.Click(IDOK);
        });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_2CPSM"), "1");
    EXPECT_EQ(Value("OT_2CPS_Y"), "1");
}

// Each "選択..." button opens its library's dialog on its own row's text; the plate buttons tell the
// CMYK-plate dialog their plate (C 0, M 1, Y 2, K 3).
TEST_F(PressSimPageTest, EachButtonOpensItsDialogOnItsRow) {
    struct Case {
        int button;
        int edit;
        const char* key;
        int plate; // -1: the spot-colour library
    } cases[] = {
        {IDC_2CPS_CHOOSE_C, IDC_2CPS_TEXT_C, "OT_2CPS_C_SP", 0},
        {IDC_2CPS_CHOOSE_M, IDC_2CPS_TEXT_M, "OT_2CPS_M_SP", 1},
        {IDC_2CPS_CHOOSE_Y, IDC_2CPS_TEXT_Y, "OT_2CPS_Y_SP", 2},
        {IDC_2CPS_CHOOSE_K, IDC_2CPS_TEXT_K, "OT_2CPS_K_SP", 3},
        {IDC_2CPS_CHOOSE_SPOT, IDC_2CPS_TEXT_SPOT, "OT_2CPS_S_SP", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetValue("OT_2CPSM", "1");
        // Every plate is ticked so that each row's button is enabled.
        for (const char* key : {"OT_2CPS_C", "OT_2CPS_M", "OT_2CPS_Y", "OT_2CPS_K", "OT_2CPS_S"})
            SetValue(key, "1");
        // Each text holds its own key's name, so library.text equal to c.key proves the dialog
        // opened on this row's text and no other.
        for (const char* key : {"OT_2CPS_C_SP", "OT_2CPS_M_SP", "OT_2CPS_Y_SP", "OT_2CPS_K_SP", "OT_2CPS_S_SP"})
            SetValue(key, key);
        // The reference is taken before the states are cleared; it still names the same double,
        // which is then emptied and given its answer.
        DialogLibraryDoubleState& library = c.plate < 0 ? SpotLibraryDouble() : PlateLibraryDouble();
        SpotLibraryDouble() = {};
        PlateLibraryDouble() = {};
        // The answer goes only to the double this button should open.
        Answer(library, "=C80M40");
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(c.button); }).Then([&](hv::ui::ScriptedWindow& w) {
            // The edit shows the answer at once, before OK.
            EXPECT_EQ(w.TextUtf8(c.edit), "=C80M40");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(library.displayCalls, 1);
        // A sum of 1 shows the other library's dialog was never opened.
        EXPECT_EQ(SpotLibraryDouble().displayCalls + PlateLibraryDouble().displayCalls, 1);
        EXPECT_EQ(library.plate, c.plate);
        EXPECT_STREQ(library.text, c.key);
        EXPECT_EQ(Value(c.key), "=C80M40");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Typing stops at the field's 64 bytes; a longer text from the dialog shows whole and is stored cut
// to the field, never through a double-byte character.
TEST_F(PressSimPageTest, PlateTextsLongerThanTheirField) {
    struct Case {
        std::string answer;
        std::string stored;
    } cases[] = {
        {std::string(100, 'a'), std::string(64, 'a')},
        // The 64th byte is the lead byte of a double-byte character: the character goes whole.
        {std::string(63, 'a') + "\x82\xa0" + "b", std::string(63, 'a')},
    };
    for (const Case& c : cases) {
        SetValue("OT_2CPSM", "1");
        SetValue("OT_2CPS_C", "1");
        // An empty C text, so the stored value can come only from the dialog's answer.
        SetValue("OT_2CPS_C_SP", "");
        PlateLibraryDouble() = {};
        Answer(PlateLibraryDouble(), c.answer);
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              // Typing 70 characters leaves 64: the edit limits input to the field.
              w.Type(IDC_2CPS_TEXT_C, std::string(70, 'x'));
              EXPECT_EQ(w.TextUtf8(IDC_2CPS_TEXT_C), std::string(64, 'x'));
              w.Click(IDC_2CPS_CHOOSE_C);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            // Compared as raw bytes, since the second answer is CP932 rather than UTF-8; the edit
            // shows all of it, past 64 bytes.
            EXPECT_EQ(std::string(LPCTSTR(w.Text(IDC_2CPS_TEXT_C))), c.answer);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // 100 'a' are stored as 64; in the second case bytes 64 and 65 form one character, so the
        // cut falls after byte 63 instead of splitting it.
        EXPECT_EQ(Value("OT_2CPS_C_SP"), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The simulation and clear toner exclude each other: ticking the simulation while clear toner is on
// asks; OK turns clear toner off, Cancel clears the box again.
TEST_F(PressSimPageTest, ConflictWithClearToner) {
    // The reply to the question, the box's state after it, and both stored values.
    struct Case {
        int answer;
        int shown;
        const char* storedSimulation;
        const char* storedClear;
    } cases[] = {{IDOK, 1, "1", "0"}, {IDCANCEL, 0, "0", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetValue("OT_2CPSM", "0");
        SetValue("OUT_UCT", "1");
        auto sheet = MakeSheet();
        // Counting before the sheet runs lets the check see exactly one new box, whatever earlier
        // passes added.
        const std::size_t before = ui.MessageBoxes().size();
        // Queues the reply for the next message box.
        ui.AnswerMessageBox(c.answer);
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              w.Click(IDC_2CPS_SIMULATION);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            // OK leaves the simulation ticked; Cancel unticks it.
            EXPECT_EQ(w.Check(IDC_2CPS_SIMULATION), c.shown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
        // The message must name the simulation; its full text is printed when the check fails.
        EXPECT_NE(ui.MessageBoxes()[before].TextUtf8().find("2色印刷シミュレーション"), std::string::npos)
            << ui.MessageBoxes()[before].TextUtf8();
        EXPECT_EQ(Value("OT_2CPSM"), c.storedSimulation);
        EXPECT_EQ(Value("OUT_UCT"), c.storedClear);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A pair made on the clear toner page is caught when this page is left: Cancel keeps the user here,
// with the simulation box cleared.
TEST_F(PressSimPageTest, LeavingWithBothOnAsks) {
    // Both on from the start, as if the pair had been made on the clear toner page.
    SetValue("OT_2CPSM", "1");
    SetValue("OUT_UCT", "1");
    auto sheet = MakeSheet();
    ui.AnswerMessageBox(IDCANCEL);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The first leave asks and Cancel refuses it, so this page stays active.
        LeavePage(w);
        EXPECT_EQ(sheet->GetActivePage(), PageOf<CProp2CPressSim>(*sheet));
        EXPECT_EQ(w.Check(IDC_2CPS_SIMULATION), 0);
        // With the simulation now off, the second leave passes without asking, so only one message
        // box appears in all.
        LeavePage(w);
        EXPECT_NE(sheet->GetActivePage(), PageOf<CProp2CPressSim>(*sheet));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(Value("OT_2CPSM"), "0");
    EXPECT_EQ(Value("OUT_UCT"), "1");
}

} // namespace
} // namespace pagetest
