/*
 * Exercises the tray combo box and the icon name combo box inside a dialog whose data exchange
 * binds them to their item ids. A fresh dialog is made for every test and destroyed before the
 * base teardown runs. The helpers read back every item's image index and text, so each expectation
 * compares a whole list in order. The tests cover the dropped width and its cap, how Setup orders
 * tray codes around its fixed entries, the warning icons, the notices a user's pick sends, and the
 * colours of an enabled and a disabled box.
 */
#include "ControlsTest.h"

#include "controls/OptionComboBoxes.h"
#include "optionvalues/PaperLabels.h"
#include "platform/ui/paint.h"

namespace controls_test {
namespace {

// Dialog that owns both boxes. It records in notes the notification code from the high word of
// every WM_COMMAND either box sends, then lets the normal dialog handling run.
class ComboHost : public CDialog {
public:
    ComboHost() { CreateIndirect(&kHost); }
    void DoDataExchange(CDataExchange* pDX) override {
        // DDX_Control attaches the existing dialog items to these members, so the members' own
        // message handlers run for those windows.
        DDX_Control(pDX, IDC_COMBO, names);
        DDX_Control(pDX, IDC_TRAYS, trays);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDC_TRAYS || LOWORD(wParam) == IDC_COMBO)
            notes.push_back(HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    CIOTIconComboBox names;
    CTrayComboBox trays;
    std::vector<UINT> notes;
};

class OptionComboBoxesTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        host = std::make_unique<ComboHost>();
        ASSERT_NE(host->m_hWnd, nullptr);
    }
    void TearDown() override {
        host.reset();
        ControlsTest::TearDown();
    }
    // Reads only the image index of each item; -1 stands for an item with no image in the
    // expectations below.
    static std::vector<int> Images(CComboBoxEx& box) {
        std::vector<int> images;
        for (int i = 0; i < box.GetCount(); ++i) {
            COMBOBOXEXITEM item;
            item.mask = CBEIF_IMAGE;
            item.iItem = i;
            box.GetItem(&item);
            images.push_back(item.iImage);
        }
        return images;
    }
    // Converts each item's text to UTF-8 so the expectations can be written as UTF-8 literals.
    static std::vector<std::string> Texts(CComboBox& box) {
        std::vector<std::string> texts;
        for (int i = 0; i < box.GetCount(); ++i) {
            CString text;
            box.GetLBText(i, text);
            texts.push_back(Utf8(text));
        }
        return texts;
    }
    std::unique_ptr<ComboHost> host;
};

TEST_F(OptionComboBoxesTest, TheDropDownWidthFollowsTheLongestEntryUpToTwiceTheBox) {
    CTrayComboBox& box = host->trays;
    // A box 100 pixels wide caps the dropped width at 200.
    box.SetWindowPos(nullptr, 0, 0, 100, 200, SWP_NOMOVE | SWP_NOZORDER);
    struct Case {
        UINT width;
        int expected;
    } cases[] = {{150, 150}, {250, 200}, {200, 200}};
    for (const Case& c : cases) {
        box.SetDropDownWidth(FALSE, c.width);
        EXPECT_EQ(box.GetDroppedWidth(), c.expected) << c.width;
    }
    // Measured: the widest text plus an average character, the edges and one scroll bar (two with
    // room for an icon).
    std::vector<int> codes = {1};
    // One offered code with every keep and fixed-entry flag off leaves a single item, whose text
    // is measured below.
    box.Setup(nullptr, 0, &codes, {}, FALSE, FALSE, 0, FALSE, FALSE, FALSE, FALSE);
    CDC* dc = box.GetDC();
    // The box's own font must be selected, or the extent would come from the device context's
    // default font; the old font goes back before the context is released.
    CFont* old = dc->SelectObject(box.GetFont());
    TEXTMETRIC tm;
    dc->GetTextMetrics(&tm);
    CString text;
    box.GetLBText(0, text);
    const int measured = int(dc->GetTextExtent(text).cx + tm.tmAveCharWidth) + 2 * ::GetSystemMetrics(SM_CXEDGE) +
                         ::GetSystemMetrics(SM_CXVSCROLL);
    dc->SelectObject(old);
    box.ReleaseDC(dc);
    box.SetDropDownWidth(FALSE, 0);
    // Width 0 asks the box to measure its entries; the result is still held to 200.
    EXPECT_EQ(box.GetDroppedWidth(), std::min(measured, 200));
    box.SetDropDownWidth(TRUE, 0);
    // TRUE adds the width of a second scroll bar to the same measurement.
    EXPECT_EQ(box.GetDroppedWidth(), std::min(measured + ::GetSystemMetrics(SM_CXVSCROLL), 200));
    // A long entry is held to twice the box.
    box.InsertString(-1, std::string(200, 'W').c_str());
    box.SetDropDownWidth(FALSE, 0);
    EXPECT_EQ(box.GetDroppedWidth(), 200);
}

TEST_F(OptionComboBoxesTest, TrayListsKeepTheOfferedOrderWithTheirFixedEntries) {
    struct Case {
        const char* what;
        std::vector<int> offered;
        BOOL keepBypass, keepTray9, keepAuto, addCover, addStock, addJob;
        std::vector<int> codes;
    } cases[] = {
        {"fixed entries around, left-out codes dropped",
         {0, 1, 2, 5, 9},
         FALSE,
         FALSE,
         FALSE,
         FALSE,
         TRUE,
         TRUE,
         {20, 1, 2, 25}},
        {"kept codes stay", {0, 1, 5, 9}, TRUE, TRUE, TRUE, FALSE, FALSE, FALSE, {0, 1, 5, 9}},
        {"same as the cover near the top", {3, 4}, FALSE, FALSE, FALSE, TRUE, FALSE, TRUE, {20, 24, 3, 4}},
        {"nothing offered", {}, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, {25}},
    };
    // Every case reuses one box, so Setup has to replace both m_trayCodes and the shown items. In
    // the first case codes 0, 5 and 9 fall away without their keep flags, the job flag puts 20 in
    // front, and the stock flag puts 25 at the end. In the third case the cover flag puts 24 right
    // after 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->trays.Setup(nullptr, 0, &c.offered, {}, c.keepBypass, c.keepTray9, 0, c.keepAuto, c.addCover, c.addStock,
                          c.addJob);
        EXPECT_EQ(host->trays.m_trayCodes, c.codes);
        std::vector<std::string> labels;
        for (int code : c.codes)
            labels.push_back(Utf8(GetTrayLabel(code, 0, code == 20 ? 1 : 0)));
        EXPECT_EQ(Texts(host->trays), labels);
    }
    // The last case left only code 25, so this is that entry's label.
    EXPECT_EQ(Texts(host->trays).front(), "ストック指定");
    // Without an offered list, nothing at all.
    host->trays.Setup(nullptr, 0, nullptr, {}, FALSE, FALSE, 0, FALSE, FALSE, TRUE, TRUE);
    // A null offered list clears everything, even though the stock and job flags are on.
    EXPECT_TRUE(host->trays.m_trayCodes.empty());
    EXPECT_EQ(host->trays.GetCount(), 0);
    // In the job window there is no device list to refill from.
    host->trays.RefillFromDevice(0, nullptr, nullptr);
    EXPECT_EQ(host->trays.GetCount(), 0);
}

TEST_F(OptionComboBoxesTest, TraysThePrinterLacksCarryTheWarningIcon) {
    std::vector<int> offered = {1, 2, 3};
    host->trays.Setup(nullptr, 0, &offered, {1, 2}, FALSE, FALSE, 0, FALSE, FALSE, TRUE, TRUE);
    // The rows are 20, 1, 2, 3 and 25. Code 3 is the only one outside the known trays {1, 2}, so
    // only row 3 takes image 0, the single image in the list.
    EXPECT_EQ(Images(host->trays), (std::vector<int>{-1, -1, -1, 0, -1}));
    ASSERT_NE(host->trays.GetImageList(), nullptr);
    EXPECT_EQ(host->trays.GetImageList()->GetImageCount(), 1);
    // Code 0 and the fixed codes 20 to 25 all report no warning icon index.
    for (int code : {0, 20, 21, 22, 23, 24, 25})
        EXPECT_EQ(host->trays.GetTrayIconIndex(code), -1) << code;
    // No known trays: no icons and no image list.
    host->trays.Setup(nullptr, 0, &offered, {}, FALSE, FALSE, 0, FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(Images(host->trays), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(host->trays.GetImageList(), nullptr);
}

TEST_F(OptionComboBoxesTest, MarkedNamesCarryTheWarningIcon) {
    std::vector<CString> names = {"Finisher A", "Finisher B", "Stacker"};
    // Only a shown name that also appears in the marked list gets image 0; a marked name that is
    // not shown, such as Elsewhere, has no effect.
    host->names.FillNames(names, {"Stacker", "Elsewhere"});
    EXPECT_EQ(Texts(host->names), (std::vector<std::string>{"Finisher A", "Finisher B", "Stacker"}));
    EXPECT_EQ(Images(host->names), (std::vector<int>{-1, -1, 0}));
    EXPECT_NE(host->names.GetImageList(), nullptr);
    host->names.FillNames(names, {"Elsewhere"});
    EXPECT_EQ(Images(host->names), (std::vector<int>{-1, -1, -1}));
    // When no shown name is marked, the image list is dropped as well.
    EXPECT_EQ(host->names.GetImageList(), nullptr);
    host->names.FillNames(names, {});
    EXPECT_EQ(host->names.GetImageList(), nullptr);
}

TEST_F(OptionComboBoxesTest, AUsersPickNotifiesThePageAndAProgramsDoesNot) {
    std::vector<int> offered = {1, 2, 3};
    host->trays.Setup(nullptr, 0, &offered, {}, FALSE, FALSE, 0, FALSE, FALSE, FALSE, FALSE);
    // SetCurSel from the program sends no CBN_SELCHANGE, so notes stays empty.
    host->trays.SetCurSel(0);
    EXPECT_TRUE(host->notes.empty());
    // A simulated user pick of row 2; with no fixed entries, that row holds offered code 3.
    ASSERT_TRUE(hv::ui::user::SelectItem(host->trays.m_hWnd, 2));
    EXPECT_EQ(host->trays.GetCurSel(), 2);
    EXPECT_EQ(host->trays.m_trayCodes[std::size_t(host->trays.GetCurSel())], 3);
    // Only the presence of CBN_SELCHANGE is checked, since a user's pick can raise other
    // notifications as well.
    EXPECT_NE(std::find(host->notes.begin(), host->notes.end(), UINT(CBN_SELCHANGE)), host->notes.end());
}

TEST_F(OptionComboBoxesTest, DisabledBoxesDrawOnTheButtonFace) {
    // Asks the box which colours it answers with; set shows that it answered at all.
    hv::ui::ControlColors enabled = hv::ui::QueryControlColors(host->trays.m_hWnd);
    ASSERT_TRUE(enabled.set);
    EXPECT_EQ(enabled.brush, ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(enabled.back, ::GetSysColor(COLOR_WINDOW));
    host->trays.EnableWindow(FALSE);
    hv::ui::ControlColors disabled = hv::ui::QueryControlColors(host->trays.m_hWnd);
    ASSERT_TRUE(disabled.set);
    EXPECT_EQ(disabled.brush, ::GetSysColor(COLOR_BTNFACE));
    // A disabled box paints its text transparently over the button-face brush.
    EXPECT_TRUE(disabled.transparent);
}

} // namespace
} // namespace controls_test
