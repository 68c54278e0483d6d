// clang-format off

#include "resources/VarnexPages_SaddleStitch.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

const hv::StringResource kSaddleStitchStrings[] = {
    {IDS_SADDLE_SIZE_RANGE, "仕上がりサイズは%s～%sを指定してください。"},
};

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;

} // namespace

// Every row's y is top plus a fixed offset, so the whole group moves with one number: with top =
// 200, the finishing combo sits at 200, the trim check at 221 and the square-back check at 243.
// The label and the finishing combo keep the same ids on both pages. For every other row, pick
// chooses between the booklet id and the imposition id and casts it to int for the item's id
// field.
std::vector<hv::DialogItemTemplate> SaddleStitchGroupItems(bool booklet, int top) {
    const int y = top;
    const auto pick = [booklet](UINT bookletId, UINT impositionId) { return int(booklet ? bookletId : impositionId); };
    return {
        {IDC_SADDLE_LABEL, WC_STATIC, "中とじ/中折り：", SS_LEFT, 7, y + 2, 62, 8},
        {IDC_SADDLE_FINISHING, WC_COMBOBOXEX, "", kList, 72, y, 120, 100},
        {pick(IDC_BKL_TRIM_ICON, IDC_IMPO_TRIM_ICON), WC_STATIC, "", kIcon, 14, y + 16, 20, 20},
        {pick(IDC_BKL_TRIM, IDC_IMPO_TRIM), WC_BUTTON, "断裁", kCheck, 40, y + 21, 40, 10},
        {pick(IDC_BKL_SIZE_LABEL, IDC_IMPO_SIZE_LABEL), WC_STATIC, "仕上がりサイズ：", SS_LEFT, 84, y + 22, 60, 8},
        {pick(IDC_BKL_SIZE, IDC_IMPO_SIZE), WC_EDIT, "", kEdit, 146, y + 20, 40, 12},
        {pick(IDC_BKL_SIZE_RANGE, IDC_IMPO_SIZE_RANGE), WC_STATIC, "(%s～%s)mm", SS_LEFT, 190, y + 22, 90, 8},
        {pick(IDC_BKL_SQUARE_ICON, IDC_IMPO_SQUARE_ICON), WC_STATIC, "", kIcon, 14, y + 38, 20, 20},
        {pick(IDC_BKL_SQUARE, IDC_IMPO_SQUARE), WC_BUTTON, "中とじ角背仕上げ", kCheck, 40, y + 43, 80, 10},
        {pick(IDC_BKL_STRENGTH_LABEL, IDC_IMPO_STRENGTH_LABEL), WC_STATIC, "背のつぶし強度：", SS_LEFT, 124, y + 44, 60, 8},
        {pick(IDC_BKL_STRENGTH, IDC_IMPO_STRENGTH), WC_COMBOBOX, "", kList, 186, y + 42, 60, 80},
    };
}

// Registers only the group's string. The group's rows reach each page through
// SaddleStitchGroupItems and become part of that page's own template.
void RegisterSaddleStitchResources() {
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kSaddleStitchStrings);
}

} // namespace varnex
