/*
 * Tests for print-option property pages, each run inside a scripted property sheet. They cover the
 * check boxes and note band that each sheet mode adds beside options, how force-write and
 * bulk-edit ticks move into records and the bulk-edit registry, and the step-by-step confirmations
 * for rip type and spot colour. They also cover the default button, help topics, group caption
 * decoration, and the tray and stock choice helpers. Each test sets item rows and record values
 * through the PageTest fixture and builds a sheet with MakeSheet(mode). It then registers a
 * callback with ui.OnPropertySheet, which runs while DoModal is running, and checks records,
 * message boxes and help requests after DoModal returns. Callbacks and queued message box answers
 * must be in place before DoModal, since DoModal blocks until the sheet closes.
 */
#include "controls/OptionCheckBoxes.h"
#include "helpers/UnitConversion.h"
#include "optionmodel/StockSelection.h"
#include "optionvalues/PaperLabels.h"
#include "platform/ui/paint.h"
#include "sheet/LumpCheckManager.h"
#include "tests/sheet/SamplePage.h"

#include <algorithm>
#include <cstdio>

namespace pagetest {
namespace {

// The copies field carries every kind of box; the title field none.
std::vector<ItemRow> BoxItems() {
    // Starts from the sample rows and adds boxes only to the copies row, so every other item, the
    // title included, has no box; the mode tests rely on that contrast.
    std::vector<ItemRow> items = SampleItems();
    for (ItemRow& item : items)
        if (item.controlId == kCopies) {
            item.bulkEditBox = 1;
            item.templateBox = 1;
            item.commonBox = 1;
        }
    return items;
}

// Converts a control's screen rectangle into its parent's client coordinates, so positions can be
// compared as offsets within the page wherever the sheet lands on screen.
CRect RectOf(HWND control) {
    RECT rect;
    ::GetWindowRect(control, &rect);
    // The corners are converted one at a time because ScreenToClient takes a single POINT.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::ScreenToClient(::GetParent(control), &corners[0]);
    ::ScreenToClient(::GetParent(control), &corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

class PageCheckBoxTest : public PageTest {
protected:
    // Every test here uses the box items on the spool slot, with OUT_PRPS at 1 and PG_NUMBR at 2
    // unless the test sets them again.
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CSamplePage>(SheetPageSlot::Spool, BoxItems());
        SetValue("OUT_PRPS", "1");
        SetValue("PG_NUMBR", "2");
    }
    // Where the copies field stands in the plain mode.
    CRect PlainCopiesRect() {
        // Opens a mode-0 sheet, reads the copies rectangle inside the callback while the page
        // exists, cancels, and returns the rectangle as the baseline for the moved layouts.
        CRect rect;
        auto sheet = MakeSheet(0);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            rect = RectOf(w.Item(kCopies));
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        return rect;
    }
};

// Each box mode puts its own kind of box beside the option, moves the option right and down to make
// room, and shows its note; the plain mode shows none of it.
TEST_F(PageCheckBoxTest, BoxesPerSheetMode) {
    // The plain-mode position is the baseline; in every box mode the copies field must end up 50
    // to the right and 38 lower than it.
    const CRect plain = PlainCopiesRect();
    struct Case {
        int mode;
        bool bulkEdit;
        const char* columnCaption;
        const char* noteFragment;
    };
    // Each row gives the mode, whether that mode uses bulk-edit buttons rather than force-write
    // boxes, a caption that must appear on some child of the page, and a fragment of the note;
    // modes 7, 8 and 10 use bulk-edit buttons.
    const Case cases[] = {
        {3, false, "テンプレートを優先", "プリントオプションテンプレート"},
        {4, false, "共通設定", "ビルドジョブオプション"},
        {7, true, "一括編集", "複数選択されたジョブ"},
        {8, true, "一括編集", "ビルドジョブオプション"},
        {10, true, "一括編集", "複数選択されたジョブ"},
        {11, false, "テンプレートを優先", "プリントオプションテンプレート"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto sheet = MakeSheet(c.mode);
        // Without the sheet's check flag the template-mode boxes stay hidden, so it is set to make
        // each mode's box visible.
        sheet->SetPageCheckFlag(1);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            auto* page = PageOf<CSamplePage>(*sheet);
            ASSERT_NE(page, nullptr);
            // An option's box has the option's control id plus 200.
            const HWND box = w.Item(kCopies + 200);
            EXPECT_EQ(w.TextUtf8(kCopies + 200), "する");
            EXPECT_TRUE(::IsWindowVisible(box));
            EXPECT_EQ(page->HasBulkEditButtons(), c.bulkEdit);
            // The two kinds of box never appear together here: one query is true exactly when the
            // other is false.
            EXPECT_EQ(page->HasForceWriteBoxes(), !c.bulkEdit);
            EXPECT_EQ(::GetDlgItem(page->m_hWnd, kTitle + 200), nullptr) << "an item without a box gets none";
            const CRect moved = RectOf(w.Item(kCopies));
            EXPECT_EQ(moved.left, plain.left + 50);
            EXPECT_EQ(moved.top, plain.top + 38);
            EXPECT_EQ(RectOf(box).top, moved.top) << "the box stands on the option's line";
            // Only a fragment is matched, so the rest of the note's wording can change without
            // breaking the test.
            EXPECT_NE(w.TextUtf8(17287).find(c.noteFragment), std::string::npos);
            bool captionFound = false;
            // The column caption has no known id, so every direct child of the page is searched
            // and one match is enough.
            for (HWND child = ::GetWindow(page->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
                // GetWindowText cuts text at the 64-byte buffer, so an expected caption must fit
                // within it.
                char text[64] = {};
                ::GetWindowText(child, text, sizeof text);
                // Window text is in CP932 and is converted before it is compared with the UTF-8
                // literal.
                captionFound = captionFound || cp932::ToUtf8(text) == c.columnCaption;
            }
            EXPECT_TRUE(captionFound);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
    }
}

// The note text stands white on the grey band; the option labels keep the usual colours.
TEST_F(PageCheckBoxTest, NoteBandIsWhiteOnGrey) {
    // Mode 7 is one of the bulk-edit modes; the band and note are checked without setting the
    // sheet's check flag.
    auto sheet = MakeSheet(7);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Both controls must report the grey brush, white text and a transparent background.
        for (int id : {17284, 17287}) {
            SCOPED_TRACE(id);
            const hv::ui::ControlColors colors = hv::ui::QueryControlColors(w.Item(id));
            EXPECT_TRUE(colors.set);
            EXPECT_EQ(colors.brush, RGB(130, 130, 130));
            EXPECT_EQ(colors.text, RGB(255, 255, 255));
            EXPECT_TRUE(colors.transparent);
        }
        // The grey face of the band hid the note text when the band stood above it.
        EXPECT_EQ(::GetWindow(w.Item(17287), GW_HWNDNEXT), w.Item(17284));
        const hv::ui::ControlColors label = hv::ui::QueryControlColors(w.Item(kCopiesLabel));
        // The label may have colours of its own, just not the band's grey brush.
        EXPECT_FALSE(label.set && label.brush == RGB(130, 130, 130));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Without boxes, both tick queries report true for the copies option, so code that asks before
// storing treats it as selected.
TEST_F(PageCheckBoxTest, PlainModeHasNoBoxesAndTicksEverything) {
    auto sheet = MakeSheet(0);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSamplePage>(*sheet);
        EXPECT_FALSE(page->HasCheckBoxes());
        EXPECT_EQ(::GetDlgItem(page->m_hWnd, kCopies + 200), nullptr);
        EXPECT_EQ(::GetDlgItem(page->m_hWnd, 17287), nullptr);
        EXPECT_TRUE(page->IsBulkEditTicked(kCopies));
        EXPECT_TRUE(page->IsForceWriteTicked(kCopies));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// A force-write box shows the record's flag and writes the user's choice back into it.
TEST_F(PageCheckBoxTest, ForceWriteBoxRoundTripsTheFlag) {
    // A record flag of 2 shows as a ticked box.
    SetForceWrite("PG_NUMBR", 2);
    auto sheet = MakeSheet(3);
    sheet->SetPageCheckFlag(1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(kCopies + 200), 1);
        // Unticking updates the page's tick query at once, before OK stores anything.
        w.Click(kCopies + 200);
        EXPECT_EQ(w.Check(kCopies + 200), 0);
        EXPECT_FALSE(PageOf<CSamplePage>(*sheet)->IsForceWriteTicked(kCopies));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // After OK the unticked box stores 1, so the flag goes 2, ticked, unticked, 1.
    EXPECT_EQ(ForceWrite("PG_NUMBR"), 1);
}

// Without the sheet's check-box flag the template boxes stay hidden and store nothing.
TEST_F(PageCheckBoxTest, TemplateBoxesHideWithoutTheSheetsFlag) {
    // Same starting flag and mode as the round-trip test, but the sheet's check flag is left
    // unset.
    SetForceWrite("PG_NUMBR", 2);
    auto sheet = MakeSheet(3);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND box = ::GetDlgItem(sheet->GetActivePage()->m_hWnd, kCopies + 200);
        ASSERT_NE(box, nullptr);
        // The box is created but hidden.
        EXPECT_FALSE(::IsWindowVisible(box));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // The flag is still 2 after OK, so a hidden box writes nothing back.
    EXPECT_EQ(ForceWrite("PG_NUMBR"), 2);
}

// In the build-option mode an option whose common-setting box is off cannot be edited.
TEST_F(PageCheckBoxTest, CommonSettingBoxGatesItsOption) {
    // A flag of 1 leaves the common-setting box off, so the copies field starts disabled.
    SetForceWrite("PG_NUMBR", 1);
    auto sheet = MakeSheet(4);
    sheet->SetPageCheckFlag(1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Check(kCopies + 200), 0);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(kCopies)));
        // Ticking the box enables the field at once, and OK stores the flag as 2.
        w.Click(kCopies + 200);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(kCopies)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ForceWrite("PG_NUMBR"), 2);
    // OUT_PAGI ends at 2 even though this page never shows a pagination box.
    EXPECT_EQ(ForceWrite("OUT_PAGI"), 2) << "the build-option mode always forces pagination";
}

// While imposition needs it, a build member's common setting cannot be switched off.
TEST_F(PageCheckBoxTest, BuildMemberBoxRefusesToGoOffUnderImposition) {
    std::vector<ItemRow> items = BoxItems();
    // Index 1 is the copies row; this role together with OUT_IMPO at 1 makes the box refuse to go
    // off.
    items[1].buildRole = 2; // the copies field
    UsePage<CSamplePage>(SheetPageSlot::Spool, items);
    SetValue("OUT_IMPO", "1");
    SetForceWrite("PG_NUMBR", 2);
    auto sheet = MakeSheet(4);
    sheet->SetPageCheckFlag(1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The click tries to untick the box; the page answers with one stop-icon message box, the
        // box stays ticked, and OK stores the unchanged 2.
        w.Click(kCopies + 200);
        EXPECT_EQ(w.Check(kCopies + 200), 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Message box records stay in ui after the sheet closes, so they are checked after DoModal.
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONHAND));
    EXPECT_NE(ui.MessageBoxes()[0].TextUtf8().find("面付け処理に必要"), std::string::npos);
    EXPECT_EQ(ForceWrite("PG_NUMBR"), 2);
}

// An item rule that hides its control hides the control's bulk-edit button with it.
TEST_F(PageCheckBoxTest, RuleHidesTheBulkEditButtonWithItsControl) {
    // Gives the pagination note a bulk-edit button of its own, so the rule that hides the note has
    // a button to hide too.
    std::vector<ItemRow> items = BoxItems();
    for (ItemRow& item : items)
        if (item.controlId == kPaginationNote)
            item.bulkEditBox = 1;
    UsePage<CSamplePage>(SheetPageSlot::Spool, items);
    // OUT_PAGI 0 hides the note and 1 shows it; the button must follow in both directions.
    for (const char* pagination : {"0", "1"}) {
        SCOPED_TRACE(pagination);
        SetValue("OUT_PAGI", pagination);
        const bool shown = std::string(pagination) == "1";
        auto sheet = MakeSheet(7);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow&) {
            const HWND page = sheet->GetActivePage()->m_hWnd;
            // Comparing with FALSE turns IsWindowVisible's BOOL into a bool for the comparison
            // with shown.
            EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, kPaginationNote)) != FALSE, shown);
            EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, kPaginationNote + 200)) != FALSE, shown);
            // The callback ignores the scripted window, so the sheet is closed through
            // PressButton.
            sheet->PressButton(PSBTN_CANCEL);
        });
        sheet->DoModal();
    }
}

// A bulk-edit button records its tick in the registry; only ticked options merge into other jobs.
TEST_F(PageCheckBoxTest, BulkEditButtonTicksTheRegistryAndMerges) {
    auto sheet = MakeSheet(7);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSamplePage>(*sheet);
        // In mode 7 the bulk-edit button starts unticked.
        EXPECT_EQ(w.Check(kCopies + 200), 0);
        EXPECT_FALSE(page->IsBulkEditTicked(kCopies));
        // The field is edited first, so the merged value below shows that the page's current value
        // is what gets merged.
        w.SetText(kCopies, "6");
        w.Click(kCopies + 200);
        // Ticking registers PG_NUMBR as ticked with the lump check manager and maps it back to the
        // copies control id.
        EXPECT_EQ(GetLumpCheckManager()->IsTicked("PG_NUMBR"), 1);
        EXPECT_EQ(GetLumpCheckManager()->GetControlId("PG_NUMBR"), kCopies);
        EXPECT_TRUE(page->IsBulkEditTicked(kCopies));
        ddb::CPrintOption shown;
        // UpdateData(TRUE) pulls the edit's 6 into the page before StoreIntoRecordCopy writes it
        // into shown.
        page->UpdateData(TRUE);
        page->StoreIntoRecordCopy(&shown);
        ddb::CPrintOption other;
        SetOptionValueText(&other, "9", "PG_NUMBR", 1);
        SetOptionValueText(&other, "other", "PG_RTEXT", 1);
        // Only ticked options move from shown into other: PG_NUMBR goes from 9 to 6, while
        // PG_RTEXT has no tick and keeps "other".
        page->MergeBulkEditValues(&other, &shown);
        EXPECT_EQ(std::string(LPCTSTR(GetJobOptionValueText(&other, "PG_NUMBR"))), "6");
        EXPECT_EQ(std::string(LPCTSTR(GetJobOptionValueText(&other, "PG_RTEXT"))), "other");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

class RipTypeTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Uses the plain sample rows, with no boxes, and PG_NUMBR at 1.
        UsePage<CSamplePage>(SheetPageSlot::Spool, SampleItems());
        SetValue("OUT_PRPS", "1");
        SetValue("PG_NUMBR", "1");
    }
};

// Choosing APPE asks about each option that cannot go with it, one question at a time; changes
// accepted before a refusal stay.
TEST_F(RipTypeTest, ConfirmRipTypeAsksStepByStep) {
    // Each case gives the requested value, the four starting values, the queued answers, a
    // fragment of each expected question, the return value and the four values afterwards.
    struct Case {
        int value;
        const char* cmode;
        const char* pmode;
        const char* rgb;
        const char* inr;
        std::vector<int> answers;
        std::vector<const char*> asked; // a fragment of each question, in order
        bool result;
        const char* cmodeAfter;
        const char* pmodeAfter;
        const char* rgbAfter;
        const char* inrAfter;
    };
    // For example, the third case accepts the colour-mode question and refuses the next one: the
    // result is false, yet CL_CMODE stays at 1 because accepted changes are kept; value 0 asks
    // nothing and changes nothing.
    const Case cases[] = {
        {1, "3", "4", "1", "0", {IDOK}, {"下記の機能"}, true, "1", "3", "1", "0"},
        {1, "3", "3", "1", "0", {IDOK}, {"”カラーモード”をフルカラー1"}, true, "1", "3", "1", "0"},
        {1,
         "3",
         "3",
         "1",
         "2",
         {IDOK, IDCANCEL},
         {"”カラーモード”をフルカラー1", "ノイズの軽減\"をしない"},
         false,
         "1",
         "3",
         "1",
         "2"},
        {1,
         "1",
         "5",
         "2",
         "0",
         {IDOK, IDOK},
         {"”プリンタモード”を連続階調", "”RGB色補正”をsRGB"},
         true,
         "1",
         "3",
         "1",
         "0"},
        {1, "1", "4", "1", "0", {IDCANCEL}, {"”プリンタモード”を連続階調"}, false, "1", "4", "1", "0"},
        {0, "3", "4", "2", "2", {}, {}, true, "3", "4", "2", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmode) + "/" + c.pmode + "/" + c.rgb + "/" + c.inr);
        SetValue("CL_CMODE", c.cmode);
        SetValue("CL_PMODE", c.pmode);
        SetValue("CL_RGBMD", c.rgb);
        SetValue("OUT_INR", c.inr);
        // Message box records pile up across cases, so only those after before belong to this
        // case.
        const std::size_t before = ui.MessageBoxes().size();
        // ConfirmRipType asks its questions inside the callback, so the answers are queued before
        // DoModal and used up in order.
        for (int answer : c.answers)
            ui.AnswerMessageBox(answer);
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(PageOf<CSamplePage>(*sheet)->ConfirmRipType(c.value), c.result);
            EXPECT_EQ(Working("CL_CMODE"), c.cmodeAfter);
            EXPECT_EQ(Working("CL_PMODE"), c.pmodeAfter);
            EXPECT_EQ(Working("CL_RGBMD"), c.rgbAfter);
            EXPECT_EQ(Working("OUT_INR"), c.inrAfter);
            // The sheet's colour mode is checked only when an accepted question actually changed
            // CL_CMODE to 1.
            if (std::string(c.cmodeAfter) == "1" && std::string(c.cmode) != "1") {
                EXPECT_EQ(sheet->GetColorMode(), 1) << "the sheet follows the accepted colour mode";
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        // The count must match exactly, so an extra or missing question fails here before the loop
        // reads the records.
        ASSERT_EQ(ui.MessageBoxes().size() - before, c.asked.size());
        for (std::size_t i = 0; i < c.asked.size(); ++i) {
            const hv::ui::MessageBoxRecord& box = ui.MessageBoxes()[before + i];
            EXPECT_NE(box.TextUtf8().find(c.asked[i]), std::string::npos) << box.TextUtf8();
            // Every question is OK/Cancel with the exclamation icon.
            EXPECT_EQ(box.type, UINT(MB_OKCANCEL | MB_ICONEXCLAMATION));
        }
    }
}

// The default button of the template mode gives the page's own options their defaults and leaves
// every other option and the job extension alone.
TEST_F(RipTypeTest, DefaultButtonRestoresOnlyThePagesOptions) {
    // Symptom once: the button showed a fresh record's values, not the sheet's default template's.
    SetOptionValueText(&defaults, cp932::FromUtf8("標準").c_str(), "PG_RTEXT", 1);
    // defaults stands for the sheet's default template, which the button must read rather than a
    // fresh record.
    SetOptionValueText(&defaults, "5", "PG_NUMBR", 1);
    SetOptionValueText(&defaults, "0", "OUT_INR", 1);
    SetValue("PG_RTEXT", "mine");
    SetValue("PG_NUMBR", "2");
    SetValue("OUT_INR", "2");
    // USR_NAME belongs to the job extension and must come through the button untouched.
    SetValue("USR_NAME", "owner");
    auto sheet = MakeSheet(1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The button stands beside the page list, which the sheet makes after showing its first page.
        LeavePage(w);
        // Leaving the page and choosing row 0 of the list brings the page back once the list
        // exists, so the default button can be found.
        w.ClickRow(IDC_SHEET_PAGE_LIST, 0);
        EXPECT_EQ(w.TextUtf8(16985), "標準に戻す(&D)");
        w.Click(16985);
        EXPECT_EQ(w.TextUtf8(kTitle), "標準");
        EXPECT_EQ(w.TextUtf8(kCopies), "5");
        // Records hold CP932 text, so the expected value is converted from UTF-8.
        EXPECT_EQ(Working("PG_RTEXT"), cp932::FromUtf8("標準"));
        EXPECT_EQ(Working("PG_NUMBR"), "5");
        // OUT_INR has a default of 0 but no control on this page, so it keeps 2.
        EXPECT_EQ(Working("OUT_INR"), "2") << "an option of no control of the page keeps its value";
        EXPECT_EQ(Working("OUT_PRPS"), "1");
        EXPECT_EQ(Working("USR_NAME"), "owner") << "the job extension keeps its value";
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The spot-colour count against the spot-colour mode: no conflict passes without a question; OK takes
// the mode the question offers (the default template's) into the page's record; Cancel changes nothing.
TEST_F(RipTypeTest, ConfirmSpotColorConflictOkCancelAndNoConflict) {
    struct Case {
        const char* scnu;
        int answer; // 0: no question expected
        BOOL result;
        const char* spotmAfter;
    };
    // CL_SCNU 1 raises no question and leaves CL_SPOTM at 0; with 0, OK takes the default
    // template's CL_SPOTM of 1 and Cancel returns FALSE and keeps 0; CL_SCNU itself never changes.
    const Case cases[] = {{"1", 0, TRUE, "0"}, {"0", IDOK, TRUE, "1"}, {"0", IDCANCEL, FALSE, "0"}};
    SetOptionValueText(&defaults, "1", "CL_SPOTM", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scnu) + " " + std::to_string(c.answer));
        SetValue("CL_SCNU", c.scnu);
        SetValue("CL_SPOTM", "0");
        auto sheet = MakeSheet();
        // The count is taken after MakeSheet, so only boxes from ConfirmSpotColorConflict are
        // counted.
        const std::size_t before = ui.MessageBoxes().size();
        // An answer is queued only when a question is expected.
        if (c.answer)
            ui.AnswerMessageBox(c.answer);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(PageOf<CSamplePage>(*sheet)->ConfirmSpotColorConflict(), c.result);
            EXPECT_EQ(Working("CL_SPOTM"), c.spotmAfter);
            EXPECT_EQ(Working("CL_SCNU"), c.scnu);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_EQ(ui.MessageBoxes().size() - before, c.answer ? 1u : 0u);
        // Clears the page info table and the window table before the next case builds its own
        // sheet.
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

TEST_F(RipTypeTest, PlainModeHasNoDefaultButton) {
    auto sheet = MakeSheet(0);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Mode 0 creates no default button on the active page.
        EXPECT_EQ(::GetDlgItem(sheet->GetActivePage()->m_hWnd, 16985), nullptr);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Help on a control asks for the popup topic of its item.
TEST_F(RipTypeTest, HelpShowsTheTopicOfTheControlUnderThePointer) {
    std::vector<ItemRow> items = SampleItems();
    // Index 1 is the copies row; its topic must come back in the help request.
    items[1].helpId = 10123; // the copies field
    UsePage<CSamplePage>(SheetPageSlot::Spool, items);
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CRect rect;
        ::GetWindowRect(w.Item(kCopies), &rect);
        HELPINFO info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = kCopies;
        info.hItemHandle = w.Item(kCopies);
        info.MousePos = rect.CenterPoint();
        // WM_HELP is sent straight to the active page with a filled HELPINFO, as the system would
        // send it.
        sheet->GetActivePage()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    ASSERT_EQ(ui.HelpRequests().size(), 1u);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 10123u);
    // The topic is asked for as a context popup, from a help file whose name contains
    // PrintOptionPropUI.
    EXPECT_EQ(ui.HelpRequests()[0].command, UINT(HELP_CONTEXTPOPUP));
    EXPECT_NE(ui.HelpRequests()[0].fileUtf8.find("PrintOptionPropUI"), std::string::npos);
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

// Control ids of the test page: the group box, the field inside it and the companion check box.
enum : int { kGroup = 17100, kGroupEdit = 17101, kGroupCompanion = 17102 };

// A group box with a field inside and a companion on its title line.
class CGroupPage : public CPrintOptionPropPage {
public:
    // Only the field is bound to PG_NUMBR as a number; the group and the companion reach the same
    // option through their item rows in the fixture.
    CGroupPage() : CPrintOptionPropPage(&Template()) { BindOption(kGroupEdit, "PG_NUMBR", OptionBindKind::Number); }
    static const hv::DialogTemplate& Template() {
        // The companion starts inside the frame at y 40, well below the title line at y 10, so the
        // decoration must move it to the caption's right end.
        static const hv::DialogTemplate t = {
            16009,
            "試験",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{kGroup, WC_BUTTON, "部数の設定：", BS_GROUPBOX, 10, 10, 200, 60},
             {kGroupCompanion, WC_BUTTON, "", BS_AUTOCHECKBOX | WS_TABSTOP, 150, 40, 12, 10},
             {kGroupEdit, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 20, 30, 40, 12}}};
        return t;
    }
};

class GroupCaptionTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The group row carries the caption text and topic 10500, which help on a bare spot of the
        // frame must return.
        ItemRow group = Item(kGroup, "PG_NUMBR", 1);
        group.textUtf8 = "部数の設定：";
        group.helpId = 10500;
        ItemRow companion = Item(kGroupCompanion, "PG_NUMBR", 3);
        ItemRow edit = Item(kGroupEdit, "PG_NUMBR");
        // The field names its group by label, without the trailing colon of the caption.
        edit.groupLabelUtf8 = "部数の設定";
        UsePage<CGroupPage>(SheetPageSlot::Spool, {group, companion, edit});
        SetValue("PG_NUMBR", "2");
    }
};

// The group's caption becomes a static of its own that shows the group's state; the frame stays grey
// and its companion stands at the caption's right end.
TEST_F(GroupCaptionTest, GroupBoxCaptionIsDecorated) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CGroupPage>(*sheet);
        const HWND box = w.Item(kGroup);
        // The frame's own text is emptied; the caption becomes a separate child of the frame that
        // holds the original text.
        EXPECT_EQ(w.TextUtf8(kGroup), "");
        CWnd* caption = page->GetGroupCaption(kGroup);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(::GetParent(caption->m_hWnd), box);
        CString text;
        caption->GetWindowText(text);
        EXPECT_EQ(cp932::ToUtf8(std::string(LPCTSTR(text))), "部数の設定：");
        // The frame always stays disabled; enabling or disabling the item switches the caption
        // instead.
        EXPECT_FALSE(::IsWindowEnabled(box));
        page->EnableItemControl(page->GetDlgItem(kGroup), TRUE);
        EXPECT_FALSE(::IsWindowEnabled(box)) << "a decorated frame always draws disabled";
        EXPECT_TRUE(caption->IsWindowEnabled());
        page->EnableItemControl(page->GetDlgItem(kGroup), FALSE);
        EXPECT_FALSE(caption->IsWindowEnabled());
        CRect label, companion;
        caption->GetWindowRect(&label);
        ::GetWindowRect(w.Item(kGroupCompanion), &companion);
        // Both rectangles are in screen coordinates: the companion's left edge must meet the
        // caption's right edge.
        EXPECT_EQ(companion.left, label.right);
        // Help on a bare spot inside the group answers the group's topic.
        CRect frame;
        ::GetWindowRect(box, &frame);
        HELPINFO info;
        info.iContextType = HELPINFO_WINDOW;
        info.hItemHandle = box;
        // A point 5 pixels in from the frame's bottom-right corner, away from the field and the
        // companion.
        info.MousePos = CPoint(frame.right - 5, frame.bottom - 5);
        page->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    ASSERT_EQ(ui.HelpRequests().size(), 1u);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 10500u);
}

// The sheet decorates its start page itself, once the page is shown.
TEST_F(GroupCaptionTest, StartPageIsDecoratedByTheSheet) {
    auto sheet = MakeSheet();
    // The start page is decorated without the test calling anything on the page.
    sheet->SetStartPage(PageId());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_NE(PageOf<CGroupPage>(*sheet)->GetGroupCaption(kGroup), nullptr);
        EXPECT_EQ(w.TextUtf8(kGroup), "");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

class ChoiceHelperTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CSamplePage>(SheetPageSlot::Spool, SampleItems());
        SetValue("OUT_PRPS", "1");
        SetValue("PG_NUMBR", "1");
    }
};

// The tray list and its codes stay parallel, also when filled twice; the flags add or drop the
// fixed entries.
TEST_F(ChoiceHelperTest, TrayChoicesFollowTheSheetsTrayList) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSamplePage>(*sheet);
        const std::vector<int> trays = sheet->GetTrayCodeList();
        // The expected list is built from the sheet's trays, so an empty list would prove nothing.
        ASSERT_FALSE(trays.empty());
        CComboBox box;
        // A temporary combo box made by the test as a child of the page; it is destroyed before
        // the sheet closes.
        ASSERT_TRUE(box.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), page, 17990));
        std::vector<int> codes;
        // Filling twice with the same flags must give the same result as filling once: neither
        // codes nor the combo may grow.
        for (int round = 0; round < 2; ++round)
            page->FillTrayChoices(nullptr, 0, &box, &codes, 0, 0, 0, 0, 1, 1, nullptr, nullptr, 0, 0);
        // With these flags the list is code 24 followed by the sheet's trays without codes 5 and
        // 9.
        std::vector<int> expected = {24};
        for (int code : trays)
            if (code != 5 && code != 9)
                expected.push_back(code);
        EXPECT_EQ(codes, expected);
        // The combo and the code list must stay parallel row for row.
        ASSERT_EQ(box.GetCount(), int(codes.size()));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            CString text;
            box.GetLBText(int(i), text);
            EXPECT_EQ(text, GetTrayLabel(codes[i], 0, 0));
        }
        // Other flags: the list starts at 20, ends at 25 and holds no code 0.
        page->FillTrayChoices(nullptr, 0, &box, &codes, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 1, 1);
        EXPECT_EQ(codes.front(), 20);
        EXPECT_EQ(codes.back(), 25);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 0) << "code 0 needs its flag";
        box.DestroyWindow();
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(ChoiceHelperTest, StockLabel) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = PageOf<CSamplePage>(*sheet);
        ddb::StockSelection selection;
        CString label;
        // An empty selection gives the attribute label.
        page->GetStockLabel(label, selection);
        EXPECT_EQ(cp932::ToUtf8(std::string(LPCTSTR(label))), "#属性指定");
        // A tray with no name gives the tray's name; once a stock name is set, that name wins.
        selection.tray = 7;
        page->GetStockLabel(label, selection);
        EXPECT_EQ(label, FormatTrayName(7));
        // snprintf is bounded by the array's size, so the name is always terminated.
        std::snprintf(selection.stockName, sizeof selection.stockName, "%s", "Coated");
        page->GetStockLabel(label, selection);
        EXPECT_EQ(label, CString("Coated"));
        // Choosing the attribute entry empties the stock name.
        CString attributes = cp932::FromUtf8("#属性指定").c_str();
        // Choosing the attribute entry by its CP932 label clears the stock name.
        page->ChooseStock(nullptr, &selection, attributes);
        EXPECT_EQ(selection.stockName[0], '\0');
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
