/*
 * Tests the plate library's parameter dialog in its create, edit and reference views. SetUp writes
 * three spot colours to a data file and makes a Japanese resource manager. Make loads the colours
 * into a new CSpotColor and builds the dialog for one view from an entry's source text. Run
 * registers a script that the ScriptedDriver plays as the user when IDD_PARAMETER opens, and
 * DoModal returns how the dialog ended. LookOf captures the controls as a Look, so a whole dialog
 * state is compared at once. Results come from IsChanged, GetEntries, GetResultText, the recorded
 * message boxes and the recorded help requests.
 */
#include "ColorSubstTestSupport.h"

#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"
#include "ColorSubstitution/HV_CMYKPlateSubstUI/ParameterDialog.h"
#include "ColorSubstitution/common/SampleColor.h"
#include "ColorSubstitution/common/SpotColor.h"
#include "tests/Spot/hvspot/SpotTestSupport.h"
#include "platform/ui/window.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace colorsubsttest;
using namespace cmykplate;

namespace {

// Uses spottest::Record for the name and order, then overrides the four inks.
dataLabCMYK_Spot_t Colour(const std::string& name, int order, float c, float m, float y, float k) {
    dataLabCMYK_Spot_t record = spottest::Record(name, 0, order);
    record.C = c;
    record.M = m;
    record.Y = y;
    record.K = k;
    return record;
}

// Selects the class Make constructs; the edit and reference dialogs are used through a
// CCreateParameterDialog pointer.
enum class View { Create, Edit, Reference };

using Script = std::function<void(hv::ui::ScriptedWindow&)>;

// The plate library's dialog over a data folder of three spot colours "Red", "Blue" and "Gold".
class PlateDialogTest : public ColorSubstTest {
protected:
    void SetUp() override {
        ColorSubstTest::SetUp();
        cmykplate::InitializeLibrary();
        // The orders 1, 2 and 3 make Red, Blue and Gold list indexes 0, 1 and 2 in the destination
        // combo, so Red is what a new entry opens with.
        spottest::WriteRecords(data / "a.dat", {Colour("Red", 1, 0, 100, 100, 0), Colour("Blue", 2, 100, 100, 0, 0),
                                                Colour("Gold", 3, 0, 20, 80, 0)});
        LANGID language = kJapanese;
        // The resource instance must exist for Japanese, because captions and warnings are
        // compared as Japanese text.
        ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&language), nullptr);
    }
    void TearDown() override {
        // Both singletons are deleted so that the next test creates them afresh.
        CContextHelpManager::DeleteInstance();
        CResourceManager::DeleteInstance();
    }

    // Loads the spot colours (none when empty is set) and makes the dialog of view for plate.
    std::unique_ptr<CCreateParameterDialog> Make(View view, const std::string& source, int plate = PLATE_C,
                                                 bool empty = false) {
        // A fresh list on each call; when empty is set it is never initialised, so the dialog has
        // no colours to offer.
        spotColors = std::make_unique<CSpotColor>();
        if (!empty) {
            EXPECT_EQ(spotColors->Initialize(data.Folder().c_str()), CSpotColor::LOADED);
        }
        std::unique_ptr<CCreateParameterDialog> dialog;
        switch (view) {
        case View::Create:
            dialog = std::make_unique<CCreateParameterDialog>();
            break;
        case View::Edit:
            dialog = std::make_unique<CEditParameterDialog>();
            break;
        case View::Reference:
            dialog = std::make_unique<CReferenceParameterDialog>();
            break;
        }
        // The source is converted to cp932 first, and SetParameter must accept it for the case to
        // be meaningful.
        EXPECT_TRUE(dialog->SetParameter(kJapanese, plate, Sjis(source.c_str()).c_str(), spotColors.get()));
        return dialog;
    }

    // Runs dialog with script as the user and answers how it ended.
    INT_PTR Run(CCreateParameterDialog& dialog, const Script& script) {
        // The script is registered before DoModal, because DoModal does not return until the
        // script has closed the dialog.
        ui.OnDialog(IDD_PARAMETER, script);
        return dialog.DoModal();
    }

    spottest::TempFolder data;
    std::unique_ptr<CSpotColor> spotColors;
};

// What the user sees of the dialog at one moment.
struct Look {
    int colorSpace = -1;
    bool colorSpaceEnabled = false;
    bool cmykEnabled = false; // labels, edits and up-downs alike
    bool destinationEnabled = false;
    bool okEnabled = false;
    std::string sample; // "#rrggbb" as drawn, empty while hidden
    std::string cmyk;   // the four edits, "C M Y K"
    std::string destination;

    // Defaulted comparison compares every field in declaration order, which is also the order the
    // test tables use for their Look initialisers.
    bool operator==(const Look&) const = default;
};

// Lets gtest print a mismatching Look in one line; "+" means enabled and "-" disabled.
std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << "space " << l.colorSpace << (l.colorSpaceEnabled ? "+" : "-") << " cmyk "
               << (l.cmykEnabled ? "+" : "-") << " dest " << (l.destinationEnabled ? "+" : "-") << " ok "
               << (l.okEnabled ? "+" : "-") << " sample [" << l.sample << "]"
               << " [" << l.cmyk << "] [" << l.destination << "]";
}

Look LookOf(hv::ui::ScriptedWindow& w) {
    auto enabled = [&](int id) { return ::IsWindowEnabled(w.Item(id)) != FALSE; };
    Look l;
    // Index 0 is the CMYK colour space and index 1 is the spot colour space in every expected
    // Look.
    l.colorSpace = static_cast<CComboBox*>(w.Wnd(IDC_COLOR_SPACE))->GetCurSel();
    l.colorSpaceEnabled = enabled(IDC_COLOR_SPACE);
    const int cmykIds[] = {IDC_LABEL_C, IDC_EDIT_C, IDC_SPIN_C, IDC_LABEL_M, IDC_EDIT_M, IDC_SPIN_M,
                           IDC_LABEL_Y, IDC_EDIT_Y, IDC_SPIN_Y, IDC_LABEL_K, IDC_EDIT_K, IDC_SPIN_K};
    int on = 0;
    for (int id : cmykIds)
        on += enabled(id) ? 1 : 0;
    // The twelve CMYK controls must switch together; a mixed state is reported, and then counts as
    // enabled.
    EXPECT_TRUE(on == 0 || on == int(std::size(cmykIds))) << "some CMYK editors enabled, some not";
    l.cmykEnabled = on > 0;
    l.destinationEnabled = enabled(IDC_DESTINATION);
    l.okEnabled = enabled(IDOK);
    // The sample is read only while it is visible, and formatted from the same rounding as the
    // control, so "#rrggbb" matches what was drawn.
    if (::IsWindowVisible(w.Item(IDC_SAMPLE))) {
        const auto* sample = static_cast<CSampleColor*>(w.Wnd(IDC_SAMPLE));
        const COLORREF colour = colorsubst::ToColorRef(sample->m_r, sample->m_g, sample->m_b);
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
        l.sample = text;
    }
    l.cmyk = w.TextUtf8(IDC_EDIT_C) + " " + w.TextUtf8(IDC_EDIT_M) + " " + w.TextUtf8(IDC_EDIT_Y) + " " +
             w.TextUtf8(IDC_EDIT_K);
    l.destination = w.TextUtf8(IDC_DESTINATION);
    return l;
}

// The samples of the three spot colours: each channel 255 x (1 - min(1, ink + K)), rounded.
const char* const kRed = "#ff0000";
const char* const kBlue = "#0000ff";
// Gold is C0 M20 Y80 K0: red 255, green 255 x 0.8 = 204 (cc), blue 255 x 0.2 = 51 (33).
const char* const kGold = "#ffcc33";

// The caption comes back in cp932 and is converted to UTF-8 for comparison with the table.
std::string Caption(hv::ui::ScriptedWindow& w) {
    char text[256] = {};
    ::GetWindowText(w.Handle(), text, int(sizeof text));
    return cp932::ToUtf8(text);
}

// Plates 0 to 3 get their own letter in the caption; 4 and -1 both fall back to the CMYK caption.
// Cancelling at once never reports a change.
TEST_F(PlateDialogTest, CaptionNamesThePlateAndAnyOtherNumberGetsTheGeneralCaption) {
    const struct {
        int plate;
        const char* caption;
    } kCases[] = {
        {PLATE_C, "C版置換・編集"}, {PLATE_M, "M版置換・編集"}, {PLATE_Y, "Y版置換・編集"},
        {PLATE_K, "K版置換・編集"}, {4, "CMYK版置換・編集"},    {-1, "CMYK版置換・編集"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.plate);
        auto dialog = Make(View::Create, "", c.plate);
        std::string caption;
        EXPECT_EQ(Run(*dialog,
                      [&](hv::ui::ScriptedWindow& w) {
                          caption = Caption(w);
                          w.Click(IDCANCEL);
                      }),
                  IDCANCEL);
        EXPECT_EQ(caption, c.caption);
        EXPECT_FALSE(dialog->IsChanged());
    }
}

// The CMYK entry "=c10 k100" is accepted in lower case with spaces, and its sample is black
// because K is 100. "=Y30" gives blue 255 x 0.7 = 178.5, rounded to 179 (b3). A CMYK entry still
// shows the first spot colour, Red, as its destination, and an unknown spot name hides the sample.
TEST_F(PlateDialogTest, EachViewOpensWithTheEditorsOfItsEntry) {
    const struct {
        const char* name;
        View view;
        const char* source;
        bool noSpotColors;
        Look expected;
    } kCases[] = {
        {"create", View::Create, "", false, {1, true, false, true, true, kRed, "0 0 0 0", "Red"}},
        {"create without spot colours", View::Create, "", true, {1, true, false, true, true, "", "0 0 0 0", ""}},
        {"edit CMYK", View::Edit, "=c10 k100", false, {0, true, true, false, true, "#000000", "10 0 0 100", "Red"}},
        {"edit known spot", View::Edit, "Blue", false, {1, true, false, true, true, kBlue, "0 0 0 0", "Blue"}},
        {"edit unknown spot", View::Edit, "Green", false, {1, true, false, true, true, "", "0 0 0 0", "Green"}},
        {"edit empty spot name", View::Edit, "", false, {1, true, false, true, true, "", "0 0 0 0", ""}},
        // The reference view opens the editors of the entry's kind; colour space and OK stay closed.
        {"reference CMYK",
         View::Reference,
         "=Y30",
         false,
         {0, false, true, false, false, "#ffffb3", "0 0 30 0", "Red"}},
        {"reference spot", View::Reference, "Gold", false, {1, false, false, true, false, kGold, "0 0 0 0", "Gold"}},
        {"reference unknown spot",
         View::Reference,
         "Green",
         false,
         {1, false, false, true, false, "", "0 0 0 0", "Green"}},
    };
    // Every case opens and cancels, so only the opening state is compared.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto dialog = Make(c.view, c.source, PLATE_C, c.noSpotColors);
        Look look;
        EXPECT_EQ(Run(*dialog,
                      [&](hv::ui::ScriptedWindow& w) {
                          look = LookOf(w);
                          w.Click(IDCANCEL);
                      }),
                  IDCANCEL);
        EXPECT_EQ(look, c.expected);
        EXPECT_FALSE(dialog->IsChanged());
    }
}

// The trace from a new entry runs as follows. Switching to CMYK shows a white sample. Entering M
// 40 gives green 255 x 0.6 = 153 (99). Switching back to spot disables the edits but keeps their
// text. An unknown name hides the sample, and list index 2 selects Gold.
TEST_F(PlateDialogTest, ColourSpaceAndEditsSwitchTheEditorsAndTheSample) {
    auto dialog = Make(View::Create, "");
    std::vector<Look> looks;
    Run(*dialog, [&](hv::ui::ScriptedWindow& w) {
        w.Select(IDC_COLOR_SPACE, COLOR_SPACE_CMYK);
        looks.push_back(LookOf(w));
        w.SetText(IDC_EDIT_M, "40");
        looks.push_back(LookOf(w));
        w.Select(IDC_COLOR_SPACE, COLOR_SPACE_SPOT);
        looks.push_back(LookOf(w));
        w.SetText(IDC_DESTINATION, "Nothing");
        looks.push_back(LookOf(w));
        w.Select(IDC_DESTINATION, 2);
        looks.push_back(LookOf(w));
        w.Click(IDCANCEL);
    });
    const std::vector<Look> expected = {
        {0, true, true, false, true, "#ffffff", "0 0 0 0", "Red"},
        {0, true, true, false, true, "#ff99ff", "0 40 0 0", "Red"},
        {1, true, false, true, true, kRed, "0 40 0 0", "Red"},
        {1, true, false, true, true, "", "0 40 0 0", "Nothing"},
        {1, true, false, true, true, kGold, "0 40 0 0", "Gold"},
    };
    EXPECT_EQ(looks, expected);
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

// A change is reported only for a different result. Retyping the same CMYK value, or going to CMYK
// and back to the same spot colour, reports none. Changing only the case of a spot name does count
// as a change. CMYK results are written out in full, as "=C..M..Y..K..".
TEST_F(PlateDialogTest, OkTakesTheEditorsAsTheOneEntryAndReportsAChangeOnlyForANewDestination) {
    const std::string name127 = Repeat(Sjis("色"), 127);
    const struct {
        const char* name;
        View view;
        const char* source;
        Script actions;
        bool changed;
        std::string result;
    } kCases[] = {
        {"create, first spot colour", View::Create, "", nullptr, true, "Red"},
        {"create, CMYK", View::Create, "",
         [](auto& w) {
             w.Select(IDC_COLOR_SPACE, COLOR_SPACE_CMYK);
             w.SetText(IDC_EDIT_C, "50");
             w.SetText(IDC_EDIT_K, "100");
         },
         true, "=C50M0Y0K100"},
        {"create, a name that is no spot colour", View::Create, "", [](auto& w) { w.SetText(IDC_DESTINATION, "Mine"); },
         true, "Mine"},
        {"create, 127 double-byte characters", View::Create, "",
         [&](auto& w) { w.SetText(IDC_DESTINATION, Utf8(name127.c_str())); }, true, name127},
        {"edit, the same CMYK", View::Edit, "=C10M0Y0K0", nullptr, false, "=C10M0Y0K0"},
        {"edit, the same CMYK typed again", View::Edit, "=C10",
         [](auto& w) {
             w.SetText(IDC_EDIT_C, "9");
             w.SetText(IDC_EDIT_C, "10");
         },
         false, "=C10M0Y0K0"},
        {"edit, another CMYK", View::Edit, "=C10", [](auto& w) { w.SetText(IDC_EDIT_Y, "5"); }, true, "=C10M0Y5K0"},
        {"edit, the same name in another case", View::Edit, "Blue", [](auto& w) { w.SetText(IDC_DESTINATION, "blue"); },
         true, "blue"},
        {"edit, unknown name kept", View::Edit, "Green", nullptr, false, "Green"},
        {"edit, to CMYK and back to the spot colour", View::Edit, "Blue",
         [](auto& w) {
             w.Select(IDC_COLOR_SPACE, COLOR_SPACE_CMYK);
             w.SetText(IDC_EDIT_K, "100");
             w.Select(IDC_COLOR_SPACE, COLOR_SPACE_SPOT);
         },
         false, "Blue"},
        {"edit, spot colour to CMYK", View::Edit, "Blue", [](auto& w) { w.Select(IDC_COLOR_SPACE, COLOR_SPACE_CMYK); },
         true, "=C0M0Y0K0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto dialog = Make(c.view, c.source);
        EXPECT_EQ(Run(*dialog,
                      [&](hv::ui::ScriptedWindow& w) {
                          if (c.actions)
                              c.actions(w);
                          w.Click(IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(bool(dialog->IsChanged()), c.changed);
        // OK always leaves exactly one entry, whichever view and kind.
        EXPECT_EQ(dialog->GetEntries().GetCount(), 1);
        EXPECT_EQ(dialog->GetResultText(), c.result.c_str());
        EXPECT_TRUE(ui.MessageBoxes().empty());
    }
}

// The 128-character case fits the field's 254 bytes but exceeds the 127-character name limit, so
// only OK catches it. In every case, the refused OK leaves the dialog open, moves focus to the
// faulty editor, and keeps the result "Gold" unchanged.
TEST_F(PlateDialogTest, RefusedOkWarnsFocusesTheFaultyEditorAndKeepsTheDialogOpen) {
    const struct {
        const char* name;
        Script actions;
        std::vector<std::string> warnings;
        int focus;
    } kCases[] = {
        {"empty name",
         [](auto& w) { w.SetText(IDC_DESTINATION, ""); },
         {"使用できない特色名が指定されています。リストから有効な特色名を選択ください。"},
         IDC_DESTINATION},
        {"forbidden character",
         [](auto& w) { w.SetText(IDC_DESTINATION, "A=B"); },
         {"特色名には、\"/[](){}<>=,\"は使用できません。"},
         IDC_DESTINATION},
        // The field takes 254 bytes: 128 characters fit only when they are single-byte ones.
        {"128 characters",
         [](auto& w) { w.SetText(IDC_DESTINATION, Repeat("A", 128)); },
         {"特色名は127文字以下で入力してください。"},
         IDC_DESTINATION},
        // The edit warns when the third digit arrives, and OK warns again.
        {"M of 101",
         [](auto& w) {
             w.Select(IDC_COLOR_SPACE, COLOR_SPACE_CMYK);
             w.SetText(IDC_EDIT_M, "101");
         },
         {"CMYKの値は0～100を設定してください。", "CMYKの値は0～100を設定してください。"},
         IDC_EDIT_M},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The fixture's driver keeps message boxes from earlier loop cases, so only those recorded
        // after this index belong to the current case.
        const std::size_t before = ui.MessageBoxes().size();
        auto dialog = Make(View::Edit, "Gold");
        HWND focusAfterOk = nullptr, expectedFocus = nullptr;
        bool stillOpen = false;
        ui.OnDialog(IDD_PARAMETER, [&](hv::ui::ScriptedWindow& w) {
            c.actions(w);
            w.Click(IDOK);
            // Focus is read right after the refused OK, before the Cancel click can move it.
            focusAfterOk = ::GetFocus();
            expectedFocus = w.Item(c.focus);
            stillOpen = ::IsWindowVisible(w.Handle()) != FALSE;
            w.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(focusAfterOk, expectedFocus);
        std::vector<std::string> warnings;
        for (std::size_t i = before; i < ui.MessageBoxes().size(); ++i) {
            const auto& box = ui.MessageBoxes()[i];
            warnings.push_back(box.TextUtf8());
            EXPECT_EQ(box.CaptionUtf8(), "警告");
            EXPECT_EQ(box.Icon(), UINT(MB_ICONWARNING));
        }
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_FALSE(dialog->IsChanged());
        EXPECT_EQ(dialog->GetResultText(), "Gold");
    }
}

// The refused editor, the colour space combo and OK are disabled, and the driver throws
// DriverError when asked to act on them; Enter does not close the dialog either. For the CMYK
// case, C100 M20 Y30 K0 gives red 0, green 204 (cc) and blue 178.5, rounded to 179 (b3).
TEST_F(PlateDialogTest, ReferenceViewLetsTheUserTryTheEntrysKindButEndsOnlyWithCancel) {
    // A CMYK entry: the four edits take values and the sample follows; a spot entry: the destination
    // combo takes another colour. Colour space and OK stay closed either way.
    const struct {
        const char* source;
        std::function<void(hv::ui::ScriptedWindow&)> tryIt;
        const char* sample;
        int refusedEditor;
    } kCases[] = {
        {"=C10M20Y30K40",
         [](hv::ui::ScriptedWindow& w) {
             w.SetText(IDC_EDIT_C, "100");
             w.SetText(IDC_EDIT_K, "0");
         },
         "#00ccb3", IDC_DESTINATION},
        {"Gold", [](hv::ui::ScriptedWindow& w) { w.Select(IDC_DESTINATION, 1); }, kBlue, IDC_EDIT_C},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        auto dialog = Make(View::Reference, c.source);
        std::string sample;
        Run(*dialog, [&](hv::ui::ScriptedWindow& w) {
            c.tryIt(w);
            sample = LookOf(w).sample;
            EXPECT_THROW(w.SetText(c.refusedEditor, "5"), hv::ui::DriverError);
            EXPECT_THROW(w.Select(IDC_COLOR_SPACE, COLOR_SPACE_SPOT), hv::ui::DriverError);
            EXPECT_THROW(w.Click(IDOK), hv::ui::DriverError);
            w.Enter();
            w.Click(IDCANCEL);
        });
        EXPECT_EQ(sample, c.sample);
        EXPECT_FALSE(dialog->IsChanged());
        // Whatever the user tried, the entry keeps its source text.
        EXPECT_EQ(dialog->GetResultText(), c.source);
    }
}

TEST_F(PlateDialogTest, HelpOnAControlShowsItsTopicFromThePlateLibrarysHelpFile) {
    auto dialog = Make(View::Create, "");
    Run(*dialog, [&](hv::ui::ScriptedWindow& w) {
        // IDC_EDIT_K is cast so that all three elements of the list have type int.
        for (int id : {int(IDC_EDIT_K), IDOK, IDCANCEL}) {
            HELPINFO info;
            info.iContextType = HELPINFO_WINDOW;
            info.iCtrlId = id;
            // WM_HELP is sent as a window help request for each control, the way F1 on that
            // control asks for help.
            info.hItemHandle = w.Item(id);
            ::SendMessage(w.Handle(), WM_HELP, 0, LPARAM(&info));
        }
        w.Click(IDCANCEL);
    });
    std::vector<ULONG_PTR> topics;
    for (const auto& help : ui.HelpRequests()) {
        topics.push_back(help.topic);
        EXPECT_NE(help.fileUtf8.find("HV_CMYKPlateSubstUIJPN.HLP"), std::string::npos) << help.fileUtf8;
    }
    // Each control maps to its own topic in the plate library's help file, in the order the
    // requests were sent.
    EXPECT_EQ(topics, (std::vector<ULONG_PTR>{5201, 5202, 5203}));
}

} // namespace
