#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/platform/net/RawServer.h"
#include "tests/support/TempFolder.h"

namespace {

using hv::net::InternetException;
using hv::net::InternetSession;
using hv::test::RawServer;

const std::string kOkReply = "HTTP/1.0 200 OK\r\nContent-Length: 21\r\n\r\nCGI_PATH=/cgi-bin/\r\nX";

TEST(Http, GetSendsTheRelativeTargetAndNoExtraHeaders) {
    RawServer server({{kOkReply}});
    InternetSession session("KOPA-QUORIL(Ver4.0)");
    auto connection = session.GetHttpConnection("127.0.0.1", server.Port(), "user", "secret");
    auto request = connection->OpenRequest("GET", "HV_WebPath.txt");
    request->SendRequest();
    EXPECT_EQ(request->QueryStatusCode(), 200);
    std::string line;
    ASSERT_TRUE(request->ReadString(line));
    EXPECT_EQ(line, "CGI_PATH=/cgi-bin/");
    ASSERT_TRUE(request->ReadString(line));
    EXPECT_EQ(line, "X") << "a last line without a line end is still a line";
    EXPECT_FALSE(request->ReadString(line));
    request->Close();
    // Without a proxy the login goes nowhere.
    EXPECT_EQ(server.Requests().at(0),
              "GET HV_WebPath.txt HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                  "\r\nUser-Agent: KOPA-QUORIL(Ver4.0)\r\n\r\n");
}

TEST(Http, PostAnnouncesTheLengthAndStreamsTheBodyInBlocks) {
    RawServer server({{kOkReply}});
    InternetSession session("agent");
    auto request = session.GetHttpConnection("127.0.0.1", server.Port())->OpenRequest("POST", "/cgi-bin/quoril.dll");
    request->AddRequestHeaders("Content-Type: application/x-www-form-urlencoded\r\nPragma: no-chace\r\n"
                               "X-KOPA-Language: Japanese\r\n");
    std::string body;
    for (int i = 0; i < 200000; ++i)
        body.push_back(char('a' + i % 26));
    request->SendRequestEx(body.size());
    for (size_t pos = 0; pos < body.size(); pos += 4096)
        request->Write(body.data() + pos, std::min<size_t>(4096, body.size() - pos));
    request->EndRequest();
    EXPECT_EQ(request->QueryStatusCode(), 200);
    request->Close();
    std::string expectedHead = "POST /cgi-bin/quoril.dll HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                               "\r\nUser-Agent: agent\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "Pragma: no-chace\r\nX-KOPA-Language: Japanese\r\nContent-Length: 200000\r\n\r\n";
    EXPECT_EQ(server.Requests().at(0), expectedHead + body);
}

// The body is sent from the caller's buffer, so the buffer must be free again once Write returns; and the
// requests of one connection share their transfer handles, so nothing of one may reach the next: a cut
// request, then a POST with a body larger than the transfer's own buffer, then a GET.
TEST(Http, RequestsOfAConnectionSendExactlyTheirOwnBytes) {
    RawServer server({{"", 10}, {kOkReply}, {kOkReply}});
    InternetSession session("agent");
    auto connection = session.GetHttpConnection("127.0.0.1", server.Port());
    const std::string origin = "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\nUser-Agent: agent\r\n";

    auto cut = connection->OpenRequest("POST", "/cut");
    cut->SendRequestEx(100000);
    EXPECT_THROW(
        {
            std::string block(1000, 'c');
            for (int i = 0; i < 100; ++i)
                cut->Write(block.data(), block.size());
            cut->EndRequest();
        },
        InternetException);
    cut->Close();

    const std::size_t piece = 300 * 1024;
    std::string buffer(piece, '\0');
    std::string expected;
    auto post = connection->OpenRequest("POST", "/post");
    post->SendRequestEx(3 * piece);
    for (char fill : {'x', 'y', 'z'}) {
        std::fill(buffer.begin(), buffer.end(), fill);
        post->Write(buffer.data(), buffer.size());
        std::fill(buffer.begin(), buffer.end(), '!');
        expected.append(piece, fill);
    }
    post->EndRequest();
    EXPECT_EQ(post->QueryStatusCode(), 200);
    post->Close();

    auto get = connection->OpenRequest("GET", "/get");
    get->SendRequest();
    EXPECT_EQ(get->QueryStatusCode(), 200);
    get->Close();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[1] == "POST /post HTTP/1.0\r\n" + origin + "Content-Length: " + std::to_string(3 * piece) +
                                   "\r\n\r\n" + expected)
        << requests[1].substr(0, 200);
    EXPECT_EQ(requests[2], "GET /get HTTP/1.0\r\n" + origin + "\r\n");
}

// A reply whose first header line starts with a blank continues a header it does not have. Whatever the
// earlier requests of the connection received, such a reply fails that request and nothing else: the
// second request of a connection is the one that would see what the first left behind.
TEST(Http, FoldedFirstHeaderLineFailsOnlyItsOwnRequest) {
    const std::string folded = "HTTP/1.0 200 OK\r\n x: y\r\nContent-Length: 2\r\n\r\nOK";
    RawServer server({{kOkReply}, {folded}, {folded}, {kOkReply}});
    InternetSession session("agent");
    auto connection = session.GetHttpConnection("127.0.0.1", server.Port());
    auto first = connection->OpenRequest("GET", "HV_WebPath.txt");
    first->SendRequest();
    std::string line;
    while (first->ReadString(line)) {
    }
    first->Close();
    for (const char* verb : {"POST", "GET"}) {
        auto request = connection->OpenRequest(verb, "/x");
        try {
            if (std::string(verb) == "POST") {
                request->SendRequestEx(3);
                request->Write("a=b", 3);
                request->EndRequest();
            } else {
                request->SendRequest();
            }
            while (request->ReadString(line)) {
            }
        } catch (const InternetException&) {
            // Failing is fine; reading freed memory is not (the address checker watches this test).
        }
        request->Close();
    }
    auto last = connection->OpenRequest("GET", "/last");
    last->SendRequest();
    EXPECT_EQ(last->QueryStatusCode(), 200);
    last->Close();
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST(Http, PostWithoutHeadersGetsNoContentTypeFromTheLibrary) {
    RawServer server({{kOkReply}});
    InternetSession session("");
    auto request = session.GetHttpConnection("127.0.0.1", server.Port())->OpenRequest("POST", "/x");
    const std::string body = "X_PROTOCOL=100&X_COMMAND=QR_GETPRINTERLIST";
    request->SendRequestEx(body.size());
    request->Write(body.data(), body.size());
    request->EndRequest();
    request->Close();
    EXPECT_EQ(server.Requests().at(0), "POST /x HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                                           "\r\nContent-Length: 42\r\n\r\n" + body);
}

TEST(Http, ProxyGetsTheAbsoluteTargetAndTheLogin) {
    RawServer proxy({{kOkReply}, {kOkReply}});
    InternetSession session("agent", "127.0.0.1:" + std::to_string(proxy.Port()));
    auto connection = session.GetHttpConnection("printserver.test", 80, "alice", "pw");
    auto request = connection->OpenRequest("GET", "HV_WebPath.txt");
    request->SendRequest();
    request->Close();
    InternetSession anonymous("agent", "127.0.0.1:" + std::to_string(proxy.Port()));
    auto plain = anonymous.GetHttpConnection("printserver.test", 80)->OpenRequest("GET", "/a?b");
    plain->SendRequest();
    plain->Close();
    auto requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "GET http://printserver.test/HV_WebPath.txt HTTP/1.0\r\nHost: printserver.test\r\n"
                           "Proxy-Authorization: Basic YWxpY2U6cHc=\r\nUser-Agent: agent\r\n\r\n");
    EXPECT_EQ(requests[1],
              "GET http://printserver.test/a?b HTTP/1.0\r\nHost: printserver.test\r\nUser-Agent: agent\r\n\r\n");
}

TEST(Http, NoProxyOfTheEnvironmentNeverBypassesTheConfiguredProxy) {
    // Symptom: "no_proxy" in the environment sent requests for matching hosts past the configured
    // proxy, straight to the server.
    RawServer proxy({{kOkReply}});
    const char* names[] = {"no_proxy", "NO_PROXY"};
    for (const char* name : names)
        setenv(name, "*", 1);
    InternetSession session("agent", "127.0.0.1:" + std::to_string(proxy.Port()));
    auto request = session.GetHttpConnection("127.0.0.1", 1)->OpenRequest("GET", "/x");
    request->SendRequest();
    request->Close();
    for (const char* name : names)
        unsetenv(name);
    ASSERT_EQ(proxy.Requests().size(), 1u);
    EXPECT_EQ(proxy.Requests()[0].rfind("GET http://127.0.0.1:1/x HTTP/1.0\r\n", 0), 0u) << proxy.Requests()[0];
}

TEST(Http, RequestTargetsWithSpacesOrControlBytesAreRefused) {
    // Symptom: a target holding CR/LF went to libcurl unchecked and added header lines of its own.
    RawServer server({{kOkReply}});
    InternetSession session("");
    auto connection = session.GetHttpConnection("127.0.0.1", server.Port());
    for (const char* target : {"/a\r\nX-Forged: 1", "/a b", "/a\tb", "/a\x7F", "/a\x01", "/a\n"}) {
        auto request = connection->OpenRequest("GET", target);
        try {
            request->SendRequest();
            ADD_FAILURE() << "sent: " << target;
        } catch (const InternetException& e) {
            EXPECT_EQ(e.Code(), hv::net::kErrorInvalidUrl) << target;
        }
    }
    auto request = connection->OpenRequest("GET", "/a?b=%0D%0A&c=\x95\x5C");
    request->SendRequest();
    request->Close();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].rfind("GET /a?b=%0D%0A&c=\x95\x5C HTTP/1.0\r\n", 0), 0u);
}

// A form's text is held back and goes out before the file's bytes, which are sent from the kernel from
// the offset asked; at the file's end fewer go out. Where the kernel cannot send the file nothing goes
// out, and Write takes the same bytes.
TEST(Http, AFileIsSentFromItsOffsetAfterTheBytesHeldBack) {
    hv::testing::TempFolder folder(false);
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.push_back(char(i * 7 + i / 4096));
    const std::string path = folder.Write("document.ps", bytes);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct Case {
        const char* what;
        hv::net::FileSend send;
    } cases[] = {
        {"from the kernel", nullptr},
        {"refused by the kernel",
         [](int, int, std::int64_t*, std::size_t) -> long {
             errno = EINVAL;
             return -1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hv::net::SetFileSendForTests(c.send);
        RawServer server({{kOkReply}, {kOkReply}});
        InternetSession session("");
        auto connection = session.GetHttpConnection("127.0.0.1", server.Port());
        auto request = connection->OpenRequest("POST", "/x");
        request->SendRequestEx(5 + 200000);
        request->Write("text=", 5);
        const long sent = request->WriteFile(fd, 1000, 200000);
        if (c.send) {
            EXPECT_EQ(sent, -1);
            request->Write(bytes.data() + 1000, 200000);
        } else {
            EXPECT_EQ(sent, 200000);
        }
        request->EndRequest();
        EXPECT_EQ(request->QueryStatusCode(), 200);
        request->Close();
        const std::string got = server.Requests().at(0);
        EXPECT_TRUE(got.ends_with("\r\n\r\ntext=" + bytes.substr(1000, 200000)));

        auto last = connection->OpenRequest("POST", "/x");
        last->SendRequestEx(2000);
        if (!c.send) {
            EXPECT_EQ(last->WriteFile(fd, 299000, 2000), 1000) << "the file ends";
        }
        last->Close();
        hv::net::SetFileSendForTests(nullptr);
    }
    ::close(fd);
}

// A print server on a local network that reads a request slowly and then drops the connection with a
// reset while the client still sends. It takes segments of a local network's size (1448 bytes) into a
// small receive buffer, and a few kilobytes every millisecond: over loopback's 64 KB segments, or with a
// reader that keeps up, the client's send buffer grows to take a whole chunk at once, and the reset
// meets only the reading of the reply.
class ResettingPeer {
public:
    ResettingPeer(const char* ip, std::size_t resetAfter) : resetAfter_(resetAfter) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, ip, &address.sin_addr);
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1, segment = 1448, buffer = 8192;
        ok_ = ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) == 0 &&
              ::setsockopt(listener_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment) == 0 &&
              ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer) == 0 &&
              ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              ::listen(listener_, 1) == 0;
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (ok_)
            thread_.emplace([this] { Run(); });
    }
    ~ResettingPeer() {
        thread_.reset();
        ::close(listener_);
    }
    bool Ok() const { return ok_; }
    int Port() const { return port_; }

private:
    // One connection: read until resetAfter bytes came, then close it with a reset (no FIN first).
    void Run() {
        const int bound = int(hv::testing::kWorkerBound.count());
        pollfd incoming{listener_, POLLIN, 0};
        if (::poll(&incoming, 1, bound) != 1)
            return;
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            return;
        char piece[4096];
        for (std::size_t taken = 0; taken < resetAfter_;) {
            pollfd readable{peer, POLLIN, 0};
            if (::poll(&readable, 1, bound) != 1)
                break;
            const ssize_t n = ::recv(peer, piece, sizeof piece, 0);
            if (n <= 0)
                break;
            taken += std::size_t(n);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const linger reset{1, 0};
        ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(peer);
    }

    std::size_t resetAfter_;
    int listener_ = -1;
    int port_ = 0;
    bool ok_ = false;
    std::optional<hv::testing::TestThread> thread_;
};

TEST(Http, AResetWhileAFileGoesOutFailsTheRequestAndNotTheProcess) {
    // Symptom: a print server that reset the connection while a document's bytes went out from the kernel
    // ended the whole program with SIGPIPE. The library takes the signal its send raised and leaves the
    // caller's: the thread's mask, a signal already pending, and the process's handling of the signal.
    struct sigaction handling {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &handling), 0);
    ASSERT_EQ(handling.sa_handler, SIG_DFL) << "a SIGPIPE that reached this process would not end it";
    hv::testing::TempFolder folder(false);
    const std::size_t size = 1024000;
    const std::string path = folder.Write("document.ps", std::string(size, 'd'));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    sigset_t sigpipe;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    struct Case {
        const char* what;
        bool blocked; // the caller blocks SIGPIPE
        bool pending; // and one of its own waits
    } cases[] = {
        {"the signal open, as a program has it", false, false},
        {"the signal blocked by the caller", true, false},
        {"a signal of the caller's own pending", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sigset_t saved;
        ASSERT_EQ(::pthread_sigmask(c.blocked ? SIG_BLOCK : SIG_UNBLOCK, &sigpipe, &saved), 0);
        if (c.pending)
            ::pthread_kill(::pthread_self(), SIGPIPE);
        ResettingPeer peer("127.0.74.1", 300 * 1024);
        ASSERT_TRUE(peer.Ok());
        InternetSession session("");
        auto stop = std::make_shared<hv::net::AbortSignal>();
        stop->AbortAfter(hv::testing::kWorkerBound);
        session.AddAbortSignal(stop);
        auto request = session.GetHttpConnection("127.0.74.1", peer.Port())->OpenRequest("POST", "/x");
        request->SendRequestEx(5 + size);
        request->Write("text=", 5);
        int code = 0;
        try {
            request->WriteFile(fd, 0, size);
        } catch (const InternetException& e) {
            code = e.Code();
        }
        EXPECT_EQ(code, hv::net::kErrorConnectionReset) << "the reset did not meet the file's send";
        sigset_t mask, pending;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
        ::sigpending(&pending);
        EXPECT_EQ(sigismember(&mask, SIGPIPE) == 1, c.blocked) << "the thread's mask changed";
        EXPECT_EQ(sigismember(&pending, SIGPIPE) == 1, c.pending)
            << (c.pending ? "the caller's signal was taken" : "the send's signal was left pending");
        const timespec now{};
        while (::sigtimedwait(&sigpipe, nullptr, &now) == SIGPIPE) {
        }
        ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    }
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &handling), 0);
    EXPECT_EQ(handling.sa_handler, SIG_DFL);
    ::close(fd);
}

TEST(Http, LargeReplyIsReadInSmallBlocks) {
    std::string payload;
    for (int i = 0; i < 1000000; ++i)
        payload.push_back(char(i * 7));
    RawServer server({{"HTTP/1.0 200 OK\r\n\r\n" + payload}});
    InternetSession session("");
    auto request =
        session.OpenUrl("http://127.0.0.1:" + std::to_string(server.Port()) + "/cgi-bin/download.dll?Profile?1&0");
    std::string got;
    char block[256];
    while (size_t n = request->Read(block, sizeof block))
        got.append(block, n);
    EXPECT_EQ(got.size(), payload.size());
    EXPECT_TRUE(got == payload);
    EXPECT_EQ(server.Requests().at(0).substr(0, 48), "GET /cgi-bin/download.dll?Profile?1&0 HTTP/1.0\r\n");
}

TEST(Http, OverlongReplyLineIsRefused) {
    // Symptom: a server that never sent a line end made ReadString gather its whole reply in memory.
    const std::size_t limit = hv::net::HttpRequest::kMaxReplyLine;
    RawServer server({{"HTTP/1.0 200 OK\r\n\r\n" + std::string(limit, 'a') + "\n" + std::string(limit + 1, 'b')}});
    InternetSession session("");
    auto request = session.OpenUrl("http://127.0.0.1:" + std::to_string(server.Port()) + "/x");
    std::string line;
    ASSERT_TRUE(request->ReadString(line));
    EXPECT_EQ(line.size(), limit) << "a line of the largest length is read whole";
    try {
        request->ReadString(line);
        FAIL() << "an overlong line was read";
    } catch (const InternetException& e) {
        EXPECT_EQ(e.Code(), hv::net::kErrorInvalidServerResponse);
    }
}

TEST(Http, FailuresThrowWithTheirCode) {
    struct Case {
        const char* what;
        RawServer::Script script;
        int code;
    } cases[] = {
        {"connection cut mid-body", {"", 1000}, hv::net::kErrorConnectionReset},
        {"reply that is no HTTP", {"garbage\r\n\r\n"}, hv::net::kErrorInvalidServerResponse},
        {"closed without a reply", {""}, hv::net::kErrorConnectionAborted},
    };
    for (const auto& c : cases) {
        RawServer server({c.script});
        InternetSession session("");
        auto request =
            server.Port() ? session.GetHttpConnection("127.0.0.1", server.Port())->OpenRequest("POST", "/x") : nullptr;
        std::string body(300000, 'z');
        int code = 0;
        try {
            request->SendRequestEx(body.size());
            for (size_t pos = 0; pos < body.size(); pos += 4096)
                request->Write(body.data() + pos, std::min<size_t>(4096, body.size() - pos));
            request->EndRequest();
        } catch (const InternetException& e) {
            code = e.Code();
        }
        EXPECT_NE(code, 0) << c.what;
        // A cut may show as a reset or as an aborted exchange, depending on when the peer's close lands.
        if (c.code != hv::net::kErrorConnectionReset) {
            EXPECT_EQ(code, c.code) << c.what;
        }
    }
}

TEST(Http, MisuseOfTheBodyIsRefused) {
    RawServer server({{kOkReply}});
    InternetSession session("");
    auto request = session.GetHttpConnection("127.0.0.1", server.Port())->OpenRequest("POST", "/x");
    request->SendRequestEx(4);
    EXPECT_THROW(request->Write("12345", 5), InternetException);
    request->Write("123", 3);
    EXPECT_THROW(request->EndRequest(), InternetException) << "fewer bytes than announced";
    request->Write("4", 1);
    request->EndRequest();
    EXPECT_EQ(request->QueryStatusCode(), 200);
}

TEST(Http, UnreachableServerAndBadAddresses) {
    InternetSession session("");
    // Port 1 on loopback has no listener.
    auto request = session.GetHttpConnection("127.0.0.1", 1)->OpenRequest("GET", "HV_WebPath.txt");
    try {
        request->SendRequest();
        FAIL() << "no exception";
    } catch (const InternetException& e) {
        EXPECT_EQ(e.Code(), hv::net::kErrorCannotConnect);
    }
    for (const char* url : {"ftp://host/x", "http://:80/x", "http://host:abc/x"}) {
        EXPECT_THROW(session.OpenUrl(url), InternetException) << url;
    }
}

TEST(Http, NamesAreLookedUpAndAConnectThatHangsEndsInTime) {
    // A name goes through the look-up, an address in numbers is connected directly: both reach the server.
    for (const char* host : {"localhost", "127.0.0.1"}) {
        RawServer server({{kOkReply}});
        InternetSession session("");
        auto request = session.GetHttpConnection(host, server.Port())->OpenRequest("GET", "HV_WebPath.txt");
        request->SendRequest();
        EXPECT_EQ(request->QueryStatusCode(), 200) << host;
    }
    // A listener whose queue is full drops the connection attempts: the connect waits until the idle
    // limit, not for the system's own minutes of retries.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    int queued = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(queued, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    InternetSession session("");
    session.SetIdleTimeout(std::chrono::milliseconds(200));
    auto request = session.GetHttpConnection("127.0.0.1", ntohs(address.sin_port))->OpenRequest("GET", "/");
    try {
        request->SendRequest();
        ADD_FAILURE() << "no exception";
    } catch (const InternetException& e) {
        EXPECT_EQ(e.Code(), hv::net::kErrorTimeout);
    }
    ::close(queued);
    ::close(listener);
}

TEST(Http, ServerAndProxyNamesWithControlBytesAreRefused) {
    // Symptom: the server's name went raw into the request line and the Host header: through a proxy, a
    // name holding CR LF sent a second request of its own.
    RawServer proxy({{kOkReply}});
    const std::string proxyAddress = "127.0.0.1:" + std::to_string(proxy.Port());
    struct Case {
        std::string proxy;
        std::string server;
    } cases[] = {
        {proxyAddress, "printserver.test/ HTTP/1.0\r\n\r\nGET http://other.test/"},
        {proxyAddress, "printserver.test\nX-Forged: 1"},
        {proxyAddress, "print server"},
        {proxyAddress, "printserver.test\x7F"},
        {"127.0.0.1\r\n:" + std::to_string(proxy.Port()), "printserver.test"},
        {"", "127.0.0.1\r\nX: y"},
    };
    for (const auto& c : cases) {
        InternetSession session("agent", c.proxy);
        auto request = session.GetHttpConnection(c.server, 80)->OpenRequest("GET", "/x");
        try {
            request->SendRequest();
            ADD_FAILURE() << "sent to " << c.server;
        } catch (const InternetException& e) {
            EXPECT_EQ(e.Code(), hv::net::kErrorInvalidUrl) << c.server;
        }
    }
    InternetSession forged("agent\r\nX-Forged: 1", proxyAddress);
    EXPECT_THROW(forged.GetHttpConnection("printserver.test")->OpenRequest("GET", "/x")->SendRequest(),
                 InternetException);
    InternetSession session("agent", proxyAddress);
    session.GetHttpConnection("printserver.test")->OpenRequest("GET", "/x")->SendRequest();
    ASSERT_EQ(proxy.Requests().size(), 1u) << "nothing of the refused requests reached the proxy";
}

TEST(Http, ReplyHeads) {
    // Symptoms: a "Content-Length" line without a colon read before its own text; a length of 2^64-1 or
    // more read as "no length", so a download cut short was taken as whole.
    struct Case {
        const char* head;
        bool ok;
        int status;
        bool hasLength;
        std::uint64_t length;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\nContent-Length: 12\r\n\r\n", true, 200, true, 12},
        {"HTTP/1.1 404 Not Found\nServer: x\n\n", true, 404, false, 0},
        {"HTTP/1.0 200\r\ncontent-LENGTH:\t0 \r\n\r\n", true, 200, true, 0},
        {"HTTP/1.0 100 Continue\r\n\r\n", true, 100, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\n", true, 200, true, 5},
        {"HTTP/1.0 200 OK\r\nContent-Length: 9223372036854775807\r\n\r\n", true, 200, true, 9223372036854775807ull},
        {"HTTP/1.0 200 OK\r\nContent-Length\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: 18446744073709551615\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: 9223372036854775808\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: -1\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: 12abc\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: \r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 200 OK\r\n x: y\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 2x0 OK\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0 2000 OK\r\n\r\n", false, 0, false, 0},
        {"HTTP/1.0\r\n\r\n", false, 0, false, 0},
        {"garbage\r\n\r\n", false, 0, false, 0},
        {"", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        hv::net::ReplyHead head;
        ASSERT_EQ(hv::net::ParseReplyHead(c.head, head), c.ok) << c.head;
        if (!c.ok)
            continue;
        EXPECT_EQ(head.status, c.status) << c.head;
        EXPECT_EQ(head.hasLength, c.hasLength) << c.head;
        EXPECT_EQ(head.length, c.length) << c.head;
    }
    // Over the wire: the reply is refused, not read to the connection's end as if it had no length.
    RawServer server({{"HTTP/1.0 200 OK\r\nContent-Length: 18446744073709551615\r\n\r\nabc"}});
    InternetSession session("");
    try {
        session.OpenUrl("http://127.0.0.1:" + std::to_string(server.Port()) + "/x");
        ADD_FAILURE() << "a reply with a length past any file was taken";
    } catch (const InternetException& e) {
        EXPECT_EQ(e.Code(), hv::net::kErrorInvalidServerResponse);
    }
}

TEST(Http, AStopDoesNotWaitForTheNameLookUp) {
    // The look-up of the name blocks until the test releases it; the stop ends the request at once.
    struct Held {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    auto held = std::make_shared<Held>();
    hv::net::SetNameLookupForTests([held](const std::string&) -> std::vector<std::string> {
        std::unique_lock<std::mutex> lock(held->mutex);
        held->entered = true;
        held->changed.notify_all();
        held->changed.wait_for(lock, hv::testing::kWorkerBound, [&] { return held->released; });
        return {"127.0.0.1"};
    });
    auto stop = std::make_shared<hv::net::AbortSignal>();
    InternetSession session("");
    session.AddAbortSignal(stop);
    int code = 0;
    hv::testing::TestThread request([&] {
        try {
            session.GetHttpConnection("slow.print.test", 1)->OpenRequest("GET", "/")->SendRequest();
        } catch (const InternetException& e) {
            code = e.Code();
        }
    });
    {
        std::unique_lock<std::mutex> lock(held->mutex);
        ASSERT_TRUE(held->changed.wait_for(lock, hv::testing::kWorkerBound, [&] { return held->entered; }));
    }
    stop->AbortNow();
    EXPECT_TRUE(request.Join());
    EXPECT_EQ(code, hv::net::kErrorOperationCancelled);
    {
        std::lock_guard<std::mutex> lock(held->mutex);
        EXPECT_FALSE(held->released) << "the look-up still ran when the request ended";
        held->released = true;
        held->changed.notify_all();
    }
    hv::net::SetNameLookupForTests(nullptr);
}

// What a head reader made of a reply, to compare the reads of one reply split in different ways.
struct HeadRead {
    hv::net::ReplyHeadReader::State state;
    int status;
    bool hasLength;
    std::uint64_t length;
    bool coded;
    std::string rest;
    std::size_t looked;
    bool operator==(const HeadRead&) const = default;
};

// Feeds the reply in pieces, cut at the given places, as the connection does: until the head is read or
// refused; the bytes not fed after a head that was read are the rest of its body.
HeadRead ReadHeadInPieces(std::string_view reply, std::vector<std::size_t> cuts) {
    hv::net::ReplyHeadReader reader;
    cuts.push_back(reply.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < cuts.size() && reader.Current() == hv::net::ReplyHeadReader::State::kMore; ++i) {
        reader.Take(reply.substr(from, cuts[i] - from));
        from = cuts[i];
    }
    const auto& head = reader.Head();
    const bool done = reader.Current() == hv::net::ReplyHeadReader::State::kDone;
    return {reader.Current(), head.status,        head.hasLength,
            head.length,      head.transferCoded, done ? reader.TakeRest() + std::string(reply.substr(from)) : "",
            reader.Looked()};
}

TEST(Http, ReplyHeadReaderGivesOneAnswerForAnySplit) {
    // Symptom: the reader searched the whole head again after every read, so a head trickled one byte at
    // a time cost the square of its length; and a blank line of LF then CR LF, which the head's parser
    // takes as the end, was passed over, so what followed it was read as head and lost from the body.
    using State = hv::net::ReplyHeadReader::State;
    const std::size_t limit = hv::net::ReplyHeadReader::kMaxBytes;
    const std::string start = "HTTP/1.0 200 OK\r\n";
    auto padded = [&](std::size_t size) { // a head of exactly this many bytes
        return start + "X:" + std::string(size - start.size() - 6, 'a') + "\r\n\r\n";
    };
    std::string continues;
    while (continues.size() <= limit)
        continues += "HTTP/1.1 100 Continue\r\n\r\n";
    struct Case {
        std::string reply;
        State state;
        int status;
        bool coded;
        std::string rest;
    } cases[] = {
        {start + "Content-Length: 3\r\n\r\nabc", State::kDone, 200, false, "abc"},
        {"HTTP/1.1 404 Not Found\nServer: x\n\nbody", State::kDone, 404, false, "body"},
        {"HTTP/1.0 200 OK\n\r\nbody\r\n\r\n", State::kDone, 200, false, "body\r\n\r\n"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 x\n\n" + start + "\r\nX", State::kDone, 200, false, "X"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", State::kDone, 200, true,
         "3\r\nabc\r\n0\r\n\r\n"},
        {"HTTP/1.1 500 x\r\ntransfer-encoding:  GZIP, Chunked \r\n\r\n", State::kDone, 500, true, ""},
        {start + "Transfer-Encoding: identity\r\n\r\nz", State::kDone, 200, false, "z"},
        {padded(limit) + "body", State::kDone, 200, false, "body"},
        {padded(limit + 1), State::kTooLong, 0, false, ""},
        {start + std::string(limit, 'a'), State::kTooLong, 0, false, ""},
        {continues, State::kTooLong, 0, false, ""},
        {start + "Server: x\r\n", State::kMore, 0, false, ""},
        {"garbage\r\n\r\n", State::kNoHttp, 0, false, ""},
        {"\n\nHTTP/1.0 200 OK\r\n\r\n", State::kNoHttp, 0, false, ""},
        {"HTTP/1.1 100 Continue\r\n\r\nNOPE\r\n\r\n", State::kNoHttp, 0, false, ""},
        {start + " x: y\r\n\r\n", State::kUnreadable, 0, false, ""},
        {"HTTP/1.0 2x0 OK\r\n\r\n", State::kUnreadable, 0, false, ""},
    };
    for (const auto& c : cases) {
        const std::string what = c.reply.substr(0, 60);
        const HeadRead whole = ReadHeadInPieces(c.reply, {});
        EXPECT_EQ(whole.state, c.state) << what;
        EXPECT_EQ(whole.status, c.status) << what;
        EXPECT_EQ(whole.coded, c.coded) << what;
        EXPECT_TRUE(whole.rest == c.rest) << what;
        EXPECT_LE(whole.looked, std::min(c.reply.size(), limit + 1)) << what;
        // Every cut in two (in a long reply: a few, and those around the bound), and one byte at a time.
        std::vector<std::size_t> cuts;
        const std::size_t step = c.reply.size() < 1000 ? 1 : c.reply.size() / 8;
        for (std::size_t cut = 0; cut <= c.reply.size(); cut += step)
            cuts.push_back(cut);
        for (std::size_t cut = limit - 2; cut <= limit + 2; ++cut)
            if (cut <= c.reply.size())
                cuts.push_back(cut);
        for (std::size_t cut : cuts)
            ASSERT_TRUE(ReadHeadInPieces(c.reply, {cut}) == whole) << what << " cut at " << cut;
        std::vector<std::size_t> bytes(c.reply.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = i;
        EXPECT_TRUE(ReadHeadInPieces(c.reply, bytes) == whole) << what << " one byte at a time";
    }
}

TEST(Http, AReplyWithATransferEncodingIsNotReadAsItsBody) {
    // Symptom: a chunked reply was stored with its chunk lines and reported as a success.
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nY_RES\r\n0\r\n\r\n";
    for (bool lines : {true, false}) {
        RawServer server({{chunked}});
        InternetSession session("");
        auto request = session.OpenUrl("http://127.0.0.1:" + std::to_string(server.Port()) + "/x");
        EXPECT_EQ(request->QueryStatusCode(), 200);
        try {
            std::string line;
            char block[64];
            lines ? (void)request->ReadString(line) : (void)request->Read(block, sizeof block);
            ADD_FAILURE() << "a chunked reply was read";
        } catch (const InternetException& e) {
            EXPECT_EQ(e.Code(), hv::net::kErrorInvalidServerResponse);
            EXPECT_NE(std::string(e.what()).find("Transfer-Encoding"), std::string::npos) << e.what();
        }
    }
}

// A loopback address on which a listener's queue is full: connection attempts there are dropped, never
// answered, as at a filtered or a stale address.
class SilentAddress {
public:
    SilentAddress(const char* ip, int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        ::inet_pton(AF_INET, ip, &address.sin_addr);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        queued_ = ::socket(AF_INET, SOCK_STREAM, 0);
        ok_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              ::listen(listener_, 0) == 0 &&
              ::connect(queued_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~SilentAddress() {
        ::close(queued_);
        ::close(listener_);
    }
    bool Ok() const { return ok_; }

private:
    int listener_ = -1;
    int queued_ = -1;
    bool ok_ = false;
};

TEST(Http, EachAddressOfANameIsTriedAndTheRequestKeepsItsBounds) {
    // Symptom: a first address that never answered took the whole request (until its idle limit) and
    // the name's next address was never tried.
    constexpr const char* kLive = "127.0.0.1";
    constexpr const char* kSilent = "127.0.71.1";
    constexpr const char* kSilent2 = "127.0.71.2";
    constexpr const char* kRefusing = "127.0.71.3";
    struct Case {
        std::optional<std::vector<std::string>> found; // none: the look-up fails with an exception
        int code;                                      // 0: the live server answers
    } cases[] = {
        {{{kSilent, kLive}}, 0},
        {{{kSilent, kSilent2, kLive}}, 0},
        {{{kRefusing, kLive}}, 0},
        {{{"not an address", kLive}}, 0},
        {{{kLive, kSilent}}, 0},
        {{{kSilent, kSilent2}}, hv::net::kErrorTimeout},
        {{{kRefusing}}, hv::net::kErrorCannotConnect},
        {{{}}, hv::net::kErrorNameNotResolved},
        {std::nullopt, hv::net::kErrorNameNotResolved},
    };
    // A silent address costs the next-address delay, the silent addresses of a name together the idle limit.
    for (const auto& c : cases) {
        std::string what;
        for (const auto& address : c.found.value_or(std::vector<std::string>{"(throws)"}))
            what += address + " ";
        RawServer server({{kOkReply}});
        SilentAddress silent(kSilent, server.Port());
        SilentAddress silent2(kSilent2, server.Port());
        ASSERT_TRUE(silent.Ok() && silent2.Ok()) << "cannot make the silent addresses";
        hv::net::SetNameLookupForTests([&c](const std::string& host) -> std::vector<std::string> {
            if (host != "printserver.test" || !c.found)
                throw std::runtime_error("no such name");
            return *c.found;
        });
        InternetSession session("");
        session.SetNextAddressDelay(std::chrono::milliseconds(20));
        // A connect that waited for a silent address would run into this limit.
        session.SetIdleTimeout(std::chrono::milliseconds(500));
        int code = 0;
        try {
            auto request = session.GetHttpConnection("printserver.test", server.Port())->OpenRequest("GET", "/x");
            request->SendRequest();
            EXPECT_EQ(request->QueryStatusCode(), 200) << what;
        } catch (const InternetException& e) {
            code = e.Code();
        }
        hv::net::SetNameLookupForTests(nullptr);
        EXPECT_EQ(code, c.code) << what;
        EXPECT_EQ(server.Requests().size(), c.code == 0 ? 1u : 0u) << what;
    }
}

// One GET of the session (through a connection, or as a URL), stopped at the workers' bound: the status,
// or the code it failed with (kErrorOperationCancelled: it still waited at the bound).
int GetWithin(InternetSession& session, const std::string& host, int port, bool asUrl = false) {
    auto stop = std::make_shared<hv::net::AbortSignal>();
    stop->AbortAfter(hv::testing::kWorkerBound);
    session.AddAbortSignal(stop);
    try {
        auto request = asUrl ? session.OpenUrl("http://" + host + ":" + std::to_string(port) + "/x")
                             : session.GetHttpConnection(host, port)->OpenRequest("GET", "/x");
        if (!asUrl)
            request->SendRequest();
        return request->QueryStatusCode();
    } catch (const InternetException& e) {
        return e.Code();
    }
}

// The next-address delay here is far longer than the wait each request is given: a request that waited
// it would fail.
constexpr std::chrono::milliseconds kLongDelay{30000};

TEST(Http, AnAddressThatRefusesGivesWayToTheNextAtOnce) {
    // Also beside an address that is still waiting for an answer (last case): a refusal there that had the
    // next address wait the delay again would cost the delay once per refusing address.
    constexpr const char* kSilent = "127.0.71.1";
    constexpr const char* kRefusing = "127.0.71.3";
    constexpr const char* kRefusing2 = "127.0.71.4";
    // Behind a silent first address, so many refusing ones that the short delay waited after each would
    // come to twice the wait each request is given; the live address comes last.
    constexpr std::chrono::milliseconds kShortDelay{200};
    std::vector<std::string> behindSilent{kSilent};
    for (int i = 1; i <= 2 * hv::testing::kWorkerBound / kShortDelay; ++i)
        behindSilent.push_back("127.0.72." + std::to_string(i));
    behindSilent.push_back("127.0.0.1");
    struct Case {
        std::vector<std::string> found;
        std::chrono::milliseconds delay;
    } cases[] = {
        {{kRefusing, "127.0.0.1"}, kLongDelay},
        {{kRefusing, kRefusing2, "127.0.0.1"}, kLongDelay},
        {behindSilent, kShortDelay},
    };
    for (const auto& c : cases) {
        RawServer server({{kOkReply}});
        SilentAddress silent(kSilent, server.Port());
        ASSERT_TRUE(silent.Ok()) << "cannot make the silent address";
        hv::net::SetNameLookupForTests([&c](const std::string&) { return c.found; });
        InternetSession session("");
        session.SetNextAddressDelay(c.delay);
        session.SetIdleTimeout(2 * kLongDelay);
        EXPECT_EQ(GetWithin(session, "printserver.test", server.Port()), 200) << c.found.size() << " addresses";
        hv::net::SetNameLookupForTests(nullptr);
    }
}

TEST(Http, TheLaterRequestsOfASessionStartWithTheAddressThatAnswered) {
    // Symptom: with a first address that never answers, every request of a job waited the next-address
    // delay again: a five-request job took 1.3 s instead of 0.04 s.
    constexpr const char* kSilent = "127.0.71.1";
    RawServer server({{kOkReply}, {kOkReply}, {kOkReply}});
    SilentAddress silent(kSilent, server.Port());
    ASSERT_TRUE(silent.Ok()) << "cannot make the silent address";
    hv::net::SetNameLookupForTests([](const std::string&) { return std::vector<std::string>{kSilent, "127.0.0.1"}; });
    InternetSession session("");
    session.SetIdleTimeout(2 * kLongDelay);
    // The first request finds the address that answers after a short delay.
    session.SetNextAddressDelay(std::chrono::milliseconds(10));
    EXPECT_EQ(GetWithin(session, "printserver.test", server.Port()), 200);
    session.SetNextAddressDelay(kLongDelay);
    EXPECT_EQ(GetWithin(session, "printserver.test", server.Port()), 200) << "the second request";
    EXPECT_EQ(GetWithin(session, "printserver.test", server.Port(), true), 200) << "a URL of the session";
    // Another session starts with the name's own order again: its request waits on the silent address
    // until its own short limit.
    InternetSession other("");
    other.SetNextAddressDelay(kLongDelay);
    other.SetTotalTimeout(std::chrono::milliseconds(300));
    EXPECT_EQ(GetWithin(other, "printserver.test", server.Port()), hv::net::kErrorTimeout);
    hv::net::SetNameLookupForTests(nullptr);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(Http, EachSessionWaitsItsOwnNextAddressDelay) {
    // Two sessions at once against a name whose first address never answers: the one with a short delay
    // reaches the second address, the one with a delay beyond its own limit never gets there. A delay
    // shared by all sessions would be the one set last, and one of the two would go the other's way: so
    // it is set in both orders.
    constexpr const char* kSilent = "127.0.71.1";
    constexpr std::chrono::milliseconds kShortDelay{10};
    for (bool shortFirst : {true, false}) {
        RawServer server({{kOkReply}, {kOkReply}});
        SilentAddress silent(kSilent, server.Port());
        ASSERT_TRUE(silent.Ok()) << "cannot make the silent address";
        hv::net::SetNameLookupForTests([](const std::string&) {
            return std::vector<std::string>{kSilent, "127.0.0.1"};
        });
        InternetSession quick("");
        InternetSession patient("");
        for (auto* session : shortFirst ? std::vector{&quick, &patient} : std::vector{&patient, &quick})
            session->SetNextAddressDelay(session == &quick ? kShortDelay : kLongDelay);
        quick.SetIdleTimeout(2 * kLongDelay);
        // Waits on the silent address until this limit, far short of its delay.
        patient.SetTotalTimeout(std::chrono::milliseconds(300));
        const char* order = shortFirst ? "short delay set first" : "long delay set first";
        EXPECT_EQ(GetWithin(quick, "printserver.test", server.Port()), 200) << order;
        EXPECT_EQ(GetWithin(patient, "printserver.test", server.Port()), hv::net::kErrorTimeout) << order;
        hv::net::SetNameLookupForTests(nullptr);
        EXPECT_EQ(server.Requests().size(), 1u) << order;
    }
}

TEST(Http, TheAddressThatAnsweredLastReplacesTheOneRemembered) {
    // A session that kept the first address that answered would start every later request with it, long
    // after it stopped answering: here the first address answers again, and takes the third request.
    constexpr const char* kFirst = "127.0.73.1";
    constexpr const char* kSecond = "127.0.73.2";
    RawServer second({{kOkReply}, {kOkReply}}, kSecond);
    std::optional<RawServer> first(std::in_place, std::vector<RawServer::Script>{{kOkReply}}, kFirst, second.Port());
    ASSERT_TRUE(second.Listening() && first->Listening());
    hv::net::SetNameLookupForTests([](const std::string&) { return std::vector<std::string>{kFirst, kSecond}; });
    InternetSession session("");
    session.SetNextAddressDelay(kLongDelay);
    session.SetIdleTimeout(2 * kLongDelay);
    EXPECT_EQ(GetWithin(session, "printserver.test", second.Port()), 200) << "the first address";
    EXPECT_EQ(first->Requests().size(), 1u);
    first.reset(); // refuses from now on
    EXPECT_EQ(GetWithin(session, "printserver.test", second.Port()), 200) << "the second address, at once";
    // The first address answers again, but the session starts with the one that answered last.
    first.emplace(std::vector<RawServer::Script>{{kOkReply}}, kFirst, second.Port());
    EXPECT_TRUE(first->Listening());
    EXPECT_EQ(GetWithin(session, "printserver.test", second.Port()), 200) << "the third request";
    hv::net::SetNameLookupForTests(nullptr);
    EXPECT_EQ(second.Requests().size(), 2u);
    EXPECT_EQ(first->Requests().size(), 0u);
}

} // namespace
