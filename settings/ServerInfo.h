#pragma once
// One destination: a print server address, the printer chosen on it and an optional proxy with its
// login. The model kind is never set on its own: it always follows from the printer name.

#include "platform/base/CString.h"
#include "platform/base/collections.h"

// Model-kind bit of the printer family a printer name belongs to (the first table row whose prefix
// starts the name), 0 when no row matches.
int GetPrinterModelKind(const char* printerName);

// Model kind of the printers this program sends to; the printer choice accepts only these.
inline constexpr int kSupportedModelKind = 262144;

class CServerInfo {
public:
    static constexpr int kMaxPrinterName = 255;
    static constexpr int kMaxDestinationName = 21;
    static constexpr int kMaxHostName = 255;
    static constexpr int kMaxUserName = 255;
    static constexpr int kMaxPassword = 31;

    // The model kind is only ever set with the printer name, so a copy takes it as it stands rather
    // than looking the printer name up again; records handed on are moved.
    CServerInfo() = default;
    CServerInfo(const CServerInfo& other) = default;
    CServerInfo& operator=(const CServerInfo& other) = default;
    CServerInfo(CServerInfo&& other) noexcept = default;
    CServerInfo& operator=(CServerInfo&& other) noexcept = default;

    // Text setters keep at most the field's limit of bytes, never half a double-byte character. The
    // settings file holds these texts as they stand, so one with a control character (a line end or
    // TAB would end its line, and the rest would read as items of their own) is refused: false, the
    // field unchanged, and RefusalMessage tells the user why. The password takes any byte: the file
    // holds it scrambled.
    bool SetPrinterName(const char* text); // also derives the model kind
    bool SetDestinationName(const char* text);
    bool SetServerAddress(const char* text);
    bool SetProxyHost(const char* text);
    bool SetUserName(const char* text);
    void SetPassword(const char* text); // plain text in memory; scrambled only in settings files
    static CString RefusalMessage();
    // True when text holds a byte below 0x20 or 0x7F (neither is ever part of a CP932 character).
    static bool HasControlCharacter(const char* text);
    void SetProxyPort(int port) { m_nProxyPort = port; }
    void SetPrinterCount(int count) { m_nPrinterCount = count; }

    int GetModelKind() const { return m_nModelKind; }
    const CString& GetPrinterName() const { return m_strPrinterName; }
    const CString& GetDestinationName() const { return m_strDestinationName; }
    const CString& GetServerAddress() const { return m_strServerAddress; }
    const CString& GetProxyHost() const { return m_strProxyHost; }
    int GetProxyPort() const { return m_nProxyPort; }
    const CString& GetUserName() const { return m_strUserName; }
    const CString& GetPassword() const { return m_strPassword; }
    int GetPrinterCount() const { return m_nPrinterCount; }

private:
    int m_nModelKind = 0;
    CString m_strPrinterName;
    CString m_strDestinationName;
    CString m_strServerAddress;
    CString m_strProxyHost;
    int m_nProxyPort = 0;
    CString m_strUserName;
    CString m_strPassword;
    int m_nPrinterCount = 0;
};

using CServerInfoArray = CArray<CServerInfo, CServerInfo>;
