/*
 * Tests the PreRIP page: font embedding, the Latin-font box, its follower boxes, PreRIP processing
 * and reverse page order. The round trip shows that the Latin box and the check boxes keep values
 * they cannot display: -1, or a value past the range, is stored back as loaded. That holds until
 * the user clicks the box. Clearing embedding disables its three followers, and APPE disables the
 * whole page. A final test drives the page object directly, with no window, to show that storing
 * without a control exchange writes back the loaded values.
 */
#include "pages/color/PropPreRIP.h"
#include "resources/VarnexPages_PreRIP.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class PreRipPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Installs CPropPreRIP in the PreRIP slot with its item set, after the base set-up.
        UsePage<CPropPreRIP>(SheetPageSlot::PreRIP, ShippedItems(25), "PreRIP");
    }
};

// One round-trip row: the value loaded under key, what the control shows, and what OK stores.
struct PreRipCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // the Latin-font box (shown = its selection) or a check box (its state)
    int shown;
    const char* stored;
};

// Unlike the normalizer page, the Latin box keeps -1, and maps a value past the list to -1 rather
// than 0. Check boxes show clear for anything but 1, yet store back the loaded value.
TEST_F(PreRipPageTest, RecordToControlToRecord) {
    CheckRoundTrips(
        std::vector<PreRipCase>{
            PreRipCase{"full set", "PP_MFROMN", "1", IDC_PRERIP_LATIN, 1, "1"},
            PreRipCase{"subset", "PP_MFROMN", "0", IDC_PRERIP_LATIN, 0, "0"},
            PreRipCase{"Latin not specified stays so", "PP_MFROMN", "-1", IDC_PRERIP_LATIN, -1, "-1"},
            PreRipCase{"Latin beyond the list", "PP_MFROMN", "2", IDC_PRERIP_LATIN, -1, "-1"},
            PreRipCase{"embedding off", "PP_MKUPF", "0", IDC_PRERIP_EMBED_FONTS, 0, "0"},
            // A value other than 0 or 1 shows clear and is kept (it was stored as 0).
            PreRipCase{"embedding not specified", "PP_MKUPF", "-1", IDC_PRERIP_EMBED_FONTS, 0, "-1"},
            PreRipCase{"re-embedding", "PP_MFREM", "1", IDC_PRERIP_REEMBED, 1, "1"},
            PreRipCase{"stop on failure", "PP_MFCWF", "1", IDC_PRERIP_STOP_ON_FAILURE, 1, "1"},
            PreRipCase{"stop on failure out of range", "PP_MFCWF", "3", IDC_PRERIP_STOP_ON_FAILURE, 0, "3"},
            PreRipCase{"PreRIP processing not specified", "PP_PRERP", "-1", IDC_PRERIP_PROCESS, 0, "-1"},
            PreRipCase{"PreRIP processing", "PP_PRERP", "1", IDC_PRERIP_PROCESS, 1, "1"},
            PreRipCase{"reverse order", "PP_REVPO", "1", IDC_PRERIP_REVERSE_ORDER, 1, "1"},
            PreRipCase{"reverse order off", "PP_REVPO", "0", IDC_PRERIP_REVERSE_ORDER, 0, "0"}},
        {.load = [&](const PreRipCase& c) {
            // Embedding is ticked first so that its followers are enabled. The case's own value is
            // set afterwards, so the embedding rows override it.
            SetValue("PP_MKUPF", "1");
            SetValue(c.key, c.recordValue);
        }});
}

// A kept value gives way once the user clicks its box: ticked stores 1, ticked and cleared 0.
TEST_F(PreRipPageTest, AClickedBoxStoresWhatItShows) {
    // Clicks on the reverse-order box: none keeps -1, one ticks it and stores 1, and two clear it
    // again and store 0.
    const struct {
        int clicks;
        const char* stored;
    } cases[] = {{0, "-1"}, {1, "1"}, {2, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        SetValue("PP_MKUPF", "1");
        SetValue("PP_REVPO", "-1");
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (int i = 0; i < c.clicks; ++i)
                w.Click(IDC_PRERIP_REVERSE_ORDER);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("PP_REVPO"), c.stored);
        // The sheet and the page table are torn down, so the next iteration's MakeSheet starts
        // from the reseeded record.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The three controls that follow the font-embedding box, checked as a group.
constexpr int kFollowers[] = {IDC_PRERIP_LATIN, IDC_PRERIP_REEMBED, IDC_PRERIP_STOP_ON_FAILURE};

// Clearing font embedding disables its three followers at once; ticking it enables them again.
TEST_F(PreRipPageTest, EmbeddingGovernsItsFollowers) {
    SetValue("PP_MKUPF", "1");
    // Re-embedding is ticked so the test can show that a follower keeps its value while disabled.
    SetValue("PP_MFREM", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : kFollowers)
            EXPECT_TRUE(::IsWindowEnabled(w.Item(id))) << id;
        w.Click(IDC_PRERIP_EMBED_FONTS);
        for (int id : kFollowers)
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        // PreRIP processing is not a follower and stays enabled when embedding is cleared.
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_PRERIP_PROCESS)));
        w.Click(IDC_PRERIP_EMBED_FONTS);
        for (int id : kFollowers)
            EXPECT_TRUE(::IsWindowEnabled(w.Item(id))) << id;
        // A third click leaves embedding cleared, so OK stores 0 while re-embedding still stores
        // its 1.
        w.Click(IDC_PRERIP_EMBED_FONTS);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PP_MKUPF"), "0");
    EXPECT_EQ(Value("PP_MFREM"), "1");
}

// Under APPE every option control is disabled and the notice replaces the RIP line; ticking
// embedding is no way around it.
TEST_F(PreRipPageTest, DisabledUnderAppe) {
    SetValue("BS_RIPMODE", "1");
    SetValue("PP_MKUPF", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_PRERIP_EMBED_FONTS, IDC_PRERIP_LATIN, IDC_PRERIP_REEMBED, IDC_PRERIP_STOP_ON_FAILURE,
                       IDC_PRERIP_PROCESS, IDC_PRERIP_REVERSE_ORDER})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        const HWND page = PageOf<CPropPreRIP>(*sheet)->m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_PRERIP_RIP_NOTE)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, IDC_PRERIP_RIP_TYPE)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    // Embedding was ticked in the record, and the locked page stores it back unchanged.
    EXPECT_EQ(Value("PP_MKUPF"), "1");
}

// Storing before the controls were exchanged writes what was loaded, a value beyond the list too.
TEST_F(PreRipPageTest, StoreWithoutExchangeWritesTheLoadedValues) {
    // 7 lies past the Latin list. It must still come back as 7, because no control exchange took
    // place.
    SetValue("PP_MFROMN", "7");
    SetValue("PP_REVPO", "1");
    auto sheet = MakeSheet();
    // The page object is used without a window. BindRecord must come before loading, and storing
    // goes into a copy of the bound record.
    CPropPreRIP page;
    page.BindRecord();
    page.LoadControlsFromRecord();
    ddb::CPrintOption copy = *page.GetRecord();
    page.StoreControlsToRecord(&copy);
    EXPECT_EQ(GetJobOptionValueText(&copy, "PP_MFROMN"), CString("7"));
    EXPECT_EQ(GetJobOptionValueText(&copy, "PP_REVPO"), CString("1"));
}

} // namespace
} // namespace pagetest
