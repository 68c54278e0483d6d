/*
 * Narrows the print-position page for one-bit TIFF: both front shifts are loaded and checked
 * against 0..244 mm, the paper picture is swapped, and the reference list starts on the paper
 * entry and is disabled after every state refresh.
 */
#include "pages/job/Prop1BitTiffPrintPosition.h"

#include "resources/VarnexPages_PrintPosition.h"

using namespace varnex;

namespace {

constexpr double kFrontLimitMm = 244.0;
constexpr int kPaperBased = 1;

} // namespace

void CProp1BitTiffPrintPosition::LoadFrontShiftX() {
    CPropPrintPosition::LoadFrontShiftX();
    // The base load runs first; LoadShift then applies this page's 0..244 mm bounds to the front X
    // shift.
    LoadShift(kFrontShiftX, 0, kFrontLimitMm);
}

void CProp1BitTiffPrintPosition::LoadFrontShiftY() {
    CPropPrintPosition::LoadFrontShiftY();
    LoadShift(kFrontShiftY, 0, kFrontLimitMm);
}

BOOL CProp1BitTiffPrintPosition::CheckFrontShiftX() {
    // Uses the same 0..244 mm bounds as the load, so the range quoted in a refusal matches the
    // shown limits.
    return CheckShift(kFrontShiftX, IDS_PRINTPOS_X_RANGE, 0, kFrontLimitMm);
}

BOOL CProp1BitTiffPrintPosition::CheckFrontShiftY() {
    return CheckShift(kFrontShiftY, IDS_PRINTPOS_Y_RANGE, 0, kFrontLimitMm);
}

// The paper is selected first; the reference the record holds replaces it when it is loaded.
void CProp1BitTiffPrintPosition::FillBaseCombo() {
    CPropPrintPosition::FillBaseCombo();
    // Only the initial selection changes; the list itself is the base page's.
    if (m_baseCombo.m_hWnd)
        m_baseCombo.SetCurSel(BaseIndexFromValue(kPaperBased));
}

void CProp1BitTiffPrintPosition::RefreshPageStates() {
    CPropPrintPosition::RefreshPageStates();
    // Runs after the base refresh on every refresh, so the list and its label stay disabled
    // whatever the base enabled.
    for (int id : {IDC_PRINTPOS_BASE, IDC_PRINTPOS_BASE_LABEL})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
}

void CProp1BitTiffPrintPosition::LoadImages() {
    CPropPrintPosition::LoadImages();
    if (m_paperPicture.m_hWnd) {
        m_paperPicture.LoadPng(IDB_PRINTPOS_PAPER_PLUS);
        m_paperPicture.SizeToContent();
    }
}
