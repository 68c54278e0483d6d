#pragma once
// The substitutions of a dialog: each entry names a source spot colour and what it is printed as,
// another spot colour (its destination name) or CMYK percentages. The entry list keeps the order
// of the substitution text and owns its entries. The plate library's entries leave the source name
// empty: the source is the plate the caller chose.

#include "platform/base/afx.h"

#include <memory>
#include <vector>

// Kinds of a destination.
enum : BYTE {
    SUBST_KIND_CMYK = 0,
    SUBST_KIND_SPOT = 1,
};

class CSubstitutionInformation {
public:
    CSubstitutionInformation() = default;
    virtual ~CSubstitutionInformation() = default;

    BYTE GetKind() const { return m_kind; }
    void SetKind(BYTE kind) { m_kind = kind; }
    double GetC() const { return m_c; }
    double GetM() const { return m_m; }
    double GetY() const { return m_y; }
    double GetK() const { return m_k; }
    void SetC(double value) { m_c = value; }
    void SetM(double value) { m_m = value; }
    void SetY(double value) { m_y = value; }
    void SetK(double value) { m_k = value; }
    void SetCMYK(double c, double m, double y, double k);
    CString GetSourceName() const { return m_sourceName; }
    void SetSourceName(const CString& name) { m_sourceName = name; }
    CString GetDestinationName() const { return m_destinationName; }
    void SetDestinationName(const CString& name) { m_destinationName = name; }
    // C, M, Y and K as the list shows them: each value rounded half up to a whole number.
    void GetCMYKStrings(CString& c, CString& m, CString& y, CString& k) const;

private:
    BYTE m_kind = SUBST_KIND_SPOT;
    double m_c = 0, m_m = 0, m_y = 0, m_k = 0;
    CString m_destinationName;
    CString m_sourceName;
};

class CParameterInformation {
public:
    CParameterInformation() = default;
    virtual ~CParameterInformation() = default;
    CParameterInformation(const CParameterInformation&) = delete;
    CParameterInformation& operator=(const CParameterInformation&) = delete;

    // Appends entry at the end; the list owns it from now on.
    void Add(std::unique_ptr<CSubstitutionInformation> entry);
    int GetCount() const { return int(m_entries.size()); }
    BOOL IsEmpty() const { return m_entries.empty(); }
    // The entry at index; null for an index outside 0..count-1.
    CSubstitutionInformation* GetAt(int index) const;
    // Destroys and removes the entry at index; nothing for an index outside 0..count-1.
    void RemoveAt(int index);
    void RemoveAll() { m_entries.clear(); }
    // TRUE and the index of the first entry whose source name equals entry's (exact comparison).
    BOOL FindSource(const CSubstitutionInformation& entry, int& index) const;

private:
    std::vector<std::unique_ptr<CSubstitutionInformation>> m_entries;
};
