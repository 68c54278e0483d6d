/*
 * Supplies the copy and assignment of the setting records and the setters that cut text into their
 * fixed buffers. Texts go through CopyCut, which cuts at a CP932 character boundary. Option
 * records are copied field group by field group with CopyPrintOptionRecord. CSettingInfo starts
 * from an all-zero record and can turn its two scrambled password fields back into plain text.
 */
#include "settings/PrintSetting.h"

#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PasswordScrambler.h"

#include <cstring>
#include <string_view>

namespace {

// A null from is stored as an empty string; size must be at least 1. memmove keeps the copy
// correct even when from points into to.
void CopyCut(char* to, std::size_t size, const char* from) {
    const std::string_view text = from ? std::string_view(from) : std::string_view();
    // Keeps at most size-1 bytes without splitting a double-byte character: for a 256-byte buffer,
    // at most 255 bytes plus the terminator.
    const std::size_t n = cp932::SafeCutLength(text, size - 1);
    std::memmove(to, text.data(), n);
    to[n] = '\0';
}

} // namespace

void CopyPrintOptionRecord(ddb::CPrintOption& to, const ddb::CPrintOption& from) {
    if (&to == &from)
        return;
    to.m_block = from.m_block;
    to.m_codePage932 = from.m_codePage932;
    to.m_job = from.m_job;
}

CPrintSetting::CPrintSetting() = default;

CPrintSetting::CPrintSetting(const CPrintSetting& other) {
    *this = other;
}

CPrintSetting& CPrintSetting::operator=(const CPrintSetting& other) {
    if (this == &other)
        return *this;
    CopyPrintOptionRecord(m_option, other.m_option);
    m_nUseSettings = other.m_nUseSettings;
    m_nJobKind = other.m_nJobKind;
    // The whole buffer is copied, bytes after the terminator included, so both records match byte
    // for byte.
    std::memcpy(m_szJobName, other.m_szJobName, sizeof m_szJobName);
    m_wReserved = other.m_wReserved;
    m_wDocumentType = other.m_wDocumentType;
    m_strProfileName = other.m_strProfileName;
    m_strDestinationName = other.m_strDestinationName;
    m_nOutputToFile = other.m_nOutputToFile;
    m_nDirect = other.m_nDirect;
    m_nOrder = other.m_nOrder;
    return *this;
}

void CPrintSetting::SetJobName(const char* name) {
    CopyCut(m_szJobName, sizeof m_szJobName, name);
}

CSettingInfo::CSettingInfo() {
    std::memset(&m_option.m_block, 0, sizeof m_option.m_block);
    std::memset(&m_option.m_job, 0, sizeof m_option.m_job);
    m_option.m_codePage932 = 0;
}

CSettingInfo::CSettingInfo(const CSettingInfo& other) : CSettingInfo() {
    *this = other;
}

// No self-check is needed here: CopyPrintOptionRecord returns at once when both records are the
// same.
CSettingInfo& CSettingInfo::operator=(const CSettingInfo& other) {
    CopyPrintOptionRecord(m_option, other.m_option);
    return *this;
}

void CSettingInfo::UnscramblePasswords() {
    // Each key is looked up in the key table. A key the table does not know, or an empty field, is
    // skipped.
    for (const char* key : {"SP_FMPAS", "USR_SCPS"}) {
        const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
        if (!info)
            continue;
        const char* text = ddb::GetOptionText(m_option, *info);
        if (!text || !*text)
            continue;
        // An empty result means the text does not unscramble, and the field keeps its scrambled
        // text.
        const std::optional<std::string> plain = ddb::UnscramblePassword(text);
        if (!plain)
            continue;
        const std::string_view view(*plain);
        // The field holds width-1 bytes; SetOptionText marks its set byte.
        ddb::SetOptionText(m_option, *info, view.substr(0, cp932::SafeCutLength(view, std::size_t(info->width) - 1)));
    }
}

CFavoriteSetting& CFavoriteSetting::operator=(const CFavoriteSetting& other) {
    if (this == &other)
        return *this;
    // The base part copies only the option record; the comment and the three header numbers
    // follow.
    CSettingInfo::operator=(other);
    std::memcpy(m_szComment, other.m_szComment, sizeof m_szComment);
    m_nHeader2 = other.m_nHeader2;
    m_nHeader1 = other.m_nHeader1;
    m_nHeader3 = other.m_nHeader3;
    return *this;
}

void CFavoriteSetting::SetComment(const char* text) {
    CopyCut(m_szComment, sizeof m_szComment, text);
}
