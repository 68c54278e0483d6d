/*
 * Connects the window model's text fields to Qt: key events become the model's virtual keys,
 * fields are painted one character at a time at the x positions the model's stops give, and the
 * model's clipboard callbacks are pointed at the desktop's. Painting and hinting share one
 * question, whether a face draws any ink for a glyph. DrawsInk answers it from a per-thread cache
 * of recent faces, falling back to MeasureInk, which renders the glyph and looks. A glyph the
 * field face leaves blank is drawn in a fallback face that HintKeepingEveryStroke has hinted so
 * its underscores keep their stroke.
 */
#include "platform/qt/fields.h"

#include "platform/qt/convert.h"

#include "platform/base/cp932.h"
#include "platform/ui/controls.h"
#include "platform/ui/editfield.h"
#include "platform/ui/gdi.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <bitset>
#include <string>
#include <unordered_map>
#include <vector>

namespace hv::qt {

namespace {

// Whether font draws any ink for glyph (hinting can round the thin stroke of a glyph away), drawn and
// looked at.
bool MeasureInk(const QFont& font, const QString& glyph) {
    // The image leaves 2 pixels around the glyph's advance and line, so ink that overhangs the
    // advance a little still lands inside; only pixels darker than 160 of 255 count, so faint
    // antialiased edges alone do not make ink.
    QFontMetrics metrics(font);
    int w = metrics.horizontalAdvance(glyph) + 4, h = metrics.height() + 4;
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 2 + metrics.ascent(), glyph);
    painter.end();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.constScanLine(y)[x] < 160)
                return true;
    return false;
}

// What one face (family, pixel size, weight and hinting) draws ink for: a bit for each character, in
// blocks of 256 characters, each block made when one of its characters is first asked for and each
// character measured once.
struct InkFace {
    QString family;
    int pixelSize = 0;
    int weight = 0;
    int hinting = 0;
    // known marks the characters already measured, so a cleared ink bit is an answer only where
    // its known bit is set.
    struct Block {
        std::bitset<256> known;
        std::bitset<256> ink;
    };
    std::unordered_map<char32_t, Block> blocks; // by character / 256

    // Style, italic and underline are not compared, so fonts differing only in those share one
    // face's answers.
    bool Is(const QFont& font) const {
        return pixelSize == font.pixelSize() && weight == int(font.weight()) &&
               hinting == int(font.hintingPreference()) && family == font.family();
    }
};

// The faces a thread has asked about, the last asked first; a thread keeps its own, so asking takes no
// lock. A face beyond the few that one window shows gives way to a new one.
constexpr std::size_t kInkFaces = 8;

// Whether font draws any ink for glyph, measured once per face and character. A glyph of more than one
// character (which no CP932 character gives) is measured each time.
bool DrawsInk(const QFont& font, const QString& glyph) {
    // code holds the full Unicode value so that a character beyond the BMP, given as a surrogate
    // pair, gets a block of its own; a lone surrogate or a longer string goes to MeasureInk with
    // no caching.
    char32_t code = 0;
    if (glyph.size() == 1)
        code = glyph[0].unicode();
    else if (glyph.size() == 2 && glyph[0].isHighSurrogate() && glyph[1].isLowSurrogate())
        code = QChar::surrogateToUcs4(glyph[0], glyph[1]);
    else
        return MeasureInk(font, glyph);
    // Kept most recently asked first. With 8 faces cached, a ninth evicts the last, the one asked
    // longest ago, and goes in front; a hit at position 3 is rotated to the front, moving
    // positions 0 to 2 back by one.
    thread_local std::vector<InkFace> faces;
    auto face = std::find_if(faces.begin(), faces.end(), [&](const InkFace& f) { return f.Is(font); });
    if (face == faces.end()) {
        if (faces.size() == kInkFaces)
            faces.pop_back();
        faces.insert(faces.begin(),
                     InkFace{font.family(), font.pixelSize(), int(font.weight()), int(font.hintingPreference()), {}});
        face = faces.begin();
    } else if (face != faces.begin()) {
        std::rotate(faces.begin(), face, face + 1);
        face = faces.begin();
    }
    // operator[] makes an empty block, with nothing known, the first time any of its 256
    // characters is asked. Example: U+FF3F is block 0xFF, bit 0x3F.
    InkFace::Block& block = face->blocks[code / 256];
    const std::size_t bit = code % 256;
    if (!block.known[bit]) {
        block.ink[bit] = MeasureInk(font, glyph);
        block.known[bit] = true;
    }
    return block.ink[bit];
}

// The glyphs whose single thin stroke hinting rounds away at some sizes: half- and full-width underscore.
const QString kThinGlyphs[] = {QStringLiteral("_"), QStringLiteral("\uFF3F")};

} // namespace

// Tries full hinting, then vertical hinting, stopping at the first under which both underscores
// draw ink; if neither does, the font is left at vertical hinting. Each test goes through
// DrawsInk, so a face and size is measured once per thread.
void HintKeepingEveryStroke(QFont& font) {
    for (QFont::HintingPreference hinting : {QFont::PreferFullHinting, QFont::PreferVerticalHinting}) {
        font.setHintingPreference(hinting);
        if (std::all_of(std::begin(kThinGlyphs), std::end(kThinGlyphs),
                        [&](const QString& glyph) { return DrawsInk(font, glyph); }))
            return;
    }
}

namespace {

// A fixed-pitch face whose half-width characters are half as wide as the full-width ones, as the
// model measures them; each character is drawn at the model's place anyway (hinted and set as the
// dialog font is).
QFont FieldFont(int height) {
    // Pixel sizes below 6 are raised to 6, whatever line height the field has.
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(std::max(height, 6));
    return font;
}

// A glyph that the field's face, hinted, draws as nothing (its underscore is a hairline that rounds
// away at the common sizes) comes from the dialog's face, whose strokes stay, in the middle of its cell.
QFont FieldFallbackFont(const QFont& field) {
    // Takes the field font's pixel size but, unlike FieldFont, gets its hinting from
    // HintKeepingEveryStroke rather than fixed full hinting.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(field.pixelSize());
    HintKeepingEveryStroke(font);
    return font;
}

// Each search resumes after the inserted text, so a replacement that contains from is not replaced
// again: "a\nb" with "\n" to "\r\n" finds the break at 1, gives "a\r\nb", and resumes at 3, past
// the new "\n".
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The checks run in order: keypad digits before plain digits, and the keypad table before the
// general one, since Asterisk, Plus, Minus, Period, Slash and Enter appear in both. Letters give
// 'A' to 'Z' whether shifted or not.
int VirtualKeyOf(const QKeyEvent& event) {
    int key = event.key();
    bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_NUMPAD0 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    struct Map {
        int key;
        int vk;
    };
    // Consulted only with the keypad modifier: Qt::Key_Asterisk gives VK_MULTIPLY from the keypad
    // and '8' from the main keyboard.
    static const Map keypadKeys[] = {{Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},
                                     {Qt::Key_Minus, VK_SUBTRACT},    {Qt::Key_Period, VK_DECIMAL},
                                     {Qt::Key_Slash, VK_DIVIDE},      {Qt::Key_Enter, VK_RETURN}};
    if (keypad)
        for (const Map& m : keypadKeys)
            if (m.key == key)
                return m.vk;
    // Shifted symbols give the key that bears them on a US layout, so '!' gives '1' and '{' gives
    // VK_OEM_4.
    static const Map keys[] = {{Qt::Key_Escape, VK_ESCAPE},
                               {Qt::Key_Return, VK_RETURN},
                               {Qt::Key_Enter, VK_RETURN},
                               {Qt::Key_Tab, VK_TAB},
                               {Qt::Key_Backtab, VK_TAB},
                               {Qt::Key_Backspace, VK_BACK},
                               {Qt::Key_Delete, VK_DELETE},
                               {Qt::Key_Insert, VK_INSERT},
                               {Qt::Key_Up, VK_UP},
                               {Qt::Key_Down, VK_DOWN},
                               {Qt::Key_Left, VK_LEFT},
                               {Qt::Key_Right, VK_RIGHT},
                               {Qt::Key_Home, VK_HOME},
                               {Qt::Key_End, VK_END},
                               {Qt::Key_PageUp, VK_PRIOR},
                               {Qt::Key_PageDown, VK_NEXT},
                               {Qt::Key_Space, VK_SPACE},
                               {Qt::Key_Shift, VK_SHIFT},
                               {Qt::Key_Control, VK_CONTROL},
                               {Qt::Key_Alt, VK_MENU},
                               {Qt::Key_Semicolon, VK_OEM_1},
                               {Qt::Key_Colon, VK_OEM_1},
                               {Qt::Key_Equal, VK_OEM_PLUS},
                               {Qt::Key_Plus, VK_OEM_PLUS},
                               {Qt::Key_Comma, VK_OEM_COMMA},
                               {Qt::Key_Less, VK_OEM_COMMA},
                               {Qt::Key_Minus, VK_OEM_MINUS},
                               {Qt::Key_Underscore, VK_OEM_MINUS},
                               {Qt::Key_Period, VK_OEM_PERIOD},
                               {Qt::Key_Greater, VK_OEM_PERIOD},
                               {Qt::Key_Slash, VK_OEM_2},
                               {Qt::Key_Question, VK_OEM_2},
                               {Qt::Key_QuoteLeft, VK_OEM_3},
                               {Qt::Key_AsciiTilde, VK_OEM_3},
                               {Qt::Key_BracketLeft, VK_OEM_4},
                               {Qt::Key_BraceLeft, VK_OEM_4},
                               {Qt::Key_Backslash, VK_OEM_5},
                               {Qt::Key_Bar, VK_OEM_5},
                               {Qt::Key_BracketRight, VK_OEM_6},
                               {Qt::Key_BraceRight, VK_OEM_6},
                               {Qt::Key_Apostrophe, VK_OEM_7},
                               {Qt::Key_QuoteDbl, VK_OEM_7},
                               {Qt::Key_Exclam, '1'},
                               {Qt::Key_At, '2'},
                               {Qt::Key_NumberSign, '3'},
                               {Qt::Key_Dollar, '4'},
                               {Qt::Key_Percent, '5'},
                               {Qt::Key_AsciiCircum, '6'},
                               {Qt::Key_Ampersand, '7'},
                               {Qt::Key_Asterisk, '8'},
                               {Qt::Key_ParenLeft, '9'},
                               {Qt::Key_ParenRight, '0'}};
    for (const Map& m : keys)
        if (m.key == key)
            return m.vk;
    // Any other key that types a printable character is VK_PACKET; keys with no text, or whose
    // first character is a control character, give 0.
    return !event.text().isEmpty() && event.text()[0].isPrint() ? VK_PACKET : 0;
}

// Returns false without painting when hwnd has no model row or no shown field; the painter's clip,
// font and pen are restored before returning.
bool PaintField(QPainter& p, HWND hwnd, const QColor& ink, bool focused, const QString& preedit) {
    const ui::EditField* field = nullptr;
    ui::FieldSpec spec;
    ui::WindowRow* row = ui::Row(hwnd);
    if (!row || !ui::ShownField(hwnd, field, spec))
        return false;
    const std::string& text = row->text;
    int height = ui::FieldLineHeight(hwnd);
    QFont font = FieldFont(height);
    QFontMetrics metrics(font);
    QFont fallback = FieldFallbackFont(font);
    QFontMetrics fallbackMetrics(fallback);
    // Centres the face's line in the model's line height: a height of 14, a font line of 12 and an
    // ascent of 10 give a baseline 11 below each line's top.
    int baseline = (height - metrics.height()) / 2 + metrics.ascent();
    QRect area(spec.area.left, spec.area.top, spec.area.right - spec.area.left, spec.area.bottom - spec.area.top);
    p.save();
    p.setClipRect(area.adjusted(-1, 0, 1, 0));
    p.setFont(font);
    // An unfocused field shows its selection only with ES_NOHIDESEL, in light gray with the normal
    // ink; a focused one uses the system highlight with white ink.
    bool showSelection = focused || (spec.style & ES_NOHIDESEL);
    QColor highlight = focused ? Color(::GetSysColor(COLOR_HIGHLIGHT)) : QColor(200, 200, 200);
    QColor highlightInk = focused ? QColor(Qt::white) : ink;
    // from and to are byte offsets into the CP932 text; a character is selected when its first
    // byte lies in [from, to).
    std::size_t from = field->SelStart(), to = field->SelEnd();
    std::vector<ui::FieldLine> lines = ui::FieldLines(hwnd, *field, spec);
    // Painting starts at the field's first visible line (a negative firstLine counts as 0) and
    // stops at the first line whose top is at or below the area's bottom.
    for (std::size_t i = std::size_t(std::max(field->firstLine, 0)); i < lines.size(); ++i) {
        int y = ui::FieldLineTop(hwnd, *field, spec, i);
        if (y >= area.bottom())
            break;
        std::vector<ui::FieldStop> stops = ui::FieldLineStops(hwnd, *field, spec, lines[i]);
        // Each pair of neighbouring stops bounds one character: its bytes run from stops[k].pos to
        // stops[k+1].pos, one or two in CP932, and its cell from stops[k].x to stops[k+1].x. Cells
        // wholly outside the area are skipped.
        for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
            std::size_t pos = stops[k].pos;
            int x = stops[k].x, w = stops[k + 1].x - x;
            if (x + w < area.left() || x > area.right())
                continue;
            bool selected = showSelection && pos >= from && pos < to;
            if (selected)
                p.fillRect(QRect(x, y, w, height), highlight);
            // A tab keeps its highlight but draws no glyph.
            if (text[pos] == '\t')
                continue;
            // A password field draws its password byte, taken as a Latin-1 character, in every
            // cell in place of the text.
            QString glyph = spec.passwordChar ? QString(QChar(uchar(spec.passwordChar)))
                                              : Text(std::string_view(text).substr(pos, stops[k + 1].pos - pos));
            p.setPen(selected ? highlightInk : ink);
            // Blank glyphs are drawn as they are, since no ink is expected of them; a visible
            // glyph the field face draws as nothing is drawn in the fallback face, centred in its
            // cell: a cell 12 wide and a glyph advancing 6 start 3 pixels in.
            if (glyph.trimmed().isEmpty() || DrawsInk(font, glyph)) {
                p.drawText(x, y + baseline, glyph);
                continue;
            }
            p.setFont(fallback);
            p.drawText(x + (w - fallbackMetrics.horizontalAdvance(glyph)) / 2, y + baseline, glyph);
            p.setFont(font);
        }
    }
    // The caret, a 1-pixel bar in the ink colour, is drawn only while focused.
    if (focused) {
        POINT caret = ui::FieldPosFromChar(hwnd, *field, spec, field->caret);
        int x = caret.x;
        // The pre-edit text is measured with the field face, not placed by the model's stops, so
        // it covers the text after the caret on a white ground and the caret moves to its end.
        if (!preedit.isEmpty()) {
            // The input method's text being composed stands at the caret, underlined, until committed.
            int w = metrics.horizontalAdvance(preedit);
            p.fillRect(QRect(x, caret.y, w, height), QColor(Qt::white));
            p.setPen(ink);
            p.drawText(x, caret.y + baseline, preedit);
            p.drawLine(x, caret.y + height - 1, x + w, caret.y + height - 1);
            x += w;
        }
        p.fillRect(QRect(x, caret.y, 1, height), ink);
    }
    p.restore();
    return true;
}

// The caret's place as PaintField draws it, without any pre-edit offset, as tall as one field
// line.
QRect FieldCaretRect(HWND hwnd) {
    const ui::EditField* field = nullptr;
    ui::FieldSpec spec;
    if (!ui::Row(hwnd) || !ui::ShownField(hwnd, field, spec))
        return QRect();
    POINT caret = ui::FieldPosFromChar(hwnd, *field, spec, field->caret);
    return QRect(caret.x, caret.y, 1, ui::FieldLineHeight(hwnd));
}

// false clears both callbacks; true installs a pair that converts at each copy or paste, keeping
// no state here.
void UseDesktopClipboard(bool use) {
    if (!use) {
        ui::SetDesktopClipboard(nullptr, nullptr);
        return;
    }
    auto put = [](const std::string& cp932Text) {
        std::string utf8 = Replace(cp932::ToUtf8(cp932Text), "\r\n", "\n");
        QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    };
    // Returns false and leaves cp932Text as it was when the desktop clipboard holds no text.
    // Breaks are first brought to "\n" and then all turned to "\r\n", so mixed input ends with
    // single "\r\n" breaks: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    auto take = [](std::string& cp932Text) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText())
            return false;
        std::string utf8 = Replace(QGuiApplication::clipboard()->text().toStdString(), "\r\n", "\n");
        cp932Text = cp932::FromUtf8(Replace(utf8, "\n", "\r\n"));
        return true;
    };
    ui::SetDesktopClipboard(put, take);
}

} // namespace hv::qt
