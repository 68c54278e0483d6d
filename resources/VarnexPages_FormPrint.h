#pragma once
// Resources of the form print page (merge printing with a form kept on the server; module
// "HV_Varnex"): its template, control ids and messages.

#include "platform/base/wintypes.h"

namespace varnex {

enum FormPrintPageId : UINT {
    IDD_PROP_FORMPRINT = 16027,
    IDC_FORM_NONE = 16835,
    IDC_FORM_USE = 16836,
    IDC_FORM_REGISTER = 16837,
    IDC_FORM_LIST = 16838,
    IDC_FORM_PASSWORD_LABEL = 16839,
    IDC_FORM_PASSWORD = 16840,
    IDC_FORM_ERASE_BACKGROUND = 16841,
    IDC_FORM_NUMBER = 16842,
    IDC_FORM_NUMBER_SPIN = 16843,
    IDC_FORM_NUMBER_LABEL = 16844,
    IDC_FORM_NAME_LABEL = 16845,
    IDC_FORM_NAME = 16846,
    IDC_FORM_OVERWRITE = 16847,
    IDC_FORM_GROUP = 17186,
    IDC_FORM_RIP_TYPE = 17413,
    IDC_FORM_NO_OPTIONS = 17430,
};

enum FormPrintPageStringId : UINT {
    IDS_FORM_NOT_FOUND = 18535,    // "該当するフォームが見つかりません。"
    IDS_FORM_NUMBER_RANGE = 18537, // "フォーム番号は%d～%dを指定してください。"
};

// The template and the page's strings.
void RegisterFormPrintPageResources();

} // namespace varnex
