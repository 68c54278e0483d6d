#include "app/DestinationChoice.h"

#include "platform/base/cp932.h"

int FindDestinationEntry(const CStringArray& names, const CString& stored) {
    const int count = int(names.GetSize());
    for (int i = 0; i < count; ++i)
        if (names[i] == stored)
            return i;
    for (int i = 0; i < count; ++i)
        if (cp932::EqualNoCase(names[i].view(), stored.view()))
            return i;
    const std::size_t length = stored.view().size();
    for (int step = 1; step <= count; ++step) {
        const int i = step % count;
        const std::string_view name = names[i].view();
        if (name.size() >= length && cp932::EqualNoCase(name.substr(0, length), stored.view()))
            return i;
    }
    return -1;
}
