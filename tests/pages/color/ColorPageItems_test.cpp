/*
 * Cross-checks each colour page's shipped item rows against the dialog templates registered for
 * the sheet. For each page it collects the control ids in the template plus any the page creates
 * at run time. Every row's control must be among those ids, and every non-empty row key must be
 * one the page edits. The keys of the listed rows, counted with repeats, must equal the page's key
 * set exactly.
 */
#include "platform/ui/dialog.h"
#include "resources/VarnexDialogs_Sheet.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_Extra.h"
#include "tests/pages/job/ShippedItems.h"

#include <set>

namespace pagetest {
namespace {

// Ties a page id to the template resource it is built from.
struct ShippedPage {
    int pageId;
    UINT templateId;
    std::set<std::string> keys;    // every key the page edits
    std::set<int> createdControls; // controls the page creates itself
};

// The shipped rows of each colour page name controls of its template (or that it creates) and list
// every key it edits once, so that its options are sent and shown in the settings tree.
TEST(ColorPageItems, ShippedRowsMatchThePageTemplates) {
    // The templates must be registered before FindDialogTemplate can return them. Otherwise the
    // assertion below stops the test.
    varnex::RegisterSheetPageTemplates();
    const ShippedPage pages[] = {
        {4,
         16002,
         {"CL_CMODE", "OT_RASCC", "CL_ADUSRI", "CL_TCFI", "CL_CISTT", "CL_ADUSRT", "CL_TCFC", "CL_ADUSR", "OT_BRIGT"},
         {varnex::IDC_COLOR_BRIGHTNESS}},
        {43, 16036, {"BS_RIPMODE", "BS_PRLRIP"}, {}},
        {31, 16057, {"CL_SPOTM", "CL_SCNU", "CL_SCCPRF", "CL_SCCINT"}, {}},
        {26, 16019, {"NR_CFCONT", "NR_CFBINA", "NR_CFKJP", "NR_TEMPL"}, {}},
        {22,
         16015,
         {"OT_RGBIW", "OT_SPOTW", "OT_INKTW", "OT_INKTA", "OT_HAIRW", "OT_HRLNW", "OT_OVPRW", "OT_QRW", "OT_QRTHRES",
          "OT_CLQRW", "OT_QRWC"},
         {}},
        {25, 16004, {"PP_MKUPF", "PP_MFROMN", "PP_MFREM", "PP_MFCWF", "PP_PRERP", "PP_REVPO"}, {}},
        {21,
         16014,
         {"OT_2CPSM", "OT_2CPS_C", "OT_2CPS_C_SP", "OT_2CPS_M", "OT_2CPS_M_SP", "OT_2CPS_Y", "OT_2CPS_Y_SP",
          "OT_2CPS_K", "OT_2CPS_K_SP", "OT_2CPS_S", "OT_2CPS_S_SP"},
         {17303}}, // the greyscale notice of the second child
        {42,
         16071,
         {"OUT_UCT", "OUT_CPM", "OUT_CPT", "OUT_CPRP", "OUT_CPPL", "OUT_CPPT", "OUT_CPPI", "OUT_CPSC", "OUT_CPPR_C",
          "OUT_CPPR_M", "OUT_CPPR_Y", "OUT_CPPR_K", "OUT_CPPR_S", "OUT_CPPRS_SS", "OUT_CPNO", "OUT_CPEM"},
         {}},
        {19,
         16013,
         {"CL_PMODE", "OT_PSOP", "OUT_WOKNT", "OT_KOVER", "OT_IMGS", "OT_IMGC", "OT_IQISTT", "OT_TXTS", "OT_TXTC",
          "OT_SHRPN", "OT_SHRPNA", "OT_GLSCTRL", "OT_GRSUP"},
         {varnex::IDC_EXTRA_SHARPNESS}},
        {18,
         16018,
         {"SP_PRFLT", "SP_SPTIF", "SP_TFDPI", "PR_PDFP", "PR_PPRF", "PR_SPPRFLT", "SP_SAVEFT", "PR_SPPDFX", "PR_PDFX",
          "PR_PDFXD", "PR_PDFXF", "PR_PDFXS"},
         {}},
    };
    for (const ShippedPage& page : pages) {
        SCOPED_TRACE(page.pageId);
        const hv::DialogTemplate* dialog = hv::FindDialogTemplate(page.templateId);
        ASSERT_NE(dialog, nullptr);
        // Controls the page creates itself are not in the template, so they seed the set of valid
        // ids.
        std::set<int> controls = page.createdControls;
        for (const hv::DialogItemTemplate& item : dialog->items)
            controls.insert(item.id);
        // A multiset, so a key listed twice fails the comparison against the deduplicated key set.
        std::multiset<std::string> listed;
        for (const ItemRow& row : ShippedItems(page.pageId)) {
            EXPECT_TRUE(controls.count(row.controlId)) << row.controlId;
            // Rows with an empty key carry only a control and skip the key check. A listed empty
            // key would still fail the final comparison.
            if (!row.key.empty()) {
                EXPECT_TRUE(page.keys.count(row.key)) << row.key;
            }
            if (row.listed)
                listed.insert(row.key);
        }
        EXPECT_EQ(listed, std::multiset<std::string>(page.keys.begin(), page.keys.end()));
    }
}

} // namespace
} // namespace pagetest
