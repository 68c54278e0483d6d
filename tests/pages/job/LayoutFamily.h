#pragma once
// A job window with the pages of the layout family, for the tests of the family's pages: the layout,
// repeat print and layout output pages take their slots, the page-information file lists the
// basic page, the family's pages (those the test names, in the family's order) and the layout
// output page, and the sheet runs under the scripted driver.

#include "pages/job/PropLayout.h"
#include "pages/job/PropLayoutOutput.h"
#include "pages/job/PropRepeatPrint.h"
#include "resources/VarnexPages_Layout.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>
#include <vector>

namespace pagetest {

class LayoutFamilyTest : public SheetHarness {
protected:
    void SetUp() override {
        SheetHarness::SetUp();
        varnex::RegisterLayoutPageResources();
        SetSheetPageFactory(SheetPageSlot::Layout,
                            [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
                                return std::make_unique<CPropLayout>();
                            });
        SetSheetPageFactory(SheetPageSlot::RepeatPrint,
                            [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
                                return std::make_unique<CPropRepeatPrint>();
                            });
        SetSheetPageFactory(SheetPageSlot::LayoutOutput,
                            [](const SheetPageSlotInfo&) -> std::unique_ptr<CPrintOptionPropPage> {
                                return std::make_unique<CPropLayoutOutput>();
                            });
    }

    // The file: the basic page (36), then the listed family pages with their shipped items, then the
    // layout output page (41).
    void UseFamily(const std::vector<int>& familyPages) {
        std::string text = PageRow(36, "基本", 10);
        int order = 20;
        for (int id : familyPages)
            text += PageWithItems(id, order++);
        text += PageWithItems(41, 90);
        path_ = tmp_.Write("pages", text);
    }

    std::unique_ptr<CPrintOptionPropSheet> MakeSheet(int mode = 0, int modelType = 20) {
        types_[0] = modelType;
        auto sheet = std::make_unique<CPrintOptionPropSheet>(cp932::FromUtf8("印刷設定").c_str(), mode, 1,
                                                             path_.c_str(), nullptr, 0, 0);
        sheet->SetupForPrintOption(0, &record, &defaults, &job, 1, types_, 1, nullptr, nullptr, 1, 0);
        return sheet;
    }

    static int ActivePageId(CPrintOptionPropSheet& sheet) {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(sheet.GetActivePage());
        return page ? page->GetPageInfoEntry().pageId : -1;
    }
    static std::string Working(const char* key) {
        return std::string(LPCTSTR(GetJobOptionValueText(g_pPrintOptionSheet->GetWorkingRecord(), key)));
    }
    std::string Value(const char* key) const { return std::string(LPCTSTR(GetJobOptionValueText(&record, key))); }
    void SetValue(const char* key, const char* value) { SetOptionValueText(&record, value, key, 1); }

    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    ddb::CJobInfo job;
    hv::ui::ScriptedDriver ui;

private:
    static std::string PageRow(int id, const char* nameUtf8, int order) {
        const std::string name = cp932::FromUtf8(nameUtf8);
        return "P\t" + name + "\t" + std::to_string(id) + "\t0\t" + name + "\t" + std::to_string(order) + "\n";
    }
    // The page with its shipped item rows.
    static std::string PageWithItems(int id, int order) {
        const std::vector<ItemRow> items = ShippedItems(id);
        if (items.empty())
            return PageRow(id, "レイアウト", order);
        const std::string kit = PageInfoFile(id, "レイアウト", items);
        // The kit's rows with this file's order; its neighbour page (the last row) is left out.
        std::string text;
        std::size_t start = 0;
        for (std::size_t end = kit.find('\n'); end != std::string::npos; start = end + 1, end = kit.find('\n', start)) {
            std::string line = kit.substr(start, end - start);
            std::size_t at = 0;
            for (int column = 0; column < 5; ++column)
                at = line.find('\t', at) + 1;
            line.replace(at, line.find('\t', at) - at, std::to_string(order));
            text += line + "\n";
        }
        text.erase(text.rfind('\n', text.size() - 2) + 1);
        return text;
    }

    hv::testing::TempFolder tmp_;
    std::string path_;
    int types_[1] = {20};
};

} // namespace pagetest
