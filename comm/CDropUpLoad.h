#pragma once
// Starts upload jobs.

#include "comm/QuorilTypes.h"

#include <string>

class CDropUpLoad {
public:
    virtual ~CDropUpLoad() = default;
    // Like Start, reporting to notify (called on the worker's thread; progress always in plain bytes).
    virtual WORD StartWithCallback(const QuorilServer* server, const std::string* options, const int* optionCount,
                                   const char* documentPath, QuorilNotifyFunction notify);
    virtual WORD Start(const QuorilServer* server, const std::string* options, const int* optionCount,
                       const char* documentPath, HWND notifyWindow);
};
