#include "optionrules/OptionDisplayName.h"

#include <cstring>

#include "optionvalues/ValueText.h"

namespace optionrules {
namespace {

constexpr UINT kIdsGroupSeparator = 18561; // "::"
constexpr UINT kIdsNameJoiner = 18558;     // "-"

PageInfoLookupSource g_source = nullptr;

// Options whose label repeats under several groups, so the group names them apart.
bool TakesGroupPrefix(LPCTSTR key) {
    for (const char* grouped : {"PG_PTYPEB", "PG_MTWTB", "OUT_IMOF", "OUT_IMSR", "OUT_BKLT", "OUT_IMFN"})
        if (std::strcmp(key, grouped) == 0)
            return true;
    return false;
}

// "A::B" becomes "A-B-": the group is cut at every character of the separator, empty pieces are
// dropped, and the joiner follows each piece.
CString GroupPrefix(const CString& group, const CString& separator, const CString& joiner) {
    CString prefix;
    CString piece;
    for (int i = 0; i < group.GetLength(); ++i) {
        const char ch = group.GetAt(i);
        if (separator.Find(ch) >= 0) {
            if (!piece.IsEmpty())
                prefix += piece + joiner;
            piece.Empty();
        } else {
            piece += ch;
        }
    }
    if (!piece.IsEmpty())
        prefix += piece + joiner;
    return prefix;
}

} // namespace

void SetPageInfoLookupSource(PageInfoLookupSource source) {
    g_source = source;
}

const IPageInfoLookup* CurrentPageInfoLookup() {
    return g_source ? g_source() : nullptr;
}

CString GetOptionDisplayName(const IPageInfoLookup* table, LPCTSTR key) {
    const CString separator = LoadValueText(kIdsGroupSeparator);
    const CString joiner = LoadValueText(kIdsNameJoiner);
    if (table == nullptr || key == nullptr)
        return CString();

    const PageInfoItemNames item = table->FindListedItem(key);
    CString name = item.label;
    if (std::strcmp(key, "OUT_UCT") == 0)
        name = table->FindPageNameOfKey(key);
    if (TakesGroupPrefix(key) && !item.group.IsEmpty())
        name = GroupPrefix(item.group, separator, joiner) + name;
    return name;
}

} // namespace optionrules
