/*
 * Implements the text-field behaviour shared by edit controls and combo boxes: typing, caret
 * movement, selection, the clipboard, undo, wrapping and hit-testing. The text lives in the window
 * row as CP932 bytes; EditField holds the caret, anchor, undo copy and scroll state, and FieldSpec
 * gives the style, text area and notification codes. Positions are byte offsets kept on character
 * boundaries, and a CR LF pair counts as one step. Widths come from an average width derived from
 * the font height: a single byte is one average, a double-byte character two, and a tab in a
 * multi-line field runs to the next stop eight averages apart. FieldMessage dispatches the input;
 * every change then goes through Changed, which scrolls the caret into view, repaints and notifies
 * the parent.
 */
#include "platform/ui/editfield.h"

#include "platform/base/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/gdi.h"

#include <algorithm>

namespace hv::ui {

namespace {

// The row is dereferenced unchecked, so only windows that have a row may be passed.
std::string& TextOf(HWND hwnd) {
    return Row(hwnd)->text;
}

bool Held(int virtualKey) {
    return (::GetKeyState(virtualKey) & 0x8000) != 0;
}

bool MultiLine(const FieldSpec& spec) {
    return (spec.style & ES_MULTILINE) != 0;
}

// Half the line height rounded up: a height of 12 gives 6 and 13 gives 7.
int AverageWidth(HWND hwnd) {
    return (FieldLineHeight(hwnd) + 1) / 2;
}

// Steps back until pos does not split a double-byte character.
std::size_t Boundary(const std::string& text, std::size_t pos) {
    pos = std::min(pos, text.size());
    while (pos > 0 && !cp932::IsCharBoundary(text, pos))
        --pos;
    return pos;
}

std::size_t Next(const std::string& text, std::size_t pos) {
    if (pos >= text.size())
        return text.size();
    // CR LF is skipped as one step, so the caret never stands between the two bytes.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
        return pos + 2; // a line break is one step
    return cp932::CharNext(text, pos);
}

std::size_t Previous(const std::string& text, std::size_t pos) {
    if (pos == 0)
        return 0;
    // Going back skips CR LF whole as well.
    if (pos >= 2 && text[pos - 1] == '\n' && text[pos - 2] == '\r')
        return pos - 2;
    return Boundary(text, pos - 1);
}

// Width of the character at pos that starts x pixels into its line.
int CharWidth(const std::string& text, std::size_t pos, int x, int average, const FieldSpec& spec) {
    // A masked field shows one average-wide character per character, double-byte or not.
    if (spec.passwordChar)
        return average;
    if (text[pos] == '\t' && MultiLine(spec))
        return (x / (8 * average) + 1) * 8 * average - x;
    return cp932::CharNext(text, pos) - pos == 2 ? 2 * average : average;
}

int WidthBetween(const std::string& text, std::size_t from, std::size_t to, int average, const FieldSpec& spec) {
    int x = 0;
    for (std::size_t i = from; i < to && i < text.size(); i = cp932::CharNext(text, i))
        x += CharWidth(text, i, x, average, spec);
    return x;
}

bool IsWordChar(const std::string& text, std::size_t pos) {
    auto c = static_cast<unsigned char>(text[pos]);
    // Every byte above space is part of a word, punctuation included; only spaces and control
    // bytes separate words.
    return c > ' ' && c != '\r' && c != '\n';
}

std::size_t LineOf(const std::vector<FieldLine>& lines, std::size_t pos) {
    // Answers the last line whose start is at or before pos, so the end of a wrapped piece belongs
    // to the next piece, which starts there.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (pos < lines[i + 1].start)
            return i;
    return lines.size() - 1;
}

int AreaWidth(const FieldSpec& spec) {
    // At least 1 pixel wide.
    return std::max<int>(1, spec.area.right - spec.area.left);
}

int VisibleLines(HWND hwnd, const FieldSpec& spec) {
    // At least one line, even for an area lower than a line.
    return std::max(1, int(spec.area.bottom - spec.area.top) / FieldLineHeight(hwnd));
}

void Repaint(HWND hwnd) {
    TouchWindow(hwnd);
}

// Scrolls so that the caret is inside the area.
void ShowCaret(HWND hwnd, EditField& f, const FieldSpec& spec) {
    const std::string& text = TextOf(hwnd);
    int average = AverageWidth(hwnd);
    std::vector<FieldLine> lines = FieldLines(hwnd, f, spec);
    std::size_t line = LineOf(lines, f.caret);
    int width = AreaWidth(spec);
    int caretX = WidthBetween(text, lines[line].start, f.caret, average, spec);
    int widest = 0;
    for (const FieldLine& l : lines)
        widest = std::max(widest, WidthBetween(text, l.start, l.end, average, spec));
    // Nothing stays scrolled out that the area could show.
    f.scrollX = std::clamp(f.scrollX, 0, std::max(0, widest + 1 - width));
    // A caret outside the area scrolls it by a further quarter width; with width 100, caretX 250
    // and scrollX 0, scrollX becomes 250 - 100 + 1 + 25 = 176.
    if (caretX < f.scrollX)
        f.scrollX = std::max(0, caretX - width / 4);
    else if (caretX >= f.scrollX + width)
        f.scrollX = caretX - width + 1 + width / 4;
    if (MultiLine(spec)) {
        int visible = VisibleLines(hwnd, spec);
        // The first line is first limited so that no empty space shows below the last line, then
        // moved to include the caret's line.
        f.firstLine = std::clamp(f.firstLine, 0, std::max(0, int(lines.size()) - visible));
        if (int(line) < f.firstLine)
            f.firstLine = int(line);
        else if (int(line) >= f.firstLine + visible)
            f.firstLine = int(line) - visible + 1;
    } else {
        // A single-line field never scrolls vertically.
        f.firstLine = 0;
    }
}

// Without extend, the anchor follows and the selection collapses. keepGoal keeps the column of
// vertical moves across short lines, and clearing undoRun makes the next typing start a new undo
// step.
void MoveCaret(HWND hwnd, EditField& f, const FieldSpec& spec, std::size_t to, bool extend, bool keepGoal = false) {
    f.caret = to;
    if (!extend)
        f.anchor = to;
    if (!keepGoal)
        f.goalX = -1;
    f.undoRun = 0;
    ShowCaret(hwnd, f, spec);
    Repaint(hwnd);
}

// After a user's change: repaint and tell the parent (the window may be gone afterwards).
void Changed(HWND hwnd, EditField& f, const FieldSpec& spec) {
    // The modified flag is set before the parent hears of the change.
    f.modified = true;
    f.goalX = -1;
    ShowCaret(hwnd, f, spec);
    Repaint(hwnd);
    if (spec.updateCode)
        NotifyParent(hwnd, spec.updateCode);
    // The parent's update handler may destroy the window, so the change is sent only to a window
    // that still exists.
    if (spec.changeCode && IsWindow(hwnd))
        NotifyParent(hwnd, spec.changeCode);
}

void Refused(HWND hwnd, const FieldSpec& spec) {
    // A field without a max-text code only beeps.
    if (spec.maxTextCode)
        NotifyParent(hwnd, spec.maxTextCode);
    else
        ::MessageBeep(0);
}

// Keeps the text before an edit for undo; edits of one kind in a row make one step.
void KeepForUndo(HWND hwnd, EditField& f, int run) {
    // Run 1 is typing, run 2 is deleting one character, and run 0 never merges. Edits of one run
    // join the existing step, and anything that clears undoRun (caret moves, selection) ends it.
    if (run != 0 && f.undoRun == run && f.canUndo)
        return;
    f.undoText = TextOf(hwnd);
    f.canUndo = true;
    f.undoRun = run;
}

void Erase(HWND hwnd, EditField& f, const FieldSpec& spec, std::size_t start, std::size_t end, int run) {
    std::string& text = TextOf(hwnd);
    // An empty range or a start past the text changes nothing and keeps no undo text.
    if (start >= end || start >= text.size())
        return;
    KeepForUndo(hwnd, f, run);
    text.erase(start, end - start);
    f.anchor = f.caret = start;
    Changed(hwnd, f, spec);
}

void TypeCharacter(HWND hwnd, EditField& f, const FieldSpec& spec, std::string ch) {
    if (spec.style & ES_READONLY) {
        ::MessageBeep(0);
        return;
    }
    // ES_NUMBER accepts only single ASCII digits, so every double-byte character is refused.
    if ((spec.style & ES_NUMBER) && (ch.size() != 1 || ch[0] < '0' || ch[0] > '9')) {
        ::MessageBeep(0);
        return;
    }
    if (ch.size() == 1) {
        if (spec.style & ES_UPPERCASE)
            cp932::MakeUpperAscii(ch);
        else if (spec.style & ES_LOWERCASE)
            cp932::MakeLowerAscii(ch);
    }
    std::string& text = TextOf(hwnd);
    std::size_t start = std::min(f.SelStart(), text.size()), end = std::min(f.SelEnd(), text.size());
    // A character that does not fit is refused whole, and the selection stays.
    if (text.size() - (end - start) + ch.size() > f.limit) {
        Refused(hwnd, spec);
        return;
    }
    // Typing over a selection begins a new undo step; setting undoRun to 1 afterwards lets the
    // following characters join it.
    KeepForUndo(hwnd, f, start == end ? 1 : 0);
    text.replace(start, end - start, ch);
    f.anchor = f.caret = start + ch.size();
    f.undoRun = 1;
    Changed(hwnd, f, spec);
}

void Backspace(HWND hwnd, EditField& f, const FieldSpec& spec) {
    if (spec.style & ES_READONLY) {
        ::MessageBeep(0);
        return;
    }
    const std::string& text = TextOf(hwnd);
    // A selection is erased as its own step; otherwise one character (a whole CR LF or double-byte
    // character) goes, and backspaces in a row undo together.
    if (f.SelStart() != f.SelEnd())
        Erase(hwnd, f, spec, f.SelStart(), f.SelEnd(), 0);
    else if (f.caret > 0)
        Erase(hwnd, f, spec, Previous(text, f.caret), f.caret, 2);
}

void DeleteForward(HWND hwnd, EditField& f, const FieldSpec& spec) {
    if (spec.style & ES_READONLY) {
        ::MessageBeep(0);
        return;
    }
    const std::string& text = TextOf(hwnd);
    if (f.SelStart() != f.SelEnd())
        Erase(hwnd, f, spec, f.SelStart(), f.SelEnd(), 0);
    else if (f.caret < text.size())
        Erase(hwnd, f, spec, f.caret, Next(text, f.caret), 2);
}

std::string Selected(HWND hwnd, const EditField& f) {
    const std::string& text = TextOf(hwnd);
    std::size_t start = std::min(f.SelStart(), text.size()), end = std::min(f.SelEnd(), text.size());
    return text.substr(start, end - start);
}

void Copy(HWND hwnd, const EditField& f, const FieldSpec& spec) {
    // An empty selection leaves the clipboard unchanged.
    if (spec.passwordChar || f.SelStart() == f.SelEnd())
        return; // a password never leaves the field
    SetClipboardText(Selected(hwnd, f));
}

void Paste(HWND hwnd, EditField& f, const FieldSpec& spec) {
    std::string clip;
    if ((spec.style & ES_READONLY) || !GetClipboardText(clip))
        return;
    // A single-line field keeps only what precedes the first line break: "ab\r\ncd" pastes "ab".
    if (!MultiLine(spec)) {
        std::size_t nl = clip.find_first_of("\r\n");
        if (nl != std::string::npos)
            clip.resize(nl);
    }
    // The insertion is held to the limit and always kept for undo.
    FieldReplaceSel(hwnd, f, spec, clip, true);
}

void Undo(HWND hwnd, EditField& f, const FieldSpec& spec) {
    std::string& text = TextOf(hwnd);
    // The swap makes the undone text the new undo text, so a second undo redoes the change.
    std::swap(text, f.undoText);
    // The part that came back is selected; when something went, the caret stands where it was.
    const std::string& before = f.undoText;
    // Common prefix and suffix locate the change. Undoing "XY" typed into "abc" gives prefix 2 and
    // suffix 1, so the caret stands at 2; undoing the deletion of "XY" from "abXYc" gives anchor 2
    // and caret 4, selecting "XY".
    std::size_t prefix = 0;
    while (prefix < text.size() && prefix < before.size() && text[prefix] == before[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < text.size() - prefix && suffix < before.size() - prefix &&
           text[text.size() - 1 - suffix] == before[before.size() - 1 - suffix])
        ++suffix;
    // Boundary keeps the anchor off a trail byte when only a lead byte matched.
    f.anchor = Boundary(text, prefix);
    f.caret = text.size() - suffix;
    f.undoRun = 0;
    Changed(hwnd, f, spec);
}

std::size_t WordLeft(const std::string& text, std::size_t pos) {
    // First skips separators left of pos, then the word: "foo bar" with the caret at 7 goes to 4.
    while (pos > 0 && !IsWordChar(text, Previous(text, pos)))
        pos = Previous(text, pos);
    while (pos > 0 && IsWordChar(text, Previous(text, pos)))
        pos = Previous(text, pos);
    return pos;
}

std::size_t WordRight(const std::string& text, std::size_t pos) {
    // Skips the rest of the word, then the separators, landing at the start of the next word.
    while (pos < text.size() && IsWordChar(text, pos))
        pos = Next(text, pos);
    while (pos < text.size() && !IsWordChar(text, pos))
        pos = Next(text, pos);
    return pos;
}

// The caret one shown line up (-1) or down (+1) or a page, keeping its x.
std::size_t LineMove(HWND hwnd, EditField& f, const FieldSpec& spec, int delta) {
    const std::string& text = TextOf(hwnd);
    std::vector<FieldLine> lines = FieldLines(hwnd, f, spec);
    int average = AverageWidth(hwnd);
    int line = int(LineOf(lines, f.caret));
    // The column is measured once per run of vertical moves; other moves and changes reset goalX
    // to -1.
    if (f.goalX < 0)
        f.goalX = WidthBetween(text, lines[std::size_t(line)].start, f.caret, average, spec);
    int target = std::clamp(line + delta, 0, int(lines.size()) - 1);
    // Moving past the first or last line goes to the start of the text or the end of the last
    // line.
    if (target == line)
        return delta < 0 ? lines.front().start : lines.back().end;
    const FieldLine& l = lines[std::size_t(target)];
    int x = 0;
    std::size_t pos = l.start;
    while (pos < l.end) {
        int w = CharWidth(text, pos, x, average, spec);
        // Stops before the first character whose middle reaches the goal: with goal 13 and average
        // 6, the middles at 3 and 9 pass and the one at 15 stops, so the caret lands at x 12.
        if (x + w / 2 >= f.goalX)
            break;
        x += w;
        pos = cp932::CharNext(text, pos);
    }
    return pos;
}

bool KeyDown(HWND hwnd, EditField& f, const FieldSpec& spec, int vk) {
    const std::string& text = TextOf(hwnd);
    bool shift = Held(VK_SHIFT), control = Held(VK_CONTROL);
    bool multi = MultiLine(spec);
    std::size_t caret = std::min(f.caret, text.size());
    // An arrow without Shift on a selection goes to the selection's edge instead of moving one
    // step.
    bool collapse = !shift && f.SelStart() != f.SelEnd();
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // In a single-line field, Up and Down act as Left and Right.
        if (multi && (vk == VK_UP || vk == VK_DOWN)) {
            MoveCaret(hwnd, f, spec, LineMove(hwnd, f, spec, vk == VK_UP ? -1 : 1), shift, true);
        } else if (vk == VK_LEFT || vk == VK_UP) {
            MoveCaret(hwnd, f, spec,
                      collapse  ? f.SelStart()
                      : control ? WordLeft(text, caret)
                                : Previous(text, caret),
                      shift);
        } else {
            MoveCaret(hwnd, f, spec,
                      collapse  ? f.SelEnd()
                      : control ? WordRight(text, caret)
                                : Next(text, caret),
                      shift);
        }
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        if (!multi)
            return false;
        // A page is the number of lines the area shows.
        MoveCaret(hwnd, f, spec, LineMove(hwnd, f, spec, (vk == VK_PRIOR ? -1 : 1) * VisibleLines(hwnd, spec)), shift,
                  true);
        return true;
    case VK_HOME:
    case VK_END: {
        // With Control or in a single-line field, Home and End go to the text's ends; otherwise to
        // the shown line's ends.
        std::size_t to = vk == VK_HOME ? 0 : text.size();
        if (multi && !control) {
            std::vector<FieldLine> lines = FieldLines(hwnd, f, spec);
            const FieldLine& l = lines[LineOf(lines, caret)];
            to = vk == VK_HOME ? l.start : l.end;
        }
        MoveCaret(hwnd, f, spec, to, shift);
        return true;
    }
    case VK_DELETE:
        // Shift+Delete cuts; in a masked field the copy is refused and nothing is deleted.
        if (shift) {
            Copy(hwnd, f, spec);
            if (!spec.passwordChar)
                DeleteForward(hwnd, f, spec);
        } else if (control && f.SelStart() == f.SelEnd()) {
            if (!(spec.style & ES_READONLY))
                Erase(hwnd, f, spec, caret, WordRight(text, caret), 0);
        } else {
            DeleteForward(hwnd, f, spec);
        }
        return true;
    case VK_INSERT:
        // Control+Insert copies and Shift+Insert pastes.
        if (control)
            Copy(hwnd, f, spec);
        else if (shift)
            Paste(hwnd, f, spec);
        return true;
    // Unhandled keys answer false, so the edit's procedure passes them on to DefWindowProc.
    default:
        return false;
    }
}

void Character(HWND hwnd, EditField& f, const FieldSpec& spec, unsigned char c) {
    if (f.pendingLead >= 0) {
        auto lead = char(f.pendingLead);
        f.pendingLead = -1;
        // Only a trail byte completes the character; anything else stands alone and the lead goes.
        if ((c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC)) {
            TypeCharacter(hwnd, f, spec, std::string{lead, char(c)});
            return;
        }
        ::MessageBeep(0);
    }
    // A lead byte waits for the next WM_CHAR to complete it.
    if (cp932::IsLeadByte(c)) {
        f.pendingLead = c;
        return;
    }
    bool multi = MultiLine(spec);
    switch (c) {
    case 8:
        Backspace(hwnd, f, spec);
        return;
    case 1: // Ctrl+A
        // Ctrl+A puts the anchor at 0 and the caret at the end.
        f.anchor = 0;
        MoveCaret(hwnd, f, spec, TextOf(hwnd).size(), true);
        return;
    case 3: // Ctrl+C
        Copy(hwnd, f, spec);
        return;
    case 0x16: // Ctrl+V
        Paste(hwnd, f, spec);
        return;
    case 0x18: // Ctrl+X
        // The cut erases through Backspace, which beeps in a read-only field after the copy has
        // been made.
        if (!spec.passwordChar) {
            Copy(hwnd, f, spec);
            if (f.SelStart() != f.SelEnd())
                Backspace(hwnd, f, spec);
        }
        return;
    case 0x1A: // Ctrl+Z
        if (f.canUndo && !(spec.style & ES_READONLY))
            Undo(hwnd, f, spec);
        return;
    case '\r':
    case '\n':
        // Return inserts CR LF in a multi-line field.
        if (multi)
            TypeCharacter(hwnd, f, spec, "\r\n");
        else
            ::MessageBeep(0);
        return;
    case '\t':
        // In a single-line field a tab is ignored without a beep.
        if (multi)
            TypeCharacter(hwnd, f, spec, "\t");
        return;
    default:
        // Other control bytes and DEL are ignored.
        if (c < 0x20 || c == 0x7F)
            return;
        TypeCharacter(hwnd, f, spec, std::string(1, char(c)));
        return;
    }
}

void MouseDown(HWND hwnd, EditField& f, const FieldSpec& spec, WPARAM keys, POINT at) {
    // Setting the focus can run handlers that destroy the window, hence the check that follows.
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    if (!IsWindow(hwnd))
        return;
    std::size_t pos = FieldCharFromPos(hwnd, f, spec, at);
    MoveCaret(hwnd, f, spec, pos, (keys & MK_SHIFT) != 0);
    // The capture keeps mouse moves coming while the button is held, even outside the field, so
    // the drag extends the selection.
    f.dragging = true;
    ::SetCapture(hwnd);
}

void SelectWord(HWND hwnd, EditField& f, const FieldSpec& spec, POINT at) {
    const std::string& text = TextOf(hwnd);
    std::size_t pos = FieldCharFromPos(hwnd, f, spec, at);
    std::size_t start = pos, end = pos;
    // A double-click on a separator leaves an empty selection at that point.
    if (pos < text.size() && IsWordChar(text, pos)) {
        while (start > 0 && IsWordChar(text, Previous(text, start)))
            start = Previous(text, start);
        while (end < text.size() && IsWordChar(text, end))
            end = Next(text, end);
    }
    f.anchor = start;
    MoveCaret(hwnd, f, spec, end, true);
}

POINT PointOf(LPARAM lParam) {
    // The coordinates are signed, so a point left of or above the client area is negative.
    return POINT{short(LOWORD(lParam)), short(HIWORD(lParam))};
}

} // namespace

bool EditFieldOf(HWND hwnd, const EditField*& field, FieldSpec& spec);  // edit.cpp
bool ComboFieldOf(HWND hwnd, const EditField*& field, FieldSpec& spec); // combobox.cpp

bool ShownField(HWND hwnd, const EditField*& field, FieldSpec& spec) {
    // An edit's data is tried first, then a combo box's; the first that has one answers.
    return EditFieldOf(hwnd, field, spec) || ComboFieldOf(hwnd, field, spec);
}

int FieldLineHeight(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return int(FontHeightOf(row ? row->font : nullptr));
}

std::vector<FieldLine> FieldLines(HWND hwnd, const EditField&, const FieldSpec& spec) {
    const std::string& text = TextOf(hwnd);
    std::vector<FieldLine> lines;
    if (!MultiLine(spec)) {
        // A single-line field is one line holding the whole text.
        lines.push_back(FieldLine{0, text.size(), text.size()});
        return lines;
    }
    // A multi-line field wraps unless ES_AUTOHSCROLL is set.
    bool wrap = !(spec.style & ES_AUTOHSCROLL);
    int average = AverageWidth(hwnd);
    int width = AreaWidth(spec);
    std::size_t start = 0;
    while (true) {
        std::size_t br = text.find('\n', start);
        std::size_t end = br == std::string::npos ? text.size() : br;
        // A paragraph ends before its CR LF, and the next one starts after the '\n'.
        std::size_t next = br == std::string::npos ? text.size() : br + 1;
        if (end > start && text[end - 1] == '\r')
            --end;
        // Wrapped pieces of the paragraph [start, end).
        std::size_t lineStart = start;
        while (wrap) {
            int x = 0;
            std::size_t pos = lineStart, space = std::string::npos;
            while (pos < end) {
                int w = CharWidth(text, pos, x, average, spec);
                // Each piece takes at least one character, even one wider than the area, so the
                // loop always advances.
                if (x + w > width && pos > lineStart)
                    break;
                x += w;
                // A piece is cut just after its last space, otherwise at the character that does
                // not fit: with width 48 and average 6, "ab cd efgh" becomes "ab cd " and "efgh".
                if (text[pos] == ' ')
                    space = pos + 1;
                pos = cp932::CharNext(text, pos);
            }
            if (pos >= end)
                break;
            std::size_t cut = space != std::string::npos && space > lineStart ? space : pos;
            lines.push_back(FieldLine{lineStart, cut, cut});
            lineStart = cut;
        }
        // The last piece of a paragraph ends before its line break, and its third value points
        // past it.
        lines.push_back(FieldLine{lineStart, end, next});
        // A text ending in a line break gets an empty last line, so "a\r\n" has two lines.
        if (br == std::string::npos)
            break;
        start = next;
    }
    return lines;
}

std::vector<FieldStop> FieldLineStops(HWND hwnd, const EditField& f, const FieldSpec& spec, const FieldLine& line) {
    const std::string& text = TextOf(hwnd);
    int average = AverageWidth(hwnd);
    std::vector<FieldStop> stops;
    int x = 0;
    for (std::size_t pos = line.start;; pos = cp932::CharNext(text, pos)) {
        // One stop per character boundary, the line end included, in client x minus the horizontal
        // scroll.
        stops.push_back(FieldStop{pos, int(spec.area.left) + x - f.scrollX});
        if (pos >= line.end || pos >= text.size())
            break;
        x += CharWidth(text, pos, x, average, spec);
    }
    return stops;
}

POINT FieldPosFromChar(HWND hwnd, const EditField& f, const FieldSpec& spec, std::size_t pos) {
    const std::string& text = TextOf(hwnd);
    pos = Boundary(text, pos);
    std::vector<FieldLine> lines = FieldLines(hwnd, f, spec);
    std::size_t line = LineOf(lines, pos);
    // A position inside a CR LF takes the x of the line's end.
    int x = WidthBetween(text, lines[line].start, std::min(pos, lines[line].end), AverageWidth(hwnd), spec);
    return POINT{spec.area.left + x - f.scrollX, FieldLineTop(hwnd, f, spec, line)};
}

int FieldLineTop(HWND hwnd, const EditField& f, const FieldSpec& spec, std::size_t line) {
    int height = FieldLineHeight(hwnd);
    if (MultiLine(spec))
        return int(spec.area.top) + (int(line) - f.firstLine) * height;
    // A single-line field centres its line vertically: an area 20 high with a line of 12 puts it 4
    // below the top.
    return int(spec.area.top) + std::max(0, int(spec.area.bottom - spec.area.top - height) / 2);
}

std::size_t FieldCharFromPos(HWND hwnd, const EditField& f, const FieldSpec& spec, POINT point) {
    const std::string& text = TextOf(hwnd);
    std::vector<FieldLine> lines = FieldLines(hwnd, f, spec);
    std::size_t line = 0;
    if (MultiLine(spec)) {
        int row = int(point.y - spec.area.top);
        // A point above the area gives row -1; the clamp below then keeps the line index within
        // the text.
        row = row < 0 ? -1 : row / FieldLineHeight(hwnd);
        line = std::size_t(std::clamp(f.firstLine + row, 0, int(lines.size()) - 1));
    }
    const FieldLine& l = lines[line];
    int average = AverageWidth(hwnd);
    int want = int(point.x - spec.area.left) + f.scrollX;
    int x = 0;
    std::size_t pos = l.start;
    while (pos < l.end) {
        int w = CharWidth(text, pos, x, average, spec);
        // A point in the right half of a character places the position after it.
        if (want < x + (w + 1) / 2)
            break;
        x += w;
        pos = cp932::CharNext(text, pos);
    }
    return pos;
}

void FieldSetSel(HWND hwnd, EditField& f, const FieldSpec& spec, int start, int end) {
    const std::string& text = TextOf(hwnd);
    // A start of -1 collapses the selection at the caret; another negative start means 0, and a
    // negative end means the end of the text. The caret goes to end, so start > end leaves the
    // caret before the anchor.
    if (start == -1) {
        f.anchor = f.caret;
    } else {
        std::size_t a = std::size_t(start < 0 ? 0 : start);
        std::size_t b = end < 0 ? text.size() : std::size_t(end);
        f.anchor = Boundary(text, a);
        f.caret = Boundary(text, b);
    }
    f.undoRun = 0;
    f.goalX = -1;
    ShowCaret(hwnd, f, spec);
    Repaint(hwnd);
}

bool FieldReplaceSel(HWND hwnd, EditField& f, const FieldSpec& spec, std::string insert, bool canUndo) {
    std::string& text = TextOf(hwnd);
    std::size_t start = std::min(f.SelStart(), text.size());
    std::size_t end = std::min(f.SelEnd(), text.size());
    std::size_t rest = text.size() - (end - start);
    // room is the limit minus the text that stays, or 0 when that already reaches the limit.
    std::size_t room = rest >= f.limit ? 0 : f.limit - rest;
    bool cut = false;
    if (insert.size() > room) {
        // The insertion is cut to at most room bytes.
        insert.resize(cp932::SafeCutLength(insert, room));
        cut = true;
        // The parent's handler may destroy the window, which stops the insertion.
        if (spec.maxTextCode)
            NotifyParent(hwnd, spec.maxTextCode);
        if (!IsWindow(hwnd) || insert.empty())
            return false; // nothing fitted: the selection stays
    }
    std::string& now = TextOf(hwnd);
    if (canUndo) {
        // Without canUndo, the earlier undo text stays in place.
        f.undoText = now;
        f.canUndo = true;
    }
    f.undoRun = 0;
    now.replace(start, end - start, insert);
    f.anchor = f.caret = start + insert.size();
    Changed(hwnd, f, spec);
    return !cut || !insert.empty();
}

void FieldReset(EditField& f) {
    // The limit and the drag flag are left untouched.
    f.anchor = f.caret = 0;
    f.pendingLead = -1;
    f.modified = false;
    f.canUndo = false;
    f.undoText.clear();
    f.undoRun = 0;
    f.scrollX = 0;
    f.firstLine = 0;
    f.goalX = -1;
}

bool FieldMessage(HWND hwnd, EditField& f, const FieldSpec& spec, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_CHAR:
        Character(hwnd, f, spec, static_cast<unsigned char>(wParam));
        return true;
    case WM_KEYDOWN:
        // A character's two bytes come back to back; a key going down in between means that the
        // lead byte will have no trail byte, and the key's own character must not become one.
        if (f.pendingLead >= 0 && wParam != VK_SHIFT && wParam != VK_CONTROL) {
            f.pendingLead = -1;
            ::MessageBeep(0);
        }
        return KeyDown(hwnd, f, spec, int(wParam));
    case WM_LBUTTONDOWN:
        MouseDown(hwnd, f, spec, wParam, PointOf(lParam));
        return true;
    case WM_MOUSEMOVE:
        // The selection follows the mouse only during a drag this field started, with the button
        // held and the capture still its own.
        if (f.dragging && (wParam & MK_LBUTTON) && ::GetCapture() == hwnd)
            MoveCaret(hwnd, f, spec, FieldCharFromPos(hwnd, f, spec, PointOf(lParam)), true);
        return true;
    case WM_LBUTTONUP:
        if (f.dragging) {
            f.dragging = false;
            // The capture is released only if this field still holds it.
            if (::GetCapture() == hwnd)
                ::ReleaseCapture();
        }
        return true;
    case WM_LBUTTONDBLCLK:
        SelectWord(hwnd, f, spec, PointOf(lParam));
        return true;
    case WM_COPY:
        Copy(hwnd, f, spec);
        return true;
    case WM_CUT:
        // Cutting needs an editable, unmasked field and a selection.
        if (!spec.passwordChar && !(spec.style & ES_READONLY) && f.SelStart() != f.SelEnd()) {
            Copy(hwnd, f, spec);
            Erase(hwnd, f, spec, f.SelStart(), f.SelEnd(), 0);
        }
        return true;
    case WM_CLEAR:
        if (!(spec.style & ES_READONLY) && f.SelStart() != f.SelEnd())
            Erase(hwnd, f, spec, f.SelStart(), f.SelEnd(), 0);
        return true;
    case WM_PASTE:
        Paste(hwnd, f, spec);
        return true;
    case EM_CANUNDO:
        result = f.canUndo ? TRUE : FALSE;
        return true;
    case EM_UNDO:
    case WM_UNDO:
        if (!f.canUndo) {
            result = FALSE;
            return true;
        }
        Undo(hwnd, f, spec);
        result = TRUE;
        return true;
    case EM_EMPTYUNDOBUFFER:
        f.canUndo = false;
        f.undoText.clear();
        f.undoRun = 0;
        return true;
    case EM_GETSEL: {
        std::size_t start = f.SelStart(), end = f.SelEnd();
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(start);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
        // The packed answer is -1 when either offset exceeds 0xFFFF; the pointers above still
        // receive the full values.
        result = start > 0xFFFF || end > 0xFFFF ? -1 : LRESULT(MAKELONG(WORD(start), WORD(end)));
        return true;
    }
    case EM_SETSEL:
        FieldSetSel(hwnd, f, spec, int(wParam), int(lParam));
        return true;
    case EM_REPLACESEL:
        if (!(spec.style & ES_READONLY))
            FieldReplaceSel(hwnd, f, spec, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
        return true;
    case EM_SCROLLCARET:
        ShowCaret(hwnd, f, spec);
        Repaint(hwnd);
        result = TRUE;
        return true;
    case EM_POSFROMCHAR: {
        // An index equal to the length is accepted and gives the position after the last
        // character.
        if (wParam > TextOf(hwnd).size()) {
            result = -1;
            return true;
        }
        POINT p = FieldPosFromChar(hwnd, f, spec, std::size_t(wParam));
        // The coordinates are packed as signed 16-bit values.
        result = LRESULT(MAKELONG(WORD(short(p.x)), WORD(short(p.y))));
        return true;
    }
    case EM_CHARFROMPOS: {
        POINT p = PointOf(lParam);
        std::size_t pos = FieldCharFromPos(hwnd, f, spec, p);
        std::vector<FieldLine> lines = FieldLines(hwnd, f, spec);
        // The high word is the index among the wrapped lines, not among the '\n'-separated lines.
        result = LRESULT(MAKELONG(WORD(pos), WORD(LineOf(lines, pos))));
        return true;
    }
    case EM_GETFIRSTVISIBLELINE:
        result = f.firstLine;
        return true;
    default:
        return false;
    }
}

} // namespace hv::ui
