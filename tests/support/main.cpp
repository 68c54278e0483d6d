// The main of every test program. CTest runs each test case as a process of its own; each process
// gets a fresh HOME (and XDG folders) in a temporary folder, so settings, known folders and logs never
// touch the user's, nor another test's.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const hv::testing::TempFolder home(true);
    return RUN_ALL_TESTS();
}
