// HV_Varnex run as a process of its own without a display: what reaches the terminal and how a start
// that needs a user ends.

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Symptoms: such a start ended in an abort (and a core dump of the settings read, the proxy login
// among them), and a file name's escape sequence reached the terminal raw.
TEST(Headless, AStartThatNeedsAUserEndsWithItsReasonAndPrintsNoControlBytes) {
    hv::testing::TempFolder tmp;
    const std::string missing = tmp / "\x1b]0;owned\x07\x1b[2Jgone.ps";
    hv::testing::ChildProcess program({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                       "QT_QPA_PLATFORM", "/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1",
                                       std::string(HV_BINARY_DIR) + "/bin/HV_Varnex", missing});
    const std::string output = program.ReadAll();
    EXPECT_EQ(program.Wait(), 1) << output;
    EXPECT_NE(output.find("gone.ps が見つかりませんでした"), std::string::npos) << output;
    EXPECT_NE(output.find("HV_Varnex: "), std::string::npos) << output;
    EXPECT_NE(output.find("no display is available"), std::string::npos) << output;
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
    EXPECT_EQ(output.find('\x07'), std::string::npos) << output;
}

} // namespace
