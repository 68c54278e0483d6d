#pragma once
// The special pages of a job: slip sheets (extra sheets put into the output at a place of the job)
// and exception pages (page ranges printed with their own tray or stock, duplex and print-position
// offsets), each with the stock it is made of. The sheet holds one list of each kind; the special
// page editor works on copies of them.

#include "platform/base/CString.h"

#include <cstdint>

namespace ddb {

// The stock of a slip sheet or an exception page; the attributes follow a stock group of the record.
// Lengths in 0.01 mm.
struct SpecialPageStock {
    std::uint8_t nameSet;
    char name[511];
    std::uint8_t fileNameSet;
    char fileName[263]; // the dialogs store at most 260 bytes
    int trayKind;
    int paperSize;
    int width;
    int height;
    int colour;
    char colourName[64]; // at most 60 bytes
    int paperType;
    char paperTypeName[64]; // at most 60 bytes
    int order;
    int drilled;
    int weight;
    int coat;
    int coatingType;

    // Every attribute not specified, then the defaults: A4, 210.00 x 297.00 mm, colour 1, paper
    // type 1, weight 90.
    SpecialPageStock();
    // With defaults as above; without, back to not specified. Both empty the names and clear their
    // set flags and the tray kind.
    void Reset(bool withDefaults);
};

// Where a slip sheet goes.
enum SlipSheetPosition : int {
    kSlipAtStart = 0,   // at the beginning of the job
    kSlipAfterPage = 1, // after the page in `page`
};

struct SlipSheetRecord {
    int insertionPosition = kSlipAtStart;
    int page = 0;       // 1-9999999, only for kSlipAfterPage
    int sheetCount = 0; // 1-9999
    int tray = 20;      // a tray code; 20 the job's setting, 25 the stock below
    SpecialPageStock stock;

    void Reset();
};

// The duplex and print-position codes that leave the job's own setting in force.
inline constexpr int kUseJobSetting = 200;

struct ExceptionPageRecord {
    CString pageRange; // "N", "N-M" or "N-" parts joined by ","; pages 1-65535
    int tray = 20;
    SpecialPageStock stock;
    int duplex = kUseJobSetting;        // OUT_BOTH code or kUseJobSetting
    int printPosition = kUseJobSetting; // OUT_PRPSB code or kUseJobSetting
    int frontOffsetX = 0;               // 0.01 mm, -24400..24400
    int frontOffsetY = 0;
    int backOffsetX = 0;
    int backOffsetY = 0;

    void Reset();
};

struct StockSelection;

// The special-page stock into a dialog's stock selection: names cut to the selection's fields,
// width and height cut down to whole 0.1 mm.
void LoadSpecialPageStock(const SpecialPageStock& stock, StockSelection& selection);
// The selection into the stock: the names (at most 510 and 260 bytes, the colour and paper type
// names at most 60) with both set flags on, the tray kind and every attribute.
void StoreSpecialPageStock(const StockSelection& selection, SpecialPageStock& stock);

} // namespace ddb
