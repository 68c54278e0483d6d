#pragma once
// A stand-in for the print server: the web path file, the CGI program with its sessions, and the
// download program, over HTTP on one address. Each finished job lands in the spool folder as
// job-NNNN/options.txt (the QR_START form, one field per line) and the document under its DOC_NAME;
// cancelled or failed jobs leave nothing there. Every request is logged.

#include "tools/printserver/Faults.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace hv::printserver {

struct Options {
    std::string address = "127.0.0.2";
    int port = 80;
    std::string spool;   // folder for finished jobs; required for uploads to be stored
    std::string data;    // folder of the download program: profile/<iot>.cps, SpotColor/, SpotColorUser/
    std::string logFile; // optional: one line per request is appended ("-": standard output)
    std::string control; // optional: a file of faults, read again at every request
    std::string cgiPath = "/cgi-bin/";
    // The client accepts only printers whose names carry the supported model's prefix.
    std::vector<std::string> printers = {"ZT-PW4410-1"};
    std::vector<Fault> faults;
    // Connections take segments of a local network's size (1448 bytes) and keep only a few kilobytes
    // unread, as over a network to a busy server: a client's send then waits in the kernel for a slow
    // reader (the reset fault meets it there), where over loopback's own 64 KB segments its send buffer
    // takes a whole chunk at once.
    bool networkSegments = false;
};

struct LogEntry {
    std::string method;
    std::string target;
    std::string command;                                     // X_COMMAND, "WEBPATH", "DOWNLOAD" or "" for anything else
    std::vector<std::pair<std::string, std::string>> fields; // form fields before X_FILEDATA, as sent
    std::vector<std::pair<std::string, std::string>> headers;
    long long dataBytes = 0; // bytes of X_FILEDATA received
    int status = 0;          // 0 when the connection was cut or the reply was not HTTP

    std::string Field(const std::string& key) const;
};

class PrintServer {
public:
    explicit PrintServer(Options options);
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Binds and starts serving on a thread of its own; false with a reason when the address is taken.
    bool Start(std::string& error);
    void Stop();
    // Serves on the calling thread until Stop (after a successful Bind).
    bool Bind(std::string& error);
    void Serve();

    void SetFaults(std::vector<Fault> faults);
    // Lets the replies held by a "hold" fault go, and every one held later.
    void Release();
    std::vector<LogEntry> Log() const;
    // Commands of the log in order, e.g. "WEBPATH QR_ISSTART QR_START QR_IMAGE QR_END".
    std::string CommandSequence() const;
    const Options& GetOptions() const { return options_; }

private:
    struct Impl;
    Options options_;
    std::unique_ptr<Impl> impl_;
};

// Form text of one field value the way the client escapes it, and back.
std::string DecodePercent(const std::string& text);

} // namespace hv::printserver
