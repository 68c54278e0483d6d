/*
 * Carries one job's exchange with the print server over a single connection: Connect opens it,
 * FindCgiPath reads HV_WebPath.txt to learn the CGI object, and each command posts a form body
 * built by the QuorilForm helpers to that path and parses the key=value reply lines in ReadReply.
 * At most one request is open at a time, held in m_request, and each new send closes the earlier
 * one first. Every command goes through StartCommand, so FindCgiPath must have succeeded before
 * any of them. An image upload is split over SendImage, the write methods, EndImageRequest and
 * ReadImageReply, in that order.
 */
#include "comm/CQuorilHttpSession.h"

#include "comm/QuorilForm.h"
#include "comm/QuorilPlatform.h"

using hv::net::InternetException;

CQuorilHttpSession::CQuorilHttpSession(const char* agent, const char* proxy)
    : m_internet(agent ? agent : "", proxy ? proxy : "") {}

CQuorilHttpSession::~CQuorilHttpSession() {
    CloseConnection();
}

BOOL CQuorilHttpSession::Connect(const char* server, int port, const char* user, const char* password) {
    try {
        // The password is passed only together with a user; with a null user it is dropped.
        m_connection = m_internet.GetHttpConnection(server ? server : "", port, user ? user : "",
                                                    user && password ? password : "");
    } catch (...) {
        return FALSE;
    }
    return m_connection ? TRUE : FALSE;
}

BOOL CQuorilHttpSession::SendForm(const char* verb, const std::string& object, const std::string* headers,
                                  const std::string* body) {
    // The status is reset before anything can fail, so a failed send leaves 0 rather than the
    // previous reply's code.
    CloseFile();
    m_httpStatus = 0;
    if (!m_connection)
        return FALSE;
    try {
        m_request = m_connection->OpenRequest(verb, object);
        if (headers)
            m_request->AddRequestHeaders(*headers);
        if (body) {
            // With a body, its length is announced first, then the body is written and the request
            // ended; without one, a plain send is used.
            m_request->SendRequestEx(body->size());
            m_request->Write(body->data(), body->size());
            m_request->EndRequest();
        } else {
            m_request->SendRequest();
        }
        // A non-200 answer still returns TRUE here; ReadReply and SendEnd are what reject it.
        m_httpStatus = m_request->QueryStatusCode();
        return TRUE;
    } catch (const InternetException&) {
        // The error text is of no use to the caller: the job reports through its result code.
        CloseFile();
        return FALSE;
    } catch (...) {
        CloseFile();
        return FALSE;
    }
}

BOOL CQuorilHttpSession::FindCgiPath() {
    if (!SendForm("GET", "HV_WebPath.txt", nullptr, nullptr))
        return FALSE;
    BOOL found = FALSE;
    try {
        std::string line;
        // Only the first line of the file is read, and only from a 200 answer.
        if (m_httpStatus == 200 && m_request->ReadString(line)) {
            std::string key, value;
            hv::comm::SplitReplyLine(line, key, value);
            // SplitReplyLine puts a line without '=' into both key and value, so this test keeps a
            // bare "CGI_PATH" line from being taken as a path named "CGI_PATH".
            if (key == "CGI_PATH" && line.find('=') != std::string::npos) {
                m_cgiPath = value + hv::comm::LibraryString(12);
                found = TRUE;
            }
        }
    } catch (...) {
        found = FALSE;
    }
    // The request is closed whether or not the path was found.
    CloseFile();
    return found;
}

const std::string& CQuorilHttpSession::CommandHeaders() {
    if (m_commandHeaders.empty())
        m_commandHeaders = hv::comm::MakeHeaders(hv::comm::LibraryString(13));
    return m_commandHeaders;
}

BOOL CQuorilHttpSession::StartCommand() {
    // Resetting both reply values keeps a reply that lacks Y_STATUS or Y_RESULT from showing the
    // previous command's values; a missing Y_RESULT therefore counts as 0.
    if (m_cgiPath.empty())
        return FALSE;
    m_lastStatus = 0;
    m_lastResult = 0;
    return TRUE;
}

BOOL CQuorilHttpSession::ReadReply(const char* ownKey, std::string* ownValue, std::vector<std::string>* names) {
    BOOL ok = TRUE;
    std::size_t listed = 0;
    std::size_t read = 0;
    try {
        std::string line, key, value;
        while (m_request && m_request->ReadString(line)) {
            // A reply that goes on and on (blank lines for ever) is refused, not read to its end.
            read += line.size() + 1;
            if (read > kMaxReplyBytes) {
                ok = FALSE;
                break;
            }
            hv::comm::SplitReplyLine(line, key, value);
            if (key == "Y_RESULT") {
                m_lastResult = hv::comm::LeadingInteger(value);
            } else if (key == "Y_STATUS") {
                m_lastStatus = hv::comm::LeadingInteger(value);
            } else if (ownKey && key == ownKey) {
                // The same listed counter runs across every Y_PRINTER line of the reply, so the
                // printer-list bound holds for the reply as a whole.
                if (names && !hv::comm::AppendPrinterNames(value, *names, listed)) {
                    // A list past the bound is refused whole: a cut list would lose printers unseen.
                    names->clear();
                    ok = FALSE;
                    break;
                } else if (!names && ownValue)
                    *ownValue = value;
            }
        }
    } catch (...) {
        ok = FALSE;
    }
    // The request is closed on every path, including a thrown read error.
    CloseFile();
    // Success needs an unbroken read, an HTTP 200 answer and a Y_RESULT of 0.
    return ok && m_httpStatus == 200 && m_lastResult == 0;
}

BOOL CQuorilHttpSession::SendIsStart(const char* printer, int* isStart) {
    if (!StartCommand())
        return FALSE;
    const std::string& headers = CommandHeaders();
    std::string body = hv::comm::IsStartBody(printer ? printer : "");
    if (!SendForm("POST", m_cgiPath, &headers, &body))
        return FALSE;
    std::string value;
    BOOL ok = ReadReply("Y_ISSTART", &value, nullptr);
    // isStart is written even when the reply failed; an absent Y_ISSTART gives 0.
    if (isStart)
        *isStart = hv::comm::LeadingInteger(value);
    return ok;
}

BOOL CQuorilHttpSession::SendStart(const QuorilServer& server, const std::vector<std::string>& options,
                                   const char* printer, const char* documentPath, int* session) {
    if (!StartCommand())
        return FALSE;
    const std::string& headers = CommandHeaders();
    std::string body = hv::comm::StartBody(server, options, printer ? printer : "", documentPath ? documentPath : "",
                                           hv::comm::MakeClientText(hv::comm::SystemVersion()),
                                           hv::comm::LogonUserName(), hv::comm::AnsiCodePage());
    if (!SendForm("POST", m_cgiPath, &headers, &body))
        return FALSE;
    std::string value;
    BOOL ok = ReadReply("Y_SESSION", &value, nullptr);
    if (session)
        *session = hv::comm::LeadingInteger(value);
    return ok;
}

BOOL CQuorilHttpSession::SendImage(int session, std::int64_t position, std::int64_t size) {
    if (!StartCommand())
        return FALSE;
    // SendForm is not used here, so the old request is closed and the connection checked directly.
    CloseFile();
    if (!m_connection)
        return FALSE;
    const std::string& headers = CommandHeaders();
    std::string head = hv::comm::ImageBodyHead(session, position, size);
    try {
        m_request = m_connection->OpenRequest("POST", m_cgiPath);
        m_request->AddRequestHeaders(headers);
        // The announced length is the form text plus size bytes; the request stays open on TRUE
        // and the caller must then write exactly size bytes.
        m_request->SendRequestEx(head.size() + std::uint64_t(size));
        m_request->Write(head.data(), head.size());
        return TRUE;
    } catch (...) {
        CloseFile();
        return FALSE;
    }
}

void CQuorilHttpSession::WriteImageData(const void* data, std::size_t length) {
    // Unlike the other commands this throws, because the write methods report transport errors as
    // exceptions.
    if (!m_request)
        throw InternetException(hv::net::kErrorInternal, "no image request is open");
    m_request->Write(data, length);
}

long CQuorilHttpSession::WriteImageFile(int fd, std::int64_t offset, std::size_t length) {
    if (!m_request)
        throw InternetException(hv::net::kErrorInternal, "no image request is open");
    return m_request->WriteFile(fd, std::uint64_t(offset), length);
}

void CQuorilHttpSession::EndImageRequest() {
    if (!m_request)
        throw InternetException(hv::net::kErrorInternal, "no image request is open");
    m_request->EndRequest();
    // The status is kept for ReadImageReply, whose ReadReply requires 200.
    m_httpStatus = m_request->QueryStatusCode();
}

BOOL CQuorilHttpSession::ReadImageReply() {
    if (!m_request)
        return FALSE;
    // With no own key, only Y_RESULT and the HTTP status decide the answer.
    return ReadReply(nullptr, nullptr, nullptr);
}

BOOL CQuorilHttpSession::SendEnd(int session) {
    if (!StartCommand())
        return FALSE;
    const std::string& headers = CommandHeaders();
    std::string body = hv::comm::EndBody(session);
    BOOL sent = SendForm("POST", m_cgiPath, &headers, &body);
    // No reply lines are read for QR_END; only the HTTP status is checked.
    CloseFile();
    // The end of a session is confirmed only by an answer of 200: anything else means the server did
    // not take the job, and that must not be reported as a success.
    return sent && m_httpStatus == 200;
}

BOOL CQuorilHttpSession::SendCancel(int session) {
    if (!StartCommand())
        return FALSE;
    const std::string& headers = CommandHeaders();
    std::string body = hv::comm::CancelBody(session);
    BOOL sent = SendForm("POST", m_cgiPath, &headers, &body);
    CloseFile();
    // Only whether the cancel went out is reported; its HTTP status is not checked.
    return sent;
}

BOOL CQuorilHttpSession::SendGetPrinterList(std::vector<std::string>& names) {
    if (!StartCommand())
        return FALSE;
    const std::string& headers = CommandHeaders();
    std::string body = hv::comm::PrinterListBody();
    if (!SendForm("POST", m_cgiPath, &headers, &body))
        return FALSE;
    // On a list past the bound, ReadReply has cleared names and the answer is FALSE.
    return ReadReply("Y_PRINTER", nullptr, &names);
}

void CQuorilHttpSession::CloseFile() {
    if (m_request)
        m_request->Close();
    // With no request open, this only resets an already empty pointer.
    m_request.reset();
}

void CQuorilHttpSession::CloseConnection() {
    // The request is closed before the connection is released.
    CloseFile();
    m_connection.reset();
}
