#pragma once
// The option stream: a whole option record as text, one item per option: KEY=value followed by two
// TABs, no line ends, no escaping. Values are the raw numbers, lengths and sizes in millimetres with
// one or two decimals, or the stored texts (a TAB in a text is written as a space, so that no text can
// end its item early). A key may occur twice; readers take the first occurrence.
// Displaying, comparing and copying one option all go through this text.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
class CPrintOption;

// Appends the body: 541 items in a fixed order, each written by its own rule.
void WritePrintOptionStream(const CPrintOptionBase& record, std::ostream& out);
} // namespace ddb

// Appends nine items of raw values (PG_PTYPE, PG_PTYPEB, CL_ADUSR, CL_ADUSRI, CL_ADUSRT, SP_SPTIF,
// OT_MNJE, USR_MLAD, OT_ATRAP), then the body. Readers thus see the record's own numbering for the
// seven keys that the body writes converted.
void WriteOptionStream(const ddb::CPrintOptionBase& record, std::ostream& out);
// Appends USR_NAME and USR_ACNT (always, also when empty), then WriteOptionStream of the record.
void WriteJobOptionStream(const ddb::CPrintOption& record, std::ostream& out);

// Buffer size every caller of ParseOptionStreamValue uses; every value written fits.
inline constexpr std::size_t kOptionStreamValueBufferSize = 600;

// Copies the value of the first item of key into buffer (at most capacity-1 bytes, never ending
// inside a double-byte character, then a terminator) and returns 1; 0 when the key has no item, the
// key is empty or there is no buffer. A text without a final separator is read to its end.
int ParseOptionStreamValue(std::string_view text, std::string_view key, char* buffer,
                           std::size_t capacity = kOptionStreamValueBufferSize);

// The value of the key's first item in the record's stream (WriteOptionStream); the empty text when the
// stream has no item of the key.
std::string GetOptionStreamValue(const ddb::CPrintOptionBase& record, LPCTSTR key);
// The same in the job record's stream (WriteJobOptionStream).
std::string GetJobOptionStreamValue(const ddb::CPrintOption& record, LPCTSTR key);

// 1 when the key's values in the two records' streams differ (a missing item reads as the empty
// text), 0 when they agree or either record is absent.
int IsOptionValueDifferent(const ddb::CPrintOptionBase* a, const ddb::CPrintOptionBase* b, LPCTSTR key);
int IsJobOptionValueDifferent(const ddb::CPrintOption* a, const ddb::CPrintOption* b, LPCTSTR key);

// Sets the key's option of target to its value in source, through the source's stream and the codec.
// An option that has no item in the source stream (unset, or a text never set) is copied as it is
// stored, so an unset option stays unset in the target.
void CopyOptionValue(ddb::CPrintOption* target, const ddb::CPrintOption* source, LPCTSTR key);
