/*
 * Reads and writes print-option values by key, either as text or as raw stored integers, using the
 * key table and codec. Every key is first looked up with FindOptionKey. The text reads answer only
 * keys that AnsweredKey lets through: a text field comes back as its characters, and any other
 * field as its stored number in decimal. The text writes replace TABs in text-field values and
 * pass the text to SetPrintOptionValue. The int pair skips the answered filter and works on any
 * key the table has.
 */
#include "optionmodel/OptionValueText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"

namespace {

// Keys that the codec accepts but the value text does not answer ("-1").
constexpr std::string_view kUnansweredKeys[] = {
    "PG_PPSIZE", "PG_PPSIZEX", "PG_PPSIZEY", "PG_SIZEX", "PG_SIZEY", "PG_MAGNI", "CL_STYLE", "OUT_DFAF",
    "OUT_BKLI",  "OUT_CUTR",   "SP_MEMOM",   "PR_RPDF",  "OUT_IMBH", "OT_ITYPE", "OT_REDUC", "OT_ATRPR",
    "GR_PSIZE",  "GR_CENTR",   "GR_FITTN",   "GR_DEPTH", "GR_REVRS", "GR_SIZEX", "GR_SIZEY", "USR_NAME",
    "USR_ACNT",  "OBT_USEC",   "OBT_USEM",   "OBT_USEY", "OBT_USEK",
};

// Null means the caller answers "-1". That covers a null key, a key missing from the table, a key
// outside the codec, and any key in kUnansweredKeys.
const ddb::OptionKeyInfo* AnsweredKey(LPCTSTR key) {
    if (key == nullptr) {
        return nullptr;
    }
    const std::string_view name(key);
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(name);
    if (info == nullptr) {
        return nullptr;
    }
    // BUILD_NEW_SHEET_BACK is answered even though the codec does not carry it.
    if (!info->InCodec() && name != "BUILD_NEW_SHEET_BACK") {
        return nullptr;
    }
    if (std::find(std::begin(kUnansweredKeys), std::end(kUnansweredKeys), name) != std::end(kUnansweredKeys)) {
        return nullptr;
    }
    return info;
}

// The full 64-bit number goes through, so an unset length reads as "-2147483648" and is not
// clipped.
CString Decimal(std::int64_t value) {
    return CString(std::to_string(value));
}

std::string WithoutTabs(LPCTSTR text) {
    std::string value = text != nullptr ? text : "";
    std::replace(value.begin(), value.end(), '\t', ' ');
    return value;
}

// Serves both record types. Only keys that the table marks as text lose their TABs; unknown or
// numeric keys pass the text unchanged, and a null text becomes empty.
template <class Record> void SetValueText(Record* record, LPCTSTR valueText, LPCTSTR key, int direction) {
    if (record == nullptr || key == nullptr || direction == 0) {
        // The get direction writes into a private copy of the text, which is dropped: no effect.
        return;
    }
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    const std::string value =
        info != nullptr && info->IsText() ? WithoutTabs(valueText) : std::string(valueText != nullptr ? valueText : "");
    ddb::SetPrintOptionValue(*record, key, value, false);
}

} // namespace

const ddb::OptionKeyInfo* FindAnsweredOptionKey(LPCTSTR key) {
    return AnsweredKey(key);
}

CString GetOptionValueText(const ddb::CPrintOptionBase* record, LPCTSTR key) {
    if (record == nullptr) {
        return CString();
    }
    const ddb::OptionKeyInfo* info = AnsweredKey(key);
    if (info == nullptr) {
        return CString("-1");
    }
    if (info->IsText()) {
        return CString(ddb::GetOptionText(*record, *info));
    }
    // Ints, lengths, sizes, bytes and packed sub-fields all come back as their stored number.
    return Decimal(ddb::GetOptionNumber(*record, *info));
}

CString GetJobOptionValueText(const ddb::CPrintOption* record, LPCTSTR key) {
    if (record == nullptr) {
        return CString();
    }
    // Both keys are in kUnansweredKeys, so GetOptionValueText would give "-1" for them; here the
    // job record's text is read directly.
    if (key != nullptr && (std::string_view(key) == "USR_NAME" || std::string_view(key) == "USR_ACNT")) {
        return CString(ddb::GetOptionText(*record, *ddb::FindOptionKey(key)));
    }
    return GetOptionValueText(record, key);
}

void SetOptionValueText(ddb::CPrintOptionBase* record, LPCTSTR valueText, LPCTSTR key, int direction) {
    SetValueText(record, valueText, key, direction);
}

void SetOptionValueText(ddb::CPrintOption* record, LPCTSTR valueText, LPCTSTR key, int direction) {
    SetValueText(record, valueText, key, direction);
}

int GetOptionInt(const ddb::CPrintOption* record, LPCTSTR key, int missing) {
    const ddb::OptionKeyInfo* info = key ? ddb::FindOptionKey(key) : nullptr;
    // The stored number is narrowed to int. Unlike GetOptionValueText, this also reads keys the
    // codec skips or leaves unanswered.
    return record && info ? int(ddb::GetOptionNumber(*record, *info)) : missing;
}

void SetOptionInt(ddb::CPrintOption* record, LPCTSTR key, int value) {
    // Does nothing when the record is null or the key is not in the table.
    if (const ddb::OptionKeyInfo* info = key ? ddb::FindOptionKey(key) : nullptr; record && info)
        ddb::SetOptionNumber(*record, *info, value);
}
