#pragma once
// What a test double of a dialog library is told to answer and what it records of its calls.

#include <cstddef>

struct DialogLibraryDoubleState {
    // Told: the answer of the display entry point and of the log-folder entry point. The first
    // answerLength bytes of answer are copied into the caller's buffer as they stand (no zero is
    // added), so a test can fill the whole buffer.
    int result = 0;
    unsigned char changed = 0;
    char answer[4096] = {};
    std::size_t answerLength = 0;
    int logResult = 0;
    // Recorded.
    int displayCalls = 0;
    int mode = -1;
    int plate = -1;
    unsigned int locale = 0;
    char folder[1024] = {};
    char text[4096] = {};
    int logCalls = 0;
    char logFolder[1024] = {};
};

// The state of the double that defines this function (exported by the shared doubles).
using DialogLibraryDoubleStateFunction = DialogLibraryDoubleState* (*)();

// Inside a double: records one display call and answers as told.
inline int AnswerDisplayCall(DialogLibraryDoubleState& s, int mode, int plate, unsigned int locale, const char* folder,
                             const char* text, unsigned char* changed, char* output, std::size_t outputSize) {
    ++s.displayCalls;
    s.mode = mode;
    s.plate = plate;
    s.locale = locale;
    std::size_t i = 0;
    for (; folder && folder[i] && i + 1 < sizeof s.folder; ++i)
        s.folder[i] = folder[i];
    s.folder[i] = 0;
    for (i = 0; text && text[i] && i + 1 < sizeof s.text; ++i)
        s.text[i] = text[i];
    s.text[i] = 0;
    for (i = 0; i < s.answerLength && i < outputSize; ++i)
        output[i] = s.answer[i];
    *changed = s.changed;
    return s.result;
}

inline int AnswerLogCall(DialogLibraryDoubleState& s, const char* folder) {
    ++s.logCalls;
    std::size_t i = 0;
    for (; folder && folder[i] && i + 1 < sizeof s.logFolder; ++i)
        s.logFolder[i] = folder[i];
    s.logFolder[i] = 0;
    return s.logResult;
}
