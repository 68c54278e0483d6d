// Feeds arbitrary bytes to the settings-file reader. Besides not crashing, what the reader accepted must
// write out as a file that reads back whole: not refused, with the same destinations.

#include "settings/DropKwdFileManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CDropKwdSetting setting;
    CDropKwdFileManager reader(nullptr);
    if (!reader.LoadFromBytes(&setting, bytes))
        return 0;
    (void)FormatSettingsFileReport("fuzz.vxC", reader.GetReport());

    // The merge over an option line made of arbitrary bytes.
    CDropKwdFileManager merger(nullptr);
    merger.SetOptionLine(std::string(bytes.substr(0, 4096)));
    merger.SetOptionItem("PG_NUMBR", "1");
    merger.SetOptionItem("NEW_KEY", "x=y");

    CDropKwdFileManager writer(nullptr);
    const std::string text = writer.FormatFile(setting);
    CDropKwdSetting again;
    CDropKwdFileManager rereader(nullptr);
    if (!rereader.LoadFromBytes(&again, text) || rereader.GetReport().refused)
        std::abort();
    if (again.m_destinations.GetSize() != setting.m_destinations.GetSize())
        std::abort();
    for (INT_PTR i = 0; i < setting.m_destinations.GetSize(); ++i) {
        const CServerInfo& a = setting.m_destinations[i];
        const CServerInfo& b = again.m_destinations[i];
        if (a.GetDestinationName() != b.GetDestinationName() || a.GetPrinterName() != b.GetPrinterName())
            std::abort();
    }
    return 0;
}
