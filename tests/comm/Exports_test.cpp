#include "comm/QuorilForm.h"
#include "comm/QuorilJob.h"
#include "tests/comm/CommFixture.h"

namespace hv::test {
namespace {

using Exports = CommTest;

TEST_F(Exports, JobIdsWrapAndSkipIdsStillKept) {
    StartServer();
    QuorilServer record = MakeServer(address_);
    hv::comm::SetJobIdCounter(0);
    WORD first = QuorilPrinterList(&record, kWindow);
    EXPECT_EQ(first, 1);
    MessageLog::Instance().WaitFinished(first);
    hv::comm::SetJobIdCounter(65534);
    WORD last = QuorilPrinterList(&record, kWindow);
    EXPECT_EQ(last, 65535);
    // Mended: after the wrap the counter gave 1 again while job 1 was still kept, hiding it.
    WORD wrapped = QuorilPrinterList(&record, kWindow);
    EXPECT_EQ(wrapped, 2);
    for (WORD id : {last, wrapped})
        EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 0);
    ASSERT_TRUE(FinalizeWithinBound());
    hv::comm::SetJobIdCounter(65535);
    WORD afterFinalize = QuorilPrinterList(&record, kWindow);
    EXPECT_EQ(afterFinalize, 1) << "with the map emptied, 1 follows 65535";
    MessageLog::Instance().WaitFinished(afterFinalize);
}

TEST_F(Exports, PrinterNamesAreCopiedWithTheirNuls) {
    StartServer({}, [](hv::printserver::Options& o) { o.printers = {"A", "B"}; });
    QuorilServer record = MakeServer(address_);
    WORD id = QuorilPrinterList(&record, kWindow);
    ASSERT_EQ(MessageLog::Instance().WaitFinished(id), 0);
    EXPECT_TRUE(MessageLog::Instance().Progress(id).empty()) << "printer lists post no progress";
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(QuorilGetPrinterList(id, buffer, 5), 1);
    EXPECT_EQ(std::string(buffer, 5), std::string("A\0B\0\0", 5));
    EXPECT_EQ(QuorilGetPrinterList(id, buffer, 4), 0);
    EXPECT_EQ(QuorilGetPrinterList(WORD(id + 100), buffer, 16), 0) << "unknown id";

    WORD upload = 0;
    ASSERT_EQ(Upload(Document(3), {"JOB_NAME=t"}, nullptr, &upload), 3) << "printer A is not ZT-PW4410-1";
    buffer[0] = 'x';
    EXPECT_EQ(QuorilGetPrinterList(upload, buffer, 16), 1);
    EXPECT_EQ(buffer[0], '\0') << "an upload's list is empty";
}

TEST_F(Exports, PrinterNamesWithEscapesAndFailures) {
    StartServer({}, [](hv::printserver::Options& o) { o.printers = {"srv/P\t1", "100%", ""}; });
    QuorilServer record = MakeServer(address_);
    WORD id = QuorilPrinterList(&record, kWindow);
    ASSERT_EQ(MessageLog::Instance().WaitFinished(id), 0);
    char buffer[64];
    ASSERT_EQ(QuorilGetPrinterList(id, buffer, sizeof buffer), 1);
    // A name with a control byte (here a TAB) is refused on arrival; the others come through.
    EXPECT_EQ(std::string(buffer, 7), std::string("100%\0\0\0", 7));
    EXPECT_EQ(QuorilCancel(60000), 0);

    for (const char* fault : {"QR_GETPRINTERLIST:status=500", "WEBPATH:status=404", "QR_GETPRINTERLIST:malformed"}) {
        StartServer({fault});
        QuorilServer other = MakeServer(address_);
        WORD failed = QuorilPrinterList(&other, kWindow);
        EXPECT_EQ(MessageLog::Instance().WaitFinished(failed), 1) << fault;
        EXPECT_EQ(QuorilGetPrinterList(failed, buffer, sizeof buffer), 1) << fault;
    }
}

TEST_F(Exports, APrinterListPastTheBoundFailsAndListsNothing) {
    // Symptom: the client kept every name a server sent, however many.
    StartServer({}, [](hv::printserver::Options& o) {
        o.printers.assign(hv::comm::kMaxPrinterListBytes / 1000 + 1, std::string(999, 'P'));
    });
    QuorilServer record = MakeServer(address_);
    WORD id = QuorilPrinterList(&record, kWindow);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(QuorilGetPrinterList(id, buffer, sizeof buffer), 1);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(Exports, FinalizeWaitsForARunningUpload) {
    // Its own stop is far beyond what this upload needs on a loaded machine (under the thread sanitizer
    // the upload alone took over a second of the default's 1.5 s).
    hv::comm::Limits().finalize = std::chrono::milliseconds(5000);
    StartServer({"QR_END:delay=300"});
    QuorilServer record = MakeServer(address_);
    int count = 0;
    WORD id = QuorilUpload(&record, nullptr, &count, Document(100).c_str(), kWindow);
    ASSERT_TRUE(FinalizeWithinBound());
    auto messages = MessageLog::Instance().Of(id);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().Kind(), 0u);
    EXPECT_EQ(messages.back().lParam, 0u);
    EXPECT_EQ(QuorilCancel(id), 0) << "the job is gone after the clean-up";
    EXPECT_TRUE(FinalizeWithinBound()); // nothing left: returns at once
}

TEST_F(Exports, FinalizeStopsAPrinterListOnATricklingServer) {
    // Symptom: a server sending a byte now and then kept the request alive past the idle timeout, and
    // QuorilFinalize waited for it at the program's exit.
    StartServer({"QR_GETPRINTERLIST:trickle=20"});
    QuorilServer record = MakeServer(address_);
    WORD id = QuorilPrinterList(&record, kWindow);
    ASSERT_TRUE(FinalizeWithinBound());
    auto messages = MessageLog::Instance().Of(id);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().Kind(), 0u);
    EXPECT_EQ(messages.back().lParam, 1u);
}

TEST_F(Exports, ACancelledPrinterListStopsWaitingOnItsServer) {
    // Symptom: the cancel of a printer list was only noted; its worker and connection waited on a slow
    // server until the program's exit.
    StartServer({"QR_GETPRINTERLIST:trickle=20"});
    QuorilServer record = MakeServer(address_);
    WORD id = QuorilPrinterList(&record, kWindow);
    server_->Log(); // the worker runs
    ASSERT_EQ(QuorilCancel(id), 1);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
    EXPECT_TRUE(FinalizeWithinBound());
}

TEST_F(Exports, NullOptionListIsAnEmptyList) {
    StartServer();
    QuorilServer record = MakeServer(address_);
    WORD id = QuorilUpload(&record, nullptr, nullptr, Document(1).c_str(), kWindow);
    ASSERT_EQ(MessageLog::Instance().WaitFinished(id), 0);
    const auto start = server_->Log().at(2);
    EXPECT_EQ(start.fields.size(), 8u); // protocol, command, client, setting, code page, printer, user, name
}

} // namespace
} // namespace hv::test

#include "platform/ui/window.h"

namespace hv::test {
namespace {

TEST_F(Exports, MessagesReachAWindowOfTheWindowLayer) {
    StartServer();
    hv::comm::SetPostFunction(nullptr); // the window layer's own PostMessage
    HWND window = CreateWindowEx(0, WC_STATIC, "w", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    QuorilServer record = MakeServer(address_);
    // QuorilFinalize only waits for the job here: on a loaded machine it must not stop it.
    hv::comm::Limits().finalize = std::chrono::duration_cast<std::chrono::milliseconds>(hv::testing::kWorkerBound) / 2;
    WORD id = QuorilUpload(&record, nullptr, nullptr, Document(5000).c_str(), window);
    ASSERT_TRUE(FinalizeWithinBound()); // every message is posted once the worker has ended
    const UINT message = RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");
    std::vector<std::pair<WPARAM, LPARAM>> got;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == message && msg.hwnd == window)
            got.emplace_back(msg.wParam, msg.lParam);
    const WPARAM progress = (WPARAM(id) << 16) | 1;
    EXPECT_EQ(got, (std::vector<std::pair<WPARAM, LPARAM>>{{progress, 4096}, {progress, 5000}, {WPARAM(id) << 16, 0}}));
    DestroyWindow(window);
    hv::ui::ResetWindowTableForTesting();
}

} // namespace
} // namespace hv::test
