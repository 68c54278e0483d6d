// Spot-colour data files (plain or packed), as downloaded from the server. What decodes encodes to
// a plain file that decodes to the same number of records.

#include "Spot/hvspot/SpotDataFile.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    hvspot::SpotRecordList records;
    if (!hvspot::DecodeSpotData(bytes, records))
        return 0;
    hvspot::SpotRecordList again;
    if (!hvspot::DecodeSpotData(hvspot::EncodeSpotData(records), again) || again.size() != records.size())
        std::abort();
    return 0;
}
