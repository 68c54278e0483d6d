#pragma once
// Window messages between the print-option sheet and its pages.

#include "controls/OptionCheckBoxes.h" // WM_OPTPAGE_CHECKCLICKED (WM_USER + 53): to a page, wParam the box id
#include "platform/ui/afxwin.h"

constexpr UINT WM_OPTSHEET_GOTOOPTION = WM_USER + 51;    // to the sheet: wParam tab index, lParam control id
constexpr UINT WM_OPTPAGE_FOCUSCONTROL = WM_USER + 52;   // to a page: wParam control id
constexpr UINT WM_OPTPAGE_RELOAD = WM_USER + 54;         // to a page: reload from the record
constexpr UINT WM_OPTPAGE_PRINTERCHANGED = WM_USER + 56; // to a page: printer or profile changed
constexpr UINT WM_OPTPAGE_VALIDATE = WM_USER + 58;       // to a page: validate and store; non-zero accepted
constexpr UINT WM_OPTPAGE_MODELCHANGED = WM_USER + 60;   // to a page: the printer model type changed
