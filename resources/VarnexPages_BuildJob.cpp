// clang-format off

#include "resources/VarnexPages_BuildJob.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// The new-sheet box stands on the group's frame as its caption (wide enough for its text in the
// presenter's font); the back-side box inside.
const hv::DialogTemplate kBuildJobPage[] = {
    {IDD_PROP_BUILD_JOB, "ビルドジョブ", WS_CHILD | DS_CONTROL, 0, 0, 295, 239, "ＭＳ Ｐゴシック", 9,
     {{IDC_BUILD_GROUP, WC_BUTTON, "", BS_GROUPBOX, 10, 10, 190, 35},
      {IDC_BUILD_NEW_SHEET, WC_BUTTON, "先頭ページの用紙を変える", BS_AUTOCHECKBOX | WS_TABSTOP, 15, 9, 102, 10},
      {IDC_BUILD_NEW_SHEET_BACK, WC_BUTTON, "用紙のうら面へ印字", BS_AUTOCHECKBOX | WS_TABSTOP, 20, 26, 79, 10}}},
};

} // namespace

void RegisterBuildJobPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kBuildJobPage);
}

} // namespace varnex
