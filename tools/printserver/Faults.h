#pragma once
// Faults the stand-in print server can be told to show, per command: written as
//   COMMAND[#N]:key[=value][,key[=value]...]
// COMMAND is QR_ISSTART, QR_START, QR_IMAGE, QR_END, QR_CANCEL, QR_GETPRINTERLIST, WEBPATH (the web path
// file), DOWNLOAD (the download program) or * (any); #N limits the fault to the N-th request of that
// command (from 1). Keys: status=<http status>, result=<Y_RESULT>, delay=<milliseconds before the
// reply>, cut=<body bytes read before the connection is cut, no reply>, reset=<body bytes read, a few
// kilobytes every millisecond, before the connection is dropped with a reset alone, no reply> (the CGI
// program only; see Options::networkSegments), partial=<reply body bytes sent before the connection is
// cut; the reply announces its whole length> (the download program only),
// malformed (a reply that is not HTTP), folded (a reply whose first header line starts with a blank and
// holds a colon), trickle=<milliseconds between the bytes of a reply that goes on
// with blank lines for hours>, headers=<milliseconds between the header lines of a reply whose head never
// ends>, continue=<milliseconds between the "100 Continue" answers of a reply that never gives another>
// (0 for both: as fast as the client takes them), stall (the document data of QR_IMAGE is never read, another
// command is never answered: the connection is held until the client goes), hold (the request is read whole,
// and its reply waits, after any delay, until PrintServer::Release or the server's stop: a test answers at a
// moment of its choosing), body=<reply text; \r \n \t and \\ are escapes; must be the last key, it takes the
// rest>.

#include <optional>
#include <string>
#include <vector>

namespace hv::printserver {

struct Fault {
    std::string command;
    int nth = 0; // 0: every request of the command
    int status = 0;
    std::optional<int> result;
    int delayMs = 0;
    int trickleMs = 0;
    int endlessHeadersMs = -1;  // >= 0: header lines for ever, this far apart
    int endlessContinueMs = -1; // >= 0: "100 Continue" for ever, this far apart
    bool stall = false;
    bool hold = false;
    long cutAfter = -1;
    long resetAfter = -1;
    bool malformed = false;
    bool folded = false;
    std::optional<std::string> body;
    long partialReply = -1;
};

// Parses one fault; false with an explanation in error for a text it cannot read.
bool ParseFault(const std::string& text, Fault& fault, std::string& error);

// Parses a control file's text: one fault per line, empty lines and lines starting with "#" skipped.
bool ParseFaultList(const std::string& text, std::vector<Fault>& faults, std::string& error);

} // namespace hv::printserver
