#pragma once
// Named fields of the job record, its status part and the template record's extension. The parts
// are byte images whose fields are known by offset; every reader and writer of a field goes through
// the names here so that one place holds the layout.

#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ddb::jobfield {

// Job header, by byte offset.
inline constexpr std::size_t kJobId = 0;                          // int
inline constexpr std::size_t kJobName = CJobInfo::kJobNameOffset; // text[256]
inline constexpr std::size_t kJobNameWidth = 256;
inline constexpr std::size_t kPageCount = 272;      // int, negative when missing
inline constexpr std::size_t kDocumentFormat = 276; // int, 12 is JDF
inline constexpr std::size_t kBuildJob = 280;       // int, 1 for a build job
inline constexpr std::size_t kBeingOutput = 284;    // int, non-zero while the job is output
inline constexpr std::size_t kOutputCopy = 288;     // int
inline constexpr std::size_t kOutputSheet = 296;    // int
inline constexpr std::size_t kJobKind = 300;        // int, 1 has no input text
inline constexpr std::size_t kInputChannel = 316;   // int
inline constexpr std::size_t kRelayFlag = 324;      // int
inline constexpr std::size_t kOutputSize = 392;     // int paper size code, -1 when none
inline constexpr std::size_t kOutputWidth = 396;    // int, 0.1 mm
inline constexpr std::size_t kOutputLength = 400;   // int, 0.1 mm
inline constexpr std::size_t kFileSize = 1736;      // 64-bit
inline constexpr std::size_t kMailNotified = 1744;  // byte
inline constexpr std::size_t kHeaderFlagA = 1745;   // byte
inline constexpr std::size_t kHeaderFlagB = 1746;   // byte
inline constexpr std::size_t kTemplateName = 1760;  // text[32]
inline constexpr std::size_t kTemplateNameWidth = 32;
inline constexpr std::size_t kQueueName = 1792; // text[64]
inline constexpr std::size_t kRelayText = 1856; // text[64]
inline constexpr std::size_t kHeaderTextWidth = 64;

std::int64_t FileSize(const CJobInfo& job);
void SetFileSize(CJobInfo& job, std::int64_t bytes);
// The header text at offset (at most width - 1 bytes).
std::string HeaderText(const CJobInfo& job, std::size_t offset, std::size_t width);
// A terminated copy cut to width - 1 bytes without splitting a double-byte character.
void SetHeaderText(CJobInfo& job, std::size_t offset, std::size_t width, std::string_view text);

// Option part: the job's file name, its alternate name and the application that made it.
std::string FileName(const CPrintOption& record);
std::string AlternateName(const CPrintOption& record);
std::string ApplicationName(const CPrintOption& record);
void SetFileName(CPrintOption& record, std::string_view text);
void SetAlternateName(CPrintOption& record, std::string_view text);
void SetApplicationName(CPrintOption& record, std::string_view text);
// USR_NAME, then the three further owner names, in that order.
std::string OwnerName(const CPrintOption& record, int index);

// Status part: the state, the overall error code and its first detail, and the eight one-byte flags
// at its end, numbered from 1.
std::int32_t State(const CJobStatus& status);
std::int32_t ErrorCode(const CJobStatus& status);
std::int32_t DetailCode(const CJobStatus& status);
void SetErrorCode(CJobStatus& status, std::int32_t code);
void SetDetailCode(CJobStatus& status, std::int32_t code);
bool StatusFlag(const CJobStatus& status, int number);
void SetStatusFlag(CJobStatus& status, int number, bool on);

// Times part: the received and the output time.
inline constexpr std::size_t kReceivedTime = 0;
inline constexpr std::size_t kOutputTime = 6;

} // namespace ddb::jobfield

namespace ddb::templatefield {

inline constexpr std::size_t kNameWidth = 32;     // 31 bytes and the terminator
inline constexpr std::size_t kCommentWidth = 256; // 255 bytes and the terminator

std::string Name(const CPrintOptionTemplate& record);
std::string Comment(const CPrintOptionTemplate& record);
void SetName(CPrintOptionTemplate& record, std::string_view text);
void SetComment(CPrintOptionTemplate& record, std::string_view text);

} // namespace ddb::templatefield
