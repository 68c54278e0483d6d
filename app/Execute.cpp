/*
 * Fetches profile and spot-colour data over HTTP from a print server and stores each response as a
 * file in a download folder. CExecute::Execute records the IOT number and calls Run, which opens
 * the source URL, opens the output file, copies the body and then keeps or discards the file
 * according to m_nStatus. SetStatus records each failure, and GetReportText turns the status into
 * user text. QueryPrinters runs FetchPrinterNames on the progress dialog's worker thread, sharing
 * its abort flag and byte counter, and asks the user to choose when the server lists several
 * printers. A CSpotExecute in list mode first fetches a name list and then runs one item of its
 * own kind per name, and each item writes a ".dat" file.
 */
#include "app/Execute.h"

#include "app/DownloadProgressDlg.h"
#include "app/ProfileDownloadSelPrint.h"
#include "comm/QuorilForm.h"
#include "platform/base/cp932.h"
#include "platform/base/system.h"
#include "platform/net/Http.h"
#include "platform/ui/driver.h"
#include "optionvalues/ServerCatalog.h"
#include "Spot/hvspot/SpotDataFile.h"
#include "resources/VarnexDialogs_Destinations.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

using namespace varnex;

namespace {

// The agent text of the download session (a string-table entry the table does not hold).
constexpr UINT kAgentStringId = 126;
// Byte bound for the IOT number, checked by OpenSource before the number enters the profile URL.
constexpr int kMaxIotNumberBytes = 32;
// An item file is the name and ".dat"; the whole must stay a file name.
constexpr int kMaxItemNameBytes = 251;
// Body posted to the server's CGI path to ask for the printer list.
constexpr const char* kPrinterListBody = "X_PROTOCOL=100&X_COMMAND=QR_GETPRINTERLIST";
// Appended to the CGI_PATH value that the server returns, forming the POST path.
constexpr const char* kCgiProgram = "quoril.dll";
// The largest file a download stores: the most the catalogue reader and the spot-colour reader read.
constexpr ULONGLONG kMaxFileBytes = 4 * 1024 * 1024;
// Compilation fails if either reader's limit drifts from the download limit.
static_assert(kMaxFileBytes == CServerCatalog::kDefaultMaxFileSize && kMaxFileBytes == hvspot::kMaxSpotFileSize);

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

// Accepts only a name that can stand as a single file name: non-empty, within maxBytes, not "." or
// "..", and with no control byte, DEL or path separator. A code page 932 lead byte must be
// followed by a trail byte, which is skipped so that a trail byte equal to '\' is not taken as a
// separator.
bool IsSafeServerName(const CString& name, int maxBytes) {
    const std::string_view s = name.view();
    if (s.empty() || int(s.size()) > maxBytes || s == "." || s == "..")
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F || IsSeparator(char(c)))
            return false;
        if (cp932::IsLeadByte(c)) {
            if (i + 1 >= s.size() || s[i + 1] == '\0')
                return false;
            ++i;
        }
    }
    // What names the file is the name's file-system form: a byte pair that is no character of code
    // page 932 must not turn into a separator, a control byte or a name that leaves the folder there.
    bool converted = false;
    // A failed conversion rejects the name.
    const std::string os = cp932::ToUtf8(s, &converted);
    return converted && os != "." && os != ".." && std::none_of(os.begin(), os.end(), [](char c) {
               const unsigned char b = static_cast<unsigned char>(c);
               return b < 0x20 || b == 0x7F || IsSeparator(c);
           });
}

// Percent-encodes every byte outside letters, digits and "-._~", one byte at a time. For example,
// "a b/1" becomes "a%20b%2F1". Multibyte characters become one escape per byte.
CString EscapeUrlPart(const CString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text.view()) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return CString(out.c_str());
}

// Bounds shared by every session: the allowed silence and the whole request time, in seconds.
long CExecute::s_idleTimeoutSeconds = 60;
long CExecute::s_totalTimeoutSeconds = 120;

CExecute::CExecute() {
    RegisterDestinationResources();
}

// The source stream is released before the session that produced it. An output file still open is
// aborted, not closed.
CExecute::~CExecute() {
    CloseRequest();
    m_pSource.reset();
    m_pSourceSession.reset();
    if (m_outputFile.IsOpen())
        m_outputFile.Abort();
}

int CExecute::Execute(int& status, const CString& iotNumber) {
    m_strIotNumber = iotNumber;
    Run();
    // An aborted session makes requests fail with whatever error the network layer reports, so a
    // failure while the abort flag is set is reported as a cancellation. Returns 1 only for
    // kExecuteOk.
    if (m_nStatus != kExecuteOk && m_pAbort && m_pAbort->load())
        m_nStatus = kExecuteCancelled;
    status = m_nStatus;
    return m_nStatus == kExecuteOk ? 1 : 0;
}

void CExecute::SetParams(const CString& name, const CString& server, const CString& folder) {
    m_strName = name;
    m_strServer = server;
    m_strFolder = folder;
}

void CExecute::GetReport(CString& report, const CString& profileName) {
    GetReportText(report, m_nStatus, profileName);
}

// Success fills %1 with the server and %2 with the profile name. Every other status is wrapped in
// the report text under a profile title for kind 0 and a spot title otherwise. For
// kExecuteOpenOther, m_nOpenError holds the network error code or the HTTP status.
void CExecute::GetReportText(CString& report, int status, const CString& profileName) {
    CString text;
    switch (status) {
    case kExecuteOk: {
        text.LoadString(IDS_DOWNLOAD_DONE);
        text.Replace("%1", m_strServer);
        text.Replace("%2", profileName);
        report = text;
        return;
    }
    case kExecuteCreateFailed:
    case kExecuteCreateFailedAfterFolder:
    case kExecuteFolderFailed:
    case kExecuteInvalidName:
        text.LoadString(IDS_DOWNLOAD_WRITE_FAILED);
        break;
    case kExecuteRestrictedUser:
        text.LoadString(IDS_DOWNLOAD_RESTRICTED);
        break;
    case 22:
    case 23:
    case kExecuteOpenInvalidParameter:
    case kExecuteOpenBadScheme:
    case kExecuteOpenNotResolved:
    case kExecuteOpenMinusOne:
    case 29:
        text.Format(IDS_DOWNLOAD_NO_CONNECTION, m_strServer.GetString());
        break;
    case kExecuteOpenOther:
        text.Format(IDS_DOWNLOAD_OTHER_ERROR, m_nOpenError);
        break;
    case kExecuteUnsafeName:
        text.Format(IDS_DOWNLOAD_BAD_NAME, m_strRefusedName.GetString());
        break;
    case kExecuteListTooLong:
        text.LoadString(IDS_DOWNLOAD_LIST_TOO_LONG);
        break;
    case kExecutePrinterListFailed:
        text.LoadString(IDS_PRINTER_LIST_FAILED);
        text.TrimRight("\n");
        break;
    case kExecuteNoPrinters:
        text.LoadString(IDS_NO_PRINTERS);
        break;
    default:
        text.Format(IDS_DOWNLOAD_FAILED, m_strName.GetString());
        break;
    }
    CString title;
    title.LoadString(m_nKind == 0 ? IDS_DOWNLOAD_PROFILE_TITLE : IDS_DOWNLOAD_SPOT_TITLE);
    report.Format(IDS_DOWNLOAD_REPORT, title.GetString(), text.GetString());
}

// Makes two requests on one session. A GET of HV_WebPath.txt whose first line must carry the key
// CGI_PATH, then a POST of the list command to that path plus the program name. Reply lines are
// read as key and value: Y_RESULT must be 0 and each Y_PRINTER line adds names. Each line counts
// its length plus 2 for its line end in the progress total.
bool CExecute::FetchPrinterNames(const CString& server, const std::string& agent, std::vector<std::string>& names) {
    int result = -1;
    try {
        // One deadline for the whole request: a server that answers each part slowly must not get the
        // bound twice.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(s_totalTimeoutSeconds);
        m_pQuerySession = std::make_unique<hv::net::InternetSession>(agent);
        m_pQuerySession->SetIdleTimeout(s_idleTimeoutSeconds);
        m_pQuerySession->SetTotalTimeout(s_totalTimeoutSeconds);
        m_pQuerySession->SetAbortFlag(m_pAbort);
        m_pQueryConnection = m_pQuerySession->GetHttpConnection(std::string(server.GetString()), 80);

        m_pQueryRequest = m_pQueryConnection->OpenRequest("GET", "HV_WebPath.txt");
        m_pQueryRequest->SendRequest();
        std::string line, key, value;
        const bool found = m_pQueryRequest->QueryStatusCode() == 200 && m_pQueryRequest->ReadString(line) &&
                           (hv::comm::SplitReplyLine(line, key, value), key == "CGI_PATH");
        CloseRequest();
        // Without the CGI path the printer list cannot be asked for: a failure, never engine "1".
        if (!found) {
            SetStatus(kExecutePrinterListFailed);
            return false;
        }
        m_strCgiPath = CString((value + kCgiProgram).c_str());

        // The time left is rounded up to whole seconds. With a 120 s bound and 30.4 s spent on the
        // first request, the POST gets 90 s.
        const auto left = std::chrono::ceil<std::chrono::seconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            throw hv::net::InternetException(hv::net::kErrorTimeout, "the printer list took too long");
        m_pQuerySession->SetTotalTimeout(long(left));
        m_pQueryRequest = m_pQueryConnection->OpenRequest("POST", std::string(m_strCgiPath.GetString()));
        const std::size_t length = std::strlen(kPrinterListBody);
        m_pQueryRequest->SendRequestEx(length);
        m_pQueryRequest->Write(kPrinterListBody, length);
        m_pQueryRequest->EndRequest();
        const int http = m_pQueryRequest->QueryStatusCode();
        // The communication library's reading of the list: its bound, and no name with a control byte.
        std::size_t listed = 0;
        bool withinBound = true;
        while (withinBound && m_pQueryRequest->ReadString(line)) {
            if (m_onReceived)
                m_onReceived(ULONGLONG(line.size() + 2));
            hv::comm::SplitReplyLine(line, key, value);
            if (key == "Y_RESULT")
                result = hv::comm::LeadingInteger(value);
            else if (key == "Y_PRINTER")
                withinBound = hv::comm::AppendPrinterNames(value, names, listed);
        }
        CloseRequest();
        // A missing Y_RESULT leaves result at -1, so the list counts as failed unless the server
        // says 0.
        if (http != 200 || result != 0 || !withinBound) {
            SetStatus(kExecutePrinterListFailed);
            return false;
        }
    } catch (const hv::net::InternetException&) {
        CloseRequest();
        SetStatus(m_pAbort && m_pAbort->load() ? kExecuteCancelled : kExecuteOpenNotResolved);
        return false;
    }
    // A profile for engine "1" of a server without printers would be a wrong profile.
    if (names.empty()) {
        SetStatus(kExecuteNoPrinters);
        return false;
    }
    return true;
}

// The worker lambda captures locals by reference. That holds because DoModal returns only after
// the work has returned. With exactly one printer, iotNumber stays "1".
int CExecute::QueryPrinters(const CString& server, CString& iotNumber, CWnd* parent) {
    iotNumber = CString("1");
    std::vector<std::string> names;
    const std::string agent(hv::ui::GetAppName().GetString());
    bool fetched = false;
    CDownloadProgressDlg progress(
        [&](CDownloadProgressDlg& dialog) {
            dialog.SetStage(IDS_DLPROGRESS_PRINTERS);
            SetAbortFlag(dialog.AbortFlag());
            SetReceivedCallback([&dialog](ULONGLONG bytes) { dialog.AddReceived(bytes); });
            fetched = FetchPrinterNames(server, agent, names);
        },
        parent);
    const bool cancelled = progress.DoModal() != IDOK;
    // The callback captures the progress dialog by reference, and the dialog dies when this
    // function returns, so it is cleared here.
    SetReceivedCallback(nullptr);
    if (cancelled) {
        CloseRequest();
        m_nStatus = kExecuteCancelled;
        return 0;
    }
    if (!fetched)
        return 0;
    if (names.size() == 1)
        return 1;
    CStringArray choices;
    for (const std::string& name : names)
        choices.Add(name.c_str());
    CProfileDownloadSelPrint choice(choices, parent);
    if (choice.DoModal() != IDOK) {
        SetStatus(kExecuteChoiceCancelled);
        return 0;
    }
    iotNumber = choice.GetResult();
    return 1;
}

// The output is opened only after the source answered, so a failed connection creates no file.
// CloseOutput always runs and keeps the file only on success.
int CExecute::Run() {
    if (OpenSource() && OpenOutput())
        CopyData();
    CloseOutput();
    return m_nStatus;
}

// The extension is added unless the name already ends in it: "Office" becomes "Office.cps", while
// "Office.cps" stays as it is. A missing folder is created and the open is tried once more. Access
// denied for a non-administrator gets its own status.
int CExecute::OpenOutputFile(const char* extension) {
    CString name = m_strName;
    if (std::strcmp(PathFindExtension(name), extension) != 0)
        name += extension;
    const CString path = m_strFolder + "\\" + name;
    // A link found at the file's name is replaced by the new file, never followed: a download writes
    // into its own folder only. The old file stays whole until the download is complete.
    const UINT flags =
        CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::modeAtomicReplace | CFile::modeReplaceLink;
    CFileException error;
    if (m_outputFile.Open(path, flags, &error))
        return 1;
    const DWORD code = DWORD(error.m_lOsError);
    if (code == ERROR_ACCESS_DENIED && !hv::IsUserAdministrator()) {
        SetStatus(kExecuteRestrictedUser);
    } else if (code == ERROR_INVALID_NAME) {
        SetStatus(kExecuteInvalidName);
    } else if (code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND) {
        if (!CreateFolder(m_strFolder))
            return 0;
        if (m_outputFile.Open(path, flags, &error))
            return 1;
        SetStatus(kExecuteCreateFailedAfterFolder);
    } else {
        SetStatus(kExecuteCreateFailed);
    }
    return 0;
}

int CExecute::OpenOutput() {
    return OpenOutputFile(".cps");
}

// Returns the path up to and including its level-th separator, skipping code page 932 trail bytes.
// For "C:\a\b", level 1 gives "C:\", level 2 gives "C:\a\" and level 3 gives an empty string.
CString CExecute::GetPathPrefix(const CString& path, int level) {
    const std::string_view s = path.view();
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (cp932::IsLeadByte(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        if (IsSeparator(s[i]) && ++seen == level)
            return path.Left(int(i) + 1);
    }
    return CString();
}

// Creates each prefix from the root down, then the full folder when it does not end in a
// separator. The drive prefix fails to create but passes as an existing folder.
int CExecute::CreateFolder(const CString& folder) {
    auto create = [this](const CString& level) {
        if (::CreateDirectory(level))
            return true;
        const DWORD error = GetLastError();
        // A level that exists is no error, unless it is a file where a folder must be.
        if (hv::IsFolder(level))
            return true;
        SetStatus(error == ERROR_ACCESS_DENIED       ? kExecuteFolderAccessDenied
                  : error == ERROR_NOT_ENOUGH_MEMORY ? kExecuteFolderNoMemory
                                                     : kExecuteFolderFailed);
        return false;
    };
    for (int level = 1;; ++level) {
        const CString prefix = GetPathPrefix(folder, level);
        if (prefix.IsEmpty())
            break;
        if (!create(prefix))
            return 0;
    }
    if (!folder.IsEmpty() && !IsSeparator(folder[folder.GetLength() - 1]) && !create(folder))
        return 0;
    return 1;
}

int CExecute::OpenUrl(const CString& url) {
    try {
        // The session is first made with an empty agent and replaced by one with the agent text
        // when that string loads.
        m_pSourceSession = std::make_unique<hv::net::InternetSession>(std::string());
        CString agent;
        if (agent.LoadString(kAgentStringId))
            m_pSourceSession = std::make_unique<hv::net::InternetSession>(std::string(agent.GetString()));
        m_pSourceSession->SetIdleTimeout(s_idleTimeoutSeconds);
        m_pSourceSession->SetTotalTimeout(s_totalTimeoutSeconds);
        m_pSourceSession->SetAbortFlag(m_pAbort);
        m_pSource = m_pSourceSession->OpenUrl(std::string(url.GetString()));
    } catch (const hv::net::InternetException& e) {
        m_pSource.reset();
        m_nOpenError = e.Code();
        switch (e.Code()) {
        case 87:
            SetStatus(kExecuteOpenInvalidParameter);
            break;
        case hv::net::kErrorUnrecognizedScheme:
            SetStatus(kExecuteOpenBadScheme);
            break;
        case hv::net::kErrorNameNotResolved:
            SetStatus(kExecuteOpenNotResolved);
            break;
        case -1:
            SetStatus(kExecuteOpenMinusOne);
            break;
        default:
            SetStatus(kExecuteOpenOther);
            break;
        }
        return 0;
    }
    // An error page is no file: storing it would replace a good file with the server's complaint.
    const int http = m_pSource->QueryStatusCode();
    if (http != 200) {
        m_pSource.reset();
        m_nOpenError = http;
        SetStatus(kExecuteOpenOther);
        return 0;
    }
    return 1;
}

int CExecute::OpenSource() {
    // The IOT number is checked before it enters the URL, and a refused value is kept for the
    // report.
    if (!IsSafeServerName(m_strIotNumber, kMaxIotNumberBytes)) {
        m_strRefusedName = m_strIotNumber;
        SetStatus(kExecuteUnsafeName);
        return 0;
    }
    CString url;
    url.Format(IDS_PROFILE_URL, m_strServer.GetString(), EscapeUrlPart(m_strIotNumber).GetString());
    // OpenUrl's result is not used here; success is read from m_nStatus instead.
    OpenUrl(url);
    return m_nStatus == kExecuteOk ? 1 : 0;
}

// Keeps reading until the block is full or Read returns 0, so a short count means the stream has
// ended. Network exceptions pass to the caller.
int CExecute::ReadBlock(char* block) {
    int filled = 0;
    while (filled < kBlockSize) {
        const std::size_t n = m_pSource->Read(block + filled, std::size_t(kBlockSize - filled));
        if (n == 0)
            break;
        filled += int(n);
    }
    return filled;
}

// The running total is checked before writing, so a block that would cross 4 MiB is not written at
// all. With 100 bytes left, a 200-byte block is refused. The count belongs to this instance only,
// so each spot item gets its own bound.
bool CExecute::WriteOutput(const char* data, int length) {
    if (length <= 0)
        return true;
    m_nWritten += ULONGLONG(length);
    if (m_nWritten > kMaxFileBytes) {
        SetStatus(kExecuteFileTooLarge);
        return false;
    }
    m_outputFile.Write(data, UINT(length));
    if (m_onReceived)
        m_onReceived(ULONGLONG(length));
    return true;
}

int CExecute::CopyData() {
    if (!m_pSource) {
        SetStatus(kExecuteNoSource);
        return 0;
    }
    // The extra zeroed byte after the block keeps text scans within the buffer.
    char block[kBlockSize + 1] = {};
    int length = 0;
    try {
        length = ReadBlock(block);
    } catch (const hv::net::InternetException&) {
        SetStatus(kExecuteFirstBlockFailed);
        return 0;
    }
    // The body starts after three reply lines; a first block holding fewer than three line ends
    // fails the download.
    const char* text = SkipReplyLines(block, length, 3);
    if (!text) {
        SetStatus(kExecuteNoReplyLines);
        return 0;
    }
    try {
        // From the first block, only the text before any zero byte is written. Later blocks are
        // written whole.
        if (!WriteOutput(text, int(strnlen(text, std::size_t(block + length - text)))))
            return 0;
        for (;;) {
            try {
                length = ReadBlock(block);
            } catch (const hv::net::InternetException&) {
                SetStatus(kExecuteReadFailed);
                return 0;
            }
            if (length == 0)
                break;
            if (!WriteOutput(block, length))
                return 0;
        }
    } catch (CException* e) {
        e->Delete();
        SetStatus(kExecuteCreateFailed);
        return 0;
    }
    return 1;
}

// Each search for a CR LF starts at the previous line's LF. The search begins at index 1. For
// "A\r\nB\r\nC\r\nDATA", it returns a pointer to "DATA". It returns null when fewer than the
// requested line ends are found.
const char* CExecute::SkipReplyLines(const char* block, int length, int lines) {
    int from = 1;
    int after = 0;
    for (int line = 0; line < lines; ++line) {
        int cr = -1;
        for (int i = from; i + 1 < length; ++i) {
            if (block[i] == '\r' && block[i + 1] == '\n') {
                cr = i;
                break;
            }
        }
        if (cr < 0)
            return nullptr;
        from = cr + 1;
        after = cr + 2;
    }
    return block + after;
}

void CExecute::CloseOutput() {
    if (!m_outputFile.IsOpen())
        return;
    // A failed download aborts the output, so no partial file is kept.
    if (m_nStatus != kExecuteOk) {
        m_outputFile.Abort();
        return;
    }
    try {
        m_outputFile.Close();
    } catch (CException* e) {
        e->Delete();
        m_outputFile.Abort();
        SetStatus(kExecuteCreateFailed);
    }
}

// Releases only the current query request. The query session and connection stay for the next
// request or destruction.
void CExecute::CloseRequest() {
    m_pQueryRequest.reset();
}

// List mode: kind 1 selects the spot title in reports.
CSpotExecute::CSpotExecute() : m_nList(1) {
    m_nKind = 1;
}

CSpotExecute::CSpotExecute(const CString& itemName) : m_nList(0), m_strItemName(itemName) {
    m_nKind = 1;
}

UINT CSpotExecute::GetUrlStringId() {
    return IDS_SPOT_URL;
}

std::unique_ptr<CSpotExecute> CSpotExecute::MakeItem(const CString& itemName) {
    return std::make_unique<CSpotExecute>(itemName);
}

// List mode stores no file of its own; only the items write files.
int CSpotExecute::OpenOutput() {
    return m_nList ? 1 : OpenOutputFile(".dat");
}

int CSpotExecute::OpenSource() {
    // The list request passes "-" as the URL argument.
    return OpenSourceFor(m_nList ? CString("-") : m_strItemName);
}

int CSpotExecute::OpenSourceFor(const CString& urlArgument) {
    // The name comes from the server's list and becomes a file in the download folder.
    if (!m_nList && !IsSafeServerName(urlArgument, kMaxItemNameBytes)) {
        m_strRefusedName = urlArgument;
        SetStatus(kExecuteUnsafeName);
        return 0;
    }
    CString url;
    url.Format(GetUrlStringId(), m_strServer.GetString(), EscapeUrlPart(urlArgument).GetString());
    return OpenUrl(url);
}

// Unlike the profile download, spot data is stored from the first byte with no reply lines
// skipped. List mode gathers the whole reply up to kMaxListBytes before parsing it.
int CSpotExecute::CopyData() {
    if (!m_pSource) {
        SetStatus(kExecuteNoSource);
        return 0;
    }
    char block[kBlockSize + 1] = {};
    int length = 0;
    try {
        length = ReadBlock(block);
    } catch (const hv::net::InternetException&) {
        SetStatus(kExecuteFirstBlockFailed);
        return 0;
    }
    if (!m_nList) {
        try {
            if (!WriteOutput(block, length))
                return 0;
        } catch (CException* e) {
            e->Delete();
            SetStatus(kExecuteCreateFailed);
            return 0;
        }
        return CopyDataAfterFirstBlock();
    }
    // The whole list, not only its first block: a long list must not lose its last names.
    std::string list(block, std::size_t(length));
    while (length > 0) {
        try {
            length = ReadBlock(block);
        } catch (const hv::net::InternetException&) {
            SetStatus(kExecuteReadFailed);
            return 0;
        }
        list.append(block, std::size_t(length));
        if (list.size() > std::size_t(kMaxListBytes)) {
            SetStatus(kExecuteListTooLong);
            return 0;
        }
    }
    m_names.clear();
    // A list with no names ends the download as a success with nothing fetched.
    if (!ParseNameList(list.data(), int(list.size()), m_names))
        return 1;
    if (m_names.size() > std::size_t(kMaxListFiles)) {
        SetStatus(kExecuteListTooLong);
        return 0;
    }
    // The list connection is released before the items open their own.
    m_pSource.reset();
    for (const CString& name : m_names) {
        std::unique_ptr<CSpotExecute> item = MakeItem(name);
        item->SetParams(name, m_strServer, m_strFolder);
        item->SetAbortFlag(m_pAbort);
        item->SetReceivedCallback(m_onReceived);
        // Each item inherits the abort flag and the progress callback. The first item that fails
        // stops the rest and passes up its status, error code, name and refused name for the
        // report.
        int status = 0;
        if (!item->Execute(status, "1")) {
            m_nStatus = status;
            m_nOpenError = item->GetOpenError();
            m_strName = item->GetName();
            m_strRefusedName = item->m_strRefusedName;
            return 0;
        }
    }
    return 1;
}

int CSpotExecute::CopyDataAfterFirstBlock() {
    char block[kBlockSize];
    try {
        for (;;) {
            int length = 0;
            try {
                length = ReadBlock(block);
            } catch (const hv::net::InternetException&) {
                SetStatus(kExecuteReadFailed);
                return 0;
            }
            if (length == 0)
                return 1;
            if (!WriteOutput(block, length))
                return 0;
        }
    } catch (CException* e) {
        e->Delete();
        SetStatus(kExecuteCreateFailed);
        return 0;
    }
}

// Takes each CR LF-terminated line as a name and skips empty lines. Text after the last CR LF is
// not taken, so "a\r\n\r\nb\r\nc" gives "a" and "b". Returns 0 when no name was found.
int CSpotExecute::ParseNameList(const char* text, int length, std::list<CString>& names) {
    int start = 0;
    for (int i = 0; i + 1 < length; ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n') {
            if (i > start)
                names.emplace_back(CString(std::string(text + start, std::size_t(i - start)).c_str()));
            start = i + 2;
            ++i;
        }
    }
    return names.empty() ? 0 : 1;
}

// Kind 2 shares the spot title and the list-then-items flow and differs only in its URL and item
// type.
CUserSpotExecute::CUserSpotExecute() {
    m_nKind = 2;
}

CUserSpotExecute::CUserSpotExecute(const CString& itemName) : CSpotExecute(itemName) {
    m_nKind = 2;
}

UINT CUserSpotExecute::GetUrlStringId() {
    return IDS_USER_SPOT_URL;
}

std::unique_ptr<CSpotExecute> CUserSpotExecute::MakeItem(const CString& itemName) {
    return std::make_unique<CUserSpotExecute>(itemName);
}
