// The stand-in print server as a program:
//   printserver --address 127.0.0.2 --spool DIR [--port 80] [--data DIR] [--log FILE|-] [--control FILE]
//               [--cgi-path /cgi-bin/] [--printer NAME]... [--fault FAULT]...
// It runs until SIGINT or SIGTERM. See Faults.h for the fault syntax.

#include "tools/printserver/PrintServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

// Returns 2 so that main can pass it straight back as the exit status for every argument error.
int Usage(const char* message) {
    std::fprintf(stderr, "printserver: %s\n", message);
    std::fprintf(stderr,
                 "usage: printserver --address ADDR --spool DIR [--port N] [--data DIR] [--log FILE|-]\n"
                 "                   [--control FILE] [--cgi-path PATH] [--printer NAME]... [--fault FAULT]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    hv::printserver::Options options;
    bool printersGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Every flag takes a value, so this check runs before the value is consumed. A flag given
        // last is reported instead of being read past the end of argv, and a bare word is taken as
        // a flag whose value follows.
        if (i + 1 >= argc)
            return Usage(("missing value after " + arg).c_str());
        std::string value = argv[++i];
        if (arg == "--address") {
            options.address = value;
        } else if (arg == "--port") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            // A nonzero *end rejects trailing text: for "80x", end points at 'x'. An empty value
            // parses as 0 and fails the range check.
            if (*end || port < 1 || port > 65535)
                return Usage("--port takes 1 to 65535");
            options.port = int(port);
        } else if (arg == "--spool") {
            options.spool = value;
        } else if (arg == "--data") {
            options.data = value;
        } else if (arg == "--log") {
            options.logFile = value;
        } else if (arg == "--control") {
            options.control = value;
        } else if (arg == "--cgi-path") {
            options.cgiPath = value;
        } else if (arg == "--printer") {
            // The first --printer replaces the default list and later ones append. For example,
            // "--printer A --printer B" gives {A, B}, not the default plus A.
            if (!printersGiven)
                options.printers.clear();
            printersGiven = true;
            options.printers.push_back(value);
        } else if (arg == "--fault") {
            hv::printserver::Fault fault;
            std::string error;
            // A malformed fault stops the program, and the parser's own error text becomes the
            // usage message.
            if (!hv::printserver::ParseFault(value, fault, error))
                return Usage(error.c_str());
            options.faults.push_back(fault);
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    if (options.spool.empty())
        return Usage("--spool is required");

    // Signals go to one waiting thread, which stops the server.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // The mask is set before the waiter thread exists, so that thread inherits it. sigwait then
    // takes SIGINT and SIGTERM instead of their default action ending the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // With SIGPIPE ignored, writing to a connection the client has closed gives an error instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    hv::printserver::PrintServer server(options);
    std::string error;
    if (!server.Bind(error)) {
        std::fprintf(stderr, "printserver: %s\n", error.c_str());
        return 1;
    }
    std::thread waiter([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    });
    std::printf("printserver: listening on %s:%d, spool %s\n", options.address.c_str(), options.port,
                options.spool.c_str());
    std::fflush(stdout);
    server.Serve();
    // Serve also ends when stopped from elsewhere; make sure the waiter can finish.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // The waiter holds a reference to server, so it must finish before server is destroyed when
    // main returns.
    waiter.join();
    return 0;
}
