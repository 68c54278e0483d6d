/*
 * Turns the fields of a job record into the texts of the job pages. A time goes through CTime with
 * a date pattern from the string table, and channel and document-format codes go through fixed
 * switches. The input text is built from channel, queue and relay marks, and the paper-size line
 * compares the document and output sizes. Each function reads only its arguments and the string
 * table, so the calls can come in any order.
 */
#include "optionvalues/JobDetails.h"

#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueText.h"

CString FormatJobTime(LONGLONG time, int longDate) {
    // -1 marks a job without a time; it never reaches CTime.
    if (time == -1)
        return LoadValueText(13120);
    // The pattern is loaded on every call: 13010 when longDate is non-zero, else 13011.
    return CTime(static_cast<std::time_t>(time)).Format(LoadValueText(longDate != 0 ? 13010 : 13011));
}

CString GetInputChannelLabel(int channel) {
    // Code 3 and any code above 13 have no case here, so they give "-".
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
    // Codes 5 and 6 fall to the default text; codes 10 and 11 share one text.
    switch (format) {
    case 1:
        // Only format 1 depends on shortName: non-zero gives the table text, zero gives the fixed
        // "PostScript".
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
    // A null queue name is treated as empty.
    CString queue = job->queueName != nullptr ? job->queueName : "";
    const CString channel = GetInputChannelLabel(job->inputChannel);
    // Channel 11 with no queue name borrows text 14607, so it still shows as "<channel>/<that
    // text>".
    if (queue.IsEmpty() && job->inputChannel == 11)
        queue = LoadValueText(14607);
    CString text;
    if (queue.IsEmpty())
        text = channel;
    else
        text.Format("%s/%s", channel.GetString(), queue.GetString());
    // Either a non-zero relay flag or a non-empty relay text brackets the whole text; e.g. channel
    // label "A" with queue "Q" becomes "(A/Q)".
    if (job->relayFlag != 0 || (job->relayText != nullptr && job->relayText[0] != '\0'))
        text = "(" + text + ")";
    return text;
}

CString GetPaperSizeLine(const JobDetailFields& job, int unit, int mode, int customStyle, int wholeNumber) {
    // The output dimensions arrive in 0.1 mm and are brought to the document's 0.01 mm before both
    // the text and the comparison below use them.
    const DWORD outWidth = TenthMmToHundredths(static_cast<DWORD>(job.outputWidth));
    const DWORD outLength = TenthMmToHundredths(static_cast<DWORD>(job.outputLength));
    const CString output = GetPaperSizeText(job.outputSize, outWidth, outLength, unit, customStyle, wholeNumber);
    const int format = job.documentFormat;
    // Formats 3, 4 and 7 never read the document size. The line is either the unknown text alone
    // or pattern 13180 with the unknown text first and the output text second.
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
        // The two-size form needs both a size mismatch and a non-empty output text; otherwise mode
        // 0 shows the document text alone.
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
        // An output size of -1 counts as unset, so mode 2 then shows the document size.
        return job.outputSize != -1 ? output : document;
    // Any mode other than 0 to 2 gives an empty line.
    default:
        return CString();
    }
}
