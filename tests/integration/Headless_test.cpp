// HV_Varnex run as a process of its own without a display: what reaches the terminal and how a start
// that needs a user ends, and the exit status of a direct sending.

#include "tests/comm/CommFixture.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> WithoutDisplay(std::vector<std::string> arguments) {
    std::vector<std::string> command{"/usr/bin/env",
                                     "-u",
                                     "DISPLAY",
                                     "-u",
                                     "WAYLAND_DISPLAY",
                                     "-u",
                                     "QT_QPA_PLATFORM",
                                     "/bin/sh",
                                     "-c",
                                     "exec \"$0\" \"$@\" 2>&1",
                                     std::string(HV_BINARY_DIR) + "/bin/HV_Varnex"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// Symptoms: such a start ended in an abort (and a core dump of the settings read, the proxy login
// among them), and a file name's escape sequence reached the terminal raw.
TEST(Headless, AStartThatNeedsAUserEndsWithItsReasonAndPrintsNoControlBytes) {
    hv::testing::TempFolder tmp;
    const std::string missing = tmp / "\x1b]0;owned\x07\x1b[2Jgone.ps";
    hv::testing::ChildProcess program(WithoutDisplay({missing}));
    const std::string output = program.ReadAll();
    EXPECT_EQ(program.Wait(), 1) << output;
    EXPECT_NE(output.find("gone.ps が見つかりませんでした"), std::string::npos) << output;
    EXPECT_NE(output.find("HV_Varnex: "), std::string::npos) << output;
    EXPECT_NE(output.find("no display is available"), std::string::npos) << output;
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
    EXPECT_EQ(output.find('\x07'), std::string::npos) << output;
}

// Symptoms: a direct sending exited 0 when every job failed, or when a link named no file, so a script
// could not tell; a FIFO given as a document held the program for ever; and a server that reset the
// connection while a document's bytes went out ended the program with SIGPIPE, the next document unsent.
TEST(Headless, ADirectSendingExitsWithTwoWhenAnyDocumentWasNotSent) {
    struct Case {
        const char* what;
        std::vector<std::string> faults;
        std::vector<std::string> documents; // "fifo", "folder", "dangling.ps", "folderlink" and
                                            // "missing.ps" are made so; "big.ps" holds a whole chunk
        int status;
        std::vector<std::string> stored;
        const char* told; // a text on the terminal, or empty
    } cases[] = {
        {"every document sent", {}, {"a.ps", "b.ps"}, 0, {"a.ps", "b.ps"}, ""},
        {"every job fails", {"QR_START:result=1"}, {"a.ps", "b.ps"}, 2, {}, "サーバー異常が発生しました。"},
        {"the second job fails", {"QR_IMAGE#2:status=500"}, {"a.ps", "b.ps"}, 2, {"a.ps"}, ""},
        {"the server cannot be reached", {"WEBPATH:status=404"}, {"a.ps"}, 2, {}, "ネットワーク異常が発生しました。"},
        {"a reset while the first document goes out",
         {"QR_IMAGE#1:reset=300000"},
         {"big.ps", "a.ps"},
         2,
         {"a.ps"},
         "ネットワーク異常が発生しました。"},
        {"a name that matches no file", {}, {"missing.ps", "a.ps"}, 2, {"a.ps"}, "missing.ps が見つかりませんでした"},
        {"a FIFO", {}, {"fifo", "a.ps"}, 2, {"a.ps"}, "fifo は通常のファイルではないため読み込めません。"},
        {"a folder", {}, {"folder", "a.ps"}, 2, {"a.ps"}, "folder はフォルダです。印刷できません。"},
        // Links whose target is no file are dropped without a word, yet they were not sent.
        {"a dangling link", {}, {"dangling.ps", "a.ps"}, 2, {"a.ps"}, ""},
        {"a link to a folder", {}, {"folderlink", "a.ps"}, 2, {"a.ps"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hv::testing::TempFolder tmp;
        namespace fs = std::filesystem;
        fs::create_directories(tmp / "spool");
        hv::printserver::Options options;
        options.spool = tmp / "spool";
        // As over a network: the server's reset meets the program's send, not the reading of the reply.
        options.networkSegments = true;
        for (const std::string& text : c.faults) {
            hv::printserver::Fault fault;
            std::string error;
            ASSERT_TRUE(hv::printserver::ParseFault(text, fault, error)) << error;
            options.faults.push_back(fault);
        }
        auto server = hv::test::StartStandIn(options);
        ASSERT_TRUE(server);
        const std::string settings =
            tmp.Write("direct.vxC", "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=Demo\nSwitch\n"
                                    "DIRECT=1\nORDER=1\nServer0\nNAME=Demo\nADDRESS=" +
                                        server->GetOptions().address + "\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n");
        std::vector<std::string> arguments{"/Setting=" + settings};
        for (const std::string& name : c.documents) {
            const std::string path = tmp / name;
            if (name == "fifo")
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            else if (name == "folder")
                fs::create_directories(path);
            else if (name == "dangling.ps")
                fs::create_symlink(tmp / "gone.ps", path);
            else if (name == "folderlink") {
                fs::create_directories(tmp / "linked");
                fs::create_directory_symlink(tmp / "linked", path);
            } else if (name != "missing.ps")
                tmp.Write(name, "%!PS-Adobe-3.0\n" + std::string(name == "big.ps" ? 1024000 : 100, 'x'));
            arguments.push_back(path);
        }
        hv::testing::ChildProcess program(WithoutDisplay(arguments));
        const std::string output = program.ReadAll();
        EXPECT_EQ(program.Wait(), c.status) << output;
        if (*c.told) {
            EXPECT_NE(output.find(c.told), std::string::npos) << output;
        }
        std::vector<std::string> stored;
        for (const auto& job : fs::directory_iterator(tmp / "spool"))
            for (const auto& file : fs::directory_iterator(job.path()))
                if (file.path().filename() != "options.txt" && file.path().extension() != ".part")
                    stored.push_back(file.path().filename());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, c.stored);
    }
}

} // namespace
