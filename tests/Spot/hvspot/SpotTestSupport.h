/*
 * Builds fixtures for the hvspot tests: Record makes one record holding Lab and CMYK values,
 * WriteRecords encodes a list of records into a data file, Names lists the records' names in
 * order, and UserFile gives a path inside the user folder of a temporary folder.
 */
#pragma once
// Fixture helpers: records and data files (folders and whole-file bytes from tests/support).

#include "Spot/hvspot/SpotDataFile.h"
#include "Spot/hvspot/hvspot.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace spottest {

namespace fs = std::filesystem;

inline const std::string kGhostscriptIcc = "/usr/share/color/icc/ghostscript/";

using hv::testing::ReadBytes;
using hv::testing::TempFolder;
using hv::testing::WriteBytes;

inline dataLabCMYK_Spot_t Record(const std::string& name, int group, int order, int kind = 0, float L = 50, float a = 0,
                                 float b = 0) {
    dataLabCMYK_Spot_t r;
    // Every byte is zeroed first, so padding and any field not set below are 0.
    std::memset(&r, 0, sizeof r);
    // At most size - 1 bytes are copied and the memset left the last byte zero, so the name is
    // always terminated; a longer name is cut.
    std::strncpy(r.name, name.c_str(), sizeof r.name - 1);
    r.L = L;
    r.a = a;
    r.b = b;
    // C, M, Y and K are fixed at 10, 20, 30 and 40 whatever the arguments are.
    r.C = 10;
    r.M = 20;
    r.Y = 30;
    r.K = 40;
    r.kind = kind;
    r.group = group;
    r.order = order;
    return r;
}

inline void WriteRecords(const std::string& path, const hvspot::SpotRecordList& records) {
    WriteBytes(path, hvspot::EncodeSpotData(records));
}

inline std::vector<std::string> Names(const hvspot::SpotRecordList& records) {
    std::vector<std::string> names;
    for (const auto& r : records)
        names.emplace_back(r.name);
    return names;
}

inline std::string UserFile(const TempFolder& folder, const char* name) {
    // The path is the folder joined with kUserFolder and then the name.
    return folder / (std::string(hvspot::kUserFolder) + "/" + name);
}

} // namespace spottest
