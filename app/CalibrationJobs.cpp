/*
 * Sends each calibration image the record asks for as its own job. SendOne opens the file only to
 * take its path, name and size, closing it before sending. It then sets the job kind in the shared
 * settings and appends the path to fileList before calling sendFiles.
 */
#include "app/CalibrationJobs.h"

#include "platform/base/files.h"

namespace {

constexpr int kTargetJobKind = 1;
constexpr int kSheetJobKind = 2;

void SendOne(const CString& path, int jobKind, CPrintSetting& settings, CStringArray& fileList,
             const SendFilesFunction& sendFiles) {
    CString filePath;
    CString fileName;
    ULONGLONG size = 0;
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite | CFile::modeRegularOnly);
        filePath = file.GetFilePath();
        fileName = file.GetFileName();
        size = file.GetLength();
        file.Close();
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
        return;
    }
    settings.m_nJobKind = jobKind;
    fileList.Add(filePath);
    // Only a failed send empties fileList; a successful one leaves the path in it.
    if (!sendFiles(0, fileName, size, std::vector<std::string>()))
        fileList.RemoveAll();
}

} // namespace

BOOL SendCalibrationJobs(const CalibrationRecord& record, CPrintSetting& settings, CStringArray& fileList,
                         const SendFilesFunction& sendFiles) {
    if (record.sendTarget == 1)
        SendOne(record.targetPath, kTargetJobKind, settings, fileList, sendFiles);
    if (record.sendSheet == 1)
        SendOne(record.sheetPath, kSheetJobKind, settings, fileList, sendFiles);
    return TRUE;
}
