#pragma once
// A print-option sheet under the scripted driver, on a small page-information file whose layout
// family stands in front of the basic page, so that table positions, tab indexes and list positions
// differ.

#include "optionmodel/OptionValueText.h"
#include "platform/base/cp932.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheettest {

struct FixturePage {
    int id;
    const char* nameUtf8;
    const char* captionUtf8;
};

// In table order.
inline const std::vector<FixturePage>& FixturePages() {
    static const std::vector<FixturePage> pages = {
        {40, "レイアウト", "オプション::レイアウト"},
        {29, "面付け", "オプション::レイアウト"},
        {11, "小冊子", "オプション::レイアウト"},
        {17, "リピート", "オプション::レイアウト"},
        {36, "基本", "オプション::基本"},
        {3, "用紙/ページ", "オプション::用紙::用紙/ページ"},
        {10, "出力方法", "オプション::用紙::出力方法"},
        {16, "プリント位置", "オプション::プリント位置"},
        {1, "ジョブ情報", "情報::ジョブ情報"},
        {2, "情報", "情報::情報"},
    };
    return pages;
}

inline std::string FixtureFile() {
    std::string text = "#\tpages with the layout family in front\n";
    int order = 10;
    for (const FixturePage& page : FixturePages()) {
        std::string row = "P\t" + cp932::FromUtf8(page.nameUtf8) + "\t" + std::to_string(page.id) + "\t0\t" +
                          cp932::FromUtf8(page.captionUtf8) + "\t" + std::to_string(order) + "\t0\t16600";
        text += row + "\n";
        order += 10;
    }
    return text;
}

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        pageInfoPath = tmp.Write("pages", FixtureFile());
    }
    void TearDown() override {
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }

    // A sheet of the mode on the fixture file, set up on record with model type 20.
    std::unique_ptr<CPrintOptionPropSheet> MakeSheet(int mode, const std::string& path = "") {
        auto sheet = std::make_unique<CPrintOptionPropSheet>(
            cp932::FromUtf8("印刷設定").c_str(), mode, 1, (path.empty() ? pageInfoPath : path).c_str(), nullptr, 0, 0);
        sheet->SetupForPrintOption(0, &record, &defaults, &job, 1, kTypes, 1, nullptr, nullptr, 1, 0);
        return sheet;
    }

    static constexpr int kTypes[1] = {20};
    hv::testing::TempFolder tmp;
    std::string pageInfoPath;
    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    ddb::CJobInfo job;
    hv::ui::ScriptedDriver ui;
};

} // namespace sheettest
