#include "comm/CQuorilHttpSession.h"
#include "comm/QuorilForm.h"
#include "comm/QuorilJob.h"
#include "comm/QuorilPlatform.h"
#include "platform/base/files.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace hv::comm {
namespace {

constexpr std::int64_t kChunkLimit = 1024000;
// Progress goes out once per block of this size, whatever size the bytes are read and sent in.
constexpr std::size_t kBlockSize = 4096;
// A chunk is sent in pieces of this many blocks, each followed by the progress of its blocks: few system
// calls, progress still close to the bytes sent, and where the bytes must be read here, a buffer that
// stays in the processor's cache between the read and the send.
constexpr std::size_t kBlocksPerPiece = 64;
constexpr std::size_t kPieceSize = kBlocksPerPiece * kBlockSize;
constexpr int kHttpPort = 80;
constexpr const char* kAgent = "KOPA-QUORIL(Ver4.0)";
// Positions and sizes travel as signed 32-bit decimal numbers, so larger documents cannot be carried.
constexpr std::int64_t kLargestDocument = 0x7FFFFFFF;

// A document opened for reading, others allowed to read and write it; closed when it goes out of scope.
// Only a regular file opens, and the open never waits (a FIFO or a device would hold the worker).
class Document {
public:
    explicit Document(const std::string& path) {
        m_open = m_file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::modeRegularOnly) != FALSE;
    }
    bool IsOpen() const { return m_open; }
    // The length now, or -1 when it cannot be read.
    std::int64_t Length() const {
        if (!m_open)
            return -1;
        try {
            return std::int64_t(m_file.GetLength());
        } catch (CFileException* e) {
            e->Delete();
            return -1;
        }
    }
    // Sends length bytes from offset (at most a piece) as the next bytes of the session's image request,
    // and answers how many went out: fewer only at the document's end (a document that shrank), and then,
    // when they were read here, only whole blocks. The bytes go from the file's pages in the kernel; where
    // its file system does not allow that, they are read into a buffer and sent from there. A read here
    // that fails answers -1; the request throws what it throws, a read in the kernel that fails included.
    long Send(CQuorilHttpSession& session, std::int64_t offset, std::size_t length) {
        if (!m_buffer) {
            const long sent = session.WriteImageFile(m_file.Descriptor(), offset, length);
            if (sent >= 0)
                return sent;
            // Every byte sent comes from a read into it: it is not cleared first.
            m_buffer = std::make_unique_for_overwrite<char[]>(kPieceSize);
            try {
                m_file.Seek(offset, CFile::begin);
            } catch (CFileException* e) {
                e->Delete();
                return -1;
            }
        }
        long got = 0;
        try {
            got = long(m_file.Read(m_buffer.get(), UINT(length)));
        } catch (CFileException* e) {
            e->Delete();
            return -1;
        }
        const std::size_t sent = std::size_t(got) < length ? std::size_t(got) / kBlockSize * kBlockSize : length;
        if (sent > 0)
            session.WriteImageData(m_buffer.get(), sent);
        return long(sent);
    }

private:
    // Gives the descriptor for sending straight from the file.
    struct File : CFile {
        using CFile::Descriptor;
    };
    File m_file;
    bool m_open = false;
    std::unique_ptr<char[]> m_buffer; // only where the file cannot be sent from the kernel
};

// What every worker copies from its record at its start.
struct WorkerContext {
    WORD id;
    QuorilServer server;
    HWND window;
    QuorilNotifyFunction function;
    CancelEvent* cancel;
    UINT message; // looked up once: progress goes out once per block

    explicit WorkerContext(QuorilJob* job)
        : id(job->id), server(job->server), window(job->notifyWindow), function(job->notifyFunction),
          cancel(&job->cancelEvent), message(UploadMessage()) {}

    void Finish(int code) const { NotifyJob(id, window, function, kQuorilKindFinished, LPARAM(code), message); }
    // The progress of several blocks at once: for a window, one post (and one wake-up) for all of them.
    void Progress(const LPARAM* values, std::size_t count) const {
        if (function) {
            for (std::size_t i = 0; i < count; ++i)
                function((unsigned(id) << 16) | kQuorilKindProgress, long(values[i]));
        } else {
            PostBatchToWindow(window, message, WPARAM((unsigned(id) << 16) | kQuorilKindProgress), values, count);
        }
    }
};

// The progress of the blocks sent. A notify function hears of every block at once, on the worker's
// thread. A window gets them posted together once the job's progress interval (20 ms) has passed since
// the last post: a fast upload then wakes the window's thread a few dozen times a second, not once a block
// or a chunk (each wake-up of a sleeping thread costs more than dispatching hundreds of messages), and a
// slow one still reports every piece as it goes. What is held back is also posted once a request has spent
// a round on the server (a reply that takes its time, or comes a little at a time; a send the server does
// not take): a window hears of a chunk's blocks while the server answers it, and a cancel pressed then goes
// out before the next chunk. Whatever is left when the batch goes out of scope is posted before the job's
// end.
class ProgressBatch {
public:
    explicit ProgressBatch(const WorkerContext& ctx) : m_ctx(ctx), m_interval(Limits().progressInterval) {
        m_values.reserve(std::size_t(kChunkLimit) / kBlockSize + 1);
    }
    ~ProgressBatch() { Flush(); }
    void Add(LPARAM value) {
        if (m_ctx.function)
            m_ctx.Progress(&value, 1);
        else
            m_values.push_back(value);
    }
    void FlushIfDue() {
        if (std::chrono::steady_clock::now() - m_last >= m_interval)
            Flush();
    }
    void Flush() {
        if (!m_values.empty())
            m_ctx.Progress(m_values.data(), m_values.size());
        m_values.clear();
        m_last = std::chrono::steady_clock::now();
    }

private:
    const WorkerContext& m_ctx;
    const std::chrono::milliseconds m_interval;
    std::vector<LPARAM> m_values;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

// Session construction and connection, shared by both network workers. Every request of the session has
// the job's time limits and watches the job's stops; an upload's requests also watch its cancel deadline,
// and hand what progress is held back to the window before they wait on the server.
std::unique_ptr<CQuorilHttpSession> OpenSession(const QuorilServer& server, const QuorilJob& job, bool upload,
                                                std::function<void()> waitHook = nullptr) {
    std::string proxyHost = FixedText(server.proxyHost, sizeof server.proxyHost);
    std::string proxy;
    if (!proxyHost.empty())
        proxy = proxyHost + ":" + std::to_string(server.proxyPort);
    auto session = std::make_unique<CQuorilHttpSession>(kAgent, proxy.empty() ? nullptr : proxy.c_str());
    session->SetTimeouts(Limits().idle, Limits().request);
    session->AddAbortSignal(job.stop);
    if (upload)
        session->AddAbortSignal(job.cancelDeadline);
    session->SetWaitHook(std::move(waitHook));
    std::string user = FixedText(server.proxyUser, sizeof server.proxyUser);
    std::string password = FixedText(server.proxyPassword, sizeof server.proxyPassword);
    std::string address = FixedText(server.serverAddress, sizeof server.serverAddress);
    if (!session->Connect(address.c_str(), kHttpPort, user.empty() ? nullptr : user.c_str(), password.c_str()))
        return nullptr;
    if (!session->FindCgiPath()) {
        session->CloseConnection();
        return nullptr;
    }
    return session;
}

LPARAM UploadProgressValue(std::int64_t done, std::int64_t length, bool plain) {
    if (plain || length < std::int64_t(kQuorilKilobyteThreshold))
        return LPARAM(done);
    return LPARAM(std::uint32_t(std::uint64_t(done) >> 10) | kQuorilKilobyteFlag);
}

int RunUpload(QuorilJob* job, const WorkerContext& ctx) {
    const bool plainProgress = ctx.function != nullptr;
    ProgressBatch progress(ctx);
    // A request that has spent a round on the server hands the progress held back to the window.
    auto session = OpenSession(ctx.server, *job, true, [&progress] { progress.Flush(); });
    if (!session)
        return QUORIL_FAILED;
    std::string printer = FixedText(ctx.server.printerName, sizeof ctx.server.printerName);

    int isStart = 0;
    if (!session->SendIsStart(printer.c_str(), &isStart)) {
        int result = session->LastResult();
        session->CloseConnection();
        return result == 2 || result == 3 ? QUORIL_PRINTER_REFUSED : QUORIL_FAILED;
    }
    int sessionNumber = 0;
    auto cancelWith = [&](int code) {
        session->CloseFile();
        progress.Flush();
        // After a cancel the QR_CANCEL has a grace of its own: the one the cancel gave may be spent, or
        // nearly so.
        if (job->cancelled.load())
            job->cancelDeadline->Rearm(Limits().cancelGrace);
        session->SendCancel(sessionNumber);
        session->CloseConnection();
        return code;
    };
    if (!session->SendStart(ctx.server, job->options, printer.c_str(), job->documentPath.c_str(), &sessionNumber)) {
        // A QR_START cut off by a cancel's grace may have opened a session all the same: it is cancelled,
        // with the number that came of its reply (0 when none did).
        if (job->cancelled.load() && job->cancelDeadline->Due())
            return cancelWith(QUORIL_FAILED);
        int result = session->LastResult();
        session->CloseConnection();
        return result != 0 ? QUORIL_SERVER_RESULT : QUORIL_FAILED;
    }
    if (ctx.cancel->TestAndReset())
        return cancelWith(QUORIL_FAILED);

    Document document(job->documentPath);
    const std::int64_t length = document.Length();
    // A document that cannot be read, or that the protocol cannot carry, ends the open session.
    if (!document.IsOpen() || length < 0 || length > kLargestDocument)
        return cancelWith(QUORIL_FAILED);

    std::int64_t position = 0;
    while (position < length) {
        const std::int64_t chunk = std::min(length - position, kChunkLimit);
        if (!session->SendImage(sessionNumber, position, chunk))
            return cancelWith(QUORIL_FAILED);
        std::int64_t written = 0;
        try {
            while (written < chunk) {
                const std::int64_t want = std::min<std::int64_t>(chunk - written, std::int64_t(kPieceSize));
                const long sent = document.Send(*session, position + written, std::size_t(want));
                if (sent < 0)
                    return cancelWith(QUORIL_FAILED);
                // A document that shrank while being sent cannot fill the length announced for it: the
                // blocks that went out whole are reported, then the session ends.
                const std::int64_t whole =
                    sent < want ? std::int64_t(sent) / std::int64_t(kBlockSize) * std::int64_t(kBlockSize) : want;
                for (std::int64_t block = 0; block < whole; block += std::int64_t(kBlockSize))
                    progress.Add(UploadProgressValue(
                        position + written + std::min<std::int64_t>(block + std::int64_t(kBlockSize), whole), length,
                        plainProgress));
                progress.FlushIfDue();
                written += sent;
                if (sent < want)
                    return cancelWith(QUORIL_FAILED);
            }
            session->EndImageRequest();
        } catch (...) {
            return cancelWith(QUORIL_FAILED);
        }
        if (!session->ReadImageReply()) {
            // A reply cut off by a cancel's deadline ends the job as cancelled, whatever part of it came.
            const bool cancelled = job->cancelDeadline->Due();
            return cancelWith(!cancelled && session->LastResult() != 0 ? QUORIL_SERVER_RESULT : QUORIL_FAILED);
        }
        position += written;
        if (ctx.cancel->TestAndReset())
            return cancelWith(QUORIL_FAILED);
    }
    // A document that grew while being sent was not sent whole: the server must not print a part of it.
    if (document.Length() != length)
        return cancelWith(QUORIL_FAILED);

    if (!session->SendEnd(sessionNumber)) {
        session->CloseConnection();
        return QUORIL_FAILED;
    }
    session->CloseConnection();
    return QUORIL_OK;
}

} // namespace

void UploadWorker(QuorilJob* job) {
    WorkerContext ctx(job);
    int code = QUORIL_FAILED;
    try {
        code = RunUpload(job, ctx);
    } catch (...) {
        code = QUORIL_FAILED;
    }
    ctx.Finish(code);
}

void PrinterListWorker(QuorilJob* job) {
    WorkerContext ctx(job);
    int code = QUORIL_FAILED;
    try {
        // Nobody reads the names of a cancelled list or after QuorilFinalize: both stop its request at
        // once (the job's stop), and the job ends as failed.
        if (auto session = OpenSession(ctx.server, *job, false)) {
            code = session->SendGetPrinterList(job->printerNames) ? QUORIL_OK : QUORIL_FAILED;
            session->CloseConnection();
        }
    } catch (...) {
        code = QUORIL_FAILED;
    }
    ctx.Finish(code);
}

} // namespace hv::comm
