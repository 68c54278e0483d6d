#pragma once
// Asks for a job file's name and starts the worker that writes the job file.

#include "comm/QuorilTypes.h"

#include <string>

class CDropJobSave {
public:
    virtual ~CDropJobSave() = default;
    // The job id, or 0 when the user cancelled the dialog (directory then keeps its text).
    virtual WORD Save(const QuorilServer* server, const std::string* options, const int* optionCount,
                      const char* documentPath, HWND owner, char* directory);
};
