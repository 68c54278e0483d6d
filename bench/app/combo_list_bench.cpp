// A drop-down list of many entries under the Qt presenter (offscreen unless a display is set), as the
// job panel's destination choice holds them: filling the box in the model (the panel's fill at its
// start and after the destination dialog) and opening its list with a click, up to the list shown and
// painted. Run at 1, 16,000 and 65,000 entries; the counter per_entry_us shows whether the cost grows
// linearly, first_ms is the first opening of the case (the list's very first in the process when the
// case runs alone). Goal: the first opening under 50 ms at 65,000 entries.
//
//     build/bin/app_combo_list_bench
//     build/bin/app_combo_list_bench --benchmark_filter=BM_OpenDestinationList/65000

#include <benchmark/benchmark.h>

#include "app/DestinationChoice.h"
#include "platform/base/cp932.h"
#include "bench/ui/open_drop_list.h"
#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int kCombo = 1001;

const hv::DialogTemplate kDialog = {
    1,
    "送信先",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    260,
    60,
    "MS UI Gothic",
    9,
    {{-1, WC_STATIC, "送信先：", SS_LEFT, 7, 9, 40, 8},
     {kCombo, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 7, 121, 150},
     {IDCANCEL, WC_BUTTON, "閉じる", BS_PUSHBUTTON | WS_TABSTOP, 200, 40, 50, 14}}};

// Destinations named as users name them, each name its own.
CServerInfoArray Destinations(int count) {
    CServerInfoArray destinations;
    for (int i = 0; i < count; ++i) {
        CServerInfo destination;
        destination.SetDestinationName(cp932::FromUtf8("営業部 " + std::to_string(i)).c_str());
        destination.SetServerAddress(("10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250)).c_str());
        destination.SetPrinterName("ZT-PW4410-1 Server");
        destinations.Add(destination);
    }
    return destinations;
}

struct Window {
    CDialog dialog;
    CComboBox* combo = nullptr;
    Window() {
        dialog.CreateIndirect(&kDialog, nullptr);
        combo = static_cast<CComboBox*>(dialog.GetDlgItem(kCombo));
    }
    ~Window() { dialog.DestroyWindow(); }
};

hv::qt::Presenter* g_presenter = nullptr;

void SetPerEntry(benchmark::State& state, double seconds, int count) {
    state.counters["per_entry_us"] = benchmark::Counter(seconds * 1e6 / count / double(state.iterations()));
}

// The model's fill: the box emptied and filled with every destination's name, the stored one selected.
void BM_FillDestinationChoice(benchmark::State& state) {
    const int count = int(state.range(0));
    const CServerInfoArray destinations = Destinations(count);
    Window window;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FillDestinationCombo(*window.combo, destinations);
        window.combo->SetCurSel(FindDestinationEntry(destinations, destinations[count - 1].GetDestinationName()));
        const auto end = std::chrono::steady_clock::now();
        total += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    SetPerEntry(state, total, count);
}

// With HV_BENCH_SHOTS naming a folder, the dialog with its list open as first shown, for a look at it.
void SaveShot(QWidget* dialog, QWidget& list, int count) {
    const char* folder = std::getenv("HV_BENCH_SHOTS");
    if (!folder || !dialog)
        return;
    const QPoint at = dialog->mapFromGlobal(list.mapToGlobal(QPoint(0, 0)));
    QImage shot(std::max(dialog->width(), at.x() + list.width()), std::max(dialog->height(), at.y() + list.height()),
                QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, dialog->grab());
    painter.drawPixmap(at, list.grab());
    painter.end();
    shot.save(QString::fromStdString(std::string(folder) + "/destination_list_" + std::to_string(count) + ".png"));
}

// A click on the closed box up to its list shown and painted; the list is then dismissed (not timed).
void BM_OpenDestinationList(benchmark::State& state) {
    const int count = int(state.range(0));
    Window window;
    FillDestinationCombo(*window.combo, Destinations(count));
    window.combo->SetCurSel(count / 2);
    g_presenter->Sync();
    QWidget* field = g_presenter->WidgetFor(window.combo->m_hWnd);
    if (!field) {
        state.SkipWithError("the box has no widget");
        return;
    }
    // The first opening of the box (google benchmark calls this function more than once for a case).
    static std::map<int, double> firstSeconds;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QWidget* list = ClickOpenDropList(*g_presenter, *field);
        if (!list) {
            state.SkipWithError("the list did not open");
            return;
        }
        const auto end = std::chrono::steady_clock::now();
        if (firstSeconds.try_emplace(count, std::chrono::duration<double>(end - start).count()).second)
            SaveShot(g_presenter->WidgetFor(window.dialog.m_hWnd), *list, count);
        total += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        list->hide();
        QCoreApplication::processEvents();
    }
    SetPerEntry(state, total, count);
    state.counters["first_ms"] = firstSeconds[count] * 1000;
}

BENCHMARK(BM_FillDestinationChoice)->Arg(1)->Arg(16000)->Arg(65000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDestinationList)->Arg(1)->Arg(16000)->Arg(65000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    hv::qt::Presenter presenter;
    g_presenter = &presenter;
    hv::ui::SetDriver(&presenter);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hv::ui::SetDriver(nullptr);
    return 0;
}
