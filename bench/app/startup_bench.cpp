// Start-up of HV_Varnex to its first window, headless: each iteration starts the start-up probe (the
// program as it starts, with a reporter on its first window: its widgets built and shown by the
// presenter and exposed, so painted, by the window system) under the offscreen Qt platform and measures
// the wall time from the start of the process to that report. Run by hand:
// build/bin/app_bench. The cases: started without files (the start window comes first) and with one
// document (the job window comes first), and with one document and a settings file of 1, 16,000 and
// 65,000 destinations (per_destination_us shows whether the start grows linearly with them); the
// counter in_main_ms is the part from main to the window (the rest is starting the process and loading
// its libraries). The last case starts /bin/true, the cost of any process on the machine at that
// moment. Goal: under 150 ms.
// When DISPLAY names an X server, more cases run on it (QT_QPA_PLATFORM=xcb): the job window, and two
// plain Qt programs showing one dialog (bench/app/qt_dialog_probe.cpp): one of five controls with Latin
// texts, and one of the job window's size with its texts and its number of controls. Each is also
// started by turns with the job window, with the ratio of their times. Goal: the job window within 1.2
// times the small plain dialog.
// The machine's load varies from start to start: every case gives the median, the fastest and the
// slowest start (median_ms, min_ms, max_ms; for the ratios the median, least and greatest ratio of a
// pair) beside the mean.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("hv_app_bench_" + std::to_string(getpid()));
        fs::create_directories(f / "home");
        std::ofstream(f / "document.ps") << "%!PS-Adobe-3.0\nshowpage\n";
        return f;
    }();
    return folder;
}

struct Timing {
    double total = -1;   // seconds from the spawn to the report
    double inMain = -1;  // seconds from main to the report
    std::string failure; // why there is no timing
};

// How long a start may take before it counts as failed (the probe showed no window).
constexpr int kStartLimitMs = 30000;

// Starts program with arguments; a probe (reports) reports its first window, any other program its end.
// A program that neither reports nor ends within kStartLimitMs is killed and gives no timing; nor does
// one that reports a message box before its window or ends without a report (its standard error is
// kept in the bench's folder, its last line goes with the failure).
Timing StartOnce(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& platform = "offscreen", bool reports = true) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) == 0 || (entry.rfind("XDG_", 0) == 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) ||
            entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("HV_BENCH_FD=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("HOME=" + (Folder() / "home").string());
    env.push_back("QT_QPA_PLATFORM=" + platform);
    env.push_back("HV_BENCH_FD=" + std::to_string(pipeFds[1]));
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string errors = (Folder() / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return {.failure = "cannot start " + program};
    }
    close(pipeFds[1]);
    std::int64_t micros = -1;
    pollfd ready{pipeFds[0], POLLIN, 0};
    int polled = 0;
    do
        polled = poll(&ready, 1, kStartLimitMs);
    while (polled < 0 && errno == EINTR);
    const ssize_t got = polled > 0 ? read(pipeFds[0], &micros, sizeof micros) : -1;
    const auto end = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    Timing timing;
    if (polled <= 0) {
        timing.failure = "no window within " + std::to_string(kStartLimitMs / 1000) + " s";
    } else if (got == sizeof micros && micros >= 0) {
        timing.total = std::chrono::duration<double>(end - start).count();
        timing.inMain = double(micros) / 1e6;
    } else if (got == sizeof micros) {
        timing.failure = "a message box or a file dialog came before the window";
    } else if (!reports && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        timing.total = std::chrono::duration<double>(end - start).count();
    } else {
        timing.failure = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                             : "ended with exit code " + std::to_string(WEXITSTATUS(status));
        timing.failure += " before its window";
    }
    if (!timing.failure.empty()) {
        std::ifstream in(errors);
        std::string line, last;
        while (std::getline(in, line))
            if (!line.empty())
                last = line;
        if (!last.empty())
            timing.failure += " (its last error line: " + last + ")";
    }
    return timing;
}

// The median, the least and the greatest of samples as counters name_median, name_min and name_max
// (scaled by factor).
void Spread(benchmark::State& state, const std::string& name, std::vector<double> samples, double factor) {
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    state.counters[name + "_median"] = median * factor;
    state.counters[name + "_min"] = samples.front() * factor;
    state.counters[name + "_max"] = samples.back() * factor;
}

const std::string& Probe() {
    static const std::string probe = std::string(HV_BINARY_DIR) + "/bin/HV_Varnex_startup_probe";
    return probe;
}

void Run(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& program = Probe(),
         const std::string& platform = "offscreen") {
    StartOnce(program, arguments, platform); // the folders are made and the libraries in the page cache
    double inMain = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const Timing timing = StartOnce(program, arguments, platform);
        if (!timing.failure.empty()) {
            state.SkipWithError(timing.failure.c_str());
            break;
        }
        state.SetIterationTime(timing.total);
        inMain += timing.inMain;
        times.push_back(timing.total);
    }
    state.counters["in_main_ms"] = benchmark::Counter(inMain * 1000, benchmark::Counter::kAvgIterations);
    Spread(state, "ms", times, 1000);
}

void BM_StartupToStartWindow(benchmark::State& state) {
    Run(state, {});
}
void BM_StartupToJobWindow(benchmark::State& state) {
    Run(state, {(Folder() / "document.ps").string()});
}

// A settings file of count destinations, the chosen one last; each destination a server of its own.
std::string DestinationsFile(int count) {
    const fs::path file = Folder() / ("destinations_" + std::to_string(count) + ".vxC");
    if (!fs::exists(file)) {
        std::ofstream out(file);
        out << "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=Printer " << count - 1
            << "\nSwitch\nDIRECT=0\nORDER=0\n";
        for (int i = 0; i < count; ++i)
            out << "Server" << i << "\nNAME=Printer " << i << "\nADDRESS=10.1." << i / 250 << "." << i % 250
                << "\nPRINTER=ZT-PW4410-1 Server\nIOTNUM=1\n";
    }
    return file.string();
}

// per_destination_us: what each destination beyond the first adds to the median start, measured
// against the case of one destination (run first).
void BM_StartupToJobWindowWithDestinations(benchmark::State& state) {
    static double oneDestinationMs = -1;
    const int count = int(state.range(0));
    Run(state, {"/Setting=" + DestinationsFile(count), (Folder() / "document.ps").string()});
    const auto median = state.counters.find("ms_median");
    if (median == state.counters.end())
        return;
    if (count == 1)
        oneDestinationMs = median->second.value;
    else if (oneDestinationMs >= 0)
        state.counters["per_destination_us"] = (median->second.value - oneDestinationMs) * 1000 / (count - 1);
}

void BM_X_JobWindow(benchmark::State& state) {
    Run(state, {(Folder() / "document.ps").string()}, Probe(), "xcb");
}
const std::string& PlainProbe() {
    static const std::string probe = std::string(HV_BINARY_DIR) + "/bin/qt_dialog_probe";
    return probe;
}
// The plain dialog of five controls, and the one of the job window's size and texts.
const std::vector<std::string> kSmallDialog = {};
const std::vector<std::string> kJobSizedDialog = {"--job-window"};

void BM_X_PlainQtDialog(benchmark::State& state, const std::vector<std::string>& dialog) {
    Run(state, dialog, PlainProbe(), "xcb");
}

// The job window's start by turns with a plain dialog's, each job window beside a plain dialog, so that
// a change in the machine's load falls on both: the time is the job window's, ratio the job windows'
// time over the plain dialogs', with the spread of the pairs' ratios.
void BM_X_JobWindowByPlainDialog(benchmark::State& state, const std::vector<std::string>& plainDialog) {
    const std::vector<std::string> document = {(Folder() / "document.ps").string()};
    StartOnce(Probe(), document, "xcb");
    StartOnce(PlainProbe(), plainDialog, "xcb");
    double jobs = 0;
    double plains = 0;
    std::vector<double> jobTimes, plainTimes, ratios;
    for (auto _ : state) {
        const Timing job = StartOnce(Probe(), document, "xcb");
        const Timing dialog = StartOnce(PlainProbe(), plainDialog, "xcb");
        const std::string& failure = job.failure.empty() ? dialog.failure : job.failure;
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.SetIterationTime(job.total);
        jobs += job.total;
        plains += dialog.total;
        jobTimes.push_back(job.total);
        plainTimes.push_back(dialog.total);
        ratios.push_back(job.total / dialog.total);
    }
    state.counters["plain_ms"] = benchmark::Counter(plains * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plains > 0 ? jobs / plains : 0;
    Spread(state, "ms", jobTimes, 1000);
    Spread(state, "plain_ms", plainTimes, 1000);
    Spread(state, "ratio", ratios, 1);
}

void BM_AnyProcess(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(StartOnce("/bin/true", {}, "offscreen", false).total);
}

BENCHMARK(BM_StartupToStartWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToJobWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToJobWindowWithDestinations)
    ->Arg(1)
    ->Arg(16000)
    ->Arg(65000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_AnyProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY")) {
        BENCHMARK(BM_X_JobWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
        benchmark::RegisterBenchmark("BM_X_PlainQtDialog/small", BM_X_PlainQtDialog, kSmallDialog)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark("BM_X_PlainQtDialog/job_window_sized", BM_X_PlainQtDialog, kJobSizedDialog)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark("BM_X_JobWindowByPlainDialog/small", BM_X_JobWindowByPlainDialog, kSmallDialog)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
        benchmark::RegisterBenchmark("BM_X_JobWindowByPlainDialog/job_window_sized", BM_X_JobWindowByPlainDialog,
                                     kJobSizedDialog)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    return 0;
}
