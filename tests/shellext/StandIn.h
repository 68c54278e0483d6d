#pragma once
// The tests' view of the stand-in program (StandInProgram.cpp): where it lies, and a pipe that every
// stand-in started while it is open writes its report into. A process started from the test holds the
// pipe's write end from the moment it starts, so reading the pipe to its end after closing the test's
// own end tells for certain whether anything was started, without waiting on a clock.

#include <string>
#include <vector>

namespace hv::testing {

std::string StandInPath();
std::string ProgramFolder();

class StandInReports {
public:
    StandInReports();
    ~StandInReports();
    StandInReports(const StandInReports&) = delete;
    StandInReports& operator=(const StandInReports&) = delete;

    // Closes the test's write end and reads until every stand-in has ended; the test fails when that
    // takes longer than the worker bound. Each report is a list of lines without "end".
    std::vector<std::vector<std::string>> Collect();

private:
    int read_ = -1;
    int write_ = -1;
};

} // namespace hv::testing
