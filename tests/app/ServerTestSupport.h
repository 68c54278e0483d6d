/*
 * Sets up dialog tests that need a print server: ServerDialogTest starts one through
 * hv::test::StartStandIn, with data and spool folders under its temp folder, a printer list and
 * parsed fault texts. StartServer must run before SetFaults or Commands, since both use server_.
 * TearDown calls QuorilFinalize while the server is still up, then drops the server. LoginProxy
 * runs tinyproxy with a BasicAuth login on a free port, only if the program is found, and reports
 * through Ready whether it came up.
 */
#pragma once
// The application-shell dialog tests that talk to a print server: the stand-in server on a loopback
// address of the test's own, with its download data in the test's folder, and a forwarding proxy
// with a login when tinyproxy is installed.

#include "comm/HVTSS_Diveriz.h"
#include "tests/app/AppDialogTest.h"
#include "tests/comm/CommFixture.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

namespace fs = std::filesystem;

// A forwarding proxy that asks for a login, run for one test.
class LoginProxy {
public:
    // port_ is chosen in the initializer list before the Installed check, so Port() is set even
    // without tinyproxy, while Ready() stays false.
    LoginProxy(const std::string& folder, const std::string& address, const std::string& user,
               const std::string& password)
        : port_(FreePort(address)) {
        if (!Installed())
            return;
        const std::string config = folder + "/tinyproxy.conf";
        // The proxy listens only on the given address and asks for the given user and password.
        std::ofstream(config) << "Port " << port_ << "\nListen " << address << "\nTimeout 30\nMaxClients 20\n"
                              << "BasicAuth " << user << " " << password << "\nLogLevel Info\n";
        // "-d" keeps tinyproxy in the foreground, so it stays this child process, which can be
        // signalled and waited for.
        process_.emplace(std::vector<std::string>{"tinyproxy", "-d", "-c", config});
        std::string seen;
        // Ready only when the child started and its output reached "Accepting connections"; the
        // text read lands in seen.
        ready_ = process_->Started() && process_->ReadUntil("Accepting connections", seen);
    }
    ~LoginProxy() {
        // Ends the proxy with SIGTERM and waits for it, so it goes away with the test.
        if (process_) {
            process_->Signal(SIGTERM);
            process_->Wait();
        }
    }
    static bool Installed() {
        for (const char* folder : {"/usr/bin/", "/usr/sbin/", "/usr/local/bin/"})
            if (::access((std::string(folder) + "tinyproxy").c_str(), X_OK) == 0)
                return true;
        return false;
    }
    bool Ready() const { return ready_; }
    int Port() const { return port_; }

private:
    // Binding with port 0 (left by the zeroed sockaddr_in) lets the system pick a free port;
    // getsockname reads it back before the socket is closed.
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
    std::optional<hv::testing::ChildProcess> process_;
    bool ready_ = false;
};

class ServerDialogTest : public AppDialogTest {
protected:
    // QuorilFinalize runs before server_.reset(), then the base fixture's teardown.
    void TearDown() override {
        QuorilFinalize();
        server_.reset();
        AppDialogTest::TearDown();
    }

    // Starts the stand-in listing these printers, with these faults.
    void StartServer(std::vector<std::string> printers = {"ZT-PW4410-1"}, std::vector<std::string> faults = {}) {
        hv::printserver::Options options;
        options.data = tmp_ / "data";
        options.spool = tmp_ / "spool";
        options.printers = std::move(printers);
        for (const auto& text : faults) {
            hv::printserver::Fault fault;
            std::string error;
            // A fault text that fails to parse ends StartServer here, and the parse error is
            // printed.
            ASSERT_TRUE(hv::printserver::ParseFault(text, fault, error)) << error;
            options.faults.push_back(fault);
        }
        // address_ copies the address the started server reports.
        server_ = hv::test::StartStandIn(options);
        ASSERT_TRUE(server_);
        address_ = server_->GetOptions().address;
    }
    // Every text is parsed before any is applied, then the whole list replaces the running
    // server's faults.
    void SetFaults(const std::vector<std::string>& faults) {
        std::vector<hv::printserver::Fault> parsed;
        for (const auto& text : faults) {
            hv::printserver::Fault fault;
            std::string error;
            ASSERT_TRUE(hv::printserver::ParseFault(text, fault, error)) << error;
            parsed.push_back(fault);
        }
        server_->SetFaults(parsed);
    }
    // Answers the command of each logged server request, in log order.
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        for (const auto& e : server_->Log())
            out.push_back(e.command);
        return out;
    }

    hv::testing::TempFolder tmp_{false};
    std::unique_ptr<hv::printserver::PrintServer> server_;
    std::string address_;
};

} // namespace app_test
