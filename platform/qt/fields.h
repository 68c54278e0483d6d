#pragma once
// The Qt presenter's keyboard, its drawing of the text fields of edits and combo boxes, and the
// desktop's clipboard.

#include "platform/ui/winuser.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

class QFont;
class QKeyEvent;
class QPainter;

namespace hv::qt {

// The virtual key of a Qt key event: the key of a US keyboard in the same place, VK_PACKET for a
// character that has no key there, 0 for a key the layer does not know.
int VirtualKeyOf(const QKeyEvent& event);

// Hints font to the pixel grid as far as its glyphs allow: where full hinting at the font's size rounds
// a thin stroke away (the underscore of some faces vanishes at 11 and 12 pixels), the font is hinted
// less, so that every glyph is drawn. Safe from any thread.
void HintKeepingEveryStroke(QFont& font);

// Paints the text field of an edit or an editable combo box as the model places it: the text,
// the selection, and - while the field has the focus - the caret and the input method's pre-edit
// text at the caret. False when hwnd shows no field.
bool PaintField(QPainter& p, HWND hwnd, const QColor& ink, bool focused, const QString& preedit);
// The caret of a field, in the field's client coordinates (an empty rectangle for other windows).
QRect FieldCaretRect(HWND hwnd);

// Lends the window layer the desktop's clipboard: CF_TEXT goes to the desktop's text and comes
// from it, CP932 and UTF-8 converted through iconv, "\r\n" and "\n" as each side writes a line
// break. false gives the layer its own clipboard back.
void UseDesktopClipboard(bool use);

} // namespace hv::qt
