// The sheet's checks of option combinations that span several pages.

#include "optionmodel/OptionValueText.h"
#include "optionrules/OptionRules.h"
#include "platform/ui/msgbox.h"
#include "resources/VarnexStrings_CrossChecks.h"
#include "sheet/LumpCheckManager.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdlib>

using namespace varnex;

namespace {

// Parses the record's option text with atoi, so text that is not a number counts as 0.
int Value(const ddb::CPrintOptionBase* record, LPCTSTR key) {
    return std::atoi(GetOptionValueText(record, key));
}

void Clear(ddb::CPrintOptionBase* record, LPCTSTR key) {
    // Used only after an OK answer: it writes the text "0" for the key, which switches the option
    // off in every check of this file.
    SetOptionValueText(record, "0", key, 1);
}

// Both 1 and 2 count as duplex; any other value, including the 0 that Clear writes, is simplex.
bool IsDuplex(const ddb::CPrintOptionBase* record) {
    const int duplex = Value(record, "OUT_BOTH");
    return duplex == 1 || duplex == 2;
}

bool Between(int value, int low, int high) {
    return value >= low && value <= high;
}

// Packs the three layout functions into bits: 1 for OUT_BKLP, 2 for RPT_RPTP and 4 for OUT_IMPO.
// For example, booklet and imposition on gives 5.
int LayoutBits(const ddb::CPrintOptionBase* record) {
    return (Value(record, "OUT_BKLP") == 1 ? 1 : 0) | (Value(record, "RPT_RPTP") == 1 ? 2 : 0) |
           (Value(record, "OUT_IMPO") == 1 ? 4 : 0);
}

// Each pass clears the lowest set bit, so the loop runs once per set bit: 6 becomes 4, then 0,
// giving 2.
int BitCount(int bits) {
    int n = 0;
    for (; bits; bits &= bits - 1)
        ++n;
    return n;
}

// Fills the name into the loaded format and asks with Cancel as the default button. The callers
// treat IDCANCEL as a refusal and IDOK as consent to clear.
int AskOkCancel(UINT messageId, const CString& name) {
    RegisterCrossCheckStrings();
    CString format;
    format.LoadString(messageId);
    CString text;
    text.Format(format, static_cast<LPCTSTR>(name));
    return AfxMessageBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
}

} // namespace

// A page by its id, when the table lists it. The page list's positions never select a page (see the
// header), so a page is always found by its id.
static CPrintOptionPropPage* ListedPage(const CPrintOptionPropSheet& sheet, int pageId) {
    // Returns null both when there is no table and when the table has no entry for the id.
    const CPageInfoTable* table = sheet.GetTable();
    if (!table || table->FindPageIndex(pageId, 0) < 0)
        return nullptr;
    return sheet.GetPage(pageId);
}

// Gives an empty name when the page is not in the table, so the message is then formatted with an
// empty string.
static CString PageName(const CPrintOptionPropSheet& sheet, int pageId) {
    const CPageInfoTable* table = sheet.GetTable();
    const int index = table ? table->FindPageIndex(pageId, 0) : -1;
    return index >= 0 ? table->EntryAt(index).name : CString();
}

// Returns the text of the first item on that page whose control id matches, or an empty string
// when nothing matches.
static CString ItemText(const CPrintOptionPropSheet& sheet, int pageId, int controlId) {
    const CPageInfoTable* table = sheet.GetTable();
    const int index = table ? table->FindPageIndex(pageId, 0) : -1;
    if (index < 0)
        return CString();
    for (const PageInfoItem& item : table->EntryAt(index).items)
        if (item.controlId == controlId)
            return item.text;
    return CString();
}

// Whether a page's options count in a layout or range check: all do while the active page has no
// bulk-edit buttons; otherwise a page that was opened (or holds data) and whose box is ticked.
static bool TakesPart(const CPrintOptionPropSheet& sheet, CPrintOptionPropPage* page, int bulkControl) {
    if (!page)
        return false;
    auto* active = dynamic_cast<CPrintOptionPropPage*>(sheet.GetActivePage());
    if (!active || !active->HasBulkEditButtons())
        return true;
    if (!page->m_hWnd && !page->GetPendingDataFlag())
        return false;
    if (!page->HasBulkEditButtons())
        return true;
    return bulkControl < 0 ? page->IsFirstBulkEditTicked() : page->IsBulkEditTicked(bulkControl);
}

// FALSE when the page is not listed or not made, so a check that depends on an absent page reads
// the control as disabled.
BOOL CPrintOptionPropSheet::IsPageControlEnabled(int controlId, int pageId) const {
    CPrintOptionPropPage* page = ListedPage(*this, pageId);
    return page && page->IsControlEnabled(controlId) ? TRUE : FALSE;
}

BOOL CPrintOptionPropSheet::IsItemControlEnabled(const PageInfoItem& item, int pageId) const {
    return IsPageControlEnabled(item.controlId, pageId);
}

// FALSE without a record or a listed page 38. TRUE when the type control is disabled, because the
// check then does not apply. Otherwise FALSE only when the chosen paper type is one of the listed
// values while duplex is on.
BOOL CPrintOptionPropSheet::IsPaperTypeDuplexAllowed(const ddb::CPrintOptionBase* record, int second) const {
    if (!record || !ListedPage(*this, 38))
        return FALSE;
    if (!IsPageControlEnabled(second ? 16584 : 16583, 38))
        return TRUE;
    const int type = Value(record, second ? "PG_PTYPEB" : "PG_PTYPE");
    for (int refused : {3, 4, 5, 8, 9, 37, 41, 271, 272})
        if (type == refused && IsDuplex(record))
            return FALSE;
    return TRUE;
}

// The rule is keyed by paper type and weight, and only while duplex is on. For example, type 34
// with weight 5 is refused, and type 12 with weight 3 is allowed.
BOOL CPrintOptionPropSheet::IsPaperWeightDuplexAllowed(const ddb::CPrintOptionBase* record, int second) const {
    if (!record || !ListedPage(*this, 38))
        return FALSE;
    if (!IsPageControlEnabled(second ? 17056 : 17051, 38))
        return TRUE;
    if (!IsDuplex(record))
        return TRUE;
    const int type = Value(record, second ? "PG_PTYPEB" : "PG_PTYPE");
    const int weight = Value(record, second ? "PG_MTWTB" : "PG_MTWT");
    if ((type == 270 || type == 43) && (weight == 7 || weight == 8))
        return FALSE;
    if (type == 34 && Between(weight, 3, 8))
        return FALSE;
    if ((type == 12 || type == 30) && (Between(weight, 0, 2) || weight == 7 || weight == 8))
        return FALSE;
    return TRUE;
}

// Both the paper-type key and OUT_BOTH must be ticked in the bulk-edit registry; one alone gives
// FALSE.
BOOL CPrintOptionPropSheet::IsPaperTypeBulkEnabled(int second) const {
    CLumpCheckManager* registry = GetLumpCheckManager();
    return registry->IsTicked(second ? "PG_PTYPEB" : "PG_PTYPE") && registry->IsTicked("OUT_BOTH") ? TRUE : FALSE;
}

BOOL CPrintOptionPropSheet::IsPaperWeightBulkEnabled(int second) const {
    CLumpCheckManager* registry = GetLumpCheckManager();
    return registry->IsTicked(second ? "PG_MTWTB" : "PG_MTWT") && registry->IsTicked("OUT_BOTH") ? TRUE : FALSE;
}

// All three pages must be listed, and the paper page's force-write box for the control must be
// ticked. The answer first comes from the output page. If the spool page also has boxes, it
// overrides that answer for selector -1 or 10. For example, selector 10 with boxes only on the
// output page gives FALSE.
static BOOL DuplexForced(const CPrintOptionPropSheet& sheet, int control, int pageSelector) {
    CPrintOptionPropPage* paper = ListedPage(sheet, 38);
    CPrintOptionPropPage* output = ListedPage(sheet, 8);
    CPrintOptionPropPage* spool = ListedPage(sheet, 10);
    if (!paper || !output || !spool)
        return FALSE;
    if (!paper->HasForceWriteBoxes() || !paper->IsForceWriteTicked(control))
        return FALSE;
    BOOL answer = FALSE;
    if (output->HasForceWriteBoxes())
        answer = pageSelector == -1  ? output->IsForceWriteFlagNotOff("OUT_BOTH")
                 : pageSelector == 8 ? output->IsForceWriteTicked(16544)
                                     : FALSE;
    if (spool->HasForceWriteBoxes()) {
        if (pageSelector == -1)
            answer = spool->IsForceWriteFlagNotOff("OUT_BOTH");
        else if (pageSelector == 10)
            answer = spool->IsForceWriteTicked(16544);
    }
    return answer ? TRUE : FALSE;
}

// The value is DuplexForced for the first or second paper-type control, with the given page
// selector.
BOOL CPrintOptionPropSheet::IsDuplexPaperTypeAllowed(int second, int pageSelector) const {
    return DuplexForced(*this, second ? 16584 : 16583, pageSelector);
}

BOOL CPrintOptionPropSheet::IsDuplexPaperWeightAllowed(int second, int pageSelector) const {
    return DuplexForced(*this, second ? 17056 : 17051, pageSelector);
}

// ORs this record's bits into *mask, so a caller can gather bits across calls. The return value
// looks only at this record's bits: TRUE when at most one layout function is on.
BOOL CPrintOptionPropSheet::CountLayoutFlags(const ddb::CPrintOptionBase* record, int* mask) const {
    if (!record || !mask)
        return FALSE;
    const int bits = LayoutBits(record);
    *mask |= bits;
    return BitCount(bits) <= 1 ? TRUE : FALSE;
}

// Pages equal to excludedPageId, or not taking part, add nothing, so sum ranges from 0 to 7. It
// indexes the message table directly. For example, booklet plus imposition gives 5 and
// IDS_CROSS_BOOKLET_IMPOSITION_OFF. Sums 0 and 7 leave *messageId as the caller set it.
int CPrintOptionPropSheet::CheckLayoutPagesExclusive(const ddb::CPrintOptionBase* record, int excludedPageId,
                                                     UINT* messageId) const {
    if (!record || !GetTable())
        return 0;
    int sum = 0;
    const struct {
        int pageId;
        LPCTSTR key;
        int bit;
    } functions[] = {{11, "OUT_BKLP", 1}, {17, "RPT_RPTP", 2}, {29, "OUT_IMPO", 4}};
    for (const auto& f : functions)
        if (f.pageId != excludedPageId && TakesPart(*this, ListedPage(*this, f.pageId), -1) &&
            Value(record, f.key) == 1)
            sum += f.bit;
    static const UINT kMessages[] = {0,
                                     IDS_CROSS_BOOKLET_OFF,
                                     IDS_CROSS_REPEAT_OFF,
                                     IDS_CROSS_BOOKLET_REPEAT_OFF,
                                     IDS_CROSS_IMPOSITION_OFF,
                                     IDS_CROSS_BOOKLET_IMPOSITION_OFF,
                                     IDS_CROSS_REPEAT_IMPOSITION_OFF,
                                     0};
    if (messageId && kMessages[sum])
        *messageId = kMessages[sum];
    return sum;
}

// Returns TRUE at once when at most one layout function is on. Otherwise the mask picks what to
// switch off. Booklet is never switched off here.
BOOL CPrintOptionPropSheet::ResolveLayoutConflict(ddb::CPrintOptionBase* record) {
    int mask = 0;
    if (!record || CountLayoutFlags(record, &mask))
        return TRUE;
    struct Resolution {
        bool repeatOff;
        bool impositionOff;
        UINT message;
        int namedPage;
    };
    Resolution r{};
    // 3 is booklet plus repeat, so repeat goes. 5 is booklet plus imposition, and 6 is repeat plus
    // imposition, so imposition goes. The default is all three, where both repeat and imposition
    // go.
    switch (mask) {
    case 3:
        r = {true, false, IDS_CROSS_REPEAT_OFF, 11};
        break;
    case 5:
        r = {false, true, IDS_CROSS_IMPOSITION_OFF, 11};
        break;
    case 6:
        r = {false, true, IDS_CROSS_IMPOSITION_OFF, 17};
        break;
    default:
        r = {true, true, IDS_CROSS_REPEAT_IMPOSITION_OFF, 11};
        break;
    }
    const int answer = AskOkCancel(r.message, PageName(*this, r.namedPage));
    if (answer == IDCANCEL)
        return FALSE;
    // An answer that is neither OK nor Cancel, such as 0 when the box could not be shown, lets the
    // change go on without clearing anything.
    if (answer != IDOK)
        return TRUE;
    if (r.repeatOff) {
        Clear(record, "RPT_RPTP");
        // Marking the page visited goes with clearing its key.
        SetPageVisited(17, TRUE);
    }
    if (r.impositionOff) {
        Clear(record, "OUT_IMPO");
        SetPageVisited(29, TRUE);
    }
    return TRUE;
}

// Adds 64 when record division is 1 or 2. If OUT_IMOF is also 1, bit 128 takes the place of the
// imposition bit 4.
BOOL CPrintOptionPropSheet::CountRecordDivisionFlags(const ddb::CPrintOptionBase* record, int* mask) const {
    if (!record || !mask)
        return FALSE;
    int bits = LayoutBits(record);
    if (Between(Value(record, "PG_RECDV"), 1, 2)) {
        bits |= 64;
        if (Value(record, "OUT_IMOF") == 1) {
            bits |= 128;
            bits &= ~4;
        }
    }
    *mask |= bits;
    // Division with plain imposition (64|4 = 68) is accepted only when the gathered mask is
    // exactly 68. For example, PG_RECDV 1 with OUT_IMPO 1 and OUT_IMOF 0 gives two bits, yet
    // returns TRUE.
    return *mask == 68 || BitCount(bits) <= 1 ? TRUE : FALSE;
}

// Bits are 16 for record designation, 8 for a page range of 1 to 3, and 32 for a sheet range of 1
// to 3.
BOOL CPrintOptionPropSheet::CountPageRangeFlags(const ddb::CPrintOptionBase* record, int* mask) const {
    if (!record || !mask)
        return FALSE;
    int bits = 0;
    if (Value(record, "PG_RECSPC") == 1)
        bits |= 16;
    if (Between(Value(record, "PG_RANGE"), 1, 3))
        bits |= 8;
    if (Between(Value(record, "OUT_IMSR"), 1, 3))
        bits |= 32;
    *mask |= bits;
    // Page range and sheet range together (8|32 = 40) are accepted when the gathered mask is
    // exactly 40; any other pair returns FALSE.
    return *mask == 40 || BitCount(bits) <= 1 ? TRUE : FALSE;
}

// Acts only while record division is 1 or 2. Each other page that takes part and conflicts gets
// its own question. Cancel stops at once and returns FALSE, but keeps the clears already made.
BOOL CPrintOptionPropSheet::ResolveRecordDivisionConflict(ddb::CPrintOptionBase* record, int callerPageId,
                                                          int controlId) {
    if (!record || !GetTable() || !Between(Value(record, "PG_RECDV"), 1, 2))
        return TRUE;
    const CString name = ItemText(*this, callerPageId, controlId);
    const struct {
        int pageId;
        int bulkControl;
        LPCTSTR key;
        UINT message;
    } pages[] = {{3, 17031, "PG_RECDV", IDS_CROSS_RECORD_DIVISION_OFF},
                 {11, -1, "OUT_BKLP", IDS_CROSS_BOOKLET_OFF},
                 {17, -1, "RPT_RPTP", IDS_CROSS_REPEAT_OFF},
                 {29, -1, "OUT_IMOF", IDS_CROSS_IMPOSITION_OFFSET_OFF}};
    for (const auto& p : pages) {
        // The caller's own page is skipped, since its value is the one being set.
        if (p.pageId == callerPageId || !TakesPart(*this, ListedPage(*this, p.pageId), p.bulkControl))
            continue;
        bool conflict = false;
        switch (p.pageId) {
        case 3:
            conflict = Between(Value(record, p.key), 1, 2);
            break;
        case 29:
            // Page 29 counts only when the option exists for the current model and sheet mode.
            conflict =
                IsOptionAvailable(record, p.key, GetCurrentModelType(), m_sheetMode) && Value(record, p.key) == 1;
            break;
        default:
            conflict = Value(record, p.key) == 1;
            break;
        }
        if (!conflict)
            continue;
        const int answer = AskOkCancel(p.message, name);
        if (answer == IDCANCEL)
            return FALSE;
        if (answer == IDOK) {
            Clear(record, p.key);
            SetPageVisited(p.pageId, TRUE);
        }
    }
    return TRUE;
}

// Acts only while record designation is on and available for the current model and sheet mode.
BOOL CPrintOptionPropSheet::ResolvePageRangeConflict(ddb::CPrintOptionBase* record, int callerPageId, int controlId) {
    if (!record || !GetTable() || Value(record, "PG_RECSPC") != 1 ||
        !IsOptionAvailable(record, "PG_RECSPC", GetCurrentModelType(), m_sheetMode))
        return TRUE;
    const struct {
        int control;
        LPCTSTR key;
        int pageId;
    } items[] = {{17035, "PG_RECSPC", 3}, {17134, "PG_RANGE", 3}, {16644, "OUT_IMSR", 29}};
    int sum = 0;
    UINT message = 0;
    for (const auto& item : items) {
        // The control being changed is skipped. So is an item whose page does not take part,
        // judged by its own control's bulk-edit box, and an option the model lacks.
        if (item.control == controlId || !TakesPart(*this, ListedPage(*this, item.pageId), item.control) ||
            !IsOptionAvailable(record, item.key, GetCurrentModelType(), m_sheetMode))
            continue;
        const int value = Value(record, item.key);
        if (item.control == 17035 && value == 1) {
            sum += 16;
            message = IDS_CROSS_RECORD_DESIGNATION_OFF;
        } else if (item.control == 17134 && Between(value, 1, 3) && controlId != 16644) {
            sum += 8;
            message = IDS_CROSS_PAGE_RANGE_OFF;
        } else if (item.control == 16644 && Between(value, 1, 3) && controlId != 17134) {
            sum += 32;
            message = IDS_CROSS_SHEET_RANGE_OFF;
        }
    }
    // Both ranges get one combined message. Otherwise the message is that of the last item that
    // matched.
    if (sum == 40)
        message = IDS_CROSS_BOTH_RANGES_OFF;
    if (!message)
        return TRUE;
    const int answer = AskOkCancel(message, ItemText(*this, callerPageId, controlId));
    if (answer == IDCANCEL)
        return FALSE;
    if (answer != IDOK)
        return TRUE;
    // The clearing steps act only on the sums 8, 16, 32 and 40.
    if (sum == 8 || sum == 40) {
        Clear(record, "PG_RANGE");
        SetPageVisited(3, TRUE);
    }
    if (sum == 16) {
        Clear(record, "PG_RECSPC");
        SetPageVisited(3, TRUE);
    }
    if (sum == 32 || sum == 40) {
        Clear(record, "OUT_IMSR");
        SetPageVisited(29, TRUE);
    }
    return TRUE;
}

// FALSE unless pages 40 and 35 are both listed and both have bulk-edit buttons. A null or empty
// key means any of the three cover and extra-page keys being ticked. A ticked key also needs a
// nonzero layout-kind check.
BOOL CPrintOptionPropSheet::IsBuildCoverCommon(LPCTSTR key) const {
    CPrintOptionPropPage* layout = ListedPage(*this, 40);
    CPrintOptionPropPage* special = ListedPage(*this, 35);
    if (!layout || !special || !layout->HasBulkEditButtons() || !special->HasBulkEditButtons())
        return FALSE;
    CLumpCheckManager* registry = GetLumpCheckManager();
    bool selected = false;
    if (key && *key)
        selected = registry->IsTicked(key) != 0;
    else
        for (LPCTSTR k : {"BUILD_COVER_REVERSE", "BUILD_COVER_FRONT", "BUILD_EXPG"})
            if (registry->IsTicked(k)) {
                selected = true;
                break;
            }
    return selected && GetLayoutKindCheck() != 0 ? TRUE : FALSE;
}

// Either page having force-write boxes returns TRUE at once. Without boxes, control 17189 on the
// layout page must be ticked. Then a given control id is checked alone, and a negative id accepts
// any of the three listed controls.
BOOL CPrintOptionPropSheet::IsLayoutSpecialForced(int controlId) const {
    CPrintOptionPropPage* layout = ListedPage(*this, 40);
    CPrintOptionPropPage* special = ListedPage(*this, 35);
    if (!layout || !special)
        return FALSE;
    if (layout->HasForceWriteBoxes() || special->HasForceWriteBoxes())
        return TRUE;
    if (!layout->IsForceWriteTicked(17189))
        return FALSE;
    if (controlId >= 0)
        return special->IsForceWriteTicked(controlId);
    for (int id : {17144, 17145, 17154})
        if (special->IsForceWriteTicked(id))
            return TRUE;
    return FALSE;
}
