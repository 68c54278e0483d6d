// The print-option sheet as the job window opens it: the 47 page objects built, a page-information
// file listing every page id read, the window made with its page list and the first page shown.
// Goal: under 50 ms.

#include <benchmark/benchmark.h>

#include "platform/base/cp932.h"
#include "platform/ui/scripted.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Every page id 0..45 under a few groups, the layout family last as in the shipped file.
std::string AllPagesFile() {
    const char* groups[] = {"用紙", "仕上げ", "カラー", "その他"};
    std::string text;
    int order = 10;
    auto row = [&](int id, const std::string& caption) {
        text += "P\t" + cp932::FromUtf8("ページ" + std::to_string(id)) + "\t" + std::to_string(id) + "\t0\t" +
                cp932::FromUtf8(caption) + "\t" + std::to_string(order) + "\t0\t16600\n";
        order += 10;
    };
    for (int id = 0; id <= 45; ++id)
        if (!CPageInfoTable::IsLayoutFamilyPage(id))
            row(id, std::string("オプション::") + groups[id % 4] + "::ページ" + std::to_string(id));
    for (int id : {40, 29, 11, 17})
        row(id, "オプション::レイアウト");
    return text;
}

void BM_BuildSheetAndShowFirstPage(benchmark::State& state) {
    varnex::RegisterVarnexStrings();
    hv::SetResourceModule(varnex::kModuleName);
    const std::string path = "/tmp/sheet_bench_pages_" + std::to_string(::getpid());
    std::ofstream(path) << AllPagesFile();
    hv::ui::ScriptedDriver ui;
    ui.OnPropertySheet([](hv::ui::ScriptedWindow& w) { w.Click(IDCANCEL); }).Repeat();
    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    static const int kTypes[] = {20};
    for (auto _ : state) {
        CPrintOptionPropSheet sheet("bench", SheetModeDrop, 1, path.c_str(), nullptr, 0, 0);
        sheet.SetupForPrintOption(0, &record, &defaults, nullptr, 1, kTypes, 1, nullptr, nullptr, 1, 0);
        if (sheet.GetPageCount() != 46)
            state.SkipWithError("the page-information file was not read");
        benchmark::DoNotOptimize(sheet.DoModal());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_BuildSheetAndShowFirstPage)->Unit(benchmark::kMillisecond);

} // namespace
