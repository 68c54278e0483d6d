/*
 * Tests the booklet page, CPropBooklet, through a scripted property sheet. The fixture installs
 * the page with its shipped items, and each test then seeds the option record, drives the controls
 * and checks what is shown, what OK stores and which message boxes appear. One table test calls
 * the static RangeFor directly without any sheet. When a test opens a second sheet, it resets the
 * first and calls DeletePageInfoTable before MakeSheet, so the new page reads the record afresh.
 */
#include "optionmodel/OptionKeyTable.h"
#include "pages/job/PropBooklet.h"
#include "resources/VarnexPages_Booklet.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "resources/VarnexPictures.h"
#include "tests/pages/job/ShippedItems.h"

#include <set>

namespace pagetest {
namespace {

using namespace varnex;

// Fixture for every page test below; tests set further keys after SetUp and before calling
// MakeSheet.
class BookletPageTest : public PageTest {
protected:
    // Every test starts from these three record values; OUT_BKLP is "1" here, and the tests never
    // set it back.
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropBooklet>(SheetPageSlot::Booklet, ShippedItems(11), "小冊子");
        SetValue("OUT_IMPO", "0");
        SetValue("OUT_BKLP", "1");
        SetValue("RPT_RPTP", "0");
    }
    // Gives tests the page object itself, so they can call FindPreviewPicture and GetPreview on
    // the live page.
    CPropBooklet* Page(CPrintOptionPropSheet& sheet) const { return PageOf<CPropBooklet>(sheet); }
    // Reads the record's number directly rather than its text; the key must exist, because
    // FindOptionKey's result is dereferenced.
    long Stored(const char* key) const { return long(ddb::GetOptionNumber(record, *ddb::FindOptionKey(key))); }
    // Writes a raw number into the record, so values outside a control's range, such as 5001 or
    // -3, reach the page unchanged.
    void SetStored(const char* key, long value) { ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), value); }
    // The picture layer the preview shows over the panel.
    static int PreviewPicture(CPropBooklet& page) {
        const auto& layers = page.GetPreview().m_picture.m_layers;
        // Returns -2 unless there are exactly two layers with the panel first; no test expects -2,
        // so any other layer layout fails the comparison.
        return layers.size() == 2 && layers[0].id == int(IDP_SHEET_PANEL) ? layers[1].id : -2;
    }
};

// The range of sheets per subset by sheet mode, finishing row, finishing enabled and the finisher.
TEST(BookletRanges, SubsetSheetRangeTable) {
    // Each case is RangeFor's four inputs and the expected minimum, maximum, default count and
    // edit character limit.
    const struct {
        int mode, row;
        BOOL enabled, large;
        SubsetSheetRange range;
    } cases[] = {
        {SheetModeDrop, 0, TRUE, TRUE, {1, 30, 16, 2}},
        {SheetModeDrop, 1, TRUE, TRUE, {2, 16, 16, 2}},
        {SheetModeDrop, 1, TRUE, FALSE, {2, 15, 15, 2}},
        {SheetModeDrop, 1, FALSE, FALSE, {1, 30, 16, 2}},
        {SheetModeDrop, 2, TRUE, TRUE, {1, 5, 5, 1}},
        {SheetModeDrop, 2, FALSE, TRUE, {1, 30, 16, 2}},
        {SheetModeDrop, -1, TRUE, TRUE, {1, 30, 16, 2}},
        {SheetModeTemplateEdit, 2, TRUE, TRUE, {1, 30, 16, 2}},
        {SheetModeOneBitTemplate, 1, TRUE, FALSE, {1, 30, 16, 2}},
    };
    for (const auto& c : cases) {
        // Tags any failure with the mode and row, since the loop runs every case in one test.
        SCOPED_TRACE(std::to_string(c.mode) + " row " + std::to_string(c.row));
        // Per the table, SheetModeDrop row 1 with finishing on gives 2-16 with the large finisher
        // and 2-15 without it. Row 2 gives 1-5 with a one-character limit. Finishing off, row -1
        // or another sheet mode all fall back to 1-30 with default 16.
        const SubsetSheetRange r = CPropBooklet::RangeFor(c.mode, c.row, c.enabled, c.large);
        EXPECT_EQ(r.minimum, c.range.minimum);
        EXPECT_EQ(r.maximum, c.range.maximum);
        EXPECT_EQ(r.defaultCount, c.range.defaultCount);
        EXPECT_EQ(r.maxChars, c.range.maxChars);
    }
}

// A record value, what the page shows, and what OK stores back.
TEST_F(BookletPageTest, RecordToShownToStored) {
    // unit is passed to MakeSheet and sets the units the edits display; stored is the record
    // number after OK.
    const struct {
        const char* key;
        long value;
        int unit;
        int control;
        const char* shown; // an edit's text; for a radio "checked" or "unchecked"
        long stored;
    } cases[] = {
        {"OUT_BKLB", -1, 1, IDC_BKL_SIDE_RIGHT, "checked", 1},
        {"OUT_BKLB", 2, 1, IDC_BKL_SIDE_LEFT, "checked", 2},
        {"OUT_BKLE", -1, 1, IDC_BKL_RIP_PRINTABLE, "checked", 0},
        {"OUT_BKLE", 1, 1, IDC_BKL_RIP_PAPER, "checked", 1},
        // A value outside the two checks neither radio and stores "not specified" (it stored itself).
        {"OUT_BKLE", 5, 1, IDC_BKL_RIP_PRINTABLE, "unchecked", -1},
        {"OUT_BKLE", -3, 1, IDC_BKL_RIP_PAPER, "unchecked", -1},
        {"OUT_BKLW", 1000, 1, IDC_BKL_MARGIN, "10.00", 1000},
        {"OUT_BKLW", 5001, 1, IDC_BKL_MARGIN, "0.00", 0},
        {"OUT_BKLW", -1, 1, IDC_BKL_MARGIN, "0.00", 0},
        // The edit answers its exact bound for the rounded 1.969 inch: 50 mm.
        {"OUT_BKLW", 5000, 3, IDC_BKL_MARGIN, "1.969", 5000},
        {"OUT_BKLM", 2500, 1, IDC_BKL_SHIFT, "25.00", 2500},
        {"OUT_BKLM", 2501, 1, IDC_BKL_SHIFT, "0.00", 0},
        {"OUT_BKLN", 40, 1, IDC_BKL_COUNT, "16", 16},
        {"OUT_BKLN", 0, 1, IDC_BKL_COUNT, "16", 16},
        {"OUT_BKLN", 7, 1, IDC_BKL_COUNT, "7", 7},
    };
    using Case = std::remove_cvref_t<decltype(cases[0])>;
    // CheckRoundTrips runs load, then sheet, compares shown against the control, clicks OK and
    // compares stored against the record.
    CheckRoundTrips(cases, {.load =
                                [&](const Case& c) {
                                    // The margin is seeded at 5000 before the case's own key, so
                                    // OUT_BKLW cases overwrite it and shift cases see a 5000
                                    // margin. Shift may be at most half of that, so 2500 shows as
                                    // "25.00" while 2501 falls to "0.00".
                                    SetValue("OUT_BKLS", "2");
                                    SetStored("OUT_BKLW", 5000);
                                    SetStored(c.key, c.value);
                                },
                            .sheet = [&](const Case& c) { return MakeSheet(0, 20, c.unit); },
                            .shown =
                                [](hv::ui::ScriptedWindow& w, const Case& c) {
                                    const std::string shown = c.shown;
                                    // Edits are compared by text; radios are mapped to "checked"
                                    // or "unchecked", and any other state shows as its number so a
                                    // mismatch prints it.
                                    if (shown != "checked" && shown != "unchecked")
                                        return w.TextUtf8(c.control);
                                    const int check = w.Check(c.control);
                                    return check == BST_CHECKED     ? std::string("checked")
                                           : check == BST_UNCHECKED ? std::string("unchecked")
                                                                    : std::to_string(check);
                                },
                            .stored = [&](const Case& c) { return std::to_string(Stored(c.key)); }});
}

// The count's range follows the finishing row at once: folding a count of 10 makes it 5, the range text
// names 1 and 5 and the edit takes one character; saddle stitching without the large finisher (the
// profile's catalogue lists the finisher as missing) gives 2-15.
TEST_F(BookletPageTest, CountRangeFollowsFinishing) {
    SetValue("OUT_BKLS", "2");
    SetValue("OUT_BKLN", "10");
    SetValue("OUT_BKLT", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Before any change, the count's range is 1-30 and the edit is enabled.
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT_RANGE), "(1～30)");
        ASSERT_TRUE(::IsWindowEnabled(w.Item(IDC_BKL_COUNT)));
        // Selecting row 2 clamps the count of 10 to that row's maximum of 5 and cuts the edit
        // limit to one character.
        w.Select(IDC_SADDLE_FINISHING, 2);
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT), "5");
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT_RANGE), "(1～5)");
        EXPECT_EQ(::SendMessage(w.Item(IDC_BKL_COUNT), EM_GETLIMITTEXT, 0, 0), 1);
        // Row 1 widens the range to 2-16, but the count keeps 5 because it already lies inside.
        w.Select(IDC_SADDLE_FINISHING, 1);
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT_RANGE), "(2～16)");
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT), "5");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_BKLN"), "5");
    // After choosing row 1, OK stores "3" for OUT_BKLT.
    EXPECT_EQ(Value("OUT_BKLT"), "3");

    SetValue("OUT_BKLT", "3");
    SetValue("OUT_BKLN", "16");
    // The old sheet is dropped and the page table deleted, so the next sheet reloads the record
    // with the catalogue applied.
    sheet.reset();
    DeletePageInfoTable();
    sheet = MakeSheet();
    // With the finisher listed as missing, row 3 gives 2-15 and the stored 16 is shown clamped to
    // 15.
    UseCatalog(*sheet, "HasOption_CHFinisher=false\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT_RANGE), "(2～15)");
        EXPECT_EQ(w.TextUtf8(IDC_BKL_COUNT), "15");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Leaving checks the margin (0-50 mm), then the shift (at most half the margin), then the count.
TEST_F(BookletPageTest, MarginsAndCountAreChecked) {
    // Each case gives the typed margin and shift, the expected stop message and the control that
    // must then hold focus.
    const struct {
        const char* margin;
        const char* shift;
        const char* message;
        int focus;
    } cases[] = {
        {"50.01", "0", "とじしろ量は0.00mm～50.00mmを指定してください。", IDC_BKL_MARGIN},
        {"", "0", "とじしろ量は0.00mm～50.00mmを指定してください。", IDC_BKL_MARGIN},
        {"10", "6", "ずらし量は0.00mm～5.00mmを指定してください。", IDC_BKL_SHIFT},
        {"0", "1", "ずらし量は0.00mmを指定してください。", IDC_BKL_SHIFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.margin) + " / " + c.shift);
        auto sheet = MakeSheet();
        // StrictMessageBoxes is set per sheet, and the count taken first lets the check below
        // confirm exactly one new box.
        ui.StrictMessageBoxes();
        const std::size_t before = ui.MessageBoxes().size();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            w.SetText(IDC_BKL_MARGIN, c.margin);
            w.SetText(IDC_BKL_SHIFT, c.shift);
            // The answer is queued before the click so the modal box raised by OK is dismissed.
            ui.AnswerMessageBox(IDOK);
            w.Click(IDOK);
            ASSERT_EQ(ui.MessageBoxes().size(), before + 1);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.message);
            EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
            // After the message, focus moves to the control that failed its check.
            EXPECT_EQ(::GetFocus(), w.Item(c.focus));
            // Cancel closes the sheet without storing anything, so the next case starts from the
            // same record.
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
    // A count outside the range that the user typed.
    SetValue("OUT_BKLS", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The lengths take at most 7 characters, the finished size 6.
        EXPECT_EQ(::SendMessage(w.Item(IDC_BKL_MARGIN), EM_GETLIMITTEXT, 0, 0), 7);
        EXPECT_EQ(::SendMessage(w.Item(IDC_BKL_SHIFT), EM_GETLIMITTEXT, 0, 0), 7);
        EXPECT_EQ(::SendMessage(w.Item(IDC_BKL_SIZE), EM_GETLIMITTEXT, 0, 0), 6);
        w.SetText(IDC_BKL_MARGIN, "10");
        w.SetText(IDC_BKL_SHIFT, "5");
        // 31 is one above the 1-30 range that OUT_BKLS 2 gives at this finishing row.
        w.SetText(IDC_BKL_COUNT, "31");
        ui.AnswerMessageBox(IDOK);
        w.Click(IDOK);
        EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "分冊枚数は1～30を指定してください。");
        EXPECT_EQ(::GetFocus(), w.Item(IDC_BKL_COUNT));
        w.SetText(IDC_BKL_COUNT, "30");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // A margin of 10 mm is stored as 1000 and a shift of 5 as 500, that is, hundredths of a
    // millimetre.
    EXPECT_EQ(Value("OUT_BKLW"), "1000");
    EXPECT_EQ(Value("OUT_BKLM"), "500");
    EXPECT_EQ(Value("OUT_BKLN"), "30");
}

// The 24 pictures by side, subsets, finishing row and catalogue printing; a key without entry is -1.
TEST_F(BookletPageTest, PreviewPictureTable) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPropBooklet& page = *Page(*sheet);
        const struct {
            int side, subsets, finishing, catalogue, picture;
        } cases[] = {{1, 0, 0, 0, 16095}, {1, 0, 1, 1, 16098}, {1, 0, 2, 0, 16093}, {1, 1, 0, 1, 16102},
                     {1, 1, 1, 0, 16103}, {1, 1, 2, 1, 16100}, {2, 0, 0, 1, 16084}, {2, 0, 1, 0, 16085},
                     {2, 0, 2, 1, 16082}, {2, 1, 0, 0, 16089}, {2, 1, 1, 1, 16092}, {2, 1, 2, 0, 16087},
                     {1, -1, 0, 0, -1},   {0, 0, 0, 0, -1}};
        // The last two keys, with subsets -1 or side 0, have no picture and return -1.
        for (const auto& c : cases)
            EXPECT_EQ(page.FindPreviewPicture(c.side, c.subsets, c.finishing, c.catalogue), c.picture)
                << c.side << c.subsets << c.finishing << c.catalogue;
        // All 24 combinations must give distinct pictures that exactly span IDP_BOOKLET_FIRST to
        // IDP_BOOKLET_LAST, and each must exist in the picture table.
        std::set<int> all;
        for (int side : {1, 2})
            for (int subsets : {0, 1})
                for (int finishing : {0, 1, 2})
                    for (int catalogue : {0, 1})
                        all.insert(page.FindPreviewPicture(side, subsets, finishing, catalogue));
        EXPECT_EQ(all.size(), 24u);
        EXPECT_EQ(*all.begin(), int(IDP_BOOKLET_FIRST));
        EXPECT_EQ(*all.rbegin(), int(IDP_BOOKLET_LAST));
        for (int id : all)
            EXPECT_NE(pictures::FindPicture(UINT(id)), nullptr) << id;
        // The key joins the four choices as digits in the order side, subsets, finishing,
        // catalogue: (2,1,0,1) gives "2101".
        EXPECT_EQ(CPropBooklet::MakePreviewKey(2, 1, 0, 1), "2101");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The preview follows the side, the subsets, the finishing and catalogue printing at once; without a
// subset choice only the panel is drawn.
TEST_F(BookletPageTest, PreviewFollowsTheChoices) {
    SetValue("OUT_BKLB", "1");
    SetValue("OUT_BKLS", "0");
    SetValue("OUT_BKLT", "0");
    SetValue("OUT_BKLC", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPropBooklet& page = *Page(*sheet);
        // Each control change updates the preview at once, without OK.
        EXPECT_EQ(PreviewPicture(page), 16095);
        w.Click(IDC_BKL_CATALOGUE);
        EXPECT_EQ(PreviewPicture(page), 16096);
        w.Select(IDC_BKL_SUBSETS, 1);
        EXPECT_EQ(PreviewPicture(page), 16102);
        w.Select(IDC_BKL_SUBSETS, 2);
        // The third subsets entry shows the same picture as the second.
        EXPECT_EQ(PreviewPicture(page), 16102);
        w.Click(IDC_BKL_SIDE_LEFT);
        EXPECT_EQ(PreviewPicture(page), 16090);
        w.Select(IDC_SADDLE_FINISHING, 1);
        EXPECT_EQ(PreviewPicture(page), 16092);
        w.Select(IDC_BKL_SUBSETS, 0);
        EXPECT_EQ(PreviewPicture(page), 16086);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // OK stores the left side as 2 and the ticked catalogue box as 1.
    EXPECT_EQ(Value("OUT_BKLB"), "2");
    EXPECT_EQ(Value("OUT_BKLC"), "1");

    // A subsets value of -1 leaves the second layer without an id or a bitmap, while the panel
    // layer is still drawn.
    SetValue("OUT_BKLS", "-1");
    sheet.reset();
    DeletePageInfoTable();
    sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const auto& layers = Page(*sheet)->GetPreview().m_picture.m_layers;
        ASSERT_EQ(layers.size(), 2u);
        EXPECT_EQ(layers[1].id, -1);
        EXPECT_EQ(layers[1].bitmap, nullptr);
        EXPECT_NE(layers[0].bitmap, nullptr);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Subsets while saddle stitching with offset output off: offset output is disabled.
TEST_F(BookletPageTest, SubsetChoiceWithSaddleStitchDisablesOffset) {
    SetValue("OUT_BKLT", "3");
    SetValue("OUT_BKLO", "0");
    SetValue("OUT_BKLS", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Select(IDC_BKL_SUBSETS, 1);
        // Choosing a subset while OUT_BKLT is 3 and OUT_BKLO is 0 disables the offset control
        // immediately.
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_BKL_OFFSET)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_BKLS"), "1");
}

// The preview stands whole inside the page, level with "とじ方".
TEST_F(BookletPageTest, PreviewInsideThePage) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        CPropBooklet& page = *Page(*sheet);
        CRect client, preview, label;
        page.GetClientRect(&client);
        page.GetPreview().GetWindowRect(&preview);
        page.ScreenToClient(&preview);
        ::GetWindowRect(w.Item(IDC_BKL_SIDE_LABEL), &label);
        page.ScreenToClient(&label);
        // The preview is 280 by 160, its top is level with the side label, it lies right of that
        // label and stays inside the page's client area.
        EXPECT_EQ(preview.Width(), 280);
        EXPECT_EQ(preview.Height(), 160);
        EXPECT_EQ(preview.top, label.top);
        EXPECT_LE(preview.right, client.right);
        EXPECT_GT(preview.left, label.right);
        EXPECT_EQ(page.GetPreview().GetDlgCtrlID(), int(IDC_BKL_PREVIEW));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
