// A double of an outside dialog library (HV_CTPlateSubstUI or HV_CTCoatingColorSetupUI): built once
// per library name (DOUBLE_PREFIX), and once more without its display entry point
// (DOUBLE_WITHOUT_DISPLAY). Tests reach its state through DialogLibraryDoubleStateOf.

#include "tests/pages/color/doubles/DialogLibraryDouble.h"

#define DOUBLE_JOIN2(a, b) a##b
#define DOUBLE_JOIN(a, b) DOUBLE_JOIN2(a, b)
#define DOUBLE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
DialogLibraryDoubleState g_state;
}

DOUBLE_EXPORT DialogLibraryDoubleState* DialogLibraryDoubleStateOf() {
    return &g_state;
}

#ifndef DOUBLE_WITHOUT_DISPLAY
DOUBLE_EXPORT int DOUBLE_JOIN(DOUBLE_PREFIX, DisplayDialog)(int mode, unsigned int locale, const char* folder,
                                                            const char* text, unsigned char* changed, char* output) {
    return AnswerDisplayCall(g_state, mode, -1, locale, folder, text, changed, output, 2052);
}
#endif

DOUBLE_EXPORT int DOUBLE_JOIN(DOUBLE_PREFIX, SetLogFolderPath)(const char* folder) {
    return AnswerLogCall(g_state, folder);
}
