// The TAB-separated reader: a whole file read into rows of fields, which together hold no more bytes
// than the file.

#include "helpers/CSVReader.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = hv::fuzz::WriteScratchFile("table.csv", hv::fuzz::Bytes(data, size));
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText))
        return 0;
    try {
        CCSVReader reader(&file, TRUE);
        std::size_t bytes = 0;
        for (CObject* object : *reader.GetRows())
            for (const CString& field : *static_cast<const CStringArray*>(object))
                bytes += std::size_t(field.GetLength());
        if (bytes > size)
            std::abort();
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    return 0;
}
