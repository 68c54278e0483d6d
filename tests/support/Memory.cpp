#include "tests/support/Memory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hv::testing {
namespace {

// A "kB" line of /proc/self/status, in bytes; -1 when missing. Plain stdio: the child of a
// threaded process should allocate as little as it can.
long long StatusBytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            value = std::atoll(line + length + 1) * 1024;
    std::fclose(status);
    return value;
}

} // namespace

long long PeakMemoryGrowth(const std::function<void()>& work) {
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return -1;
    }
    if (pid == 0) {
        ::close(channel[0]);
        long long growth = -1;
        // "5" starts the peak anew from what the child holds now.
        if (std::FILE* reset = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", reset);
            std::fclose(reset);
            const long long before = StatusBytes("VmRSS");
            work();
            const long long peak = StatusBytes("VmHWM");
            if (before >= 0 && peak >= 0)
                growth = peak - before;
        }
        (void)!::write(channel[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(channel[1]);
    long long growth = -1;
    if (::read(channel[0], &growth, sizeof growth) != ssize_t(sizeof growth))
        growth = -1;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return growth;
}

} // namespace hv::testing
