#pragma once
// How the Qt presenter draws what the model paints: the dialog face at the sizes that fit the model's
// text heights, the fonts of windows, the pictures of the resources and the model's drawing operations.

#include "platform/ui/gdi.h"
#include "platform/ui/winuser.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <string_view>
#include <vector>

class QPainter;

namespace hv::qt {

// The Qt font in which a window with this model font (nullptr: none set) is shown: sized so that its
// lines are no taller than the model measures them.
QFont ModelFont(const LOGFONT* lf);
// The font a window draws with: its WM_SETFONT font, else the dialog's 9 point font.
QFont WindowFont(HWND hwnd);

// The picture of resource id: cell number cell of a strip of cx-wide pictures (cx 0: the whole
// picture), with the key colour transparent when hasKey; a null image when there is none.
QImage ResourceImage(UINT id, int cell, int cx, int cy, bool hasKey, COLORREF key);

// Draws the model's drawing operations (hv::ui::PaintWindow and the like) in p.
void PaintOps(QPainter& p, const std::vector<hv::ui::DrawOp>& ops);

// The width the model gives text in a font: half the font's height (rounded up) for each single-byte
// character, twice that for each double-byte one.
int ModelTextWidth(const LOGFONT& font, std::string_view text);

// The text of a cell drawn with an end ellipsis in width pixels. Text that fits where the model measured
// it (a date in its column) is set a little narrower in p rather than cut, since the shown face's digits
// are wider than the model's; other text too wide is cut with an ellipsis.
QString FitEllipsisText(QPainter& p, const LOGFONT& font, std::string_view modelText, const QString& text, int width);

} // namespace hv::qt
