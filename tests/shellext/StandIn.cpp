#include "tests/shellext/StandIn.h"

#include "tests/support/Waits.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace hv::testing {

std::string ProgramFolder() {
    return std::string(HV_BINARY_DIR) + "/bin";
}

std::string StandInPath() {
    return ProgramFolder() + "/shellext_standin";
}

StandInReports::StandInReports() {
    int fds[2];
    // Both ends start close-on-exec, so the read end never passes to started programs.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the stand-in's reports";
        return;
    }
    read_ = fds[0];
    write_ = fds[1];
    // Only the write end goes to the programs the test starts.
    fcntl(write_, F_SETFD, 0);
    setenv("HV_STANDIN_FD", std::to_string(write_).c_str(), 1);
}

StandInReports::~StandInReports() {
    unsetenv("HV_STANDIN_FD");
    if (write_ >= 0)
        close(write_);
    if (read_ >= 0)
        close(read_);
}

std::vector<std::vector<std::string>> StandInReports::Collect() {
    if (write_ >= 0) {
        // While the test holds its own write end, read never sees end-of-file.
        close(write_);
        write_ = -1;
    }
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kWorkerBound;
    while (read_ >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{read_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0) {
            ADD_FAILURE() << "a stand-in did not end within the bound";
            break;
        }
        char buffer[4096];
        const ssize_t n = read(read_, buffer, sizeof(buffer));
        // Zero means every holder of the write end has closed it.
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    std::vector<std::vector<std::string>> reports;
    std::vector<std::string> current;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line == "end") {
            reports.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(line);
        }
    }
    // For example, "arg a\nend\narg b\n" yields {"arg a"} and fails for the unfinished rest.
    if (!current.empty())
        ADD_FAILURE() << "a report without its end: " << text;
    return reports;
}

} // namespace hv::testing
