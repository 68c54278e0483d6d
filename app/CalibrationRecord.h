#pragma once
// What the calibration dialog asks to send: the grey-scale target image, the calibration sheet
// image, or both. The application keeps it as its pending calibration job.

#include "platform/base/CString.h"

struct CalibrationRecord {
    int pending = 0;    // set by the application when it takes the record over
    int sendTarget = 0; // 1: send the grey-scale target image
    CString targetPath;
    int sendSheet = 0; // 1: send the calibration sheet image
    CString sheetPath;
};
