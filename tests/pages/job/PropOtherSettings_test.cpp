#include "pages/job/PropOtherSettings.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPages_OtherSettings.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

ItemRow Setting(int id, const char* key, const char* nameUtf8, int show = 1, int help = 0) {
    ItemRow row = Item(id, key, 13);
    row.textUtf8 = nameUtf8;
    row.showState = show;
    row.helpId = help;
    row.listed = 1;
    return row;
}

class OtherSettingsPageTest : public PageTest {
protected:
    void Use(const std::vector<ItemRow>& items, SheetPageSlot slot = SheetPageSlot::OtherSettings1) {
        UsePage<CPropOtherSettings>(slot, items, "その他の設定");
    }
    void SetUp() override {
        PageTest::SetUp();
        SetValue("CL_CMODE", "1");
    }
    static std::string Cell(hv::ui::ScriptedWindow& w, int row, int column) {
        char buffer[256] = {};
        LVITEM item;
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = int(sizeof buffer);
        ::SendMessage(w.Item(IDC_OTHER_LIST), LVM_GETITEMTEXT, WPARAM(row), LPARAM(&item));
        return cp932::ToUtf8(buffer);
    }
    const std::vector<ItemRow> kTwo = {Setting(17160, "OUT_INR", "ノイズの軽減", 1, IDS_OTHER_NOISE_REDUCTION),
                                       Setting(17161, "OT_ATRPRS", "トラッピング設定")};
};

// 標準に戻す gives each row's option the template's value read as a position in the option's choices (an
// unset one as the first): OUT_CPRP, whose choices are 1 to 100, takes 4 from a template's 3.
TEST_F(OtherSettingsPageTest, RestoreDefaultsReadsTheTemplatesValueAsAChoice) {
    const struct {
        const char* key;
        const char* templateValue;
        const char* stored;
    } cases[] = {{"OUT_CPRP", "3", "4"}, {"OUT_CPRP", "-1", "1"}, {"OT_ATRPRS", "3", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.templateValue);
        Use({Setting(17160, c.key, "設定")});
        SetValue(c.key, "7");
        SetOptionValueText(&defaults, c.templateValue, c.key, 1);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            PageOf<CPropOtherSettings>(*sheet)->RestoreDefaults();
            EXPECT_EQ(Working(c.key), c.stored);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value(c.key), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// Only the items of control kind 13 whose show column is set are rows; each row shows the option's
// name and its current value.
TEST_F(OtherSettingsPageTest, ListsTheShownItemsWithTheirValues) {
    std::vector<ItemRow> items = kTwo;
    items.insert(items.begin() + 1, Setting(17162, "OUT_WOKNT", "白のノックアウト", 0));
    items.push_back(Item(17163, "OT_KOVER", 0));
    Use(items);
    SetValue("OUT_INR", "1");
    SetValue("OT_ATRPRS", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(w.ItemCount(IDC_OTHER_LIST), 2);
        EXPECT_EQ(Cell(w, 0, 0), "ノイズの軽減");
        EXPECT_EQ(Cell(w, 0, 1), "全面");
        EXPECT_EQ(Cell(w, 1, 0), "トラッピング設定");
        EXPECT_EQ(Cell(w, 1, 1), "設定ファイル3");
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_OTHER_VALUE))) << "no row chosen yet";
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_CAPTION), "");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A chosen value goes into the record at once as its value code, and the row shows it.
TEST_F(OtherSettingsPageTest, ChosenValueIsStoredAtOnce) {
    Use(kTwo);
    SetValue("OUT_INR", "0");
    SetValue("OT_ATRPRS", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.ClickRow(IDC_OTHER_LIST, 1);
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_CAPTION), "トラッピング設定：");
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_OTHER_VALUE)));
        EXPECT_EQ(w.ItemCount(IDC_OTHER_VALUE), 101);
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_VALUE), "しない");
        w.Select(IDC_OTHER_VALUE, 2);
        EXPECT_EQ(Working("OT_ATRPRS"), "2");
        EXPECT_EQ(Cell(w, 1, 1), "設定ファイル2");
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_VALUE), "設定ファイル2");
        w.ClickRow(IDC_OTHER_LIST, 0);
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_CAPTION), "ノイズの軽減：");
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_DESCRIPTION).substr(0, 18), "画像のノイズ") << "the item's description";
        w.Select(IDC_OTHER_VALUE, 1);
        EXPECT_EQ(Working("OUT_INR"), "1");
        w.ClickRow(IDC_OTHER_LIST, 1);
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_DESCRIPTION), "") << "an item without a description shows none";
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OT_ATRPRS"), "2");
    EXPECT_EQ(Value("OUT_INR"), "1");
}

// Photos-only noise reduction under the APPE RIP asks first: Cancel keeps the value it had, OK
// switches the RIP type.
TEST_F(OtherSettingsPageTest, NoiseReductionAgainstRipType) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        Use(kTwo);
        SetValue("OUT_INR", "1");
        SetValue("BS_RIPMODE", "1");
        ui.StrictMessageBoxes();
        auto sheet = MakeSheet();
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.ClickRow(IDC_OTHER_LIST, 0);
            ui.AnswerMessageBox(answer);
            w.Select(IDC_OTHER_VALUE, 2);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(),
                      "\"ノイズの軽減 : 写真のみ\"と\"RIPの種類 : APPE\"は同時に指定"
                      "できません。\n\"RIPの種類\"をCPSIに変更しますか？");
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONEXCLAMATION));
            EXPECT_EQ(Working("OUT_INR"), answer == IDOK ? "2" : "1");
            EXPECT_EQ(Cell(w, 0, 1), answer == IDOK ? "写真のみ" : "全面");
            EXPECT_EQ(w.TextUtf8(IDC_OTHER_VALUE), answer == IDOK ? "写真のみ" : "全面");
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_INR"), answer == IDOK ? "2" : "1");
        EXPECT_EQ(Value("BS_RIPMODE"), answer == IDOK ? "0" : "1");
        sheet.reset();
        hv::ui::ResetWindowTableForTesting();
        DeletePageInfoTable();
    }
}

// Deselecting every row empties and disables the editor. (The window layer's list gives a user no
// gesture that clears a single selection, so the list is told to, as a program would.)
TEST_F(OtherSettingsPageTest, NoRowNoEditor) {
    Use(kTwo);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.ClickRow(IDC_OTHER_LIST, 0);
        ASSERT_TRUE(::IsWindowEnabled(w.Item(IDC_OTHER_VALUE)));
        LVITEM clear;
        clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessage(w.Item(IDC_OTHER_LIST), LVM_SETITEMSTATE, 0, LPARAM(&clear));
        EXPECT_EQ(::SendMessage(w.Item(IDC_OTHER_LIST), LVM_GETSELECTEDCOUNT, 0, 0), 0);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_OTHER_VALUE)));
        EXPECT_EQ(w.ItemCount(IDC_OTHER_VALUE), 0);
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_CAPTION), "");
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_DESCRIPTION), "");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A decorated item that its rule hides leaves no row, so the rows after it no longer stand at their
// item's position. The rows once designated items by position, and a value chosen on a row went to
// the key of the hidden item; each row now names its own item.
TEST_F(OtherSettingsPageTest, ValueGoesToTheRowsOwnItemPastAHiddenOne) {
    ItemRow decorated = Setting(17162, "OUT_WOKNT", "白のノックアウト");
    decorated.conditions = "OT_KOVER::1";
    decorated.action = "19?1:0";
    std::vector<ItemRow> items = kTwo;
    items.insert(items.begin(), decorated);
    Use(items);
    SetValue("OT_KOVER", "0");
    SetValue("OUT_WOKNT", "0");
    SetValue("OUT_INR", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(w.ItemCount(IDC_OTHER_LIST), 2);
        EXPECT_EQ(Cell(w, 0, 0), "ノイズの軽減");
        w.ClickRow(IDC_OTHER_LIST, 0);
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_CAPTION), "ノイズの軽減：");
        w.Select(IDC_OTHER_VALUE, 1);
        EXPECT_EQ(Working("OUT_INR"), "1");
        EXPECT_EQ(Working("OUT_WOKNT"), "0");
        EXPECT_EQ(w.TextUtf8(IDC_OTHER_CAPTION), "ノイズの軽減：") << "the row stays with its item";
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_INR"), "1");
    EXPECT_EQ(Value("OUT_WOKNT"), "0");
}

// The remembered bulk-edit states belong to the items: a capability refresh builds them anew with
// the items instead of adding a second set behind the first.
TEST_F(OtherSettingsPageTest, CapabilityRefreshRebuildsTheItemStates) {
    Use(kTwo);
    auto sheet = MakeSheet(7);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = dynamic_cast<CPropOtherSettings*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetItems().size(), 2u);
        sheet->SetCatalogFlag(1);
        page->RefreshFromCapabilities();
        page->RefreshFromCapabilities();
        EXPECT_EQ(page->GetItems().size(), 2u);
        EXPECT_EQ(page->GetBulkEditStates().size(), 2u);
        EXPECT_TRUE(page->GetForceWriteStates().empty());
        EXPECT_EQ(w.ItemCount(IDC_OTHER_LIST), 2);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Catalogue names replace, in order, the numbered default names that stand at their own position;
// every other value text stays.
TEST_F(OtherSettingsPageTest, CatalogueNamesReplaceNumberedChoices) {
    Use(kTwo);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = dynamic_cast<CPropOtherSettings*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        page->RenameNumberedChoices(1, {"Light", "Heavy"}, cp932::FromUtf8("設定ファイル%d").c_str());
        const std::vector<CString>& values = page->GetItems()[1].values;
        ASSERT_EQ(values.size(), 101u);
        EXPECT_EQ(cp932::ToUtf8(LPCTSTR(values[0])), "しない");
        EXPECT_EQ(values[1], "Light");
        EXPECT_EQ(values[2], "Heavy");
        EXPECT_EQ(cp932::ToUtf8(LPCTSTR(values[3])), "設定ファイル3");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The three slots each take their own entry's items.
TEST_F(OtherSettingsPageTest, EachSlotListsItsOwnEntry) {
    for (SheetPageSlot slot : {SheetPageSlot::OtherSettings2, SheetPageSlot::OtherSettings3}) {
        Use({Setting(17161, "OT_ATRPRS", "トラッピング設定")}, slot);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            ASSERT_EQ(w.ItemCount(IDC_OTHER_LIST), 1);
            EXPECT_EQ(Cell(w, 0, 0), "トラッピング設定");
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        SetSheetPageFactory(slot, nullptr);
        hv::ui::ResetWindowTableForTesting();
        DeletePageInfoTable();
    }
}

} // namespace
} // namespace pagetest
