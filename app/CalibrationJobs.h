#pragma once
// Sending the calibration images: each image the record asks for goes out alone as a job of its
// calibration kind (1 the target, 2 the sheet), with no option but the job name; the communication
// library puts the calibration item in place of the options.

#include "app/CalibrationRecord.h"
#include "platform/base/collections.h"
#include "settings/PrintSetting.h"

#include <functional>
#include <string>
#include <vector>

// The application's sending of its file list (same-settings flag, file-name text, total size,
// option key list); FALSE when the user cancelled or a job save was refused.
using SendFilesFunction = std::function<BOOL(int sameSettings, const CString& fileNameText, ULONGLONG totalSize,
                                             const std::vector<std::string>& keyList)>;

// For the target and then the sheet image, when the record asks for it: takes the file's name and
// size, sets the settings' job kind, appends the file's path to fileList and sends; a cancelled
// sending empties fileList. A file that cannot be opened is reported and its image left out. TRUE.
BOOL SendCalibrationJobs(const CalibrationRecord& record, CPrintSetting& settings, CStringArray& fileList,
                         const SendFilesFunction& sendFiles);
