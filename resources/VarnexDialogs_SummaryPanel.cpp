/*
 * Registers the job summary panel's texts and template under the module, each only when a check
 * finds it missing. The panel is a child dialog with two header-less list views stacked one above
 * the other, 22 and 13 units high, beside an etched frame.
 */
#include "resources/VarnexDialogs_SummaryPanel.h"

#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

const hv::StringResource kSummaryPanelStrings[] = {
    {IDS_SUMMARY_JOB_NAME, "ジョブ名"},       {IDS_SUMMARY_OWNER, "所有者："},      {IDS_SUMMARY_PAGES, "ページ数："},
    {IDS_SUMMARY_PAPER_SIZE, "用紙サイズ："}, {IDS_SUMMARY_STATUS, "ジョブ状態："},
};

// Owner-drawn rows of fixed height, with no column header and single selection, so the panel's
// code draws every row itself.
constexpr DWORD kRowList = LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL;

// clang-format off
const hv::DialogTemplate kSummaryPanelDialogs[] = {
    {IDD_SUMMARY_PANEL, "", WS_CHILD | DS_CONTROL, 0, 0, 505, 36, "ＭＳ Ｐゴシック", 9,
     {{IDC_SUMMARY_STATUS_LIST, WC_LISTVIEW, "", kRowList, 1, 0, 440, 22},
      {IDC_SUMMARY_DETAIL_LIST, WC_LISTVIEW, "", kRowList, 1, 22, 440, 13},
      {IDC_SUMMARY_ICON_FRAME, WC_STATIC, "", SS_ETCHEDFRAME, 441, 0, 55, 35}}},
};
// clang-format on

} // namespace

void RegisterSummaryPanelResources() {
    CString probe;
    // One text, IDS_SUMMARY_OWNER, stands for all five.
    if (!hv::LoadModuleString(kModuleName, IDS_SUMMARY_OWNER, probe))
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kSummaryPanelStrings);
    // Registering a template again would replace the one an open panel was made from.
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_SUMMARY_PANEL))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kSummaryPanelDialogs);
}

} // namespace varnex
