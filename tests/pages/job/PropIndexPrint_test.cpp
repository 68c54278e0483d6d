#include "pages/job/PropIndexPrint.h"
#include "resources/VarnexPages_IndexPrint.h"
#include "sheet/SheetMessages.h"
#include "tests/pages/job/ShippedItems.h"

#include <algorithm>

namespace pagetest {
namespace {

using namespace varnex;

class IndexPrintPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropIndexPrint>(SheetPageSlot::IndexPrint, ShippedItems(37), "インデックスプリント");
        SetPageValues();
    }
    // Index sheets of the second setting file from tray 1, 81-105 g/m2.
    void SetPageValues() {
        SetValue("OUT_IDXPRN", "1");
        SetValue("OUT_IDXSTF", "2");
        SetValue("OUT_IDXTRY", "1");
        SetValue("OUT_IDXWT", "1");
    }
    static std::vector<std::string> Entries(HWND combo) {
        std::vector<std::string> texts;
        for (int i = 0; i < ::SendMessage(combo, CB_GETCOUNT, 0, 0); ++i)
            texts.push_back(ComboTextUtf8(combo, i));
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const char* text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Record value -> what the page shows -> what leaving it with OK stores.
TEST_F(IndexPrintPageTest, RecordValuesShownAndStoredBack) {
    struct Case {
        const char* key;
        const char* record;
        int control;
        const char* shownUtf8; // a list's shown entry, or the check state as "0"/"1"
        const char* stored;
    };
    const Case cases[] = {
        {"OUT_IDXPRN", "0", IDC_INDEX_PRINT, "0", "0"},
        {"OUT_IDXPRN", "-1", IDC_INDEX_PRINT, "0", "0"},
        {"OUT_IDXSTF", "7", IDC_INDEX_FILE, "設定ファイル7", "7"},
        {"OUT_IDXSTF", "100", IDC_INDEX_FILE, "設定ファイル100", "100"},
        {"OUT_IDXSTF", "-1", IDC_INDEX_FILE, "設定ファイル1", "1"},
        {"OUT_IDXSTF", "101", IDC_INDEX_FILE, "設定ファイル1", "1"},
        {"OUT_IDXWT", "3", IDC_INDEX_WEIGHT, "106～128g/m2", "3"},
        {"OUT_IDXWT", "8", IDC_INDEX_WEIGHT, "257～300g/m2", "8"},
        {"OUT_IDXWT", "-1", IDC_INDEX_WEIGHT, "64～80g/m2", "0"},
        {"OUT_IDXTRY", "2", IDC_INDEX_TRAY, "トレイ２", "2"},
        {"OUT_IDXTRY", "5", IDC_INDEX_TRAY, "手差しトレイ", "5"},
        // Tray 9 is not offered: the first entry, automatic selection, stands in.
        {"OUT_IDXTRY", "9", IDC_INDEX_TRAY, "自動選択", "0"},
        {"OUT_IDXTRY", "-1", IDC_INDEX_TRAY, "自動選択", "0"},
    };
    ui.StrictMessageBoxes();
    CheckRoundTrips(cases, {.load =
                                [&](const Case& c) {
                                    SetPageValues();
                                    SetValue(c.key, c.record);
                                },
                            .shown =
                                [](hv::ui::ScriptedWindow& w, const Case& c) {
                                    return c.control == IDC_INDEX_PRINT ? std::to_string(w.Check(c.control))
                                                                        : w.TextUtf8(c.control);
                                }});
}

// The tray list keeps automatic selection first and never offers tray 9; the bypass tray only for a
// printer model that keeps it. A model without weight classes leaves the weight list empty and
// stores -1 for the weight.
TEST_F(IndexPrintPageTest, TraysAndWeightsByModelType) {
    struct Case {
        int modelType;
        bool keepBypass; // the sheet's flag of the model type; false: cleared for the case
        bool bypass;
        int weights;
        const char* storedWeight;
    };
    // Model type 18 offers tray 9 (shown as "トレイ８") and the bypass tray, 15 neither.
    const Case cases[] = {{18, true, true, 9, "1"}, {18, false, false, 9, "1"}, {15, true, false, 0, "-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modelType) + (c.keepBypass ? "" : " without the bypass flag"));
        SetPageValues();
        auto sheet = MakeSheet(0, c.modelType);
        if (!c.keepBypass)
            sheet->SetTrayFlagsForTesting(0, 1);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            const std::vector<std::string> trays = Entries(w.Item(IDC_INDEX_TRAY));
            ASSERT_FALSE(trays.empty());
            EXPECT_EQ(trays.front(), "自動選択");
            EXPECT_EQ(Has(trays, "トレイ７"), c.modelType == 18);
            EXPECT_FALSE(Has(trays, "トレイ８")) << "tray 9";
            EXPECT_EQ(Has(trays, "手差しトレイ"), c.bypass);
            EXPECT_EQ(int(Entries(w.Item(IDC_INDEX_WEIGHT)).size()), c.weights);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_IDXWT"), c.storedWeight);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The check box enables the lists, the label "テキスト入力：" and the button "編集..." at once; the
// button, having no text to edit, says so once per press and changes nothing.
TEST_F(IndexPrintPageTest, CheckBoxDrivesTheOtherControls) {
    SetValue("OUT_IDXPRN", "0");
    auto sheet = MakeSheet();
    ui.AnswerMessageBox(IDOK);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const int ids[] = {IDC_INDEX_FILE, IDC_INDEX_TRAY, IDC_INDEX_WEIGHT, IDC_INDEX_TEXT_LABEL, IDC_INDEX_EDIT_TEXT};
        for (int id : ids)
            EXPECT_FALSE(w.IsEnabled(id)) << id;
        w.Click(IDC_INDEX_PRINT);
        for (int id : ids)
            EXPECT_TRUE(w.IsEnabled(id)) << id;
        w.Click(IDC_INDEX_EDIT_TEXT);
        w.Select(IDC_INDEX_FILE, 4);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "テキスト入力は、このプログラムでは設定できません。");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONINFORMATION));
    EXPECT_EQ(Value("OUT_IDXPRN"), "1");
    EXPECT_EQ(Value("OUT_IDXSTF"), "5");
}

// The server's catalogue names setting files: those entries show its names, numbered; a later
// refresh keeps the selected position.
TEST_F(IndexPrintPageTest, CatalogueNamesReplaceDefaultNames) {
    SetValue("OUT_IDXSTF", "3");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "PrintIndex3=Chapter\nPrintIndex5=Appendix\nNombre1=Other\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND combo = w.Item(IDC_INDEX_FILE);
        EXPECT_EQ(::SendMessage(combo, CB_GETCOUNT, 0, 0), 100);
        EXPECT_EQ(ComboTextUtf8(combo, 1), "設定ファイル2");
        EXPECT_EQ(ComboTextUtf8(combo, 2), "1-Chapter");
        EXPECT_EQ(ComboTextUtf8(combo, 4), "2-Appendix");
        EXPECT_EQ(ComboSelection(combo), 2);
        w.Select(IDC_INDEX_FILE, 4);
        PageOf<CPropIndexPrint>(*sheet)->SendMessage(WM_OPTPAGE_PRINTERCHANGED);
        EXPECT_EQ(ComboSelection(combo), 4);
        EXPECT_EQ(ComboTextUtf8(combo, 4), "2-Appendix");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_IDXSTF"), "5");
}

} // namespace
} // namespace pagetest
