#include "tests/comm/CommFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hv::test {
namespace {

// A forwarding proxy with a login, run for one test from a configuration in the test's folder.
class TinyProxy {
public:
    TinyProxy(const fs::path& folder, const std::string& address, const std::string& user,
              const std::string& password) {
        port_ = FreePort(address);
        fs::path config = folder / "tinyproxy.conf";
        std::ofstream(config) << "Port " << port_ << "\nListen " << address << "\nTimeout 30\nMaxClients 20\n"
                              << "BasicAuth " << user << " " << password << "\nLogLevel Info\n";
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string configText = config.string();
        const char* argv[] = {"tinyproxy", "-d", "-c", configText.c_str(), nullptr};
        if (posix_spawnp(&pid_, "tinyproxy", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        // The proxy says when it accepts connections; read its log up to that line.
        std::string seen;
        char buffer[512];
        while (pid_ && seen.find("Accepting connections") == std::string::npos) {
            ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            seen.append(buffer, size_t(n));
        }
        ready_ = seen.find("Accepting connections") != std::string::npos;
        log_ = pipeFds[0];
    }
    ~TinyProxy() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (log_ >= 0)
            ::close(log_);
    }
    bool Ready() const { return ready_; }
    int Port() const { return port_; }

private:
    static int FreePort(const std::string& address) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, address.c_str(), &a.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t length = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
        ::close(fd);
        return ntohs(a.sin_port);
    }
    pid_t pid_ = 0;
    int port_ = 0;
    int log_ = -1;
    bool ready_ = false;
};

using Proxy = CommTest;

TEST_F(Proxy, LoginReachesTheProxyAndNeverThePrintServer) {
    StartServer();
    const std::string proxyAddress = AddressFor(NameSeed() ^ 0xA5A5u);
    TinyProxy proxy(folder_, proxyAddress, "alice", "s3cret");
    ASSERT_TRUE(proxy.Ready()) << "tinyproxy did not start";

    struct Case {
        const char* what;
        const char* password;
        int code;
        std::size_t requests; // requests that reached the print server
    } cases[] = {
        {"right login", "s3cret", 0, 6},
        {"wrong login: the proxy refuses", "wrong", 1, 0},
    };
    fs::path document = Document(1500000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t before = server_->Log().size();
        QuorilServer record = MakeServer(address_);
        std::strcpy(record.proxyHost, proxyAddress.c_str());
        record.proxyPort = proxy.Port();
        std::strcpy(record.proxyUser, "alice");
        std::strcpy(record.proxyPassword, c.password);
        EXPECT_EQ(Upload(document, {"JOB_NAME=p"}, &record), c.code);
        auto log = server_->Log();
        EXPECT_EQ(log.size() - before, c.requests);
        for (std::size_t i = before; i < log.size(); ++i)
            for (const auto& [name, value] : log[i].headers)
                EXPECT_TRUE(name != "Proxy-Authorization" && name != "Authorization") << name << ": " << value;
    }
    auto jobs = SpooledJobs(spool_);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(ReadFile(jobs[0] / "doc.ps") == ReadFile(document));
}

TEST_F(Proxy, LoginWithoutProxyGoesNowhere) {
    StartServer();
    QuorilServer record = MakeServer(address_);
    std::strcpy(record.proxyUser, "alice");
    std::strcpy(record.proxyPassword, "s3cret");
    EXPECT_EQ(Upload(Document(10), {"JOB_NAME=p"}, &record), 0);
    for (const auto& entry : server_->Log())
        for (const auto& [name, value] : entry.headers)
            EXPECT_TRUE(name != "Proxy-Authorization" && name != "Authorization") << name << ": " << value;
}

} // namespace
} // namespace hv::test
