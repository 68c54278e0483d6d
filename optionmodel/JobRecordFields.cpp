/*
 * Reads and writes named fields inside the byte images of the job header, the option record's job
 * extension, the job status and the template extension. Text fields are read up to their
 * terminator or width, and are written zero-filled and cut to width - 1 bytes through
 * cp932::SafeCutLength.
 */
#include "optionmodel/JobRecordFields.h"

#include "platform/base/cp932.h"

#include <cstring>

namespace ddb {

namespace {

std::string Terminated(const char* bytes, std::size_t width) {
    // strnlen stops at width, so a field without a terminator yields at most width bytes.
    return std::string(bytes, strnlen(bytes, width));
}

void CopyCut(char* to, std::size_t width, std::string_view text) {
    // n is at most width - 1 and the whole field is zeroed first, so a terminator always follows
    // the copied text.
    const std::size_t n = cp932::SafeCutLength(text, width - 1);
    std::memset(to, 0, width);
    std::memcpy(to, text.data(), n);
}

// The application name shares the job extension's reserved bytes; it is the only field there.
constexpr std::size_t kApplicationNameWidth = 256;

} // namespace

namespace jobfield {

std::int64_t FileSize(const CJobInfo& job) {
    std::int64_t value;
    // memcpy reads the 64-bit value from its byte offset without an aligned or type-punned access.
    std::memcpy(&value, job.m_header.bytes + kFileSize, sizeof value);
    return value;
}

void SetFileSize(CJobInfo& job, std::int64_t bytes) {
    std::memcpy(job.m_header.bytes + kFileSize, &bytes, sizeof bytes);
}

std::string HeaderText(const CJobInfo& job, std::size_t offset, std::size_t width) {
    return Terminated(job.m_header.Text(offset), width - 1);
}

void SetHeaderText(CJobInfo& job, std::size_t offset, std::size_t width, std::string_view text) {
    CopyCut(job.m_header.Text(offset), width, text);
}

std::string FileName(const CPrintOption& record) {
    // jobNameCandidates[1] holds the file name and [0] the alternate name.
    return Terminated(record.m_job.jobNameCandidates[1], sizeof record.m_job.jobNameCandidates[1] - 1);
}

std::string AlternateName(const CPrintOption& record) {
    return Terminated(record.m_job.jobNameCandidates[0], sizeof record.m_job.jobNameCandidates[0] - 1);
}

std::string ApplicationName(const CPrintOption& record) {
    return Terminated(reinterpret_cast<const char*>(record.m_job.reserved), kApplicationNameWidth - 1);
}

void SetFileName(CPrintOption& record, std::string_view text) {
    CopyCut(record.m_job.jobNameCandidates[1], sizeof record.m_job.jobNameCandidates[1], text);
}

void SetAlternateName(CPrintOption& record, std::string_view text) {
    CopyCut(record.m_job.jobNameCandidates[0], sizeof record.m_job.jobNameCandidates[0], text);
}

void SetApplicationName(CPrintOption& record, std::string_view text) {
    CopyCut(reinterpret_cast<char*>(record.m_job.reserved), kApplicationNameWidth, text);
}

std::string OwnerName(const CPrintOption& record, int index) {
    const PrintOptionJobExtension& x = record.m_job;
    // Index 0 is USR_NAME and 1..3 map to ownerCandidates[0..2]; any other index gives an empty
    // string.
    if (index == 0)
        return Terminated(x.USR_NAME, sizeof x.USR_NAME - 1);
    if (index >= 1 && index <= 3)
        return Terminated(x.ownerCandidates[index - 1], sizeof x.ownerCandidates[0] - 1);
    return {};
}

std::int32_t State(const CJobStatus& status) {
    return status.m_first;
}

std::int32_t ErrorCode(const CJobStatus& status) {
    // The error code is the int at byte 4 of the first entry and the detail code the int at byte
    // 8.
    return status.m_entries[0].Int(4);
}

std::int32_t DetailCode(const CJobStatus& status) {
    return status.m_entries[0].Int(8);
}

void SetErrorCode(CJobStatus& status, std::int32_t code) {
    status.m_entries[0].SetInt(4, code);
}

void SetDetailCode(CJobStatus& status, std::int32_t code) {
    status.m_entries[0].SetInt(8, code);
}

bool StatusFlag(const CJobStatus& status, int number) {
    // A number outside 1..8 reads as false, and SetStatusFlag ignores it.
    return number >= 1 && number <= 8 && status.m_tail.Byte(std::size_t(number - 1)) != 0;
}

void SetStatusFlag(CJobStatus& status, int number, bool on) {
    if (number >= 1 && number <= 8)
        status.m_tail.SetByte(std::size_t(number - 1), on ? 1 : 0);
}

} // namespace jobfield

namespace templatefield {

// The name and the comment lie at the start of the template extension's reserved bytes.
std::string Name(const CPrintOptionTemplate& record) {
    return Terminated(reinterpret_cast<const char*>(record.m_template.reserved), kNameWidth - 1);
}

std::string Comment(const CPrintOptionTemplate& record) {
    // The comment begins right after the kNameWidth bytes of the name.
    return Terminated(reinterpret_cast<const char*>(record.m_template.reserved + kNameWidth), kCommentWidth - 1);
}

void SetName(CPrintOptionTemplate& record, std::string_view text) {
    CopyCut(reinterpret_cast<char*>(record.m_template.reserved), kNameWidth, text);
}

void SetComment(CPrintOptionTemplate& record, std::string_view text) {
    CopyCut(reinterpret_cast<char*>(record.m_template.reserved + kNameWidth), kCommentWidth, text);
}

} // namespace templatefield

} // namespace ddb
