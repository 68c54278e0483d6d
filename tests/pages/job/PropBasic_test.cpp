#include "optionmodel/JobRecordFields.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "pages/job/Prop1BitTiffBasic.h"
#include "pages/job/PropBasic.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Basic.h"
#include "tests/pages/job/OneBitItems.h"
#include "tests/pages/job/ShippedItems.h"

#include <sstream>
#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;
namespace f = ddb::jobfield;

class BasicPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropBasic>(SheetPageSlot::Basic, ShippedItems(36), "基本");
    }
    CPropBasic* Page(CPrintOptionPropSheet& sheet) { return PageOf<CPropBasic>(sheet); }
};

// Record value -> what the page shows (a combo box's selection, a button's check, an edit's or a
// static's text) -> stored value.
struct ValueCase {
    const char* key;
    const char* recordValue;
    int control;
    const char* shown;
    const char* stored;
};

TEST_F(BasicPageTest, RecordToControlToRecord) {
    CheckRoundTrips(std::vector<ValueCase>{
        ValueCase{"SP_SPOPT", "-1", IDC_BASIC_DONT_STORE, "1", "0"},
        ValueCase{"SP_SPOPT", "2", IDC_BASIC_STORE_ONLY, "1", "2"},
        ValueCase{"SP_SPRIP", "1", IDC_BASIC_STORE_RIPPED, "1", "1"},
        ValueCase{"OUT_COLT", "1", IDC_BASIC_COLLATE, "1", "1"}, ValueCase{"OUT_BOTH", "4", IDC_BASIC_DUPLEX, "4", "4"},
        ValueCase{"OUT_BOTH", "2", IDC_BASIC_DUPLEX, "2", "2"},
        ValueCase{"OUT_BOTH", "9", IDC_BASIC_DUPLEX, "-1", "-1"},
        ValueCase{"PG_RANGE", "1", IDC_BASIC_PAGE_RANGE, "1", "1"},
        ValueCase{"PG_RTEXT", "1,3,5-12", IDC_BASIC_PAGE_LIST, "1,3,5-12", "1,3,5-12"},
        ValueCase{"PG_PTRAY", "5", IDC_BASIC_TRAY, "6", "5"},
        ValueCase{"PG_PTRAY", "6", IDC_BASIC_TRAY, "0", "0"}, // not a tray of model type 20
        ValueCase{"ST_NAME", "Gloss 128", IDC_BASIC_STOCK_NAME, "Gloss 128", "Gloss 128"},
        ValueCase{"ST_PPSIZEX", "210.04", IDC_BASIC_STOCK_NAME, "#属性指定", "21000"}});
}

// With the copies check box shown (its item's flag column is set) the copies are left to the printer
// until it is ticked: OK then stores -1; ticked, the number typed is stored, clamped to 1-999.
TEST_F(BasicPageTest, CopiesAreSpecifiedOnlyWithTheCheckBox) {
    SetValue("PG_NUMBR", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_BASIC_COPIES), "1");
        EXPECT_FALSE(w.IsEnabled(IDC_BASIC_COPIES));
        EXPECT_FALSE(w.IsEnabled(IDC_BASIC_COPIES_SPIN));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_NUMBR"), "-1");
    sheet.reset();
    DeletePageInfoTable();

    sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_BASIC_COPIES_SPECIFIED);
        EXPECT_TRUE(w.IsEnabled(IDC_BASIC_COPIES));
        EXPECT_EQ(sheet->GetCopiesSpecified(), 1);
        w.SetText(IDC_BASIC_COPIES, "25");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_NUMBR"), "25");
}

// Copies outside 1-999: the range message and the edit keeps the focus; a stored 1000 shows as it is
// and cannot be left until it is corrected (the edit takes three characters, and reading the controls
// refuses four with the data exchange's own message).
TEST_F(BasicPageTest, CopiesOutsideTheRangeKeepTheUserOnThePage) {
    ddb::SetOptionNumber(record, *ddb::FindOptionKey("PG_NUMBR"), 1000); // the option text stops at 999
    auto sheet = MakeSheet();
    sheet->SetCopiesSpecified(1);
    CPropBasic* page = nullptr;
    auto count = [&](const char* text) {
        int n = 0;
        for (const auto& box : ui.MessageBoxes())
            n += box.TextUtf8() == text;
        return n;
    };
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          page = Page(*sheet);
          EXPECT_EQ(w.TextUtf8(IDC_BASIC_COPIES), "1000");
          const int refusals = count("3 文字以内で入力してください。");
          LeavePage(w);
          EXPECT_EQ(sheet->GetActivePage(), page);
          EXPECT_GT(count("3 文字以内で入力してください。"), refusals);
          w.SetText(IDC_BASIC_COPIES, "000");
          LeavePage(w);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(sheet->GetActivePage(), page);
        EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "部数は1～999を指定してください。");
        EXPECT_EQ(ui.MessageBoxes().back().Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_BASIC_COPIES));
        w.SetText(IDC_BASIC_COPIES, "999");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PG_NUMBR"), "999");
}

// A click while the copies edit holds text the page refuses (a stored 1000 shows as four characters)
// stops the refresh: the refusal is shown and what the user set on screen stays. (The refresh went on
// and put the page's older values back: the 部数を指定する tick the user had just cleared.)
TEST_F(BasicPageTest, RefusedCopiesTextStopsTheRefresh) {
    const int clicks[] = {IDC_BASIC_STORE_ONLY, IDC_BASIC_DONT_STORE, IDC_BASIC_COPIES_SPECIFIED};
    for (int second : clicks) {
        SCOPED_TRACE(second);
        ddb::SetOptionNumber(record, *ddb::FindOptionKey("PG_NUMBR"), 1000);
        auto sheet = MakeSheet();
        sheet->SetCopiesSpecified(1);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_BASIC_COPIES_SPECIFIED), 1);
            EXPECT_EQ(w.TextUtf8(IDC_BASIC_COPIES), "1000");
            const std::size_t before = ui.MessageBoxes().size();
            w.Click(IDC_BASIC_COPIES_SPECIFIED);
            w.Click(second);
            ASSERT_GT(ui.MessageBoxes().size(), before);
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), "3 文字以内で入力してください。");
            EXPECT_EQ(w.TextUtf8(IDC_BASIC_COPIES), "1000");
            EXPECT_EQ(w.Check(IDC_BASIC_COPIES_SPECIFIED), second == IDC_BASIC_COPIES_SPECIFIED ? 1 : 0);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The page list is checked only while "原稿ページ指定" is chosen.
TEST_F(BasicPageTest, PageListIsCheckedOnlyForListedPages) {
    SetValue("PG_RTEXT", "1,,3");
    struct Case {
        const char* range;
        bool stays;
    } cases[] = {{"3", true}, {"1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        SetValue("PG_RANGE", c.range);
        ui.StrictMessageBoxes();
        auto sheet = MakeSheet();
        CPropBasic* page = nullptr;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
              page = Page(*sheet);
              if (c.stays)
                  ui.AnswerMessageBox(IDOK);
              LeavePage(w);
          }).Then([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(sheet->GetActivePage() == page, c.stays);
            if (c.stays) {
                ASSERT_EQ(ui.MessageBoxes().size(), 1u);
                EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "原稿ページ指定の指定が正しくありません。");
                EXPECT_EQ(::GetFocus(), w.Item(IDC_BASIC_PAGE_LIST));
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A full colour mode against RIP type APPE asks first; Cancel goes back to the previous mode.
TEST_F(BasicPageTest, ColorModeAgainstTheRipTypeAsksFirst) {
    SetValue("BS_RIPMODE", "1");
    SetValue("CL_CMODE", "1");
    ui.StrictMessageBoxes();
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        auto* page = Page(*sheet);
        const int before = w.Selection(IDC_BASIC_COLOR_MODE);
        const int fullColour2 = page->ColorModeIndexOfValue(3);
        ASSERT_NE(fullColour2, before);
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_BASIC_COLOR_MODE, fullColour2);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(w.Selection(IDC_BASIC_COLOR_MODE), before);
        EXPECT_EQ(Working("BS_RIPMODE"), "1");

        ui.AnswerMessageBox(IDOK);
        w.Select(IDC_BASIC_COLOR_MODE, fullColour2);
        EXPECT_EQ(Working("BS_RIPMODE"), "0");
        EXPECT_EQ(sheet->GetColorMode(), 3);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("CL_CMODE"), "3");
}

// Duplex goes through the check the spool and output pages share: Cancel puts the entry back.
TEST_F(BasicPageTest, DuplexAgainstThePaperPutsTheEntryBackOnCancel) {
    SetValue("OUT_BOTH", "0");
    SetValue("PG_PTYPE", "3");
    SetOptionValueText(&defaults, "0", "PG_PTYPE", 1);
    ui.StrictMessageBoxes();
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ui.AnswerMessageBox(IDCANCEL);
        w.Select(IDC_BASIC_DUPLEX, 1);
        EXPECT_EQ(w.Selection(IDC_BASIC_DUPLEX), 0);
        EXPECT_EQ(Page(*sheet)->GetPendingFocusId(), int(IDC_BASIC_DUPLEX));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("OUT_BOTH"), "0");
}

// The job name goes to the sheet's job record: where the sheet has none (the job window) the field
// takes no text. (It took a name that went nowhere.)
TEST_F(BasicPageTest, JobNameTakesTextOnlyWithAJobRecord) {
    const struct {
        int mode;
        bool enabled;
    } cases[] = {{0, false}, {SheetModeJobEdit, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto sheet = MakeSheet(c.mode);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.IsEnabled(IDC_BASIC_JOB_NAME), c.enabled);
            EXPECT_EQ(w.IsEnabled(IDC_BASIC_JOB_NAME_LABEL), c.enabled);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        sheet.reset();
        DeletePageInfoTable();
    }
}

// An edited job's name: an empty one shows "<不明>" and, left alone, stays empty; a typed one is kept.
TEST_F(BasicPageTest, UnknownJobNameLeftAloneStaysEmpty) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{nullptr, ""}, {"月報", "月報"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        f::SetHeaderText(job, f::kJobName, f::kJobNameWidth, "");
        auto sheet = MakeSheet(SheetModeJobEdit);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_BASIC_JOB_NAME), "<不明>");
            if (c.typed)
                w.SetText(IDC_BASIC_JOB_NAME, c.typed);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(cp932::ToUtf8(f::HeaderText(job, f::kJobName, f::kJobNameWidth)), c.stored);
        sheet.reset();
        DeletePageInfoTable();
    }
}

class OneBitPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CProp1BitTiffBasic>(SheetPageSlot::OneBitBasic, OneBitItems(), "１bitTIFFジョブの一般設定");
    }
    CProp1BitTiffBasic* Page(CPrintOptionPropSheet& sheet) { return PageOf<CProp1BitTiffBasic>(sheet); }
};

TEST_F(OneBitPageTest, DensityCompositionAndCollation) {
    struct Case {
        const char* density;
        int drag; // slider position dragged to; 99: left alone
        const char* composition;
        int ticked;
        const char* storedDensity;
        const char* storedComposition;
    } cases[] = {{"-1", 99, "1", 0, "3", "1"},
                 {"4", 99, "0", 1, "4", "0"},
                 {"3", 2, "-1", 1, "5", "0"},
                 {"3", -2, "1", 0, "1", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        SetValue("OBT_DGAINLV", c.density);
        SetValue("OT_COMPO", c.composition);
        SetValue("OUT_COLT", "0");
        auto sheet = MakeSheet(SheetModeOneBit);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            CProp1BitTiffBasic* page = Page(*sheet);
            EXPECT_EQ(page->GetSlider().GetPos(), c.density[0] == '-' ? 0 : std::atoi(c.density) - 3);
            EXPECT_EQ(w.Check(IDC_BASIC_COMPOSITION), c.ticked);
            if (c.drag != 99)
                w.DragTrackbar(IDC_SLIDER_TRACKBAR, c.drag);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("OBT_DGAINLV"), c.storedDensity);
        EXPECT_EQ(Value("OT_COMPO"), c.storedComposition);
        EXPECT_EQ(Value("OUT_COLT"), "1");
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The page stores only what it shows: the basic page's colour mode, printer mode, duplex and page
// list, which this template lacks, keep their values, and so does the sheet's colour mode; OK never
// leaves the copies to the printer here.
TEST_F(OneBitPageTest, OptionsWithoutAControlKeepTheirValues) {
    SetValue("CL_CMODE", "4");
    SetValue("CL_PMODE", "2");
    SetValue("OUT_BOTH", "2");
    SetValue("PG_RTEXT", "2-4");
    SetValue("PG_RANGE", "3");
    SetValue("PG_NUMBR", "7");
    SetValue("ST_PPSIZEX", "210.04");
    SetValue("OUT_LOCK", "1");
    SetValue("OUT_TRAY", "21");
    auto sheet = MakeSheet(SheetModeOneBit);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const int colourMode = sheet->GetColorMode();
        EXPECT_EQ(w.Check(IDC_BASIC_JOB_DELETION), 1);
        EXPECT_EQ(w.Selection(IDC_BASIC_OUTPUT_TRAY), 3);
        LeavePage(w);
        EXPECT_EQ(sheet->GetColorMode(), colourMode);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{{"CL_CMODE", "4"},
                                                                                     {"CL_PMODE", "2"},
                                                                                     {"OUT_BOTH", "2"},
                                                                                     {"PG_RTEXT", "2-4"},
                                                                                     {"PG_RANGE", "3"},
                                                                                     {"PG_NUMBR", "7"},
                                                                                     {"ST_PPSIZEX", "21004"},
                                                                                     {"OUT_LOCK", "1"},
                                                                                     {"OUT_TRAY", "21"}})
        EXPECT_EQ(Value(key), value) << key;
}

// The page list is not on this template, yet a store marks its text set as the basic page's store does,
// so the job's options carry it, empty or as the record holds it. (It stayed unmarked and was left out.)
TEST_F(OneBitPageTest, StoreMarksThePageListTextSet) {
    for (const char* pages : {"", "2-4"}) {
        SCOPED_TRACE(pages);
        record = ddb::CPrintOption();
        if (*pages)
            SetValue("PG_RTEXT", pages);
        auto sheet = MakeSheet(SheetModeOneBit);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(IDOK); });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        std::ostringstream stream;
        WriteOptionStream(record, stream);
        EXPECT_NE(stream.str().find(std::string("PG_RTEXT=") + pages + "\t\t"), std::string::npos);
        sheet.reset();
        DeletePageInfoTable();
    }
}

// A catalogue without the finisher: its two output trays carry the warning mark.
TEST_F(OneBitPageTest, OutputTraysOfAMissingFinisherAreMarked) {
    auto sheet = MakeSheet(SheetModeOneBit);
    UseCatalog(*sheet, "HasOption_HVStaple=false\nHasOption_HVPunch=false\nHasOption_HVFold=false\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const std::vector<int> marks = ComboImages(w.Item(IDC_BASIC_OUTPUT_TRAY));
        // 自動選択, インナー排出トレイ, サイドトレイ, フィニッシャートレイ, フィニッシャー排出トレイ
        EXPECT_EQ(marks, (std::vector<int>{-1, -1, -1, 0, 0}));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
