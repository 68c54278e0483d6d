// The editor of slip sheets and exception pages: its rows, tool bar, limits, overwrite questions and
// what OK and Cancel leave in the sheet's lists.

#include "tests/pages/job/SpecialDialogTest.h"

namespace pagetest {
namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

// Holds the two lists the editor gets by pointer. Each test fills them, queues answers for the
// item dialogs and message boxes the editor will open, runs the editor and then checks what OK or
// Cancel left in the lists.
class SpecialEditorTest : public SpecialDialogTest {
protected:
    // Runs the editor on the lists inside the sheet with the user's actions in script.
    INT_PTR RunEditor(const std::function<void(ScriptedWindow&)>& script) {
        // The handler is registered before DoModal so it is ready when the editor's window opens;
        // result carries DoModal's IDOK or IDCANCEL out of the sheet callback.
        INT_PTR result = 0;
        InSheet([&] {
            ui.OnDialog(IDD_SPECIAL_EDITOR, script);
            CPoSpecialDialog editor(&slips, &exceptions, &page);
            result = editor.DoModal();
        });
        return result;
    }
    // Column 0 holds the pages, column 1 the kind of row and column 2 the settings summary; the
    // text comes back in CP932 and is turned into UTF-8 to match the literals.
    static std::string Cell(ScriptedWindow& w, int row, int column) {
        char buffer[512] = {};
        LVITEM item;
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = int(sizeof buffer);
        ::SendMessage(w.Item(IDC_SPECIAL_LIST), LVM_GETITEMTEXT, WPARAM(row), LPARAM(&item));
        return cp932::ToUtf8(buffer);
    }
    static std::vector<std::string> Pages(ScriptedWindow& w) {
        std::vector<std::string> pages;
        for (int row = 0; row < w.ItemCount(IDC_SPECIAL_LIST); ++row)
            pages.push_back(Cell(w, row, 0));
        return pages;
    }
    // TB_GETSTATE returns -1 for a command the tool bar lacks; that counts as disabled rather than
    // having the bits of -1 tested.
    static bool Enabled(ScriptedWindow& w, int command) {
        const LRESULT state = ::SendMessage(w.Item(IDC_SPECIAL_TOOLBAR), TB_GETSTATE, WPARAM(command), 0);
        return state != -1 && (state & TBSTATE_ENABLED) != 0;
    }
    // The exception-page dialog of the next add or edit: types the range and picks a duplex entry.
    void NextException(const char* range, int duplexEntry = 0) {
        ui.OnDialog(IDD_EXCEPTION_PAGE, [=](ScriptedWindow& w) {
            w.SetText(IDC_EXCEPTION_RANGE, range);
            w.Select(IDC_EXCEPTION_DUPLEX, duplexEntry);
            w.Click(IDOK);
        });
    }
    std::vector<std::string> ExceptionTexts() const {
        std::vector<std::string> texts;
        for (const auto& record : exceptions)
            texts.push_back(record.pageRange.str());
        return texts;
    }

    // The editor works on its own copies: these lists change only when OK closes it.
    std::vector<ddb::SlipSheetRecord> slips;
    std::vector<ddb::ExceptionPageRecord> exceptions;
};

TEST_F(SpecialEditorTest, RowsShowSlipSheetsFirstThenExceptionPages) {
    // The first slip shows as 先頭, and the slip rows come before every exception row. Offsets are
    // in hundredths of a millimetre, so 1250 shows as 12.50mm and -5 as -0.05mm.
    slips = {NewSlipSheet(0, 1, 2), NewSlipSheet(1, 5, 3)};
    slips[1].tray = 3;
    exceptions = {NewException("1-10", 1), NewException("12-")};
    exceptions[1].printPosition = 1;
    exceptions[1].frontOffsetX = 1250;
    exceptions[1].backOffsetY = -5;
    exceptions[1].tray = 25;
    std::strcpy(exceptions[1].stock.name, "Blue");
    RunEditor([&](ScriptedWindow& w) {
        ASSERT_EQ(w.ItemCount(IDC_SPECIAL_LIST), 4);
        EXPECT_EQ(Pages(w), (std::vector<std::string>{"先頭", "5", "1-10", "12-"}));
        EXPECT_EQ(Cell(w, 0, 1), "合紙");
        EXPECT_EQ(Cell(w, 0, 2), "合紙枚数:2枚;ジョブ設定を使用");
        EXPECT_EQ(Cell(w, 1, 2), "合紙枚数:3枚;トレイ３");
        EXPECT_EQ(Cell(w, 2, 1), "例外ページ");
        EXPECT_EQ(Cell(w, 2, 2), "ジョブ設定を使用; 両面印刷：長辺とじ;");
        EXPECT_EQ(Cell(w, 3, 2), "Blue; プリント位置（おもて面）:12.50mm,0.00mm;プリント位置（うら面）:0.00mm,-0.05mm");
        // Nothing selected: edit and delete are off; the list has rows: delete all is on.
        EXPECT_TRUE(Enabled(w, IDC_SPECIAL_ADD_SLIP));
        EXPECT_TRUE(Enabled(w, IDC_SPECIAL_ADD_EXCEPTION));
        EXPECT_FALSE(Enabled(w, IDC_SPECIAL_EDIT));
        EXPECT_FALSE(Enabled(w, IDC_SPECIAL_DELETE));
        EXPECT_TRUE(Enabled(w, IDC_SPECIAL_DELETE_ALL));
        w.SelectRows(IDC_SPECIAL_LIST, {1});
        EXPECT_TRUE(Enabled(w, IDC_SPECIAL_EDIT));
        EXPECT_TRUE(Enabled(w, IDC_SPECIAL_DELETE));
        // The answer is queued before the click that raises the question.
        ui.AnswerMessageBox(IDYES);
        w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_DELETE_ALL);
        EXPECT_EQ(w.ItemCount(IDC_SPECIAL_LIST), 0);
        EXPECT_FALSE(Enabled(w, IDC_SPECIAL_DELETE_ALL));
        EXPECT_FALSE(Enabled(w, IDC_SPECIAL_EDIT));
        // Cancel after every row is deleted must leave both lists as they were, as the checks
        // after the run show.
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "すべて削除してもよろしいですか？");
    EXPECT_EQ(slips.size(), 2u);
    EXPECT_EQ(exceptions.size(), 2u);
}

TEST_F(SpecialEditorTest, AddedPagesTakeOverAndOkReplacesBothLists) {
    exceptions = {NewException("1-10", 1)};
    // Page 5 with duplex entry 3 splits 1-10 into 1-4, 5 and 6-10; '1,3' with entry 0 then breaks
    // 1-4 into single pages and takes 1 and 3.
    NextException("5", 3);
    ui.OnMessageBox(IDS_SPECIAL_EXCEPTION_OVERWRITE, IDYES);
    NextException("1,3", 0); // shares 1 and 3 with the entries made above
    ui.OnMessageBox(IDS_SPECIAL_EXCEPTION_OVERWRITE, IDYES);
    EXPECT_EQ(RunEditor([&](ScriptedWindow& w) {
                  w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_ADD_EXCEPTION);
                  EXPECT_EQ(Pages(w), (std::vector<std::string>{"1-4", "5", "6-10"}));
                  EXPECT_EQ(::SendMessage(w.Item(IDC_SPECIAL_LIST), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 2);
                  w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_ADD_EXCEPTION);
                  w.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(ExceptionTexts(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6-10"}));
    // The pages taken over carry the new settings (200, then duplex code 2 of entry 3), the rest
    // of 1-10 its own (1).
    std::vector<int> duplex;
    for (const auto& record : exceptions)
        duplex.push_back(record.duplex);
    EXPECT_EQ(duplex, (std::vector<int>{200, 1, 200, 1, 2, 1}));
}

TEST_F(SpecialEditorTest, NoReopensTheDialogAndCancelLeavesEverything) {
    exceptions = {NewException("5-", 1)};
    slips = {NewSlipSheet(0, 1, 4)};
    const std::vector<std::string> before = ExceptionTexts();
    // Answering No to the overwrite question reopens the exception dialog with the range just
    // typed; cancelling it adds nothing, so the list still shows 先頭 and 5-.
    NextException("7");
    ui.OnMessageBox(IDS_SPECIAL_EXCEPTION_OVERWRITE, IDNO);
    ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_EXCEPTION_RANGE), "7"); // the values just entered
        w.Click(IDCANCEL);
    });
    // An edit that overlaps nothing keeps its row; then a slip sheet at the start, overwritten.
    ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
        w.SetText(IDC_EXCEPTION_RANGE, "6-");
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SLIP_SHEET, [](ScriptedWindow& w) {
        w.SetText(IDC_SLIP_COUNT, "9");
        w.Click(IDOK);
    });
    // The new slip sheet at the start replaces the old one after Yes, so the row count stays 2 and
    // the row shows 9 sheets.
    ui.OnMessageBox(IDS_SPECIAL_SLIP_OVERWRITE, IDYES);
    EXPECT_EQ(RunEditor([&](ScriptedWindow& w) {
                  w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_ADD_EXCEPTION);
                  EXPECT_EQ(Pages(w), (std::vector<std::string>{"先頭", "5-"}));
                  w.DoubleClickRow(IDC_SPECIAL_LIST, 1);
                  EXPECT_EQ(Pages(w), (std::vector<std::string>{"先頭", "6-"}));
                  w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_ADD_SLIP);
                  EXPECT_EQ(w.ItemCount(IDC_SPECIAL_LIST), 2);
                  EXPECT_EQ(Cell(w, 0, 2), "合紙枚数:9枚;ジョブ設定を使用");
                  w.Click(IDCANCEL);
              }),
              IDCANCEL);
    // Cancel discards both the edit of 5- and the replaced slip sheet.
    EXPECT_EQ(ExceptionTexts(), before);
    EXPECT_EQ(exceptions[0].duplex, 1);
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].sheetCount, 4);
}

TEST_F(SpecialEditorTest, EditThatTakesOverPagesRebuildsTheEntries) {
    exceptions = {NewException("1-3", 1), NewException("10-12", 2)};
    // Editing 1-3 into 2-11 takes 10 and 11 from 10-12 and leaves 12. Page 1 goes with the old
    // range, and each entry keeps its duplex value because the script picks none.
    ui.OnDialog(IDD_EXCEPTION_PAGE, [](ScriptedWindow& w) {
        w.SetText(IDC_EXCEPTION_RANGE, "2-11");
        w.Click(IDOK);
    });
    ui.OnMessageBox(IDS_SPECIAL_EXCEPTION_OVERWRITE, IDYES);
    RunEditor([&](ScriptedWindow& w) {
        w.SelectRows(IDC_SPECIAL_LIST, {0});
        w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_EDIT);
        w.Click(IDOK);
    });
    EXPECT_EQ(ExceptionTexts(), (std::vector<std::string>{"2-11", "12"}));
    EXPECT_EQ(exceptions[0].duplex, 1);
    EXPECT_EQ(exceptions[1].duplex, 2);
}

TEST_F(SpecialEditorTest, DeleteAsksFirst) {
    // The rows are 先頭, 3 (the slips) and 4 (the exception). The first No keeps row 2; the next Yes
    // deletes it, and the last Yes deletes the start slip.
    slips = {NewSlipSheet(0), NewSlipSheet(1, 3)};
    exceptions = {NewException("4")};
    ui.OnMessageBox(IDS_SPECIAL_DELETE_ASK, IDNO);
    ui.OnMessageBox(IDS_SPECIAL_DELETE_ASK, IDYES);
    ui.OnMessageBox(IDS_SPECIAL_DELETE_ASK, IDYES);
    RunEditor([&](ScriptedWindow& w) {
        w.SelectRows(IDC_SPECIAL_LIST, {2});
        w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_DELETE);
        EXPECT_EQ(w.ItemCount(IDC_SPECIAL_LIST), 3);
        w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_DELETE);
        EXPECT_EQ(Pages(w), (std::vector<std::string>{"先頭", "3"}));
        w.SelectRows(IDC_SPECIAL_LIST, {0});
        w.ClickToolButton(IDC_SPECIAL_TOOLBAR, IDC_SPECIAL_DELETE);
        EXPECT_EQ(Pages(w), (std::vector<std::string>{"3"}));
        w.Click(IDOK);
    });
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].page, 3);
    EXPECT_TRUE(exceptions.empty());
    // front() is the first question, the one answered No.
    const auto& box = ui.MessageBoxes().front();
    EXPECT_EQ(box.TextUtf8(), "選択している合紙または例外ページを削除してもよろしいですか？");
    EXPECT_EQ(box.Buttons(), UINT(MB_YESNO));
    EXPECT_EQ(box.Icon(), UINT(MB_ICONQUESTION));
}

// The add commands count before the item dialog opens: at the limit nothing opens.
TEST_F(SpecialEditorTest, LimitsAreCheckedBeforeTheItemDialogOpens) {
    struct Case {
        int slipCount, exceptionCount, command;
        const char* refusal; // empty: the item dialog opens
    } cases[] = {
        {250, 0, IDC_SPECIAL_ADD_SLIP, "合紙は250個以上設定できません。"},
        {249, 0, IDC_SPECIAL_ADD_SLIP, ""},
        {0, 1000, IDC_SPECIAL_ADD_EXCEPTION, "例外ページは1000個以上設定できません。"},
        {0, 999, IDC_SPECIAL_ADD_EXCEPTION, ""},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh lists holding exactly the counts under test: 250 slips is
        // refused and 249 is the largest count allowed.
        slips.assign(std::size_t(c.slipCount), NewSlipSheet(1, 7));
        exceptions.clear();
        for (int i = 0; i < c.exceptionCount; ++i)
            exceptions.push_back(NewException(std::to_string(i + 1).c_str()));
        // A dialog handler is queued only where the dialog should open; AllStepsUsed at the end
        // confirms that each queued one did open.
        if (!*c.refusal)
            ui.OnDialog(c.command == IDC_SPECIAL_ADD_SLIP ? UINT(IDD_SLIP_SHEET) : UINT(IDD_EXCEPTION_PAGE),
                        [](ScriptedWindow& w) { w.Click(IDCANCEL); });
        RunEditor([&](ScriptedWindow& w) {
            w.ClickToolButton(IDC_SPECIAL_TOOLBAR, c.command);
            w.Click(IDOK);
        });
        const std::vector<std::string> boxes = NewBoxTexts();
        // A refusal shows exactly one box. Either way the counts stay the same, because a refused
        // add opens nothing and the dialog that does open is cancelled.
        if (*c.refusal) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.refusal);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(int(slips.size()), c.slipCount);
        EXPECT_EQ(int(exceptions.size()), c.exceptionCount);
    }
    EXPECT_TRUE(ui.AllStepsUsed());
}

// A range stored in the lists however large maps at most 65535 pages; the editor opens at once.
TEST_F(SpecialEditorTest, HugeStoredRangeIsBounded) {
    exceptions = {NewException("1-2000000000")};
    // The row shows the range as stored, and OK writes it back unchanged.
    RunEditor([&](ScriptedWindow& w) {
        EXPECT_EQ(Pages(w), (std::vector<std::string>{"1-2000000000"}));
        w.Click(IDOK);
    });
    EXPECT_EQ(ExceptionTexts(), (std::vector<std::string>{"1-2000000000"}));
}

TEST_F(SpecialEditorTest, HelpOfTheListReachesTheHelpHook) {
    RunEditor([&](ScriptedWindow& w) {
        // A WM_HELP for the list control must produce exactly one help request, with the list's
        // topic.
        HELPINFO info{};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = IDC_SPECIAL_LIST;
        info.hItemHandle = w.Item(IDC_SPECIAL_LIST);
        ::SendMessage(w.Handle(), WM_HELP, 0, LPARAM(&info));
        w.Click(IDCANCEL);
    });
    ASSERT_EQ(ui.HelpRequests().size(), 1u);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 11063u);
}

// Help on the tool bar finds the button under the cursor (it named the tool bar itself and found
// nothing).
TEST_F(SpecialEditorTest, HelpOnTheToolBarFindsTheButtonUnderTheCursor) {
    const struct {
        int button; // position from the left, each button 60 pixels wide
        UINT topic;
    } cases[] = {{0, 11058}, {1, 11059}, {4, 11062}};
    for (const auto& c : cases) {
        RunEditor([&](ScriptedWindow& w) {
            const HWND toolbar = ::GetDlgItem(w.Handle(), IDC_SPECIAL_TOOLBAR);
            ASSERT_NE(toolbar, nullptr);
            // This is the centre of button n, at x = n × 60 + 30, so button 4 is hit at 270.
            // ClientToScreen converts the point because the MousePos of HELPINFO is in screen
            // coordinates.
            POINT at{c.button * 60 + 30, 30};
            ::ClientToScreen(toolbar, &at);
            HELPINFO info{};
            info.cbSize = sizeof info;
            info.iContextType = HELPINFO_WINDOW;
            info.iCtrlId = ::GetDlgCtrlID(toolbar);
            info.hItemHandle = toolbar;
            info.MousePos = at;
            ::SendMessage(w.Handle(), WM_HELP, 0, LPARAM(&info));
            w.Click(IDCANCEL);
        });
    }
    ASSERT_EQ(ui.HelpRequests().size(), 3u);
    // The requests arrive in the order of the cases, one per run.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ui.HelpRequests()[i].topic, cases[i].topic) << i;
}

} // namespace
} // namespace pagetest
