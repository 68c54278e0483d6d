/*
 * Turns stored print-option values into display labels and moves between values and their
 * positions in choice lists. To get display text, a value string is read from a record's option
 * stream and labelled through the key dispatchers, falling back to the raw text. RecordLabel then
 * replaces that label for keys whose display needs several fields of the record's block, such as
 * plate names, custom paper dimensions, range text or a title. Choice positions are found by
 * matching a value's label against the loaded choice texts. IsOptionValueAllowed checks stored
 * values for five keys against their allowed lists.
 */
#include "optionvalues/OptionValueLabels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionvalues/OptionValues.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"

namespace {

bool IsEmptyKey(LPCTSTR key) {
    return key == nullptr || *key == '\0';
}

// Appends the detail in parentheses, so a label "On" with detail "X" becomes "On(X)".
CString WithDetail(const CString& label, const char* detail) {
    CString text;
    text.Format("(%s)", detail);
    return label + text;
}

// The size code's text with its custom dimensions; code 0 is named by the mode of the paper-size name.
CString PaperSizeLabel(std::int32_t code, std::uint32_t width, std::uint32_t length, int unit, int zeroMode) {
    // A negative zeroMode, as RPT_OPSZ passes, sends code 0 through the size text like any other
    // code.
    if (code == 0 && zeroMode >= 0) {
        return GetPaperSizeName(0, zeroMode);
    }
    return GetPaperSizeText(code, width, length, unit, 1, 0);
}

// The label of a key shown from the record's own fields, or nothing for the other keys.
bool RecordLabel(const ddb::PrintOptionBlock& b, std::string_view key, int unit, CString& label) {
    struct PlateKey {
        std::string_view key;
        std::int32_t ddb::PrintOptionBlock::*value;
        const char* (*name)(const ddb::PrintOptionBlock&);
    };
    // Each row pairs a key with its int field and a reader for its name text. A nonzero field
    // reads as On, and only the value 1 also appends the name.
    static const PlateKey plates[] = {
        {"OT_2CPS_C", &ddb::PrintOptionBlock::OT_2CPS_C, [](const ddb::PrintOptionBlock& r) { return r.OT_2CPS_C_SP; }},
        {"OT_2CPS_M", &ddb::PrintOptionBlock::OT_2CPS_M, [](const ddb::PrintOptionBlock& r) { return r.OT_2CPS_M_SP; }},
        {"OT_2CPS_Y", &ddb::PrintOptionBlock::OT_2CPS_Y, [](const ddb::PrintOptionBlock& r) { return r.OT_2CPS_Y_SP; }},
        {"OT_2CPS_K", &ddb::PrintOptionBlock::OT_2CPS_K, [](const ddb::PrintOptionBlock& r) { return r.OT_2CPS_K_SP; }},
        {"OT_2CPS_S", &ddb::PrintOptionBlock::OT_2CPS_S, [](const ddb::PrintOptionBlock& r) { return r.OT_2CPS_S_SP; }},
        {"OUT_CPPR_S", &ddb::PrintOptionBlock::OUT_CPPR_S,
         [](const ddb::PrintOptionBlock& r) { return r.OUT_CPPRS_SS; }},
    };
    for (const PlateKey& plate : plates) {
        if (key == plate.key) {
            const std::int32_t value = b.*plate.value;
            label = GetValueLabel_OnOff(value != 0 ? 1 : 0);
            if (value == 1) {
                label = WithDetail(label, plate.name(b));
            }
            return true;
        }
    }
    // Paper-size keys take their custom width and length from the block's own fields.
    if (key == "PG_PSIZE") {
        label = PaperSizeLabel(b.PG_PSIZE, b.PG_CSIZX, b.PG_CSIZY, unit, 0);
    } else if (key == "PG_RANGE") {
        label = GetValueLabel_PG_RANGE(b.PG_RANGE);
        // Only range mode 3 carries its own range text, which is shown after the mode's label.
        if (b.PG_RANGE == 3) {
            label = WithDetail(label, b.PG_RTEXT);
        }
    } else if (key == "OUT_IMPSIZE") {
        label = PaperSizeLabel(b.OUT_IMPSIZE, b.OUT_IMPSIZEX, b.OUT_IMPSIZEY, unit, 0);
    } else if (key == "OUT_BKLZ") {
        label = PaperSizeLabel(b.OUT_BKLZ, b.OUT_BKLX, b.OUT_BKLY, unit, 2);
    } else if (key == "RPT_OPSZ") {
        label = PaperSizeLabel(b.RPT_OPSZ, b.RPT_OPSX, b.RPT_OPSY, unit, -1);
    } else if (key == "SP_TFDPI") {
        label.Format("%ddpi", b.SP_TFDPI);
    } else if (key == "OT_HRLNW") {
        // The stored width is in thousandths, so 1500 prints with three decimals as 1.500.
        static const CString format(cp932::FromUtf8("%.3fpt以下"));
        label.Format(format, b.OT_HRLNW / 1000.0);
    } else if (key == "GR_PTITL") {
        label = GetValueLabel_GR_PTITL(b.GR_PTITL);
        if (b.GR_PTITL == 2) {
            label = WithDetail(label, b.GR_TITLE);
        }
    } else if (key == "OT_SPOTW" && b.OT_SPOTW == 0) {
        label = GetValueLabel_OnOff(0);
    } else {
        return false;
    }
    return true;
}

} // namespace

// An empty key, an empty stored value or a key outside the five checked here counts as allowed.
bool IsOptionValueAllowed(const ddb::CPrintOption* record, LPCTSTR key, int modelType, int listArgument) {
    if (key == nullptr || *key == '\0') {
        return true;
    }
    const CString text = GetJobOptionValueText(record, key);
    if (text.IsEmpty()) {
        return true;
    }
    const std::string_view name(key);
    ValueList allowed;
    if (name == "CL_PMODE") {
        BuildAllowedValues_CL_PMODE(allowed, modelType);
    } else if (name == "CL_RGBMD") {
        BuildAllowedValues_CL_RGBMD(allowed, modelType, 0);
    } else if (name == "CL_SIMLT") {
        BuildAllowedValues_CL_SIMLT(allowed, modelType, 0);
    } else if (name == "PG_PTYPE") {
        BuildAllowedValues_PG_PTYPE(allowed, modelType);
    } else if (name == "OT_IMGS") {
        BuildAllowedValues_OT_IMGS(allowed, modelType, listArgument);
    } else {
        return true;
    }
    // Read as the standard conversion does: blanks, sign, digits; no digits give 0.
    const long value = std::strtol(text, nullptr, 10);
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Returns 0 for a null list or an empty key. GetOptionChoiceIndex treats 0 as having no choices.
int LoadOptionChoices(LPCTSTR key, CStringList* list, int modelType, int reserved, int colourMode) {
    if (list == nullptr || IsEmptyKey(key)) {
        return 0;
    }
    return FillOptionChoices(key, list, modelType, reserved, colourMode);
}

// Matches by label, not by code. The value is written as decimal text and labelled with unit 1 and
// finisher flag 0, and its index is that of the first choice with the same text. With choices A, B
// and a label of B, the result is 1. No choices or no match give 0.
int GetOptionChoiceIndex(LPCTSTR key, int value, int modelType, int reserved, int colourMode) {
    const std::string valueText = std::to_string(value);
    const CString label = GetOptionValueLabel(key, valueText.c_str(), modelType, colourMode, 1, 0);
    CStringList choices;
    if (LoadOptionChoices(key, &choices, modelType, reserved, colourMode) == 0) {
        return 0;
    }
    int index = 0;
    // GetNext advances pos before the increment step runs, so index counts the choices already
    // passed.
    for (POSITION pos = choices.GetHeadPosition(); pos != nullptr; ++index) {
        if (choices.GetNext(pos).view() == label.view()) {
            return index;
        }
    }
    return 0;
}

// The text holds the input on entry and the converted value on return. With an empty key it stays
// as it was, and the result only tells whether it is non-empty.
bool ConvertChoiceIndexToValue(CString& text, LPCTSTR key, int modelType) {
    if (!IsEmptyKey(key)) {
        text = GetOptionChoiceValue(key, text, modelType);
    }
    return !text.IsEmpty();
}

CString FormatOptionValueLabel(LPCTSTR valueText, LPCTSTR key, int modelType, int colourMode,
                               const ddb::CPrintOptionBase* record, int unit, int finisherFlag) {
    CString label;
    if (!IsEmptyKey(key)) {
        label = GetOptionValueLabel(key, valueText, modelType, colourMode, unit, finisherFlag);
    }
    // A key without a dispatcher label shows its raw value, and a null value shows as empty.
    if (label.IsEmpty()) {
        label = valueText != nullptr ? valueText : "";
    }
    // This runs after the dispatcher, so labels built from the record's fields replace the
    // dispatcher's label for those keys.
    if (record != nullptr && !IsEmptyKey(key)) {
        RecordLabel(record->m_block, key, unit, label);
    }
    return label;
}

CString GetOptionDisplayText(const ddb::CPrintOptionBase* record, LPCTSTR key, int unit, int modelType,
                             int finisherFlag) {
    if (record == nullptr) {
        return CString();
    }
    const std::string value = GetOptionStreamValue(*record, key);
    // The colour mode comes from the record's own CL_CMODE field rather than from the caller.
    return FormatOptionValueLabel(value.c_str(), key, modelType, record->m_block.CL_CMODE, record, unit, finisherFlag);
}

CString GetJobOptionDisplayText(const ddb::CPrintOption* record, LPCTSTR key, int unit, int modelType,
                                int finisherFlag) {
    if (record == nullptr) {
        return CString();
    }
    // User name and account are returned as stored text and skip label formatting.
    if (key != nullptr && (std::string_view(key) == "USR_NAME" || std::string_view(key) == "USR_ACNT")) {
        return CString(ddb::GetOptionText(*record, *ddb::FindOptionKey(key)));
    }
    const std::string value = GetJobOptionStreamValue(*record, key);
    return FormatOptionValueLabel(value.c_str(), key, modelType, record->m_block.CL_CMODE, record, unit, finisherFlag);
}
