#pragma once
// The download executors: each fetches files from the print server's download program and stores
// them in a download folder. CExecute fetches one profile catalogue file, CSpotExecute the server's
// spot-colour data files (a list executor fetches the list and runs an item executor per name),
// CUserSpotExecute the user spot-colour data. Each records one status, which chooses its report.
//
// A file is written beside its target and renamed over it only when the whole download succeeded:
// a failed or cut download leaves no partial file and the previous file as it was.

#include "platform/base/files.h"
#include "platform/ui/afxwin.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace hv::net {
class InternetSession;
class HttpConnection;
class HttpRequest;
} // namespace hv::net

// Status codes of an executor (0: no failure).
enum ExecuteStatus : int {
    kExecuteOk = 0,
    kExecuteReadFailed = 1,
    kExecuteCreateFailed = 14,
    kExecuteCreateFailedAfterFolder = 15,
    kExecuteFolderFailed = 16,
    kExecuteInvalidName = 17,
    kExecuteRestrictedUser = 18,
    kExecuteFolderNoMemory = 19,
    kExecuteFolderAccessDenied = 20,
    kExecuteOpenInvalidParameter = 24,
    kExecuteOpenBadScheme = 25,
    kExecuteOpenNotResolved = 26,
    kExecuteOpenMinusOne = 27,
    kExecuteOpenOther = 28,
    kExecuteNoSource = 33,
    kExecuteFirstBlockFailed = 34,
    kExecuteNoReplyLines = 35,
    // A file name or print-engine number from the server that cannot name a file or a URL part.
    kExecuteUnsafeName = 36,
    // A spot-colour list longer than any list of file names the server could mean.
    kExecuteListTooLong = 37,
    // A file larger than its reader accepts.
    kExecuteFileTooLarge = 38,
    // The printer-list request of the download failed, or the server listed no printer.
    kExecutePrinterListFailed = 40,
    kExecuteNoPrinters = 41,
    // The user cancelled the choice among the server's printers: no message.
    kExecuteChoiceCancelled = 42,
    // The user cancelled the download: no message; nothing of the cut file is stored.
    kExecuteCancelled = 43,
};

// A file name or print-engine number from the server that may name a file in a download folder and
// go into a URL: not empty, at most maxBytes, no separator, no "." or "..", no control byte, whole
// double-byte characters.
bool IsSafeServerName(const CString& name, int maxBytes);
// Every byte outside letters, digits and "-._~" as "%XX".
CString EscapeUrlPart(const CString& text);

class CExecute {
public:
    static constexpr int kBlockSize = 256;

    CExecute();
    virtual ~CExecute();
    CExecute(const CExecute&) = delete;
    CExecute& operator=(const CExecute&) = delete;

    // Keeps the print-engine number, runs the download; 1 when status (also written out) is 0.
    virtual int Execute(int& status, const CString& iotNumber);
    virtual void SetParams(const CString& name, const CString& server, const CString& folder);
    virtual void GetReport(CString& report, const CString& profileName);
    virtual void GetReportText(CString& report, int status, const CString& profileName);
    // The printer-list request of the profile download: the print-engine number the server's
    // printers (or the user's choice among them) give; 1 unless it failed (the status says why). The
    // request runs on a thread of its own behind the download window, whose Cancel stops it at once
    // (status kExecuteCancelled); the whole request has s_totalTimeoutSeconds.
    virtual int QueryPrinters(const CString& server, CString& iotNumber, CWnd* parent = nullptr);
    virtual int Run();
    virtual int OpenOutput();
    // path up to and including its level-th separator, empty when it has fewer.
    virtual CString GetPathPrefix(const CString& path, int level);
    virtual int CreateFolder(const CString& folder);
    virtual int OpenSource();
    virtual int CopyData();
    // The text after lines CR LF line ends of the block (from its second byte on), or nullptr.
    virtual const char* SkipReplyLines(const char* block, int length, int lines);
    virtual void CloseOutput();
    virtual void CloseRequest();

    // A flag another thread sets to stop the download: the request under way fails at once and the
    // status becomes kExecuteCancelled. received, when given, hears the bytes of each stored block (on
    // the thread that runs the download).
    void SetAbortFlag(std::shared_ptr<const std::atomic<bool>> flag) { m_pAbort = std::move(flag); }
    void SetReceivedCallback(std::function<void(ULONGLONG)> received) { m_onReceived = std::move(received); }

    int GetStatus() const { return m_nStatus; }
    int GetOpenError() const { return m_nOpenError; }
    const CString& GetName() const { return m_strName; }

    // Seconds without progress after which a download fails, and seconds one file may take as a whole
    // (tests shorten them).
    static long s_idleTimeoutSeconds;
    static long s_totalTimeoutSeconds;

protected:
    // The network part of QueryPrinters, on any thread: the names the server lists; false when the
    // request failed (the status says why).
    bool FetchPrinterNames(const CString& server, const std::string& agent, std::vector<std::string>& names);
    // Opens url as the download source; the status tells a failure.
    int OpenUrl(const CString& url);
    // Up to kBlockSize bytes, reading until the block is full or the reply ends; throws on a read error.
    int ReadBlock(char* block);
    // Creates the output file for name + extension (when the name lacks exactly that extension).
    int OpenOutputFile(const char* extension);
    void SetStatus(int status) {
        if (m_nStatus == kExecuteOk)
            m_nStatus = status;
    }
    // false (status set, nothing written) once the file would grow past what its reader accepts.
    bool WriteOutput(const char* data, int length);

    std::unique_ptr<hv::net::InternetSession> m_pSourceSession;
    std::unique_ptr<hv::net::HttpRequest> m_pSource;
    CFile m_outputFile;
    int m_nStatus = 0;
    int m_nOpenError = 0;
    CString m_strName;
    CString m_strServer;
    CString m_strFolder;
    CString m_strIotNumber;
    std::unique_ptr<hv::net::InternetSession> m_pQuerySession;
    std::unique_ptr<hv::net::HttpConnection> m_pQueryConnection;
    std::unique_ptr<hv::net::HttpRequest> m_pQueryRequest;
    CString m_strCgiPath;
    int m_nKind = 0;
    CString m_strRefusedName;
    ULONGLONG m_nWritten = 0; // bytes of the output file so far
    std::shared_ptr<const std::atomic<bool>> m_pAbort;
    std::function<void(ULONGLONG)> m_onReceived;
};

class CSpotExecute : public CExecute {
public:
    // The list executor.
    CSpotExecute();
    // An item executor for one file of the list.
    explicit CSpotExecute(const CString& itemName);

    int OpenOutput() override;
    int OpenSource() override;
    int CopyData() override;
    virtual int OpenSourceFor(const CString& urlArgument);
    virtual int CopyDataAfterFirstBlock();
    virtual int ParseNameList(const char* text, int length, std::list<CString>& names);
    virtual UINT GetUrlStringId();

    // The longest list reply read, and the most files a list may name; a list of file names from the
    // server is far shorter.
    static constexpr int kMaxListBytes = 1024 * 1024;
    static constexpr int kMaxListFiles = 1000;

protected:
    // An item executor of the same kind.
    virtual std::unique_ptr<CSpotExecute> MakeItem(const CString& itemName);

    int m_nList;
    std::list<CString> m_names;
    CString m_strItemName;
};

class CUserSpotExecute : public CSpotExecute {
public:
    CUserSpotExecute();
    explicit CUserSpotExecute(const CString& itemName);

    UINT GetUrlStringId() override;

protected:
    std::unique_ptr<CSpotExecute> MakeItem(const CString& itemName) override;
};
