#include "resources/VarnexPages_Layout.h"
#include "tests/pages/job/LayoutFamily.h"

namespace pagetest {
namespace {

using namespace varnex;

struct Flags {
    const char* impo;
    const char* bklp;
    const char* rptp;
};

Flags FlagsOf(const ddb::CPrintOption& r) {
    static std::string keep[3];
    keep[0] = std::string(LPCTSTR(GetJobOptionValueText(&r, "OUT_IMPO")));
    keep[1] = std::string(LPCTSTR(GetJobOptionValueText(&r, "OUT_BKLP")));
    keep[2] = std::string(LPCTSTR(GetJobOptionValueText(&r, "RPT_RPTP")));
    return {keep[0].c_str(), keep[1].c_str(), keep[2].c_str()};
}

ddb::CPrintOption RecordWith(Flags f) {
    ddb::CPrintOption r;
    SetOptionValueText(&r, f.impo, "OUT_IMPO", 1);
    SetOptionValueText(&r, f.bklp, "OUT_BKLP", 1);
    SetOptionValueText(&r, f.rptp, "RPT_RPTP", 1);
    return r;
}

class LayoutKindTest : public LayoutFamilyTest {};

// Reading tests OUT_IMPO, OUT_BKLP, RPT_RPTP in this order, and only an exact 1 counts; writing
// always writes all three keys, and a kind outside 1-3 clears them (never -1).
TEST_F(LayoutKindTest, KindIsReadInOrderAndWrittenAsThreeKeys) {
    struct Read {
        Flags flags;
        int kind;
    } reads[] = {
        {{"1", "1", "1"}, 1}, {{"0", "1", "1"}, 2},    {{"-1", "-1", "1"}, 3},
        {{"2", "0", "0"}, 0}, {{"-1", "-1", "-1"}, 0}, {{"0", "-1", "0"}, 0},
    };
    for (const Read& r : reads) {
        const ddb::CPrintOption record = RecordWith(r.flags);
        EXPECT_EQ(CPropLayout::GetLayoutKind(&record), r.kind) << r.flags.impo << r.flags.bklp << r.flags.rptp;
    }
    EXPECT_EQ(CPropLayout::GetLayoutKind(nullptr), 0);

    struct Write {
        int kind;
        const char* impo;
        const char* bklp;
        const char* rptp;
    } writes[] = {{0, "0", "0", "0"}, {1, "1", "0", "0"},  {2, "0", "1", "0"},
                  {3, "0", "0", "1"}, {-1, "0", "0", "0"}, {7, "0", "0", "0"}};
    for (const Write& w : writes) {
        ddb::CPrintOption record = RecordWith({"1", "1", "-1"});
        EXPECT_EQ(CPropLayout::SetLayoutKind(w.kind, &record), &record);
        const Flags f = FlagsOf(record);
        EXPECT_STREQ(f.impo, w.impo) << w.kind;
        EXPECT_STREQ(f.bklp, w.bklp) << w.kind;
        EXPECT_STREQ(f.rptp, w.rptp) << w.kind;
    }
    EXPECT_EQ(CPropLayout::SetLayoutKind(1, nullptr), nullptr);
}

TEST_F(LayoutKindTest, KeysLabelsPagesAndGroupNames) {
    struct Kind {
        int kind;
        const char* key;
        const char* labelUtf8;
    } kinds[] = {{0, "", "しない"},
                 {1, "OUT_IMPO", "面付け"},
                 {2, "OUT_BKLP", "小冊子"},
                 {3, "RPT_RPTP", "リピート"},
                 {7, "", ""},
                 {-1, "", ""}};
    for (const Kind& k : kinds) {
        EXPECT_EQ(CPropLayout::GetLayoutKindKey(k.kind), k.key) << k.kind;
        EXPECT_EQ(cp932::ToUtf8(CPropLayout::GetLayoutKindLabel(k.kind).str()), k.labelUtf8) << k.kind;
    }
    const std::pair<int, int> pages[] = {{40, 0}, {29, 1}, {11, 2}, {17, 3}, {41, -1}, {0, -1}};
    for (const auto& [page, kind] : pages) {
        EXPECT_EQ(CPropLayout::GetLayoutKindOfPage(page), kind) << page;
        EXPECT_EQ(CPropLayout::IsLayoutFamilyPage(page) != FALSE, kind >= 0) << page;
    }
    const std::pair<const char*, const char*> names[] = {
        {"小冊子", "レイアウト"},     {"リピート", "レイアウト"},           {"面付け", "レイアウト"},
        {"レイアウト", "レイアウト"}, {"レイアウト出力", "レイアウト出力"}, {"", ""}};
    for (const auto& [name, group] : names) {
        const CString text(cp932::FromUtf8(name).c_str());
        EXPECT_EQ(cp932::ToUtf8(CPropLayout::GetLayoutPageGroupName(text).str()), group) << name;
        EXPECT_EQ(CPropLayout::IsLayoutPageGroup(text) != FALSE, std::string(group) == "レイアウト") << name;
    }
    EXPECT_TRUE(CPropLayout::IsLayoutKindControl(IDC_LAYOUT_KIND_NONE));
    EXPECT_FALSE(CPropLayout::IsLayoutKindControl(IDC_LAYOUT_KIND_IMPOSITION));
    CStringList list;
    list.AddTail("x");
    CPropLayout::AddLayoutKindNames(&list);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(cp932::ToUtf8(list.GetAt(list.FindIndex(3)).str()), "リピート");
    CPropLayout::AddLayoutKindNames(nullptr);
}

// The sheet index of a kind's page counts the family pages the table lists before it, from the
// table position of the first one; a kind whose page is missing shows the first family page.
TEST_F(LayoutKindTest, PageIndexOfAKindFollowsTheFamilyPagesTheTableLists) {
    struct Case {
        std::vector<int> family;
        int byKind[4];
        int other; // kinds -1 and 7
    } cases[] = {
        {{40, 29, 11, 17}, {1, 2, 3, 4}, 1},
        {{40, 17}, {1, 1, 1, 2}, 1},
        {{29, 17}, {1, 1, 1, 2}, 1},
        // Symptom: without any family page the kind's index was -1 plus a count, a page outside the family.
        {{}, {-1, -1, -1, -1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family.size());
        UseFamily(c.family);
        auto sheet = MakeSheet();
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(CPropLayout::GetLayoutPageIndex(kind), c.byKind[kind]) << kind;
        EXPECT_EQ(CPropLayout::GetLayoutPageIndex(-1), c.other);
        EXPECT_EQ(CPropLayout::GetLayoutPageIndex(7), c.other);
        const ddb::CPrintOption repeat = RecordWith({"0", "0", "1"});
        EXPECT_EQ(CPropLayout::GetLayoutPageIndexOfRecord(&repeat), c.byKind[3]);
        EXPECT_EQ(CPropLayout::GetLayoutPageIndexOfRecord(nullptr), 0);
        EXPECT_EQ(sheet->Positions().TabIndexOfLayoutKind(3), c.byKind[3]);
        sheet.reset();
        DeletePageInfoTable();
    }
    EXPECT_EQ(CPropLayout::GetLayoutPageIndex(3), 0) << "no table loaded";
}

class LayoutPageTest : public LayoutFamilyTest {
protected:
    void SetUp() override {
        LayoutFamilyTest::SetUp();
        UseFamily({40, 29, 11, 17});
    }
};

// A radio moves the user to its kind's page; the kind reaches the record when the old page is left,
// the sheet's layout kind follows; kind 0 runs no check and the selected radio clicked again runs
// the change again.
TEST_F(LayoutPageTest, RadiosMoveBetweenTheFamilysPages) {
    SetValue("PG_RECDV", "1"); // conflicts with booklet and repeat print, not with "none"
    auto sheet = MakeSheet();
    sheet->SetStartPage(40);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ActivePageId(*sheet), 40);
        EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_NONE), BST_CHECKED);
        EXPECT_EQ(sheet->GetLayoutKind(), 0);
        w.Click(IDC_LAYOUT_KIND_NONE);
        EXPECT_EQ(ActivePageId(*sheet), 40) << "the selected radio again: still the page of none";
        EXPECT_TRUE(ui.MessageBoxes().empty()) << "kind 0 is not checked";
        ui.OnMessageBox("", IDOK);
        w.Click(IDC_LAYOUT_KIND_REPEAT);
        ASSERT_EQ(ActivePageId(*sheet), 17);
        EXPECT_EQ(ui.MessageBoxes().size(), 1u) << "the repeat print against record division";
        EXPECT_EQ(Working("RPT_RPTP"), "1");
        EXPECT_EQ(Working("PG_RECDV"), "-1") << "the accepted change (the default) is in the record";
        EXPECT_EQ(sheet->GetLayoutKind(), 3);
        EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_REPEAT), BST_CHECKED);
        w.Click(IDC_LAYOUT_KIND_REPEAT);
        EXPECT_EQ(ActivePageId(*sheet), 17);
        w.Click(IDC_LAYOUT_KIND_NONE);
        EXPECT_EQ(ActivePageId(*sheet), 40);
        EXPECT_EQ(Working("RPT_RPTP"), "0");
        EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_NONE), BST_CHECKED);
        EXPECT_EQ(sheet->GetLayoutKind(), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("RPT_RPTP"), "0");
    EXPECT_EQ(Value("OUT_BKLP"), "0");
}

// Pending data of the family (another page changed what a layout page shows) is taken when a family page
// is shown, whatever the sheet mode: the kind counts as checked and the family's flags clear. (It was
// taken only on a page with bulk-edit buttons, so in the job window the flags were never cleared.)
TEST_F(LayoutPageTest, PendingDataIsTakenWhenAFamilyPageIsShown) {
    for (int pending : {1, 0}) {
        SCOPED_TRACE(pending);
        auto sheet = MakeSheet();
        sheet->SetStartPage(40);
        for (int id : {40, 17})
            sheet->GetPage(id)->SetPendingDataFlag(pending);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(sheet->GetLayoutKindCheck(), pending);
            for (int id : {40, 17})
                EXPECT_EQ(sheet->GetPage(id)->GetPendingDataFlag(), 0) << id;
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A refused conflict puts the radios and the record back on the previous kind; the user stays.
TEST_F(LayoutPageTest, RefusedConflictKeepsThePreviousKind) {
    struct Case {
        const char* key;
        const char* value;
        int radio;
    } cases[] = {{"PG_RECDV", "2", IDC_LAYOUT_KIND_BOOKLET}, {"BUILD_NEW_SHEET", "1", IDC_LAYOUT_KIND_BOOKLET}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetValue(c.key, c.value);
        auto sheet = MakeSheet();
        sheet->SetStartPage(40);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            ui.OnMessageBox("", IDCANCEL);
            w.Click(c.radio);
            EXPECT_EQ(ActivePageId(*sheet), 40);
            EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_NONE), BST_CHECKED);
            EXPECT_EQ(w.Check(c.radio), BST_UNCHECKED);
            EXPECT_EQ(Working("OUT_BKLP"), "0");
            EXPECT_EQ(Working(c.key), c.value);
            EXPECT_EQ(sheet->GetLayoutKind(), 0);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OUT_BKLP"), "0");
        EXPECT_EQ(Value(c.key), c.value);
        sheet.reset();
        SetValue(c.key, "0");
        DeletePageInfoTable();
    }
}

// The cover and the exception pages are asked about in turn on one copy: a change accepted for the
// front cover stays when the exception pages are then refused, and the kind stays none.
TEST_F(LayoutPageTest, AcceptedChangesStayWhenALaterOneIsRefused) {
    SetValue("BUILD_COVER_FRONT", "1");
    SetValue("BUILD_EXPG", "1");
    auto sheet = MakeSheet();
    sheet->SetStartPage(40);
    ui.StrictMessageBoxes();
    ui.AnswerMessageBox(IDOK).AnswerMessageBox(IDCANCEL);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_LAYOUT_KIND_REPEAT);
        EXPECT_EQ(ui.MessageBoxes().size(), 2u);
        EXPECT_EQ(ActivePageId(*sheet), 40);
        EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_NONE), BST_CHECKED);
        EXPECT_NE(Working("BUILD_COVER_FRONT"), "1") << "accepted before the refusal";
        EXPECT_EQ(Working("BUILD_EXPG"), "1");
        EXPECT_EQ(Working("RPT_RPTP"), "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("RPT_RPTP"), "0");
    EXPECT_EQ(Value("BUILD_EXPG"), "1");
}

// The repeat print page refuses to be left (an empty origin): the radios go back to repeat print and
// the record keeps RPT_RPTP = 1.
TEST_F(LayoutPageTest, RefusingPageKeepsItsKind) {
    SetValue("RPT_RPTP", "1");
    auto sheet = MakeSheet();
    sheet->SetStartPage(17);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ActivePageId(*sheet), 17);
        w.SetText(16945, "");
        ui.OnMessageBox("開始原点の幅方向は", IDOK);
        w.Click(IDC_LAYOUT_KIND_NONE);
        EXPECT_EQ(ActivePageId(*sheet), 17);
        EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_REPEAT), BST_CHECKED);
        EXPECT_EQ(w.Check(IDC_LAYOUT_KIND_NONE), BST_UNCHECKED);
        EXPECT_EQ(Working("RPT_RPTP"), "1");
        EXPECT_EQ(sheet->GetLayoutKind(), 3);
        w.SetText(16945, "0");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("RPT_RPTP"), "1");
}

} // namespace
} // namespace pagetest
