#include "comm/CDropJobSave.h"

#include "comm/JobFile.h"
#include "comm/QuorilForm.h"
#include "comm/QuorilJob.h"
#include "comm/QuorilPlatform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace hv::comm {
namespace {

constexpr std::size_t kBlockSize = 4096;
// The record's length field and the progress values are 32-bit, and the caller reads a set top bit
// as kilobytes, so larger documents are refused.
constexpr std::int64_t kLargestDocument = 0x7FFFFFFF;

bool WriteAll(int fd, const void* data, std::size_t length) {
    const char* bytes = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t n = ::write(fd, bytes, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        length -= std::size_t(n);
    }
    return true;
}

long ReadSome(int fd, char* buffer, std::size_t length) {
    for (;;) {
        ssize_t n = ::read(fd, buffer, length);
        if (n < 0 && errno == EINTR)
            continue;
        return long(n);
    }
}

bool WriteRecord(int fd, std::uint32_t tag, const std::string& data) {
    std::string head = JobRecordHead(tag, std::uint32_t(data.size()));
    return WriteAll(fd, head.data(), head.size()) && WriteAll(fd, data.data(), data.size());
}

struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Writes the three records into out; the job's result code. Progress goes through progress().
template <typename Progress> int WriteJobFile(QuorilJob* job, int out, CancelEvent& cancel, Progress progress) {
    const std::string userName = LogonUserName();
    if (!WriteRecord(out, kJobTagHeader, kJobFileHeaderText))
        return QUORIL_SERVER_RESULT;
    if (!WriteRecord(out, kJobTagOptions, JobFileOptionText(job->server, job->options, job->documentPath, userName)))
        return QUORIL_SERVER_RESULT;
    FdCloser document{::open(ToOsPath(job->documentPath).c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st {};
    if (document.fd < 0 || ::fstat(document.fd, &st) != 0 || st.st_size > kLargestDocument)
        return QUORIL_SERVER_RESULT;
    const std::int64_t length = st.st_size;
    std::string head = JobRecordHead(kJobTagDocument, std::uint32_t(length));
    if (!WriteAll(out, head.data(), head.size()))
        return QUORIL_SERVER_RESULT;
    char block[kBlockSize];
    std::int64_t copied = 0;
    while (copied < length) {
        long got = ReadSome(document.fd, block, std::size_t(std::min<std::int64_t>(length - copied, kBlockSize)));
        // A document that shrank would leave the record shorter than its length field says.
        if (got <= 0)
            return QUORIL_SERVER_RESULT;
        if (!WriteAll(out, block, std::size_t(got)))
            return QUORIL_SERVER_RESULT;
        copied += got;
        progress(copied);
        if (cancel.TestAndReset())
            return QUORIL_FAILED;
    }
    // A document that grew would not fit the length already written.
    char extra;
    if (ReadSome(document.fd, &extra, 1) != 0)
        return QUORIL_SERVER_RESULT;
    return QUORIL_OK;
}

} // namespace

std::string JobRecordHead(std::uint32_t tag, std::uint32_t length) {
    std::string head(12, '\0');
    const std::uint32_t fields[3] = {tag, length, kJobRecordConstant};
    for (int f = 0; f < 3; ++f)
        for (int b = 0; b < 4; ++b)
            head[std::size_t(f * 4 + b)] = char((fields[f] >> (8 * b)) & 0xFF);
    return head;
}

std::string DefaultJobFileName(const std::string& computer, const std::string& documentPath, const std::tm& time) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%y%m%d%H%M%S", &time);
    return computer.substr(0, 15) + "_" + DocumentTitle(documentPath) + "_" + stamp + ".jbf";
}

void JobSaveWorker(QuorilJob* job) {
    const WORD id = job->id;
    const HWND window = job->notifyWindow;
    const QuorilNotifyFunction function = job->notifyFunction;
    const UINT message = UploadMessage();
    const std::string path = ToOsPath(job->jobFilePath);
    int code = QUORIL_FAILED;
    int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out >= 0) {
        try {
            code = WriteJobFile(job, out, job->cancelEvent, [&](std::int64_t copied) {
                NotifyJob(id, window, function, kQuorilKindProgress, LPARAM(copied), message);
            });
        } catch (...) {
            code = QUORIL_SERVER_RESULT;
        }
        if (::close(out) != 0 && code == QUORIL_OK)
            code = QUORIL_SERVER_RESULT;
        // A job that did not finish leaves no job file behind.
        if (code != QUORIL_OK)
            ::unlink(path.c_str());
    }
    NotifyJob(id, window, function, kQuorilKindFinished, LPARAM(code), message);
}

} // namespace hv::comm

WORD CDropJobSave::Save(const QuorilServer* server, const std::string* options, const int* optionCount,
                        const char* documentPath, HWND owner, char* directory) {
    using namespace hv::comm;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SaveDialogRequest request;
    request.owner = owner;
    // The files are ".jbf" files, so a name typed without an extension gets that one.
    request.defaultExtension = "jbf";
    request.fileName = DefaultJobFileName(ComputerName(), documentPath ? documentPath : "", local);
    request.filter = LibraryString(18);
    request.initialFolder = directory ? directory : "";
    std::string chosen;
    if (!RunSaveDialog(request, chosen))
        return 0;

    if (directory) {
        size_t slash = chosen.find_last_of("/\\");
        std::string folder = slash == std::string::npos ? std::string() : chosen.substr(0, slash + 1);
        if (folder.size() > MAX_PATH - 1)
            folder.resize(MAX_PATH - 1);
        std::memcpy(directory, folder.c_str(), folder.size() + 1);
    }
    auto job = CreateJob(server, options, optionCount, documentPath);
    if (!job)
        return 0;
    job->notifyWindow = owner;
    job->jobFilePath = chosen;
    return StartJob(std::move(job), &JobSaveWorker);
}
