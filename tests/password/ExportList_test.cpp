// The deliverable as its callers see it: its two entry points under plain names, nothing else.

#include "tests/support/Process.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Symptom: the cipher's inner functions were visible beside the two exports.
TEST(KrelPasswordExportList, OnlyTheTwoEntryPointsAreExported) {
    const std::set<std::string> expected = {"HV_KrelPW_Decryption", "HV_KrelPW_Encryption"};
    EXPECT_EQ(hv::testing::DefinedDynamicSymbols(HV_BINARY_DIR "/bin/libHV_KrelPassword.so"), expected);
}

} // namespace
