#include "optionmodel/OptionStream.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/LogStream.h"
#include "optionmodel/OptionStreamTable.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "platform/base/cp932.h"

namespace {

using ddb::OptionStreamItem;

constexpr const char* kItemEnd = "\t\t";

struct BodyEntry {
    const char* key;
    OptionStreamItem item;
    const ddb::OptionKeyInfo* info; // null for a force-write word
    int forceWord;
};

const ddb::OptionKeyInfo& Key(const char* key) {
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    if (info == nullptr) {
        // The front items name keys of the key table; a miss is a build fault.
        std::abort();
    }
    return *info;
}

BodyEntry ResolveBodyEntry(const char* key) {
    if (const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key)) {
        return {key, info->streamItem, info, -1};
    }
    for (int word = 0; word < int(ddb::kForceWriteWordCount); ++word) {
        const char* wordKey = ddb::ForceWriteStreamKey(word);
        if (wordKey != nullptr && std::string_view(wordKey) == key) {
            return {key, OptionStreamItem::ForceWord, nullptr, word};
        }
    }
    // The order list names only keys and force-write words; a miss is a build fault.
    std::abort();
}

const std::vector<BodyEntry>& Body() {
    static const std::vector<BodyEntry> body = [] {
        std::vector<BodyEntry> entries;
        entries.reserve(ddb::kOptionStreamOrderCount);
        for (std::size_t i = 0; i < ddb::kOptionStreamOrderCount; ++i) {
            entries.push_back(ResolveBodyEntry(ddb::kOptionStreamOrder[i]));
        }
        return entries;
    }();
    return body;
}

// Numbers go out as to_chars writes them: a caller's stream may carry any locale, and it must neither
// group the digits nor change the decimal point.
void WriteInteger(std::ostream& out, const char* key, std::int64_t value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out << key << '=' << std::string_view(digits, std::size_t(end - digits)) << kItemEnd;
}

// Texts go out as stored, except that a TAB becomes a space: a TAB would end the item early for a
// reader and could make the rest of the text read as items of other keys.
void WriteText(std::ostream& out, const char* key, const char* text) {
    out << key << '=';
    for (const char* p = text; *p != '\0'; ++p) {
        out << (*p == '\t' ? ' ' : *p);
    }
    out << kItemEnd;
}

void WriteDecimal(std::ostream& out, const char* key, std::int32_t value, int decimals) {
    const double scale = decimals == 1 ? 10.0 : 100.0;
    char digits[48];
    const char* end =
        std::to_chars(digits, digits + sizeof digits, double(value) / scale, std::chars_format::fixed, decimals).ptr;
    out << key << '=' << std::string_view(digits, std::size_t(end - digits)) << kItemEnd;
}

std::int32_t Int32(const ddb::CPrintOptionBase& record, const ddb::OptionKeyInfo& info) {
    return std::int32_t(std::uint32_t(ddb::GetOptionNumber(record, info)));
}

bool TextIsSet(const ddb::CPrintOptionBase& record, const ddb::OptionKeyInfo& info) {
    return info.textSetIndex >= 0 && record.m_block.OptionTextSetFlags[info.textSetIndex] != 0;
}

void WriteBodyItem(const ddb::CPrintOptionBase& record, std::ostream& out, const std::vector<BodyEntry>& body,
                   std::size_t index) {
    const BodyEntry& entry = body[index];
    const ddb::OptionKeyInfo* info = entry.info;
    const char* key = entry.key;
    switch (entry.item) {
    case OptionStreamItem::Int:
    case OptionStreamItem::Packed: {
        const std::int32_t v = Int32(record, *info);
        if (v != -1) {
            WriteInteger(out, key, v);
        }
        break;
    }
    case OptionStreamItem::IntNonNegative: {
        const std::int32_t v = Int32(record, *info);
        if (v >= 0) {
            WriteInteger(out, key, v);
        }
        break;
    }
    case OptionStreamItem::PaperType: {
        const std::int32_t v = ddb::PaperTypeToExternal(Int32(record, *info));
        if (v != -1) {
            WriteInteger(out, key, v);
        }
        break;
    }
    case OptionStreamItem::AddUser: {
        const std::int32_t v = Int32(record, *info);
        if (v != -1) {
            WriteInteger(out, key, v > 0 ? std::int64_t(v) + 9 : v);
        }
        break;
    }
    case OptionStreamItem::TiffFlag: {
        const std::int32_t v = Int32(record, *info);
        if (v != -1) {
            WriteInteger(out, key, v == 0 ? 2 : v);
        }
        break;
    }
    case OptionStreamItem::AlwaysZero:
        WriteInteger(out, key, 0);
        break;
    case OptionStreamItem::Byte:
        WriteInteger(out, key, ddb::GetOptionNumber(record, *info) & 0xFF);
        break;
    case OptionStreamItem::ForceWord: {
        const std::int32_t v = std::int32_t(record.m_block.ForceWriteFlags[entry.forceWord]);
        if (v != -1) {
            WriteInteger(out, key, v);
        }
        break;
    }
    case OptionStreamItem::Text:
        if (TextIsSet(record, *info)) {
            WriteText(out, key, ddb::GetOptionText(record, *info));
        }
        break;
    case OptionStreamItem::TextNonEmpty: {
        const char* text = ddb::GetOptionText(record, *info);
        if (text != nullptr && *text != '\0') {
            WriteText(out, key, text);
        }
        break;
    }
    case OptionStreamItem::Decimal2: {
        const std::int32_t v = Int32(record, *info);
        if (v != -1) {
            WriteDecimal(out, key, v, 2);
        }
        break;
    }
    case OptionStreamItem::Length2:
    case OptionStreamItem::Length1: {
        const std::int32_t v = Int32(record, *info);
        if (v != INT32_MIN) {
            WriteDecimal(out, key, v, entry.item == OptionStreamItem::Length1 ? 1 : 2);
        }
        break;
    }
    case OptionStreamItem::PairWidth2:
    case OptionStreamItem::PairWidth1: {
        const int decimals = entry.item == OptionStreamItem::PairWidth1 ? 1 : 2;
        const BodyEntry& second = body[index + 1];
        const std::int32_t width = Int32(record, *info);
        const std::int32_t length = Int32(record, *second.info);
        if (width == 0 && length == 0) {
            break;
        }
        if (width != -1) {
            WriteDecimal(out, key, width, decimals);
        }
        if (length != -1) {
            WriteDecimal(out, second.key, length, decimals);
        }
        break;
    }
    case OptionStreamItem::PairLength:
    case OptionStreamItem::None:
        break;
    }
}

void LogSpecialTray(std::int32_t tray);

// Showing or comparing the options of a page asks for one key after another of the same one or two
// records, and each answer reads a whole stream. The streams last written are kept, per thread, with the
// bytes they were written from: the stream depends on nothing else, so equal bytes give an equal stream.
struct KeptStream {
    bool used = false;
    bool job = false;
    ddb::PrintOptionBlock block;
    char name[sizeof ddb::PrintOptionJobExtension::USR_NAME];
    char account[sizeof ddb::PrintOptionJobExtension::USR_ACNT];
    std::string stream;
};
static_assert(std::is_trivially_copyable_v<ddb::PrintOptionBlock>);

// Two: a comparison asks for the key in two records by turns.
struct KeptStreams {
    KeptStream entries[2];
    int lastUsed = 0;
};

bool SameBytes(const KeptStream& kept, const ddb::CPrintOptionBase& record, const ddb::CPrintOption* job) {
    if (!kept.used || kept.job != (job != nullptr) || std::memcmp(&kept.block, &record.m_block, sizeof kept.block) != 0)
        return false;
    return job == nullptr || (std::memcmp(kept.name, job->m_job.USR_NAME, sizeof kept.name) == 0 &&
                              std::memcmp(kept.account, job->m_job.USR_ACNT, sizeof kept.account) == 0);
}

// The stream of record (of job, when given, as WriteJobOptionStream writes it); valid until the next
// call on this thread.
const std::string& KeptStreamOf(const ddb::CPrintOptionBase& record, const ddb::CPrintOption* job) {
    thread_local KeptStreams kept;
    for (int i = 0; i < 2; ++i) {
        if (SameBytes(kept.entries[i], record, job)) {
            kept.lastUsed = i;
            // Writing the stream logs a special tray; so does reading it again.
            LogSpecialTray(record.m_block.PG_PTRAY);
            return kept.entries[i].stream;
        }
    }
    kept.lastUsed = 1 - kept.lastUsed;
    KeptStream& entry = kept.entries[kept.lastUsed];
    entry.used = false; // until the stream is complete
    std::ostringstream out;
    if (job != nullptr)
        WriteJobOptionStream(*job, out);
    else
        WriteOptionStream(record, out);
    entry.stream = std::move(out).str();
    entry.block = record.m_block;
    if (job != nullptr) {
        std::memcpy(entry.name, job->m_job.USR_NAME, sizeof entry.name);
        std::memcpy(entry.account, job->m_job.USR_ACNT, sizeof entry.account);
    }
    entry.job = job != nullptr;
    entry.used = true;
    return entry.stream;
}

const std::string& OptionStreamOf(const ddb::CPrintOptionBase& record) {
    return KeptStreamOf(record, nullptr);
}

const std::string& JobOptionStreamOf(const ddb::CPrintOption& record) {
    return KeptStreamOf(record, &record);
}

// The value of key in a stream, the empty text when it has no item (as a zero-filled buffer reads).
std::string StreamValue(const std::string& stream, LPCTSTR key, bool* found = nullptr) {
    char buffer[kOptionStreamValueBufferSize] = {};
    const int hit = ParseOptionStreamValue(stream, key != nullptr ? key : "", buffer, sizeof buffer);
    if (found != nullptr) {
        *found = hit != 0;
    }
    return buffer;
}

// Trays 20 (as the job) and 21 (the tray with the largest paper) are placeholders that a printer
// resolves itself; their use is worth a line in the log.
void LogSpecialTray(std::int32_t tray) {
    if (tray != 20 && tray != 21) {
        return;
    }
    LogLock lock(0);
    WriteLogLinePrefix(LogOutputStream, lock)
        << "ddb::WritePrintOptionStream() " << (tray == 20 ? "Tray()=TRAY_JOBSAME_TRAY" : "Tray()=TRAY_MOST_LARGE_TRYE")
        << '\n';
    LogOutputStream.flush();
}

} // namespace

namespace ddb {

void WritePrintOptionStream(const CPrintOptionBase& record, std::ostream& out) {
    const std::vector<BodyEntry>& body = Body();
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (std::string_view(body[i].key) == "PG_PTRAY") {
            LogSpecialTray(record.m_block.PG_PTRAY);
        }
        WriteBodyItem(record, out, body, i);
    }
}

} // namespace ddb

void WriteOptionStream(const ddb::CPrintOptionBase& record, std::ostream& out) {
    for (const char* key : {"PG_PTYPE", "PG_PTYPEB", "CL_ADUSR", "CL_ADUSRI", "CL_ADUSRT", "SP_SPTIF", "OT_MNJE"}) {
        const std::int32_t v = Int32(record, Key(key));
        if (v != -1) {
            WriteInteger(out, key, v);
        }
    }
    const ddb::OptionKeyInfo& mailAddress = Key("USR_MLAD");
    if (TextIsSet(record, mailAddress)) {
        WriteText(out, "USR_MLAD", ddb::GetOptionText(record, mailAddress));
    }
    const std::int32_t trapping = Int32(record, Key("OT_ATRAP"));
    if (trapping != -1) {
        WriteInteger(out, "OT_ATRAP", trapping);
    }
    ddb::WritePrintOptionStream(record, out);
}

void WriteJobOptionStream(const ddb::CPrintOption& record, std::ostream& out) {
    WriteText(out, "USR_NAME", record.m_job.USR_NAME);
    WriteText(out, "USR_ACNT", record.m_job.USR_ACNT);
    WriteOptionStream(record, out);
}

int ParseOptionStreamValue(std::string_view text, std::string_view key, char* buffer, std::size_t capacity) {
    if (buffer == nullptr || capacity == 0 || key.empty()) {
        return 0;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find(kItemEnd, pos);
        const std::string_view item =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!item.empty()) {
            const std::size_t equals = item.find('=');
            const std::string_view itemKey = item.substr(0, equals);
            if (itemKey == key) {
                const std::string_view value =
                    equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
                const std::size_t length = cp932::SafeCutLength(value, capacity - 1);
                if (length > 0) {
                    std::memcpy(buffer, value.data(), length);
                }
                buffer[length] = '\0';
                return 1;
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        pos = end + 2;
    }
    return 0;
}

int IsOptionValueDifferent(const ddb::CPrintOptionBase* a, const ddb::CPrintOptionBase* b, LPCTSTR key) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const std::string first = StreamValue(OptionStreamOf(*a), key);
    return first != StreamValue(OptionStreamOf(*b), key) ? 1 : 0;
}

int IsJobOptionValueDifferent(const ddb::CPrintOption* a, const ddb::CPrintOption* b, LPCTSTR key) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const std::string first = StreamValue(JobOptionStreamOf(*a), key);
    return first != StreamValue(JobOptionStreamOf(*b), key) ? 1 : 0;
}

void CopyOptionValue(ddb::CPrintOption* target, const ddb::CPrintOption* source, LPCTSTR key) {
    if (target == nullptr || source == nullptr || key == nullptr) {
        return;
    }
    bool found = false;
    const std::string value = StreamValue(JobOptionStreamOf(*source), key, &found);
    if (found) {
        SetOptionValueText(target, value.c_str(), key, 1);
        return;
    }
    // No item means the option is unset (or has a value the stream leaves out). Setting the empty
    // text would store 0 or mark a never-set text as set, so the stored state is copied instead.
    const ddb::OptionKeyInfo* info = ddb::FindOptionKey(key);
    if (info == nullptr || !info->InCodec() || info->kind == ddb::OptionFieldKind::None) {
        return;
    }
    if (info->IsText()) {
        const char* text = ddb::GetOptionText(*source, *info);
        ddb::SetOptionText(*target, *info, text != nullptr ? text : "");
        if (info->textSetIndex >= 0) {
            target->m_block.OptionTextSetFlags[info->textSetIndex] =
                source->m_block.OptionTextSetFlags[info->textSetIndex];
        }
    } else {
        ddb::SetOptionNumber(*target, *info, ddb::GetOptionNumber(*source, *info));
    }
}

std::string GetOptionStreamValue(const ddb::CPrintOptionBase& record, LPCTSTR key) {
    return StreamValue(OptionStreamOf(record), key);
}

std::string GetJobOptionStreamValue(const ddb::CPrintOption& record, LPCTSTR key) {
    return StreamValue(JobOptionStreamOf(record), key);
}
