/*
 * Defines dialog 610, with a single-line and a multi-line edit, and the table of cases played in
 * it. Each Case names one edit, its start text and selection, and a sequence of Steps. K builds a
 * Step that presses a key with Control and Shift; T builds one that types text. The Case also
 * holds the text, selection and beep count expected at the end. Texts are UTF-8, but selections
 * count bytes of the CP932 text the edit holds, so in "aあい" the end is offset 1 + 2 + 2 = 5.
 */
#pragma once
// What a user types into the edits of a small dialog and what the edit holds afterwards. The
// window layer's tests play the table through the scripted driver, the presenter's through Qt's key
// and input-method events: both must end alike, since both go through one input path.

#include "platform/ui/dialog.h"

#include <vector>

namespace keycases {

// Control ids of the two edits in kDialog; Case.edit holds one of them.
enum : int { IDC_LINE = 101, IDC_NOTE = 102 };

// A single-line edit and a multi-line edit that takes Return, both limited to kLimit bytes by the
// test; OK is the default button.
inline const hv::DialogTemplate kDialog = {
    610,
    "入力",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    180,
    90,
    "MS UI Gothic",
    9,
    {{IDC_LINE, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 110, 12},
     {IDC_NOTE, WC_EDIT, "", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP, 7, 24, 110, 40},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 123, 7, 50, 14},
     {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 123, 24, 50, 14}}};

// A byte count that keyboard_test sets on the edit with EM_LIMITTEXT before each case, so a
// double-byte character takes two of the ten.
constexpr int kLimit = 10;

// A key press with Control and Shift as given, or text typed at the keyboard (ASCII as keys, the
// rest through the input method).
struct Step {
    // Read only when text is null; a Step with text ignores vk, control and shift.
    int vk = 0;
    bool control = false;
    bool shift = false;
    const char* text = nullptr; // UTF-8
};
// For example, K(VK_END, false, true) is Shift+End and K('V', true) is Ctrl+V.
inline Step K(int vk, bool control = false, bool shift = false) {
    return Step{vk, control, shift, nullptr};
}
inline Step T(const char* utf8) {
    return Step{0, false, false, utf8};
}

struct Case {
    const char* name;
    // IDC_LINE or IDC_NOTE, the edit the steps go to.
    int edit;
    const char* start; // UTF-8
    // Byte offsets into the CP932 form of start, set after the edit takes the focus.
    int selStart, selEnd;
    std::vector<Step> steps;
    const char* text; // UTF-8
    // The selection expected afterwards, in bytes; equal values mean a bare caret.
    int resultStart, resultEnd;
    // Beeps counted during this case's steps only, not over the whole run.
    int beeps;
};

inline const std::vector<Case>& Cases() {
    // Built once, on the first call, as a function-local static. In the paste case, "あいabcd" is 8
    // bytes, so only "あ" of the copied "あい" fits the remaining 2, ending at 10. In the refusal
    // case, "abcdefghi" is 9 bytes, so 表 needs 2 and is refused while "j" still fits.
    static const std::vector<Case> cases = {
        {"typing at the caret", IDC_LINE, "", 0, 0, {T("abc")}, "abc", 3, 3, 0},
        {"Shift+Left selects back over a whole double-byte character",
         IDC_LINE,
         "aあい",
         5,
         5,
         {K(VK_LEFT, false, true)},
         "aあい",
         3,
         5,
         0},
        {"Left ends a selection at its start", IDC_LINE, "abc", 0, 3, {K(VK_LEFT)}, "abc", 0, 0, 0},
        {"Home, Right, Shift+End, then typing replaces the selection",
         IDC_LINE,
         "abc",
         3,
         3,
         {K(VK_HOME), K(VK_RIGHT), K(VK_END, false, true), T("Z")},
         "aZ",
         2,
         2,
         0},
        {"Shift+Home selects back to the start", IDC_LINE, "aあい", 3, 3, {K(VK_HOME, false, true)}, "aあい", 0, 3, 0},
        {"Backspace takes a whole double-byte character", IDC_LINE, "aあ", 3, 3, {K(VK_BACK)}, "a", 1, 1, 0},
        {"Delete takes the character after the caret", IDC_LINE, "abc", 0, 0, {K(VK_DELETE)}, "bc", 0, 0, 0},
        {"Ctrl+A and Backspace empty the field", IDC_LINE, "abc", 1, 1, {K('A', true), K(VK_BACK)}, "", 0, 0, 0},
        {"Ctrl+Left goes back a word", IDC_LINE, "one two", 7, 7, {K(VK_LEFT, true)}, "one two", 4, 4, 0},
        {"Ctrl+Right goes on a word", IDC_LINE, "one two", 0, 0, {K(VK_RIGHT, true)}, "one two", 4, 4, 0},
        {"Ctrl+C and Ctrl+V copy within the limit",
         IDC_LINE,
         "abc",
         0,
         0,
         {K('A', true), K('C', true), K(VK_END), K('V', true)},
         "abcabc",
         6,
         6,
         0},
        {"Ctrl+X cuts and Ctrl+V pastes",
         IDC_LINE,
         "abc",
         0,
         2,
         {K('X', true), K(VK_END), K('V', true)},
         "cab",
         3,
         3,
         0},
        {"Shift+Delete cuts and Shift+Insert pastes",
         IDC_LINE,
         "abc",
         1,
         3,
         {K(VK_DELETE, false, true), K(VK_HOME), K(VK_INSERT, false, true)},
         "bca",
         2,
         2,
         0},
        {"a paste is cut to the limit without splitting a double-byte character",
         IDC_LINE,
         "あいabcd",
         0,
         4,
         {K('C', true), K(VK_END), K('V', true)},
         "あいabcdあ",
         10,
         10,
         0},
        {"a double-byte character that does not fit is refused and the selection stays",
         IDC_LINE,
         "abcdefghij",
         0,
         1,
         {T("表")},
         "abcdefghij",
         0,
         1,
         0},
        {"a single-byte character still fits where a double-byte one did not",
         IDC_LINE,
         "abcdefghi",
         9,
         9,
         {T("表j")},
         "abcdefghij",
         10,
         10,
         0},
        {"Ctrl+Z takes back the run of typing", IDC_LINE, "x", 1, 1, {T("ab"), K('Z', true)}, "x", 1, 1, 0},
        {"a second Ctrl+Z brings it back", IDC_LINE, "x", 1, 1, {T("ab"), K('Z', true), K('Z', true)}, "xab", 1, 3, 0},
        {"input-method text arrives as CP932 characters", IDC_LINE, "", 0, 0, {T("伝票")}, "伝票", 4, 4, 0},
        {"a character CP932 cannot hold is refused with a beep", IDC_LINE, "ab", 0, 2, {T("😀")}, "ab", 0, 2, 1},
        {"Return breaks the line of a multi-line edit with ES_WANTRETURN",
         IDC_NOTE,
         "ab",
         1,
         1,
         {K(VK_RETURN)},
         "a\r\nb",
         3,
         3,
         0},
        {"Down keeps the caret's column from line to line",
         IDC_NOTE,
         "abc\r\nde\r\nfgh",
         2,
         2,
         {K(VK_DOWN), K(VK_DOWN)},
         "abc\r\nde\r\nfgh",
         11,
         11,
         0},
        {"Ctrl+Tab puts a tab into a multi-line edit", IDC_NOTE, "ab", 2, 2, {K(VK_TAB, true)}, "ab\t", 3, 3, 0},
    };
    // Each call hands back a reference to the same vector.
    return cases;
}

} // namespace keycases
