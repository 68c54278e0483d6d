// The drop handler's list file: the item-ID list array read as the program reads it. Every item it
// accepts names something below an absolute folder.

#include "platform/shell/droplist.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = hv::fuzz::WriteScratchFile("vxC1.tmp", hv::fuzz::Bytes(data, size));
    hv::shell::DroppedItems items;
    if (hv::shell::ReadDropListFile(path.c_str(), items) != hv::shell::DropListRead::Read)
        return 0;
    if (items.folder.empty() || items.folder.front() != '/')
        std::abort();
    for (const std::string& item : items.items)
        if (item.empty())
            std::abort();
    return 0;
}
