// The server's profile catalogue: loaded from a file, read key by key, and used to name the entries of
// a combo box as the option pages do.

#include "optionvalues/ServerCatalog.h"
#include "tests/fuzz/FuzzInput.h"

#include <string>
#include <vector>

namespace {

class Combo : public CatalogCombo {
public:
    Combo() {
        for (int i = 1; i <= 5; ++i)
            items_.push_back(CString("Profile") + CString(std::to_string(i)));
    }
    int GetCurSel() const override { return selection_; }
    int SetCurSel(int index) override { return selection_ = index; }
    // The comparison ignores case. The search begins after startAfter, so -1 searches every entry.
    int FindStringExact(int startAfter, LPCTSTR text) const override {
        for (int i = startAfter + 1; i < int(items_.size()); ++i)
            if (items_[std::size_t(i)].CompareNoCase(text) == 0)
                return i;
        return -1;
    }
    // Returns the count left after the delete, or -1 when the index is out of range.
    int DeleteString(UINT index) override {
        if (index >= items_.size())
            return -1;
        items_.erase(items_.begin() + index);
        return int(items_.size());
    }
    int InsertString(int index, LPCTSTR text) override {
        // An index outside 0 to size appends the entry at the end.
        if (index < 0 || index > int(items_.size()))
            index = int(items_.size());
        items_.insert(items_.begin() + index, CString(text));
        return index;
    }

private:
    std::vector<CString> items_;
    int selection_ = 2;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = hv::fuzz::WriteScratchFile("catalog.cps", hv::fuzz::Bytes(data, size));
    CServerCatalog catalog;
    if (!catalog.LoadCatalogFile(path.c_str()))
        return 0;
    std::string key;
    std::string value;
    int length;
    // A negative length ends the scan, and 0 skips ahead. An odd key length takes the SkipLine
    // path and an even one takes ReadValue, so both are exercised.
    while ((length = catalog.ReadKey(key, 64)) >= 0) {
        if (length == 0)
            continue;
        if (key.size() % 2)
            catalog.SkipLine();
        else
            catalog.ReadValue(value, 256);
    }
    // Rewinds to the start, since the scan above ended at the end of the catalogue.
    catalog.Rewind();
    CStringList values;
    CollectCatalogValues(&catalog, "Profile1", &values);
    for (const char* option : {"CL_SIMLT", "OUT_CPRP", "OUT_TRAY"}) {
        // Each option gets a fresh Combo, so each call starts from the same five entries.
        Combo combo;
        CStringList names;
        ApplyCatalogNames(&catalog, &combo, option, &names);
    }
    catalog.Close();
    return 0;
}
