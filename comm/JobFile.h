#pragma once
// The job file: tagged records (tag, length, 0x100, data; little-endian 32-bit fields) in the order
// header text, option text, document bytes.

#include "platform/base/timeutil.h"

#include <cstdint>
#include <string>

namespace hv::comm {

constexpr std::uint32_t kJobTagHeader = 10001;
constexpr std::uint32_t kJobTagOptions = 10007;
constexpr std::uint32_t kJobTagDocument = 10005;
constexpr std::uint32_t kJobRecordConstant = 0x100;
inline const std::string kJobFileHeaderText = "I am Quoril(win). SaveJob method (format version=3.0)";

// The 12 bytes that begin a record.
std::string JobRecordHead(std::uint32_t tag, std::uint32_t length);

// "%s_%s_%s.jbf" of the computer's name, the document's title and the local time "%y%m%d%H%M%S".
std::string DefaultJobFileName(const std::string& computer, const std::string& documentPath, const CTime& time);

} // namespace hv::comm
