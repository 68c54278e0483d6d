#include "pages/job/JobPages.h"
#include "platform/ui/dialog.h"
#include "resources/VarnexDialogs_Sheet.h"
#include "sheet/SheetPages.h"
#include "tests/pages/job/ShippedItems.h"

#include <map>
#include <set>
#include <vector>

namespace pagetest {
namespace {

// Keys a page edits without a binding, by page id; the keys of its bindings are read from the page.
const std::map<int, std::set<std::string>>& UnboundKeys() {
    static const std::map<int, std::set<std::string>> keys = {
        {24, {"USR_SCPS", "OT_USEICUP"}},           // the passwords go to the record scrambled or enciphered
        {12, {"SP_FMNUM", "SP_FMPAS", "SP_FMNMR"}}, // form number, scrambled password, number as typed
        {32, {"OUT_INR", "OT_ATRPRS"}},             // the options the first other-settings page lists
        // The layout family's kind radios write all three kind keys; lengths keep their own fallbacks.
        {40, {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"}},
        {17,
         {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP", "RPT_OPSX", "RPT_OPSY", "RPT_BPTX", "RPT_BPTY", "RPT_MGNX", "RPT_MGNY"}},
        // The imposition page: template, trays and offset by hand, the finishing group from its table.
        {29,
         {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP", "OUT_IMTE", "OUT_IMFT", "OUT_IMOT", "OUT_IMOF", "OUT_IMFN", "OUT_ITRM",
          "OUT_ITRMF", "OUT_ISQF", "OUT_ISQFS"}},
        // The booklet page: binding side, lengths and count by hand, the finishing group from its table.
        {11,
         {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP", "OUT_BKLB", "OUT_BKLW", "OUT_BKLM", "OUT_BKLN", "OUT_BKLT", "OUT_BTRM",
          "OUT_BTRMF", "OUT_BSQF", "OUT_BSQFS"}},
        {41, {"OUT_IMPSIZEX", "OUT_IMPSIZEY", "OUT_BKLX", "OUT_BKLY", "OUT_IMSN", "OUT_BKLOT"}},
        {8, {"OUT_OFSTUT", "OUT_FLDN", "OUT_TRMF"}}, // offset unit, fold count, finished size keep own fallbacks
        {36, {"PG_NUMBR"}},                          // the copies, clamped to 1-999
        // Shifts and magnifications go through the page's own conversions (both print position pages).
        // Options without an option text: the page reads and writes their fields itself.
        {27, {"BUILD_PRINT_SETUP_F", "BUILD_PRINT_SETUP_R", "BUILD_NOT_INSIDE_F", "BUILD_NOT_INSIDE_R"}},
        {16, {"OUT_PPSW", "OUT_PPSL", "OUT_PPRW", "OUT_PPRL", "OUT_PPSWM", "OUT_PPSLM", "OUT_PPRWM", "OUT_PPRLM"}},
        {3, {"PG_CSIZX", "PG_CSIZY", "ST_NAME"}},    // the custom size keeps its own fallbacks; the stock row
        {9, {"ST_SNAME", "ST_BFNAME", "ST_BBNAME"}}, // the three stock rows
        {28, {"BUILD_NEW_SHEET_BACK"}},              // no option of the option list: the page moves its field
        // The two cover stock rows: every field of each stock, the name on the row's controls.
        {35, {"ST_FCNAME",   "ST_FCFNAME",   "ST_FCTRAY",    "ST_FCPPSIZE", "ST_FCPPSIZEX", "ST_FCPPSIZEY",
              "ST_FCPPCLR",  "ST_FCPPCCLR",  "ST_FCPPTYP",   "ST_FCCPPTYP", "ST_FCORDER",   "ST_FCDRILLED",
              "ST_FCWIGHT",  "ST_FCCOAT",    "ST_FCCTTYP",   "ST_BCNAME",   "ST_BCFNAME",   "ST_BCTRAY",
              "ST_BCPPSIZE", "ST_BCPPSIZEX", "ST_BCPPSIZEY", "ST_BCPPCLR",  "ST_BCPPCCLR",  "ST_BCPPTYP",
              "ST_BCCPPTYP", "ST_BCORDER",   "ST_BCDRILLED", "ST_BCWIGHT",  "ST_BCCOAT",    "ST_BCCTTYP"}},
    };
    return keys;
}

// The templates of a multi-mode page's children, whose controls the page's rows name too.
const std::map<int, std::vector<UINT>>& ChildTemplates() {
    static const std::map<int, std::vector<UINT>> ids = {{41, {16067, 16068, 16069}}};
    return ids;
}

// Every page class that has taken its slot: the shipped rows of the page name controls of its
// template, edit only keys the page edits, and show a row for each key the page edits, so that its
// controls are enabled by the rules and its options are sent and saved. Listed rows (the settings
// tree, change detection) name keys of the page.
class JobPageItems : public SheetHarness {};

TEST_F(JobPageItems, ShippedRowsMatchEveryRegisteredPage) {
    varnex::RegisterSheetPageTemplates();
    RegisterJobPages();
    int checked = 0;
    for (const SheetPageSlotInfo& slot : kSheetPageSlots) {
        if (!HasSheetPageClass(slot.slot))
            continue;
        // The one-bit basic page is shown only in the one-bit modes, whose file the program does not ship.
        if (slot.slot == SheetPageSlot::OneBitBasic)
            continue;
        SCOPED_TRACE(slot.className);
        const std::unique_ptr<CPrintOptionPropPage> page = MakeSheetPage(slot.slot);
        ASSERT_NE(page, nullptr);
        std::set<std::string> keys;
        for (const OptionBinding& binding : page->GetBindings())
            keys.insert(binding.key.str());
        if (const auto unbound = UnboundKeys().find(slot.pageId); unbound != UnboundKeys().end())
            keys.insert(unbound->second.begin(), unbound->second.end());

        const hv::DialogTemplate* dialog = hv::FindDialogTemplate(slot.templateId);
        ASSERT_NE(dialog, nullptr);
        std::set<int> controls;
        for (const hv::DialogItemTemplate& item : dialog->items)
            controls.insert(item.id);
        if (const auto children = ChildTemplates().find(slot.pageId); children != ChildTemplates().end())
            for (UINT id : children->second)
                if (const hv::DialogTemplate* child = hv::FindDialogTemplate(id))
                    for (const hv::DialogItemTemplate& item : child->items)
                        controls.insert(item.id);
        std::set<std::string> shown;
        for (const ItemRow& row : ShippedItems(slot.pageId)) {
            // A row of an other-settings page stands for an option of its list, not for a control.
            if (row.controlKind != 13) {
                EXPECT_TRUE(controls.count(row.controlId)) << row.controlId;
            }
            if (!row.key.empty() && row.showState != 0) {
                EXPECT_TRUE(keys.count(row.key)) << row.key;
                shown.insert(row.key);
            }
            if (row.listed) {
                EXPECT_TRUE(keys.count(row.key)) << "listed " << row.key;
            }
        }
        EXPECT_EQ(shown, keys);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace pagetest
