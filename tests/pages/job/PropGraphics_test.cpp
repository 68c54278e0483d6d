#include "pages/job/JobPages.h"
#include "pages/job/PropGraphics.h"
#include "pages/job/PropImpositionPagination.h"
#include "resources/VarnexPages_Graphics.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

const int kRadios[] = {IDC_GRAPHICS_TITLE_NONE, IDC_GRAPHICS_TITLE_FILE_NAME, IDC_GRAPHICS_TITLE_TEXT};

class PropGraphicsTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropGraphics>(SheetPageSlot::Graphics, ShippedItems(23), "グラフィックス");
    }
    // The position of the ticked title radio button; -1 when none is ticked.
    static int TickedRadio(hv::ui::ScriptedWindow& w) {
        int ticked = -1;
        for (int i = 0; i < 3; ++i)
            if (w.Check(kRadios[i]) == BST_CHECKED)
                ticked = i;
        return ticked;
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(PropGraphicsTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* direction;
        const char* titleKind;
        const char* title;
        int shownDirection; // combo position
        int shownRadio;
        bool editEnabled;
        const char* storedDirection;
        const char* storedKind;
    };
    const Case cases[] = {
        {"2", "0", "", 0, 0, false, "2", "0"},
        {"0", "1", "", 1, 1, false, "0", "1"}, // portrait is the second entry
        {"1", "2", "Photo", 2, 2, true, "1", "2"},
        {"-1", "-1", "", 0, 0, false, "2", "0"}, // not specified: automatic and no title
        {"7", "0", "", 0, 0, false, "2", "0"},   // a direction outside the list loads as automatic
        {"0", "5", "", 1, -1, true, "0", "-1"},  // a title kind outside the list ticks no button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + "/" + c.titleKind);
        record = ddb::CPrintOption();
        SetValue("GR_DIRCT", c.direction);
        SetValue("GR_PTITL", c.titleKind);
        SetValue("GR_TITLE", c.title);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const HWND combo = w.Item(IDC_GRAPHICS_DIRECTION);
            EXPECT_EQ(ComboSelection(combo), c.shownDirection);
            EXPECT_EQ(ComboTextUtf8(combo, 0), "自動");
            EXPECT_EQ(ComboTextUtf8(combo, 1), "縦");
            EXPECT_EQ(ComboTextUtf8(combo, 2), "横");
            EXPECT_EQ(TickedRadio(w), c.shownRadio);
            EXPECT_EQ(w.TextUtf8(IDC_GRAPHICS_TITLE_EDIT), c.title);
            EXPECT_EQ(::IsWindowEnabled(w.Item(IDC_GRAPHICS_TITLE_EDIT)) != FALSE, c.editEnabled);
            EXPECT_TRUE(::IsWindowEnabled(combo));
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("GR_DIRCT"), c.storedDirection);
        EXPECT_EQ(Value("GR_PTITL"), c.storedKind);
        EXPECT_EQ(Value("GR_TITLE"), c.title);
        EXPECT_TRUE(ui.AllStepsUsed());
    }
}

// Choosing a direction and a typed title stores both; the set byte of the title is set.
TEST_F(PropGraphicsTest, ChosenValuesAreStored) {
    SetValue("GR_DIRCT", "2");
    SetValue("GR_PTITL", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Select(IDC_GRAPHICS_DIRECTION, 2);
        w.Click(IDC_GRAPHICS_TITLE_TEXT);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_GRAPHICS_TITLE_EDIT))) << "the typed-text kind enables the edit";
        w.Type(IDC_GRAPHICS_TITLE_EDIT, "表紙 A");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("GR_DIRCT"), "1");
    EXPECT_EQ(Value("GR_PTITL"), "2");
    EXPECT_EQ(Value("GR_TITLE"), cp932::FromUtf8("表紙 A"));
}

// The typed-text kind with an empty title keeps the user on the page with the edit focused; the
// file-name kind with an empty title is accepted.
TEST_F(PropGraphicsTest, EmptyTypedTitleIsRefused) {
    SetValue("GR_PTITL", "0");
    SetValue("GR_TITLE", "");
    auto sheet = MakeSheet();
    ui.OnMessageBox(IDS_GRAPHICS_ENTER_TITLE, IDOK);
    CPropGraphics* page = nullptr;
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          page = PageOf<CPropGraphics>(*sheet);
          w.Click(IDC_GRAPHICS_TITLE_TEXT);
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(sheet->GetActivePage(), page);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "テキストを入力してください。");
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_GRAPHICS_TITLE_EDIT));
        EXPECT_EQ(Working("GR_PTITL"), "0") << "nothing is stored";
        w.Click(IDC_GRAPHICS_TITLE_FILE_NAME);
        LeavePage(w);
        EXPECT_NE(sheet->GetActivePage(), page);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(Value("GR_PTITL"), "1");
}

// The title field holds 31 bytes: a title of 31 is stored whole and a 32nd byte cannot be typed.
TEST_F(PropGraphicsTest, TitleHoldsThirtyOneBytes) {
    SetValue("GR_PTITL", "2");
    const std::string full(31, 'T');
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_GRAPHICS_TITLE_EDIT, "");
        w.Type(IDC_GRAPHICS_TITLE_EDIT, full + "X");
        EXPECT_EQ(w.TextUtf8(IDC_GRAPHICS_TITLE_EDIT), full);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("GR_TITLE"), full);
    EXPECT_GE(ui.Beeps(), 1);
}

// With the APPE RIP type nothing on the page can be set: every option control is disabled, the note
// that says so replaces the RIP-type line, and an empty typed title is no longer refused.
TEST_F(PropGraphicsTest, AppeRipTypeDisablesThePage) {
    SetValue("BS_RIPMODE", "1");
    SetValue("GR_PTITL", "2");
    SetValue("GR_TITLE", "");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {int(IDC_GRAPHICS_DIRECTION), kRadios[0], kRadios[1], kRadios[2], int(IDC_GRAPHICS_TITLE_EDIT)})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        const HWND page = PageOf<CPropGraphics>(*sheet)->m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_GRAPHICS_RIP_NOTE)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, IDC_GRAPHICS_RIP_TYPE)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Value("GR_PTITL"), "2");
}

// The sheet builds this package's page classes, not the minimal pages, once they are registered.
class JobPagesRegistration : public SheetHarness {};

TEST_F(JobPagesRegistration, GraphicsAndImpositionPaginationTakeTheirSlots) {
    RegisterJobPages();
    EXPECT_NE(dynamic_cast<CPropGraphics*>(MakeSheetPage(SheetPageSlot::Graphics).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPropImpositionPagination*>(MakeSheetPage(SheetPageSlot::ImpositionPagination).get()),
              nullptr);
    ClearPageFactories();
    EXPECT_EQ(dynamic_cast<CPropGraphics*>(MakeSheetPage(SheetPageSlot::Graphics).get()), nullptr);
}

} // namespace
} // namespace pagetest
