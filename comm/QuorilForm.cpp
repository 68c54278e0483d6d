/*
 * Builds and reads the text of the form protocol: the escaping of form values, the command bodies
 * posted to the CGI program and their headers, the splitting and number reading of reply lines,
 * the decoding of printer lists and the option text of the job file. Path functions walk code page
 * 932 text byte by byte, so that a trail byte of a double-byte character is never taken for a
 * separator. Every function turns strings into strings with no state of its own; the printer-list
 * bound is kept through a counter the caller holds across calls of AppendPrinterNames.
 */
#include "comm/QuorilForm.h"

#include "platform/base/cp932.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace hv::comm {
namespace {

// Gives an upper-case "%XX"; the four-byte buffer holds '%', two digits and the NUL, so '&' (0x26)
// gives "%26".
std::string Hex(unsigned char c) {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%%%02X", c);
    return buffer;
}

// -1 marks a byte that is not a hex digit, which AppendPrinterNames tests before decoding.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Position of the last backslash that is a separator, not the trail byte of a double-byte character.
size_t LastSeparator(const std::string& path) {
    size_t last = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        // When byte i is a lead byte, byte i+1 is skipped without being checked; both '\\' and '/'
        // count as separators.
        if (cp932::IsLeadByte(static_cast<unsigned char>(path[i])))
            ++i;
        else if (path[i] == '\\' || path[i] == '/')
            last = i;
    }
    return last;
}

} // namespace

std::string FixedText(const char* field, std::size_t size) {
    // Reads up to the first NUL, but never past size bytes, even when the field has no NUL.
    return std::string(field, strnlen(field, size));
}

std::string UrlEncodeForm(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        // Control bytes, bytes of 0x7F and above, and the four characters of form syntax are
        // escaped; a space stays as it is, so "a=b c" gives "a%3Db c".
        if (c < 0x20 || c >= 0x7F || c == '%' || c == '&' || c == '=' || c == '+')
            out += Hex(c);
        else
            out.push_back(char(c));
    }
    return out;
}

std::string SealOptionItem(const std::string& item) {
    std::string out;
    out.reserve(item.size());
    for (unsigned char c : item) {
        // Only '&' and control bytes are escaped, so the item keeps its own '=': "A=1&2" gives
        // "A=1%262".
        if (c == '&' || c < 0x20)
            out += Hex(c);
        else
            out.push_back(char(c));
    }
    return out;
}

std::string DocumentFileName(const std::string& path) {
    size_t last = LastSeparator(path);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string DocumentTitle(const std::string& path) {
    std::string name = DocumentFileName(path);
    // Only the last extension goes: "a.b.pdf" gives "a.b", and a name without a dot stays whole.
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string PrinterLeafName(const std::string& printer) {
    size_t slash = printer.rfind('/');
    return slash == std::string::npos ? printer : printer.substr(slash + 1);
}

std::string MakeClientText(const VersionInfo& version) {
    // Without valid version data, a fixed text is sent.
    if (!version.valid)
        return "2-Windows";
    std::string word;
    switch (version.platformId) {
    case 0:
        word = "Win32s";
        break;
    case 1:
        // For platform 1, minor version 0 gives "Win95" and any other gives "Win98".
        word = version.minor == 0 ? "Win95" : "Win98";
        break;
    case 2:
        word = "WinNT";
        break;
    // An unknown platform leaves the word empty, so the text begins "2-" followed directly by the
    // service pack.
    default:
        break;
    }
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "(%d.%d.%d)", version.major, version.minor, version.build);
    // For platform 2, version 5.1.2600 and an empty service pack, this gives "2-WinNT(5.1.2600)".
    return "2-" + word + version.servicePack + numbers;
}

std::string IsStartBody(const std::string& printer) {
    return "X_PROTOCOL=100&X_COMMAND=QR_ISSTART&X_PRINTER=" + UrlEncodeForm(printer);
}

std::string StartBody(const QuorilServer& server, const std::vector<std::string>& options, const std::string& printer,
                      const std::string& documentPath, const std::string& clientText, const std::string& userName,
                      int codePage) {
    std::string body = "X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=" + UrlEncodeForm(clientText) +
                       "&X_FILE_SERVER_SETTING=" + std::to_string(server.fileServerSetting);
    // Setting 0 sends the code page, the printer and either the calibration job or the options;
    // any other setting sends only the printer.
    if (server.fileServerSetting == 0) {
        body += "&STR_CODE=" + std::to_string(codePage);
        body += "&OUT_DEVC=" + UrlEncodeForm(printer);
        if (server.calibrationJob != 0) {
            body += "&CALIB_JOB=" + std::to_string(server.calibrationJob);
        } else {
            // An empty list adds no empty field.
            for (const auto& item : options)
                body += "&" + SealOptionItem(item);
        }
    } else {
        body += "&OUT_DEVC=" + UrlEncodeForm(printer);
    }
    // User and document file name are sent in every case.
    body += "&NOUI_USR=" + UrlEncodeForm(userName);
    body += "&DOC_NAME=" + UrlEncodeForm(DocumentFileName(documentPath));
    return body;
}

std::string ImageBodyHead(int session, std::int64_t position, std::int64_t size) {
    // The body ends at "X_FILEDATA=", so the document bytes the caller writes next follow
    // unescaped.
    return "X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=" + std::to_string(session) +
           "&X_FILEPOS=" + std::to_string(position) + "&X_FILESIZE=" + std::to_string(size) + "&X_FILEDATA=";
}

std::string EndBody(int session) {
    return "X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=" + std::to_string(session);
}

std::string CancelBody(int session) {
    return "X_PROTOCOL=100&X_COMMAND=QR_CANCEL&X_SESSION=" + std::to_string(session);
}

std::string PrinterListBody() {
    return "X_PROTOCOL=100&X_COMMAND=QR_GETPRINTERLIST";
}

std::string MakeHeaders(const std::string& language) {
    return "Content-Type: application/x-www-form-urlencoded\r\nPragma: no-chace\r\nX-KOPA-Language: " + language +
           "\r\n";
}

void SplitReplyLine(const std::string& line, std::string& key, std::string& value) {
    size_t eq = line.find('=');
    // A line without '=' becomes both key and value.
    if (eq == std::string::npos) {
        key = line;
        value = line;
    } else {
        key = line.substr(0, eq);
        value = line.substr(eq + 1);
    }
}

int LeadingInteger(const std::string& value) {
    long long number = 0;
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    // A lone sign, an empty value or a leading non-digit gives 0.
    if (i >= value.size() || value[i] < '0' || value[i] > '9')
        return 0;
    // Reading stops once the number reaches 2^32, so it cannot overflow; "99999999999" stops at
    // 9999999999 and is clamped to 2147483647, and its negative gives -2147483647.
    while (i < value.size() && value[i] >= '0' && value[i] <= '9' && number < 0x100000000LL)
        number = number * 10 + (value[i++] - '0');
    if (number > 0x7FFFFFFF)
        number = 0x7FFFFFFF;
    return int(negative ? -number : number);
}

bool AppendPrinterNames(const std::string& value, std::vector<std::string>& names, std::size_t& listed) {
    std::string name;
    bool pending = false;
    // A decoded control byte (a NUL that would split the name in the copied list, a line end that
    // would forge lines of a settings file) makes the whole name refused.
    const auto add = [&] {
        // Every name counts its length plus its NUL against the bound, a refused one included.
        listed += name.size() + 1;
        if (listed > kMaxPrinterListBytes)
            return false;
        if (std::none_of(name.begin(), name.end(),
                         [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == 0x7F; }))
            names.push_back(name);
        name.clear();
        return true;
    };
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // A TAB ends a name; pending records whether anything follows the last TAB, so a trailing
        // TAB adds no empty name at the end.
        if (c == '\t') {
            if (!add())
                return false;
            pending = false;
            continue;
        }
        pending = true;
        // Only a complete "%XX" is decoded; "%4" or "%G1" stays as literal text. "A\tB%41" gives
        // "A" and "BA".
        if (c == '%' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 && HexDigit(value[i + 2]) >= 0) {
            name.push_back(char(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2])));
            i += 2;
        } else {
            name.push_back(c);
        }
    }
    // FALSE only when the bound is passed; a refused name does not fail the call.
    return !pending || add();
}

std::string JobFileOptionText(const QuorilServer& server, const std::vector<std::string>& options,
                              const std::string& documentPath, const std::string& userName) {
    std::string text;
    // Options are written only for setting 0, and a calibration job replaces them.
    if (server.fileServerSetting == 0) {
        if (server.calibrationJob != 0) {
            text = "CALIB_JOB=" + std::to_string(server.calibrationJob);
        } else {
            for (size_t i = 0; i < options.size(); ++i)
                text += (i ? "\t\t" : "") + SealOptionItem(options[i]);
        }
    }
    std::string printer = FixedText(server.printerName, sizeof server.printerName);
    // The separator comes first only when something stands before it, so no empty item is written.
    text += (text.empty() && server.fileServerSetting == 0 ? "" : "\t\t");
    // These three stand unescaped between TAB pairs: a TAB of their own would start an item.
    const auto spaced = [](std::string value) {
        std::replace(value.begin(), value.end(), '\t', ' ');
        return value;
    };
    // Only the part of the printer field after its last '/' is written.
    text += "OUT_DEVC=" + spaced(PrinterLeafName(printer));
    text += "\t\tNOUI_USR=" + spaced(userName);
    text += "\t\tDOC_NAME=" + spaced(DocumentFileName(documentPath));
    return text;
}

} // namespace hv::comm
