/*
 * Supplies factory defaults for option records. GetTypeDependentOptionDefault maps a key, a model
 * type and the cp932 setting to a number, and SetOptionRecordDefaults walks the record keys in the
 * key table, writing a fixed value, an empty text or the type-dependent value according to each
 * key's default rule.
 */
#include "optionmodel/OptionDefaults.h"

#include <cstddef>
#include <initializer_list>

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"

namespace {

bool In(int type, std::initializer_list<int> types) {
    for (int t : types) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

bool Between(int type, int first, int last) {
    return type >= first && type <= last;
}

} // namespace

// Keys are compared exactly and case-sensitively; any key not listed gives -1. For example,
// CL_SIMLT with type 12 and cp932 false reaches the default case and returns 4.
std::int32_t GetTypeDependentOptionDefault(std::string_view key, int type, bool cp932) {
    if (key == "PG_FITTN") {
        return type == 2 ? 2 : 0;
    }
    if (key == "PG_PTYPE" || key == "PG_PTYPEB") {
        if (In(type, {8, 10, 11, 12})) {
            return 251;
        }
        if (In(type, {13, 14, 16, 18})) {
            return 270;
        }
        if (type == 15) {
            return key == "PG_PTYPE" ? 280 : 0;
        }
        return type == 17 ? 331 : 0;
    }
    if (key == "PG_ATSB") {
        return In(type, {17, 20}) ? 0 : 1;
    }
    if (key == "CL_CMODE") {
        return type == 2 ? 2 : 1;
    }
    if (key == "CL_PMODE") {
        if (type == 2) {
            return 1;
        }
        // Type 2 is handled above, so this covers types 6, 8 and 10..18.
        return type == 6 || type == 8 || Between(type, 10, 18) ? 3 : 0;
    }
    if (key == "CL_GAMMA") {
        // || binds tighter than ?:, so 2 is returned for types 16..18 or whenever cp932 holds.
        return Between(type, 16, 18) || cp932 ? 2 : 3;
    }
    if (key == "CL_RCO2") {
        return In(type, {16, 18}) ? 0 : 1;
    }
    if (key == "CL_SIMLT") {
        if (In(type, {1, 5, 9})) {
            return cp932 ? 11 : 141;
        }
        switch (type) {
        case 2:
            return 20;
        case 4:
            return 9;
        case 6:
        case 7:
            return 12;
        case 16:
        case 17:
            return cp932 ? 179 : 174;
        case 18:
            return 162;
        default:
            return type == 8 || Between(type, 10, 15) ? (cp932 ? 11 : 4) : 0;
        }
    }
    if (key == "OUT_TRAY") {
        if (In(type, {8, 10, 11, 12})) {
            return 5;
        }
        return In(type, {6, 7}) || Between(type, 13, 18) ? 2 : 0;
    }
    if (key == "OUT_BKLB") {
        return Between(type, 13, 18) || !cp932 ? 2 : 1;
    }
    if (key == "OUT_BKLF") {
        return In(type, {4, 6, 7, 8, 18}) || Between(type, 10, 14) ? 0 : 1;
    }
    if (key == "SP_TFDPI") {
        return type == 2 ? 360 : 600;
    }
    if (key == "PR_PDFP") {
        return type == 17 ? -1 : 1;
    }
    if (key == "OT_ITYPE") {
        return type == 7 ? 9 : 0;
    }
    if (key == "GR_DEPTH") {
        return type == 2 ? 720 : 600;
    }
    if (key == "BS_PRLRIP") {
        return type == 15 ? 1 : 0;
    }
    return -1;
}

void SetOptionRecordDefaults(ddb::CPrintOptionBase& record, int type) {
    // cp932 holds only when m_codePage932 is exactly 1.
    const bool cp932 = record.m_codePage932 == 1;
    // SP_TFDPI and GR_DEPTH go through the record's clamping setters inside SetOptionNumber.
    for (std::size_t i = 0; i < ddb::kRecordKeyCount; ++i) {
        const ddb::OptionKeyInfo& info = ddb::kOptionKeys[i];
        switch (info.defaultRule) {
        case ddb::OptionDefaultRule::Fixed:
            ddb::SetOptionNumber(record, info, info.factoryDefault);
            break;
        case ddb::OptionDefaultRule::EmptyText:
            ddb::SetOptionText(record, info, "");
            break;
        case ddb::OptionDefaultRule::ByModelType:
            ddb::SetOptionNumber(record, info, GetTypeDependentOptionDefault(info.key, type, cp932));
            break;
        // Keys with no default rule keep whatever value the record already holds.
        case ddb::OptionDefaultRule::None:
            break;
        }
    }
}
