// The page-information file: read as the sheet reads it, then looked up as the pages do.

#include "sheet/PageInfoTable.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = hv::fuzz::WriteScratchFile("POptUI_PageInfo_Drop", hv::fuzz::Bytes(data, size));
    CPageInfoTable table(path.c_str());
    for (int i = 0; i < table.GetPageCount(); ++i) {
        const PageInfoEntry& entry = table.EntryAt(i);
        (void)table.FindPageIndex(entry.pageId, 1);
        for (const PageInfoItem& item : entry.items)
            (void)table.FindPageNameOfKey(item.key);
    }
    for (const PageInfoItem& item : table.GetListedItems())
        (void)table.FindListedItem(item.key);
    table.RemoveBulkEditPages();
    return 0;
}
