/*
 * Drives the create, edit and reference parameter dialogs through a scripted UI driver. Each test
 * registers a script for IDD_PARAMETER, DoModal runs it while the dialog is open, and the test
 * then checks the return value, IsChanged, the result text and the message boxes shown. Usable
 * turns the enabled state of nine controls into a string of 1s and 0s, and List reaches the
 * CSubstitutionList behind IDC_LIST, so scripts can check both at any step. Run converts the
 * source text to Sjis before SetParameter, and the message texts below are matched against what
 * the boxes show.
 */
#include "ColorSubstTestSupport.h"
#include "FakeSpotColors.h"

#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"
#include "platform/ui/window.h"

#include <functional>

using namespace colorsubsttest;
using namespace spotsubst;
using hv::ui::ScriptedWindow;

namespace {

// The order fixes each position in Usable's string: "100011100" means the colour space,
// destination, source and Add are enabled, while the C edit, C up-down, C label, Delete and OK are
// disabled.
constexpr int kIds[] = {IDC_COLOR_SPACE, IDC_EDIT_C, IDC_SPIN_C, IDC_LABEL_C, IDC_DESTINATION_SPOT,
                        IDC_SOURCE_SPOT, IDC_ADD,    IDC_DELETE, IDOK};

// Which of kIds are enabled, as a string of 1 and 0.
std::string Usable(ScriptedWindow& w) {
    std::string out;
    for (int id : kIds)
        out += ::IsWindowEnabled(w.Item(id)) ? '1' : '0';
    return out;
}

CSubstitutionList& List(ScriptedWindow& w) {
    // The cast assumes the window object attached to IDC_LIST is the dialog's CSubstitutionList.
    return *static_cast<CSubstitutionList*>(w.Wnd(IDC_LIST));
}

class SpotDialogTest : public ColorSubstTest {
protected:
    void TearDown() override { hv::ui::ResetWindowTableForTesting(); }

    // Runs a dialog of the use on source with what the user does.
    template <class Dialog = CEditParameterDialog>
    INT_PTR Run(Dialog& dialog, const std::string& source, hv::ui::ScriptedDriver::Action script) {
        // EXPECT rather than ASSERT, so DoModal still runs and its result is returned even if
        // SetParameter refuses the text.
        EXPECT_TRUE(dialog.SetParameter(kJapanese, Sjis(source.c_str()).c_str(), &colors));
        ui.OnDialog(IDD_PARAMETER, std::move(script));
        return dialog.DoModal();
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.MessageBoxes())
            texts.push_back(box.TextUtf8());
        return texts;
    }
    std::string Result(CCreateParameterDialog& dialog) { return Utf8(dialog.GetResultText()); }

    // The order of these names is the order of the spot-colour combo items, so index 2 is "緑",
    // which is C100 M0 Y100 K0.
    FakeSpotColors colors{{{"RED", 0, 100, 100, 0}, {"BLUE", 100, 100, 0, 0}, {"緑", 100, 0, 100, 0}}};
};

// Message box texts; the tests look for them with find, so a box may hold more text around them.
const char* const kOverwrite = "上書きしてよろしいですか";
const char* const kDelete = "選択している情報を削除してよろしいですか";
const char* const kDiscard = "変更を取り消してよろしいですか";
const char* const kEmptyName = "使用できない特色名が指定されています";
const char* const kForbidden = "は使用できません。";
const char* const kNameTooLong = "特色名は127文字以下で入力してください。";
const char* const kTextTooLong = "置換情報が512byteを越えてしまうため、追加できません。";
const char* const kOutOfRange = "CMYKの値は0～100を設定してください。";

TEST_F(SpotDialogTest, EachViewOpensWithTheEditorsItsUseAllows) {
    // Order of the flags: colour space, C edit, C up-down, C label, destination, source, Add,
    // Delete, OK.
    {
        CCreateParameterDialog create;
        Run(create, "", [](ScriptedWindow& w) {
            // An empty create dialog enables only the spot editors and Add; Delete waits for a
            // selected row and OK for the first entry.
            EXPECT_EQ(Usable(w), "100011100");
            // Symptom: the dialog opened with the focus on the colour space, on the right.
            EXPECT_EQ(::GetFocus(), w.Item(IDC_SOURCE_SPOT));
            // The C edit starts at "0" and the source combo shows the first spot colour, RED.
            EXPECT_EQ(w.TextUtf8(IDC_EDIT_C), "0");
            EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "");
            EXPECT_EQ(w.TextUtf8(IDC_SOURCE_SPOT), "RED");
            EXPECT_TRUE(w.IsVisible(IDC_SOURCE_SAMPLE));
            w.Click(IDCANCEL);
        });
    }
    {
        CEditParameterDialog edit;
        Run(edit, "A=B,C==c10 m20", [](ScriptedWindow& w) {
            // With two entries OK is enabled, but Delete stays off until a row is selected.
            EXPECT_EQ(Usable(w), "100011101");
            EXPECT_EQ(::GetFocus(), w.Item(IDC_SOURCE_SPOT));
            EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "A=B,C==c10 m20"); // the source text as it came
            EXPECT_EQ(List(w).GetItemCount(), 2);
            // "c10 m20" is shown with Y and K filled in as 0.
            EXPECT_EQ(Utf8(List(w).GetItemText(1, 1)), "(C,M,Y,K) = (10,20,0,0)");
            w.Click(IDCANCEL);
        });
    }
    {
        CReferenceParameterDialog reference;
        Run(reference, "A=B", [](ScriptedWindow& w) {
            // The reference dialog is view-only, so every editor, Add, Delete and even OK are
            // disabled.
            EXPECT_EQ(Usable(w), "000000000");
            EXPECT_EQ(::GetFocus(), w.Item(IDC_LIST)); // the first control that can be used
            EXPECT_TRUE(w.IsVisible(IDC_DESTINATION_SAMPLE));
            auto* sample = static_cast<CSampleColor*>(w.Wnd(IDC_DESTINATION_SAMPLE));
            // With no row chosen yet, the destination sample shows white.
            EXPECT_EQ(colorsubst::ToColorRef(sample->m_r, sample->m_g, sample->m_b), RGB(255, 255, 255));
            // Selecting a row shows it, and the editors stay disabled.
            w.Select(IDC_LIST, 0);
            EXPECT_EQ(w.TextUtf8(IDC_SOURCE_SPOT), "A");
            EXPECT_EQ(Usable(w), "000000000");
            // Close ends the dialog from the window itself instead of through Cancel.
            w.Close();
        });
        EXPECT_TRUE(ui.MessageBoxes().empty()) << "nothing can change, so nothing is asked";
    }
}

TEST_F(SpotDialogTest, WithoutSpotColoursTheSamplesHideAndTypedNamesAreStillAdded) {
    // An empty colour set, so no typed name can match a spot colour.
    FakeSpotColors none({});
    CCreateParameterDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(kJapanese, "", &none));
    ui.OnDialog(IDD_PARAMETER, [](ScriptedWindow& w) {
        EXPECT_FALSE(w.IsVisible(IDC_SOURCE_SAMPLE));
        EXPECT_FALSE(w.IsVisible(IDC_DESTINATION_SAMPLE));
        w.SetText(IDC_SOURCE_SPOT, "Mine");
        w.SetText(IDC_DESTINATION_SPOT, "Yours");
        w.Click(IDC_ADD);
        w.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.IsChanged());
    // The typed names are stored exactly as written, even though neither is a known spot colour.
    EXPECT_EQ(Result(dialog), "Mine=Yours");
}

TEST_F(SpotDialogTest, AddAppendsSpotAndCMYKSubstitutionsAndSelectsTheNewRow) {
    CCreateParameterDialog dialog;
    INT_PTR end = Run(dialog, "", [&](ScriptedWindow& w) {
        // Index 0 of the source combo is RED and index 2 of the destination combo is "緑".
        w.Select(IDC_SOURCE_SPOT, 0);
        w.Select(IDC_DESTINATION_SPOT, 2);
        auto* destination = static_cast<CSampleColor*>(w.Wnd(IDC_DESTINATION_SAMPLE));
        // C100 Y100 removes red and blue and leaves green at 255.
        EXPECT_EQ(colorsubst::ToColorRef(destination->m_r, destination->m_g, destination->m_b), RGB(0, 255, 0));
        w.Click(IDC_ADD);
        EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "RED=緑");
        // Once an entry exists, Delete and OK also become enabled; only the CMYK editors stay off.
        EXPECT_EQ(Usable(w), "100011111");

        w.SetText(IDC_SOURCE_SPOT, "BLUE");
        w.Select(IDC_COLOR_SPACE, 0);
        // Choosing the CMYK colour space enables the C edit, up-down and label and disables the
        // destination spot combo.
        EXPECT_EQ(Usable(w), "111101111");
        w.SetText(IDC_EDIT_C, "100");
        w.SetText(IDC_EDIT_K, "5");
        // With C100 and K5, red is 0 and green and blue are 255 × 0.95, about 242.
        EXPECT_EQ(colorsubst::ToColorRef(destination->m_r, destination->m_g, destination->m_b), RGB(0, 242, 242));
        w.Click(IDC_ADD);
        // A CMYK destination is written as all four uppercase letters with their values, including
        // the ones left at 0.
        EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "RED=緑,BLUE==C100M0Y0K5");
        // The new row becomes the only selected row, takes the selection mark, and the list
        // receives the focus.
        EXPECT_EQ(List(w).GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), UINT(LVIS_SELECTED | LVIS_FOCUSED));
        EXPECT_EQ(List(w).GetItemState(0, LVIS_SELECTED), 0u);
        EXPECT_EQ(List(w).GetSelectionMark(), 1);
        EXPECT_EQ(::GetFocus(), w.Item(IDC_LIST));
        EXPECT_EQ(Utf8(List(w).GetItemText(1, 0)), "(特色) = (BLUE)");
        w.Click(IDOK);
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(Result(dialog), "RED=緑,BLUE==C100M0Y0K5");
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(SpotDialogTest, ARefusedAddWarnsFocusesTheFieldAndChangesNothing) {
    // 128 ASCII characters are refused while 127 are accepted; 127 double-byte characters are also
    // accepted, so the limit counts characters, not bytes.
    const std::string name127 = Repeat("a", 127);
    const std::string wide127 = Repeat("特", 127);
    const struct {
        std::string source;
        std::string destination; // "" with cmyk: the CMYK colour space
        const char* cmyk;
        const char* warning; // null: accepted
        // The control expected to hold the focus after the warning.
        int focus;
    } kCases[] = {
        {"", "BLUE", nullptr, kEmptyName, IDC_SOURCE_SPOT},
        {"A(B", "BLUE", nullptr, kForbidden, IDC_SOURCE_SPOT},
        {"A／B", "BLUE", nullptr, nullptr, 0}, // a double-byte character is no forbidden one
        {name127 + "a", "BLUE", nullptr, kNameTooLong, IDC_SOURCE_SPOT},
        {name127, "BLUE", nullptr, nullptr, 0},
        {wide127, "BLUE", nullptr, nullptr, 0},
        {"RED", "", nullptr, kEmptyName, IDC_DESTINATION_SPOT},
        {"RED", "x=y", nullptr, kForbidden, IDC_DESTINATION_SPOT},
        {"RED", name127 + "b", nullptr, kNameTooLong, IDC_DESTINATION_SPOT},
        {"RED", "", "100", nullptr, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source.substr(0, 8) + " / " + c.destination.substr(0, 8));
        // Each case uses its own driver, so its message boxes are counted separately.
        hv::ui::ScriptedDriver driver;
        CEditParameterDialog dialog;
        // Starting from the single entry "Z=Y" makes a refused Add easy to spot: the output stays
        // "Z=Y" and the list keeps one row.
        ASSERT_TRUE(dialog.SetParameter(kJapanese, "Z=Y", &colors));
        driver.OnDialog(IDD_PARAMETER, [&](ScriptedWindow& w) {
            w.SetText(IDC_SOURCE_SPOT, c.source);
            if (c.cmyk) {
                // The CMYK case switches to the colour space editors and sets M to 100, so the
                // destination combo is not used.
                w.Select(IDC_COLOR_SPACE, 0);
                w.SetText(IDC_EDIT_M, c.cmyk);
            } else {
                w.SetText(IDC_DESTINATION_SPOT, c.destination);
            }
            w.Click(IDC_ADD);
            if (c.warning) {
                EXPECT_EQ(::GetFocus(), w.Item(c.focus));
                EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "Z=Y");
                EXPECT_EQ(List(w).GetItemCount(), 1);
            } else {
                EXPECT_EQ(List(w).GetItemCount(), 2);
            }
            w.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // IsChanged is TRUE exactly for the accepted cases.
        EXPECT_EQ(dialog.IsChanged(), c.warning ? FALSE : TRUE);
        if (c.warning) {
            ASSERT_EQ(driver.MessageBoxes().size(), 1u);
            EXPECT_NE(driver.MessageBoxes()[0].TextUtf8().find(c.warning), std::string::npos);
            // Each refusal is a warning box with the "警告" caption and MB_ICONWARNING.
            EXPECT_EQ(driver.MessageBoxes()[0].CaptionUtf8(), "警告");
            EXPECT_EQ(driver.MessageBoxes()[0].Icon(), UINT(MB_ICONWARNING));
        } else {
            EXPECT_TRUE(driver.MessageBoxes().empty());
        }
    }
}

TEST_F(SpotDialogTest, TheWholeTextMayGrowToFiveHundredAndTwelveBytesThroughAdd) {
    // 482 bytes to start with: entries of 131, 241 and 108 bytes.
    const std::string start = Repeat("A", 120) + "=" + Repeat("B", 10) + "," + Repeat("C", 120) + "=" +
                              Repeat("D", 120) + "," + Repeat("E", 100) + "=" + Repeat("F", 7);
    const struct {
        std::string source;
        int destinationLength;
        bool accepted;
    } kCases[] = {
        // A new entry "G=" + n letters adds a comma and 2 + n bytes.
        {"G", 27, true},  // 512 bytes
        {"G", 28, false}, // 513
        // Overwriting the first entry with "A..=" + n letters: 482 - 131 + 121 + n.
        {Repeat("A", 120), 40, true},
        {Repeat("A", 120), 41, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.destinationLength);
        hv::ui::ScriptedDriver driver;
        // The overwrite question is answered with OK, so the overwrite cases are not stopped by it
        // and their outcome depends only on the size.
        driver.OnMessageBox(kOverwrite, IDOK);
        CEditParameterDialog dialog;
        ASSERT_TRUE(dialog.SetParameter(kJapanese, start.c_str(), &colors));
        driver.OnDialog(IDD_PARAMETER, [&](ScriptedWindow& w) {
            w.SetText(IDC_SOURCE_SPOT, c.source);
            w.SetText(IDC_DESTINATION_SPOT, Repeat("x", c.destinationLength));
            w.Click(IDC_ADD);
            w.Click(IDOK);
        });
        dialog.DoModal();
        const std::string result = Utf8(dialog.GetResultText());
        EXPECT_EQ(dialog.IsChanged(), c.accepted ? TRUE : FALSE);
        // A refused add leaves the text at 482 bytes; an accepted one changes its length, for
        // example 482 − 131 + 121 + 40 = 512 for the first overwrite case.
        EXPECT_EQ(result.size() == start.size(), !c.accepted);
        EXPECT_LE(result.size(), 512u);
        // It counts as warned only if the last box shown is exactly the too-long text.
        const bool warned = !driver.MessageBoxes().empty() && driver.MessageBoxes().back().TextUtf8() == kTextTooLong;
        EXPECT_EQ(warned, !c.accepted);
    }
}

TEST_F(SpotDialogTest, AddingAKnownSourceAsksAndOverwritesOnlyItsDestinationInPlace) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        hv::ui::ScriptedDriver driver;
        // Cancel must leave everything as it was, while OK replaces A's destination.
        driver.OnMessageBox(kOverwrite, answer);
        CEditParameterDialog dialog;
        ASSERT_TRUE(dialog.SetParameter(kJapanese, "A=B,C=D", &colors));
        driver.OnDialog(IDD_PARAMETER, [&](ScriptedWindow& w) {
            w.SetText(IDC_SOURCE_SPOT, "A");
            // Choosing the CMYK space and setting Y to 30 gives source A, which already exists, a
            // CMYK destination.
            w.Select(IDC_COLOR_SPACE, 0);
            w.SetText(IDC_EDIT_Y, "30");
            w.Click(IDC_ADD);
            if (answer == IDOK) {
                // The existing row 0 changes in place rather than a new row being appended.
                EXPECT_EQ(Utf8(List(w).GetItemText(0, 1)), "(C,M,Y,K) = (0,0,30,0)");
                EXPECT_EQ(List(w).GetItemState(0, LVIS_SELECTED), UINT(LVIS_SELECTED));
                EXPECT_EQ(List(w).GetSelectionMark(), 0);
                EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "A==C0M0Y30K0,C=D");
                // A Shift click runs from the overwritten row.
                w.ClickRow(IDC_LIST, 1, false, true);
                EXPECT_EQ(List(w).GetSelectedCount(), 2u);
            }
            w.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // In both runs the only box shown is the overwrite question.
        ASSERT_EQ(driver.MessageBoxes().size(), 1u);
        const CSubstitutionInformation* entry = dialog.GetEntries().GetAt(0);
        if (answer == IDCANCEL) {
            EXPECT_FALSE(dialog.IsChanged());
            EXPECT_EQ(Result(dialog), "A=B,C=D");
        } else {
            EXPECT_TRUE(dialog.IsChanged());
            EXPECT_EQ(Result(dialog), "A==C0M0Y30K0,C=D");
            EXPECT_EQ(Utf8(entry->GetDestinationName()), "B"); // kept inside, shown by kind only
        }
    }
}

TEST_F(SpotDialogTest, SelectingRowsShowsTheFirstAndDeleteRemovesThemAll) {
    CEditParameterDialog dialog;
    // The first delete question is answered Cancel, every later one OK, and the discard question
    // OK.
    ui.OnMessageBox(kDelete, IDCANCEL);
    ui.OnMessageBox(kDelete, IDOK).Repeat();
    ui.OnMessageBox(kDiscard, IDOK);
    INT_PTR end = Run(dialog, "Unknown==c10 m20,BLUE=RED,X=Y", [&](ScriptedWindow& w) {
        w.Select(IDC_LIST, 0);
        // One selected CMYK row enables the CMYK editors, Delete and Add, and disables the
        // destination spot combo.
        EXPECT_EQ(Usable(w), "111101111");
        EXPECT_EQ(w.TextUtf8(IDC_SOURCE_SPOT), "Unknown");
        // The source sample hides because "Unknown" is not one of the fake spot colours.
        EXPECT_FALSE(w.IsVisible(IDC_SOURCE_SAMPLE));
        EXPECT_EQ(w.TextUtf8(IDC_EDIT_C), "10");
        EXPECT_EQ(w.TextUtf8(IDC_EDIT_M), "20");

        // With rows 1 and 2 selected, the editors show the first of them, BLUE to RED.
        w.SelectRows(IDC_LIST, {1, 2});
        EXPECT_EQ(Usable(w), "100011011"); // Add needs exactly one row
        EXPECT_EQ(w.TextUtf8(IDC_SOURCE_SPOT), "BLUE");
        EXPECT_EQ(w.TextUtf8(IDC_DESTINATION_SPOT), "RED");
        EXPECT_TRUE(w.IsVisible(IDC_DESTINATION_SAMPLE));

        // The first delete question was scripted to be answered Cancel, so no row is removed and
        // IsChanged stays false.
        w.Click(IDC_DELETE); // refused
        EXPECT_EQ(List(w).GetItemCount(), 3);
        EXPECT_FALSE(dialog.IsChanged());
        w.Click(IDC_DELETE);
        EXPECT_EQ(List(w).GetItemCount(), 1);
        // The remaining row is rewritten in full form: c10 m20 becomes C10M20Y0K0.
        EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "Unknown==C10M20Y0K0");
        // Deleting a selection of several rows once left Add disabled with no row to select.
        EXPECT_EQ(Usable(w), "100011101");

        w.Select(IDC_LIST, 0);
        w.Click(IDC_DELETE);
        EXPECT_EQ(w.TextUtf8(IDC_OUTPUT), "");
        EXPECT_EQ(Usable(w), "100011100"); // OK goes with the last entry
        // After a change, Cancel asks whether to discard; the OK answer closes the dialog with
        // IDCANCEL.
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(end, IDCANCEL);
    EXPECT_NE(Boxes().back().find(kDiscard), std::string::npos);
}

TEST_F(SpotDialogTest, CancelAsksOnlyAfterAChange) {
    const struct {
        bool change;
        int answer;
        int expectedBoxes;
    } kCases[] = {{false, 0, 0}, {true, IDOK, 1}, {true, IDCANCEL, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.answer);
        hv::ui::ScriptedDriver driver;
        if (c.answer)
            driver.OnMessageBox(kDiscard, c.answer);
        CEditParameterDialog dialog;
        ASSERT_TRUE(dialog.SetParameter(kJapanese, "A=B", &colors));
        bool stillOpen = false;
        driver.OnDialog(IDD_PARAMETER, [&](ScriptedWindow& w) {
            if (c.change) {
                w.SetText(IDC_SOURCE_SPOT, "N");
                w.Click(IDC_ADD);
            }
            // Escape works like the Cancel button.
            w.Escape();
            stillOpen = ::IsWindowVisible(w.Handle()) != FALSE;
            if (stillOpen)
                w.Click(IDOK);
        });
        const INT_PTR end = dialog.DoModal();
        EXPECT_EQ(end, c.answer == IDCANCEL ? IDOK : IDCANCEL);
        EXPECT_EQ(stillOpen, c.answer == IDCANCEL);
        EXPECT_EQ(int(driver.MessageBoxes().size()), c.expectedBoxes);
    }
}

TEST_F(SpotDialogTest, OKAtOnceEndsWithoutAChange) {
    CEditParameterDialog dialog;
    EXPECT_EQ(Run(dialog, "A=B", [](ScriptedWindow& w) { w.Click(IDOK); }), IDOK);
    EXPECT_FALSE(dialog.IsChanged());
}

TEST_F(SpotDialogTest, AValueOutsideZeroToHundredWarnsWhenItsThirdDigitArrives) {
    CCreateParameterDialog dialog;
    Run(dialog, "", [&](ScriptedWindow& w) {
        w.Select(IDC_COLOR_SPACE, 0);
        w.SetText(IDC_EDIT_K, "");
        // "10" is still within range, so no box appears.
        w.Type(IDC_EDIT_K, "10");
        EXPECT_TRUE(ui.MessageBoxes().empty());
        // The third digit makes "101", above 100, so the warning appears and the focus returns to
        // the K edit.
        w.Type(IDC_EDIT_K, "1");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kOutOfRange});
        EXPECT_EQ(::GetFocus(), w.Item(IDC_EDIT_K));
        // The edit takes three characters at most, so the typed "0" is dropped.
        w.Type(IDC_EDIT_K, "0"); // three characters at most
        EXPECT_EQ(w.TextUtf8(IDC_EDIT_K), "101");
        // Setting an in-range value shows no new box.
        w.SetText(IDC_EDIT_K, "100");
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);
        // The up-downs keep their edits within 0 to 100.
        w.ClickSpin(IDC_SPIN_K, 1);
        EXPECT_EQ(w.TextUtf8(IDC_EDIT_K), "100");
        w.ClickSpin(IDC_SPIN_C, 1);
        EXPECT_EQ(w.TextUtf8(IDC_EDIT_C), "1");
        auto* sample = static_cast<CSampleColor*>(w.Wnd(IDC_DESTINATION_SAMPLE));
        // K at 100 gives black whatever C is.
        EXPECT_EQ(colorsubst::ToColorRef(sample->m_r, sample->m_g, sample->m_b), RGB(0, 0, 0));
        EXPECT_EQ(ui.MessageBoxes().size(), 1u);
        w.Click(IDCANCEL);
    });
}

// A dialog whose list view cannot be set up.
class BrokenListDialog : public CEditParameterDialog {
protected:
    // Returning FALSE makes initialisation fail before the dialog can show.
    BOOL InitializeSubstitutionList() override { return FALSE; }
};

TEST_F(SpotDialogTest, ADialogWhoseListCannotBeSetUpDoesNotOpen) {
    // Such a dialog once opened without its list and its later set-up, and OK handed back a text
    // that had lost the entries it never showed.
    BrokenListDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(kJapanese, "A=B", &colors));
    EXPECT_EQ(dialog.DoModal(), -1); // no modal loop ran: the driver has no step for one
    // No entry was shown or edited, so nothing counts as changed.
    EXPECT_FALSE(dialog.IsChanged());
}

TEST_F(SpotDialogTest, HelpOnAControlAsksForItsTopic) {
    CCreateParameterDialog dialog;
    Run(dialog, "", [](ScriptedWindow& w) {
        // The help message is sent for two controls, and both calls return TRUE.
        for (int id : {IDC_SOURCE_SPOT, IDC_ARROW}) {
            HELPINFO info;
            info.iContextType = HELPINFO_WINDOW;
            info.iCtrlId = id;
            info.hItemHandle = w.Item(id);
            EXPECT_EQ(::SendMessage(w.Handle(), WM_HELP, 0, LPARAM(&info)), TRUE);
        }
        w.Click(IDCANCEL);
    });
    // Only one of the two controls produces a help request, and its topic is 5201.
    ASSERT_EQ(ui.HelpRequests().size(), 1u);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 5201u);
}

} // namespace
