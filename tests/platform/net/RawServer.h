/*
 * Run serves the scripts in order on its own thread, one accepted connection per script, and each
 * recorded request is appended before its reply goes out. Requests() copies the record under the
 * mutex, so tests may read it while the server still works. The destructor shuts the listener
 * first, so an accept still waiting fails and Run returns.
 */
#pragma once
// A one-connection-at-a-time TCP peer on 127.0.0.1 that records the exact request bytes and answers
// with a canned reply, so tests can check what goes on the wire. A client that stops sending holds it
// at most hv::testing::kWorkerBound per read.

#include "tests/support/Waits.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hv::test {

class RawServer {
public:
    struct Script {
        std::string reply;      // written after the request (headers and announced body) was read
        long cutAfterBody = -1; // >= 0: close after this many body bytes, without a reply
    };

    // Listens on 127.0.0.1 and a free port unless told where; see Listening.
    explicit RawServer(std::vector<Script> scripts, const char* host = "127.0.0.1", int port = 0)
        : scripts_(std::move(scripts)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        ::inet_pton(AF_INET, host, &address.sin_addr);
        // If bind or listen fails, the thread still starts, but its first accept fails and it
        // serves nothing.
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 8) == 0;
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_.emplace([this] { Run(); });
    }
    ~RawServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.reset();
        ::close(listener_);
    }
    int Port() const { return port_; }
    bool Listening() const { return listening_; }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Run() {
        for (const Script& script : scripts_) {
            int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0)
                return;
            const auto bound = std::chrono::duration_cast<std::chrono::microseconds>(hv::testing::kWorkerBound);
            // Splits the bound into whole seconds and remaining microseconds: 2.5 s gives {2,
            // 500000}.
            timeval timeout{time_t(bound.count() / 1000000), suseconds_t(bound.count() % 1000000)};
            ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            std::string received;
            char buffer[65536];
            size_t headerEnd = std::string::npos;
            long bodyLength = 0;
            for (;;) {
                // Reading stops once the header end is found and the body reaches the cut or the
                // announced length. With Content-Length 10 and 4 body bytes, it keeps reading.
                // With cutAfterBody 0, it stops right at the header end.
                if (headerEnd != std::string::npos) {
                    long body = long(received.size() - headerEnd);
                    if (script.cutAfterBody >= 0 && body >= script.cutAfterBody)
                        break;
                    if (body >= bodyLength)
                        break;
                }
                ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
                // A timeout, a close or an error ends reading, and whatever arrived is still
                // recorded.
                if (n <= 0)
                    break;
                received.append(buffer, size_t(n));
                if (headerEnd == std::string::npos) {
                    size_t end = received.find("\r\n\r\n");
                    if (end != std::string::npos) {
                        headerEnd = end + 4;
                        // Only this exact spelling counts, and only before the blank line. Without
                        // it, bodyLength stays 0 and reading ends at the headers.
                        size_t cl = received.find("Content-Length: ");
                        if (cl != std::string::npos && cl < end)
                            bodyLength = std::stol(received.substr(cl + 16));
                    }
                }
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(received);
            }
            // A cut script closes without writing its reply.
            if (script.cutAfterBody < 0)
                ::send(peer, script.reply.data(), script.reply.size(), MSG_NOSIGNAL);
            ::shutdown(peer, SHUT_RDWR);
            ::close(peer);
        }
    }

    // Once every script is served, Run returns and no further connection is accepted.
    std::vector<Script> scripts_;
    int listener_ = -1;
    int port_ = 0;
    bool listening_ = false;
    std::optional<hv::testing::TestThread> thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

} // namespace hv::test
