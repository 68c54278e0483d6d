/*
 * Resets the stock, slip-sheet and exception-page records of special pages, and copies a
 * special-page stock to and from a StockSelection. Texts are cut to fixed limits in both
 * directions. Widths and heights are rounded down to whole tenths only on the way into the
 * selection, so a stock that is loaded and then stored back can differ from the original.
 */
#include "optionmodel/SpecialPageRecords.h"

#include "optionmodel/StockSelection.h"

#include <algorithm>
#include <cstring>

namespace ddb {

namespace {

// from into a field of width bytes, at most limit bytes long, zero-filled.
void CopyCut(char* to, std::size_t width, const char* from, std::size_t fromWidth, std::size_t limit) {
    // strnlen keeps the read inside the source field; for example, a 600-byte name with limit 510
    // keeps 510 bytes, or fewer if the target is narrower.
    const std::size_t n = std::min({strnlen(from, fromWidth), limit, width - 1});
    std::memmove(to, from, n);
    std::memset(to + n, 0, width - n);
}

// Down to whole 0.1 mm.
int WholeTenths(int length) {
    // Zero and negative lengths are returned unchanged.
    return length > 0 ? length - length % 10 : length;
}

} // namespace

SpecialPageStock::SpecialPageStock() {
    // Reset(true) rewrites every field that Reset(false) wrote, so a new stock ends up with the
    // defaults.
    Reset(false);
    Reset(true);
}

void SpecialPageStock::Reset(bool withDefaults) {
    nameSet = 0;
    std::memset(name, 0, sizeof name);
    fileNameSet = 0;
    std::memset(fileName, 0, sizeof fileName);
    trayKind = 0;
    std::memset(colourName, 0, sizeof colourName);
    std::memset(paperTypeName, 0, sizeof paperTypeName);
    // Names and their set bytes are cleared in both cases; only the numbers differ, taking the
    // defaults here and -1, with zero sizes, otherwise.
    if (withDefaults) {
        paperSize = 3;
        width = 21000;
        height = 29700;
        colour = 1;
        paperType = 1;
        order = 0;
        drilled = 0;
        weight = 90;
        coat = 0;
        coatingType = 0;
    } else {
        paperSize = -1;
        width = 0;
        height = 0;
        colour = -1;
        paperType = -1;
        order = -1;
        drilled = -1;
        weight = -1;
        coat = -1;
        coatingType = -1;
    }
}

void SlipSheetRecord::Reset() {
    insertionPosition = kSlipAtStart;
    page = 0;
    sheetCount = 0;
    // The tray and the default stock match those set by ExceptionPageRecord::Reset.
    tray = 20;
    stock.Reset(true);
}

void ExceptionPageRecord::Reset() {
    pageRange.Empty();
    tray = 20;
    stock.Reset(true);
    duplex = kUseJobSetting;
    printPosition = kUseJobSetting;
    frontOffsetX = frontOffsetY = backOffsetX = backOffsetY = 0;
}

} // namespace ddb

namespace ddb {

void LoadSpecialPageStock(const SpecialPageStock& stock, StockSelection& selection) {
    CopyCut(selection.stockName, sizeof selection.stockName, stock.name, sizeof stock.name, 510);
    CopyCut(selection.secondName, sizeof selection.secondName, stock.fileName, sizeof stock.fileName, 260);
    selection.tray = stock.trayKind;
    StockAttributes& a = selection.attributes;
    a.PPSIZE = stock.paperSize;
    // A width of 21057 is loaded as 21050; StoreSpecialPageStock copies the selection's sizes back
    // without rounding.
    a.PPSIZEX = std::uint32_t(WholeTenths(stock.width));
    a.PPSIZEY = std::uint32_t(WholeTenths(stock.height));
    a.PPCLR = stock.colour;
    CopyCut(a.PPCCLR, sizeof a.PPCCLR, stock.colourName, sizeof stock.colourName, 60);
    a.PPTYP = stock.paperType;
    CopyCut(a.CPPTYP, sizeof a.CPPTYP, stock.paperTypeName, sizeof stock.paperTypeName, 60);
    a.ORDER = stock.order;
    a.DRILLED = stock.drilled;
    a.WIGHT = stock.weight;
    a.COAT = stock.coat;
    a.CTTYP = stock.coatingType;
}

void StoreSpecialPageStock(const StockSelection& selection, SpecialPageStock& stock) {
    CopyCut(stock.name, sizeof stock.name, selection.stockName, sizeof selection.stockName, 510);
    // Both set bytes are raised even when the copied name is empty.
    stock.nameSet = 1;
    CopyCut(stock.fileName, sizeof stock.fileName, selection.secondName, sizeof selection.secondName, 260);
    stock.fileNameSet = 1;
    stock.trayKind = selection.tray;
    const StockAttributes& a = selection.attributes;
    stock.paperSize = a.PPSIZE;
    stock.width = int(a.PPSIZEX);
    stock.height = int(a.PPSIZEY);
    stock.colour = a.PPCLR;
    CopyCut(stock.colourName, sizeof stock.colourName, a.PPCCLR, sizeof a.PPCCLR, 60);
    stock.paperType = a.PPTYP;
    CopyCut(stock.paperTypeName, sizeof stock.paperTypeName, a.CPPTYP, sizeof a.CPPTYP, 60);
    stock.order = a.ORDER;
    stock.drilled = a.DRILLED;
    stock.weight = a.WIGHT;
    stock.coat = a.COAT;
    stock.coatingType = a.CTTYP;
}

} // namespace ddb
