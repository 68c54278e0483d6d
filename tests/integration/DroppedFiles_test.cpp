// Files dropped on the program's desktop entry: the launcher hands them to the drop handler, which
// starts the real HV_Varnex with its list file. The program runs without a display and sends
// directly to the stand-in print server, so the server's spool shows exactly which files it opened.

#include "tests/comm/CommFixture.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DroppedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An installation of its own: launcher, handler, program, libraries and data files.
        program = tmp / "bin";
        fs::create_directories(program);
        const fs::path built = std::string(HV_BINARY_DIR) + "/bin";
        for (const auto& entry : fs::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            if ((name.rfind("lib", 0) == 0 && entry.path().extension() == ".so") || name == "VarnexDrop" ||
                name == "HV_Varnex")
                Place(entry.path(), name);
        }
        fs::copy_file(std::string(HV_SOURCE_DIR) + "/data/default.vxC", program / "default.vxC");
        for (const char* name : {"POptUI_PageInfo_Drop", "POptUI_PageInfo_Drop_W8"})
            fs::copy_file(std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop", program / name);
        fs::create_directories(tmp / "temp");
        fs::create_directories(tmp / "docs");
    }

    void Place(const fs::path& from, const std::string& name) {
        std::error_code error;
        fs::create_hard_link(from, program / name, error);
        if (error)
            fs::copy_file(from, program / name);
    }

    // The user settings file: the stand-in server as destination, sent directly.
    void WriteUserSettings(const std::string& address) {
        const fs::path folder = tmp / "data/Halvern/Tarnet/ZT-PW4410/70";
        fs::create_directories(folder);
        tmp.Write("data/Halvern/Tarnet/ZT-PW4410/70/HV_Varnex.vxC",
                  "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=Demo\nSwitch\nDIRECT=1\nORDER=1\n"
                  "Server0\nNAME=Demo\nADDRESS=" +
                      address + "\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n");
    }

    // Drops the files on the launcher and waits until the program it started has ended; what the
    // launcher and the program wrote on both their outputs.
    std::string Drop(const std::vector<std::string>& files) {
        std::vector<std::string> command = {"/usr/bin/env",
                                            "-u",
                                            "DISPLAY",
                                            "-u",
                                            "WAYLAND_DISPLAY",
                                            "-u",
                                            "QT_QPA_PLATFORM",
                                            "TMPDIR=" + tmp / "temp",
                                            "XDG_DATA_HOME=" + tmp / "data",
                                            "XDG_DOCUMENTS_DIR=" + tmp / "Documents",
                                            "/bin/sh",
                                            "-c",
                                            "exec \"$0\" \"$@\" 2>&1",
                                            (program / "VarnexDrop").string()};
        command.insert(command.end(), files.begin(), files.end());
        hv::testing::ChildProcess launcher(command);
        const std::string output = launcher.ReadAll(); // to its end: the program has ended as well
        EXPECT_EQ(launcher.Wait(), 0) << output;
        return output;
    }

    // The contents of the documents the server stored, sorted; each test document holds its own path.
    std::vector<std::string> StoredContents() const {
        std::vector<std::string> contents;
        for (const auto& job : fs::directory_iterator(tmp / "spool"))
            for (const auto& file : fs::directory_iterator(job.path()))
                if (file.path().filename() != "options.txt" && file.path().extension() != ".part")
                    contents.push_back(hv::testing::ReadBytes(file.path()));
        std::sort(contents.begin(), contents.end());
        return contents;
    }

    std::string Doc(const std::string& name) {
        fs::create_directories(fs::path(tmp / ("docs/" + name)).parent_path());
        const std::string path = tmp / ("docs/" + name);
        return tmp.Write("docs/" + name, "%!PS-Adobe-3.0\n% " + path + "\n");
    }

    hv::testing::TempFolder tmp;
    fs::path program;
};

TEST_F(DroppedFilesTest, ExactlyTheDroppedFilesAreSent) {
    struct Case {
        const char* what;
        std::vector<std::string> dropped; // below docs/
        std::vector<std::string> others;  // below docs/, not dropped
        std::vector<std::string> refused; // dropped, reported as not found
    };
    const Case cases[] = {
        {"one folder", {"a.ps", "b.ps"}, {"c.ps"}, {}},
        {"two sibling folders", {"x/a.ps", "y/b.ps"}, {"a.ps", "b.ps"}, {}},
        {"a folder and its subfolder", {"c.ps", "sub/d.ps"}, {"d.ps"}, {}},
        {"the same name in both folders", {"x/report.ps", "y/report.ps"}, {"report.ps"}, {}},
        {"a case twin", {"report.ps"}, {"REPORT.ps", "Report.PS"}, {}},
        {"a name with *", {"*.ps"}, {"a.ps", "b.ps"}, {}},
        {"a name with ?", {"a?.ps"}, {"ab.ps", "ac.ps"}, {}},
        {"a name code page 932 cannot hold", {"ok.ps"}, {"z.ps", "_.ps"}, {"\xF0\x9F\x98\x80.ps"}},
        {"a name with a backslash", {"ok.ps"}, {"b.ps"}, {"a\\b.ps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(tmp / "docs");
        fs::remove_all(tmp / "spool");
        fs::create_directories(tmp / "docs");
        fs::create_directories(tmp / "spool");
        hv::printserver::Options options;
        options.spool = tmp / "spool";
        auto server = hv::test::StartStandIn(options);
        ASSERT_TRUE(server);
        WriteUserSettings(server->GetOptions().address);

        std::vector<std::string> dropped, expected;
        for (const std::string& name : c.dropped) {
            dropped.push_back(Doc(name));
            expected.push_back(hv::testing::ReadBytes(dropped.back()));
        }
        for (const std::string& name : c.refused)
            dropped.push_back(Doc(name));
        for (const std::string& name : c.others)
            Doc(name);
        std::sort(expected.begin(), expected.end());

        const std::string output = Drop(dropped);
        server->Stop();
        EXPECT_EQ(StoredContents(), expected) << output;
        EXPECT_EQ(output.find("見つかりません") != std::string::npos, !c.refused.empty()) << output;
        EXPECT_TRUE(fs::is_empty(tmp / "temp")) << "the list file is gone";
    }
}

} // namespace
