#pragma once
// Texts of a job's state and errors for the job summary panel and the job information page, and the
// job's size in bytes. All texts come from the string table; nothing keeps state.

#include "optionmodel/PersistentJob.h"
#include "platform/base/afx.h"

// One error slot of a job status record: slot number, code (0 = no error) and ten details.
struct JobErrorSlot {
    int number;
    int code;
    int detail[10]; // detail[0] is detail 1
};

// The slots of a status record: 0 overall code, 1 receive, 2 job handling, 3 print, 4 controller
// board, 5 printer fault, 6 processing, 7 submission.
JobErrorSlot GetJobErrorSlot(const ddb::CJobStatus& status, int slot);

// Status classes: 0 processing (state 1 or 2, no overall error), 2 held (state 0, no overall error),
// 4 failed (an overall error), 3 the second state field is not 2; class 1 and others never hold.
bool MatchesStatusClass(const ddb::CJobStatus& status, int statusClass);

// The status line of the job (its status record copied through a job summary record).
CString GetJobStatusText(const ddb::CJobInfo& job, int unit, int modelType);
// "読み込み中", "キャンセル中", "削除中", "処理中", "保持", the error detail of a failed job, or "<不明>".
CString FormatJobStatusLine(const ddb::CJobStatus& status, int unit, int modelType);
// The first error slot set, in the order processing, print, printer fault, job handling, controller,
// receive, submission, worded with its code; "不可解なエラー(<code>)" when none is.
CString FormatJobErrorDetail(const ddb::CJobStatus& status, int unit, int modelType);

CString GetReceiveErrorText(const JobErrorSlot& slot);
CString GetJobHandlingErrorText(const JobErrorSlot& slot);
// The base text with detail 1 (the board's own sub-code) in hexadecimal parentheses.
CString GetControllerErrorText(const JobErrorSlot& slot);
// Detail 1 names the process; the code (hexadecimal ranges) picks the text.
CString GetProcessingErrorText(const JobErrorSlot& slot);
CString GetSubmissionErrorText(const JobErrorSlot& slot);

// A printer fault with its code, and on model types 6, 8 and 12-20 its two details.
CString GetPrinterFaultText(int code, int detail1, int detail2, int modelType);

// A print (RIP) error without its code.
CString GetPrintErrorText(const JobErrorSlot& slot, int unit, int modelType);

// The paper of details 4-6 (type, weight where the type offers weights, colour).
CString GetErrorPaperDescription(const JobErrorSlot& slot, int modelType);
// The text of id filled with the size (details 1-3) and the paper; false with the empty text when the
// slot names no size or no paper type (detail 1 or 4 is -1).
bool FormatPaperErrorText(const JobErrorSlot& slot, UINT id, int unit, int modelType, CString& text);

// "N Byte", "x.x KB", "x.x MB" or "x.x GB"; a negative count counts as 0.
CString FormatByteSize(LONGLONG byteCount);
