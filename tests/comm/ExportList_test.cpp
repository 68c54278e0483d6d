// The deliverable as its callers see it: the six entry points (two of them in two forms) under their
// type-decorated names, and nothing of the library's inside.

#include "tests/support/Process.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Symptom: about 160 internal functions, classes and library templates were visible beside the exports.
TEST(DiverizExportList, OnlyTheEntryPointsAreExported) {
    const std::set<std::string> expected = {
        "_Z12QuorilCancelt",
        "_Z12QuorilUploadPK12QuorilServerPKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPKiPKcP6HWND__",
        "_Z12QuorilUploadPK12QuorilServerPKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPKiPKcPFljlE",
        "_Z13QuorilJobSavePK12QuorilServerPKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPKiPKcP6HWND__Pc",
        "_Z14QuorilFinalizev",
        "_Z17QuorilPrinterListPK12QuorilServerP6HWND__",
        "_Z17QuorilPrinterListPK12QuorilServerPFljlE",
        "_Z20QuorilGetPrinterListtPci",
    };
    EXPECT_EQ(hv::testing::DefinedDynamicSymbols(HV_BINARY_DIR "/bin/libHVTSS_Diveriz.so"), expected);
}

} // namespace
