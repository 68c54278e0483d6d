#include "tools/printserver/Faults.h"

#include <cstdlib>

namespace hv::printserver {
namespace {

// The whole text must be a base-10 number: "12" passes, "12x" and "" fail. strtol still accepts
// leading blanks and a sign.
bool ParseInt(const std::string& text, long& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "\\n" becomes a newline, "\\q" becomes "q", and a lone backslash at the end stays as it
        // is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            char c = text[++i];
            out.push_back(c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

bool ParseFault(const std::string& text, Fault& fault, std::string& error) {
    // Every call starts from defaults, so no field of an earlier fault carries over.
    fault = Fault{};
    size_t colon = text.find(':');
    // No colon, or an empty command as in ":status=500", is refused.
    if (colon == std::string::npos || colon == 0) {
        error = "a fault reads COMMAND[#N]:key=value,...: " + text;
        return false;
    }
    std::string command = text.substr(0, colon);
    size_t hash = command.find('#');
    if (hash != std::string::npos) {
        long nth = 0;
        // "QR_END#2" gives nth 2 and command QR_END; "QR_END#0" and "QR_END#" are refused.
        if (!ParseInt(command.substr(hash + 1), nth) || nth < 1) {
            error = "#N must be a number from 1: " + text;
            return false;
        }
        fault.nth = int(nth);
        command.resize(hash);
    }
    static const char* kCommands[] = {"QR_ISSTART",        "QR_START", "QR_IMAGE", "QR_END", "QR_CANCEL",
                                      "QR_GETPRINTERLIST", "WEBPATH",  "DOWNLOAD", "*"};
    bool known = false;
    for (const char* c : kCommands)
        known = known || command == c;
    if (!known) {
        error = "unknown command in fault: " + command;
        return false;
    }
    fault.command = command;
    std::string rest = text.substr(colon + 1);
    size_t pos = 0;
    while (pos < rest.size()) {
        // body= is checked only at the start of an item, and it ends the parse, so "body=a,b"
        // gives the body "a,b".
        if (rest.compare(pos, 5, "body=") == 0) {
            fault.body = Unescape(rest.substr(pos + 5));
            break;
        }
        size_t comma = rest.find(',', pos);
        std::string item = rest.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        pos = comma == std::string::npos ? rest.size() : comma + 1;
        size_t eq = item.find('=');
        std::string key = item.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        long number = 0;
        // Flags count only without "=": "stall=1" goes on to the number checks and is refused
        // there as an unknown key.
        if (key == "malformed" && eq == std::string::npos) {
            fault.malformed = true;
            continue;
        }
        if (key == "folded" && eq == std::string::npos) {
            fault.folded = true;
            continue;
        }
        if (key == "stall" && eq == std::string::npos) {
            fault.stall = true;
            continue;
        }
        if (key == "hold" && eq == std::string::npos) {
            fault.hold = true;
            continue;
        }
        // Keys with a value need a number, so "status" on its own fails here as "needs a number".
        if (!ParseInt(value, number)) {
            error = "fault key needs a number: " + item;
            return false;
        }
        // Out-of-range values fall through to the error: status=99 fails, and so does trickle=0,
        // while headers=0 and continue=0 pass. A key given twice keeps its last value.
        if (key == "status" && number >= 100 && number <= 999)
            fault.status = int(number);
        else if (key == "result")
            fault.result = int(number);
        else if (key == "delay" && number >= 0)
            fault.delayMs = int(number);
        else if (key == "trickle" && number > 0)
            fault.trickleMs = int(number);
        else if (key == "headers" && number >= 0)
            fault.endlessHeadersMs = int(number);
        else if (key == "continue" && number >= 0)
            fault.endlessContinueMs = int(number);
        else if (key == "cut" && number >= 0)
            fault.cutAfter = number;
        else if (key == "reset" && number >= 0)
            fault.resetAfter = number;
        else if (key == "partial" && number >= 0)
            fault.partialReply = number;
        else {
            error = "unknown or out-of-range fault key: " + item;
            return false;
        }
    }
    return true;
}

bool ParseFaultList(const std::string& text, std::vector<Fault>& faults, std::string& error) {
    // On failure, faults holds the faults from the lines before the bad one.
    faults.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        // A "\r" before the "\n" is dropped, so files with CRLF endings read the same as files
        // with LF endings.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only a "#" at the start of a line marks a comment; "QR_END#2:..." is a fault line.
        if (line.empty() || line[0] == '#')
            continue;
        Fault fault;
        if (!ParseFault(line, fault, error))
            return false;
        faults.push_back(fault);
    }
    return true;
}

} // namespace hv::printserver
