#pragma once
// A sheet with one page under test, for the tests of every option page: the page takes its slot
// through the slot table, the page-information file holds that page (with the items the test
// gives) and a neighbour to leave to, and the sheet runs under the scripted driver in a chosen
// mode, model type and unit.
//
//     class MyPageTest : public pagetest::PageTest {};
//     TEST_F(MyPageTest, X) {
//         UsePage<CPropMine>(SheetPageSlot::Spool, {pagetest::Item(17000, "PG_NUMBR")});
//         auto sheet = MakeSheet();
//         ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.SetText(17000, "3"); w.Click(IDOK); });
//         sheet->DoModal();
//         EXPECT_EQ(Value("PG_NUMBR"), "3");
//     }
// UseCatalog(*sheet, "Nombre1=Chapter\n") gives the sheet a server catalogue in one call. A table of
// values goes through the page and back with one call:
//
//     struct Case { const char* what; const char* key; const char* recordValue; int control;
//                   const char* shown; const char* stored; };
//     const Case cases[] = {{"three copies", "PG_NUMBR", "3", 17000, "3", "3"}};
//     CheckRoundTrips(cases); // steps where the page differs: {.load, .sheet, .shown, .stored}
//
// Fixtures that build their own sheets stand on SheetHarness, whose tear-down leaves no page class
// registered for the next test of the process.

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "platform/base/cp932.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetPages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

namespace pagetest {

// One item row of the page-information file (columns 6-32); fields left alone read as empty.
struct ItemRow {
    int controlId = 0;
    std::string key;
    int controlKind = 0;
    int showState = 1;
    std::string textUtf8;
    int setText = 0;
    std::string jobKinds;
    std::string colorModes;
    std::string conditions; // ";;"-joined
    std::string action;     // "A?B:C"
    std::string linkedPages;
    std::string modelTypes;
    int listed = 0;
    // Columns 13-17: the rectangle mode and the rectangle.
    int rectMode = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    // Per-option check boxes and help.
    std::string groupLabelUtf8; // column 10
    int bulkEditBox = 0;        // column 24
    int templateBox = 0;        // column 25
    int commonBox = 0;          // column 26
    int buildRole = 0;          // column 27
    int helpId = 0;             // column 28
};

inline ItemRow Item(int controlId, std::string key = "", int controlKind = 0) {
    ItemRow row;
    row.controlId = controlId;
    row.key = std::move(key);
    row.controlKind = controlKind;
    return row;
}

// The file: the page under test first (id, UTF-8 name), then a neighbour page (3, or 10 beside page 3) to leave to.
inline std::string PageInfoFile(int pageId, const char* nameUtf8, const std::vector<ItemRow>& items) {
    auto pageColumns = [](int id, const std::string& name, int order) {
        return "P\t" + name + "\t" + std::to_string(id) + "\t0\t" + name + "\t" + std::to_string(order);
    };
    const std::string name = cp932::FromUtf8(nameUtf8);
    std::string text;
    if (items.empty())
        text += pageColumns(pageId, name, 10) + "\n";
    int order = 1;
    for (const ItemRow& item : items) {
        std::vector<std::string> c(33);
        const std::string head = pageColumns(pageId, name, 10);
        c[6] = std::to_string(order++);
        c[7] = std::to_string(item.controlId);
        c[8] = cp932::FromUtf8(item.textUtf8);
        c[9] = std::to_string(item.setText);
        c[10] = cp932::FromUtf8(item.groupLabelUtf8);
        c[12] = std::to_string(item.controlKind);
        c[13] = std::to_string(item.rectMode);
        c[14] = std::to_string(item.left);
        c[15] = std::to_string(item.top);
        c[16] = std::to_string(item.right);
        c[17] = std::to_string(item.bottom);
        c[19] = std::to_string(item.showState);
        c[20] = item.jobKinds;
        c[21] = item.key;
        c[22] = std::to_string(item.listed);
        c[23] = item.colorModes;
        c[24] = std::to_string(item.bulkEditBox);
        c[25] = std::to_string(item.templateBox);
        c[26] = std::to_string(item.commonBox);
        c[27] = std::to_string(item.buildRole);
        c[28] = std::to_string(item.helpId);
        c[29] = item.conditions;
        c[30] = item.action;
        c[31] = item.linkedPages;
        c[32] = item.modelTypes;
        std::string row = head;
        for (int i = 6; i < 33; ++i)
            row += "\t" + c[std::size_t(i)];
        text += row + "\n";
    }
    const int neighbour = pageId == 3 ? 10 : 3;
    text += pageColumns(neighbour, cp932::FromUtf8("隣のページ"), 20) + "\n";
    return text;
}

// Takes every page class out of its slot (the minimal pages come back), whoever registered it: a
// fixture, RegisterJobPages or RegisterColorPages.
inline void ClearPageFactories() {
    for (const SheetPageSlotInfo& slot : kSheetPageSlots)
        SetSheetPageFactory(slot.slot, nullptr);
}

// The harness of every sheet and page test: the program's strings, and a tear-down that leaves the
// next test of the process nothing of this one - no page class in any slot, no page-information
// table, no window. A test program runs its tests in one process; a page class left registered
// changes the sheets of every test after it.
class SheetHarness : public ::testing::Test {
protected:
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
    }
    void TearDown() override {
        ClearPageFactories();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
};

// What a control shows, as the tests compare it: an edit's or a static's text (UTF-8), a button's check
// state, a list's selected position ("-1": none).
inline std::string ShownOf(hv::ui::ScriptedWindow& w, int id) {
    char className[64] = {};
    ::GetClassName(w.Item(id), className, int(sizeof className));
    const std::string kind = className;
    if (kind == WC_EDIT || kind == WC_STATIC)
        return w.TextUtf8(id);
    if (kind == WC_BUTTON)
        return std::to_string(w.Check(id));
    return std::to_string(w.Selection(id));
}

template <class T> std::string AsCaseText(const T& value) {
    if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(value);
    else
        return std::string(value);
}

// The steps of a round trip where a page's cases differ from the usual ones; any may stay empty.
template <class Case> struct RoundTripSteps {
    // The record takes the case's value; usually SetValue(c.key, c.recordValue).
    std::function<void(const Case&)> load = nullptr;
    std::function<std::unique_ptr<CPrintOptionPropSheet>(const Case&)> sheet = nullptr; // usually MakeSheet()
    std::function<std::string(hv::ui::ScriptedWindow&, const Case&)> shown = nullptr;   // usually ShownOf
    std::function<std::string(const Case&)> stored = nullptr;                           // usually Value(c.key)
};

class PageTest : public SheetHarness {
protected:
    // Each case of a table from the record through the page and back: the record holds the case's
    // value (recordValue, value, or recordUtf8), the sheet opens, the page shows c.shown (or c.shownUtf8),
    // OK stores c.stored (or c.storedUtf8). Every case starts from the records as they were before the
    // first, in a sheet of its own, under SCOPED_TRACE of its name (c.what, else key=value).
    template <class Cases>
    void CheckRoundTrips(const Cases& cases, RoundTripSteps<std::ranges::range_value_t<Cases>> steps = {}) {
        using Case = std::ranges::range_value_t<Cases>;
        const ddb::CPrintOption startRecord = record;
        const ddb::CJobInfo startJob = job;
        for (const Case& c : cases) {
            SCOPED_TRACE(RoundTripName(c));
            record = startRecord;
            job = startJob;
            if (steps.load)
                steps.load(c);
            else
                SetValue(AsCaseText(c.key).c_str(), RecordValueOf(c).c_str());
            auto sheet = steps.sheet ? steps.sheet(c) : MakeSheet();
            bool seen = false;
            ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
                const std::string shown = steps.shown ? steps.shown(w, c) : ShownOf(w, c.control);
                EXPECT_EQ(shown, ShownIn(c));
                seen = true;
                w.Click(IDOK);
            });
            EXPECT_EQ(sheet->DoModal(), IDOK);
            EXPECT_TRUE(seen) << "the page was not shown";
            std::string stored;
            if (steps.stored)
                stored = steps.stored(c);
            else if constexpr (requires { c.storedUtf8; })
                stored = cp932::ToUtf8(Value(AsCaseText(c.key).c_str()));
            else
                stored = Value(AsCaseText(c.key).c_str());
            EXPECT_EQ(stored, StoredIn(c));
            sheet.reset();
            DeletePageInfoTable();
            hv::ui::ResetWindowTableForTesting();
        }
    }

    // The page class takes the slot; the file lists it with these items.
    template <class Page>
    void UsePage(SheetPageSlot slot, const std::vector<ItemRow>& items, const char* nameUtf8 = "試験") {
        SetSheetPageFactory(slot, [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
            return std::make_unique<Page>();
        });
        pageId_ = kSheetPageSlots.at(std::size_t(slot)).pageId;
        pageInfoPath_ = tmp_.Write("pages", PageInfoFile(pageId_, nameUtf8, items));
    }

    // A sheet over the record in the mode, model type and unit (1 mm, 2 pt, 3 inch, 4 Q).
    std::unique_ptr<CPrintOptionPropSheet> MakeSheet(int mode = 0, int modelType = 20, int unit = 1, int jobKind = 1,
                                                     int readOnly = 0) {
        types_[0] = modelType;
        auto sheet = std::make_unique<CPrintOptionPropSheet>(cp932::FromUtf8("印刷設定").c_str(), mode, 1,
                                                             pageInfoPath_.c_str(), nullptr, 0, 0);
        sheet->SetupForPrintOption(readOnly, &record, &defaults, &job, jobKind, types_, 1, nullptr, nullptr, unit, 0);
        return sheet;
    }

    // The sheet reads a server catalogue (profile) with these lines ("KEY=value\n" ...), as after a
    // profile download: the catalogue file is written and the sheet's catalogue flag set.
    void UseCatalog(CPrintOptionPropSheet& sheet, const std::string& lines, const char* profile = "Office") {
        tmp_.Write(std::string("profile/") + profile + ".cps", lines);
        sheet.SetCatalogFlag(1);
        sheet.SetProfile(profile, (tmp_ / "profile").c_str());
    }

    // The page under test in the sheet.
    template <class Page> Page* PageOf(CPrintOptionPropSheet& sheet) const {
        return dynamic_cast<Page*>(sheet.GetPage(pageId_));
    }

    // The caller's record after OK.
    std::string Value(const char* key) const { return std::string(LPCTSTR(GetJobOptionValueText(&record, key))); }
    void SetValue(const char* key, const char* value) { SetOptionValueText(&record, value, key, 1); }
    // The caller's record field as held (lengths in 0.01 mm), also of the keys the option text lacks.
    int Number(const char* key) const { return int(ddb::GetOptionNumber(record, *ddb::FindOptionKey(key))); }
    void SetNumber(const char* key, int value) { ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), value); }
    // The sheet's working record while it runs.
    static std::string Working(const char* key) {
        return std::string(LPCTSTR(GetJobOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), key)));
    }
    // Moves to the neighbour page as a user would, through the page list.
    static void LeavePage(hv::ui::ScriptedWindow& w) { w.ClickRow(IDC_SHEET_PAGE_LIST, 1); }
    int PageId() const { return pageId_; }
    // The printer behind a running sheet becomes one of another model type, as a destination change
    // in the job window makes it; the pages keep their lists until something refills them.
    void ChangePrinterModelType(int modelType) { types_[0] = modelType; }
    // The force-write flag of a key in the caller's record after OK (0 none, 1 off, 2 on).
    int ForceWrite(const char* key) const { return ddb::GetForceWriteFlag(&record, key); }
    void SetForceWrite(const char* key, int state) { ddb::SetForceWriteFlag(&record, key, state); }

    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    ddb::CJobInfo job;
    hv::ui::ScriptedDriver ui;

private:
    // The parts of a round-trip case, by the names the tables use (the record's value as CP932).
    template <class Case> static std::string RecordValueOf(const Case& c) {
        if constexpr (requires { c.recordValue; })
            return AsCaseText(c.recordValue);
        else if constexpr (requires { c.recordUtf8; })
            return cp932::FromUtf8(c.recordUtf8);
        else if constexpr (requires { c.value; })
            return AsCaseText(c.value);
        else if constexpr (requires { requires std::is_arithmetic_v<decltype(c.record)>; })
            return AsCaseText(c.record);
        else
            return std::string(); // the case's own load step puts its values into the record
    }
    template <class Case> static std::string ShownIn(const Case& c) {
        if constexpr (requires { c.shownUtf8; })
            return AsCaseText(c.shownUtf8);
        else
            return AsCaseText(c.shown);
    }
    template <class Case> static std::string StoredIn(const Case& c) {
        if constexpr (requires { c.storedUtf8; })
            return AsCaseText(c.storedUtf8);
        else
            return AsCaseText(c.stored);
    }
    template <class Case> static std::string RoundTripName(const Case& c) {
        if constexpr (requires { c.what; })
            return AsCaseText(c.what);
        else
            return AsCaseText(c.key) + "=" + RecordValueOf(c);
    }

    hv::testing::TempFolder tmp_;
    std::string pageInfoPath_;
    int pageId_ = -1;
    int types_[1] = {20};
};

} // namespace pagetest
