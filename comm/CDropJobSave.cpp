#include "comm/CDropJobSave.h"

#include "comm/JobFile.h"
#include "comm/QuorilForm.h"
#include "comm/QuorilJob.h"
#include "comm/QuorilPlatform.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"

#include <algorithm>
#include <cstring>

namespace hv::comm {
namespace {

constexpr UINT kBlockSize = 4096;
// The record's length field and the progress values are 32-bit, and the caller reads a set top bit
// as kilobytes, so larger documents are refused.
constexpr ULONGLONG kLargestDocument = 0x7FFFFFFF;

// Writes go through CFile, which throws CFileException* when the job file cannot take them.
void WriteRecord(CFile& out, std::uint32_t tag, const std::string& data) {
    const std::string head = JobRecordHead(tag, std::uint32_t(data.size()));
    out.Write(head.data(), UINT(head.size()));
    out.Write(data.data(), UINT(data.size()));
}

// Writes the three records into out; the job's result code. Progress goes through progress().
template <typename Progress> int WriteJobFile(QuorilJob* job, CFile& out, CancelEvent& cancel, Progress progress) {
    const std::string userName = LogonUserName();
    WriteRecord(out, kJobTagHeader, kJobFileHeaderText);
    WriteRecord(out, kJobTagOptions, JobFileOptionText(job->server, job->options, job->documentPath, userName));
    CFile document;
    // Only a regular file, and the open never waits.
    if (!document.Open(job->documentPath.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::modeRegularOnly))
        return QUORIL_SERVER_RESULT;
    const ULONGLONG length = document.GetLength();
    if (length > kLargestDocument)
        return QUORIL_SERVER_RESULT;
    const std::string head = JobRecordHead(kJobTagDocument, std::uint32_t(length));
    out.Write(head.data(), UINT(head.size()));
    char block[kBlockSize];
    ULONGLONG copied = 0;
    while (copied < length) {
        const UINT got = document.Read(block, UINT(std::min<ULONGLONG>(length - copied, kBlockSize)));
        // A document that shrank would leave the record shorter than its length field says.
        if (got == 0)
            return QUORIL_SERVER_RESULT;
        out.Write(block, got);
        copied += got;
        progress(copied);
        if (cancel.TestAndReset())
            return QUORIL_FAILED;
    }
    // A document that grew would not fit the length already written.
    char extra;
    if (document.Read(&extra, 1) != 0)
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

std::string DefaultJobFileName(const std::string& computer, const std::string& documentPath, const CTime& time) {
    const CString stamp = time.Format("%y%m%d%H%M%S");
    return computer.substr(0, 15) + "_" + DocumentTitle(documentPath) + "_" + std::string(stamp.view()) + ".jbf";
}

void JobSaveWorker(QuorilJob* job) {
    const WORD id = job->id;
    const HWND window = job->notifyWindow;
    const QuorilNotifyFunction function = job->notifyFunction;
    const UINT message = UploadMessage();
    const char* path = job->jobFilePath.c_str();
    int code = QUORIL_FAILED;
    CFile out;
    // The job file is written beside the chosen one and takes its place only once complete: a job
    // that did not finish leaves the file the user chose to overwrite as it was, and nothing else.
    if (out.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::modeAtomicReplace)) {
        try {
            code = WriteJobFile(job, out, job->cancelEvent, [&](ULONGLONG copied) {
                NotifyJob(id, window, function, kQuorilKindProgress, LPARAM(copied), message);
            });
        } catch (CFileException* e) {
            e->Delete();
            code = QUORIL_SERVER_RESULT;
        } catch (...) {
            code = QUORIL_SERVER_RESULT;
        }
        if (code != QUORIL_OK) {
            out.Abort();
        } else {
            try {
                out.Close();
            } catch (CFileException* e) {
                e->Delete();
                code = QUORIL_SERVER_RESULT;
            }
        }
    }
    NotifyJob(id, window, function, kQuorilKindFinished, LPARAM(code), message);
}

} // namespace hv::comm

WORD CDropJobSave::Save(const QuorilServer* server, const std::string* options, const int* optionCount,
                        const char* documentPath, HWND owner, char* directory) {
    using namespace hv::comm;
    SaveDialogRequest request;
    request.owner = owner;
    // The default name ends in ".jbf"; a name typed without an extension gets ".job".
    request.defaultExtension = "job";
    request.fileName = DefaultJobFileName(ComputerName(), documentPath ? documentPath : "", CTime::GetCurrentTime());
    request.filter = LibraryString(18);
    request.initialFolder = directory ? directory : "";
    std::string chosen;
    if (!RunSaveDialog(request, chosen))
        return 0;

    if (directory) {
        // A "\" that is the trail byte of a double-byte character in the file name is no separator.
        const CString folder = hv::GetPathFolder(CString(chosen));
        const std::size_t length = cp932::SafeCutLength(folder.view(), MAX_PATH - 1);
        std::memcpy(directory, folder.GetString(), length);
        directory[length] = '\0';
    }
    auto job = CreateJob(server, options, optionCount, documentPath);
    if (!job)
        return 0;
    job->notifyWindow = owner;
    job->jobFilePath = chosen;
    return StartJob(std::move(job), &JobSaveWorker);
}
