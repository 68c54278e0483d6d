#include "platform/ui/dialog.h"
#include "resources/VarnexDialogs_Sheet.h"
#include "tests/pages/job/ShippedItems.h"

#include <set>

namespace pagetest {
namespace {

struct ShippedPage {
    int pageId;
    UINT templateId;
    std::set<std::string> keys; // every key the page binds
};

// The shipped rows of a page name controls of its template and cover every key the page binds, so
// that its controls are enabled by the rules and its options are sent and shown in the settings tree.
TEST(JobPageItems, ShippedRowsMatchThePageTemplates) {
    varnex::RegisterSheetPageTemplates();
    const ShippedPage pages[] = {
        {10, 16009, {"OUT_BOTH", "SP_SPOPT", "SP_SPRIP", "SP_RCVCS", "OUT_R180", "OUT_MIRRIMG"}},
        {39, 16062, {"USR_NAME", "USR_ACNT", "USR_COMT", "BS_PRINT", "BS_COMMENT"}},
        {13, 16011, {"SP_MEMO", "SP_MEMOT", "MEMO_CMT", "MEMO_OVR", "MEMO_CLR"}},
        {24,
         16001,
         {"USR_SECURITY", "USR_SCPS", "OT_MNJE", "USR_MLAD", "OT_USEICC", "OT_USEICUID", "OT_USEICUC", "OT_USEICUP",
          "OT_USEICAID"}},
        {12, 16027, {"SP_VARIA", "SP_FMNUM", "SP_FMPAS", "SP_FMRMW", "SP_FMNMR", "SP_FMFOC", "SP_FMSTR"}},
    };
    for (const ShippedPage& page : pages) {
        SCOPED_TRACE(page.pageId);
        const hv::DialogTemplate* dialog = hv::FindDialogTemplate(page.templateId);
        ASSERT_NE(dialog, nullptr);
        std::set<int> controls;
        for (const hv::DialogItemTemplate& item : dialog->items)
            controls.insert(item.id);
        std::set<std::string> listed;
        for (const ItemRow& row : ShippedItems(page.pageId)) {
            EXPECT_TRUE(controls.count(row.controlId)) << row.controlId;
            if (!row.key.empty() && row.showState != 0) {
                EXPECT_TRUE(page.keys.count(row.key)) << row.key;
            }
            if (row.listed)
                listed.insert(row.key);
        }
        EXPECT_EQ(listed, page.keys);
    }
}

} // namespace
} // namespace pagetest
