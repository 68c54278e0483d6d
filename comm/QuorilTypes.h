#pragma once
// Records and values that cross the boundary of the communication library.

#include "platform/base/wintypes.h"
#include "platform/ui/winuser.h"

#include <cstddef>
#include <cstdint>

// The destination record the caller fills; the library copies all of it at each start.
#pragma pack(push, 1)
struct QuorilServer {
    char printerName[256];
    char destinationName[22];
    char serverAddress[256];
    char proxyHost[256];
    char reserved[2];
    std::int32_t proxyPort;
    char proxyUser[256];
    char proxyPassword[32];
    std::int32_t fileServerSetting; // non-zero: the server applies its own settings, no options are sent
    std::int32_t calibrationJob;    // non-zero: a calibration job of that kind, sent as its only option
    char jobName[256];
};
#pragma pack(pop)

static_assert(sizeof(QuorilServer) == 1348);
static_assert(offsetof(QuorilServer, destinationName) == 256);
static_assert(offsetof(QuorilServer, serverAddress) == 278);
static_assert(offsetof(QuorilServer, proxyHost) == 534);
static_assert(offsetof(QuorilServer, reserved) == 790);
static_assert(offsetof(QuorilServer, proxyPort) == 792);
static_assert(offsetof(QuorilServer, proxyUser) == 796);
static_assert(offsetof(QuorilServer, proxyPassword) == 1052);
static_assert(offsetof(QuorilServer, fileServerSetting) == 1084);
static_assert(offsetof(QuorilServer, calibrationJob) == 1088);
static_assert(offsetof(QuorilServer, jobName) == 1092);

// Result of a finished job, in lParam of the finished message.
enum QuorilErrorCodeT : int {
    QUORIL_OK = 0,
    QUORIL_FAILED = 1,        // no connection, no CGI path, a failed request, a file error, or cancelled
    QUORIL_SERVER_RESULT = 2, // a non-zero Y_RESULT of QR_START or a chunk; a job save that could not read or write
    QUORIL_PRINTER_REFUSED = 3,
};

// Notification in place of a window: called with the wParam and lParam that would otherwise be posted.
using QuorilNotifyFunction = long (*)(unsigned int wParam, long lParam);

// wParam = (id << 16) | kind.
constexpr unsigned kQuorilKindFinished = 0;
constexpr unsigned kQuorilKindProgress = 1;
// Upload progress of documents at least this long is posted as kilobytes with this bit set.
constexpr std::uint64_t kQuorilKilobyteThreshold = 2097152;
constexpr std::uint32_t kQuorilKilobyteFlag = 0x80000000u;
