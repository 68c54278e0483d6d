/*
 * Tests the warning property page through a scripted window. The tests cover how record values
 * load into its controls and come back, how typed numbers are checked before the sheet closes, how
 * switches and the RIP mode enable or disable fields, and how the up-down controls step their
 * edits. The fixture installs the page and turns on the OT_INKTW, OT_HAIRW and OT_QRW switches.
 * Each sheet test then sets record values, builds a sheet, scripts the user's actions in
 * OnPropertySheet callbacks and reads the stored record after DoModal returns.
 */
#include "pages/color/PropWarning.h"
#include "resources/VarnexPages_Warning.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class WarningPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropWarning>(SheetPageSlot::Warning, ShippedItems(22), "警告");
        // Every field enabled unless a case says otherwise.
        SetValue("OT_INKTW", "1");
        SetValue("OT_HAIRW", "1");
        SetValue("OT_QRW", "1");
    }
};

// One round-trip case: recordValue is loaded from key into control, shown is what that control
// then presents as text (read through WarningShown), and stored is what key holds after the page
// writes back.
struct WarningCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control;
    const char* shown; // an edit's text, a box's selection or a check state, as text
    const char* stored;
};

// Reads any control as text so edits, lists and check boxes compare alike: the hairline and
// overprint lists give their selection index (-1 when nothing is selected), the three number edits
// give their text, and every other id gives its check state.
std::string WarningShown(hv::ui::ScriptedWindow& w, int id) {
    switch (id) {
    case IDC_WARNING_HAIRLINE:
    case IDC_WARNING_OVERPRINT:
        return std::to_string(w.Selection(id));
    case IDC_WARNING_INK_TOTAL:
    case IDC_WARNING_WIDTH:
    case IDC_WARNING_QR_LEVEL:
        return w.TextUtf8(id);
    default:
        return std::to_string(w.Check(id));
    }
}

TEST_F(WarningPageTest, RecordToControlToRecord) {
    ui.StrictMessageBoxes();
    // Out-of-range values are replaced on load: ink totals of 50 or 401 show 300, and a QR level
    // of 300 shows 128. Widths are thousandths of a point shown with three decimals, so 123 shows
    // 0.123 and -5 shows 0.000 and is stored as 0. A value past a list's end leaves hairline
    // unselected (-1) but overprint at 0. A check value of 2 loads unchecked.
    CheckRoundTrips(
        std::vector<WarningCase>{
            WarningCase{"ink total 250", "OT_INKTA", "250", IDC_WARNING_INK_TOTAL, "250", "250"},
            WarningCase{"ink total 50 shows 300", "OT_INKTA", "50", IDC_WARNING_INK_TOTAL, "300", "300"},
            WarningCase{"ink total 401 shows 300", "OT_INKTA", "401", IDC_WARNING_INK_TOTAL, "300", "300"},
            WarningCase{"ink total 400", "OT_INKTA", "400", IDC_WARNING_INK_TOTAL, "400", "400"},
            WarningCase{"width 0.25 pt", "OT_HRLNW", "250", IDC_WARNING_WIDTH, "0.250", "250"},
            WarningCase{"width 0.123 pt", "OT_HRLNW", "123", IDC_WARNING_WIDTH, "0.123", "123"},
            WarningCase{"negative width", "OT_HRLNW", "-5", IDC_WARNING_WIDTH, "0.000", "0"},
            WarningCase{"QR level 300 shows 128", "OT_QRTHRES", "300", IDC_WARNING_QR_LEVEL, "128", "128"},
            WarningCase{"QR level 0", "OT_QRTHRES", "0", IDC_WARNING_QR_LEVEL, "0", "0"},
            WarningCase{"QR level 255", "OT_QRTHRES", "255", IDC_WARNING_QR_LEVEL, "255", "255"},
            WarningCase{"hairline extract", "OT_HAIRW", "3", IDC_WARNING_HAIRLINE, "3", "3"},
            WarningCase{"hairline beyond the list", "OT_HAIRW", "4", IDC_WARNING_HAIRLINE, "-1", "-1"},
            WarningCase{"overprint extract", "OT_OVPRW", "2", IDC_WARNING_OVERPRINT, "2", "2"},
            WarningCase{"overprint beyond the list", "OT_OVPRW", "7", IDC_WARNING_OVERPRINT, "0", "0"},
            WarningCase{"RGB images", "OT_RGBIW", "1", IDC_WARNING_RGB, "1", "1"},
            WarningCase{"spot colours off", "OT_SPOTW", "0", IDC_WARNING_SPOT, "0", "0"},
            WarningCase{"coloured QR", "OT_CLQRW", "1", IDC_WARNING_QR_COLOR, "1", "1"},
            WarningCase{"QR count not specified", "OT_QRWC", "-1", IDC_WARNING_QR_COUNT, "0", "0"},
            // A stored 2 showed the box ticked and was stored as 1.
            WarningCase{"ink warning 2 is not on", "OT_INKTW", "2", IDC_WARNING_INK, "0", "0"},
            WarningCase{"QR detection 2 is not on", "OT_QRW", "2", IDC_WARNING_QR, "0", "0"}},
        {.shown = [](hv::ui::ScriptedWindow& w, const WarningCase& c) { return WarningShown(w, c.control); }});
}

struct WarningFieldCase {
    const char* what;
    int field;
    const char* typed;
    const char* message; // empty: accepted
    const char* key;
    const char* stored; // when accepted
};

// Runs CheckedBeforeLeaving once per WarningFieldCase given to INSTANTIATE_TEST_SUITE_P below.
class WarningFields : public WarningPageTest, public ::testing::WithParamInterface<WarningFieldCase> {};

// A refused field keeps the user on the page with its message, the error icon and the focus in the
// field; nothing is stored. An accepted one is stored as typed.
TEST_P(WarningFields, CheckedBeforeLeaving) {
    const WarningFieldCase c = GetParam();
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    // An empty message marks a typed value the page should accept.
    const bool refused = c.message[0] != '\0';
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          w.SetText(c.field, c.typed);
          // The refusal box appears while OK is being handled, so its answer has to be queued
          // before the click.
          if (refused)
              ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        // Checks a refusal with the sheet still open: exactly one box, the range message, the stop
        // icon and focus back in the typed field; cancelling then ends DoModal with IDCANCEL.
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), c.message);
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(c.field));
        w.Click(IDCANCEL);
    });
    const INT_PTR result = sheet->DoModal();
    if (refused) {
        EXPECT_EQ(result, IDCANCEL);
        return;
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    // Accepted widths are stored in thousandths, so typing 0.25 stores 250 and 0.999 stores 999.
    EXPECT_EQ(Value(c.key), c.stored);
}

constexpr const char* kInkMessage = "警告総量は100～400を指定してください。";
constexpr const char* kWidthMessage = "警告幅は0.000～0.999を指定してください。";
constexpr const char* kQrMessage = "検出レベルは0～255を指定してください。";

INSTANTIATE_TEST_SUITE_P(
    Cases, WarningFields,
    ::testing::Values(WarningFieldCase{"ink 99", IDC_WARNING_INK_TOTAL, "99", kInkMessage, "", ""},
                      WarningFieldCase{"ink empty", IDC_WARNING_INK_TOTAL, "", kInkMessage, "", ""},
                      WarningFieldCase{"ink 100", IDC_WARNING_INK_TOTAL, "100", "", "OT_INKTA", "100"},
                      WarningFieldCase{"width 1", IDC_WARNING_WIDTH, "1", kWidthMessage, "", ""},
                      WarningFieldCase{"width empty", IDC_WARNING_WIDTH, "", kWidthMessage, "", ""},
                      WarningFieldCase{"width no number", IDC_WARNING_WIDTH, "0..1", kWidthMessage, "", ""},
                      WarningFieldCase{"width 0.25", IDC_WARNING_WIDTH, "0.25", "", "OT_HRLNW", "250"},
                      WarningFieldCase{"width 0.999", IDC_WARNING_WIDTH, "0.999", "", "OT_HRLNW", "999"},
                      WarningFieldCase{"QR 256", IDC_WARNING_QR_LEVEL, "256", kQrMessage, "", ""},
                      WarningFieldCase{"QR empty", IDC_WARNING_QR_LEVEL, "", kQrMessage, "", ""},
                      WarningFieldCase{"QR 0", IDC_WARNING_QR_LEVEL, "0", "", "OT_QRTHRES", "0"}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so "width 0.25"
        // becomes "width_0_25".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Every width the field can show stores the thousandths it shows.
TEST(WarningWidth, EveryShownWidthStoresItsThousandths) {
    // Covers the whole shown range, 0.000 to 0.999. WidthText formats the thousandths, and atof
    // reads them back as a double that may fall just below the exact value, so StoredWidth must
    // still land on the same integer.
    for (int thousandths = 0; thousandths <= 999; ++thousandths) {
        const CString text = CPropWarning::WidthText(thousandths);
        EXPECT_EQ(CPropWarning::StoredWidth(atof(text)), thousandths) << text.GetString();
    }
}

// The switches govern their fields at once; a disabled field is neither checked nor changed.
TEST_F(WarningPageTest, SwitchesGovernTheirFields) {
    SetValue("OT_INKTA", "250");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_WARNING_INK_TOTAL, IDC_WARNING_WIDTH, IDC_WARNING_QR_LEVEL, IDC_WARNING_QR_COLOR})
            EXPECT_TRUE(::IsWindowEnabled(w.Item(id))) << id;
        // Width 7 and an empty QR level would both be refused if checked; their switches turn them
        // off before OK, so no box appears and the sheet closes with IDOK.
        w.SetText(IDC_WARNING_WIDTH, "7");
        w.SetText(IDC_WARNING_QR_LEVEL, "");
        w.Click(IDC_WARNING_INK);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_WARNING_INK_TOTAL)));
        // Selecting the first hairline entry disables the width edit and later stores OT_HAIRW as
        // 0.
        w.Select(IDC_WARNING_HAIRLINE, 0);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_WARNING_WIDTH)));
        w.Click(IDC_WARNING_QR);
        for (int id : {IDC_WARNING_QR_LEVEL, IDC_WARNING_QR_COLOR, IDC_WARNING_QR_COUNT})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_INKTW"), "0");
    // Turning the ink switch off leaves the ink total at its loaded 250.
    EXPECT_EQ(Value("OT_INKTA"), "250");
    EXPECT_EQ(Value("OT_HAIRW"), "0");
    EXPECT_EQ(Value("OT_QRW"), "0");
}

// Under APPE the hairline, overprint and QR controls are unavailable and not checked.
TEST_F(WarningPageTest, AppeDisablesHairlineOverprintAndQr) {
    // BS_RIPMODE 1 puts the page under APPE, where only the hairline, overprint and QR group is
    // disabled; the RGB check and ink total stay usable.
    SetValue("BS_RIPMODE", "1");
    SetValue("OT_QRTHRES", "128");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_WARNING_HAIRLINE, IDC_WARNING_WIDTH, IDC_WARNING_OVERPRINT, IDC_WARNING_QR,
                       IDC_WARNING_QR_LEVEL, IDC_WARNING_QR_COLOR, IDC_WARNING_QR_COUNT})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_WARNING_RGB)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_WARNING_INK_TOTAL)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

// The up-down controls set the number of the edit beside them, within its range, by a click on an arrow
// or by the arrow and page keys in the edit (they changed nothing).
TEST_F(WarningPageTest, UpDownControlsSetTheirEditsNumber) {
    // delta is one click on an arrow. When delta is 0, virtualKey is pressed in the edit instead:
    // the arrow keys step by 1 and page up/down by 10. Every step is clamped to the edit's range,
    // so 400 stays 400 and 5 paged down gives 0.
    struct Case {
        int spin, edit;
        const char* key;
        const char* recordValue;
        int delta;      // a click on the up (1) or down (-1) arrow; 0: the key below instead
        int virtualKey; // pressed in the edit
        const char* shown;
    } cases[] = {
        {IDC_WARNING_INK_SPIN, IDC_WARNING_INK_TOTAL, "OT_INKTA", "300", 1, 0, "301"},
        {IDC_WARNING_INK_SPIN, IDC_WARNING_INK_TOTAL, "OT_INKTA", "300", -1, 0, "299"},
        {IDC_WARNING_INK_SPIN, IDC_WARNING_INK_TOTAL, "OT_INKTA", "400", 1, 0, "400"},
        {IDC_WARNING_QR_SPIN, IDC_WARNING_QR_LEVEL, "OT_QRTHRES", "128", 1, 0, "129"},
        {IDC_WARNING_QR_SPIN, IDC_WARNING_QR_LEVEL, "OT_QRTHRES", "0", -1, 0, "0"},
        {IDC_WARNING_INK_SPIN, IDC_WARNING_INK_TOTAL, "OT_INKTA", "300", 0, VK_UP, "301"},
        {IDC_WARNING_INK_SPIN, IDC_WARNING_INK_TOTAL, "OT_INKTA", "300", 0, VK_PRIOR, "310"},
        {IDC_WARNING_QR_SPIN, IDC_WARNING_QR_LEVEL, "OT_QRTHRES", "128", 0, VK_DOWN, "127"},
        {IDC_WARNING_QR_SPIN, IDC_WARNING_QR_LEVEL, "OT_QRTHRES", "5", 0, VK_NEXT, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.recordValue + " " + std::to_string(c.delta) + " key " +
                     std::to_string(c.virtualKey));
        SetValue(c.key, c.recordValue);
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            if (c.delta != 0)
                w.ClickSpin(c.spin, c.delta);
            else
                w.KeyTo(c.edit, c.virtualKey);
            EXPECT_EQ(w.TextUtf8(c.edit), c.shown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        // The stepped number must also be what the page stores, not only what it displays.
        EXPECT_EQ(Value(c.key), c.shown);
        // Each case drops its sheet and page-info table so the next case builds them afresh and
        // loads its own record value.
        sheet.reset();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
