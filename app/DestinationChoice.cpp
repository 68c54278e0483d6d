/*
 * FindEntry runs the matching rule over any name source. Two passes look for an exact name, the
 * first case-sensitive and the second ignoring case. A third pass, only when prefix is set, looks
 * for a leading match. The two FindDestinationEntry overloads feed it names from a string array or
 * from destinations.
 */
#include "app/DestinationChoice.h"

#include "platform/base/cp932.h"
#include "platform/ui/controls.h"

namespace {

template <class NameAt> int FindEntry(int count, NameAt nameAt, const CString& stored, bool prefix) {
    // An empty stored name would match every entry as a prefix, so it selects nothing.
    if (stored.IsEmpty())
        return -1;
    for (int i = 0; i < count; ++i)
        if (nameAt(i) == stored.view())
            return i;
    for (int i = 0; i < count; ++i)
        if (cp932::EqualNoCase(nameAt(i), stored.view()))
            return i;
    if (!prefix)
        return -1;
    const std::size_t length = stored.view().size();
    // Steps 1..count visit indices 1, 2, …, count-1 and then 0. For example, with three entries
    // the order is 1, 2, 0, so the first entry is tried last.
    for (int step = 1; step <= count; ++step) {
        const std::string_view name = nameAt(step % count);
        // Length is checked first, so a name shorter than stored never matches.
        if (name.size() >= length && cp932::EqualNoCase(name.substr(0, length), stored.view()))
            return step % count;
    }
    return -1;
}

} // namespace

int FindDestinationEntry(const CStringArray& names, const CString& stored, bool prefix) {
    return FindEntry(
        int(names.GetSize()), [&](int i) { return names[i].view(); }, stored, prefix);
}

int FindDestinationEntry(const CServerInfoArray& destinations, const CString& stored, bool prefix) {
    return FindEntry(
        int(destinations.GetSize()), [&](int i) { return destinations[i].GetDestinationName().view(); }, stored,
        prefix);
}

void FillDestinationCombo(CComboBox& combo, const CServerInfoArray& destinations) {
    combo.ResetContent();
    // Disabled when empty, so no entry can be chosen from a list with no destinations.
    combo.EnableWindow(destinations.GetSize() > 0);
    combo.InitStorage(int(destinations.GetSize()), 0);
    for (const CServerInfo& destination : destinations)
        combo.AddString(destination.GetDestinationName());
}
