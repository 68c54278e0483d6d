// Texts and templates of the About dialog, the calibration dialog and the filter edit.

#include "resources/VarnexDialogs_About.h"

#include "platform/base/images.h"
#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

const hv::StringResource kAboutStrings[] = {
    {IDS_ABOUT_VERSION_FORMAT, "Version %s"},
    {IDS_FILTER_TIFF, "TIFF (*.tif;*.tiff)|*.tif;*.tiff|すべてのファイル (*.*)|*.*||"},
    {IDS_ABOUT_SECOND_LINE, "Copyright (C) Halvern. All rights reserved."},
    {IDS_ABOUT_VERSION_LINE, "%s"},
    {IDS_CALIB_NO_DESTINATION, "送信先未設定"},
    {IDS_CALIB_BAD_TARGET_PATH, "Gray Scale Target画像ファイルに不正なパスが指定されています。"},
    {IDS_CALIB_BAD_SHEET_PATH, "キャリブレーションシート画像ファイルに不正なパスが指定されています。"},
    {IDS_FILTER_EDIT_DECIMALS, "%sは小数点以下第一位までの数値を入力してください。"},
};

constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// The About dialog lays itself out around its picture when it opens; these places only hold the
// controls until then. The picture comes last, at the bottom of the z-order, so that the texts and
// the button lie over it.
const hv::DialogTemplate kAboutDialogs[] = {
    {IDD_ABOUTBOX,
     "バージョン情報",
     kDialogStyle,
     0,
     0,
     427,
     327,
     "MS UI Gothic",
     9,
     {{IDC_ABOUT_VERSION, WC_STATIC, "", SS_LEFTNOWORDWRAP, 18, 198, 200, 13},
      {IDC_ABOUT_SECOND_LINE, WC_STATIC, "", SS_LEFTNOWORDWRAP, 18, 282, 300, 11},
      {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 367, 303, 50, 14},
      {IDC_ABOUT_PICTURE, WC_STATIC, "", SS_OWNERDRAW, 0, 0, 427, 327}}},
    {IDD_CALIBRATION,
     "キャリブレーション",
     kDialogStyle,
     0,
     0,
     290,
     151,
     "MS UI Gothic",
     9,
     {{-1, WC_STATIC, "プリンタ ：", SS_LEFT, 7, 9, 38, 8},
      {IDC_CALIB_DESTINATION, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 47, 7, 150, 120},
      {IDC_CALIB_DESTINATION_SETTINGS, WC_BUTTON, "送信先設定", BS_PUSHBUTTON | WS_TABSTOP, 203, 6, 62, 14},
      {IDC_CALIB_ICON, WC_STATIC, "", SS_NOTIFY, 271, 6, 12, 12},
      {IDC_CALIB_ADDRESS, WC_STATIC, "送信先", SS_LEFTNOWORDWRAP, 47, 24, 218, 8},
      {-1, WC_BUTTON, "", BS_GROUPBOX, 7, 37, 276, 40},
      {IDC_CALIB_TARGET_CHECK, WC_BUTTON, "Gray Scale Target 画像", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 46, 150, 10},
      {IDC_CALIB_TARGET_PATH, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 14, 59, 200, 13},
      {IDC_CALIB_TARGET_BROWSE, WC_BUTTON, "参照", BS_PUSHBUTTON | WS_TABSTOP, 220, 58, 56, 14},
      {-1, WC_BUTTON, "", BS_GROUPBOX, 7, 81, 276, 40},
      {IDC_CALIB_SHEET_CHECK, WC_BUTTON, "キャリブレーションシート画像", BS_AUTOCHECKBOX | WS_TABSTOP, 14, 90, 150, 10},
      {IDC_CALIB_SHEET_PATH, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 14, 103, 200, 13},
      {IDC_CALIB_SHEET_BROWSE, WC_BUTTON, "参照", BS_PUSHBUTTON | WS_TABSTOP, 220, 102, 56, 14},
      {IDOK, WC_BUTTON, "送信", BS_DEFPUSHBUTTON | WS_TABSTOP, 170, 130, 54, 14},
      {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 229, 130, 54, 14}}},
};

} // namespace

void RegisterAboutCalibrationResources() {
    CString probe;
    if (!hv::LoadModuleString(kModuleName, IDS_ABOUT_VERSION_FORMAT, probe))
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kAboutStrings);
    // Registering a template again would replace the one an open dialog was made from.
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_ABOUTBOX) ||
        !hv::FindModuleDialogTemplate(kModuleName, IDD_CALIBRATION))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kAboutDialogs);
    if (!hv::FindImageResource(kModuleName, IDP_ABOUT_PICTURE).data)
        hv::RegisterImageResource(kModuleName, IDP_ABOUT_PICTURE, kAboutPicturePng, kAboutPicturePngSize);
    RegisterPictures(); // the calibration icon among them
}

} // namespace varnex
