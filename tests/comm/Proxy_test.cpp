#include "tests/comm/CommFixture.h"
#include "tests/support/Process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hv::test {
namespace {

// A forwarding proxy with a login, run for one test from a configuration in the test's folder.
class TinyProxy {
public:
    // port_ is declared before config_, so it is set before the body writes it into the
    // configuration.
    TinyProxy(const fs::path& folder, const std::string& address, const std::string& user, const std::string& password)
        : port_(FreePort(address)), config_(folder / "tinyproxy.conf") {
        std::ofstream(config_) << "Port " << port_ << "\nListen " << address << "\nTimeout 30\nMaxClients 20\n"
                               << "BasicAuth " << user << " " << password << "\nLogLevel Info\n";
        process_.emplace(std::vector<std::string>{"tinyproxy", "-d", "-c", config_.string()});
        // The proxy says when it accepts connections; read its log up to that line.
        std::string seen;
        // ready_ is true only if the process started and its output reached "Accepting
        // connections". Callers check Ready before using Port.
        ready_ = process_->Started() && process_->ReadUntil("Accepting connections", seen);
    }
    // The proxy is signalled and waited for, so it does not outlive the object.
    ~TinyProxy() {
        process_->Signal(SIGTERM);
        process_->Wait();
    }
    bool Ready() const { return ready_; }
    int Port() const { return port_; }

private:
    // Binding with the port left at 0 makes the kernel pick an unused port on that address.
    // getsockname reads that port back, ntohs converts it from network order, and the socket is
    // closed so the proxy can bind the port.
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
    int port_ = 0;
    fs::path config_;
    std::optional<hv::testing::ChildProcess> process_;
    bool ready_ = false;
};

using Proxy = CommTest;

TEST_F(Proxy, LoginReachesTheProxyAndNeverThePrintServer) {
    StartServer();
    // A second address for the proxy, derived from the test's seed.
    const std::string proxyAddress = AddressFor(NameSeed() ^ 0xA5A5u);
    TinyProxy proxy(folder_, proxyAddress, "alice", "s3cret");
    ASSERT_TRUE(proxy.Ready()) << "tinyproxy did not start";

    // Right login: code 0 and six requests, which are WEBPATH, QR_ISSTART, QR_START, two QR_IMAGE
    // chunks for the 1,500,000-byte document, and QR_END. Wrong login: the proxy answers, nothing
    // reaches the server, and the code is 1.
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
        // Both cases share one server, so requests are counted from the log size before each
        // upload.
        std::size_t before = server_->Log().size();
        QuorilServer record = MakeServer(address_);
        std::strcpy(record.proxyHost, proxyAddress.c_str());
        record.proxyPort = proxy.Port();
        std::strcpy(record.proxyUser, "alice");
        std::strcpy(record.proxyPassword, c.password);
        EXPECT_EQ(Upload(document, {"JOB_NAME=p"}, &record), c.code);
        auto log = server_->Log();
        EXPECT_EQ(log.size() - before, c.requests);
        // No request that reached the print server may carry either authorization header.
        for (std::size_t i = before; i < log.size(); ++i)
            for (const auto& [name, value] : log[i].headers)
                EXPECT_TRUE(name != "Proxy-Authorization" && name != "Authorization") << name << ": " << value;
    }
    // Only the right login made a job, and its doc.ps must equal the uploaded document byte for
    // byte.
    auto jobs = SpooledJobs(spool_);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(ReadBytes(jobs[0] / "doc.ps") == ReadBytes(document));
}

// With a login but no proxy host, the upload goes straight to the server and succeeds. The login
// must not appear as any authorization header.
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
