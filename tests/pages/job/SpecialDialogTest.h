#pragma once
// A running sheet in which the tests open the special page editor and its item dialogs from a page,
// as the special pages page opens them.

#include "pages/job/PoSpecialCombPaper.h"
#include "pages/job/PoSpecialDialog.h"
#include "pages/job/PoSpecialException.h"
#include "pages/job/PropSpool.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPages_Special.h"
#include "tests/pages/job/ShippedItems.h"

#include <functional>
#include <string>
#include <vector>

namespace pagetest {

// The page that opens the editor and answers its length and stock texts with the page base's.
class OpeningPage : public CPrintOptionPropPage {
public:
    OpeningPage() : CPrintOptionPropPage(varnex::IDD_PROP_SPECIAL) {}
};

class SpecialDialogTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        varnex::RegisterSpecialPageResources();
        UsePage<CPropSpool>(SheetPageSlot::Spool, {});
    }
    // Runs body while the sheet is shown (its tray list and unit in force), then cancels the sheet.
    void InSheet(const std::function<void()>& body, int unit = 1) {
        auto sheet = MakeSheet(0, 20, unit);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            body();
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
    }
    INT_PTR RunException(ddb::ExceptionPageRecord& record) {
        CPoSpecialException dialog;
        dialog.SetRecord(&record, &page);
        return dialog.DoModal();
    }
    INT_PTR RunSlip(ddb::SlipSheetRecord& record) {
        CPoSpecialCombPaper dialog;
        dialog.SetRecord(&record, &page);
        return dialog.DoModal();
    }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> NewBoxTexts() {
        std::vector<std::string> texts;
        for (std::size_t i = seenBoxes_; i < ui.MessageBoxes().size(); ++i)
            texts.push_back(ui.MessageBoxes()[i].TextUtf8());
        seenBoxes_ = ui.MessageBoxes().size();
        return texts;
    }
    OpeningPage page;

private:
    std::size_t seenBoxes_ = 0;
};

inline ddb::ExceptionPageRecord NewException(const char* range = "", int duplex = ddb::kUseJobSetting) {
    ddb::ExceptionPageRecord record;
    record.Reset();
    record.pageRange = range;
    record.duplex = duplex;
    return record;
}

inline ddb::SlipSheetRecord NewSlipSheet(int position = 0, int page = 1, int count = 1) {
    ddb::SlipSheetRecord record;
    record.Reset();
    record.insertionPosition = position;
    record.page = page;
    record.sheetCount = count;
    return record;
}

} // namespace pagetest
