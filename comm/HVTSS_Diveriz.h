#pragma once
// Exports of the communication library: upload a document to the print server, fetch its printer list,
// save a job file, cancel, and clean up. Every start returns a 16-bit job id (0 = nothing started) and
// reports through the registered message "HV_QUORIL_UPLOAD_MESSAGE" posted to the given window:
// wParam = (id << 16) | kind; kind 1 = progress (lParam = document bytes so far, or for uploads of
// 2 MiB and more (bytes >> 10) | 0x80000000 as an unsigned 32-bit value), kind 0 = finished
// (lParam = QuorilErrorCodeT). All exports are called from one thread, the caller's.

#include "comm/QuorilTypes.h"

#include <string>

WORD QuorilUpload(const QuorilServer* server, const std::string* options, const int* optionCount,
                  const char* documentPath, HWND notifyWindow);
// Answers 0 and starts nothing.
WORD QuorilUpload(const QuorilServer* server, const std::string* options, const int* optionCount,
                  const char* documentPath, QuorilNotifyFunction notify);

// Asks for the job file's name with a Save As dialog owned by owner, starting in directory (a buffer of
// 260 characters that receives the chosen folder); 0 when the user cancels.
WORD QuorilJobSave(const QuorilServer* server, const std::string* options, const int* optionCount,
                   const char* documentPath, HWND owner, char* directory);

WORD QuorilPrinterList(const QuorilServer* server, HWND notifyWindow);
// Answers 0 and starts nothing.
WORD QuorilPrinterList(const QuorilServer* server, QuorilNotifyFunction notify);

// Copies the job's printer names as consecutive NUL-terminated strings closed by an empty one.
// 1 = copied; 0 = no such job or the buffer is too small.
int QuorilGetPrinterList(WORD id, char* buffer, int bufferSize);

// Signals the job's cancel event. 1 = job found.
int QuorilCancel(WORD id);

// Waits for every worker and frees every job.
void QuorilFinalize();
