/*
 * Implements the entry and entry-list methods: an entry keeps its CMYK values as doubles and shows
 * them as whole-number text, while the list owns its entries through unique pointers in text
 * order, ignores null additions and ignores out-of-range indexes.
 */
#include "ColorSubstitution/common/SubstitutionInformation.h"

namespace {

// Adds 0.5 and truncates toward zero, so 12.5 gives 13 and 12.49 gives 12, while -0.7 gives 0.
CString RoundedText(double value) {
    CString text;
    text.Format("%d", int(value + 0.5));
    return text;
}

} // namespace

void CSubstitutionInformation::SetCMYK(double c, double m, double y, double k) {
    m_c = c;
    m_m = m;
    m_y = y;
    m_k = k;
}

void CSubstitutionInformation::GetCMYKStrings(CString& c, CString& m, CString& y, CString& k) const {
    c = RoundedText(m_c);
    m = RoundedText(m_m);
    y = RoundedText(m_y);
    k = RoundedText(m_k);
}

void CParameterInformation::Add(std::unique_ptr<CSubstitutionInformation> entry) {
    if (entry)
        m_entries.push_back(std::move(entry));
}

CSubstitutionInformation* CParameterInformation::GetAt(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_entries[std::size_t(index)].get();
}

void CParameterInformation::RemoveAt(int index) {
    if (index < 0 || index >= GetCount())
        return;
    m_entries.erase(m_entries.begin() + index);
}

BOOL CParameterInformation::FindSource(const CSubstitutionInformation& entry, int& index) const {
    const CString source = entry.GetSourceName();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->GetSourceName() == source) {
            index = int(i);
            return TRUE;
        }
    }
    // index keeps its previous value when no source name matches.
    return FALSE;
}
