/*
 * Registers four dialog templates under kModuleName: the slider and preview child panels, a
 * message box and an error-detail box with a rich edit. Registration is skipped when a slider
 * template is already found. It then registers the pictures.
 */
#include "resources/VarnexDialogs_Controls.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// These templates are for dialogs placed inside another dialog as controls, without a frame or
// caption of their own, using the font given in the template.
constexpr DWORD kChildDialogStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
// This style gives the two pop-up boxes a modal frame, a caption and a system menu.
constexpr DWORD kModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// Each entry gives an id, caption, style, x, y, width, height, font name and size, then its
// controls, each with an id, class, text, style and rectangle.
const hv::DialogTemplate kControlDialogs[] = {
    {IDD_USER_SLIDER,
     "",
     kChildDialogStyle,
     0,
     0,
     203,
     46,
     "MS Shell Dlg",
     8,
     {{IDC_SLIDER_CAPTION, WC_STATIC, "ＮＮＮＮＮＮＮＮＮＮＮＮＮＮＮ[XXXXXX～XXXXXX]", SS_LEFT, 28, 1, 127, 11},
      {IDC_SLIDER_TRACKBAR, TRACKBAR_CLASS, "", TBS_AUTOTICKS | WS_TABSTOP, 22, 13, 150, 12},
      {IDC_SLIDER_MIN_LABEL, WC_STATIC, "[XXX]", SS_LEFT, 23, 27, 20, 11},
      {IDC_SLIDER_MAX_LABEL, WC_STATIC, "[XXX]", SS_RIGHT, 137, 27, 29, 11},
      {IDC_SLIDER_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 23, 33, 144, 11},
      {IDC_SLIDER_RIGHT_ICON, WC_STATIC, "", SS_ICON, 171, 7, 21, 20},
      {IDC_SLIDER_LEFT_ICON, WC_STATIC, "", SS_ICON, 6, 7, 21, 20},
      {IDC_SLIDER_ZERO_MARK, WC_STATIC, "0", SS_LEFT, 86, 27, 12, 8},
      {IDC_SLIDER_RIGHT_END, WC_STATIC, "XXXX", SS_LEFT, 172, 23, 28, 12},
      {IDC_SLIDER_LEFT_END, WC_STATIC, "XXXX", SS_RIGHT, 2, 23, 20, 12}}},
    {IDD_USER_PREVIEW,
     "",
     kChildDialogStyle,
     0,
     0,
     169,
     89,
     "MS Shell Dlg",
     8,
     {{IDC_PREVIEW_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 0, 0, 169, 89},
      {IDC_PREVIEW_COLOR_BOX, WC_STATIC, "", SS_BLACKFRAME, 0, 0, 169, 89}}},
    {IDD_PROP_MESSAGE,
     "",
     kModalStyle,
     0,
     0,
     329,
     58,
     "MS Shell Dlg",
     8,
     {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 101, 37, 50, 14},
      {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 163, 37, 50, 14},
      {IDC_PROP_MESSAGE_TEXT, WC_STATIC, "", SS_LEFT, 45, 12, 249, 11},
      {IDC_PROP_MESSAGE_ICON, WC_STATIC, "", SS_ICON, 11, 6, 21, 20}}},
    {IDD_PROP_INFO_DISPLAY_ERR,
     "エラーの詳細",
     kModalStyle,
     0,
     0,
     271,
     193,
     "ＭＳ Ｐゴシック",
     9,
     {{IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 111, 165, 50, 14},
      {IDC_ERR_DETAIL_TEXT, RICHEDIT_CLASS, "",
       ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL |
           WS_BORDER | WS_TABSTOP,
       11, 7, 250, 150}}},
};

} // namespace

void RegisterControlResources() {
    // Only the slider template is looked up; when it is found, none of the four is registered
    // again, so a template already in use is not replaced.
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_USER_SLIDER))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kControlDialogs);
    // This runs on every call, whether or not the templates were registered.
    RegisterPictures();
}

} // namespace varnex
