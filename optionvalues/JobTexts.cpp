/*
 * Words the state and errors of a job from its status record, which is read as raw bytes.
 * GetJobErrorSlot cuts one slot into number, code and ten details, and private readers take the
 * state fields. FormatJobStatusLine checks the operation first and then the status classes. For a
 * failed job, FormatJobErrorDetail walks the slots in a fixed priority and hands the first set one
 * to its own wording function; most of these map the code through a small code-to-string-id table.
 * FormatByteSize scales a byte count to the largest unit that still exceeds 1.
 */
#include "optionvalues/JobTexts.h"

#include <cstring>
#include <initializer_list>

#include "optionvalues/ValueText.h"

namespace {

struct CodeText {
    int code;
    UINT id;
};

// Linear search that returns the id of the first matching row. It returns 0 when no row matches,
// and callers turn 0 into a fallback text, since no table holds id 0.
template <std::size_t N> UINT FindText(const CodeText (&rows)[N], int code) {
    for (const CodeText& row : rows)
        if (row.code == code)
            return row.id;
    return 0;
}

// memcpy reads an int at any byte offset with no alignment need, in the machine's byte order.
int ReadInt(const unsigned char* bytes, std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// Fields of the status record around the slots: the state (first), the second state field and the
// operation in progress (the 20th field).
int JobState(const ddb::CJobStatus& status) {
    return status.m_first;
}
int SecondStateField(const ddb::CJobStatus& status) {
    return ReadInt(status.m_state.bytes, 0);
}
int JobOperation(const ddb::CJobStatus& status) {
    // Offset 72 is 18 ints past the second field, which makes this the 20th field.
    return ReadInt(status.m_state.bytes, 18 * 4);
}

// The code is printed in decimal; e.g. text "X" with code 12 gives "X(12)".
CString TextWithCode(const CString& text, long code) {
    CString result;
    result.Format("%s(%ld)", text.GetString(), code);
    return result;
}

// An id with no text in the table yields the fixed "UNKNOWN".
CString Unknown(UINT id) {
    const CString text = LoadValueText(id);
    return text.IsEmpty() ? CString("UNKNOWN") : text;
}

// clang-format off
const CodeText kReceiveErrors[] = {
    {1, 11400}, {2, 11401}, {3, 11402}, {4, 11403}, {5, 11404}, {6, 11405}, {7, 11459}, {8, 11470},
    {9, 11482}, {10, 11483}, {11, 11484}, {12, 11485}, {13, 11486}, {14, 11471}, {15, 11487}, {16, 15170},
};

const CodeText kSubmissionErrors[] = {
    {1, 15091}, {2, 15092}, {3, 15093}, {4, 15094}, {5, 15095}, {6, 15096}, {7, 15097}, {8, 15098}, {9, 15099},
};

// Codes missing here, such as 32, 35 or 38 to 41, fall back to text 10200 in
// GetJobHandlingErrorText.
const CodeText kJobHandlingErrors[] = {
    {1, 10600}, {2, 10601}, {3, 10602}, {4, 10603}, {5, 10604}, {6, 10605}, {7, 10606}, {8, 10607},
    {9, 10608}, {10, 10609}, {11, 10610}, {12, 10611}, {13, 10612}, {14, 10613}, {15, 10614}, {16, 10615},
    {17, 10616}, {18, 10617}, {19, 10618}, {20, 10619}, {21, 10620}, {22, 10621}, {23, 10622}, {24, 10623},
    {25, 10624}, {26, 10625}, {27, 10626}, {28, 10627}, {29, 10628}, {30, 10629}, {31, 10630}, {33, 10636},
    {34, 10633}, {36, 10634}, {37, 10635}, {42, 10033}, {43, 10632}, {49, 15103}, {50, 15104}, {52, 15114},
    {53, 15125}, {54, 15126}, {55, 10085}, {56, 10102}, {57, 10103}, {58, 10104}, {59, 10105}, {60, 10106},
    {61, 10107}, {62, 10108}, {63, 10109}, {64, 10111}, {65, 10112}, {66, 10113}, {68, 15231},
};

// Keyed by detail 1 of a processing slot; process codes 4 and 12 share one name.
const CodeText kProcessNames[] = {
    {1, 11577}, {2, 11571}, {3, 11572}, {4, 11573}, {5, 11575}, {6, 11576}, {8, 11574}, {11, 11578}, {12, 11573},
};

const CodeText kProcessingErrors[] = {
    {0x3000, 14754},
    {0x4021, 11541}, {0x4022, 14708}, {0x4023, 14709},
    {0x4031, 11542}, {0x4032, 11543}, {0x4033, 11544}, {0x4034, 11545}, {0x4035, 11546},
    {0x4041, 11525}, {0x4042, 11526}, {0x4043, 11527}, {0x4044, 11528}, {0x4045, 11529}, {0x4046, 11530},
    {0x4047, 11549}, {0x4048, 11550},
    {0x4201, 11533}, {0x4202, 11534}, {0x4203, 11540}, {0x4204, 14729}, {0x4205, 14730}, {0x4206, 14743},
    {0x420F, 11535},
    {0x4302, 11537}, {0x4303, 11538}, {0x4304, 11539},
    {0x4311, 14710}, {0x4312, 14711},
    {0x4321, 14712}, {0x4322, 14713}, {0x4323, 14714}, {0x4324, 14715}, {0x4325, 14716}, {0x4326, 14717},
    {0x4327, 14718},
    {0x4331, 14728}, {0x4332, 14745}, {0x4333, 14753},
};
// clang-format on

bool IsInternalProcessingError(int code) {
    // Consulted only for codes that have no row in kProcessingErrors, to choose between two
    // general texts.
    return (code >= 0x4001 && code <= 0x4006) || code == 0x40FF || (code >= 0x4101 && code <= 0x410F);
}

} // namespace

JobErrorSlot GetJobErrorSlot(const ddb::CJobStatus& status, int slot) {
    JobErrorSlot result{};
    // An out-of-range slot returns the zeroed slot, whose code 0 reads as "no error" everywhere
    // below.
    if (slot < 0 || slot >= static_cast<int>(ddb::CJobStatus::kEntryCount))
        return result;
    // The slot is read as ints: the number at byte 0, the code at byte 4 and the details at bytes
    // 8 to 44.
    const unsigned char* bytes = status.m_entries[slot].bytes;
    result.number = ReadInt(bytes, 0);
    result.code = ReadInt(bytes, 4);
    for (int i = 0; i < 10; ++i)
        result.detail[i] = ReadInt(bytes, 8 + 4 * static_cast<std::size_t>(i));
    return result;
}

bool MatchesStatusClass(const ddb::CJobStatus& status, int statusClass) {
    // Slot 0's code is the overall code that classes 0, 2 and 4 test.
    const int overall = GetJobErrorSlot(status, 0).code;
    switch (statusClass) {
    case 0:
        return (JobState(status) == 1 || JobState(status) == 2) && overall == 0;
    case 2:
        return JobState(status) == 0 && overall == 0;
    case 3:
        return SecondStateField(status) != 2;
    case 4:
        return overall != 0;
    default:
        return false;
    }
}

CString GetJobStatusText(const ddb::CJobInfo& job, int unit, int modelType) {
    ddb::CJobShortInfo summary;
    summary.SetFromJobInfo(job);
    summary.m_status = job.m_status;
    summary.m_times = job.m_times;
    return FormatJobStatusLine(summary.m_status, unit, modelType);
}

CString FormatJobStatusLine(const ddb::CJobStatus& status, int unit, int modelType) {
    // An operation of 1 or 3 outranks both the state and any error that is set.
    switch (JobOperation(status)) {
    case 1:
        return Unknown(JobState(status) != 0 ? 11601 : 11600);
    case 3:
        return Unknown(11602);
    default:
        break;
    }
    // Classes 0 and 2 need overall code 0 and class 4 needs it non-zero, so at most one of them
    // matches. A job with no error whose state is not 0, 1 or 2 gets text 10100. Class 3 is not
    // consulted here.
    if (MatchesStatusClass(status, 0))
        return Unknown(10025);
    if (MatchesStatusClass(status, 2))
        return Unknown(11611);
    if (MatchesStatusClass(status, 4))
        return FormatJobErrorDetail(status, unit, modelType);
    return Unknown(10100);
}

CString FormatJobErrorDetail(const ddb::CJobStatus& status, int unit, int modelType) {
    // Slots are tried in a fixed priority, not in slot order. E.g. processing code 0x4021 gives
    // its text followed by "(16417)", because TextWithCode prints in decimal.
    const JobErrorSlot processing = GetJobErrorSlot(status, 6);
    if (processing.code != 0)
        return TextWithCode(GetProcessingErrorText(processing), processing.code);
    const JobErrorSlot print = GetJobErrorSlot(status, 3);
    if (print.code != 0)
        return TextWithCode(GetPrintErrorText(print, unit, modelType), print.code);
    const JobErrorSlot fault = GetJobErrorSlot(status, 5);
    // A printer fault gets no code suffix here; the code goes into GetPrinterFaultText instead.
    if (fault.code != 0)
        return GetPrinterFaultText(fault.code, fault.detail[0], fault.detail[1], modelType);
    const JobErrorSlot handling = GetJobErrorSlot(status, 2);
    if (handling.code != 0)
        return TextWithCode(GetJobHandlingErrorText(handling), handling.code);
    const JobErrorSlot controller = GetJobErrorSlot(status, 4);
    if (controller.code != 0) {
        CString text;
        // The controller code is printed in hex, and its text already ends with detail 1 in hex;
        // e.g. code 0x1801 with detail 0x1f gives "<text>(1f)(1801)".
        text.Format("%s(%x)", GetControllerErrorText(controller).GetString(), static_cast<unsigned>(controller.code));
        return text;
    }
    const JobErrorSlot receive = GetJobErrorSlot(status, 1);
    if (receive.code != 0)
        return TextWithCode(GetReceiveErrorText(receive), receive.code);
    const JobErrorSlot submission = GetJobErrorSlot(status, 7);
    if (submission.code != 0)
        return TextWithCode(GetSubmissionErrorText(submission), submission.code);
    // Reached only when no slot from 1 to 7 has a code; slot 0's code is then printed in decimal,
    // 0 included.
    return TextWithCode(LoadValueText(10204), GetJobErrorSlot(status, 0).code);
}

CString GetReceiveErrorText(const JobErrorSlot& slot) {
    const UINT id = FindText(kReceiveErrors, slot.code);
    if (id == 0)
        return LoadValueText(10205);
    // Codes 1 to 8 append detail 1 in decimal, and codes 9 to 16 show the text alone. Codes
    // outside the table get 10205 with no number.
    if (slot.code >= 1 && slot.code <= 8)
        return TextWithCode(LoadValueText(id), slot.detail[0]);
    return LoadValueText(id);
}

CString GetJobHandlingErrorText(const JobErrorSlot& slot) {
    // A zero code yields the empty text rather than the fallback.
    if (slot.code == 0)
        return CString();
    const UINT id = FindText(kJobHandlingErrors, slot.code);
    return LoadValueText(id != 0 ? id : 10200);
}

CString GetControllerErrorText(const JobErrorSlot& slot) {
    // Two controller codes have texts of their own; every other code uses 10500.
    UINT id = 10500;
    if (slot.code == 0x1801)
        id = 15248;
    else if (slot.code == 0x1802)
        id = 15249;
    CString text;
    text.Format("%s(%x)", LoadValueText(id).GetString(), static_cast<unsigned>(slot.detail[0]));
    return text;
}

CString GetProcessingErrorText(const JobErrorSlot& slot) {
    // An unknown process code falls back to name 15350. The name is loaded even when the pattern
    // will not use it.
    const UINT nameId = FindText(kProcessNames, slot.detail[0]);
    const CString process = LoadValueText(nameId != 0 ? nameId : 15350);
    UINT id = FindText(kProcessingErrors, slot.code);
    // E.g. 0x4003 has no row and lies in 0x4001 to 0x4006, so it gets 11532; 0x4050 has no row and
    // lies in no range, so it gets 11531.
    if (id == 0)
        id = IsInternalProcessingError(slot.code) ? 11532 : 11531;
    const CString pattern = LoadValueText(id);
    // Only the texts that name the process hold "%s"; the others hold no placeholder at all.
    if (pattern.Find("%s") < 0)
        return pattern;
    CString text;
    text.Format(pattern, process.GetString());
    return text;
}

CString GetSubmissionErrorText(const JobErrorSlot& slot) {
    const UINT id = FindText(kSubmissionErrors, slot.code);
    return LoadValueText(id != 0 ? id : 15102);
}

// Units are tried from the largest down. The added 0.0001 is part of the printed value, and it
// lets a count of exactly one unit pass the > 1 test: 1024 gives 1.0001 and prints "1.0 KB", while
// 1023 gives about 0.9991 and prints "1023 Byte".
CString FormatByteSize(LONGLONG byteCount) {
    const double count = byteCount < 0 ? 0.0 : static_cast<double>(byteCount);
    CString text;
    const double giga = count / 1073741824.0 + 0.0001;
    if (giga > 1) {
        text.Format("%.1f GB", giga);
        return text;
    }
    const double mega = count / 1048576.0 + 0.0001;
    if (mega > 1) {
        text.Format("%.1f MB", mega);
        return text;
    }
    const double kilo = count / 1024.0 + 0.0001;
    if (kilo > 1) {
        text.Format("%.1f KB", kilo);
        return text;
    }
    // Only counts of at most 1023 reach this point, so the int cast cannot overflow.
    text.Format("%d Byte", static_cast<int>(byteCount < 0 ? 0 : byteCount));
    return text;
}
