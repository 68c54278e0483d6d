// Servers that hold a job: a reply that trickles, a head that never ends, "100 Continue" for ever, a body
// that is never read. Every request has a deadline, a cancel gives the reply a short grace, QuorilFinalize
// returns in its time, and progress reaches the window before each wait. The limits are made short here.

#include "tests/comm/CommFixture.h"
#include "platform/ui/window.h"
#include "tests/support/Process.h"

#include <algorithm>
#include <atomic>

namespace hv::test {
namespace {

using namespace std::chrono_literals;
using ServerHold = CommTest;

// The faults that hold a reply; each ends a job only through a bound of the client.
const char* const kHoldingFaults[] = {"trickle=20", "headers=20", "continue=20", "stall"};

// Uploads the document and cancels the job at its first progress message; the job's id, once it has finished.
WORD UploadCancellingAtFirstProgress(const std::string& address, const fs::path& document) {
    // The job's only: its first message may come before its id is known here.
    std::atomic<bool> once{false};
    MessageLog::Instance().SetOnPost([&](const Message& m) {
        if (m.Kind() == 1 && !once.exchange(true))
            QuorilCancel(WORD(m.Id()));
    });
    QuorilServer record = MakeServer(address);
    std::vector<std::string> options = {"JOB_NAME=t"};
    int count = 1;
    const WORD id = QuorilUpload(&record, options.data(), &count, document.c_str(), kWindow);
    MessageLog::Instance().WaitFinished(id);
    MessageLog::Instance().SetOnPost(nullptr);
    return id;
}

// The commands the server took, in a fixed order: it records a request when it answers it or sees it cut
// off, which for a delayed reply or a chunk cut off while it was sent may come after the QR_CANCEL that
// followed it. Read once the server has stopped, when every request has ended.
std::vector<std::string> SortedCommands(const std::vector<hv::printserver::LogEntry>& log) {
    std::vector<std::string> commands;
    for (const auto& entry : log)
        commands.push_back(entry.command);
    std::sort(commands.begin(), commands.end());
    return commands;
}

TEST_F(ServerHold, EveryRequestHasADeadline) {
    // Symptom: a server that trickled its reply, never ended its head or answered "100 Continue" for ever
    // held the job for ever; one that never read held it until the 60 s idle timeout.
    // Long enough for the healthy requests before the held one on a loaded machine; the held reply goes
    // on for ever, so only the deadline ends it.
    hv::comm::Limits().request = 1500ms;
    for (const char* hold : kHoldingFaults) {
        for (const char* command : {"QR_ISSTART", "QR_IMAGE"}) {
            SCOPED_TRACE(std::string(command) + ":" + hold);
            StartServer({std::string(command) + "#1:" + hold});
            EXPECT_EQ(Upload(Document(5000)), 1);
            const std::string sequence = server_->CommandSequence();
            if (std::string(command) == "QR_IMAGE") {
                EXPECT_NE(sequence.find("QR_START"), std::string::npos) << sequence;
            }
            EXPECT_EQ(sequence.find("QR_END"), std::string::npos) << sequence;
            EXPECT_TRUE(SpooledJobs(spool_).empty());
            server_.reset();
        }
    }
}

TEST_F(ServerHold, FloodsAreRefusedByTheBoundsOfTheHead) {
    // Symptom: 4.3 GB of interim answers were read in 30 s. A head past its bound fails the request long
    // before any deadline (there is none here that a test could reach).
    hv::comm::Limits().request = 600s;
    for (const char* flood : {"QR_IMAGE#1:continue=0", "QR_IMAGE#1:headers=0", "QR_ISSTART#1:continue=0"}) {
        SCOPED_TRACE(flood);
        StartServer({flood});
        EXPECT_EQ(Upload(Document(5000)), 1);
        server_.reset();
    }
}

TEST_F(ServerHold, ACancelDuringAReplyWaitGivesTheReplyAGrace) {
    // A healthy server's slow answer is still read, then the job ends with QR_CANCEL; a server that holds
    // the reply is given up after the grace, and the QR_CANCEL still goes out. The server's limits are far
    // beyond the test's bound: only the cancel can end these jobs.
    hv::comm::Limits().request = 600s;
    hv::comm::Limits().idle = 600s;
    struct Case {
        std::string fault;
        std::chrono::milliseconds grace;
    };
    std::vector<Case> cases = {{"QR_IMAGE#1:delay=300", 5000ms}};
    for (const char* hold : kHoldingFaults)
        cases.push_back({std::string("QR_IMAGE#1:") + hold, 300ms});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        hv::comm::Limits().cancelGrace = c.grace;
        StartServer({c.fault});
        const WORD id = UploadCancellingAtFirstProgress(address_, Document(2 * 1024000));
        EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
        server_->Stop();
        EXPECT_EQ(SortedCommands(server_->Log()),
                  (std::vector<std::string>{"QR_CANCEL", "QR_IMAGE", "QR_ISSTART", "QR_START", "WEBPATH"}))
            << server_->CommandSequence();
        EXPECT_TRUE(SpooledJobs(spool_).empty());
        server_.reset();
    }
}

TEST_F(ServerHold, ACancelledSessionIsCancelledOnTheServerWithinGracesOfItsOwn) {
    // Symptoms: a QR_START that a cancel's grace cut off was followed by nothing, though the server may
    // have opened the session; a cancel followed at once by QuorilFinalize (a direct sending ends so) sent
    // no QR_CANCEL when the awaited reply came late, since the stop of QuorilFinalize also stopped it.
    // The server's delays end well after the grace (which begins before the server has the request), and
    // the limits of the requests are far beyond the test's bound: only the cancel's grace can end the waits.
    hv::comm::Limits().request = 600s;
    hv::comm::Limits().idle = 600s;
    hv::comm::Limits().cancelGrace = 800ms;
    // QuorilFinalize's stop would come at 300 ms, long before the grace ends.
    hv::comm::Limits().finalize = 400ms;
    // The moments of a cancel. The server is reached by a name whose every look-up is counted: each request
    // has a connection of its own, and the job's third is QR_START's, so the cancel follows its start
    // however long the requests before it took.
    enum class When { WhileStarting, AtFirstProgress };
    struct Moment {
        std::mutex mutex;
        std::condition_variable reached;
        int lookups = 0;
        bool progressed = false;
    };
    struct Case {
        std::string fault;
        When cancel;
        bool finalize; // QuorilFinalize right after the cancel
        std::vector<std::string> commands;
        const char* session; // X_SESSION of the QR_CANCEL: 0 when no reply of QR_START came
    };
    const std::vector<std::string> starting = {"WEBPATH", "QR_ISSTART", "QR_START", "QR_CANCEL"};
    const std::vector<std::string> sending = {"WEBPATH", "QR_ISSTART", "QR_START", "QR_IMAGE", "QR_CANCEL"};
    const Case cases[] = {
        {"QR_START#1:delay=1200", When::WhileStarting, false, starting, "0"},
        {"QR_START#1:stall", When::WhileStarting, false, starting, "0"},
        {"QR_START#1:delay=1200", When::WhileStarting, true, starting, "0"},
        {"QR_START#1:delay=400", When::WhileStarting, true, starting, "1"},
        {"QR_IMAGE#1:delay=1200", When::AtFirstProgress, true, sending, "1"},
        {"QR_IMAGE#1:stall", When::AtFirstProgress, true, sending, "1"},
    };
    struct LookupReset {
        ~LookupReset() { hv::net::SetNameLookupForTests(nullptr); }
    } lookupReset;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault + (c.finalize ? " and QuorilFinalize" : ""));
        StartServer({c.fault});
        // Shared with the job's worker and its look-ups, which may still report after this round.
        auto moment = std::make_shared<Moment>();
        hv::net::SetNameLookupForTests([moment, address = address_](const std::string&) -> std::vector<std::string> {
            std::lock_guard<std::mutex> lock(moment->mutex);
            ++moment->lookups;
            moment->reached.notify_all();
            return {address};
        });
        MessageLog::Instance().SetOnPost([moment](const Message& m) {
            std::lock_guard<std::mutex> lock(moment->mutex);
            moment->progressed = moment->progressed || m.Kind() == 1;
            moment->reached.notify_all();
        });
        QuorilServer record = MakeServer("cancel.print.test");
        std::vector<std::string> options = {"JOB_NAME=t"};
        int count = 1;
        const WORD id = QuorilUpload(&record, options.data(), &count, Document(5000).c_str(), kWindow);
        {
            std::unique_lock<std::mutex> lock(moment->mutex);
            ASSERT_TRUE(moment->reached.wait_for(lock, hv::testing::kWorkerBound, [&] {
                return c.cancel == When::WhileStarting ? moment->lookups >= 3 : moment->progressed;
            }));
        }
        ASSERT_EQ(QuorilCancel(id), 1);
        if (c.finalize) {
            ASSERT_TRUE(FinalizeWithinBound());
        }
        EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
        MessageLog::Instance().SetOnPost(nullptr);
        server_->Stop();
        const auto log = server_->Log();
        std::vector<std::string> expected = c.commands;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedCommands(log), expected) << server_->CommandSequence();
        for (const auto& entry : log) {
            if (entry.command == "QR_CANCEL") {
                EXPECT_EQ(entry.Field("X_SESSION"), c.session);
            }
        }
        EXPECT_TRUE(SpooledJobs(spool_).empty());
        server_.reset();
    }
}

TEST_F(ServerHold, TheQrCancelOfACancelledJobHasAGraceOfItsOwn) {
    // Symptom: the QR_CANCEL got a grace of its own only when the awaited reply had spent the cancel's
    // whole grace; a reply that came just in time left it the rest, too little for the server's answer.
    hv::comm::Limits().request = 600s;
    hv::comm::Limits().idle = 600s;
    hv::comm::Limits().cancelGrace = 1500ms;
    // The chunk's reply comes some 1.2 s after the cancel and leaves about 0.3 s of the grace; the server
    // answers the QR_CANCEL after 0.8 s, well within a grace of its own.
    StartServer({"QR_IMAGE#1:delay=1200", "QR_CANCEL#1:delay=800"});
    const WORD id = UploadCancellingAtFirstProgress(address_, Document(5000));
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
    // The server logs a command as it answers it: the job ended only once its QR_CANCEL was answered.
    const auto log = server_->Log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) {
        return e.command == "QR_CANCEL" && e.status == 200;
    })) << server_->CommandSequence();
}

TEST_F(ServerHold, AWorkerStoppedByTheCancelFindsTheJobCancelled) {
    // Symptom: QuorilCancel armed the cancel's deadline before it marked the job cancelled; a worker whose
    // request that deadline stopped in between took the stop for a failure of its own and left the
    // session open on the server (no QR_CANCEL). The cancel pauses here between its two steps: when the
    // deadline already holds then, the worker is let run to its end before the cancel goes on.
    hv::comm::Limits().request = 600s;
    hv::comm::Limits().idle = 600s;
    hv::comm::Limits().cancelGrace = 0ms; // a deadline that is armed is due at once
    StartServer({"QR_IMAGE#1:stall"});
    struct Moment {
        std::mutex mutex;
        std::condition_variable reached;
        bool progressed = false;
    };
    auto moment = std::make_shared<Moment>();
    MessageLog::Instance().SetOnPost([moment](const Message& m) {
        std::lock_guard<std::mutex> lock(moment->mutex);
        moment->progressed = moment->progressed || m.Kind() == 1;
        moment->reached.notify_all();
    });
    QuorilServer record = MakeServer(address_);
    int count = 0;
    const WORD id = QuorilUpload(&record, nullptr, &count, Document(5000).c_str(), kWindow);
    {
        std::unique_lock<std::mutex> lock(moment->mutex);
        ASSERT_TRUE(moment->reached.wait_for(lock, hv::testing::kWorkerBound, [&] { return moment->progressed; }));
    }
    bool paused = false;
    hv::comm::SetCancelStepHookForTests([&paused](hv::comm::QuorilJob& job) {
        paused = true;
        if (job.cancelDeadline->Due())
            MessageLog::Instance().WaitFinished(job.id);
        // The deadline armed after this step releases the stalled reply and gives the QR_CANCEL its time.
        hv::comm::Limits().cancelGrace = 300ms;
    });
    EXPECT_EQ(QuorilCancel(id), 1);
    hv::comm::SetCancelStepHookForTests(nullptr);
    EXPECT_TRUE(paused);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
    MessageLog::Instance().SetOnPost(nullptr);
    server_->Stop();
    EXPECT_EQ(SortedCommands(server_->Log()),
              (std::vector<std::string>{"QR_CANCEL", "QR_IMAGE", "QR_ISSTART", "QR_START", "WEBPATH"}))
        << server_->CommandSequence();
}

TEST_F(ServerHold, ACancelThatTheProgramEndsRightAfterStillReachesTheServer) {
    // Symptom: QuorilFinalize returned before a cancelled upload had sent its QR_CANCEL, and the program,
    // which ends right then, took the worker with it. Here a process of its own cancels at the first
    // progress, calls QuorilFinalize and exits the moment it returns; the server's delays are far beyond
    // the cancel's grace, and QuorilFinalize's own time is shorter than that grace.
    const std::string child = HV_BINARY_DIR "/bin/comm_finalize_child";
    for (const char* fault : {"QR_IMAGE#1:delay=1500", "QR_IMAGE#1:stall"}) {
        SCOPED_TRACE(fault);
        StartServer({fault});
        hv::testing::ChildProcess process({child, address_, Document(5000).string(), "500", "300"});
        EXPECT_EQ(process.ReadLine(), std::optional<std::string>("finalized"));
        EXPECT_EQ(process.Wait(), std::optional<int>(0));
        server_->Stop();
        const auto log = server_->Log();
        EXPECT_EQ(SortedCommands(log),
                  (std::vector<std::string>{"QR_CANCEL", "QR_IMAGE", "QR_ISSTART", "QR_START", "WEBPATH"}))
            << server_->CommandSequence();
        for (const auto& entry : log) {
            if (entry.command == "QR_CANCEL") {
                EXPECT_EQ(entry.Field("X_SESSION"), "1");
            }
        }
        server_.reset();
    }
}

TEST_F(ServerHold, AWorkerThatFinalizeLeavesSendsNothingMore) {
    // Symptoms: a cancelled upload held in a file system that did not answer came back seconds after
    // QuorilFinalize had returned, and sent QR_CANCEL from a thread that outlived the library's end; the
    // record of such a worker was never freed. The worker is held here in its first progress report (handed
    // over while the server takes its time with the first chunk's reply), past every bound of
    // QuorilFinalize, and let go once QuorilFinalize has returned.
    hv::comm::Limits().request = 600s;
    hv::comm::Limits().idle = 600s;
    hv::comm::Limits().cancelGrace = 200ms;
    hv::comm::Limits().finalize = 200ms;
    StartServer({"QR_IMAGE#1:delay=400"});
    struct Hold {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    auto hold = std::make_shared<Hold>(); // the worker may outlive a failed test
    MessageLog::Instance().SetOnPost([hold](const Message& m) {
        std::unique_lock<std::mutex> lock(hold->mutex);
        if (m.Kind() != 1 || hold->entered)
            return;
        hold->entered = true;
        hold->changed.notify_all();
        lock.unlock();
        QuorilCancel(WORD(m.Id()));
        lock.lock();
        hold->changed.wait_for(lock, hv::testing::kWorkerBound, [&] { return hold->released; });
    });
    QuorilServer record = MakeServer(address_);
    int count = 0;
    const WORD id = QuorilUpload(&record, nullptr, &count, Document(2 * 1024000).c_str(), kWindow);
    {
        std::unique_lock<std::mutex> lock(hold->mutex);
        ASSERT_TRUE(hold->changed.wait_for(lock, hv::testing::kWorkerBound, [&] { return hold->entered; }));
    }
    // Once the worker's requests have ended, only its record holds the job's stop.
    std::weak_ptr<hv::net::AbortSignal> recordsStop;
    {
        std::lock_guard<std::mutex> lock(hv::comm::JobsMutex());
        recordsStop = hv::comm::Jobs().at(id)->stop;
    }
    ASSERT_TRUE(FinalizeWithinBound());
    {
        std::lock_guard<std::mutex> lock(hold->mutex);
        hold->released = true;
        hold->changed.notify_all();
    }
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
    hv::testing::TestThread workersEnded([] { hv::ui::WaitForWorkers(); });
    ASSERT_TRUE(workersEnded.Join());
    EXPECT_TRUE(recordsStop.expired()) << "the worker QuorilFinalize left did not free its record when it returned";
    MessageLog::Instance().SetOnPost(nullptr);
    server_->Stop();
    // The chunk begun before QuorilFinalize is cut off; nothing follows it.
    EXPECT_EQ(SortedCommands(server_->Log()),
              (std::vector<std::string>{"QR_IMAGE", "QR_ISSTART", "QR_START", "WEBPATH"}))
        << server_->CommandSequence();
    EXPECT_TRUE(SpooledJobs(spool_).empty());
}

TEST_F(ServerHold, ProgressReachesTheWindowWhileTheServerTakesItsTime) {
    // Symptom: the blocks of a chunk were posted only when the next piece was sent, so a window heard
    // nothing while the server answered, and a cancel pressed at the first progress message went out
    // after the next chunk had begun (QR_IMAGE QR_IMAGE QR_CANCEL). Here no interval between posts comes
    // round while the test runs, so the window hears of blocks only where a request waits on the server;
    // the server holds the first chunk's reply until the window has heard of every block of that chunk.
    hv::comm::Limits().progressInterval = 600s;
    StartServer({"QR_IMAGE#1:hold"});
    std::atomic<bool> once{false};
    MessageLog::Instance().SetOnPost([&](const Message& m) {
        if (m.Kind() == 1 && !once.exchange(true))
            QuorilCancel(WORD(m.Id()));
    });
    QuorilServer record = MakeServer(address_);
    int count = 0;
    const WORD id = QuorilUpload(&record, nullptr, &count, Document(3 * 1024000).c_str(), kWindow);
    const bool heard = MessageLog::Instance().WaitProgress(id, 250);
    server_->Release();
    EXPECT_TRUE(heard) << "the chunk's blocks did not reach the window while the server held its reply";
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
    MessageLog::Instance().SetOnPost(nullptr);
    EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL");
    const auto progress = MessageLog::Instance().Progress(id);
    ASSERT_EQ(progress.size(), 250u) << "one message per block of the chunk sent";
    for (std::size_t i = 0; i < progress.size(); ++i)
        ASSERT_EQ(progress[i], ((i + 1) * 4096) >> 10 | 0x80000000u) << i;
}

TEST_F(ServerHold, FinalizeReturnsInItsTimeWhateverTheServerDoes) {
    // Symptom: QuorilFinalize at the program's exit never returned while a request waited on such a
    // server. The server's limits are far beyond the test's bound: only QuorilFinalize's own can end them.
    hv::comm::Limits().request = 600s;
    hv::comm::Limits().idle = 600s;
    hv::comm::Limits().finalize = 600ms;
    for (const char* hold : kHoldingFaults) {
        SCOPED_TRACE(hold);
        StartServer({std::string("QR_IMAGE#1:") + hold});
        // Shared with the job's worker: on a loaded machine QuorilFinalize may leave it, and it reports later.
        struct Sending {
            std::mutex mutex;
            std::condition_variable progress;
            bool progressed = false;
        };
        auto sending = std::make_shared<Sending>();
        MessageLog::Instance().SetOnPost([sending](const Message& m) {
            std::lock_guard<std::mutex> lock(sending->mutex);
            sending->progressed = sending->progressed || m.Kind() == 1;
            sending->progress.notify_all();
        });
        QuorilServer record = MakeServer(address_);
        int count = 0;
        WORD id = QuorilUpload(&record, nullptr, &count, Document(1024000).c_str(), kWindow);
        {
            std::unique_lock<std::mutex> lock(sending->mutex);
            ASSERT_TRUE(
                sending->progress.wait_for(lock, hv::testing::kWorkerBound, [&] { return sending->progressed; }));
        }
        ASSERT_TRUE(FinalizeWithinBound());
        MessageLog::Instance().SetOnPost(nullptr);
        auto messages = MessageLog::Instance().Of(id);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().Kind(), 0u);
        EXPECT_EQ(messages.back().lParam, 1u);
        server_.reset();
    }
}

TEST_F(ServerHold, ACancelDoesNotWaitForANameLookUp) {
    // Symptom: with a 30 s look-up, a job cancelled at 1 s returned at 30 s. The look-up of one name here
    // blocks until the test releases it; any other name resolves to the stand-in's address.
    StartServer();
    struct Held {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    auto held = std::make_shared<Held>(); // the look-up outlives the cancelled job, and may outlive the test
    hv::net::SetNameLookupForTests([held, address = address_](const std::string& host) -> std::vector<std::string> {
        if (host != "held.print.test")
            return {address};
        std::unique_lock<std::mutex> lock(held->mutex);
        held->entered = true;
        held->changed.notify_all();
        held->changed.wait_for(lock, hv::testing::kWorkerBound, [&] { return held->released; });
        return {};
    });
    QuorilServer named = MakeServer("quick.print.test");
    EXPECT_EQ(Upload(Document(5000), {"JOB_NAME=t"}, &named), 0) << "a name is looked up and connected";
    hv::comm::Limits().cancelGrace = 0ms;
    QuorilServer record = MakeServer("held.print.test");
    int count = 0;
    WORD id = QuorilUpload(&record, nullptr, &count, Document(5000).c_str(), kWindow);
    {
        std::unique_lock<std::mutex> lock(held->mutex);
        ASSERT_TRUE(held->changed.wait_for(lock, hv::testing::kWorkerBound, [&] { return held->entered; }));
    }
    ASSERT_EQ(QuorilCancel(id), 1);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1) << "finished while the look-up still runs";
    {
        std::lock_guard<std::mutex> lock(held->mutex);
        EXPECT_FALSE(held->released);
        held->released = true;
        held->changed.notify_all();
    }
    hv::net::SetNameLookupForTests(nullptr);
}

} // namespace
} // namespace hv::test
