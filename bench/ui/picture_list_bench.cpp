// A drop-down list of many rows with pictures under the Qt presenter (offscreen unless a display is set):
// an extended combo box whose rows repeat a tray list (a warning sign on three of every seven rows),
// opened with a click up to the list shown and painted, beside the same box's rows without any picture.
// Run at 1, 16,000 and 65,000 rows; per_row_us shows whether the cost grows with the rows, vs_plain is
// the picture list's mean opening over the plain list's of the same length (the plain lists run first).
// Goal: a picture list opens within twice the plain list's time (vs_plain under 2) at 16,000 and 65,000
// rows, as it does while the list takes one row's measure for all rows and reads each picture once.
//
//     build/bin/ui_picture_list_bench
//     build/bin/ui_picture_list_bench --benchmark_filter=BM_OpenPictureList/rows:65000/

#include <benchmark/benchmark.h>

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "bench/ui/open_drop_list.h"
#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCombo = 1001;
constexpr UINT kSign = 19301;

const hv::DialogTemplate kDialog = {
    1,
    "用紙トレイ",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    260,
    60,
    "MS UI Gothic",
    9,
    {{-1, WC_STATIC, "給紙トレイ：", SS_LEFT, 7, 9, 40, 8},
     {kCombo, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 7, 121, 150},
     {IDCANCEL, WC_BUTTON, "閉じる", BS_PUSHBUTTON | WS_TABSTOP, 200, 40, 50, 14}}};

// A 16 x 16 warning sign, registered as a picture resource.
void RegisterSign() {
    static const std::vector<unsigned char> png = [] {
        hv::Image sign;
        sign.width = sign.height = 16;
        sign.pixels.assign(16 * 16, 0u);
        for (int y = 1; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                const int half = (y - 1) * 8 / 14;
                if (x >= 7 - half && x <= 8 + half)
                    sign.pixels[std::size_t(y * 16 + x)] =
                        x == 7 - half || x == 8 + half || y == 14 ? 0xFF202020u : 0xFFFFD000u;
            }
        std::vector<unsigned char> out;
        hv::EncodePng(sign, out);
        return out;
    }();
    hv::RegisterImageResource("picturelistbench", kSign, png.data(), png.size());
    hv::ui::AddImageModule("picturelistbench");
}

// The box filled with count rows named as trays are, a picture on three of every seven when pictures.
struct Window {
    CDialog dialog;
    CComboBoxEx* combo = nullptr;
    CImageList images;
    Window(int count, bool pictures) {
        dialog.CreateIndirect(&kDialog, nullptr);
        combo = static_cast<CComboBoxEx*>(dialog.GetDlgItem(kCombo));
        images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
        images.Add(LoadIcon(nullptr, MAKEINTRESOURCE(kSign)));
        combo->SetImageList(&images);
        const std::string tray = cp932::FromUtf8("トレイ");
        for (int i = 0; i < count; ++i) {
            std::string text = tray + std::to_string(i + 1);
            COMBOBOXEXITEM item;
            item.mask = CBEIF_TEXT | CBEIF_IMAGE;
            item.iItem = i;
            item.pszText = text.data();
            item.iImage = pictures && i % 7 >= 2 && i % 7 <= 4 ? 0 : -1;
            combo->InsertItem(&item);
        }
        combo->SetCurSel(count / 2);
    }
    ~Window() { dialog.DestroyWindow(); }
};

hv::qt::Presenter* g_presenter = nullptr;

// A click on the closed box up to its list shown and painted; the list is then dismissed (not timed).
void BM_OpenPictureList(benchmark::State& state) {
    const int count = int(state.range(0));
    const bool pictures = state.range(1) != 0;
    Window window(count, pictures);
    g_presenter->Sync();
    QWidget* field = g_presenter->WidgetFor(window.combo->m_hWnd);
    if (!field) {
        state.SkipWithError("the box has no widget");
        return;
    }
    // The plain list's mean opening by length (google benchmark calls this function more than once for a
    // case; the last call's mean stands).
    static std::map<int, double> plainMean;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QWidget* list = ClickOpenDropList(*g_presenter, *field);
        if (!list) {
            state.SkipWithError("the list did not open");
            return;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
        list->hide();
        QCoreApplication::processEvents();
    }
    const double mean = total / double(state.iterations());
    state.counters["per_row_us"] = benchmark::Counter(mean * 1e6 / count);
    if (!pictures)
        plainMean[count] = mean;
    else if (plainMean.count(count))
        state.counters["vs_plain"] = benchmark::Counter(mean / plainMean[count]);
}

// The plain list of a length runs before the picture list of that length.
BENCHMARK(BM_OpenPictureList)
    ->ArgNames({"rows", "pictures"})
    ->ArgsProduct({{1, 16000, 65000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    hv::qt::Presenter presenter;
    g_presenter = &presenter;
    hv::ui::SetDriver(&presenter);
    RegisterSign();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hv::ui::SetDriver(nullptr);
    return 0;
}
