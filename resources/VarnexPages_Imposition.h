#pragma once
// Resources of the imposition page (module "HV_Varnex"): its template, control ids and the ids of its
// two illustrations (drawn by the picture module). The finishing group's ids are in
// VarnexPages_SaddleStitch.h.

#include "platform/base/wintypes.h"

namespace varnex {

enum ImpositionPageId : UINT {
    IDD_PROP_IMPOSITION = 16046,
    IDC_IMP_NOTE_RIP = 17430,
    IDC_IMP_NOTE_BINDING = 17431,
    IDC_IMP_TEMPLATE_LABEL = 17012,
    IDC_IMP_TEMPLATE = 17013,
    IDC_IMP_TEMPLATE_EDIT = 17442,
    IDC_IMP_PAGE_NUMBERS = 17085,
    IDC_IMP_PAGE_NUMBER_LABEL = 17023,
    IDC_IMP_PAGE_NUMBER_TEMPLATE = 17028,
    IDC_IMP_PICTURE_NUMBERED = 17264,
    IDC_IMP_PICTURE_PLAIN = 17265,
    IDC_IMP_LINE_SADDLE = 17252,
    IDC_IMP_SADDLE_HEADING = 17025,
    IDC_IMP_COVER_TRAY_LABEL = 17016,
    IDC_IMP_COVER_TRAY = 17017,
    IDC_IMP_COVER_STOCK_LABEL = 17412,
    IDC_IMP_COVER_STOCK_EDIT = 17411,
    IDC_IMP_COVER_STOCK_COMBO = 17410,
    IDC_IMP_COVER_STOCK_BUTTON = 17414,
    IDC_IMP_BODY_TRAY_LABEL = 17018,
    IDC_IMP_BODY_TRAY = 17019,
    IDC_IMP_BODY_STOCK_LABEL = 17417,
    IDC_IMP_BODY_STOCK_EDIT = 17416,
    IDC_IMP_BODY_STOCK_COMBO = 17415,
    IDC_IMP_BODY_STOCK_BUTTON = 17419,
    IDC_IMP_OFFSET = 17020,
    IDC_IMP_RANGE_LABEL = 17277,
    IDC_IMP_RANGE = 17278,
    IDC_IMP_LINE_NUP = 17253,
    IDC_IMP_NUP_HEADING = 17026,
    IDC_IMP_HEADS_AND_FEET = 17027,
    IDC_IMP_OUTPUT_NOTE = 17342,
};

enum ImpositionPictureId : UINT {
    IDP_IMPOSITION_NUMBERED = 16078, // 64 x 64: imposed sheet with page-number marks
    IDP_IMPOSITION_PLAIN = 16079,    // 64 x 64: imposed sheet without them
};

// The template, the finishing group's strings and the program's pictures. Safe to call again.
void RegisterImpositionPageResources();

} // namespace varnex
