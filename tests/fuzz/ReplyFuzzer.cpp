// The print server's reply: its HTTP head as the HTTP layer reads it (status, header lines, announced
// length), and its lines as the communication library reads them: result, status, own values and printer
// names, whose list stays within its bound.

#include "comm/QuorilForm.h"
#include "platform/net/Http.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = hv::fuzz::Bytes(data, size);
    hv::net::ReplyHead head;
    if (hv::net::ParseReplyHead(reply, head) &&
        (head.status < 0 || head.status > 999 || (head.hasLength && head.length > std::uint64_t(INT64_MAX))))
        std::abort();
    std::vector<std::string> names;
    std::size_t listed = 0;
    std::string key;
    std::string value;
    for (std::size_t pos = 0; pos < reply.size();) {
        std::size_t end = reply.find('\n', pos);
        if (end == std::string_view::npos)
            end = reply.size();
        std::string line(reply.substr(pos, end - pos));
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        hv::comm::SplitReplyLine(line, key, value);
        if (key == "Y_RESULT" || key == "Y_STATUS" || key == "Y_SESSION" || key == "Y_ISSTART")
            (void)hv::comm::LeadingInteger(value);
        else if (key == "Y_PRINTER" && !hv::comm::AppendPrinterNames(value, names, listed))
            break;
    }
    std::size_t bytes = 0;
    for (const std::string& name : names)
        bytes += name.size() + 1;
    if (bytes > hv::comm::kMaxPrinterListBytes)
        std::abort();
    return 0;
}
