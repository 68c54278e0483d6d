#pragma once
// Fixture helpers: temporary folders, records and data files.

#include "Spot/hvspot/SpotDataFile.h"
#include "Spot/hvspot/hvspot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace spottest {

namespace fs = std::filesystem;

inline const std::string kGhostscriptIcc = "/usr/share/color/icc/ghostscript/";

// A fresh folder below the build's test folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("HV_TEST_TMP");
        fs::path root = base ? fs::path(base) : fs::temp_directory_path();
        fs::create_directories(root);
        std::string pattern = (root / "hvspot-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    // With a trailing "/", as callers hand folders over.
    std::string Folder() const { return path_.string() + "/"; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

inline dataLabCMYK_Spot_t Record(const std::string& name, int group, int order, int kind = 0, float L = 50, float a = 0,
                                 float b = 0) {
    dataLabCMYK_Spot_t r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.name, name.c_str(), sizeof r.name - 1);
    r.L = L;
    r.a = a;
    r.b = b;
    r.C = 10;
    r.M = 20;
    r.Y = 30;
    r.K = 40;
    r.kind = kind;
    r.group = group;
    r.order = order;
    return r;
}

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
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
    return folder / (std::string(hvspot::kUserFolder) + "/" + name);
}

} // namespace spottest
