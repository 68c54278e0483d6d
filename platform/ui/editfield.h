#pragma once
// The text field of an edit control and of an editable combo box (edit.cpp, combobox.cpp): what a
// user does to CP932 text with keys, characters, the mouse and the clipboard, as Win32's edit does
// it. The field keeps the selection as an anchor and a caret, the byte limit, one step of undo and
// how far its text is scrolled; the text itself is its window's text.
//
// Layout, in the field's area (client coordinates), with the model's font metrics (gdi.h): a
// single-byte character is one average width ((height + 1) / 2) wide, a double-byte one two, a
// password character one; a tab reaches the next multiple of eight average widths. A single-line
// field shows one line, centred in the area's height; a multi-line field breaks lines at its line
// breaks and, without ES_AUTOHSCROLL, wraps them at the area's width (after a space where there is
// one). The text scrolls so that the caret stays inside the area. A presenter draws each character
// where EM_POSFROMCHAR puts it, so that what the user sees is what a click hits.

#include "platform/ui/windowrow.h"

#include <string>
#include <vector>

namespace hv::ui {

// What the field's owner says about the field now.
struct FieldSpec {
    DWORD style = 0; // ES_ styles
    char passwordChar = 0;
    RECT area; // where the text is shown, in the window's client coordinates
    // Notifications of a user's change, and of text refused at the limit (0: none).
    UINT updateCode = 0;
    UINT changeCode = 0;
    UINT maxTextCode = 0;
};

struct EditField {
    UINT limit = 32767;
    std::size_t anchor = 0;
    std::size_t caret = 0;
    int pendingLead = -1; // a lead byte whose trail byte has not come yet
    bool modified = false;
    bool canUndo = false;
    std::string undoText;
    int undoRun = 0; // the kind of the edits the undo step gathers: 1 typing, 2 deleting, 0 none
    int scrollX = 0;
    int firstLine = 0;
    int goalX = -1; // where the caret stays when it moves up and down
    bool dragging = false;

    std::size_t SelStart() const { return anchor < caret ? anchor : caret; }
    std::size_t SelEnd() const { return anchor < caret ? caret : anchor; }
};

// The field row of a combo box: its text field and drop-down button are this high (or the box's
// height when it is lower).
constexpr int kComboFieldHeight = 22;

// The field an edit control or an editable combo box shows, as it is now (false for other windows).
bool ShownField(HWND hwnd, const EditField*& field, FieldSpec& spec);

// One shown line of a field: text bytes [start, end) and where the next line starts.
struct FieldLine {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};
std::vector<FieldLine> FieldLines(HWND hwnd, const EditField& field, const FieldSpec& spec);
// The client x of each character boundary of a shown line, from its start to its end.
struct FieldStop {
    std::size_t pos = 0;
    int x = 0;
};
std::vector<FieldStop> FieldLineStops(HWND hwnd, const EditField& field, const FieldSpec& spec, const FieldLine& line);
// Client coordinates of the top-left corner of the character at pos (the caret's place).
POINT FieldPosFromChar(HWND hwnd, const EditField& field, const FieldSpec& spec, std::size_t pos);
// Client y of the top of shown line index.
int FieldLineTop(HWND hwnd, const EditField& field, const FieldSpec& spec, std::size_t line);
std::size_t FieldCharFromPos(HWND hwnd, const EditField& field, const FieldSpec& spec, POINT point);
int FieldLineHeight(HWND hwnd);

// Sets the selection (EM_SETSEL): start -1 removes it, end -1 means the end of the text; positions
// inside a double-byte character move to its start. The caret goes to end.
void FieldSetSel(HWND hwnd, EditField& field, const FieldSpec& spec, int start, int end);
// Replaces the selection with text (EM_REPLACESEL, a paste): cut to the room the limit leaves
// without splitting a character; answers false when text was to be inserted and nothing fitted.
bool FieldReplaceSel(HWND hwnd, EditField& field, const FieldSpec& spec, std::string text, bool canUndo);
// Takes the text set by the program (WM_SETTEXT): no undo, no selection, nothing scrolled.
void FieldReset(EditField& field);
// The shared messages: characters, keys, mouse, clipboard, selection, undo, positions. Answers
// whether message was one of them (result holds the answer).
bool FieldMessage(HWND hwnd, EditField& field, const FieldSpec& spec, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT& result);

} // namespace hv::ui
