// The print server's reply: its HTTP head as the HTTP layer reads it (status, header lines, announced
// length), as the layer reads it from a connection (whole, and in pieces cut by the reply's own bytes: one
// answer for any cut, each byte looked at once), and its lines as the communication library reads them:
// result, status, own values and printer names, whose list stays within its bound.

#include "comm/QuorilForm.h"
#include "platform/net/Http.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using HeadReader = hv::net::ReplyHeadReader;

// Feeds the reply in pieces until the head is read or refused; the rest of the body is what came after it.
HeadReader ReadInPieces(std::string_view reply, bool cut, std::string& rest) {
    HeadReader reader;
    std::size_t from = 0;
    while (from < reply.size() && reader.Current() == HeadReader::State::kMore) {
        const std::size_t piece = cut ? 1 + static_cast<unsigned char>(reply[from]) % 16 : reply.size();
        reader.Take(reply.substr(from, piece));
        from = std::min(reply.size(), from + piece);
    }
    rest = reader.Current() == HeadReader::State::kDone ? reader.TakeRest() + std::string(reply.substr(from)) : "";
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = hv::fuzz::Bytes(data, size);
    hv::net::ReplyHead head;
    if (hv::net::ParseReplyHead(reply, head) &&
        (head.status < 0 || head.status > 999 || (head.hasLength && head.length > std::uint64_t(INT64_MAX))))
        std::abort();
    std::string wholeRest;
    std::string cutRest;
    const HeadReader whole = ReadInPieces(reply, false, wholeRest);
    const HeadReader cut = ReadInPieces(reply, true, cutRest);
    const hv::net::ReplyHead& a = whole.Head();
    const hv::net::ReplyHead& b = cut.Head();
    if (whole.Current() != cut.Current() || whole.Looked() != cut.Looked() || wholeRest != cutRest ||
        a.status != b.status || a.hasLength != b.hasLength || a.length != b.length ||
        a.transferCoded != b.transferCoded || whole.Looked() > std::min(size, HeadReader::kMaxBytes + 1) ||
        (whole.Current() == HeadReader::State::kDone && ((a.status >= 100 && a.status < 200) || a.status > 999)))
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
