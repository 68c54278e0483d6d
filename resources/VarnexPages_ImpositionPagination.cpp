// clang-format off

#include "resources/VarnexPages_ImpositionPagination.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// A single-page array 295 x 209. The label and combo sit at x 22 and 74, indented under the check
// box at x 10. The note is 250 x 30 so its long sentence wraps inside that box.
const hv::DialogTemplate kImpositionPaginationPage[] = {
    {IDD_PROP_IMPOSITION_PAGINATION,
     "面付け(ページ番号)",
     WS_CHILD | DS_CONTROL,
     0, 0, 295, 209,
     "ＭＳ Ｐゴシック",
     9,
     {{IDC_IMPO_PAGINATION_CHECK, WC_BUTTON, "ページ番号(面付け)をつける", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 150, 10},
      {IDC_IMPO_PAGINATION_FILE_LABEL, WC_STATIC, "設定ファイル：", SS_LEFT, 22, 28, 50, 8},
      {IDC_IMPO_PAGINATION_FILE, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 74, 26, 150, 120},
      {IDC_IMPO_PAGINATION_NOTE, WC_STATIC, "原稿の1ページに対して1つのページを印字します。例えば、原稿2ページ分を1枚に面付けする場合には、2つのページ番号を印字します。", SS_LEFT, 22, 48, 250, 30}}},
};

} // namespace

// Unlike the imposition and layout pages, there is no lookup first, so each call passes the array
// again.
void RegisterImpositionPaginationPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kImpositionPaginationPage);
}

} // namespace varnex
