#include "pages/job/PropWaterMark.h"
#include "resources/VarnexPages_WaterMark.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class WaterMarkPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropWaterMark>(SheetPageSlot::WaterMark, ShippedItems(15), "ウォーターマーク挿入");
        SetPageValues();
    }
    // The third watermark, centred, behind the page content.
    void SetPageValues() {
        SetValue("OUT_WTMK", "1");
        SetValue("OUT_WTNO", "3");
        SetValue("OUT_WTPO", "0");
        SetValue("OUT_WTOR", "0");
    }
    // The value of the checked position button, -1 for none.
    static int CheckedButton(hv::ui::ScriptedWindow& w) {
        int checked = -1;
        for (int i = 0; i < 5; ++i)
            if (w.Check(IDC_WATERMARK_CENTRE + i) == 1)
                checked = checked < 0 ? i : 99;
        return checked;
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(WaterMarkPageTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* key;
        const char* record;
        int control;
        const char* shownUtf8; // a list's shown entry, or a check state as "0"/"1"
        const char* stored;
    };
    const Case cases[] = {
        {"OUT_WTMK", "0", IDC_WATERMARK_PRINT, "0", "0"},
        {"OUT_WTMK", "-1", IDC_WATERMARK_PRINT, "0", "0"},
        {"OUT_WTNO", "3", IDC_WATERMARK_NAME, "登録済みウォーターマーク3", "3"},
        {"OUT_WTNO", "100", IDC_WATERMARK_NAME, "登録済みウォーターマーク100", "100"},
        {"OUT_WTNO", "0", IDC_WATERMARK_NAME, "登録済みウォーターマーク1", "1"},
        {"OUT_WTNO", "-1", IDC_WATERMARK_NAME, "登録済みウォーターマーク1", "1"},
        {"OUT_WTOR", "2", IDC_WATERMARK_ORDER, "最前面へ", "2"},
        {"OUT_WTOR", "1", IDC_WATERMARK_ORDER, "最前面へ(画像領域は除く)", "1"},
        {"OUT_WTOR", "-1", IDC_WATERMARK_ORDER, "", "0"},
        {"OUT_WTPO", "0", IDC_WATERMARK_POSITION, "中央", "0"},
        {"OUT_WTPO", "4", IDC_WATERMARK_POSITION, "右下", "4"},
        {"OUT_WTPO", "7", IDC_WATERMARK_POSITION, "左上", "1"},
        {"OUT_WTPO", "-1", IDC_WATERMARK_POSITION, "左上", "1"},
    };
    ui.StrictMessageBoxes();
    CheckRoundTrips(cases, {.load =
                                [&](const Case& c) {
                                    SetPageValues();
                                    SetValue(c.key, c.record);
                                },
                            .shown =
                                [&](hv::ui::ScriptedWindow& w, const Case& c) {
                                    // The buttons show the position the list shows.
                                    const int shownPosition = atoi(Value("OUT_WTPO").c_str());
                                    EXPECT_EQ(CheckedButton(w),
                                              shownPosition >= 0 && shownPosition <= 4 ? shownPosition : 1);
                                    return c.control == IDC_WATERMARK_PRINT ? std::to_string(w.Check(c.control))
                                                                            : w.TextUtf8(c.control);
                                }});
}

// A typed name is found whatever its letter case; a name the list lacks, or an empty one while the
// watermark is on or its value is force-written, is refused with the message and the focus on it.
TEST_F(WaterMarkPageTest, TypedNames) {
    struct Case {
        const char* watermark;
        int forceWrite;
        const char* typedUtf8;
        bool refused;
        const char* stored; // OUT_WTNO once accepted
    };
    const Case cases[] = {
        {"1", 0, "1-Chapter", false, "2"},
        {"1", 0, "1-CHAPTER", false, "2"},
        {"1", 0, "登録済みウォーターマーク7", false, "7"},
        {"1", 0, "nothing like it", true, "2"},
        {"1", 0, "", true, "2"},
        {"0", 0, "", false, "0"},
        {"0", 2, "", true, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.watermark) + "/" + c.typedUtf8);
        SetPageValues();
        SetValue("OUT_WTMK", c.watermark);
        SetForceWrite("OUT_WTNO", c.forceWrite);
        auto sheet = MakeSheet();
        UseCatalog(*sheet, "Watermark2=Chapter\n");
        ui.StrictMessageBoxes();
        const size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              // The box's list stays open for typing while the watermark is off.
              if (c.watermark[0] == '0')
                  ::EnableWindow(w.Item(IDC_WATERMARK_NAME), TRUE);
              w.SetText(IDC_WATERMARK_NAME, c.typedUtf8);
              if (c.refused)
                  ui.AnswerMessageBox(IDOK);
              w.Click(IDOK);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            if (!c.refused)
                return;
            EXPECT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "該当するウォーターマークが見つかりません。");
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            EXPECT_EQ(::GetFocus(), w.Item(IDC_WATERMARK_NAME));
            w.SetText(IDC_WATERMARK_NAME, "1-chapter");
            ::EnableWindow(w.Item(IDC_WATERMARK_NAME), TRUE);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_WTNO"), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The buttons and the list show one position: a click on either moves the other.
TEST_F(WaterMarkPageTest, ButtonsAndListInStep) {
    SetValue("OUT_WTPO", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(CheckedButton(w), 1);
        w.Click(IDC_WATERMARK_TOP_RIGHT);
        EXPECT_EQ(w.TextUtf8(IDC_WATERMARK_POSITION), "右上");
        EXPECT_EQ(CheckedButton(w), 2);
        w.Select(IDC_WATERMARK_POSITION, 4);
        EXPECT_EQ(w.TextUtf8(IDC_WATERMARK_POSITION), "中央");
        EXPECT_EQ(CheckedButton(w), 0);
        w.Click(IDC_WATERMARK_BOTTOM_LEFT);
        EXPECT_EQ(w.TextUtf8(IDC_WATERMARK_POSITION), "左下");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_WTPO"), "3");
}

// The watermark box enables its name, position and order at once.
TEST_F(WaterMarkPageTest, WatermarkBoxDrivesTheOtherControls) {
    SetValue("OUT_WTMK", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const int ids[] = {IDC_WATERMARK_NAME, IDC_WATERMARK_POSITION, IDC_WATERMARK_ORDER, IDC_WATERMARK_TOP_LEFT};
        for (int id : ids)
            EXPECT_FALSE(w.IsEnabled(id)) << id;
        w.Click(IDC_WATERMARK_PRINT);
        for (int id : ids)
            EXPECT_TRUE(w.IsEnabled(id)) << id;
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The server's catalogue names watermarks: those entries show its names, numbered, and a later
// refresh keeps the selected position.
TEST_F(WaterMarkPageTest, CatalogueNamesReplaceDefaultNames) {
    SetValue("OUT_WTNO", "3");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "Watermark3=Draft\nWatermark5=Secret\nNombre1=Chapter\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND combo = w.Item(IDC_WATERMARK_NAME);
        EXPECT_EQ(::SendMessage(combo, CB_GETCOUNT, 0, 0), 100);
        EXPECT_EQ(ComboTextUtf8(combo, 1), "登録済みウォーターマーク2");
        EXPECT_EQ(ComboTextUtf8(combo, 2), "1-Draft");
        EXPECT_EQ(ComboTextUtf8(combo, 4), "2-Secret");
        EXPECT_EQ(ComboSelection(combo), 2);
        PageOf<CPropWaterMark>(*sheet)->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
        EXPECT_EQ(ComboSelection(combo), 2);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_WTNO"), "3");
}

} // namespace
} // namespace pagetest
