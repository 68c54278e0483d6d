// Option values set from text, as job files and the server's texts set them: the first two bytes
// pick a key of the table and the numbering, the rest is the text. Whatever was stored reads back.

#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PersistentOption.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t index = (std::size_t(data[0]) << 8 | data[1]) % ddb::kOptionKeyCount;
    const bool external = (data[0] & 0x80) != 0;
    const std::string_view key = ddb::kOptionKeys[index].key;
    const std::string_view text = hv::fuzz::Bytes(data + 2, size - 2);
    ddb::CPrintOption record;
    (void)ddb::SetPrintOptionValue(record, key, text, external);
    (void)ddb::GetPrintOptionValue(record, key, external);
    (void)ddb::ReadOptionInteger(text);
    (void)ddb::ReadOptionReal(text);
    return 0;
}
