#include "pages/job/Prop1BitTiffPrintPosition.h"
#include "pages/job/PropBooklet.h"
#include "pages/job/PropImposition.h"
#include "pages/job/PropOutPut.h"
#include "pages/job/PropPrintPosition.h"
#include "resources/VarnexPages_Booklet.h"
#include "resources/VarnexPages_Imposition.h"
#include "resources/VarnexPages_OutPut.h"
#include "resources/VarnexPages_PrintPosition.h"
#include "resources/VarnexPages_SaddleStitch.h"
#include "tests/pages/job/ShippedItems.h"

#include <functional>
#include <string>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

// What the user sees of each control of a page: shown, enabled.
std::vector<std::string> ControlStates(HWND page) {
    std::vector<std::string> states;
    for (HWND control = ::GetWindow(page, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT))
        states.push_back(std::to_string(::GetDlgCtrlID(control)) + (::IsWindowVisible(control) ? " shown" : " hidden") +
                         (::IsWindowEnabled(control) ? " enabled" : " disabled"));
    return states;
}

class RefreshStopTest : public PageTest {};

// A change that refreshes the page while an edit holds text the page refuses (more characters than the
// edit takes, as a program may put there): the refusal is shown once, the text stays, and the refresh
// stops there. Nothing else on the page changes, neither by the item rules nor by the page's own step,
// which would work from members older than the controls or read them again (a second refusal).
TEST_F(RefreshStopTest, RefusedTextStopsTheRefreshOfTheLayoutAndPositionPages) {
    struct Case {
        const char* what;
        std::function<void()> use; // the page in its slot, and the record it needs
        int mode;
        int edit;
        const char* text;
        std::function<void(hv::ui::ScriptedWindow&)> act; // a change whose handler refreshes the page
        const char* refusal;
    };
    const Case cases[] = {
        {"output", [&] { UsePage<CPropOutPut>(SheetPageSlot::OutPut, ShippedItems(8), "排出/フィニッシング/両面"); }, 0,
         IDC_OUT_OFFSET_UNIT, "12345", [](hv::ui::ScriptedWindow& w) { w.Select(IDC_OUT_TRAY, 1); },
         "4 文字以内で入力してください。"},
        {"imposition",
         [&] {
             UsePage<CPropImposition>(SheetPageSlot::Imposition, ShippedItems(29), "面付け");
             SetValue("OUT_IMPO", "1");
             SetValue("OUT_BKLP", "0");
             SetValue("RPT_RPTP", "0");
         },
         0, IDC_IMPO_SIZE, "1234567", [](hv::ui::ScriptedWindow& w) { w.Click(IDC_IMP_PAGE_NUMBERS); },
         "6 文字以内で入力してください。"},
        {"booklet",
         [&] {
             UsePage<CPropBooklet>(SheetPageSlot::Booklet, ShippedItems(11), "小冊子");
             SetValue("OUT_IMPO", "0");
             SetValue("OUT_BKLP", "1");
             SetValue("RPT_RPTP", "0");
             SetValue("OUT_BKLT", "3"); // saddle stitch: trimming is offered
         },
         0, IDC_BKL_MARGIN, "12345678", [](hv::ui::ScriptedWindow& w) { w.Click(IDC_BKL_TRIM); },
         "7 文字以内で入力してください。"},
        {"print position",
         [&] {
             UsePage<CPropPrintPosition>(SheetPageSlot::PrintPosition, ShippedItems(16), "プリント位置/倍率の調整");
             SetNumber("OUT_PRPS", 1);
         },
         0, IDC_PRINTPOS_FRONT_X, "12345678", [](hv::ui::ScriptedWindow& w) { w.Click(IDC_PRINTPOS_ADJUST); },
         "7 文字以内で入力してください。"},
        {"one-bit print position",
         [&] {
             UsePage<CProp1BitTiffPrintPosition>(SheetPageSlot::OneBitPrintPosition, ShippedItems(16),
                                                 "プリント位置/倍率の調整");
             SetNumber("OUT_PRPS", 1);
         },
         9, IDC_PRINTPOS_FRONT_X, "12345678", [](hv::ui::ScriptedWindow& w) { w.Click(IDC_PRINTPOS_ADJUST); },
         "7 文字以内で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record = ddb::CPrintOption();
        c.use();
        auto sheet = MakeSheet(c.mode);
        bool seen = false;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            auto* page = dynamic_cast<CPrintOptionPropPage*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            seen = true;
            ::SetWindowText(w.Item(c.edit), c.text);
            const std::vector<std::string> before = ControlStates(page->m_hWnd);
            const std::size_t boxes = ui.MessageBoxes().size();
            EXPECT_NO_THROW(c.act(w));
            EXPECT_EQ(ui.MessageBoxes().size(), boxes + 1) << "one refusal";
            EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(), c.refusal);
            EXPECT_TRUE(page->RefreshStopped());
            EXPECT_EQ(w.TextUtf8(c.edit), c.text);
            EXPECT_EQ(ControlStates(page->m_hWnd), before);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        EXPECT_TRUE(seen);
        sheet.reset();
        ClearPageFactories();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }
}

} // namespace
} // namespace pagetest
