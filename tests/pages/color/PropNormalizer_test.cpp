/*
 * Tests the normalizer page through a scripted property sheet. Each test seeds record values with
 * SetValue and builds the sheet with MakeSheet. It then scripts the user inside OnPropertySheet,
 * runs DoModal and reads back with Value what the page stored. The cases cover the
 * record-to-control-to-record round trip, the list texts, the page locked under APPE, and
 * catalogue names replacing settings-file texts.
 */
#include "pages/color/PropNormalizer.h"
#include "resources/VarnexPages_Normalizer.h"
#include "tests/pages/job/ShippedItems.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

class NormalizerPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Runs after the base set-up and installs CPropNormalizer in the Normalizer slot, with its
        // item set and the title shown on the tab.
        UsePage<CPropNormalizer>(SheetPageSlot::Normalizer, ShippedItems(26), "ノーマライザ");
    }
    // The catalogue test writes its profile file here, and SetProfile points the sheet at this
    // folder's path.
    hv::testing::TempFolder profiles;
};

// One round-trip row: recordValue is loaded under key, shown is what the control must display, and
// stored is what the record holds after OK.
struct NormalizerCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control; // a combo box (shown = its selection) or the JPEG box (its state)
    int shown;
    const char* stored;
};

// A value of -1 or one past a list both show no selection (-1) and store 0. The colour list takes
// 4 but not 5, and the file list takes 99 but not 100, so the file list has positions 0 to 99.
TEST_F(NormalizerPageTest, RecordToControlToRecord) {
    CheckRoundTrips(std::vector<NormalizerCase>{
        NormalizerCase{"colour JPEG standard", "NR_CFCONT", "4", IDC_NORMALIZER_COLOR, 4, "4"},
        NormalizerCase{"colour not specified", "NR_CFCONT", "-1", IDC_NORMALIZER_COLOR, -1, "0"},
        NormalizerCase{"colour beyond the list", "NR_CFCONT", "5", IDC_NORMALIZER_COLOR, -1, "0"},
        NormalizerCase{"black and white run length", "NR_CFBINA", "4", IDC_NORMALIZER_MONO, 4, "4"},
        NormalizerCase{"black and white not specified", "NR_CFBINA", "-1", IDC_NORMALIZER_MONO, -1, "0"},
        NormalizerCase{"settings file 100", "NR_TEMPL", "99", IDC_NORMALIZER_FILE, 99, "99"},
        NormalizerCase{"settings file not specified", "NR_TEMPL", "-1", IDC_NORMALIZER_FILE, -1, "0"},
        NormalizerCase{"settings file beyond the list", "NR_TEMPL", "100", IDC_NORMALIZER_FILE, -1, "0"},
        NormalizerCase{"JPEG passes through", "NR_CFKJP", "1", IDC_NORMALIZER_JPEG, 1, "1"},
        NormalizerCase{"JPEG not specified", "NR_CFKJP", "-1", IDC_NORMALIZER_JPEG, 0, "0"}});
}

// The lists show their display texts in value order.
TEST_F(NormalizerPageTest, ListTexts) {
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // Position n of the file list reads as file n+1, so position 99 is the hundredth file.
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_NORMALIZER_COLOR), 2), "JPEG-最高画質");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_NORMALIZER_MONO), 3), "CCITT Group4 FAX");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_NORMALIZER_FILE), 0), "設定ファイル1");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_NORMALIZER_FILE), 99), "設定ファイル100");
        // Cancel ends the dialog without storing anything, so only the texts are checked.
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// Under APPE every option control of the page is disabled and the notice replaces the RIP line.
TEST_F(NormalizerPageTest, DisabledUnderAppe) {
    SetValue("BS_RIPMODE", "1");
    // With APPE chosen through BS_RIPMODE, this value must pass through the disabled colour box
    // unchanged when OK is pressed.
    SetValue("NR_CFCONT", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_NORMALIZER_COLOR, IDC_NORMALIZER_MONO, IDC_NORMALIZER_JPEG, IDC_NORMALIZER_FILE})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        // The notice and the RIP-type line are looked up on the page's own window handle.
        const HWND page = PageOf<CPropNormalizer>(*sheet)->m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_NORMALIZER_RIP_NOTE)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, IDC_NORMALIZER_RIP_TYPE)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("NR_CFCONT"), "2");
}

// The catalogue renames the registered settings files in place; the selected position stays.
TEST_F(NormalizerPageTest, CatalogueNamesKeepTheSelectedPosition) {
    // NormalizerProfile3 and NormalizerProfile8 name positions 2 and 7. They are numbered 1- and
    // 2- in the order they appear, and position 3 keeps its default text.
    profiles.Write("Office.cps", "NormalizerProfile3=Press\nNormalizerProfile8=Proof\n");
    SetValue("NR_TEMPL", "2");
    auto sheet = MakeSheet();
    sheet->SetCatalogFlag(1);
    // The sheet reads the profile named Office from the temporary folder, where Office.cps was
    // just written.
    sheet->SetProfile("Office", profiles.Path().c_str());
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        const HWND box = w.Item(IDC_NORMALIZER_FILE);
        EXPECT_EQ(ComboTextUtf8(box, 2), "1-Press");
        EXPECT_EQ(ComboTextUtf8(box, 7), "2-Proof");
        EXPECT_EQ(ComboTextUtf8(box, 3), "設定ファイル4");
        // Renaming entries in place leaves position 2 selected, and OK stores 2 again.
        EXPECT_EQ(ComboSelection(box), 2);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("NR_TEMPL"), "2");
}

} // namespace
} // namespace pagetest
