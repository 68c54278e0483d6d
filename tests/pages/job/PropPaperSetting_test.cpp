/*
 * Tests of the paper setting page: the fixture installs it from item table 38, and most tests
 * build the sheet for kModelType. They check how weights, set counts and list choices are clamped,
 * shown by position and stored, how catalogue custom paper names relabel the automatic paper-type
 * list, and how out-of-range numbers keep the user on the page. The conflict fixture starts from
 * long-edge duplex with paper types and weight set, so choosing paper type 3 or a weight class
 * that cannot take two sides raises a question; a refusal puts type, weight list and weight back
 * in both the working values and the controls.
 */
#include "helpers/ChoiceListHelpers.h"
#include "optionvalues/ValueDomains.h"
#include "pages/job/PropPaperSetting.h"
#include "resources/VarnexPages_PaperSetting.h"
#include "tests/pages/job/ShippedItems.h"

#include <algorithm>
#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class PaperSettingPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropPaperSetting>(SheetPageSlot::PaperSetting, ShippedItems(38), "用紙設定");
    }
    // The paper-type codes allowed for kModelType in list order; a code's index here is its combo
    // position.
    static std::vector<int> PaperTypes() {
        std::vector<int> codes;
        BuildAllowedValues_PG_PTYPE(codes, kModelType);
        return codes;
    }
};

struct PaperSettingCase {
    const char* what;
    const char* key;
    std::string recordValue;
    int control;
    std::string shown;
    std::string stored;
};

// A missing weight shows the minimum 55, but 400 shows 90; sheets per set outside the range, such
// as 1 and 256, show 2, while 255 is kept. Weight class 99, absent from the list, reads as
// position 0 and stores 0.
TEST_F(PaperSettingPageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<PaperSettingCase>{
            PaperSettingCase{"weight not specified shows the minimum", "PG_MTWTV", "-1", IDC_PAPERSET_WEIGHT_VALUE,
                             "55", "55"},
            PaperSettingCase{"weight above the range shows 90", "PG_MTWTV", "400", IDC_PAPERSET_WEIGHT_VALUE, "90",
                             "90"},
            PaperSettingCase{"weight at the top", "PG_MTWTV", "350", IDC_PAPERSET_WEIGHT_VALUE, "350", "350"},
            PaperSettingCase{"weight in range", "PG_MTWTV", "128", IDC_PAPERSET_WEIGHT_VALUE, "128", "128"},
            PaperSettingCase{"sheets per set above the range", "PG_MTSEQ", "256", IDC_PAPERSET_SET_COUNT, "2", "2"},
            PaperSettingCase{"sheets per set below the range", "PG_MTSEQ", "1", IDC_PAPERSET_SET_COUNT, "2", "2"},
            PaperSettingCase{"sheets per set at the top", "PG_MTSEQ", "255", IDC_PAPERSET_SET_COUNT, "255", "255"},
            PaperSettingCase{"weight class in the list", "PG_MTWT", "4", IDC_PAPERSET_WEIGHT, "4", "4"},
            PaperSettingCase{"weight class out of the list reads as the first", "PG_MTWT", "99", IDC_PAPERSET_WEIGHT,
                             "0", "0"},
            PaperSettingCase{"bypass weight class", "PG_MTWTB", "7", IDC_PAPERSET_BYPASS_WEIGHT, "7", "7"},
            PaperSettingCase{"preprinted stores its position", "PG_MTPRT", "1", IDC_PAPERSET_PREPRINTED, "1", "1"},
            PaperSettingCase{"preprinted not specified", "PG_MTPRT", "-1", IDC_PAPERSET_PREPRINTED, "-1", "-1"},
            PaperSettingCase{"punched", "PG_MTDP", "3", IDC_PAPERSET_PUNCHED, "3", "3"},
            PaperSettingCase{"bypass colour stores its position", "PG_PPCLB", "5", IDC_PAPERSET_BYPASS_COLOR, "5", "5"},
            PaperSettingCase{"bypass manual duplex", "PG_DUPBF", "2", IDC_PAPERSET_BYPASS_DUPLEX, "2", "2"},
            PaperSettingCase{"bypass takes the tray settings", "PG_ATSB", "1", IDC_PAPERSET_APPLY_TO_BYPASS, "1", "1"},
            PaperSettingCase{"bypass keeps its own settings", "PG_ATSB", "0", IDC_PAPERSET_APPLY_TO_BYPASS, "0", "0"}},
        {.sheet = [&](const PaperSettingCase&) { return MakeSheet(0, kModelType); }});
}

// A paper type shows its position in the model's list and is stored as it was; one the model does
// not offer reads as the first entry.
TEST_F(PaperSettingPageTest, PaperTypeShowsItsPositionAndAnUnknownOneTheFirst) {
    const std::vector<int> types = PaperTypes();
    // At least four entries, so types[3] exists.
    ASSERT_GT(types.size(), 3u);
    struct Case {
        int value;
        int shown;
        int stored;
    } cases[] = {{types[3], 3, types[3]}, {types[1], 1, types[1]}, {-7, 0, types[0]}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetValue("PG_PTYPE", std::to_string(c.value).c_str());
        auto sheet = MakeSheet(0, kModelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Selection(IDC_PAPERSET_TYPE), c.shown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("PG_PTYPE"), std::to_string(c.stored));
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A model type without weight classes or paper colours leaves their lists empty: visiting the page
// keeps them "not specified" (it stored weight class 0 and colour 0).
TEST_F(PaperSettingPageTest, EmptyWeightAndColourListsStoreNotSpecified) {
    // Model types 4 and 6 offer no weight classes or paper colours.
    for (int modelType : {4, 6}) {
        SCOPED_TRACE(modelType);
        for (const char* key : {"PG_MTWT", "PG_MTWTB", "PG_PPCL"})
            SetValue(key, "-1");
        auto sheet = MakeSheet(0, modelType);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (int id : {IDC_PAPERSET_WEIGHT, IDC_PAPERSET_BYPASS_WEIGHT, IDC_PAPERSET_COLOR})
                EXPECT_EQ(::SendMessage(w.Item(id), CB_GETCOUNT, 0, 0), 0) << id;
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        for (const char* key : {"PG_MTWT", "PG_MTWTB", "PG_PPCL"})
            EXPECT_EQ(Value(key), "-1") << key;
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Custom paper names from the catalogue replace the automatic list's texts of types 20 to 29; the
// bypass list keeps the standard texts.
TEST_F(PaperSettingPageTest, CustomPaperNamesRenameTheAutomaticList) {
    // A model type whose list holds the custom types.
    std::vector<int> types;
    // Model type 13 is chosen because its list holds custom type 20, whose index is its combo
    // position.
    BuildAllowedValues_PG_PTYPE(types, 13);
    const auto at = std::find(types.begin(), types.end(), 20);
    ASSERT_NE(at, types.end());
    const int position = int(at - types.begin());
    auto sheet = MakeSheet(0, 13);
    // CustomPaperName1 names type 20; CustomPaperName2 is empty.
    UseCatalog(*sheet, "CustomPaperName1=Thick gloss\nCustomPaperName2=\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Zeroed 256-byte buffer that receives each entry's text.
        char text[256] = {};
        ::SendMessage(w.Item(IDC_PAPERSET_TYPE), CB_GETLBTEXT, WPARAM(position), LPARAM(text));
        EXPECT_STREQ(text, "Thick gloss");
        std::vector<int> bypass;
        BuildAllowedValues_TrayPaperType(bypass, 13);
        // No bypass entry may carry the custom name.
        for (int i = 0; i < int(::SendMessage(w.Item(IDC_PAPERSET_BYPASS_TYPE), CB_GETCOUNT, 0, 0)); ++i) {
            ::SendMessage(w.Item(IDC_PAPERSET_BYPASS_TYPE), CB_GETLBTEXT, WPARAM(i), LPARAM(text));
            EXPECT_STRNE(text, "Thick gloss");
        }
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Out-of-range numbers keep the user on the page with the message and the focus on the edit; a
// disabled edit is not tested, whatever it holds.
TEST_F(PaperSettingPageTest, NumbersOutOfRangeKeepTheUserOnThePage) {
    struct Case {
        int edit;
        const char* text;
        const char* message;
    } cases[] = {{IDC_PAPERSET_WEIGHT_VALUE, "54", "用紙坪量は、55～350を指定してください。"},
                 {IDC_PAPERSET_WEIGHT_VALUE, "", "用紙坪量は、55～350を指定してください。"},
                 {IDC_PAPERSET_SET_COUNT, "256", "1組の枚数は、2～255を指定してください。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = ui.MessageBoxes().size();
        auto sheet = MakeSheet(0, kModelType);
        CPropPaperSetting* page = nullptr;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              page = PageOf<CPropPaperSetting>(*sheet);
              w.SetText(c.edit, c.text);
              LeavePage(w);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(sheet->GetActivePage(), page);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.message);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(c.edit));
            ::EnableWindow(w.Item(c.edit), FALSE);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        sheet.reset();
        DeletePageInfoTable();
    }
}

TEST_F(PaperSettingPageTest, RestoringDefaultsStoresWeight90AndTwoSheetsPerSet) {
    SetValue("PG_MTWTV", "200");
    SetValue("PG_MTSEQ", "9");
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The restore is called directly while the page is shown, replacing the loaded 200 and 9.
        PageOf<CPropPaperSetting>(*sheet)->RestoreDefaults();
        EXPECT_EQ(w.TextUtf8(IDC_PAPERSET_WEIGHT_VALUE), "90");
        EXPECT_EQ(w.TextUtf8(IDC_PAPERSET_SET_COUNT), "2");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_MTWTV"), "90");
    EXPECT_EQ(Value("PG_MTSEQ"), "2");
}

class PaperSettingConflictTest : public PaperSettingPageTest {
protected:
    void SetUp() override {
        PaperSettingPageTest::SetUp();
        // Long-edge duplex; paper type 3 cannot be printed on both sides.
        SetValue("OUT_BOTH", "1");
        SetValue("PG_PTYPE", "0");
        SetValue("PG_MTWT", "2");
        SetValue("PG_PTYPEB", "0");
        // OUT_BOTH defaults to "0", unlike the "1" loaded above.
        SetOptionValueText(&defaults, "0", "OUT_BOTH", 1);
        ui.StrictMessageBoxes();
    }
    // Returns codes.size() when the code is absent, which is why callers assert the result is
    // below the size.
    static int PositionOf(const std::vector<int>& codes, int code) {
        return int(std::find(codes.begin(), codes.end(), code) - codes.begin());
    }
};

// Refusing the offer about a new paper type puts the type, its weight list and the weight back, in
// the record and on screen; accepting takes the offered duplex value into the record.
TEST_F(PaperSettingConflictTest, RefusedPaperTypePutsTypeAndWeightBack) {
    const std::vector<int> types = PaperTypes();
    const int conflicting = PositionOf(types, 3);
    ASSERT_LT(conflicting, int(types.size()));
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropPaperSetting>(*sheet);
        const int typeBefore = w.Selection(IDC_PAPERSET_TYPE);
        const int weightBefore = w.Selection(IDC_PAPERSET_WEIGHT);
        const int weightsBefore = int(::SendMessage(w.Item(IDC_PAPERSET_WEIGHT), CB_GETCOUNT, 0, 0));
        ui.AnswerMessageBox(IDCANCEL);
        // Cancel was queued, so this selection is refused and rolled back.
        w.Select(IDC_PAPERSET_TYPE, conflicting);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(w.Selection(IDC_PAPERSET_TYPE), typeBefore);
        EXPECT_EQ(w.Selection(IDC_PAPERSET_WEIGHT), weightBefore);
        // The weight list is restored as well, not only its selection.
        EXPECT_EQ(int(::SendMessage(w.Item(IDC_PAPERSET_WEIGHT), CB_GETCOUNT, 0, 0)), weightsBefore);
        EXPECT_EQ(page->GetPendingFocusId(), int(IDC_PAPERSET_TYPE));
        EXPECT_EQ(Working("PG_PTYPE"), "0");
        EXPECT_EQ(Working("PG_MTWT"), "2");
        EXPECT_EQ(Working("OUT_BOTH"), "1");

        ui.AnswerMessageBox(IDOK);
        // Accepted this time: the type stays and OUT_BOTH leaves 1 in the working values.
        w.Select(IDC_PAPERSET_TYPE, conflicting);
        EXPECT_EQ(w.Selection(IDC_PAPERSET_TYPE), conflicting);
        EXPECT_EQ(Working("PG_PTYPE"), "3");
        EXPECT_NE(Working("OUT_BOTH"), "1");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_PTYPE"), "3");
    EXPECT_NE(Value("OUT_BOTH"), "1");
}

// The bypass tray's paper type is checked as the automatic trays' is: a refusal puts the bypass type,
// its weight list and weight back in the record and on screen.
TEST_F(PaperSettingConflictTest, RefusedBypassPaperTypePutsTypeAndWeightBack) {
    std::vector<int> bypassTypes;
    BuildAllowedValues_TrayPaperType(bypassTypes, kModelType);
    const int conflicting = PositionOf(bypassTypes, 3);
    ASSERT_LT(conflicting, int(bypassTypes.size()));
    // The bypass weight starts at class 2 so its restoration can be checked.
    SetValue("PG_MTWTB", "2");
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropPaperSetting>(*sheet);
        const int typeBefore = w.Selection(IDC_PAPERSET_BYPASS_TYPE);
        const int weightBefore = w.Selection(IDC_PAPERSET_BYPASS_WEIGHT);
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_PAPERSET_BYPASS_TYPE, conflicting);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(w.Selection(IDC_PAPERSET_BYPASS_TYPE), typeBefore);
        EXPECT_EQ(w.Selection(IDC_PAPERSET_BYPASS_WEIGHT), weightBefore);
        EXPECT_EQ(page->GetPendingFocusId(), int(IDC_PAPERSET_BYPASS_TYPE));
        EXPECT_EQ(Working("PG_PTYPEB"), "0");
        EXPECT_EQ(Working("PG_MTWTB"), "2");
        EXPECT_EQ(Working("OUT_BOTH"), "1");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A weight class that cannot take two sides is asked about; refusing puts the previous weight back
// and marks the weight list for the focus, the paper type stays.
TEST_F(PaperSettingConflictTest, RefusedWeightPutsTheWeightBack) {
    const std::vector<int> types = PaperTypes();
    // Paper types whose heavy or light classes cannot take two sides, with those classes.
    const std::pair<int, std::vector<int>> candidates[] = {
        {12, {0, 1, 2, 7, 8}}, {30, {0, 1, 2, 7, 8}}, {34, {3, 4, 5, 6, 7, 8}}, {43, {7, 8}}, {270, {7, 8}}};
    int type = -1, allowed = -1, excluded = -1;
    // Picks the first candidate the model offers that has at least one weight class outside its
    // excluded set and one inside it.
    for (const auto& [code, weights] : candidates) {
        if (PositionOf(types, code) >= int(types.size()))
            continue;
        std::vector<int> classes;
        GetPaperWeightChoices(classes, kModelType, code);
        allowed = excluded = -1;
        for (int weight : classes)
            (std::find(weights.begin(), weights.end(), weight) == weights.end() ? allowed : excluded) = weight;
        if (allowed != -1 && excluded != -1) {
            type = code;
            break;
        }
    }
    ASSERT_NE(type, -1) << "no paper type of the model has weight classes on both sides of the rule";
    SetValue("PG_PTYPE", std::to_string(type).c_str());
    // Start on a weight class that can take two sides, so only the later selection conflicts.
    SetValue("PG_MTWT", std::to_string(allowed).c_str());
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CPropPaperSetting>(*sheet);
        std::vector<int> classes;
        GetPaperWeightChoices(classes, kModelType, type);
        const int before = w.Selection(IDC_PAPERSET_WEIGHT);
        EXPECT_EQ(before, PositionOf(classes, allowed));
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_PAPERSET_WEIGHT, PositionOf(classes, excluded));
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        // Refusal puts the weight back while the paper type stays selected.
        EXPECT_EQ(w.Selection(IDC_PAPERSET_WEIGHT), before);
        EXPECT_EQ(w.Selection(IDC_PAPERSET_TYPE), PositionOf(types, type));
        EXPECT_EQ(page->GetPendingFocusId(), int(IDC_PAPERSET_WEIGHT));
        EXPECT_EQ(Working("OUT_BOTH"), "1");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Leaving the page asks about the automatic trays, then the bypass; a refusal keeps the user on
// the page and skips the bypass question.
TEST_F(PaperSettingConflictTest, LeavingChecksBothTraysAndStopsAtTheFirstRefusal) {
    // Both trays start on type 3, which conflicts with duplex.
    SetValue("PG_PTYPE", "3");
    SetValue("PG_PTYPEB", "3");
    std::vector<int> bypassTypes;
    BuildAllowedValues_TrayPaperType(bypassTypes, kModelType);
    ASSERT_LT(PositionOf(bypassTypes, 3), int(bypassTypes.size()));
    auto sheet = MakeSheet(0, kModelType);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          auto* page = PageOf<CPropPaperSetting>(*sheet);
          ui.AnswerMessageBox(IDCANCEL);
          // The automatic trays are asked first; Cancel keeps the page and the bypass is not
          // asked.
          LeavePage(w);
          EXPECT_EQ(sheet->GetActivePage(), page);
          EXPECT_EQ(ui.MessageBoxes().size(), 1u) << "no bypass question after a refusal";
          ui.AnswerMessageBox(IDOK);
          // Accepting sets a duplex value that needs no bypass question, so the page is left.
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(ui.MessageBoxes().size(), 2u) << "the accepted duplex value answers the bypass too";
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_NE(Value("OUT_BOTH"), "1");
}

} // namespace
} // namespace pagetest
