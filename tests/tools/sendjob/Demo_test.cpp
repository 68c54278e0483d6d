// The demo as the README runs it: the stand-in server program and the sender program, as processes.

#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hv::testing::ChildProcess;
using hv::testing::ReadBytes;

const std::string kServer = HV_BINARY_DIR "/bin/printserver";

class Demo : public ::testing::Test {
protected:
    // The temporary folder also seeds the address, and the spool goes inside it.
    void SetUp() override { folder_ = tmp_.Path(); }
    // Starts the server on the first free address of a few; its address.
    std::string StartServer(const std::vector<std::string>& extra) {
        for (int n = 0; n < 20; ++n) {
            address_ = "127.77." + std::to_string(10 + std::hash<std::string>{}(folder_.string()) % 200) + "." +
                       std::to_string(2 + n);
            std::vector<std::string> args = {kServer, "--address", address_, "--spool", (folder_ / "spool").string()};
            args.insert(args.end(), extra.begin(), extra.end());
            server_ = std::make_unique<ChildProcess>(args);
            // The server prints one line once it listens, or exits when the address is taken.
            if (server_->ReadLine().value_or("").rfind("printserver: listening", 0) == 0)
                return address_;
            // The failed server is reaped before the next address is tried.
            server_->Wait();
            server_.reset();
        }
        // After 20 tries the answer is empty, and address_ keeps the last one tried.
        ADD_FAILURE() << "the server did not start";
        return {};
    }
    // Only a server that started is stopped here, and it must exit with 0.
    void TearDown() override {
        if (server_) {
            server_->Signal(SIGTERM);
            EXPECT_EQ(server_->Wait(), 0) << "the server ends cleanly on SIGTERM";
        }
    }
    // Uses address_, so StartServer must run first. ReadAll comes before Wait, so a sender with a
    // lot of output never blocks on a full pipe while the test waits for it.
    std::optional<int> Send(const std::string& document, std::string& output) {
        ChildProcess sender({HV_BINARY_DIR "/bin/sendjob", address_, document});
        output = sender.ReadAll();
        return sender.Wait();
    }

    hv::testing::TempFolder tmp_;
    fs::path folder_;
    std::string address_;
    std::unique_ptr<ChildProcess> server_;
};

TEST_F(Demo, SampleDocumentLandsInTheSpoolFolder) {
    StartServer({});
    std::string output;
    const std::string sample = HV_SOURCE_DIR "/data/samples/sample.ps";
    EXPECT_EQ(Send(sample, output), 0) << output;
    EXPECT_NE(output.find("finished"), std::string::npos) << output;
    // The test expects the server to name its first job job-0001.
    fs::path job = folder_ / "spool" / "job-0001";
    const std::string original = ReadBytes(sample);
    EXPECT_FALSE(original.empty());
    EXPECT_EQ(ReadBytes(job / "sample.ps"), original);
    const std::string text = ReadBytes(job / "options.txt");
    EXPECT_NE(text.find("OUT_DEVC=ZT-PW4410-1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("JOB_NAME=sample\n"), std::string::npos) << text;
}

TEST_F(Demo, FailureShowsInTheExitCode) {
    StartServer({"--fault", "QR_START:result=7"});
    std::string output;
    EXPECT_EQ(Send(HV_SOURCE_DIR "/data/samples/sample.ps", output), 1);
    EXPECT_NE(output.find("refused the job"), std::string::npos) << output;
    // A refused job must leave no job folder in the spool.
    EXPECT_FALSE(fs::exists(folder_ / "spool" / "job-0001"));
    // A document that does not exist also gives exit code 1.
    EXPECT_EQ(Send((folder_ / "missing.ps").string(), output), 1);
}

TEST_F(Demo, ServerRefusesBadArguments) {
    // Each set lacks an option or has a bad fault or port, and must end with exit code 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {HV_BINARY_DIR "/bin/printserver", "--address", "127.0.0.3"},
             {HV_BINARY_DIR "/bin/printserver", "--spool", "x", "--fault", "QR_NOPE:status=500"},
             {HV_BINARY_DIR "/bin/printserver", "--spool", "x", "--fault", "QR_END:status=abc"},
             {HV_BINARY_DIR "/bin/printserver", "--spool", "x", "--port", "70000"},
         }) {
        ChildProcess p(args);
        // Draining the output first keeps a server that writes a lot from blocking before it
        // exits.
        p.ReadAll();
        EXPECT_EQ(p.Wait(), 2) << args.back();
    }
}

TEST_F(Demo, ASecondServerOnATakenAddressIsRefused) {
    // With the address shared, the kernel split the client's connections between the two servers.
    const std::string address = StartServer({});
    ASSERT_FALSE(address.empty());
    ChildProcess second({kServer, "--address", address, "--spool", (folder_ / "second").string()});
    const std::optional<std::string> line = second.ReadLine();
    // *line is streamed only when the check fails, and it fails only when a line came.
    EXPECT_FALSE(line) << "the second server says: " << *line;
    // A second server that did start must be stopped, or Wait would run to its bound.
    if (line)
        second.Signal(SIGTERM);
    // Only exit code 1 is accepted for a refused address.
    EXPECT_EQ(second.Wait(), 1);
    std::string output;
    EXPECT_EQ(Send(HV_SOURCE_DIR "/data/samples/sample.ps", output), 0) << output;
    EXPECT_TRUE(fs::exists(folder_ / "spool" / "job-0001")) << "every request of the job reached the first server";
}

} // namespace
