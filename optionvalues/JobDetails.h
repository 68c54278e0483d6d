#pragma once
// Details of a job for the job information page and the job summary panel: times, input channel,
// input text, document format and the paper-size line.

#include "platform/base/afx.h"

// "<未出力>" for -1; otherwise the local date and time in the user's locale, the long date form with
// longDate set ("%#x %X" of the string table, where "%#x" is the long date). Empty when the time cannot
// be represented.
CString FormatJobTime(LONGLONG time, int longDate);

// The name of an input channel code; "-" for codes without one.
CString GetInputChannelLabel(int channel);

// The document format's name ("PS" or "PostScript" for 1 by shortName); "不明" for codes without one.
CString GetDocumentFormatLabel(int format, int shortName);

// The fields of a job record that its input text and paper-size line read.
struct JobDetailFields {
    int jobKind = 0;            // 1 suppresses the input text
    const char* queueName = ""; // input queue name (CP932)
    int inputChannel = 0;       // input channel code
    int relayFlag = 0;          // non-zero: a relayed job
    const char* relayText = ""; // only whether it is empty counts
    int documentFormat = 0;     // 3, 4 and 7 have no document size of their own
    int outputSize = -1;        // output paper size code with width and length in 0.1 mm
    int outputWidth = 0;
    int outputLength = 0;
    int documentSize = -1; // PG_PPSIZE with PG_PPSIZEX and PG_PPSIZEY in 0.01 mm
    DWORD documentWidth = 0;
    DWORD documentLength = 0;
};

// "<channel>/<queue>" or the channel alone ("デフォルト" queue for channel 11), in parentheses for a
// relayed job; "-" for job kind 1; empty without a job.
CString FormatJobInputText(const JobDetailFields* job);

// The job's paper: by mode 0 the document size, followed by " → <output size>" when they differ; 1 the
// document size; 2 the output size (the document size when no output size is set). EPS, TIFF and JPEG
// documents show "<不明>" as their size.
CString GetPaperSizeLine(const JobDetailFields& job, int unit, int mode, int customStyle, int wholeNumber);
