#include "optionvalues/JobDetails.h"

#include <clocale>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <string>

#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueText.h"
#include "platform/base/cp932.h"

namespace {

// The long date form of the user's locale: "2026年12月14日" in Japanese locales,
// "Monday, December 14, 2026" otherwise.
std::string LongDate(const std::tm& local, locale_t locale) {
    const char* name = locale != static_cast<locale_t>(0) ? nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), locale) : nullptr;
    char buffer[128];
    if (name != nullptr && std::strncmp(name, "ja", 2) == 0) {
        std::snprintf(buffer, sizeof buffer, "%d年%d月%d日", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        return buffer;
    }
    char weekday[64] = "";
    char month[64] = "";
    strftime_l(weekday, sizeof weekday, "%A", &local, locale);
    strftime_l(month, sizeof month, "%B", &local, locale);
    return std::string(weekday) + ", " + month + " " + std::to_string(local.tm_mday) + ", " +
           std::to_string(local.tm_year + 1900);
}

std::string EscapePercent(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '%')
            escaped += '%';
    }
    return escaped;
}

} // namespace

CString FormatJobTime(LONGLONG time, int longDate) {
    if (time == -1)
        return LoadValueText(13120);
    std::string format = cp932::ToUtf8(LoadValueText(longDate != 0 ? 13010 : 13011).GetString());
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return CString();
    locale_t locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    for (std::size_t at = format.find("%#x"); at != std::string::npos; at = format.find("%#x", at)) {
        const std::string date = EscapePercent(LongDate(local, locale));
        format.replace(at, 3, date);
        at += date.size();
    }
    char buffer[256] = {};
    const std::size_t length = strftime_l(buffer, sizeof buffer, format.c_str(), &local, locale);
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    if (length == 0)
        return CString();
    const std::string text(buffer, length);
    return CString(utf8 ? cp932::FromUtf8(text).c_str() : text.c_str());
}

CString GetInputChannelLabel(int channel) {
    switch (channel) {
    case 0:
        return LoadValueText(12341);
    case 1:
        return LoadValueText(12342);
    case 2:
        return LoadValueText(12343);
    case 4:
        return LoadValueText(12345);
    case 5:
        return LoadValueText(12346);
    case 6:
        return LoadValueText(12347);
    case 7:
        return LoadValueText(12348);
    case 8:
        return LoadValueText(12349);
    case 9:
        return LoadValueText(12350);
    case 10:
        return LoadValueText(12351);
    case 11:
        return LoadValueText(12352);
    case 12:
        return LoadValueText(12353);
    case 13:
        return LoadValueText(12354);
    default:
        return CString("-");
    }
}

CString GetDocumentFormatLabel(int format, int shortName) {
    switch (format) {
    case 1:
        return shortName != 0 ? LoadValueText(13022) : CString("PostScript");
    case 2:
        return LoadValueText(13023);
    case 3:
        return LoadValueText(13024);
    case 4:
        return LoadValueText(13025);
    case 7:
        return LoadValueText(13028);
    case 8:
        return LoadValueText(13029);
    case 9:
        return LoadValueText(13030);
    case 10:
    case 11:
        return LoadValueText(13031);
    case 12:
        return LoadValueText(13032);
    case 13:
        return LoadValueText(13033);
    default:
        return LoadValueText(13021);
    }
}

CString FormatJobInputText(const JobDetailFields* job) {
    if (job == nullptr)
        return CString();
    if (job->jobKind == 1)
        return CString("-");
    CString queue = job->queueName != nullptr ? job->queueName : "";
    const CString channel = GetInputChannelLabel(job->inputChannel);
    if (queue.IsEmpty() && job->inputChannel == 11)
        queue = LoadValueText(14607);
    CString text;
    if (queue.IsEmpty())
        text = channel;
    else
        text.Format("%s/%s", channel.GetString(), queue.GetString());
    if (job->relayFlag != 0 || (job->relayText != nullptr && job->relayText[0] != '\0'))
        text = "(" + text + ")";
    return text;
}

CString GetPaperSizeLine(const JobDetailFields& job, int unit, int mode, int customStyle, int wholeNumber) {
    const DWORD outWidth = TenthMmToHundredths(static_cast<DWORD>(job.outputWidth));
    const DWORD outLength = TenthMmToHundredths(static_cast<DWORD>(job.outputLength));
    const CString output = GetPaperSizeText(job.outputSize, outWidth, outLength, unit, customStyle, wholeNumber);
    const int format = job.documentFormat;
    if (format == 3 || format == 4 || format == 7) {
        const CString unknown = LoadValueText(13001);
        if (output.IsEmpty() || output == unknown)
            return unknown;
        CString text;
        text.Format(LoadValueText(13180), unknown.GetString(), output.GetString());
        return text;
    }
    const CString document =
        GetPaperSizeText(job.documentSize, job.documentWidth, job.documentLength, unit, customStyle, wholeNumber);
    switch (mode) {
    case 0: {
        if (!IsSamePaperSize(job.documentSize, job.documentWidth, job.documentLength, job.outputSize, outWidth,
                             outLength) &&
            !output.IsEmpty()) {
            CString text;
            text.Format(LoadValueText(13180), document.GetString(), output.GetString());
            return text;
        }
        return document;
    }
    case 1:
        return document;
    case 2:
        return job.outputSize != -1 ? output : document;
    default:
        return CString();
    }
}
