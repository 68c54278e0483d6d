/*
 * Tests the memo page of the job sheet, one case at a time, through a scripted property sheet. It
 * checks how record values load into the page's lists, edit and check boxes, and what OK writes
 * back. It also checks that a comment memo with no text is refused, and that the comment's length
 * is limited. Last, it checks that the memo box and the chosen kind enable the other controls.
 */
#include "pages/job/PropMemo.h"
#include "resources/VarnexPages_Memo.h"
#include "tests/pages/job/ShippedItems.h"

namespace pagetest {
namespace {

using namespace varnex;

class MemoPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropMemo>(SheetPageSlot::Memo, ShippedItems(13), "メモ書き");
        // Memo printing starts on so that the kind list and the comment are enabled; tests that
        // need it off set SP_MEMO again.
        SetValue("SP_MEMO", "1");
    }
};

// The record value is given as UTF-8 and converted to the page's code page on load. storedUtf8 is
// what the record holds after OK.
struct MemoCase {
    const char* what;
    const char* key;
    const char* recordUtf8;
    int control;
    const char* shownUtf8; // a list's shown entry, an edit's text, or a check state as "0"/"1"
    const char* storedUtf8;
};

// This string fills the comment field exactly; CommentIsTypedWithinItsField shows that a 65th
// character is not taken.
const std::string k64(64, 'm');

TEST_F(MemoPageTest, RecordToControlToRecord) {
    // Values the lists lack fall back to the first entry and store that entry's value. For
    // example, kinds 0, -1 and 14 all show カラーパッチ and store 1, and colours -1 and 8 show 黒 and
    // store 0.
    CheckRoundTrips(
        std::vector<MemoCase>{
            MemoCase{"kind 0 loads as the first entry", "SP_MEMOT", "0", IDC_MEMO_KIND, "カラーパッチ", "1"},
            MemoCase{"kind not specified", "SP_MEMOT", "-1", IDC_MEMO_KIND, "カラーパッチ", "1"},
            MemoCase{"comment kind", "SP_MEMOT", "3", IDC_MEMO_KIND, "コメント", "3"},
            MemoCase{"last custom memo", "SP_MEMOT", "13", IDC_MEMO_KIND, "カスタム10", "13"},
            MemoCase{"kind out of the list", "SP_MEMOT", "14", IDC_MEMO_KIND, "カラーパッチ", "1"},
            MemoCase{"yellow text", "MEMO_CLR", "7", IDC_MEMO_COLOUR, "イエロー", "7"},
            MemoCase{"colour not specified", "MEMO_CLR", "-1", IDC_MEMO_COLOUR, "黒", "0"},
            MemoCase{"colour out of the list", "MEMO_CLR", "8", IDC_MEMO_COLOUR, "黒", "0"},
            MemoCase{"memo off", "SP_MEMO", "0", IDC_MEMO_PRINT, "0", "0"},
            MemoCase{"memo not specified", "SP_MEMO", "-1", IDC_MEMO_PRINT, "0", "0"},
            MemoCase{"overwrite", "MEMO_OVR", "1", IDC_MEMO_OVERWRITE, "1", "1"},
            MemoCase{"overwrite not specified", "MEMO_OVR", "-1", IDC_MEMO_OVERWRITE, "0", "0"},
            MemoCase{"comment", "MEMO_CMT", "社外秘", IDC_MEMO_COMMENT, "社外秘", "社外秘"},
            MemoCase{"comment of the full field", "MEMO_CMT", k64.c_str(), IDC_MEMO_COMMENT, k64.c_str(), k64.c_str()}},
        {.load =
             [&](const MemoCase& c) {
                 SetValue("MEMO_CMT", "memo"); // a comment memo is refused without its text
                 // Record text is kept in the code page, so UTF-8 values such as 社外秘 are converted
                 // before they are set.
                 SetValue(c.key, cp932::FromUtf8(c.recordUtf8).c_str());
             },
         .shown =
             [](hv::ui::ScriptedWindow& w, const MemoCase& c) {
                 // Check boxes are compared by their state number as text, so BST_CHECKED reads as
                 // "1". Lists and edits are compared by their shown text.
                 const bool check = c.control == IDC_MEMO_PRINT || c.control == IDC_MEMO_OVERWRITE;
                 return check ? std::to_string(w.Check(c.control)) : w.TextUtf8(c.control);
             }});
}

// A comment memo needs its text: an empty one is refused with the message and the focus on the
// comment; a blank is text enough, and other kinds need none.
TEST_F(MemoPageTest, CommentMemoNeedsItsText) {
    SetValue("SP_MEMOT", "3");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          ASSERT_TRUE(::IsWindowEnabled(w.Item(IDC_MEMO_COMMENT)));
          // The answer is queued before OK is clicked because the refusal's message box opens
          // during that click.
          ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "コメントを入力してください。");
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_MEMO_COMMENT));
        EXPECT_EQ(Working("MEMO_CMT"), "") << "nothing stored";
        // A single blank is enough to pass the check. The final count of one message box shows
        // that this second OK raised none.
        w.Type(IDC_MEMO_COMMENT, " ");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("MEMO_CMT"), " ");
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
}

// Other kinds need no comment, and a disabled comment never fails the check.
TEST_F(MemoPageTest, EmptyCommentPassesForOtherKindsAndWhenDisabled) {
    struct Case {
        const char* memo;
        const char* kind;
        const char* shownKind;
    } cases[] = {{"1", "4", "カスタム1"}, {"0", "3", "コメント"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetValue("SP_MEMO", c.memo);
        SetValue("SP_MEMOT", c.kind);
        auto sheet = MakeSheet();
        ui.StrictMessageBoxes();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_MEMO_KIND), c.shownKind);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_TRUE(ui.MessageBoxes().empty());
        EXPECT_EQ(Value("SP_MEMOT"), c.kind);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The comment takes 64 single-byte characters and not a 65th.
TEST_F(MemoPageTest, CommentIsTypedWithinItsField) {
    SetValue("SP_MEMOT", "3");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The 65th character is dropped while typing, so the edit keeps exactly k64.
        w.Type(IDC_MEMO_COMMENT, k64 + "z");
        EXPECT_EQ(w.TextUtf8(IDC_MEMO_COMMENT), k64);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("MEMO_CMT"), k64);
}

// The lists and the comment follow the memo box and the chosen kind as the user changes them.
TEST_F(MemoPageTest, MemoBoxAndKindDriveTheOtherControls) {
    SetValue("SP_MEMO", "0");
    SetValue("SP_MEMOT", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_MEMO_KIND)));
        w.Click(IDC_MEMO_PRINT);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_MEMO_KIND)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_MEMO_COMMENT))) << "a colour patch has no comment";
        // List index 2 is kind 3, the comment kind, because entries start at kind 1; choosing it
        // enables the comment edit.
        w.Select(IDC_MEMO_KIND, 2);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_MEMO_COMMENT)));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
