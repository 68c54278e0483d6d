// HV_Varnex sending one 256 MB document in DIRECT mode to the stand-in print server, beside the
// library's own sender (sendjob) on the same document and server in the same run: wall time and peak
// memory (maximum resident set) of each process. Run by hand: build/bin/app_send_bench [megabytes].
// Goal: the program adds under 5% to the library's time and stays under 20 MB.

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
};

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
    std::vector<char*> argv, envp;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    Result result;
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

} // namespace

int main(int argc, char** argv) {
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
    std::printf("sendjob    %8.3f s  peak %6ld KB  exit %d\n", library.seconds, library.peakKb, library.status);
    std::printf("HV_Varnex  %8.3f s  peak %6ld KB  exit %d\n", program.seconds, program.peakKb, program.status);
    if (library.seconds > 0)
        std::printf("the program adds %.1f%% to the library's time\n",
                    (program.seconds / library.seconds - 1.0) * 100.0);
    server->Stop();
    fs::remove_all(folder);
    return 0;
}
