// The stand-in of the server installation's HVSVR_Path library: the log folder is the value of
// HVSVR_LOG_FOLDER; without it (or when it does not fit the buffer) there is no log folder.

#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int HVSVR_GetLogDirectory(char* buffer, int size) {
    const char* folder = std::getenv("HVSVR_LOG_FOLDER");
    if (!folder || !buffer || size <= 0 || std::strlen(folder) >= std::size_t(size))
        return 1;
    std::strcpy(buffer, folder);
    return 0;
}
