/*
 * Gives a stock selection its not-specified state and copies one selection into another, each name
 * cut to fit its array and always terminated.
 */
#include "optionmodel/StockSelection.h"

#include <cstring>

namespace ddb {

namespace {

// Copies up to width - 1 bytes, stopping at the first zero, then zero-fills the rest; with width
// 511 a 600-byte name keeps 510 bytes and one zero.
void CopyTerminated(char* to, const char* from, std::size_t width) {
    const std::size_t n = strnlen(from, width - 1);
    std::memmove(to, from, n);
    std::memset(to + n, 0, width - n);
}

} // namespace

StockSelection::StockSelection() {
    std::memset(this, 0, sizeof(*this));
    attributes.PPSIZE = -1;
    attributes.PPCLR = -1;
    attributes.PPTYP = -1;
    attributes.ORDER = -1;
    attributes.DRILLED = -1;
    attributes.WIGHT = -1;
    attributes.COAT = -1;
    attributes.CTTYP = -1;
}

StockSelection::StockSelection(const StockSelection& other) : StockSelection() {
    *this = other;
}

StockSelection& StockSelection::operator=(const StockSelection& other) {
    if (this == &other)
        return *this;
    CopyTerminated(stockName, other.stockName, sizeof(stockName));
    CopyTerminated(secondName, other.secondName, sizeof(secondName));
    tray = other.tray;
    attributes = other.attributes;
    return *this;
}

} // namespace ddb
