#pragma once
// The profile catalogue a print server describes its registered resources and installed devices in
// (".cps": "key=value" lines in the system code page). It names the numbered placeholder entries of
// the option combo boxes and tells which devices are installed. The file comes from the server, so it
// is read with bounds: a size limit on the file, values cut to their limit, a line whose key is refused
// (or too long, or missing) skipped to its end so that its value is never read as a key.

#include <string>

#include "platform/base/afx.h"

// The combo-box operations the name fills use; ComboTarget<T> adapts any combo box class with the
// window layer's combo-box member names.
class CatalogCombo {
public:
    virtual ~CatalogCombo() = default;
    virtual int GetCurSel() const = 0;
    virtual int SetCurSel(int index) = 0;
    // The first entry after startAfter (-1: from the start) whose text equals text, ignoring case; -1.
    virtual int FindStringExact(int startAfter, LPCTSTR text) const = 0;
    virtual int DeleteString(UINT index) = 0;
    virtual int InsertString(int index, LPCTSTR text) = 0;
};

template <class Combo> class ComboTarget : public CatalogCombo {
public:
    explicit ComboTarget(Combo& combo) : combo_(combo) {}
    int GetCurSel() const override { return combo_.GetCurSel(); }
    int SetCurSel(int index) override { return combo_.SetCurSel(index); }
    int FindStringExact(int startAfter, LPCTSTR text) const override {
        return combo_.FindStringExact(startAfter, text);
    }
    int DeleteString(UINT index) override { return combo_.DeleteString(index); }
    int InsertString(int index, LPCTSTR text) override { return combo_.InsertString(index, text); }

private:
    Combo& combo_;
};

class CServerCatalog {
public:
    static constexpr int kPatternCount = 68;
    // Catalogues are small text files; anything larger is refused rather than read into memory.
    static constexpr ULONGLONG kDefaultMaxFileSize = 4 * 1024 * 1024;

    CServerCatalog();

    // Reads the whole file (or, when it cannot be opened, the file with ".cps" appended): 1 loaded, 0
    // failed (empty path, no such file, unreadable, or larger than the size limit).
    int LoadCatalogFile(LPCTSTR path);
    void Close();
    void Rewind() { m_readPos = 0; }

    // The next byte; 0 at the end of the text.
    int ReadChar(char* byte);
    // The next key of at most limit bytes: its length (> 0), 0 for a line without a key (empty, no "=",
    // starting with "=" or with a key longer than limit; such lines are consumed whole), -1 at the end.
    int ReadKey(std::string& key, int limit);
    // The rest of the line, keeping its first limit - 1 bytes; returns the stored length.
    int ReadValue(std::string& value, int limit);
    // Consumes the rest of the current line (the value of a key that was not wanted).
    void SkipLine();

    // When name is a catalogue key of the option's resource, replaces it with the display name.
    bool FormatCatalogName(LPCTSTR optionKey, CString& name) const;
    // Whether the catalogue key is the installed-device key for the option (and, for OUT_TRAY, the
    // tray kind in subKind). An option that names no device accepts no key.
    bool MatchInstalledOption(LPCTSTR optionKey, LPCTSTR subKind, LPCTSTR catalogKey) const;
    static bool IsKey(LPCTSTR name, LPCTSTR catalogKey);

    const CString& Pattern(int slot) const { return m_patterns[slot]; }

    // The creator sets the job's colour mode (CL_CMODE) before reading CL_SCCPRF names; -1 when unset.
    int m_colourMode = -1;
    ULONGLONG m_maxFileSize = kDefaultMaxFileSize;

private:
    enum class ReadResult { Read, NotOpened, Failed };
    ReadResult ReadWhole(LPCTSTR path);

    std::string m_text;
    std::size_t m_readPos = 0;
    CString m_patterns[kPatternCount];
};

// Renames the combo entries (and appends to list) named by the catalogue's keys for the option: the
// n-th accepted key numbers its value "n-value" (prefixNumbering) or "value (n)". 0 without a catalogue
// or without both combo and list, else 1.
int ApplyCatalogNamesNumbered(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR optionKey, CStringList* list,
                              int prefixNumbering);
// The same with the plain values.
int ApplyCatalogNames(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR optionKey, CStringList* list);
// Appends the values of the installed-device keys of the option; 0 without catalogue or list, else 1.
int CollectInstalledOptionValues(CServerCatalog* catalog, LPCTSTR optionKey, LPCTSTR subKind, CStringList* list);
// Appends the value of every line whose key equals key; true when at least one was appended.
bool CollectCatalogValues(CServerCatalog* catalog, LPCTSTR key, CStringList* list);
