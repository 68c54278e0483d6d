// The settings list (設定一覧) of the job window shown after a change on another page, with every page's
// leaves built anew at each showing: the whole program runs on a document under the Qt presenter
// (offscreen unless a display is set), and each iteration changes an option on a page (not timed), then
// times the move to the settings page up to the tree's widget brought up to date and painted. Cases:
// 両面 on 基本 (a key three pages show) and the colour mode on 基本 (a rule input of many pages).
// Goal: well under 100 ms, no visible wait.
//
//     build/bin/app_settings_list_bench

#include <benchmark/benchmark.h>

#include "app/VarnexApp.h"
#include "bench/app/forwarding_driver.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "pages/job/PropSettingStates.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "platform/ui/driver.h"
#include "platform/ui/user.h"
#include "platform/ui/winapp.h"
#include "resources/VarnexPages_Basic.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetMessages.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

hv::qt::Presenter* g_presenter = nullptr;

// The presenter with one difference: the first time the job window's loop comes to rest, the bench's
// script runs and then ends the window.
class ScriptedIdle : public ForwardingDriver {
public:
    ScriptedIdle(hv::ui::Driver& inner, std::function<void()> script)
        : ForwardingDriver(inner), script_(std::move(script)) {}

    void Idle(HWND modalWindow) override {
        if (script_ && g_pPrintOptionSheet && modalWindow == g_pPrintOptionSheet->m_hWnd) {
            std::function<void()> script = std::move(script_);
            script_ = nullptr;
            // A wake first makes the presenter's Idle show the window's widgets and come back.
            Inner().Wake();
            Inner().Idle(modalWindow);
            script();
            ::PostMessage(modalWindow, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        Inner().Idle(modalWindow);
    }
    // A box would wait for a user: the bench answers its first button.
    int MessageBox(const hv::ui::MessageBoxRequest& request) override {
        const UINT buttons = request.type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    bool FileDialog(hv::ui::FileDialogRequest&) override { return false; }
    bool FolderDialog(hv::ui::FolderDialogRequest&) override { return false; }
    bool ColorDialog(hv::ui::ColorDialogRequest&) override { return false; }

private:
    std::function<void()> script_;
};

// The program's folder and home in a temporary folder, the files beside the program copied from the build.
struct ProgramFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("settings_list_bench_" + std::to_string(::getpid()));
    std::string document;
    ProgramFolder() {
        std::filesystem::create_directories(root / "bin");
        std::filesystem::create_directories(root / "home");
        for (const char* name : {"default.vxC", "POptUI_PageInfo_Drop", "POptUI_PageInfo_Drop_W8"})
            std::filesystem::copy_file(std::string(HV_BINARY_DIR) + "/bin/" + name, root / "bin" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        document = (root / "a.ps").string();
        std::ofstream(document) << "%!PS-Adobe-3.0\n";
        setenv("HOME", (root / "home").c_str(), 1);
        hv::SetProgramPathForTesting(CString((root / "bin/HV_Varnex").c_str()));
        hv::SetProgramModuleName(varnex::kModuleName);
    }
    ~ProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

void GoToPage(int pageId) {
    CPrintOptionPropSheet& sheet = *g_pPrintOptionSheet;
    sheet.SendMessage(WM_OPTSHEET_GOTOOPTION, WPARAM(sheet.GetTable()->FindPageIndex(pageId, 0)), 0);
}

// Changes the selection of a drop-down list of the basic page to the next entry, as a user's pick.
void PickNext(int controlId) {
    GoToPage(36);
    CWnd* page = g_pPrintOptionSheet->GetActivePage();
    HWND box = page ? ::GetDlgItem(page->m_hWnd, controlId) : nullptr;
    const int count = box ? int(::SendMessage(box, CB_GETCOUNT, 0, 0)) : 0;
    if (count > 1)
        hv::ui::user::SelectItem(box, (int(::SendMessage(box, CB_GETCURSEL, 0, 0)) + 1) % count);
}

void ShowSettingsListAfter(benchmark::State& state, int controlId) {
    ProgramFolder folder;
    CVarnexApp app;
    int leaves = 0;
    ScriptedIdle driver(*g_presenter, [&] {
        GoToPage(0);
        g_presenter->Sync();
        for (auto _ : state) {
            PickNext(controlId);
            g_presenter->Sync();
            const auto start = std::chrono::steady_clock::now();
            GoToPage(0);
            g_presenter->Sync();
            auto* page = dynamic_cast<CPropSettingStates*>(g_pPrintOptionSheet->GetActivePage());
            CWnd* tree = page ? page->GetTree() : nullptr;
            QWidget* widget = tree ? g_presenter->WidgetFor(tree->m_hWnd) : nullptr;
            if (!widget) {
                state.SkipWithError("the settings list has no widget");
                return;
            }
            widget->repaint();
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            leaves = int(::SendMessage(tree->m_hWnd, TVM_GETCOUNT, 0, 0));
        }
    });
    hv::ui::SetDriver(&driver);
    std::string program = (folder.root / "bin/HV_Varnex").string();
    char* argv[] = {program.data(), folder.document.data(), nullptr};
    AfxWinMain(2, argv);
    hv::ui::SetDriver(g_presenter);
    state.counters["rows"] = leaves;
}

void BM_ShowSettingsListAfterDuplexChange(benchmark::State& state) {
    ShowSettingsListAfter(state, varnex::IDC_BASIC_DUPLEX);
}
void BM_ShowSettingsListAfterColourModeChange(benchmark::State& state) {
    ShowSettingsListAfter(state, varnex::IDC_BASIC_COLOR_MODE);
}
BENCHMARK(BM_ShowSettingsListAfterDuplexChange)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSettingsListAfterColourModeChange)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    hv::qt::Presenter presenter;
    g_presenter = &presenter;
    hv::ui::SetDriver(&presenter);
    RegisterJobPages();
    RegisterColorPages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hv::ui::SetDriver(nullptr);
    return 0;
}
