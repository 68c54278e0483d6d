/*
 * Runs a program with its standard output on a pipe and hands that output to the test in lines, up
 * to a given text, or whole. ReadLine, ReadUntil and ReadAll each fix one deadline and call
 * ReadSome until it stops delivering, so the bound covers the whole call and not each read. They
 * share m_buffer, so bytes read past a line or text wait there for the next call. Wait polls a
 * pidfd with the bound, kills the process when the bound passes, and reaps it; the destructor
 * kills and reaps a process nobody waited for. DefinedDynamicSymbols runs nm through the same
 * class.
 */
#include "tests/support/Process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

// Handed to posix_spawnp, so a child sees the variables as they are now, including a HOME a
// TempFolder has set.
extern char** environ;

namespace hv::testing {

namespace {

// Clamps to 0 so that a deadline already passed makes poll() check once and return; a negative
// timeout would make it wait with no end. Deadline 30 ms ahead gives 30, 5 ms past gives 0.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    return int(std::max<long long>(left, 0));
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
    int fds[2];
    // Both ends are close-on-exec; the child keeps only the copy dup2 puts on descriptor 1. On
    // empty args or a failed pipe, m_pid stays 0 (Started is false) and m_out stays -1.
    if (args.empty() || ::pipe2(fds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        m_pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    m_out = fds[0];
    if (m_pid > 0) {
        // A descriptor of the process that poll() can wait on with a bound (glibc 2.36's own wrapper
        // lacks C linkage in its header).
        m_pidfd = int(::syscall(SYS_pidfd_open, m_pid, 0));
        // Without a pidfd, Wait cannot poll and treats the process as hung.
        if (m_pidfd < 0)
            ADD_FAILURE() << "cannot watch the process of " << args[0] << " (pidfd_open)";
    }
}

// A process nobody waited for is killed and reaped, so no running or zombie child outlives the
// test.
ChildProcess::~ChildProcess() {
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    if (m_out >= 0)
        ::close(m_out);
}

ChildProcess::Read ChildProcess::ReadSome(std::chrono::steady_clock::time_point deadline) {
    pollfd p{m_out, POLLIN, 0};
    const int ready = ::poll(&p, 1, MillisecondsLeft(deadline));
    if (ready == 0) {
        ADD_FAILURE() << "process " << m_pid << " wrote nothing more within the bound";
        return Read::Late;
    }
    char block[4096];
    // A poll error (-1) gives n = -1, and a hangup with nothing left gives 0; both end the reads
    // as End.
    const ssize_t n = ready > 0 ? ::read(m_out, block, sizeof block) : -1;
    if (n <= 0)
        return Read::End;
    m_buffer.append(block, std::size_t(n));
    return Read::Data;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        // At the end of the output or the deadline, a last line with no "\n" is still handed out:
        // "three" after "two\n".
        if (ReadSome(deadline) != Read::Data) {
            if (m_buffer.empty())
                return std::nullopt;
            return std::exchange(m_buffer, {});
        }
    }
}

bool ChildProcess::ReadUntil(std::string_view text, std::string& seen, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        // The whole buffer is searched each time, so a text split across two reads is still found;
        // on success everything buffered, including bytes after the text, goes to seen.
        if (m_buffer.find(text) != std::string::npos) {
            seen += std::exchange(m_buffer, {});
            return true;
        }
        if (ReadSome(deadline) != Read::Data) {
            seen += std::exchange(m_buffer, {});
            return false;
        }
    }
}

std::string ChildProcess::ReadAll(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (ReadSome(deadline) == Read::Data) {
    }
    return std::exchange(m_buffer, {});
}

void ChildProcess::Signal(int signal) {
    if (m_pid > 0 && !m_reaped)
        ::kill(m_pid, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds bound) {
    if (m_pid <= 0 || m_reaped)
        return std::nullopt;
    pollfd p{m_pidfd, POLLIN, 0};
    int status = 0;
    // The pidfd turns readable when the process ends; a bound of 0 only checks, without waiting.
    if (m_pidfd < 0 || ::poll(&p, 1, int(bound.count())) <= 0) {
        ADD_FAILURE() << "process " << m_pid << " did not end within " << bound.count() << " ms; killed";
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_reaped = true;
        return std::nullopt;
    }
    ::waitpid(m_pid, &status, 0);
    m_reaped = true;
    // Only a normal exit gives its code, so a process ended by SIGKILL answers -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
    std::set<std::string> names;
    ChildProcess nm({"nm", "-D", "--defined-only", library});
    EXPECT_TRUE(nm.Started());
    // Lines of address, type and name; an absolute symbol (type A) is a version node.
    for (std::optional<std::string> line; (line = nm.ReadLine());) {
        const std::size_t type = line->find(' ');
        // In "0000000000001139 T foo" the first blank is at 16, the type at 17 and the name from
        // 19; lines too short for a name are skipped.
        if (type == std::string::npos || type + 3 > line->size() || (*line)[type + 1] == 'A')
            continue;
        names.insert(line->substr(type + 3));
    }
    EXPECT_EQ(nm.Wait(), 0) << library;
    return names;
}

} // namespace hv::testing
