#pragma once
// One job's conversation with the print server's CGI program: the CGI lookup and the commands of the
// form protocol on one connection. Owned and used by one worker thread.

#include "comm/QuorilTypes.h"
#include "platform/net/Http.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQuorilHttpSession {
public:
    // proxy: "host:port", or null for direct access.
    CQuorilHttpSession(const char* agent, const char* proxy);
    virtual ~CQuorilHttpSession();
    CQuorilHttpSession(const CQuorilHttpSession&) = delete;
    CQuorilHttpSession& operator=(const CQuorilHttpSession&) = delete;

    // user (or null) and password are the proxy login; they go to the proxy only.
    BOOL Connect(const char* server, int port, const char* user, const char* password);
    BOOL FindCgiPath();
    BOOL SendIsStart(const char* printer, int* isStart);
    BOOL SendStart(const QuorilServer& server, const std::vector<std::string>& options, const char* printer,
                   const char* documentPath, int* session);
    // Opens a QR_IMAGE request announcing the form text plus size bytes and writes the form text; the
    // caller then writes exactly size bytes (WriteImageData), ends the request (EndImageRequest) and
    // calls ReadImageReply.
    BOOL SendImage(int session, std::int64_t position, std::int64_t size);
    void WriteImageData(const void* data, std::size_t length); // throws hv::net::InternetException
    // The same from an open file, uncopied (see hv::net::HttpRequest::WriteFile); throws likewise.
    long WriteImageFile(int fd, std::int64_t offset, std::size_t length);
    void EndImageRequest(); // throws hv::net::InternetException
    BOOL ReadImageReply();
    BOOL SendEnd(int session);
    BOOL SendCancel(int session);
    BOOL SendGetPrinterList(std::vector<std::string>& names);
    void CloseFile();
    void CloseConnection();

    int LastStatus() const { return m_lastStatus; }
    int LastResult() const { return m_lastResult; }
    const std::string& CgiPath() const { return m_cgiPath; }
    // Time without progress before a request fails, and time a request may take as a whole.
    void SetTimeouts(std::chrono::milliseconds idle, std::chrono::milliseconds total) {
        m_internet.SetIdleTimeout(idle);
        m_internet.SetTotalTimeout(total);
    }
    // A signal whose deadline has passed makes every request of the session fail (see hv::net::AbortSignal).
    void AddAbortSignal(std::shared_ptr<const hv::net::AbortSignal> signal) {
        m_internet.AddAbortSignal(std::move(signal));
    }
    // Called whenever a request has waited a round on the server (see hv::net::InternetSession).
    void SetWaitHook(std::function<void()> hook) { m_internet.SetWaitHook(std::move(hook)); }
    // No reply of the form protocol comes near this: a printer list at its bound, escaped, is below it.
    static constexpr std::size_t kMaxReplyBytes = 2 * 1024 * 1024;

private:
    // Sends one request; FALSE on a transport error. The request stays open for its reply.
    BOOL SendForm(const char* verb, const std::string& object, const std::string* headers, const std::string* body);
    // Reads the reply of the open request; ownKey's value goes to ownValue (Y_PRINTER adds names).
    BOOL ReadReply(const char* ownKey, std::string* ownValue, std::vector<std::string>* names);
    BOOL StartCommand();
    // The common headers of every command, made once: the language name does not change while the library
    // is loaded.
    const std::string& CommandHeaders();

    hv::net::InternetSession m_internet;
    std::unique_ptr<hv::net::HttpConnection> m_connection;
    std::string m_cgiPath;
    std::string m_commandHeaders;
    std::unique_ptr<hv::net::HttpRequest> m_request;
    int m_lastStatus = 0;
    int m_lastResult = 0;
    int m_httpStatus = 0;
};
