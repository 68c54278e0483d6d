// HV_Varnex sending one 256 MB document in DIRECT mode to the stand-in print server, beside the
// library's own sender (sendjob) on the same document and server in the same run: wall time and peak
// memory (maximum resident set) of each process. Run by hand: build/bin/app_send_bench [megabytes].
// Goal: the program adds under 5% to the library's time and stays under 20 MB.
//
// The peak is the program's own. A process's maximum resident set starts from the pages of the process
// that started it (the kernel keeps the larger of the two across the start), and this one has served
// the whole document by then; so each program is started by a fresh copy of this bench
// (--launch), which holds a few pages only, and the launcher's own peak is printed beside it: a figure
// at that floor says no more than "at most this".

#include "tools/printserver/PrintServer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
    double seconds = -1;
    long peakKb = -1;
    int status = -1;
    long launcherKb = -1; // the launcher's own peak: the least figure peakKb can show
};

// The strings as the null-ended array of pointers that posix_spawn takes.
std::vector<char*> NullEnded(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const auto& s : strings)
        pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Starts args with env (standard output to /dev/null) and waits for it.
Result SpawnAndWait(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv = NullEnded(args), envp = NullEnded(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Result result;
    // The peak of this process's own pages (VmHWM): its resource usage would name the starter's too.
    if (std::ifstream status("/proc/self/status"); status) {
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                result.launcherKb = std::atol(line.c_str() + 6);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.peakKb = usage.ru_maxrss;
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// The launcher: runs the command after --launch and writes its result to standard output.
int Launch(int argc, char** argv) {
    std::vector<std::string> args(argv + 2, argv + argc);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    const Result r = SpawnAndWait(args, env);
    std::printf("%.6f %ld %d %ld\n", r.seconds, r.peakKb, r.status, r.launcherKb);
    return r.seconds < 0 ? 1 : 0;
}

std::string g_self; // this bench's program, which serves as the launcher

Result RunOnce(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string item = *e;
        if (item.rfind("DISPLAY=", 0) == 0 || item.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            item.rfind("QT_QPA_PLATFORM=", 0) == 0 || item.rfind("HOME=", 0) == 0)
            continue;
        env.push_back(item);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<std::string> launched = {g_self, "--launch"};
    launched.insert(launched.end(), args.begin(), args.end());
    const fs::path report = fs::temp_directory_path() / ("hv_send_bench_report_" + std::to_string(getpid()));
    Result result;
    {
        // The launcher's report goes to a file: its standard output is the one place it writes.
        const int fd = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return result;
        std::vector<char*> argv = NullEnded(launched), envp = NullEnded(env);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fd, 1);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(fd);
    }
    if (FILE* in = std::fopen(report.c_str(), "r")) {
        if (std::fscanf(in, "%lf %ld %d %ld", &result.seconds, &result.peakKb, &result.status, &result.launcherKb) != 4)
            result = Result{};
        std::fclose(in);
    }
    fs::remove(report);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--launch")
        return Launch(argc, argv);
    g_self = fs::canonical("/proc/self/exe").string();
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 256;
    const fs::path bin = HV_BINARY_DIR "/bin";
    const fs::path folder = fs::temp_directory_path() / ("hv_send_bench_" + std::to_string(getpid()));
    fs::create_directories(folder / "home");
    fs::create_directories(folder / "spool");
    const fs::path document = folder / "big.ps";
    {
        std::ofstream out(document, std::ios::binary);
        std::string block(1 << 20, 'x');
        block.replace(0, 15, "%!PS-Adobe-3.0\n");
        for (long i = 0; i < megabytes; ++i) {
            out << block;
            block.replace(0, 15, std::string(15, 'x'));
        }
    }
    hv::printserver::Options options;
    options.spool = folder / "spool";
    std::unique_ptr<hv::printserver::PrintServer> server;
    for (int n = 2; n < 250 && !server; ++n) {
        options.address = "127.0.9." + std::to_string(n);
        auto candidate = std::make_unique<hv::printserver::PrintServer>(options);
        std::string error;
        if (candidate->Start(error))
            server = std::move(candidate);
    }
    if (!server) {
        std::fprintf(stderr, "no free loopback address for the stand-in server\n");
        return 1;
    }
    const std::string address = server->GetOptions().address;
    const fs::path settings = folder / "bench.vxC";
    std::ofstream(settings) << "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=Bench\nSwitch\nDIRECT="
                               "1\nORDER=1\nServer0\nNAME=Bench\nADDRESS="
                            << address << "\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n";

    const std::vector<std::string> env = {"HOME=" + (folder / "home").string()};
    const Result library = RunOnce({(bin / "sendjob").string(), address, document.string()}, env);
    const Result program =
        RunOnce({(bin / "HV_Varnex").string(), "/Setting=" + settings.string(), document.string()}, env);
    std::printf("document: %ld MB\n", megabytes);
    std::printf("sendjob    %8.3f s  peak %6ld KB  exit %d  (launcher %ld KB)\n", library.seconds, library.peakKb,
                library.status, library.launcherKb);
    std::printf("HV_Varnex  %8.3f s  peak %6ld KB  exit %d  (launcher %ld KB)\n", program.seconds, program.peakKb,
                program.status, program.launcherKb);
    if (library.seconds > 0)
        std::printf("the program adds %.1f%% to the library's time\n",
                    (program.seconds / library.seconds - 1.0) * 100.0);
    server->Stop();
    fs::remove_all(folder);
    return 0;
}
