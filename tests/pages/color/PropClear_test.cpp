/*
 * Tests the clear-toner page the same way: seed the working record, build the sheet, drive
 * scripted windows through DoModal, then read the record. The cases cover how each key maps to a
 * list, radio group, box or edit and back, how enabling follows the use box and the type group,
 * how the position buttons and list keep in step, the mutual exclusion with the simulation, what
 * greyscale hides, and the two edit buttons backed by outside dialog libraries found beside the
 * program path. ClearDialogButtons loads the library doubles and reads through State() what the
 * page's calls left there; TearDown empties the program path so no later test finds those
 * libraries.
 */
#include "pages/color/PropClear.h"
#include "platform/base/module.h"
#include "resources/VarnexPages_Clear.h"
#include "tests/pages/color/doubles/OutsideDialogDouble.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class ClearPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropClear>(SheetPageSlot::Clear, ShippedItems(42), "クリア加工");
        SetValue("CL_CMODE", "1");
        // Simulation off, so ticking the use box raises no question unless a test turns the
        // simulation on.
        SetValue("OT_2CPSM", "0");
        SetOptionValueText(&defaults, "0", "OT_2CPSM", 1);
        SetOptionValueText(&defaults, "0", "OUT_UCT", 1);
    }
    void TearDown() override {
        hv::SetProgramPathForTesting("");
        PageTest::TearDown();
    }
    // Also of a hidden control.
    static HWND Control(hv::ui::ScriptedWindow& w, int id) {
        // The RIP type control's parent is the page's dialog; GetDlgItem on that parent reaches a
        // control whether it is shown or hidden.
        return ::GetDlgItem(::GetParent(w.Item(IDC_CLEAR_RIP_TYPE)), id);
    }
    // Window text is CP932; it is converted to UTF-8 to compare with the literals here.
    static std::string Text(hv::ui::ScriptedWindow& w, int id) {
        char buffer[1024] = {};
        ::GetWindowText(Control(w, id), buffer, int(sizeof(buffer)));
        return cp932::ToUtf8(buffer);
    }
    // The ticked button of a radio group given by its buttons; -1 when none.
    static int Ticked(hv::ui::ScriptedWindow& w, std::initializer_list<int> group) {
        int index = 0;
        for (int id : group) {
            if (w.Check(id) == BST_CHECKED)
                return index;
            ++index;
        }
        return -1;
    }
    static int TypeShown(hv::ui::ScriptedWindow& w) {
        return Ticked(w, {IDC_CLEAR_TYPE_PATTERN, IDC_CLEAR_TYPE_PHOTOS, IDC_CLEAR_TYPE_COLORS, IDC_CLEAR_TYPE_PLATES,
                          IDC_CLEAR_TYPE_COLORED});
    }
    // The buttons are given in the position list's order, so index 3 is lower right and 4 centre
    // in both.
    static int PositionButtonShown(hv::ui::ScriptedWindow& w) {
        return Ticked(w, {IDC_CLEAR_POS_UPPER_LEFT, IDC_CLEAR_POS_UPPER_RIGHT, IDC_CLEAR_POS_LOWER_LEFT,
                          IDC_CLEAR_POS_LOWER_RIGHT, IDC_CLEAR_POS_CENTRE});
    }
};

struct ClearCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // a list (its selection), a radio group's first button (the ticked one), a box, an edit
    // The expected selection index, ticked index or check state; an edit has none.
    int shown;
    const char* stored;
    const char* shownText = nullptr; // an edit's text, or a list's selected text
    bool deselect = false;           // the list loses its selection before OK
};

class ClearValues : public ClearPageTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearValues, RecordToControlToRecord) {
    const ClearCase c = GetParam();
    // Use on, so the other controls are enabled and show their values.
    SetValue("OUT_UCT", "1");
    SetValue(c.key, c.recordValue);
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND control = w.Item(c.control);
        char className[32] = {};
        ::GetClassName(control, className, int(sizeof className));
        const std::string kind = className;
        // -2 marks that no index applies, as for an edit; -1 is a real result, meaning no button
        // ticked or nothing selected.
        int shown = -2;
        // The two radio groups are Button controls too, so they are matched by their first button
        // before the class test.
        if (c.control == IDC_CLEAR_TYPE_PATTERN)
            shown = TypeShown(w);
        else if (c.control == IDC_CLEAR_AREA_NORMAL)
            shown = Ticked(w, {IDC_CLEAR_AREA_NORMAL, IDC_CLEAR_AREA_INVERTED, IDC_CLEAR_AREA_EMBOSSED});
        else if (kind == WC_COMBOBOX)
            shown = ComboSelection(control);
        else if (kind == WC_BUTTON)
            shown = w.Check(c.control);
        if (shown != -2) {
            EXPECT_EQ(shown, c.shown);
        }
        if (c.shownText) {
            // For a list the text of its selection is compared; for an edit, its own text.
            EXPECT_EQ(kind == WC_COMBOBOX ? ComboTextUtf8(control, ComboSelection(control)) : w.TextUtf8(c.control),
                      c.shownText);
        }
        // CB_SETCURSEL with -1 leaves the list with no selection before OK.
        if (c.deselect)
            ::SendMessage(control, CB_SETCURSEL, WPARAM(-1), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value(c.key), c.stored);
}

// Out-of-range and unspecified values fall back to the first entry: type 7 or -1 show and store 0,
// position 7 stores 0, and application 2 shows the first entry and stores 0. Patterns are numbered
// from 1 but listed from 0, so 5 is index 4 and -1 shows index 0 yet stores "1"; a deselected list
// stores "-1".
INSTANTIATE_TEST_SUITE_P(
    Cases, ClearValues,
    ::testing::Values(
        ClearCase{"use on", "OUT_UCT", "1", IDC_CLEAR_USE, 1, "1"},
        ClearCase{"application: clear toner only", "OUT_CPM", "1", IDC_CLEAR_APPLICATION, 1, "1", "クリアトナーのみ"},
        ClearCase{"application 2 is not offered", "OUT_CPM", "2", IDC_CLEAR_APPLICATION, 0, "0", "上塗り/置換"},
        ClearCase{"type: plates", "OUT_CPT", "3", IDC_CLEAR_TYPE_PATTERN, 3, "3"},
        ClearCase{"type beyond the group", "OUT_CPT", "7", IDC_CLEAR_TYPE_PATTERN, 0, "0"},
        ClearCase{"type not specified", "OUT_CPT", "-1", IDC_CLEAR_TYPE_PATTERN, 0, "0"},
        ClearCase{"pattern 5", "OUT_CPRP", "5", IDC_CLEAR_PATTERN, 4, "5", "ユーザー登録5"},
        ClearCase{"pattern not specified", "OUT_CPRP", "-1", IDC_CLEAR_PATTERN, 0, "1", "ユーザー登録1"},
        // Nothing selected stored the first pattern, 1.
        ClearCase{"pattern with nothing selected", "OUT_CPRP", "5", IDC_CLEAR_PATTERN, 4, "-1", nullptr, true},
        ClearCase{"position lower right", "OUT_CPPL", "3", IDC_CLEAR_POSITION, 3, "3", "右下"},
        ClearCase{"position beyond the list", "OUT_CPPL", "7", IDC_CLEAR_POSITION, 0, "0", "左上"},
        ClearCase{"tiling", "OUT_CPPT", "1", IDC_CLEAR_TILING, 1, "1"},
        ClearCase{"inverted pattern not specified", "OUT_CPPI", "-1", IDC_CLEAR_INVERT, 0, "0"},
        ClearCase{"spot plate", "OUT_CPPR_S", "1", IDC_CLEAR_SPOT_PLATE, 1, "1"},
        ClearCase{"K plate", "OUT_CPPR_K", "1", IDC_CLEAR_PLATE_K, 1, "1"},
        ClearCase{"coloured areas embossed", "OUT_CPNO", "2", IDC_CLEAR_AREA_NORMAL, 2, "2"},
        ClearCase{"emboss: speed", "OUT_CPEM", "1", IDC_CLEAR_EMBOSS, 1, "1", "プリント速度を優先する"},
        ClearCase{"coating colour", "OUT_CPSC", "DIC 80p,=R10G20B30", IDC_CLEAR_COLOR_SPEC, 0, "DIC 80p,=R10G20B30",
                  "DIC 80p,=R10G20B30"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Without clear toner nothing else may be set; each type makes its own options available.
TEST_F(ClearPageTest, EnabledStatesFollowUseAndType) {
    hv::SetProgramPathForTesting(DIALOG_DOUBLES_FOLDER "/HV_Varnex"); // both dialog libraries installed
    // Use off with type, spot plate and area all 0 gives each step below a known start.
    SetValue("OUT_UCT", "0");
    SetValue("OUT_CPT", "0");
    SetValue("OUT_CPPR_S", "0");
    SetValue("OUT_CPNO", "0");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // While use is off every control except the use box is disabled, the buttons of both
        // libraries included.
        const int all[] = {IDC_CLEAR_APPLICATION, IDC_CLEAR_TYPE_PATTERN,    IDC_CLEAR_TYPE_PLATES,
                           IDC_CLEAR_PATTERN,     IDC_CLEAR_POSITION,        IDC_CLEAR_POS_CENTRE,
                           IDC_CLEAR_TILING,      IDC_CLEAR_INVERT,          IDC_CLEAR_COLOR_SPEC,
                           IDC_CLEAR_PLATE_C,     IDC_CLEAR_SPOT_PLATE,      IDC_CLEAR_AREA_NORMAL,
                           IDC_CLEAR_EMBOSS,      IDC_CLEAR_SPOT_PLATE_TEXT, IDC_CLEAR_COLOR_SPEC_EDIT};
        for (int id : all)
            EXPECT_FALSE(w.IsEnabled(id)) << id;
        EXPECT_TRUE(w.IsEnabled(IDC_CLEAR_USE));

        // Steps run in order on one window and each builds on the last; a step lists only the
        // controls its click must enable or disable.
        struct Step {
            int click;
            std::vector<int> enabled;
            std::vector<int> disabled;
        } steps[] = {
            {IDC_CLEAR_USE,
             {IDC_CLEAR_APPLICATION, IDC_CLEAR_TYPE_PATTERN, IDC_CLEAR_TYPE_COLORED, IDC_CLEAR_PATTERN,
              IDC_CLEAR_POSITION, IDC_CLEAR_POS_LOWER_RIGHT, IDC_CLEAR_TILING, IDC_CLEAR_INVERT},
             {IDC_CLEAR_COLOR_SPEC, IDC_CLEAR_PLATE_C, IDC_CLEAR_SPOT_PLATE, IDC_CLEAR_AREA_NORMAL, IDC_CLEAR_EMBOSS}},
            {IDC_CLEAR_TYPE_COLORS,
             {IDC_CLEAR_COLOR_SPEC, IDC_CLEAR_COLOR_SPEC_EDIT},
             {IDC_CLEAR_PATTERN, IDC_CLEAR_TILING, IDC_CLEAR_PLATE_K}},
            {IDC_CLEAR_TYPE_PLATES,
             {IDC_CLEAR_PLATE_C, IDC_CLEAR_PLATE_M, IDC_CLEAR_PLATE_Y, IDC_CLEAR_PLATE_K, IDC_CLEAR_SPOT_PLATE},
             {IDC_CLEAR_SPOT_PLATE_TEXT, IDC_CLEAR_SPOT_PLATE_EDIT, IDC_CLEAR_COLOR_SPEC}},
            {IDC_CLEAR_SPOT_PLATE, {IDC_CLEAR_SPOT_PLATE_TEXT, IDC_CLEAR_SPOT_PLATE_EDIT}, {}},
            {IDC_CLEAR_TYPE_COLORED,
             {IDC_CLEAR_AREA_NORMAL, IDC_CLEAR_AREA_EMBOSSED},
             {IDC_CLEAR_EMBOSS, IDC_CLEAR_SPOT_PLATE, IDC_CLEAR_SPOT_PLATE_TEXT}},
            {IDC_CLEAR_AREA_EMBOSSED, {IDC_CLEAR_EMBOSS}, {}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.click);
            // For example, clicking plates enables the plate boxes but leaves the spot text
            // disabled until the next step ticks the spot box.
            w.Click(step.click);
            for (int id : step.enabled)
                EXPECT_TRUE(w.IsEnabled(id)) << id;
            for (int id : step.disabled)
                EXPECT_FALSE(w.IsEnabled(id)) << id;
        }
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // The last clicks reach the record: the coloured type is 4, the spot plate 1, and the embossed
    // area 2.
    EXPECT_EQ(Value("OUT_UCT"), "1");
    EXPECT_EQ(Value("OUT_CPT"), "4");
    EXPECT_EQ(Value("OUT_CPPR_S"), "1");
    EXPECT_EQ(Value("OUT_CPNO"), "2");
}

// The position buttons and the position list show one position: a button click selects its entry,
// an entry chosen in the list ticks its button and clears the one before.
TEST_F(ClearPageTest, PositionButtonsAndListInStep) {
    // Position "1" starts with the upper right button ticked.
    SetValue("OUT_UCT", "1");
    SetValue("OUT_CPT", "0");
    SetValue("OUT_CPPL", "1");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(PositionButtonShown(w), 1);
        // Clicking lower right selects the same index, 3, in the list.
        w.Click(IDC_CLEAR_POS_LOWER_RIGHT);
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_CLEAR_POSITION), w.Selection(IDC_CLEAR_POSITION)), "右下");
        EXPECT_EQ(PositionButtonShown(w), 3);
        // Choosing centre in the list ticks button 4 and unticks lower right, and the page's own
        // index agrees.
        w.SelectText(IDC_CLEAR_POSITION, "中央");
        EXPECT_EQ(PositionButtonShown(w), 4);
        EXPECT_EQ(w.Check(IDC_CLEAR_POS_LOWER_RIGHT), BST_UNCHECKED);
        EXPECT_EQ(PageOf<CPropClear>(*sheet)->GetPositionButtonIndex(), 4);
        // The last button click decides the stored position, 0.
        w.Click(IDC_CLEAR_POS_UPPER_LEFT);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_CPPL"), "0");
}

// Clear toner and two-colour press simulation exclude each other: ticking the use box while the
// simulation is on asks; OK turns the simulation off, Cancel clears the box again. A pair made on the
// other page is caught when this page is left, and Cancel keeps the user here.
TEST_F(ClearPageTest, ConflictWithTheSimulation) {
    struct Case {
        int answer;
        int shown;
        const char* storedUse;
        const char* storedSimulation;
    } cases[] = {{IDOK, 1, "1", "0"}, {IDCANCEL, 0, "0", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetValue("OUT_UCT", "0");
        SetValue("OT_2CPSM", "1");
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.AnswerMessageBox(c.answer);
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            // The click and the check of its outcome share one script here.
            w.Click(IDC_CLEAR_USE);
            EXPECT_EQ(w.Check(IDC_CLEAR_USE), c.shown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
        // The message contains the same title given to UsePage in SetUp.
        EXPECT_NE(ui.MessageBoxes()[before].TextUtf8().find("クリア加工"), std::string::npos);
        EXPECT_EQ(Value("OUT_UCT"), c.storedUse);
        EXPECT_EQ(Value("OT_2CPSM"), c.storedSimulation);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Both on from the start: the first leave asks and Cancel keeps this page with the use box
// cleared, and the second leave passes without asking.
TEST_F(ClearPageTest, LeavingWithBothOnAsks) {
    SetValue("OUT_UCT", "1");
    SetValue("OT_2CPSM", "1");
    auto sheet = MakeSheet();
    ui.AnswerMessageBox(IDCANCEL);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        LeavePage(w);
        EXPECT_EQ(sheet->GetActivePage(), PageOf<CPropClear>(*sheet));
        EXPECT_EQ(w.Check(IDC_CLEAR_USE), 0);
        LeavePage(w);
        EXPECT_NE(sheet->GetActivePage(), PageOf<CPropClear>(*sheet));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
    // Only the use box is turned off; the simulation keeps its "1".
    EXPECT_EQ(Value("OUT_UCT"), "0");
    EXPECT_EQ(Value("OT_2CPSM"), "1");
}

// The colour-mode line names the current mode; in greyscale only the notice shows, and the line
// keeps the last colour mode's name.
TEST_F(ClearPageTest, ColourModeLineAndGreyscaleNotice) {
    // Colour mode "3" is the mode the line is expected to name.
    SetValue("CL_CMODE", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(Text(w, IDC_CLEAR_COLOR_MODE), "選択されているカラーモード：フルカラー2(RGB/CMYK)");
        // The notice already holds its text while hidden; Text reads hidden controls too.
        EXPECT_EQ(Text(w, IDC_CLEAR_GRAYSCALE_NOTICE),
                  "選択されているカラーモード：グレースケール(K)のときには\n設定できるオプションはありません。");
        EXPECT_TRUE(w.IsVisible(IDC_CLEAR_USE));
        EXPECT_FALSE(w.IsVisible(IDC_CLEAR_GRAYSCALE_NOTICE));
        // The page is left first, then the mode changes on the sheet and in the working record,
        // and row 0 of the page list brings the page back under greyscale.
        LeavePage(w);
        sheet->SetColorMode(0);
        SetOptionValueText(sheet->GetWorkingRecord(), "0", "CL_CMODE", 1);
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_TRUE(w.IsVisible(IDC_CLEAR_GRAYSCALE_NOTICE));
        for (int id :
             {IDC_CLEAR_COLOR_MODE, IDC_CLEAR_USE, IDC_CLEAR_WARNING, IDC_CLEAR_TYPE_PATTERN, IDC_CLEAR_EMBOSS})
            EXPECT_FALSE(w.IsVisible(id)) << id;
        // The hidden colour-mode line still holds the earlier mode's name.
        EXPECT_EQ(Text(w, IDC_CLEAR_COLOR_MODE), "選択されているカラーモード：フルカラー2(RGB/CMYK)");
        // The RIP type stays visible in greyscale.
        EXPECT_TRUE(w.IsVisible(IDC_CLEAR_RIP_TYPE));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

// The shipped row shows the marker; the use box stands at its right.
TEST_F(ClearPageTest, WarningMarkerBesideTheUseBox) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(w.IsVisible(IDC_CLEAR_WARNING));
        EXPECT_NE(::SendMessage(w.Item(IDC_CLEAR_WARNING), STM_GETICON, 0, 0), 0);
        RECT marker{}, box{};
        ::GetWindowRect(w.Item(IDC_CLEAR_WARNING), &marker);
        ::GetWindowRect(w.Item(IDC_CLEAR_USE), &box);
        // The marker's right edge meets the box's left edge with no gap.
        EXPECT_EQ(box.left, marker.right);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The two "編集..." buttons open the outside libraries' dialogs on their edits; what a dialog
// answers reaches the record when the page stores. Without the library the button does nothing.
class ClearDialogButtons : public ClearPageTest {
protected:
    void SetUp() override {
        ClearPageTest::SetUp();
        // Use on, so both edit rows can be enabled.
        SetValue("OUT_UCT", "1");
        // ASSERT ends SetUp if a double gives no state, before that state is dereferenced below.
        ASSERT_NE(plate.State(), nullptr);
        ASSERT_NE(coating.State(), nullptr);
        *plate.State() = {};
        *coating.State() = {};
    }
    // The same reply as the press simulation page's helper: result 0, changed 1, the text plus
    // terminator, length counting it.
    static void Answer(DialogLibraryDoubleState& state, const std::string& text) {
        state.result = 0;
        state.changed = 1;
        std::copy(text.begin(), text.end(), state.answer);
        state.answer[text.size()] = 0;
        state.answerLength = text.size() + 1;
    }
    // Tests point the program path into this folder so the page loads these same libraries and the
    // doubles' states show its calls.
    OutsideDialogDouble plate{DIALOG_DOUBLES_FOLDER "/libHV_CTPlateSubstUI.so"};
    OutsideDialogDouble coating{DIALOG_DOUBLES_FOLDER "/libHV_CTCoatingColorSetupUI.so"};
};

TEST_F(ClearDialogButtons, EachButtonEditsItsText) {
    // Both libraries lie beside the program path, so both buttons are available.
    hv::SetProgramPathForTesting(DIALOG_DOUBLES_FOLDER "/HV_Varnex");
    // Type "2" enables the colour spec edit and its button.
    SetValue("OUT_CPT", "2");
    SetValue("OUT_CPSC", "DIC 80p");
    SetValue("OUT_CPPRS_SS", "TOYO 0001");
    Answer(*coating.State(), "=R10G20B30");
    Answer(*plate.State(), "DIC 27");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_CLEAR_COLOR_SPEC_EDIT);
        EXPECT_EQ(w.TextUtf8(IDC_CLEAR_COLOR_SPEC), "=R10G20B30");
        // Switching to plates and ticking the spot box enables the spot plate's button.
        w.Click(IDC_CLEAR_TYPE_PLATES);
        w.Click(IDC_CLEAR_SPOT_PLATE);
        w.Click(IDC_CLEAR_SPOT_PLATE_EDIT);
        EXPECT_EQ(w.TextUtf8(IDC_CLEAR_SPOT_PLATE_TEXT), "DIC 27");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Each dialog received the record's text as it stood before the answers.
    EXPECT_STREQ(coating.State()->text, "DIC 80p");
    EXPECT_STREQ(plate.State()->text, "TOYO 0001");
    EXPECT_EQ(coating.State()->displayCalls, 1);
    EXPECT_EQ(plate.State()->displayCalls, 1);
    // The answers reach the record through the page's store on OK.
    EXPECT_EQ(Value("OUT_CPSC"), "=R10G20B30");
    EXPECT_EQ(Value("OUT_CPPRS_SS"), "DIC 27");
}

// A button whose library is not installed beside the program is greyed and opens nothing; one whose
// library is there but lacks its entry point stays available and, pressed, changes nothing and says
// nothing.
struct LibraryButtonCase {
    const char* what;
    const char* folder; // the program's folder; nullptr: an empty one
    int button;
    int edit;
    bool enabled;
    const char* textAfter; // the edit's text after a press; nullptr: the button is not pressed
};

class LibraryButtons : public ClearDialogButtons, public ::testing::WithParamInterface<LibraryButtonCase> {};

TEST_P(LibraryButtons, GreyedWithoutTheirLibrary) {
    const LibraryButtonCase& c = GetParam();
    hv::testing::TempFolder empty(false);
    // A null folder uses the empty temporary folder, which holds no library.
    const std::string folder = c.folder ? c.folder : empty.Path();
    hv::SetProgramPathForTesting((folder + "/HV_Varnex").c_str());
    // Type "2" for the coating button, and "3" with the spot plate ticked for the plate button, so
    // the case's edit is enabled.
    SetValue("OUT_CPT", c.button == IDC_CLEAR_COLOR_SPEC_EDIT ? "2" : "3");
    SetValue("OUT_CPPR_S", "1");
    SetValue("OUT_CPSC", "DIC 80p");
    SetValue("OUT_CPPRS_SS", "TOYO 0001");
    Answer(*coating.State(), "=R10G20B30");
    Answer(*plate.State(), "DIC 27");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.IsEnabled(c.button), c.enabled);
        EXPECT_TRUE(w.IsEnabled(c.edit)); // the text can still be typed
        if (c.textAfter) {
            w.Click(c.button);
            EXPECT_EQ(w.TextUtf8(c.edit), c.textAfter);
        }
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // No case shows a message, including the library without its entry point.
    EXPECT_TRUE(ui.MessageBoxes().empty());
    // A greyed button must not have opened either dialog.
    if (!c.enabled) {
        EXPECT_EQ(coating.State()->displayCalls + plate.State()->displayCalls, 0);
    }
}

// In the folder whose plate library lacks its entry point, the plate button stays enabled and its
// text keeps the record's value, while the coating button is greyed because its library is not
// there.
INSTANTIATE_TEST_SUITE_P(
    ClearDialogButtons, LibraryButtons,
    ::testing::Values(LibraryButtonCase{"coating library absent", nullptr, IDC_CLEAR_COLOR_SPEC_EDIT,
                                        IDC_CLEAR_COLOR_SPEC, false, nullptr},
                      LibraryButtonCase{"plate library absent", nullptr, IDC_CLEAR_SPOT_PLATE_EDIT,
                                        IDC_CLEAR_SPOT_PLATE_TEXT, false, nullptr},
                      LibraryButtonCase{"coating library installed", DIALOG_DOUBLES_FOLDER, IDC_CLEAR_COLOR_SPEC_EDIT,
                                        IDC_CLEAR_COLOR_SPEC, true, "=R10G20B30"},
                      LibraryButtonCase{"plate library installed", DIALOG_DOUBLES_FOLDER, IDC_CLEAR_SPOT_PLATE_EDIT,
                                        IDC_CLEAR_SPOT_PLATE_TEXT, true, "DIC 27"},
                      LibraryButtonCase{"plate library without its entry point", DIALOG_DOUBLES_WITHOUT_ENTRY_FOLDER,
                                        IDC_CLEAR_SPOT_PLATE_EDIT, IDC_CLEAR_SPOT_PLATE_TEXT, true, "TOYO 0001"},
                      LibraryButtonCase{"only the other library installed", DIALOG_DOUBLES_WITHOUT_ENTRY_FOLDER,
                                        IDC_CLEAR_COLOR_SPEC_EDIT, IDC_CLEAR_COLOR_SPEC, false, nullptr}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A dialog's text longer than the field is refused with the limit message before anything is
// stored, and the user stays on the page; the record keeps its text.
TEST_F(ClearDialogButtons, ATextOverTheLimitKeepsTheUserOnThePage) {
    hv::SetProgramPathForTesting(DIALOG_DOUBLES_FOLDER "/HV_Varnex");
    SetValue("OUT_CPT", "2");
    SetValue("OUT_CPSC", "DIC 80p");
    // 600 characters against a limit the message gives as 512.
    Answer(*coating.State(), std::string(600, 'a'));
    auto sheet = MakeSheet();
    ui.AnswerMessageBox(IDOK);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_CLEAR_COLOR_SPEC_EDIT);
        // The edit takes all 600 characters; the limit is checked only when the page is left.
        EXPECT_EQ(w.TextUtf8(IDC_CLEAR_COLOR_SPEC).size(), 600u);
        // After the message the leave is refused and the page stays active.
        LeavePage(w);
        EXPECT_EQ(sheet->GetActivePage(), PageOf<CPropClear>(*sheet));
        // Cancel closes the sheet without storing, so the record keeps its text.
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "512 文字以内で入力してください。");
    EXPECT_EQ(Value("OUT_CPSC"), "DIC 80p");
}

} // namespace
} // namespace pagetest
