#pragma once
// The print server's form protocol as pure text functions: escaping, request bodies, reply lines and
// printer names.

#include "comm/QuorilPlatform.h"
#include "comm/QuorilTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hv::comm {

// Form-value escaping, byte by byte: bytes below 0x20, 0x7F and above, "%", "&", "=" and "+" become
// "%XX"; everything else (the space included) stays.
std::string UrlEncodeForm(const std::string& value);

// An option item as the caller escaped it, with the bytes that would split it into further fields or
// items ("&", and control bytes such as TAB) escaped as well. Well-escaped items are unchanged.
std::string SealOptionItem(const std::string& item);

// The text of a fixed-size field of QuorilServer: up to its first NUL, at most size bytes.
std::string FixedText(const char* field, std::size_t size);

// The document's file name: the path with "/" read as "\", cut after its last "\".
std::string DocumentFileName(const std::string& path);
// The file name without its extension.
std::string DocumentTitle(const std::string& path);
// The printer name after its last "/" (the whole name without one).
std::string PrinterLeafName(const std::string& printer);

// "2-" + platform word + service pack + "(%d.%d.%d)", or "2-Windows" when the version is unknown.
std::string MakeClientText(const VersionInfo& version);

std::string IsStartBody(const std::string& printer);
std::string StartBody(const QuorilServer& server, const std::vector<std::string>& options, const std::string& printer,
                      const std::string& documentPath, const std::string& clientText, const std::string& userName,
                      int codePage);
std::string ImageBodyHead(int session, std::int64_t position, std::int64_t size);
std::string EndBody(int session);
std::string CancelBody(int session);
std::string PrinterListBody();

// The common headers of every command.
std::string MakeHeaders(const std::string& language);

// One reply line: key before the first "=", value after it (a line without "=" is its own value).
void SplitReplyLine(const std::string& line, std::string& key, std::string& value);
// The value's leading decimal integer, 0 when it has none.
int LeadingInteger(const std::string& value);
// The most bytes a printer list may hold, counting one ending per name: far more than any server
// lists, and it keeps what a hostile server sends from using memory without limit.
constexpr std::size_t kMaxPrinterListBytes = 256 * 1024;
// Appends the TAB-ended, %XX-escaped names of a Y_PRINTER value; listed counts the bytes of the list
// so far (each name and its ending). false, with nothing more appended, once the list would pass
// kMaxPrinterListBytes. A "%" not followed by two hexadecimal digits stands for itself. A name holding
// a control byte once decoded is left out.
bool AppendPrinterNames(const std::string& value, std::vector<std::string>& names, std::size_t& listed);

// Option text of a job file: items joined by two TABs, then OUT_DEVC, NOUI_USR and DOC_NAME.
std::string JobFileOptionText(const QuorilServer& server, const std::vector<std::string>& options,
                              const std::string& documentPath, const std::string& userName);

} // namespace hv::comm
