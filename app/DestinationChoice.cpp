#include "app/DestinationChoice.h"

#include "platform/base/cp932.h"

int FindDestinationEntry(const CStringArray& names, const CString& stored, bool prefix) {
    const int count = int(names.GetSize());
    if (stored.IsEmpty())
        return -1;
    for (int i = 0; i < count; ++i)
        if (names[i] == stored)
            return i;
    for (int i = 0; i < count; ++i)
        if (cp932::EqualNoCase(names[i].view(), stored.view()))
            return i;
    if (!prefix)
        return -1;
    const std::size_t length = stored.view().size();
    for (int step = 1; step <= count; ++step) {
        const int i = step % count;
        const std::string_view name = names[i].view();
        if (name.size() >= length && cp932::EqualNoCase(name.substr(0, length), stored.view()))
            return i;
    }
    return -1;
}

int FindDestinationEntry(const CServerInfoArray& destinations, const CString& stored, bool prefix) {
    CStringArray names;
    for (const CServerInfo& destination : destinations)
        names.Add(destination.GetDestinationName());
    return FindDestinationEntry(names, stored, prefix);
}
