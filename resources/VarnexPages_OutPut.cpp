// clang-format off

#include "resources/VarnexPages_OutPut.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Auto check boxes flip their own check state on a click, so no handler is needed just to toggle
// them.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// ES_AUTOHSCROLL lets typing run past the visible width of the narrow boxes. The offset unit and
// fold count boxes add ES_NUMBER, which limits typing to digits.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Drop-down lists accept no typed text. The last number of each list entry in the template (100 to
// 180) is the height of the opened list, not of the closed box.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// UDS_AUTOBUDDY binds the spin to the control just before it in the template, so
// IDC_OUT_FOLD_COUNT_SPIN must stay right after IDC_OUT_FOLD_COUNT. UDS_SETBUDDYINT writes its
// position into that edit as a number, and UDS_ALIGNRIGHT puts the spin at the edit's right edge:
// 92 + 20 = 112, the x the spin already has.
constexpr DWORD kUpDown = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// The trim and square-back pictures are icons centred in their 22 by 22 boxes.
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;

// Left column: labels at 10, boxes from 68 to 180 (the finishing picture stands right of the staple
// box); right column from 196.
const hv::DialogTemplate kOutPutPage[] = {
    {IDD_PROP_OUTPUT, "排出/フィニッシング/両面", WS_CHILD | DS_CONTROL, 0, 0, 375, 334, "ＭＳ Ｐゴシック", 9,
     {{IDC_OUT_DUPLEX_LABEL, WC_STATIC, "両面：", 0, 10, 10, 56, 8},
      {IDC_OUT_DUPLEX, WC_COMBOBOX, "", kList, 68, 8, 112, 100},
      {IDC_OUT_FACE_LABEL, WC_STATIC, "排出面：", 0, 10, 26, 56, 8},
      {IDC_OUT_FACE, WC_COMBOBOX, "", kList, 68, 24, 112, 100},
      {IDC_OUT_TRAY_GROUP, WC_BUTTON, "排出先：", BS_GROUPBOX, 6, 38, 180, 56, 0, true},
      {IDC_OUT_TRAY_LABEL, WC_STATIC, "排出先：", 0, 10, 42, 56, 8},
      {IDC_OUT_TRAY, WC_COMBOBOXEX, "", kList, 68, 40, 112, 150},
      {IDC_OUT_OFFSET_LABEL, WC_STATIC, "オフセット排出：", 0, 10, 58, 56, 8},
      {IDC_OUT_OFFSET, WC_COMBOBOX, "", kList, 68, 56, 112, 100},
      {IDC_OUT_OFFSET_UNIT_LABEL, WC_STATIC, "単位：", 0, 68, 75, 24, 8},
      {IDC_OUT_OFFSET_UNIT, WC_EDIT, "", kEdit | ES_NUMBER, 92, 73, 30, 12},
      {IDC_OUT_OFFSET_UNIT_TAIL, WC_STATIC, "部/レコード", 0, 126, 75, 54, 8},
      {IDC_OUT_EXT_FINISHER_LABEL, WC_STATIC, "外部フィニッシャー設定：", 0, 196, 10, 92, 8},
      {IDC_OUT_EXT_FINISHER, WC_COMBOBOX, "", kList, 290, 8, 78, 100},
      {IDC_OUT_COLLATE, WC_BUTTON, "ソートする(1部ごと)", kCheck, 196, 26, 160, 10},
      {IDC_OUT_REVERSE, WC_BUTTON, "最終ページから印刷", kCheck, 196, 40, 160, 10},
      {IDC_OUT_AUTO_DISTRIBUTE, WC_BUTTON, "他のプリンタへの自動振り分け", kCheck, 196, 54, 170, 10},
      {IDC_OUT_LINE_FINISHING, WC_STATIC, "", SS_ETCHEDHORZ, 10, 92, 358, 1},
      {IDC_OUT_STAPLE_LABEL, WC_STATIC, "ホチキス：", 0, 10, 102, 56, 8},
      {IDC_OUT_STAPLE, WC_COMBOBOXEX, "", kList, 68, 100, 112, 180},
      {IDC_OUT_PUNCH_LABEL, WC_STATIC, "パンチ：", 0, 10, 118, 56, 8},
      {IDC_OUT_PUNCH, WC_COMBOBOXEX, "", kList, 68, 116, 112, 150},
      {IDC_OUT_PUNCH_HOLES_LABEL, WC_STATIC, "パンチ穴数：", 0, 10, 134, 56, 8},
      {IDC_OUT_PUNCH_HOLES, WC_COMBOBOX, "", kList, 68, 132, 112, 100},
      {IDC_OUT_FOLD_LABEL, WC_STATIC, "紙折り：", 0, 10, 150, 56, 8},
      {IDC_OUT_FOLD, WC_COMBOBOXEX, "", kList, 68, 148, 112, 180},
      {IDC_OUT_FOLD_COUNT_LABEL, WC_STATIC, "枚数：", 0, 68, 167, 24, 8},
      {IDC_OUT_FOLD_COUNT, WC_EDIT, "", kEdit | ES_NUMBER, 92, 165, 20, 12},
      {IDC_OUT_FOLD_COUNT_SPIN, UPDOWN_CLASS, "", kUpDown, 112, 165, 10, 12},
      {IDC_OUT_FOLD_COUNT_RANGE, WC_STATIC, "(1～15)", 0, 126, 167, 50, 8},
      {IDC_OUT_LINE_TRIM, WC_STATIC, "", SS_ETCHEDHORZ, 10, 214, 358, 1},
      {IDC_OUT_TRIM_ICON, WC_STATIC, "", kIcon, 10, 224, 22, 22},
      {IDC_OUT_TRIM, WC_BUTTON, "断裁", kCheck, 38, 224, 60, 10},
      {IDC_OUT_TRIM_SIZE_LABEL, WC_STATIC, "仕上がりサイズ：", 0, 38, 240, 64, 8},
      {IDC_OUT_TRIM_SIZE, WC_EDIT, "", kEdit, 104, 238, 40, 12},
      {IDC_OUT_TRIM_SIZE_RANGE, WC_STATIC, "(%s～%s)mm", 0, 148, 240, 110, 8},
      {IDC_OUT_SQUARE_ICON, WC_STATIC, "", kIcon, 10, 262, 22, 22},
      {IDC_OUT_SQUARE_BACK, WC_BUTTON, "中とじ角背仕上げ", kCheck, 38, 262, 100, 10},
      {IDC_OUT_SQUARE_STRENGTH_LABEL, WC_STATIC, "背のつぶし強度：", 0, 38, 278, 64, 8},
      {IDC_OUT_SQUARE_STRENGTH, WC_COMBOBOX, "", kList, 104, 276, 76, 100},
      {IDC_OUT_PERFECT_BIND_LABEL, WC_STATIC, "くるみ製本：", 0, 196, 226, 56, 8, 0, true},
      {IDC_OUT_PERFECT_BIND, WC_COMBOBOXEX, "", kList, 254, 224, 80, 100, 0, true},
      {IDC_OUT_PERFECT_BIND_EDIT, WC_BUTTON, "編集", BS_PUSHBUTTON | WS_TABSTOP, 338, 224, 30, 14, 0, true},
      {IDC_OUT_PERFECT_BIND_TEXT, WC_EDIT, "", kEdit | ES_READONLY, 254, 242, 114, 12, 0, true}}},
};

// Most messages are printf formats: the offset range's %ld takes longs and the fold range's %d
// takes ints. For 1 and 15 the fold message reads "紙折り-枚数は、1～15を指定してください。", matching the label
// "(1～15)". The finishing conflict instead uses numbered inserts %1 to %7, which printf does not
// expand.
const hv::StringResource kOutPutStrings[] = {
    {IDS_OUT_OFFSET_UNIT_RANGE, "単位は%ld～%ldを指定してください。"},
    {IDS_OUT_FOLD_COUNT_RANGE, "紙折り-枚数は、%d～%dを指定してください。"},
    {IDS_OUT_CONFLICT_NOTE, "選択された機能は、他の機能との組み合わせにより同時に選択できません。"},
    {IDS_OUT_STAPLE, "ホチキス"},
    {IDS_OUT_PUNCH, "パンチ"},
    {IDS_OUT_FOLD, "紙折り"},
    {IDS_OUT_FINISHING_CONFLICT, "%1「%2」と%3「%4」を同時に指定できません。\n%5「%6」を「%7」に変更しますか？"},
    {IDS_OUT_TRIM_SIZE_RANGE, "仕上がりサイズは%s～%sを指定してください。"},
    {IDS_OUT_COUNT_RANGE, "(%d～%d)"},
};

} // namespace

// Registers the template, then the messages, both for the Japanese language of kModuleName. The
// template names no string id.
void RegisterOutPutPageResources() {
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kOutPutPage);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kOutPutStrings);
}

} // namespace varnex
