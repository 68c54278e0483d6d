/*
 * Loads a server's catalogue file into memory and walks its key=value lines with one read cursor
 * shared by every reader. LoadCatalogFile must succeed before any reading. ApplyNames and
 * CollectValues each call Rewind first, then pair every ReadKey with either ReadValue or SkipLine,
 * so each value is consumed once and never taken for a key. FormatCatalogName and
 * MatchInstalledOption decide, key by key, whether a catalogue key belongs to an option. They
 * compare against pattern strings that the constructor loads by slot. kMappings ties option keys
 * to the slot of their key pattern and the slot of their display-name pattern.
 */
#include "optionvalues/ServerCatalog.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "optionvalues/ValueText.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"

namespace {

// String ids of the patterns, by slot: catalogue key patterns, display-name patterns and device keys.
constexpr UINT kPatternIds[CServerCatalog::kPatternCount] = {
    18903, 12128, 18905, 12142, 18927, 14151, 18907, 12046, 18909, 12111, 18911, 18912, 18913, 18914,
    18915, 14237, 18917, 14160, 18919, 14161, 18921, 14154, 18923, 14250, 18925, 14526, 18929, 14283,
    18931, 14226, 18933, 14870, 18934, 14289, 18936, 12000, 18935, 18921, 12000, 18937, 18938, 18712,
    18714, 18711, 18715, 18713, 18716, 18717, 18718, 16240, 16241, 18939, 18948, 18964, 18965, 18966,
    18967, 18968, 18969, 18971, 18972, 18973, 18974, 18710, 18739, 16242, 16243, 16244,
};

// Limits passed to ReadKey and ReadValue. ReadValue keeps limit - 1 bytes, so name values keep at
// most 1034 bytes and collected values at most 269.
constexpr int kNameKeyLimit = 1024;
constexpr int kNameValueLimit = 1035;
constexpr int kCollectKeyLimit = 259;
constexpr int kCollectValueLimit = 270;

// An exact, case-sensitive byte comparison.
bool Same(LPCTSTR a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// Up to three option keys that share the same pattern slots. Unused keys stay null, and
// FormatCatalogName skips them.
struct Mapping {
    const char* keys[3];
    int keySlot;
    int nameSlot;
};

// Option keys -> catalogue key pattern slot -> display name slot. CL_SCCPRF depends on the colour mode.
const Mapping kMappings[] = {
    {{"CL_SIMLT"}, 0, 1},
    {{"CL_ADUSR", "CL_ADUSRI", "CL_ADUSRT"}, 2, 3},
    {{"CL_TCFI", "CL_TCFC"}, 4, 5},
    {{"CL_RGBMD"}, 6, 7},
    {{"CL_OUTPF"}, 8, 9},
    {{"SP_FMNUM"}, 10, 11},
    {{"OUT_WTNO"}, 12, 13},
    {{"OT_IMGC", "OT_TXTC"}, 14, 15},
    {{"CL_RIPR", "CL_RTPR", "CL_RXPR"}, 16, 17},
    {{"CL_CIPR", "CL_CTPR", "CL_CXPR"}, 18, 19},
    {{"CL_PRPR"}, 20, 21},
    {{"NR_TEMPL"}, 22, 23},
    {{"OT_ATRPRS"}, 24, 25},
    {{"OUT_IMTE"}, 26, 27},
    {{"PR_PPRF"}, 28, 29},
    {{"OUT_PGST", "OUT_IMPGS"}, 30, 31},
    {{"OUT_IDXSTF"}, 32, 33},
    {{"CL_RPCL"}, 34, 35},
    {{"OUT_CPRP"}, 39, 40},
    {{"PA_PBETR"}, 41, 42},
    {{"PA_PBCMT"}, 43, 44},
    {{"PA_PBSIM"}, 45, 46},
    {{"OUT_PBSTF"}, 47, 48},
    {{"PG_PTYPE"}, 49, 50},
};

// Reads text against a "prefix%d..." pattern as formatted input does: the prefix byte for byte, then
// optional blanks, a sign and digits. Numbers beyond the int range are refused, not wrapped.
bool ParseNumbered(const char* text, const CString& pattern, int& number) {
    // Only the prefix and the number are checked; anything after the digits is ignored. For
    // example, with a pattern "X%dY", the text "X 42Z" matches and gives 42.
    const int at = pattern.Find("%d");
    if (at < 0)
        return false;
    // Compares only the first at bytes. A text shorter than the prefix fails because its
    // terminating zero differs from the pattern byte.
    if (std::strncmp(text, pattern.GetString(), static_cast<std::size_t>(at)) != 0)
        return false;
    const char* digits = text + at;
    while (*digits == ' ' || *digits == '\t' || *digits == '\n' || *digits == '\r' || *digits == '\v' ||
           *digits == '\f')
        ++digits;
    const char* p = digits;
    if (*p == '+' || *p == '-')
        ++p;
    // At least one digit must follow the optional sign. strtol would return 0 for "+" or "-x", but
    // those are refused here instead.
    if (*p < '0' || *p > '9')
        return false;
    // errno is cleared so that a stale ERANGE cannot reject the text. The explicit range check
    // catches values that fit a long but not an int.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(digits, &end, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    number = static_cast<int>(value);
    return true;
}

// A pattern without "%d" is a fixed name and ignores the number; otherwise the number is formatted
// into it.
CString DisplayName(const CString& pattern, int number) {
    if (pattern.Find("%d") < 0)
        return pattern;
    CString name;
    name.Format(pattern, number);
    return name;
}

// Cuts text to at most limit bytes without splitting a double-byte character.
CString CutTo(const CString& text, int limit) {
    // Text within the limit is returned unchanged.
    if (text.GetLength() <= limit)
        return text;
    return text.Left(static_cast<int>(cp932::SafeCutLength(text.GetString(), static_cast<std::size_t>(limit))));
}

// numbering 0 keeps the value as is, a positive value gives "n-value", and a negative one gives
// "value (n)". n counts each key that FormatCatalogName accepts, including keys with no combo
// entry, so numbers follow catalogue order. For example, the third accepted key with value "Foo"
// becomes "3-Foo" or "Foo (3)".
int ApplyNames(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR optionKey, CStringList* list, int numbering) {
    if (catalog == nullptr || (combo == nullptr && list == nullptr))
        return 0;
    catalog->Rewind();
    // Deleting and reinserting entries can disturb the selection, so the index is saved here and
    // restored at the end; it is -1 without a combo.
    const int selection = combo != nullptr ? combo->GetCurSel() : -1;
    int n = 1;
    std::string key;
    std::string value;
    for (;;) {
        const int length = catalog->ReadKey(key, kNameKeyLimit);
        if (length < 0)
            break;
        if (length == 0)
            continue;
        CString name = key.c_str();
        // On success, name now holds the display name. A rejected key's value is skipped so that
        // it is not read as the next key.
        if (!catalog->FormatCatalogName(optionKey, name)) {
            catalog->SkipLine();
            continue;
        }
        int index = 0;
        bool found = true;
        if (combo != nullptr) {
            // The match ignores case. An accepted key with no matching entry is not applied, but
            // its value is still read below to move past the line.
            index = combo->FindStringExact(-1, name);
            found = index >= 0;
        }
        // Read whether or not the key was found, so that the cursor always ends at the next line.
        catalog->ReadValue(value, kNameValueLimit);
        if (found) {
            CString text;
            if (numbering == 0)
                text = value.c_str();
            else if (numbering > 0)
                text.Format("%d-%s", n, value.c_str());
            else
                text.Format("%s (%d)", value.c_str(), n);
            // The numbered text must fit the value's own limit.
            text = CutTo(text, kNameValueLimit - 1);
            if (combo != nullptr) {
                // Deleting and then inserting at the same index keeps the entry's position in the
                // list.
                combo->DeleteString(static_cast<UINT>(index));
                combo->InsertString(index, text);
            }
            if (list != nullptr)
                list->AddTail(text);
        }
        ++n;
    }
    // Restores the saved index, which is -1 when nothing was selected.
    if (combo != nullptr)
        combo->SetCurSel(selection);
    return 1;
}

} // namespace

// Slot s holds the text of kPatternIds[s]; every slot used elsewhere indexes this array.
CServerCatalog::CServerCatalog() {
    for (int slot = 0; slot < kPatternCount; ++slot)
        m_patterns[slot] = LoadValueText(kPatternIds[slot]);
}

// Appends to m_text, so the caller must clear it first. NotOpened is returned only when the open
// fails, which lets the caller try another name; read errors and oversize files give Failed.
CServerCatalog::ReadResult CServerCatalog::ReadWhole(LPCTSTR path) {
    CFile file;
    // A FIFO or device under the catalogue's name would block the open or never end.
    if (!file.Open(path, CFile::modeRead | CFile::shareExclusive | CFile::modeRegularOnly))
        return ReadResult::NotOpened;
    char chunk[2048];
    try {
        for (;;) {
            const UINT count = file.Read(chunk, sizeof chunk);
            if (count == 0)
                break;
            // Checked before each append, so a file of exactly m_maxFileSize bytes is accepted.
            // One byte more empties the text and fails.
            if (m_text.size() + count > m_maxFileSize) {
                m_text.clear(); // nothing of an over-long file is used
                file.Abort();
                return ReadResult::Failed;
            }
            m_text.append(chunk, count);
        }
    } catch (CFileException* e) {
        // MFC throws file exceptions as heap objects, and Delete frees them. Abort closes the file
        // without throwing again.
        e->Delete();
        file.Abort();
        return ReadResult::Failed;
    }
    file.Abort();
    return ReadResult::Read;
}

// The text and cursor are reset first, so a failed load leaves an empty catalogue. The name with
// the suffix loaded from 18564 is tried only when FindFile found the plain path but opening it
// failed.
int CServerCatalog::LoadCatalogFile(LPCTSTR path) {
    m_readPos = 0;
    m_text.clear();
    if (path == nullptr || path[0] == '\0')
        return 0;
    CFileFind finder;
    if (!finder.FindFile(path))
        return 0;
    finder.Close();
    ReadResult result = ReadWhole(path);
    if (result == ReadResult::NotOpened)
        result = ReadWhole(CString(path) + LoadValueText(18564));
    return result == ReadResult::Read ? 1 : 0;
}

void CServerCatalog::Close() {
    m_text.clear();
    m_readPos = 0;
}

// Advances the shared cursor by one byte.
int CServerCatalog::ReadChar(char* byte) {
    if (m_readPos >= m_text.size())
        return 0;
    *byte = m_text[m_readPos++];
    return 1;
}

// Stops after the first '\n' or '\r'. For a CRLF line, the '\n' left behind makes the next ReadKey
// return 0 for an empty line.
void CServerCatalog::SkipLine() {
    char c;
    while (ReadChar(&c) != 0)
        if (c == '\n' || c == '\r')
            return;
}

// For example, "Ab=v\n" gives 2 with the cursor on 'v'. "=v\n" skips the line and gives 0. A line
// without '=' ends at its newline and also gives 0. Running out of text mid-key gives -1, and the
// callers then stop.
int CServerCatalog::ReadKey(std::string& key, int limit) {
    key.clear();
    char c;
    for (int i = 0; i < limit; ++i) {
        if (ReadChar(&c) == 0)
            return -1;
        if (c == '\n' || c == '\r')
            return 0;
        if (c == '=') {
            if (i == 0)
                SkipLine(); // no key: the value is not a key either
            return i;
        }
        key += c;
    }
    // A key longer than the limit is not recognised; its line is dropped whole.
    key.clear();
    SkipLine();
    return 0;
}

// Reads to the end of the line whatever the limit, so the cursor always reaches the next line.
// With limit 270, only the first 269 bytes are kept.
int CServerCatalog::ReadValue(std::string& value, int limit) {
    value.clear();
    char c;
    for (;;) {
        if (ReadChar(&c) == 0 || c == '\n' || c == '\r')
            break;
        if (static_cast<int>(value.size()) < limit - 1)
            value += c;
    }
    return static_cast<int>(value.size());
}

// For CL_SCCPRF, the key slot follows m_colourMode: 0 or 1 selects 36, and 3 or 4 selects 37. Any
// other mode, including the unset -1, leaves no key slot, so the name is refused. The mapping loop
// does not break, so a later mapping listing the same option key would win.
bool CServerCatalog::FormatCatalogName(LPCTSTR optionKey, CString& name) const {
    int keySlot = -1;
    int nameSlot = -1;
    if (Same(optionKey, "CL_SCCPRF")) {
        if (m_colourMode == 0 || m_colourMode == 1)
            keySlot = 36;
        else if (m_colourMode == 3 || m_colourMode == 4)
            keySlot = 37;
        nameSlot = 38;
    } else {
        for (const Mapping& m : kMappings) {
            for (const char* key : m.keys) {
                if (key != nullptr && Same(optionKey, key)) {
                    keySlot = m.keySlot;
                    nameSlot = m.nameSlot;
                }
            }
        }
    }
    if (keySlot < 0)
        return false;
    int number = 0;
    // The number taken from the key's pattern is the one placed into the display-name pattern.
    if (!ParseNumbered(name, m_patterns[keySlot], number))
        return false;
    // The display name fits the 256-byte work buffer the names are built in.
    name = CutTo(DisplayName(m_patterns[nameSlot], number), 255);
    return true;
}

// An exact, case-sensitive comparison of the whole string.
bool CServerCatalog::IsKey(LPCTSTR name, LPCTSTR catalogKey) {
    return std::strcmp(name, catalogKey) == 0;
}

// PG_PTRAY accepts any key matching the numbered pattern in slot 51. OUT_TRAY with a subKind
// outside the listed ones accepts every key. The finisher kinds use slots 64 to 67, whether they
// arrive as the option key or as OUT_TRAY's subKind.
bool CServerCatalog::MatchInstalledOption(LPCTSTR optionKey, LPCTSTR subKind, LPCTSTR catalogKey) const {
    const auto is = [&](int slot) { return IsKey(m_patterns[slot], catalogKey); };
    if (Same(optionKey, "PG_PTRAY")) {
        int number = 0;
        return ParseNumbered(catalogKey, m_patterns[51], number);
    }
    if (Same(optionKey, "OUT_STPL"))
        return is(52);
    if (Same(optionKey, "OUT_PNCH"))
        return is(53);
    if (Same(optionKey, "OUT_FOLD"))
        return is(54);
    if (Same(optionKey, "OUT_TRAY")) {
        if (Same(subKind, "HCS"))
            return is(57) || is(58);
        if (Same(subKind, "HCS2"))
            return is(59) || is(60);
        if (Same(subKind, "InterTray"))
            return is(61);
        if (Same(subKind, "SideTray"))
            return is(62);
        if (Same(subKind, "Booklet"))
            return is(64);
        if (Same(subKind, "AFinisher"))
            return is(65);
        if (Same(subKind, "SBFinisher"))
            return is(66);
        if (Same(subKind, "CHFinisher"))
            return is(67);
        return true;
    }
    if (Same(optionKey, "OUT_TRM"))
        return is(55);
    if (Same(optionKey, "OUT_SQF"))
        return is(56);
    if (Same(optionKey, "OUT_PBSTF"))
        return is(63);
    if (Same(optionKey, "Booklet"))
        return is(64);
    if (Same(optionKey, "AFinisher"))
        return is(65);
    if (Same(optionKey, "SBFinisher"))
        return is(66);
    if (Same(optionKey, "CHFinisher"))
        return is(67);
    // An option without an installed device has no key of its own.
    return false;
}

// Any nonzero prefixNumbering selects the "n-value" form; zero selects "value (n)".
int ApplyCatalogNamesNumbered(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR optionKey, CStringList* list,
                              int prefixNumbering) {
    return ApplyNames(catalog, combo, optionKey, list, prefixNumbering != 0 ? 1 : -1);
}

int ApplyCatalogNames(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR optionKey, CStringList* list) {
    return ApplyNames(catalog, combo, optionKey, list, 0);
}

namespace {

// Adds the value of every catalogue line whose key passes matches to list; true when any did.
template <class Matches> bool CollectValues(CServerCatalog* catalog, CStringList* list, Matches matches) {
    // Rewinds so that each collection scans the whole catalogue. Values are appended in file
    // order, and repeated keys add repeated values.
    catalog->Rewind();
    std::string key;
    std::string value;
    bool any = false;
    for (;;) {
        const int length = catalog->ReadKey(key, kCollectKeyLimit);
        if (length < 0)
            break;
        if (length == 0)
            continue;
        if (!matches(key.c_str())) {
            catalog->SkipLine();
            continue;
        }
        catalog->ReadValue(value, kCollectValueLimit);
        list->AddTail(CString(value.c_str()));
        any = true;
    }
    return any;
}

} // namespace

// Returns 1 even when no key matched, unlike CollectCatalogValues, which reports whether anything
// was appended.
int CollectInstalledOptionValues(CServerCatalog* catalog, LPCTSTR optionKey, LPCTSTR subKind, CStringList* list) {
    if (catalog == nullptr || list == nullptr)
        return 0;
    CollectValues(catalog, list,
                  [&](const char* key) { return catalog->MatchInstalledOption(optionKey, subKind, key); });
    return 1;
}

bool CollectCatalogValues(CServerCatalog* catalog, LPCTSTR key, CStringList* list) {
    if (catalog == nullptr || list == nullptr)
        return false;
    return CollectValues(catalog, list, [&](const char* read) { return CServerCatalog::IsKey(key, read); });
}
