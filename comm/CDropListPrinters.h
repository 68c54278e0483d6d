#pragma once
// Starts printer-list jobs and copies their names out.

#include "comm/QuorilTypes.h"

class CDropListPrinters {
public:
    virtual ~CDropListPrinters() = default;
    virtual WORD Start(const QuorilServer* server, HWND notifyWindow);
    // Consecutive NUL-terminated names closed by an empty one; 1 = copied, 0 = no job or too small.
    virtual int CopyNames(WORD id, char* buffer, int bufferSize);
};
