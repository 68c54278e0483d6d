/*
 * Maps a printer name to its family's model-kind bit through a fixed prefix table, and sets the
 * destination's texts. Every text setter but the password's refuses text that holds a control
 * character before storing anything. Each setter stores at most its limit of bytes through
 * CutText, which never splits a double-byte character. SetPrinterName works the model kind out
 * from the stored, cut name, so the kind always matches the name held.
 */
#include "settings/ServerInfo.h"

#include "resources/VarnexStrings_Settings.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// One table row: a name prefix and the model-kind bit returned for a name that starts with it.
struct ModelRow {
    const char* prefix;
    int kind;
};

// Prefixes are distinct and none is the start of another, so the row order decides nothing but the
// bit; three families share 64 and no family has 32768.
constexpr ModelRow kModelTable[] = {
    {"ZT-A110", 1},    {"ZT-A120", 2},     {"ZT-A130", 4},     {"ZT-A140", 8},      {"ZT-A150", 16},
    {"ZT-A160", 32},   {"ZT-A170", 64},    {"ZT-A171", 64},    {"ZT-A172", 64},     {"ZT-A180", 128},
    {"ZT-A190", 2048}, {"ZT-B210", 256},   {"ZT-B220", 512},   {"ZT-B230", 1024},   {"ZT-B240", 4096},
    {"ZT-B250", 8192}, {"ZT-B260", 16384}, {"ZT-B270", 65536}, {"ZT-B280", 131072}, {"ZT-PW4410", kSupportedModelKind},
};

constexpr std::string_view kFamilyStart = "ZT-";
// Checked at compile time: every row's prefix begins with kFamilyStart, which lets
// GetPrinterModelKind turn other names away before it scans the rows.
static_assert(std::all_of(std::begin(kModelTable), std::end(kModelTable),
                          [](const ModelRow& row) { return std::string_view(row.prefix).starts_with(kFamilyStart); }));

// Keeps the first bytes of text up to limit, shortened by SafeCutLength so that no double-byte
// character is halved; a null text gives an empty text.
CString CutText(const char* text, int limit) {
    std::string_view view = text ? std::string_view(text) : std::string_view();
    return CString(view.substr(0, cp932::SafeCutLength(view, std::size_t(limit))));
}

} // namespace

int GetPrinterModelKind(const char* printerName) {
    if (!printerName)
        return 0;
    // Every prefix begins with the maker's "ZT-": a name without it is no family's, and the rows are
    // compared at the start of the name alone.
    const std::string_view name(printerName);
    if (!name.starts_with(kFamilyStart))
        return 0;
    // The first matching row wins. For example, "ZT-A171 Pro" fails the rows up to ZT-A170,
    // matches ZT-A171 and gives 64.
    for (const ModelRow& row : kModelTable) {
        if (name.starts_with(row.prefix))
            return row.kind;
    }
    return 0;
}

bool CServerInfo::HasControlCharacter(const char* text) {
    // A null text ends the loop at once and counts as having no control character.
    for (const char* p = text; p && *p; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F)
            return true;
    return false;
}

CString CServerInfo::RefusalMessage() {
    CString message;
    message.LoadString(varnex::IDS_SETTINGS_CONTROL_CHARACTER);
    return message;
}

bool CServerInfo::SetPrinterName(const char* text) {
    if (HasControlCharacter(text))
        return false;
    m_strPrinterName = CutText(text, kMaxPrinterName);
    // Worked out from the stored, cut name rather than from text, so the kind is always the kind
    // of the name held.
    m_nModelKind = GetPrinterModelKind(m_strPrinterName);
    return true;
}

namespace {

// Shared body of the plain text setters: on a control character field is left as it was and false
// is returned, otherwise field takes the cut text.
bool SetText(CString& field, const char* text, int limit) {
    if (CServerInfo::HasControlCharacter(text))
        return false;
    field = CutText(text, limit);
    return true;
}

} // namespace

bool CServerInfo::SetDestinationName(const char* text) {
    return SetText(m_strDestinationName, text, kMaxDestinationName);
}
bool CServerInfo::SetServerAddress(const char* text) {
    return SetText(m_strServerAddress, text, kMaxHostName);
}
bool CServerInfo::SetProxyHost(const char* text) {
    return SetText(m_strProxyHost, text, kMaxHostName);
}
bool CServerInfo::SetUserName(const char* text) {
    return SetText(m_strUserName, text, kMaxUserName);
}
void CServerInfo::SetPassword(const char* text) {
    // No control-character check: any byte is kept, only cut to kMaxPassword bytes.
    m_strPassword = CutText(text, kMaxPassword);
}
