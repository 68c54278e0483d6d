// The demo as the README runs it: the stand-in server program and the sender program, as processes.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Process {
    pid_t pid = 0;
    int out = -1; // the process's standard output
};

Process Spawn(const std::vector<std::string>& args) {
    Process p;
    int fds[2];
    if (::pipe(fds) != 0)
        return p;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        p.pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    p.out = fds[0];
    return p;
}

std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line.push_back(c);
    return line;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    return text;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("HV_TEST_TMP");
        folder_ = fs::path(root ? root : HV_BINARY_DIR "/testtmp") /
                  (std::string("demo-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "spool");
    }
    // Starts the server on the first free address of a few; its address.
    std::string StartServer(const std::vector<std::string>& extra) {
        for (int n = 0; n < 20; ++n) {
            address_ = "127.77." + std::to_string(10 + std::hash<std::string>{}(folder_.string()) % 200) + "." +
                       std::to_string(2 + n);
            std::vector<std::string> args = {HV_BINARY_DIR "/bin/printserver", "--address", address_, "--spool",
                                             (folder_ / "spool").string()};
            args.insert(args.end(), extra.begin(), extra.end());
            server_ = Spawn(args);
            // The server prints one line once it listens, or exits when the address is taken.
            if (ReadLine(server_.out).rfind("printserver: listening", 0) == 0)
                return address_;
            Wait(server_.pid);
            ::close(server_.out);
            server_ = {};
        }
        ADD_FAILURE() << "the server did not start";
        return {};
    }
    void TearDown() override {
        if (server_.pid > 0) {
            ::kill(server_.pid, SIGTERM);
            EXPECT_EQ(Wait(server_.pid), 0) << "the server ends cleanly on SIGTERM";
            ::close(server_.out);
        }
    }
    int Send(const std::string& document, std::string& output) {
        Process sender = Spawn({HV_BINARY_DIR "/bin/sendjob", address_, document});
        output = ReadAll(sender.out);
        ::close(sender.out);
        return Wait(sender.pid);
    }

    fs::path folder_;
    std::string address_;
    Process server_;
};

TEST_F(Demo, SampleDocumentLandsInTheSpoolFolder) {
    StartServer({});
    std::string output;
    const std::string sample = HV_SOURCE_DIR "/data/samples/sample.ps";
    EXPECT_EQ(Send(sample, output), 0) << output;
    EXPECT_NE(output.find("finished"), std::string::npos) << output;
    fs::path job = folder_ / "spool" / "job-0001";
    std::ifstream stored(job / "sample.ps", std::ios::binary), original(sample, std::ios::binary);
    std::string a((std::istreambuf_iterator<char>(stored)), {}), b((std::istreambuf_iterator<char>(original)), {});
    EXPECT_FALSE(b.empty());
    EXPECT_EQ(a, b);
    std::ifstream options(job / "options.txt");
    std::string text((std::istreambuf_iterator<char>(options)), {});
    EXPECT_NE(text.find("OUT_DEVC=ZT-PW4410-1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("JOB_NAME=sample\n"), std::string::npos) << text;
}

TEST_F(Demo, FailureShowsInTheExitCode) {
    StartServer({"--fault", "QR_START:result=7"});
    std::string output;
    EXPECT_EQ(Send(HV_SOURCE_DIR "/data/samples/sample.ps", output), 1);
    EXPECT_NE(output.find("refused the job"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(folder_ / "spool" / "job-0001"));
    EXPECT_EQ(Send((folder_ / "missing.ps").string(), output), 1);
}

TEST_F(Demo, ServerRefusesBadArguments) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {HV_BINARY_DIR "/bin/printserver", "--address", "127.0.0.3"},
             {HV_BINARY_DIR "/bin/printserver", "--spool", "x", "--fault", "QR_NOPE:status=500"},
             {HV_BINARY_DIR "/bin/printserver", "--spool", "x", "--fault", "QR_END:status=abc"},
             {HV_BINARY_DIR "/bin/printserver", "--spool", "x", "--port", "70000"},
         }) {
        Process p = Spawn(args);
        ReadAll(p.out);
        ::close(p.out);
        EXPECT_EQ(Wait(p.pid), 2) << args.back();
    }
}

} // namespace
