#include "comm/CDropUpLoad.h"
#include "comm/QuorilForm.h"
#include "tests/comm/CommFixture.h"

#include <signal.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace hv::test {
namespace {

using UploadJob = CommTest;

// The document's bytes go from the file's pages in the kernel; where its file system cannot do that,
// they are read into a buffer and sent from there. From failFrom on, the kernel's send fails with
// failWith: EINVAL as where it cannot send, EIO as a file that cannot be read.
std::atomic<std::int64_t> g_failFrom{0};
std::atomic<int> g_failWith{EINVAL};

long FailingFileSend(int socket, int fd, std::int64_t* offset, std::size_t count) {
    if (*offset >= g_failFrom.load()) {
        errno = g_failWith.load();
        return -1;
    }
    off_t at = off_t(*offset);
    const ssize_t n = ::sendfile(socket, fd, &at, count);
    *offset = at;
    return long(n);
}

struct SendWay {
    const char* what;
    std::int64_t failFrom; // -1: the kernel sends every byte
    int failWith;
};
const SendWay kSendWays[] = {
    {"from the kernel", -1, 0},
    {"through a buffer", 0, EINVAL},
    {"through a buffer from the second chunk", 1024000, EINVAL},
};

class SendWayScope {
public:
    explicit SendWayScope(const SendWay& way) {
        g_failFrom = way.failFrom;
        g_failWith = way.failWith;
        hv::net::SetFileSendForTests(way.failFrom >= 0 ? &FailingFileSend : nullptr);
    }
    ~SendWayScope() { hv::net::SetFileSendForTests(nullptr); }
};

// The progress of a whole document: one value per block of each chunk, the last block of the document
// short (chunks are whole blocks).
std::vector<std::uint32_t> BlockProgress(std::size_t size) {
    std::vector<std::uint32_t> values;
    for (std::size_t done = 4096; done < size; done += 4096)
        values.push_back(std::uint32_t(done));
    if (size > 0)
        values.push_back(std::uint32_t(size));
    return values;
}

TEST_F(UploadJob, ServerScriptsGiveRequestSequenceAndResult) {
    const std::string happy = "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_IMAGE QR_END";
    struct Case {
        const char* what;
        std::vector<std::string> faults;
        std::string printer;
        std::string sequence;
        int code;
    } cases[] = {
        {"all well", {}, "", happy, 0},
        {"web path file missing", {"WEBPATH:status=404"}, "", "WEBPATH", 1},
        {"first line carries another key", {"WEBPATH:body=OTHER=1\\r\\nCGI_PATH=/cgi-bin/\\r\\n"}, "", "WEBPATH", 1},
        {"printer refused with 2", {"QR_ISSTART:result=2"}, "", "WEBPATH QR_ISSTART", 3},
        {"printer refused with 3", {"QR_ISSTART:result=3"}, "", "WEBPATH QR_ISSTART", 3},
        {"printer unknown to the server", {}, "NoSuchPrinter", "WEBPATH QR_ISSTART", 3},
        {"printer check fails otherwise", {"QR_ISSTART:result=1"}, "", "WEBPATH QR_ISSTART", 1},
        {"printer check answers 500", {"QR_ISSTART:status=500"}, "", "WEBPATH QR_ISSTART", 1},
        {"printer check reply is no HTTP", {"QR_ISSTART:malformed"}, "", "WEBPATH QR_ISSTART", 1},
        // Mended: the second request of a connection read freed memory when its reply started with a
        // folded header line.
        {"printer check reply starts with a folded header", {"QR_ISSTART:folded"}, "", "WEBPATH QR_ISSTART", 1},
        {"status line only counts as success", {"QR_ISSTART:body=Y_STATUS=3\\r\\n"}, "", happy, 0},
        {"a result that is no number counts as 0", {"QR_ISSTART:body=Y_RESULT=x1\\r\\n"}, "", happy, 0},
        {"result 0 with status 500 fails",
         {"QR_ISSTART:status=500,body=Y_RESULT=0\\r\\n"},
         "",
         "WEBPATH QR_ISSTART",
         1},
        {"session start refused", {"QR_START:result=7"}, "", "WEBPATH QR_ISSTART QR_START", 2},
        {"session start answers 503", {"QR_START:status=503"}, "", "WEBPATH QR_ISSTART QR_START", 1},
        {"session start connection cut", {"QR_START:cut=0"}, "", "WEBPATH QR_ISSTART QR_START", 1},
        {"chunk refused", {"QR_IMAGE:result=7"}, "", "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL", 2},
        {"second chunk refused",
         {"QR_IMAGE#2:result=4"},
         "",
         "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_IMAGE QR_CANCEL",
         2},
        {"chunk answers 500", {"QR_IMAGE:status=500"}, "", "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL", 1},
        {"chunk cut mid-body", {"QR_IMAGE:cut=5000"}, "", "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL", 1},
        {"chunk reply is no HTTP", {"QR_IMAGE:malformed"}, "", "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL", 1},
        // Mended: an end of session the server did not accept was reported as a finished job.
        {"session end answers 500", {"QR_END:status=500"}, "", happy, 1},
        {"session end cut", {"QR_END:cut=0"}, "", happy, 1},
        {"cancel failing changes nothing",
         {"QR_IMAGE:result=7", "QR_CANCEL:status=500"},
         "",
         "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL",
         2},
    };
    fs::path document = Document(1024001);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartServer(c.faults);
        QuorilServer record = MakeServer(address_, c.printer.empty() ? "ZT-PW4410-1" : c.printer);
        EXPECT_EQ(Upload(document, {"JOB_NAME=t"}, &record), c.code);
        EXPECT_EQ(server_->CommandSequence(), c.sequence);
        auto jobs = SpooledJobs(spool_);
        if (c.code == 0) {
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_TRUE(ReadBytes(jobs[0] / "doc.ps") == ReadBytes(document));
        } else if (std::string(c.what).rfind("session end", 0) != 0) {
            EXPECT_TRUE(jobs.empty());
        }
        server_.reset();
        fs::remove_all(spool_);
    }
}

TEST_F(UploadJob, ChunksOfTheDocument) {
    struct Case {
        std::size_t size;
        std::vector<std::pair<long long, long long>> chunks; // position, size
    } cases[] = {
        {0, {}},
        {1, {{0, 1}}},
        {1024000, {{0, 1024000}}},
        {1024001, {{0, 1024000}, {1024000, 1}}},
        {2048001, {{0, 1024000}, {1024000, 1024000}, {2048000, 1}}},
    };
    StartServer();
    for (const SendWay& way : kSendWays) {
        SCOPED_TRACE(way.what);
        SendWayScope scope(way);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.size);
            fs::path document = Document(c.size, "doc" + std::to_string(c.size) + ".ps");
            std::size_t before = server_->Log().size();
            WORD id = 0;
            ASSERT_EQ(Upload(document, {"JOB_NAME=t"}, nullptr, &id), 0);
            std::vector<std::pair<long long, long long>> chunks;
            const auto log = server_->Log();
            for (std::size_t i = before; i < log.size(); ++i) {
                const auto& e = log[i];
                if (e.command != "QR_IMAGE")
                    continue;
                chunks.emplace_back(std::stoll(e.Field("X_FILEPOS")), std::stoll(e.Field("X_FILESIZE")));
                EXPECT_EQ(e.dataBytes, chunks.back().second);
            }
            EXPECT_EQ(chunks, c.chunks);
            auto jobs = SpooledJobs(spool_);
            ASSERT_FALSE(jobs.empty());
            EXPECT_TRUE(ReadBytes(jobs.back() / document.filename()) == ReadBytes(document));
            EXPECT_EQ(MessageLog::Instance().Progress(id), BlockProgress(c.size));
        }
    }
}

std::vector<std::uint32_t> g_progress;
std::atomic<int> g_finished{-1};
std::function<void(std::uint32_t)> g_onProgress;

long Notify(unsigned int wParam, long lParam) {
    if ((wParam & 0xFFFF) == 1) {
        g_progress.push_back(std::uint32_t(lParam));
        if (g_onProgress)
            g_onProgress(std::uint32_t(lParam));
    } else {
        MessageLog::Instance().Add({nullptr, wParam, std::uint32_t(lParam)});
    }
    return 0;
}

// Uploads through the notify function; the finished code.
int UploadWithCallback(const QuorilServer& record, const fs::path& document, WORD* idOut = nullptr) {
    g_progress.clear();
    std::vector<std::string> options = {"JOB_NAME=t"};
    int count = 1;
    CDropUpLoad upload;
    WORD id = upload.StartWithCallback(&record, options.data(), &count, document.c_str(), &Notify);
    if (idOut)
        *idOut = id;
    return MessageLog::Instance().WaitFinished(id);
}

TEST_F(UploadJob, ProgressCountsBlocksOfTheDocument) {
    StartServer();
    // Through the notify function: plain bytes, one value per block.
    ASSERT_EQ(UploadWithCallback(MakeServer(address_), Document(10000)), 0);
    EXPECT_EQ(g_progress, (std::vector<std::uint32_t>{4096, 8192, 10000}));
    ASSERT_EQ(UploadWithCallback(MakeServer(address_), Document(2097152, "big.ps")), 0);
    EXPECT_EQ(g_progress.back(), 2097152u) << "the notify function always gets plain bytes";
    // However the bytes are read and sent, every block of every chunk reports once, in order.
    ASSERT_EQ(UploadWithCallback(MakeServer(address_), Document(2048001, "chunks.ps")), 0);
    std::vector<std::uint32_t> blocks;
    for (std::uint32_t done = 4096; done <= 2048000; done += 4096)
        blocks.push_back(done);
    blocks.push_back(2048001);
    EXPECT_EQ(g_progress, blocks);
    ASSERT_EQ(UploadWithCallback(MakeServer(address_), Document(0, "empty.ps")), 0);
    EXPECT_TRUE(g_progress.empty());

    // Posted to the window: kilobytes with the top bit from 2 MiB on.
    struct Case {
        std::size_t size;
        std::uint32_t first, last;
        std::size_t count;
    } cases[] = {
        {2097151, 4096, 2097151, 512},
        {2097152, 4u | 0x80000000u, 2048u | 0x80000000u, 512},
    };
    for (const auto& c : cases) {
        WORD id = 0;
        ASSERT_EQ(Upload(Document(c.size, "p" + std::to_string(c.size)), {"JOB_NAME=t"}, nullptr, &id), 0);
        auto values = MessageLog::Instance().Progress(id);
        ASSERT_EQ(values.size(), c.count);
        EXPECT_EQ(values.front(), c.first);
        EXPECT_EQ(values.back(), c.last);
        EXPECT_EQ(MessageLog::Instance().Of(id).back().Kind(), 0u) << "finished comes last";
    }
}

TEST_F(UploadJob, CancelPoints) {
    // The first QR_START is held long enough that the cancel below is signalled while it is pending,
    // however busy the machine, and the cancel's grace is far longer than that.
    hv::comm::Limits().cancelGrace = std::chrono::milliseconds(hv::testing::kWorkerBound);
    StartServer({"QR_START#1:delay=2000"});
    fs::path document = Document(1024001);
    // Signalled before QR_START has returned: QR_CANCEL right after it, no chunk.
    {
        QuorilServer record = MakeServer(address_);
        std::vector<std::string> options = {"JOB_NAME=t"};
        int count = 1;
        WORD id = QuorilUpload(&record, options.data(), &count, document.c_str(), kWindow);
        EXPECT_EQ(QuorilCancel(id), 1);
        EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
        EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_ISSTART QR_START QR_CANCEL");
        EXPECT_EQ(QuorilCancel(id), 1) << "the job stays known after it finished";
        EXPECT_EQ(MessageLog::Instance().Of(id).size(), 1u) << "and a late cancel changes nothing";
    }
    // Signalled while the first chunk is sent: it takes effect after that chunk's reply.
    {
        std::atomic<WORD> id{0}; // written here, read by the job's worker in the callback
        std::atomic<bool> once{false};
        g_onProgress = [&](std::uint32_t) {
            if (!once.exchange(true))
                QuorilCancel(id.load());
        };
        QuorilServer record = MakeServer(address_);
        std::vector<std::string> options = {"JOB_NAME=t"};
        int count = 1;
        CDropUpLoad upload;
        g_progress.clear();
        // The id is known to the callback before the first block is read: the printer check comes first.
        id = upload.StartWithCallback(&record, options.data(), &count, document.c_str(), &Notify);
        EXPECT_EQ(MessageLog::Instance().WaitFinished(id.load()), 1);
        g_onProgress = nullptr;
        EXPECT_EQ(g_progress.back(), 1024000u);
        std::string sequence = server_->CommandSequence();
        EXPECT_EQ(sequence.substr(sequence.size() - 27), "QR_START QR_IMAGE QR_CANCEL");
    }
    EXPECT_TRUE(SpooledJobs(spool_).empty());
}

TEST_F(UploadJob, DocumentThatChangesOrCannotBeSent) {
    StartServer();
    const std::string cancelled = "WEBPATH QR_ISSTART QR_START QR_CANCEL";
    // Missing document: the session is open, so it is cancelled.
    EXPECT_EQ(Upload(folder_ / "missing.ps"), 1);
    EXPECT_EQ(server_->CommandSequence(), cancelled);

    // 2^31 bytes and more cannot be described by the protocol's 32-bit numbers: refused before sending.
    fs::path huge = folder_ / "huge.ps";
    { std::ofstream(huge, std::ios::binary); }
    ASSERT_EQ(::truncate(huge.c_str(), 0x80000000LL), 0);
    EXPECT_EQ(Upload(huge), 1);
    EXPECT_EQ(server_->CommandSequence(), cancelled + " " + cancelled);
    fs::remove(huge);

    // Symptom: a FIFO given as the document held the worker for ever in its open, where no cancel
    // reaches it. What is not a regular file is not opened; the session is cancelled as for a missing one.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.ps").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.ps");
    for (const char* name : {"fifo.ps", "folder.ps"})
        EXPECT_EQ(Upload(folder_ / name), 1) << name;
    EXPECT_EQ(server_->CommandSequence(), cancelled + " " + cancelled + " " + cancelled + " " + cancelled);

    // Mended: a document that shrank or grew while being sent was sent with a wrong length or looped.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"shrinks", [](const fs::path& p) { ASSERT_EQ(::truncate(p.c_str(), 5000), 0); }},
        {"grows", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "more"; }},
    };
    for (const SendWay& way : kSendWays)
        for (const auto& c : cases) {
            SCOPED_TRACE(way.what);
            SCOPED_TRACE(c.what);
            SendWayScope scope(way);
            fs::path document = Document(1024001, std::string(c.what) + ".ps");
            std::atomic<bool> once{false};
            g_onProgress = [&](std::uint32_t) {
                if (!once.exchange(true))
                    c.change(document);
            };
            auto cancels = [&] {
                auto log = server_->Log();
                return std::count_if(log.begin(), log.end(), [](const auto& e) { return e.command == "QR_CANCEL"; });
            };
            const auto cancelsBefore = cancels();
            EXPECT_EQ(UploadWithCallback(MakeServer(address_), document), 1);
            g_onProgress = nullptr;
            // The chunk cut short may be logged after the cancel: the server sees its broken connection late.
            EXPECT_EQ(cancels(), cancelsBefore + 1);
        }

    // A document that cannot be read on (an input/output error in its second piece): the blocks before
    // it are reported, and the session is cancelled.
    {
        SendWayScope scope({"read error", 262144, EIO});
        WORD id = 0;
        const std::string before = server_->CommandSequence();
        EXPECT_EQ(Upload(Document(1024001, "unreadable.ps"), {"JOB_NAME=t"}, nullptr, &id), 1);
        EXPECT_EQ(MessageLog::Instance().Progress(id), BlockProgress(262144));
        // The chunk cut short may be logged before or after the cancel, or not at all.
        std::string since = server_->CommandSequence().substr(before.size());
        if (const auto cut = since.find(" QR_IMAGE"); cut != std::string::npos)
            since.erase(cut, std::strlen(" QR_IMAGE"));
        EXPECT_EQ(since, " " + cancelled);
    }
    EXPECT_TRUE(SpooledJobs(spool_).empty());
}

TEST_F(UploadJob, AResetWhileTheDocumentGoesOutFailsOnlyItsJob) {
    // Symptom: a print server on the network that reset the connection while the first chunk's bytes went
    // out ended the whole program with SIGPIPE: the open session was never cancelled and the next document
    // never went out. However the chunk is sent, its job fails as at any broken connection.
    const fs::path first = Document(1024001, "first.ps");
    const fs::path next = Document(5000, "next.ps");
    for (const SendWay& way : kSendWays) {
        SCOPED_TRACE(way.what);
        SendWayScope scope(way);
        StartServer({"QR_IMAGE#1:reset=300000"}, [](hv::printserver::Options& o) { o.networkSegments = true; });
        struct sigaction handling {};
        ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &handling), 0);
        ASSERT_EQ(handling.sa_handler, SIG_DFL) << "a SIGPIPE that reached this process would not end it";
        EXPECT_EQ(Upload(first), 1);
        EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL");
        EXPECT_EQ(Upload(next), 0);
        EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_CANCEL "
                                              "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_END");
        const auto jobs = SpooledJobs(spool_);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(ReadBytes(jobs[0] / "next.ps") == ReadBytes(next));
        server_.reset();
        fs::remove_all(spool_);
    }
}

TEST_F(UploadJob, SeveralJobsAtOnce) {
    StartServer();
    std::vector<fs::path> documents;
    std::vector<WORD> ids;
    for (std::size_t i = 0; i < 5; ++i) {
        documents.push_back(Document(300000 * i + 17, "d" + std::to_string(i) + ".ps"));
        QuorilServer record = MakeServer(address_);
        std::vector<std::string> options = {"JOB_NAME=job" + std::to_string(i)};
        int count = 1;
        ids.push_back(QuorilUpload(&record, options.data(), &count, documents.back().c_str(), kWindow));
    }
    QuorilServer record = MakeServer(address_);
    WORD list = QuorilPrinterList(&record, kWindow);
    ids.push_back(list);
    std::set<WORD> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size());
    for (WORD id : ids)
        EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 0) << id;
    auto jobs = SpooledJobs(spool_);
    ASSERT_EQ(jobs.size(), documents.size());
    for (const auto& job : jobs) {
        std::string options = ReadBytes(job / "options.txt");
        size_t at = options.find("JOB_NAME=job");
        ASSERT_NE(at, std::string::npos);
        std::size_t i = std::size_t(options[at + 12] - '0');
        EXPECT_TRUE(ReadBytes(job / documents[i].filename()) == ReadBytes(documents[i])) << job;
    }
}

TEST_F(UploadJob, WhatTheServerSees) {
    StartServer();
    QuorilServer record = MakeServer(address_);
    std::strcpy(record.printerName, "ZT-PW4410-1");
    const std::vector<std::string> options = {"OUT_FACE=0", "JOB_NAME=a&X_COMMAND=QR_END"};
    ASSERT_EQ(Upload(Document(10), options, &record), 0);
    auto log = server_->Log();
    const auto& start = log.at(2);
    ASSERT_EQ(start.command, "QR_START");
    // An unescaped "&" inside an item stays inside that item's value.
    EXPECT_EQ(start.Field("JOB_NAME"), "a%26X_COMMAND=QR_END");
    EXPECT_EQ(start.Field("X_COMMAND"), "QR_START");
    EXPECT_EQ(start.Field("NOUI_USR"), hv::comm::UrlEncodeForm(hv::comm::LogonUserName()));
    EXPECT_EQ(start.Field("DOC_NAME"), "doc.ps");
    EXPECT_EQ(log.at(0).target, "HV_WebPath.txt") << "the web path file is asked for without a leading /";
    for (const auto& e : log) {
        std::map<std::string, std::string> headers(e.headers.begin(), e.headers.end());
        EXPECT_EQ(headers["User-Agent"], "KOPA-QUORIL(Ver4.0)");
        EXPECT_EQ(headers.count("Accept") + headers.count("Expect") + headers.count("Authorization") +
                      headers.count("Proxy-Authorization"),
                  0u);
        if (e.method == "POST") {
            EXPECT_EQ(headers["Content-Type"], "application/x-www-form-urlencoded");
            EXPECT_EQ(headers["Pragma"], "no-chace");
            EXPECT_EQ(headers["X-KOPA-Language"], "Japanese");
        }
    }
}

TEST_F(UploadJob, CgiPathIsJoinedWithoutASeparator) {
    StartServer({}, [](hv::printserver::Options& o) { o.cgiPath = "/cgi-bin"; });
    EXPECT_EQ(Upload(Document(5)), 0);
    EXPECT_EQ(server_->Log().at(1).target, "/cgi-binquoril.dll");
}

TEST_F(UploadJob, OverloadsWithANotifyFunctionStartNothing) {
    QuorilServer record = MakeServer("127.0.0.1");
    int count = 0;
    EXPECT_EQ(QuorilUpload(&record, nullptr, &count, "x", &Notify), 0);
    EXPECT_EQ(QuorilPrinterList(&record, &Notify), 0);
}

TEST_F(UploadJob, NoServerAtTheAddress) {
    // Nobody listens on this loopback address: the CGI lookup fails.
    QuorilServer record = MakeServer(AddressFor(NameSeed() ^ 0x5555u));
    int count = 0;
    WORD id = QuorilUpload(&record, nullptr, &count, Document(3).c_str(), kWindow);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 1);
}

} // namespace
} // namespace hv::test
