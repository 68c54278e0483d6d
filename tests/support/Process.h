#pragma once
// A program of the project run by a test as a process of its own, its standard output on a pipe.
// Every wait on it (output, end) is bounded: a process that hangs fails the test within the bound
// and is killed when the object goes.

#include "tests/support/Waits.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hv::testing {

class ChildProcess {
public:
    // Starts args[0] (looked up on PATH when it holds no "/") with the test's environment.
    explicit ChildProcess(const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    // The next line of output without its "\n"; nullopt when the output ended or the bound passed first.
    std::optional<std::string> ReadLine(std::chrono::milliseconds bound = kWorkerBound);
    // Output until text appears in it (true) or the output ends or the bound passes (false); seen
    // gets what was read.
    bool ReadUntil(std::string_view text, std::string& seen, std::chrono::milliseconds bound = kWorkerBound);
    // The rest of the output up to its end; what came within the bound when it does not end (and the
    // test fails).
    std::string ReadAll(std::chrono::milliseconds bound = kWorkerBound);
    void Signal(int signal);
    // The exit code once the process ended, -1 when a signal ended it; nullopt when it did not end
    // within the bound (the test fails and the process is killed).
    std::optional<int> Wait(std::chrono::milliseconds bound = kWorkerBound);

private:
    enum class Read { Data, End, Late };
    // Appends what the process writes next to the buffer; Late (and the test fails) when nothing
    // came before the deadline.
    Read ReadSome(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = 0;
    int m_pidfd = -1;
    int m_out = -1;
    bool m_reaped = false;
    std::string m_buffer; // read but not handed out yet
};

// The functions and data a shared library defines for others, as the dynamic linker sees them (mangled
// names, the version nodes left out).
std::set<std::string> DefinedDynamicSymbols(const std::string& library);

} // namespace hv::testing
