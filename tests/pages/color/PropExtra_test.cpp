#include "pages/color/PropExtra.h"
#include "platform/ui/user.h"
#include "resources/VarnexPages_Extra.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

std::string CaseName(const char* what) {
    std::string name = what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// Counts how often the document-type lists are filled.
class CountingExtra : public CPropExtra {
public:
    void FillDocumentTypeList(int controlId, int colorMode) override {
        ++fills;
        CPropExtra::FillDocumentTypeList(controlId, colorMode);
    }
    static inline int fills = 0;
};

class ExtraPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropExtra>(SheetPageSlot::Extra, ShippedItems(19), "画質");
        SetValue("BS_RIPMODE", "0");
        SetValue("CL_CMODE", "1");
    }
    CPropExtra* Page(CPrintOptionPropSheet& sheet) { return PageOf<CPropExtra>(sheet); }
};

// The sharpness values in slider order: position p stands for the value at index p + 3.
TEST(ExtraSharpness, ValuesInSliderOrder) {
    const int expected[] = {0, 1, 2, 3, 7, 4, 8, 5, 9, 6};
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(CPropExtra::GetSharpnessValue(index), expected[index]) << index;
        EXPECT_EQ(CPropExtra::FindSharpnessIndex(expected[index]), index) << index;
    }
    EXPECT_EQ(CPropExtra::GetSharpnessValue(-1), 0);
    EXPECT_EQ(CPropExtra::GetSharpnessValue(10), 0);
    EXPECT_EQ(CPropExtra::FindSharpnessIndex(99), 0);
    const int groups[][2] = {{-1, -1}, {0, 0}, {1, 0}, {2, -1}, {3, 1}, {4, 1}, {5, -1}};
    for (const auto& [mode, group] : groups)
        EXPECT_EQ(CPropExtra::GetColorModeGroup(mode), group) << mode;
}

struct ExtraCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // a box (its selection), a check box (its state) or the slider (its position)
    int shown;
    const char* stored;
};

TEST_F(ExtraPageTest, RecordToControlToRecord) {
    ui.StrictMessageBoxes();
    CheckRoundTrips(
        std::vector<ExtraCase>{
            ExtraCase{"printer mode 7", "CL_PMODE", "7", IDC_EXTRA_PRINTER_MODE, 1, "7"},
            ExtraCase{"printer mode beyond the list", "CL_PMODE", "0", IDC_EXTRA_PRINTER_MODE, 0, "3"},
            ExtraCase{"overprint process colour", "OT_PSOP", "2", IDC_EXTRA_OVERPRINT, 2, "2"},
            ExtraCase{"overprint not specified", "OT_PSOP", "-1", IDC_EXTRA_OVERPRINT, -1, "0"},
            ExtraCase{"image type 3", "OT_IMGS", "3", IDC_EXTRA_IMAGE_TYPE, 2, "3"},
            ExtraCase{"image type beyond the list", "OT_IMGS", "5", IDC_EXTRA_IMAGE_TYPE, 0, "0"},
            ExtraCase{"image calibration automatic", "OT_IMGC", "201", IDC_EXTRA_IMAGE_CALIBRATION, 0, "201"},
            ExtraCase{"image calibration 5", "OT_IMGC", "5", IDC_EXTRA_IMAGE_CALIBRATION, 5, "5"},
            ExtraCase{"image calibration 0", "OT_IMGC", "0", IDC_EXTRA_IMAGE_CALIBRATION, 0, "201"},
            ExtraCase{"text type 1", "OT_TXTS", "1", IDC_EXTRA_TEXT_TYPE, 1, "1"},
            ExtraCase{"text calibration 100", "OT_TXTC", "100", IDC_EXTRA_TEXT_CALIBRATION, 100, "100"},
            ExtraCase{"sharpness area images", "OT_SHRPNA", "1", IDC_EXTRA_SHARPNESS_AREA, 1, "1"},
            ExtraCase{"sharpness area not specified", "OT_SHRPNA", "-1", IDC_EXTRA_SHARPNESS_AREA, 0, "0"},
            ExtraCase{"gloss level 2", "OT_GLSCTRL", "2", IDC_EXTRA_GLOSS, 2, "2"},
            ExtraCase{"gloss not specified", "OT_GLSCTRL", "-1", IDC_EXTRA_GLOSS, -1, "-1"},
            ExtraCase{"K overprint", "OT_KOVER", "1", IDC_EXTRA_K_OVERPRINT, 1, "1"},
            ExtraCase{"knock-out out of range", "OUT_WOKNT", "5", IDC_EXTRA_KNOCKOUT, 0, "0"},
            ExtraCase{"stronger gloss", "OT_GRSUP", "1", IDC_EXTRA_STRONGER_GLOSS, 1, "1"},
            ExtraCase{"apply to text", "OT_IQISTT", "1", IDC_EXTRA_APPLY_TO_TEXT, 1, "1"},
            ExtraCase{"sharpness not specified", "OT_SHRPN", "-1", IDC_EXTRA_SHARPNESS, 0, "3"},
            ExtraCase{"sharpness 7", "OT_SHRPN", "7", IDC_EXTRA_SHARPNESS, 1, "7"},
            ExtraCase{"sharpness 6", "OT_SHRPN", "6", IDC_EXTRA_SHARPNESS, 6, "6"},
            ExtraCase{"sharpness beyond the values", "OT_SHRPN", "99", IDC_EXTRA_SHARPNESS, -3, "0"}},
        {.shown = [&](hv::ui::ScriptedWindow& w, const ExtraCase& c) {
            switch (c.control) {
            case IDC_EXTRA_SHARPNESS:
                return std::to_string(Page(*g_pPrintOptionSheet)->GetSlider().GetPos());
            case IDC_EXTRA_K_OVERPRINT:
            case IDC_EXTRA_KNOCKOUT:
            case IDC_EXTRA_STRONGER_GLOSS:
            case IDC_EXTRA_APPLY_TO_TEXT:
                return std::to_string(w.Check(c.control));
            default:
                return std::to_string(w.Selection(c.control));
            }
        }});
}

// The slider moved by the user: the value of the position is stored, and the sharpness area is
// available at once while the slider stands off 0 (value 3).
struct SlideCase {
    int position;
    const char* stored;
};

class ExtraSlider : public ExtraPageTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(ExtraSlider, PositionStoresItsValue) {
    const SlideCase c = GetParam();
    SetValue("OT_SHRPN", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_EXTRA_SHARPNESS_AREA)));
        ASSERT_TRUE(hv::ui::user::DragTrackbar(Page(*sheet)->GetSlider().m_slider.m_hWnd, c.position));
        EXPECT_EQ(Page(*sheet)->GetSharpnessIndex(), c.position + 3);
        EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_EXTRA_SHARPNESS_AREA)) != 0, c.position != 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_SHRPN"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Positions, ExtraSlider,
                         ::testing::Values(SlideCase{-3, "0"}, SlideCase{1, "7"}, SlideCase{2, "4"}, SlideCase{3, "8"},
                                           SlideCase{5, "9"}, SlideCase{6, "6"}),
                         [](const auto& info) {
                             return std::string(info.param.position < 0 ? "minus" : "plus") +
                                    std::to_string(std::abs(info.param.position));
                         });

// A printer mode that APPE cannot print asks message 18696: OK switches the RIP type to CPSI and
// keeps the mode, Cancel puts the previous mode back. Under CPSI, or for another mode, nothing is asked.
struct PrinterModeCase {
    const char* what;
    int modelType;
    const char* ripType;
    int chosenIndex;
    int answer; // 0: no question expected
    int shownAfter;
    const char* storedMode;
    const char* storedRip;
};

class ExtraPrinterMode : public ExtraPageTest, public ::testing::WithParamInterface<PrinterModeCase> {};

TEST_P(ExtraPrinterMode, AskedAgainstTheRipType) {
    const PrinterModeCase c = GetParam();
    SetValue("BS_RIPMODE", c.ripType);
    SetValue("CL_PMODE", "3");
    auto sheet = MakeSheet(0, c.modelType);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        if (c.answer)
            ui.AnswerMessageBox(c.answer);
        w.Select(IDC_EXTRA_PRINTER_MODE, c.chosenIndex);
        EXPECT_EQ(w.Selection(IDC_EXTRA_PRINTER_MODE), c.shownAfter);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    if (c.answer) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        const std::string text = ui.MessageBoxes()[0].TextUtf8();
        EXPECT_EQ(text.rfind("”プリンタモード : ", 0), 0u) << text;
        EXPECT_NE(text.find("”と”RIPの種類 : APPE”は同時に指定できません。\n”RIPの種類”をCPSIに変更しますか？"),
                  std::string::npos)
            << text;
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));
    } else {
        EXPECT_TRUE(ui.MessageBoxes().empty());
    }
    EXPECT_EQ(Value("CL_PMODE"), c.storedMode);
    EXPECT_EQ(Value("BS_RIPMODE"), c.storedRip);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraPrinterMode,
    ::testing::Values(PrinterModeCase{"mode 4 under APPE, OK", 13, "1", 1, IDOK, 1, "4", "0"},
                      PrinterModeCase{"mode 4 under APPE, Cancel", 13, "1", 1, IDCANCEL, 0, "3", "1"},
                      PrinterModeCase{"mode 5 under APPE, OK", 20, "1", 2, IDOK, 2, "5", "0"},
                      PrinterModeCase{"mode 5 under APPE, Cancel", 20, "1", 2, IDCANCEL, 0, "3", "1"},
                      PrinterModeCase{"mode 7 under APPE", 20, "1", 1, 0, 1, "7", "1"},
                      PrinterModeCase{"mode 5 under CPSI", 20, "0", 2, 0, 2, "5", "0"}),
    [](const auto& info) { return CaseName(info.param.what); });

// The document-type lists are refilled on the next activation when the colour mode moved to another
// group (1 -> 3), and a document type the new list lacks takes the template's; a move within a group
// (0 -> 1) refills nothing. Model type 8 offers other document types in the two groups. The modes
// outside the groups share no list: on model type 2 a record without a colour mode lists 0 to 5, mode 2
// lists 0 to 4.
struct GroupCase {
    const char* what;
    const char* fromMode;
    int toMode;
    int refills;
    int entriesAfter;
    const char* storedImageType;
    int modelType = 8;
    int entriesBefore = 3;
    const char* templateImageType = "2";
    int shownAfter = -2; // the entry shown after the move; -2: not checked
};

class ExtraColorModeGroup : public ExtraPageTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ExtraColorModeGroup, RefillsOnAnotherGroup) {
    const GroupCase c = GetParam();
    UsePage<CountingExtra>(SheetPageSlot::Extra, ShippedItems(19), "画質");
    SetValue("CL_CMODE", c.fromMode);
    SetValue("OT_IMGS", "5");
    SetOptionValueText(&defaults, c.templateImageType, "OT_IMGS", 1);
    auto sheet = MakeSheet(0, c.modelType);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(::SendMessage(w.Item(IDC_EXTRA_IMAGE_TYPE), CB_GETCOUNT, 0, 0), c.entriesBefore);
        const int before = CountingExtra::fills;
        LeavePage(w);
        sheet->SetColorMode(c.toMode);
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(CountingExtra::fills - before, c.refills);
        EXPECT_EQ(::SendMessage(w.Item(IDC_EXTRA_IMAGE_TYPE), CB_GETCOUNT, 0, 0), c.entriesAfter);
        if (c.shownAfter != -2) {
            EXPECT_EQ(w.Selection(IDC_EXTRA_IMAGE_TYPE), c.shownAfter);
        }
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_IMGS"), c.storedImageType);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtraColorModeGroup,
                         ::testing::Values(GroupCase{"full colour 1 to full colour 2", "1", 3, 2, 5, "2"},
                                           GroupCase{"greyscale to full colour 1", "0", 1, 0, 3, "5"},
                                           // The list kept its fill for no colour mode and stored 5.
                                           GroupCase{"no colour mode to mode 2", "-1", 2, 2, 5, "0", 2, 6, "5", 0}),
                         [](const auto& info) { return CaseName(info.param.what); });

// The text's document type and calibration follow "apply to text" at once; composite overprint 0
// or 4 makes the knock-out unavailable; under APPE the text group and the sharpness area are.
TEST_F(ExtraPageTest, DependentControlsFollowAtOnce) {
    SetValue("OT_IQISTT", "0");
    SetValue("OT_PSOP", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_EXTRA_TEXT_TYPE)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_EXTRA_KNOCKOUT)));
        w.Click(IDC_EXTRA_APPLY_TO_TEXT);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_EXTRA_TEXT_TYPE)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_EXTRA_TEXT_CALIBRATION)));
        w.Select(IDC_EXTRA_OVERPRINT, 4);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_EXTRA_KNOCKOUT)));
        w.Select(IDC_EXTRA_OVERPRINT, 1);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_EXTRA_KNOCKOUT)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_IQISTT"), "1");
    EXPECT_EQ(Value("OT_PSOP"), "1");
}

TEST_F(ExtraPageTest, AppeDisablesTextSettingsAndKnockOut) {
    SetValue("BS_RIPMODE", "1");
    SetValue("OT_IQISTT", "0");
    SetValue("OT_PSOP", "2");
    SetValue("OT_SHRPN", "7");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_EXTRA_APPLY_TO_TEXT, IDC_EXTRA_TEXT_TYPE, IDC_EXTRA_TEXT_CALIBRATION, IDC_EXTRA_KNOCKOUT,
                       IDC_EXTRA_SHARPNESS_AREA})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_EXTRA_PRINTER_MODE)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_EXTRA_IMAGE_TYPE)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

// Without a catalogue the calibrations are "自動" and "キャリブレーション1" to 100; with one, the
// registered calibrations show their names with the prefix 1-, 2- ... at the place of their number.
TEST_F(ExtraPageTest, CalibrationNamesFromTheCatalogue) {
    SetValue("OT_IMGC", "4");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "QMCalibration4=Coated\nQMCalibration9=Matte\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_EXTRA_IMAGE_CALIBRATION, IDC_EXTRA_TEXT_CALIBRATION}) {
            const HWND box = w.Item(id);
            EXPECT_EQ(::SendMessage(box, CB_GETCOUNT, 0, 0), 101);
            EXPECT_EQ(ComboTextUtf8(box, 0), "自動");
            EXPECT_EQ(ComboTextUtf8(box, 4), "1-Coated");
            EXPECT_EQ(ComboTextUtf8(box, 9), "2-Matte");
            EXPECT_EQ(ComboTextUtf8(box, 100), "キャリブレーション100");
        }
        EXPECT_EQ(w.Selection(IDC_EXTRA_IMAGE_CALIBRATION), 4);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_IMGC"), "4");
}

// A printer or profile change refills the lists; a printer mode or document type the new list lacks
// falls back to the template's, which the page then stores (at load it showed the first entry).
TEST_F(ExtraPageTest, CapabilityRefreshFallsBackToTheTemplate) {
    SetValue("CL_PMODE", "8");
    SetValue("OT_IMGS", "5");
    SetOptionValueText(&defaults, "5", "CL_PMODE", 1);
    SetOptionValueText(&defaults, "3", "OT_IMGS", 1);
    auto sheet = MakeSheet(0, 20);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Selection(IDC_EXTRA_PRINTER_MODE), 0);
        EXPECT_EQ(w.Selection(IDC_EXTRA_IMAGE_TYPE), 0);
        Page(*sheet)->RefreshFromCapabilitiesIfAny(20, nullptr);
        EXPECT_EQ(w.Selection(IDC_EXTRA_PRINTER_MODE), 2); // 3, 7, 5
        EXPECT_EQ(w.Selection(IDC_EXTRA_IMAGE_TYPE), 2);   // 0, 1, 3
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_PMODE"), "5");
    EXPECT_EQ(Value("OT_IMGS"), "3");
}

} // namespace
} // namespace pagetest
