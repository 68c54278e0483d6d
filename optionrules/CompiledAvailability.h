#pragma once

#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
} // namespace ddb

namespace optionrules {

// The availability table compiled once against the record's layout: every condition key resolved to
// its field, every value to the number (or text) the field must hold, the rows of a tested key grouped
// by condition key. Answers exactly as EvaluateAvailability over the record's value texts, without
// looking a key up by name or writing a number as text.
bool EvaluateCompiledAvailability(const ddb::CPrintOptionBase& record, LPCTSTR key);

} // namespace optionrules
