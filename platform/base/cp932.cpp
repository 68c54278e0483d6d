#include "platform/base/cp932.h"

namespace cp932 {

std::size_t SafeCutLength(std::string_view text, std::size_t limit) {
    if (limit >= text.size())
        return text.size();
    std::size_t pos = 0;
    while (pos < limit) {
        std::size_t step = (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? 2 : 1;
        if (pos + step > limit)
            break;
        pos += step;
    }
    return pos;
}

} // namespace cp932
