// An idle dialog under the Qt presenter: the process's CPU time while a dialog of the usual kinds
// of controls waits for its user for a few seconds. Goal: under 1% of a core.
//
//     build/bin/idle_dialog_bench [seconds]      (QT_QPA_PLATFORM=offscreen unless a display is set)

#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// One control of each usual kind: labels, single-line, numeric and multi-line edits, a check box,
// a grouped radio pair, a drop-down list (1006), a list box (1007) and the OK and cancel buttons.
// The timer callback fills 1006 and 1007 by these ids.
const hv::DialogTemplate kDialog = {
    1,
    "部数の指定",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    220,
    150,
    "MS UI Gothic",
    9,
    {{-1, WC_STATIC, "ジョブ名：", SS_LEFT, 7, 7, 40, 8},
     {1001, WC_EDIT, "伝票", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 5, 100, 12},
     {-1, WC_STATIC, "部数：", SS_LEFT, 7, 23, 40, 8},
     {1002, WC_EDIT, "1", ES_NUMBER | WS_BORDER | WS_TABSTOP, 50, 21, 40, 12},
     {1003, WC_BUTTON, "ソート", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 40, 60, 10},
     {1004, WC_BUTTON, "片面", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 55, 40, 10},
     {1005, WC_BUTTON, "両面", BS_AUTORADIOBUTTON, 50, 55, 40, 10},
     {1006, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 7, 70, 100, 60},
     {1007, WC_LISTBOX, "", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 115, 40, 95, 50},
     {1008, WC_EDIT, "", ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP, 7, 90, 100, 30},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 130, 50, 14},
     {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 163, 130, 50, 14}}};

// CPU time of all the process's threads, in seconds; tv_sec 1 and tv_nsec 250000000 give 1.25.
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    // With no argument the idle period is 3 s.
    double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    // Offscreen is chosen only when neither variable is set, so a real display is used when one is
    // present.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    hv::qt::Presenter presenter;
    // The presenter must be the driver before the dialog is made. It is cleared again before
    // presenter goes out of scope at return.
    hv::ui::SetDriver(&presenter);

    CDialog dialog;
    dialog.InitModalIndirect(&kDialog);
    double cpu = 0, wall = 0;
    std::thread watch;
    // Once the dialog is up, a watcher lets it settle, measures while it idles, then cancels it.
    QTimer::singleShot(0, [&] {
        for (const char* tray : {"Tray 1", "Tray 2", "Tray 3"})
            dialog.SendDlgItemMessage(1006, CB_ADDSTRING, 0, LPARAM(tray));
        dialog.SendDlgItemMessage(1006, CB_SETCURSEL, 0, 0);
        for (const char* row : {"基本", "用紙", "仕上げ", "画質"})
            dialog.SendDlgItemMessage(1007, LB_ADDSTRING, 0, LPARAM(row));
        // hwnd is copied into the thread; cpu, wall and seconds are captured by reference and live
        // in main until the join.
        HWND hwnd = dialog.m_hWnd;
        watch = std::thread([&, hwnd] {
            using namespace std::chrono;
            // The first 500 ms after the dialog is filled is left out of the measurement.
            std::this_thread::sleep_for(milliseconds(500));
            double cpu0 = ProcessSeconds();
            auto wall0 = steady_clock::now();
            std::this_thread::sleep_for(duration<double>(seconds));
            cpu = ProcessSeconds() - cpu0;
            // The wall time spans the same interval as the CPU reading.
            wall = duration<double>(steady_clock::now() - wall0).count();
            ::PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        });
    });
    // DoModal returns once the posted cancel arrives; the join then makes sure cpu and wall are
    // written before they are read.
    dialog.DoModal();
    watch.join();
    hv::ui::SetDriver(nullptr);
    // 12 ms of CPU in 3.0 s gives 0.4%. A wall of zero reports 0%.
    double share = wall > 0 ? 100.0 * cpu / wall : 0;
    std::printf("idle dialog: %.1f ms of CPU in %.2f s = %.2f%% of a core (goal: under 1%%)\n", cpu * 1000, wall,
                share);
    // The exit status is 1 at 1% or more, so a script can check the goal.
    return share < 1.0 ? 0 : 1;
}
