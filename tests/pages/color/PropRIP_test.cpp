/*
 * Tests the RIP page, which chooses CPSI or APPE and offers a parallel-RIP box. Switching to APPE
 * asks one question per setting APPE cannot process. An accepted question changes that setting at
 * once; a Cancel keeps CPSI but leaves earlier changes in place. The tests also check the
 * colour-mode line, a document type reset caused by the forced colour mode, the use-settings lock,
 * and the spot-colour question when going back to CPSI. Every loop tears down the sheet and page
 * table before reseeding.
 */
#include "pages/color/PropRIP.h"
#include "resources/VarnexPages_RIP.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

class RipPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Installs CPropRIP in the RIP slot with its item set, after the base set-up.
        UsePage<CPropRIP>(SheetPageSlot::RIP, ShippedItems(43), "RIP");
    }
};

// Record values for RIP mode and parallel, the expected radio and parallel check states, whether
// parallel is enabled, and the two values stored after OK.
struct RipCase {
    const char* ripMode;
    const char* parallel;
    int cpsi, appe, parallelShown, parallelEnabled;
    const char* storedRip;
    const char* storedParallel;
};

TEST_F(RipPageTest, RecordToControlToRecord) {
    // Both -1 rows show defaults and store them. An unspecified RIP mode shows and stores CPSI
    // (0), and an unspecified parallel under APPE shows ticked, is disabled, and stores 1.
    const RipCase cases[] = {
        {"-1", "1", 1, 0, 1, 1, "0", "1"}, // not specified: CPSI
        {"0", "0", 1, 0, 0, 1, "0", "0"},
        {"1", "-1", 0, 1, 1, 0, "1", "1"}, // parallel not specified: ticked; disabled under APPE
        {"1", "0", 0, 1, 0, 0, "1", "0"},
    };
    for (const RipCase& c : cases) {
        // Labels any failure with the pair being run, for example "1/-1".
        SCOPED_TRACE(std::string(c.ripMode) + "/" + c.parallel);
        SetValue("BS_RIPMODE", c.ripMode);
        SetValue("BS_PRLRIP", c.parallel);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_RIP_CPSI), c.cpsi);
            EXPECT_EQ(w.Check(IDC_RIP_APPE), c.appe);
            // The parallel box stays visible in both modes; only whether it is enabled follows the
            // mode.
            EXPECT_TRUE(::IsWindowVisible(w.Item(IDC_RIP_PARALLEL)));
            EXPECT_EQ(w.Check(IDC_RIP_PARALLEL), c.parallelShown);
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_RIP_PARALLEL)) != 0, c.parallelEnabled != 0);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("BS_RIPMODE"), c.storedRip);
        EXPECT_EQ(Value("BS_PRLRIP"), c.storedParallel);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The colour-mode line names the record's colour mode; not specified reads as full colour 1.
TEST_F(RipPageTest, ColourModeLine) {
    // Colour mode 3 and 0 name their modes. -1 is shown as full colour 1, the same text as mode 1.
    for (const auto& c : std::vector<std::pair<const char*, std::string>>{
             {"3", "フルカラー2(RGB/CMYK)"}, {"-1", "フルカラー1(RGB/CMYK)"}, {"0", "グレースケール(K)"}}) {
        SetValue("CL_CMODE", c.first);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_RIP_COLOR_MODE), "選択されているカラーモード：" + c.second);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Choosing APPE asks about each setting APPE cannot process, in turn; Cancel at any question keeps
// CPSI, and what earlier questions changed stays.
struct AppeCase {
    // The starting values of the four settings APPE checks, the answers queued in question order,
    // the string ids expected, and the values stored after OK.
    const char* what;
    const char* colorMode;
    const char* printerMode;
    const char* rgbMode;
    const char* noiseReduction;
    std::vector<int> answers;    // in the order the questions come
    std::vector<UINT> questions; // string ids of the questions asked
    const char* storedRip;
    const char* storedColorMode;
    const char* storedPrinterMode;
    const char* storedRgbMode;
    const char* storedNoiseReduction;
};

// Which question a box asked, from its text.
UINT QuestionOf(const std::string& text) {
    if (text.find("下記の機能") != std::string::npos)
        return 18992;
    if (text.find("”カラーモード : ") != std::string::npos)
        return 18990;
    if (text.find("”プリンタモード : ") != std::string::npos)
        return 18991;
    if (text.find("RGB色補正") != std::string::npos)
        return 18698;
    if (text.find("ノイズの軽減") != std::string::npos)
        return 19511;
    return 0;
}

class AppeQuestions : public RipPageTest, public ::testing::WithParamInterface<AppeCase> {};

TEST_P(AppeQuestions, AskedInTurn) {
    const AppeCase c = GetParam();
    SetValue("BS_RIPMODE", "0");
    SetValue("CL_CMODE", c.colorMode);
    SetValue("CL_PMODE", c.printerMode);
    SetValue("CL_RGBMD", c.rgbMode);
    SetValue("OUT_INR", c.noiseReduction);
    auto sheet = MakeSheet();
    // One queued answer per expected question, set up before the sheet runs.
    for (int answer : c.answers)
        ui.AnswerMessageBox(answer);
    ui.StrictMessageBoxes();
    // A Cancel ends the chain, so a refusal is always the last answer.
    const bool refused = !c.answers.empty() && c.answers.back() == IDCANCEL;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_RIP_APPE);
        EXPECT_EQ(w.Check(IDC_RIP_APPE), refused ? 0 : 1);
        EXPECT_EQ(w.Check(IDC_RIP_CPSI), refused ? 1 : 0);
        // Parallel is enabled only while CPSI remains chosen.
        EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_RIP_PARALLEL)) != 0, refused);
        // When the case ends in colour mode 1, the sheet already holds it while the dialog is
        // open. The change is made at the click, not at OK.
        if (std::string(c.storedColorMode) == "1") {
            EXPECT_EQ(sheet->GetColorMode(), 1);
        }
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    std::vector<UINT> asked;
    // Each question box must offer OK and Cancel with the exclamation icon. Their ids, in the
    // order shown, must equal the case's list.
    for (const auto& box : ui.MessageBoxes()) {
        asked.push_back(QuestionOf(box.TextUtf8()));
        EXPECT_EQ(box.Buttons(), UINT(MB_OKCANCEL));
        EXPECT_EQ(box.Icon(), UINT(MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(asked, c.questions);
    // Checks that every queued answer was used.
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_EQ(Value("BS_RIPMODE"), c.storedRip);
    EXPECT_EQ(Value("CL_CMODE"), c.storedColorMode);
    EXPECT_EQ(Value("CL_PMODE"), c.storedPrinterMode);
    EXPECT_EQ(Value("CL_RGBMD"), c.storedRgbMode);
    EXPECT_EQ(Value("OUT_INR"), c.storedNoiseReduction);
}

// Colour mode 3 or 4 with printer mode 4 or 5 gives one joint question, 18992. Colour mode alone
// gives 18990, and printer mode alone gives 18991. RGB mode 2 gives 18698, and noise reduction 2
// gives 19511. Accepting sets colour mode 1, printer mode 3, RGB mode 1 and noise reduction 0;
// colour mode 0 stays as it is. After an accepted question, a refusal keeps the colour change, but
// RIP stays 0 and the later settings keep their values.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppeQuestions,
    ::testing::Values(
        AppeCase{"nothing in the way", "1", "3", "1", "0", {}, {}, "1", "1", "3", "1", "0"},
        AppeCase{"greyscale goes with APPE", "0", "0", "0", "1", {}, {}, "1", "0", "0", "0", "1"},
        AppeCase{"full colour 2 with printer mode 4: one question for both",
                 "3",
                 "4",
                 "1",
                 "0",
                 {IDOK},
                 {18992},
                 "1",
                 "1",
                 "3",
                 "1",
                 "0"},
        AppeCase{"full colour 3 with printer mode 5", "4", "5", "1", "0", {IDOK}, {18992}, "1", "1", "3", "1", "0"},
        AppeCase{"both refused", "3", "4", "1", "0", {IDCANCEL}, {18992}, "0", "3", "4", "1", "0"},
        AppeCase{"colour mode alone", "3", "3", "1", "0", {IDOK}, {18990}, "1", "1", "3", "1", "0"},
        AppeCase{"printer mode 4 alone", "1", "4", "1", "0", {IDOK}, {18991}, "1", "1", "3", "1", "0"},
        AppeCase{"printer mode 5 alone", "0", "5", "1", "0", {IDOK}, {18991}, "1", "0", "3", "1", "0"},
        AppeCase{"RGB correction on", "1", "3", "2", "0", {IDOK}, {18698}, "1", "1", "3", "1", "0"},
        AppeCase{"noise reduction for photos", "1", "3", "1", "2", {IDOK}, {19511}, "1", "1", "3", "1", "0"},
        AppeCase{"everything, all accepted",
                 "4",
                 "4",
                 "2",
                 "2",
                 {IDOK, IDOK, IDOK},
                 {18992, 18698, 19511},
                 "1",
                 "1",
                 "3",
                 "1",
                 "0"},
        AppeCase{"colour mode accepted, RGB refused: the colour mode stays changed",
                 "3",
                 "3",
                 "2",
                 "2",
                 {IDOK, IDCANCEL},
                 {18990, 18698},
                 "0",
                 "1",
                 "3",
                 "2",
                 "2"},
        AppeCase{"colour mode accepted, noise reduction refused",
                 "3",
                 "3",
                 "1",
                 "2",
                 {IDOK, IDCANCEL},
                 {18990, 19511},
                 "0",
                 "1",
                 "3",
                 "1",
                 "2"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// APPE takes the colour mode to full colour 1; a document type that mode does not allow goes back
// to the template's (model type 8: type 4 only in the two-colour and other modes).
TEST_F(RipPageTest, AppeColourModeResetsADocumentTypeItDoesNotAllow) {
    // Document type 4 is not allowed under the forced colour mode and falls back to the template's
    // 3, while type 5 is kept.
    const struct {
        const char* imageType;
        const char* stored;
    } cases[] = {{"4", "3"}, {"5", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageType);
        SetValue("BS_RIPMODE", "0");
        SetValue("CL_CMODE", "3");
        SetValue("CL_PMODE", "3");
        SetValue("CL_RGBMD", "1");
        SetValue("OUT_INR", "0");
        SetValue("OT_IMGS", c.imageType);
        // Sets 3 as the template's document type, which is the value a disallowed type falls back
        // to.
        SetOptionValueText(&defaults, "3", "OT_IMGS", 1);
        // Builds the sheet for model type 8, the model whose document-type rule this test checks.
        auto sheet = MakeSheet(0, 8);
        // Colour mode 3 with printer mode 3 raises only the colour-mode question, which is
        // answered with OK.
        ui.AnswerMessageBox(IDOK);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.Click(IDC_RIP_APPE);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("CL_CMODE"), "1");
        EXPECT_EQ(Value("OT_IMGS"), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// With the job panel's box "use the settings in the file or the server's" ticked every control of the
// page stays off, the parallel box too though CPSI is chosen; the record keeps its values.
TEST_F(RipPageTest, UseSettingsBoxKeepsThePageOff) {
    // Run with the use-settings box cleared (0) and ticked (1). Only in the ticked run are all
    // three controls disabled.
    for (int useSettings : {0, 1}) {
        SCOPED_TRACE(useSettings);
        SetValue("BS_RIPMODE", "0");
        SetValue("BS_PRLRIP", "0");
        auto sheet = MakeSheet();
        sheet->SetUseSettings(useSettings);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (int id : {IDC_RIP_CPSI, IDC_RIP_APPE, IDC_RIP_PARALLEL})
                EXPECT_EQ(::IsWindowEnabled(w.Item(id)) != 0, useSettings == 0) << id;
            // CPSI still shows checked while the page is locked. OK then stores both values
            // unchanged.
            EXPECT_EQ(w.Check(IDC_RIP_CPSI), 1);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("BS_RIPMODE"), "0");
        EXPECT_EQ(Value("BS_PRLRIP"), "0");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Back to CPSI the spot-colour settings are checked again (CL_SCNU counts only outside APPE): with
// both off the user is offered the default of CL_SPOTM; Cancel keeps APPE.
TEST_F(RipPageTest, CpsiChecksTheSpotColourSettings) {
    // The composite value seeded for CL_SPOTM, the answer to queue (0 when no question should
    // come), the expected CPSI check, and the stored values.
    struct Case {
        const char* composite;
        int answer; // 0: no question expected
        int cpsi;
        const char* storedRip;
        const char* storedComposite;
    } cases[] = {
        {"0", IDOK, 1, "0", "1"},
        {"0", IDCANCEL, 0, "1", "0"},
        {"1", 0, 1, "0", "1"},
    };
    // The template's CL_SPOTM is 1, the default offered when both spot-colour settings are off.
    SetOptionValueText(&defaults, "1", "CL_SPOTM", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.composite) + "/" + std::to_string(c.answer));
        SetValue("BS_RIPMODE", "1");
        SetValue("CL_SPOTM", c.composite);
        // CL_SCNU is 0 in every case and is never changed by the page.
        SetValue("CL_SCNU", "0");
        auto sheet = MakeSheet();
        // Boxes are counted against this figure, so boxes left from earlier iterations do not
        // count.
        const std::size_t before = ui.MessageBoxes().size();
        if (c.answer)
            ui.AnswerMessageBox(c.answer);
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.Click(IDC_RIP_CPSI);
            EXPECT_EQ(w.Check(IDC_RIP_CPSI), c.cpsi);
            EXPECT_EQ(w.Check(IDC_RIP_APPE), 1 - c.cpsi);
            // Parallel follows the outcome: it is enabled only when the return to CPSI went
            // through.
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_RIP_PARALLEL)) != 0, c.cpsi == 1);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // A question appears only in the rows with an answer. With CL_SPOTM already 1, going back
        // to CPSI raises no box.
        EXPECT_EQ(ui.MessageBoxes().size(), before + (c.answer ? 1 : 0));
        EXPECT_EQ(Value("BS_RIPMODE"), c.storedRip);
        EXPECT_EQ(Value("CL_SPOTM"), c.storedComposite);
        EXPECT_EQ(Value("CL_SCNU"), "0");
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
