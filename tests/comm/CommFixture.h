#pragma once
// Shared helpers of the communication tests: a stand-in print server on a loopback address of the
// test's own, the messages the library posts, and document files of given sizes.

#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilJob.h"
#include "comm/QuorilPlatform.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tools/printserver/PrintServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hv::test {

namespace fs = std::filesystem;
using hv::testing::ReadBytes;

struct Message {
    HWND window;
    unsigned wParam;
    std::uint32_t lParam;
    unsigned Id() const { return wParam >> 16; }
    unsigned Kind() const { return wParam & 0xFFFF; }
};

// Everything the library posts, in order; waits without polling, and at most hv::testing::kWorkerBound.
class MessageLog {
public:
    static MessageLog& Instance() {
        static MessageLog log;
        return log;
    }
    static BOOL Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != hv::comm::UploadMessage())
            return FALSE;
        const Message m{window, unsigned(wParam), std::uint32_t(lParam)};
        Instance().Add(m);
        std::function<void(const Message&)> onPost;
        {
            std::lock_guard<std::mutex> lock(Instance().mutex_);
            onPost = Instance().onPost_;
        }
        if (onPost)
            onPost(m);
        return TRUE;
    }
    // Called on the posting thread after each message is logged (a user acting on what the window shows).
    void SetOnPost(std::function<void(const Message&)> onPost) {
        std::lock_guard<std::mutex> lock(mutex_);
        onPost_ = std::move(onPost);
    }
    void Add(const Message& m) {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(m);
        changed_.notify_all();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.clear();
    }
    // The finished code of job id, waiting for it; -1 (and the test fails) when the job does not
    // finish within the bound.
    int WaitFinished(unsigned id) {
        std::unique_lock<std::mutex> lock(mutex_);
        int code = -1;
        const bool finished = changed_.wait_for(lock, hv::testing::kWorkerBound, [&] {
            for (const auto& m : messages_)
                if (m.Id() == id && m.Kind() == 0)
                    code = int(m.lParam);
            return code >= 0;
        });
        if (!finished)
            ADD_FAILURE() << "job " << id << " did not finish within " << hv::testing::kWorkerBound.count() << " ms";
        return code;
    }
    // Whether job id has posted count progress messages, waiting for them at most the bound.
    bool WaitProgress(unsigned id, std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, hv::testing::kWorkerBound, [&] {
            return std::size_t(std::count_if(messages_.begin(), messages_.end(),
                                             [&](const Message& m) { return m.Id() == id && m.Kind() == 1; })) >= count;
        });
    }
    std::vector<Message> Of(unsigned id) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Message> out;
        for (const auto& m : messages_)
            if (m.Id() == id)
                out.push_back(m);
        return out;
    }
    std::vector<std::uint32_t> Progress(unsigned id) {
        std::vector<std::uint32_t> values;
        for (const auto& m : Of(id))
            if (m.Kind() == 1)
                values.push_back(m.lParam);
        return values;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Message> messages_;
    std::function<void(const Message&)> onPost_;
};

inline HWND const kWindow = reinterpret_cast<HWND>(0x1234);

// Loopback address derived from the test's name, so that tests running side by side do not meet.
inline std::string AddressFor(std::uint32_t seed) {
    std::uint32_t h = seed % (250u * 250u * 250u);
    return "127." + std::to_string(1 + h / 62500) + "." + std::to_string(h / 250 % 250) + "." +
           std::to_string(2 + h % 250);
}

inline std::uint32_t NameSeed() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

inline std::unique_ptr<hv::printserver::PrintServer> StartStandIn(hv::printserver::Options options) {
    std::uint32_t seed = NameSeed();
    for (int attempt = 0; attempt < 50; ++attempt) {
        options.address = AddressFor(seed + std::uint32_t(attempt) * 7919u);
        auto server = std::make_unique<hv::printserver::PrintServer>(options);
        std::string error;
        if (server->Start(error))
            return server;
    }
    ADD_FAILURE() << "no free loopback address for the stand-in server";
    return nullptr;
}

// No two pieces of 2,048 bytes are alike: bytes sent from a wrong place show.
inline void WriteDocument(const fs::path& path, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string block(65536, '\0');
    for (std::size_t at = 0; at < size; at += block.size()) {
        const std::size_t n = std::min(size - at, block.size());
        for (std::size_t i = 0; i < n; ++i)
            block[i] = char(((at + i) * 31 + 7 + ((at + i) >> 11)) & 0xFF);
        out.write(block.data(), std::streamsize(n));
    }
}

inline QuorilServer MakeServer(const std::string& address, const std::string& printer = "ZT-PW4410-1") {
    QuorilServer server{};
    std::strncpy(server.serverAddress, address.c_str(), sizeof server.serverAddress - 1);
    std::strncpy(server.printerName, printer.c_str(), sizeof server.printerName - 1);
    return server;
}

// Job folders the server stored.
inline std::vector<fs::path> SpooledJobs(const fs::path& spool) {
    std::vector<fs::path> jobs;
    if (!fs::exists(spool))
        return jobs;
    for (const auto& e : fs::directory_iterator(spool))
        if (e.is_directory() && e.path().filename().string().rfind("job-", 0) == 0)
            jobs.push_back(e.path());
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

// QuorilFinalize waits for every worker; here a worker that hangs fails the test within the bound
// (and is left to itself) instead of holding it.
inline bool FinalizeWithinBound() {
    // Once given up, the waiting call still runs: a second one would wait for the same worker.
    static bool givenUp = false;
    if (givenUp)
        return false;
    hv::testing::TestThread finalize([] { QuorilFinalize(); });
    givenUp = !finalize.Join();
    EXPECT_FALSE(givenUp) << "QuorilFinalize still waits for a worker after " << hv::testing::kWorkerBound.count()
                          << " ms";
    return !givenUp;
}

class CommTest : public ::testing::Test {
protected:
    void SetUp() override {
        limits_ = hv::comm::Limits();
        hv::comm::SetPostFunction(&MessageLog::Post);
        MessageLog::Instance().Clear();
        folder_ = tmp_.Path();
        spool_ = folder_ / "spool";
    }
    void TearDown() override {
        FinalizeWithinBound();
        MessageLog::Instance().SetOnPost(nullptr);
        hv::comm::Limits() = limits_;
    }

    // Starts the stand-in with the given faults (and options changed by adjust).
    void StartServer(std::vector<std::string> faults = {},
                     std::function<void(hv::printserver::Options&)> adjust = nullptr) {
        hv::printserver::Options options;
        options.spool = spool_.string();
        options.data = (folder_ / "data").string();
        for (const auto& text : faults) {
            hv::printserver::Fault fault;
            std::string error;
            ASSERT_TRUE(hv::printserver::ParseFault(text, fault, error)) << error;
            options.faults.push_back(fault);
        }
        if (adjust)
            adjust(options);
        server_ = StartStandIn(options);
        ASSERT_TRUE(server_);
        address_ = server_->GetOptions().address;
    }

    fs::path Document(std::size_t size, const std::string& name = "doc.ps") {
        fs::path path = folder_ / name;
        WriteDocument(path, size);
        return path;
    }

    // Uploads and waits; the finished code.
    int Upload(const fs::path& document, const std::vector<std::string>& options = {"JOB_NAME=t"},
               QuorilServer* server = nullptr, WORD* idOut = nullptr) {
        QuorilServer record = server ? *server : MakeServer(address_);
        int count = int(options.size());
        WORD id = QuorilUpload(&record, options.data(), &count, document.c_str(), kWindow);
        EXPECT_NE(id, 0);
        if (idOut)
            *idOut = id;
        return MessageLog::Instance().WaitFinished(id);
    }

    hv::comm::JobLimits limits_;
    hv::testing::TempFolder tmp_;
    fs::path folder_;
    fs::path spool_;
    std::unique_ptr<hv::printserver::PrintServer> server_;
    std::string address_;
};

} // namespace hv::test
