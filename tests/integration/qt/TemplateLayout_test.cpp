// Every dialog template of every module, laid out as the window layer lays it out and measured in
// the fonts the Qt presenter shows it with: visible controls do not cover one another, nothing
// reaches past its dialog, and every caption fits its control.

#include "ColorSubstitution/HV_CMYKPlateSubstUI/ParameterDialog.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"
#include "platform/base/cp932.h"
#include "platform/qt/presenter.h"
#include "platform/ui/dialog.h"
#include "platform/ui/editfield.h"
#include "platform/ui/winuser.h"
#include "resources/VarnexDialogs_About.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexDialogs_Sheet.h"
#include "resources/VarnexDialogs_SummaryPanel.h"
#include "resources/VarnexStrings.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The note that a page has no options for the selected RIP stands in the place of all the page's
// other controls: the page information shows either the note or the rest.
constexpr int kNoOptionsNote = 17430;

// Captions that only hold the place of a text the program puts in (sizes, names, ranges): their
// length says nothing.
bool IsPlaceholder(std::string_view caption) {
    for (std::string_view mark : {"スタティック", "XXX", "xxx", "ＮＮＮ"})
        if (caption.find(mark) != std::string_view::npos)
            return true;
    return false;
}

int Scale(int units, int base, int divisor) {
    long long product = (long long)units * base;
    return int(product / divisor + ((product % divisor) * 2 >= divisor ? 1 : 0));
}

bool IsClass(const hv::DialogItemTemplate& item, const char* name) {
    return std::string_view(item.className) == name;
}

// One control as the user sees it: where it is, what of it shows, what its caption needs.
struct Placed {
    const hv::DialogItemTemplate* item = nullptr;
    QRect rect;  // the window
    QRect shown; // what it draws: a label's text, a check box up to its text's focus box; empty: nothing
    bool frame = false;
    QRect caption; // a group box's caption
};

class Layout {
public:
    explicit Layout(const hv::DialogTemplate& t) : t_(t) {
        if (t.fontFace && t.pointSize > 0) {
            baseY_ = (t.pointSize * 96 + 36) / 72;
            baseX_ = (baseY_ + 1) / 2;
            LOGFONT lf{};
            lf.lfHeight = -baseY_;
            lf.lfWeight = FW_NORMAL;
            font_ = hv::qt::ModelFont(&lf);
        } else {
            font_ = hv::qt::ModelFont(nullptr);
        }
        for (const auto& item : t.items)
            placed_.push_back(Place(item));
    }

    QRect Client() const { return QRect(0, 0, X(t_.cx), Y(t_.cy)); }
    const std::vector<Placed>& Controls() const { return placed_; }

    // Why the caption does not fit, or nothing.
    std::optional<std::string> CaptionProblem(const Placed& p) const {
        const auto& item = *p.item;
        QString text = Caption(item);
        if (text.trimmed().isEmpty() || IsPlaceholder(item.caption ? item.caption : ""))
            return std::nullopt;
        QFontMetrics fm(font_);
        DWORD style = item.style;
        auto wider = [&](int need, int room) {
            return "needs " + std::to_string(need) + " px, has " + std::to_string(room);
        };
        if (IsClass(item, WC_STATIC)) {
            DWORD type = style & SS_TYPEMASK;
            if (!IsTextStatic(item) || (style & SS_ELLIPSISMASK))
                return std::nullopt;
            QRect room = style & SS_SUNKEN ? p.rect.adjusted(3, 3, -3, -3) : p.rect;
            QRect need = fm.boundingRect(room, TextFlags(type), text);
            if (need.width() > room.width())
                return "text " + wider(need.width(), room.width());
            if (need.height() > room.height())
                return "text wraps to " + std::to_string(need.height()) + " px, has " + std::to_string(room.height());
            return std::nullopt;
        }
        if (!IsClass(item, WC_BUTTON))
            return std::nullopt;
        DWORD type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            int need = 8 + fm.horizontalAdvance(text) + 4;
            return need > p.rect.width() ? std::optional("caption " + wider(need, p.rect.width())) : std::nullopt;
        }
        if (IsCheck(item)) {
            QRect contents = Contents(p);
            if (style & BS_MULTILINE) {
                QRect need = fm.boundingRect(contents, Qt::TextWordWrap, text);
                if (need.height() > contents.height())
                    return "text wraps to " + std::to_string(need.height()) + " px, has " +
                           std::to_string(contents.height());
                return std::nullopt;
            }
            int need = fm.horizontalAdvance(text);
            if (need > contents.width())
                return "text " + wider(need, contents.width());
            if (fm.height() > p.rect.height())
                return "line " + std::to_string(fm.height()) + " px high, has " + std::to_string(p.rect.height());
            return std::nullopt;
        }
        // A push button: the text inside the button's frame.
        if (style & (BS_BITMAP | BS_ICON))
            return std::nullopt;
        int need = fm.horizontalAdvance(text) + 4;
        if (need > p.rect.width())
            return "text " + wider(need, p.rect.width());
        if (fm.height() > p.rect.height())
            return "line " + std::to_string(fm.height()) + " px high, has " + std::to_string(p.rect.height());
        return std::nullopt;
    }

private:
    int X(int units) const { return Scale(units, baseX_, 4); }
    int Y(int units) const { return Scale(units, baseY_, 8); }

    static QString Caption(const hv::DialogItemTemplate& item) {
        QString text = QString::fromUtf8(item.caption ? item.caption : "");
        return text.remove(QLatin1Char('&'));
    }
    static bool IsCheck(const hv::DialogItemTemplate& item) {
        DWORD type = item.style & BS_TYPEMASK;
        return IsClass(item, WC_BUTTON) &&
               (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
                type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
    }
    static bool IsTextStatic(const hv::DialogItemTemplate& item) {
        DWORD type = item.style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
               type == SS_LEFTNOWORDWRAP;
    }
    static int TextFlags(DWORD type) {
        int align = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        return type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE ? align : align | Qt::TextWordWrap;
    }
    QRect Contents(const Placed& p) const {
        QStyleOptionButton o;
        o.rect = QRect(QPoint(0, 0), p.rect.size());
        o.fontMetrics = QFontMetrics(font_);
        o.text = Caption(*p.item);
        DWORD type = p.item->style & BS_TYPEMASK;
        bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        QRect c = QApplication::style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, nullptr);
        return c.translated(p.rect.topLeft());
    }

    Placed Place(const hv::DialogItemTemplate& item) const {
        Placed p;
        p.item = &item;
        p.rect = QRect(X(item.x), Y(item.y), X(item.cx), Y(item.cy));
        p.shown = p.rect;
        QFontMetrics fm(font_);
        QString text = Caption(item);
        DWORD style = item.style;
        if (IsClass(item, WC_STATIC)) {
            DWORD type = style & SS_TYPEMASK;
            bool boxed = (style & (SS_SUNKEN | WS_BORDER)) || (item.exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
            p.frame = type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT || type == SS_BLACKFRAME ||
                      type == SS_GRAYFRAME || type == SS_WHITEFRAME || type == SS_ETCHEDFRAME ||
                      (IsTextStatic(item) && boxed && text.isEmpty());
            if (text.isEmpty() && (type == SS_ICON || type == SS_BITMAP || type == SS_OWNERDRAW)) {
                // A picture shows what the program puts in it, sized by the program: it lies behind
                // or beside other controls on purpose (the About box's picture behind its button,
                // the icons at the ends of a slider's channel), so its window says nothing.
                p.shown = QRect();
            } else if (IsTextStatic(item) && !boxed) {
                // A label shows its text only: its window may reach under its neighbour.
                p.shown = text.isEmpty() ? QRect() : fm.boundingRect(p.rect, TextFlags(type), text) & p.rect;
            }
        } else if (IsClass(item, WC_BUTTON)) {
            DWORD type = style & BS_TYPEMASK;
            if (type == BS_GROUPBOX) {
                p.frame = true;
                // Trailing spaces keep room on the title line for a control that stands there.
                QString title = text;
                while (!title.isEmpty() && title.back().isSpace())
                    title.chop(1);
                if (!title.isEmpty())
                    p.caption = QRect(p.rect.left() + 8, p.rect.top(), fm.horizontalAdvance(title) + 4, fm.height());
            } else if (IsCheck(item) && !(style & BS_MULTILINE)) {
                // The box, the text and the focus box around the text.
                int right = std::min(p.rect.right(), Contents(p).left() + fm.horizontalAdvance(text) + 4);
                p.shown.setRight(right);
            }
        } else if ((IsClass(item, WC_COMBOBOX) || IsClass(item, WC_COMBOBOXEX)) && (style & 0x3) != CBS_SIMPLE) {
            // A closed box shows its field; the height of the template is the dropped list's.
            p.shown.setHeight(std::min(p.rect.height(), hv::ui::kComboFieldHeight));
        }
        return p;
    }

    const hv::DialogTemplate& t_;
    int baseX_ = 8, baseY_ = 16;
    QFont font_;
    std::vector<Placed> placed_;
};

std::string Describe(const Placed& p) {
    const auto& i = *p.item;
    std::ostringstream s;
    s << i.id << " " << i.className << " \"" << (i.caption ? i.caption : "") << "\" (" << i.x << "," << i.y << " "
      << i.cx << "x" << i.cy << ")";
    return s.str();
}

// Two rectangles share more than the pixel that independent rounding of a control's position and
// size can give two controls that touch in dialog units.
bool Overlap(const QRect& a, const QRect& b) {
    QRect both = a & b;
    return both.width() >= 2 && both.height() >= 2;
}

// A control standing on the top edge of a group box without a caption of its own is the group's
// title (a check box that switches the group, a list on the title line).
bool IsTitle(const Placed& control, const Placed& group) {
    const QRect& c = control.shown;
    const QRect& g = group.rect;
    return IsClass(*group.item, WC_BUTTON) && c.top() <= g.top() && c.bottom() > g.top() && c.left() > g.left() &&
           c.right() < g.right() && c.bottom() < g.top() + 2 * (c.height());
}

// Controls that take turns at one place: they start at the same point.
bool TakeTurns(const Placed& a, const Placed& b) {
    return a.item->x == b.item->x && a.item->y == b.item->y;
}

std::vector<std::string> Findings(const std::string& module, const hv::DialogTemplate& t) {
    std::vector<std::string> found;
    Layout layout(t);
    const auto& controls = layout.Controls();
    auto add = [&](const std::string& what) { found.push_back(what); };
    for (const Placed& p : controls) {
        if (auto problem = layout.CaptionProblem(p))
            add(Describe(p) + ": " + *problem);
        if (!p.item->hidden && !p.shown.isEmpty() && !layout.Client().contains(p.shown))
            add(Describe(p) + ": reaches past the dialog");
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& a = controls[i];
            const Placed& b = controls[j];
            // A hidden control is shown by the program in place of another.
            if (a.item->hidden || b.item->hidden || TakeTurns(a, b))
                continue;
            if (module == varnex::kModuleName && (a.item->id == kNoOptionsNote || b.item->id == kNoOptionsNote))
                continue;
            if (a.shown.isEmpty() || b.shown.isEmpty())
                continue;
            if (a.frame || b.frame) {
                const Placed& frame = a.frame ? a : b;
                const Placed& other = a.frame ? b : a;
                bool nested = frame.rect.contains(other.shown) || (other.frame && other.rect.contains(frame.rect));
                if (!nested && !IsTitle(other, frame) && Overlap(frame.rect, other.shown))
                    add(Describe(other) + " crosses the edge of " + Describe(frame));
                if (!other.frame && Overlap(frame.caption, other.shown))
                    add(Describe(other) + " covers the caption of " + Describe(frame));
                continue;
            }
            if (Overlap(a.shown, b.shown))
                add(Describe(a) + " and " + Describe(b) + " overlap");
        }
    return found;
}

class TemplateLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        hv::testing::QtApp();
        varnex::RegisterAboutCalibrationResources();
        varnex::RegisterControlResources();
        varnex::RegisterDestinationResources();
        varnex::RegisterJobWindowResources();
        varnex::RegisterSendingResources();
        varnex::RegisterSummaryPanelResources();
        varnex::RegisterSheetPageTemplates();
        spotsubst::RegisterDialogTemplate();
        cmykplate::RegisterDialogTemplate();
    }
};

TEST_F(TemplateLayout, VisibleControlsKeepApartAndCaptionsFitInTheProgramsFonts) {
    auto all = hv::RegisteredDialogTemplates();
    std::set<std::string> modules;
    for (const auto& r : all)
        modules.insert(r.module);
    // The program and both colour-substitution libraries, with the program's pages.
    ASSERT_EQ(modules.size(), 3u) << ::testing::PrintToString(modules);
    ASSERT_GT(all.size(), 50u);
    std::ostringstream report;
    int faults = 0;
    for (const auto& r : all) {
        for (const std::string& f : Findings(r.module, *r.dialog)) {
            report << r.module << "/" << r.language << " " << r.dialog->id << " \"" << r.dialog->caption << "\": " << f
                   << "\n";
            ++faults;
        }
    }
    EXPECT_EQ(faults, 0) << report.str();
}

// The check itself: the page-number page's start field as it stood, half under the range box below
// it, is found; a label that runs into its field only by its window is not.
TEST_F(TemplateLayout, FindsAFieldUnderTheBoxBelowButNotALabelsEmptyTail) {
    const hv::DialogTemplate page{1,
                                  "t",
                                  WS_CHILD,
                                  0,
                                  0,
                                  295,
                                  239,
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  {{10, WC_STATIC, "開始番号：", 0, 160, 54, 60, 8},
                                   {11, WC_EDIT, "", ES_NUMBER | WS_BORDER | WS_TABSTOP, 207, 51, 40, 14},
                                   {12, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL, 107, 62, 165, 167}}};
    auto found = Findings("test", page);
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("11 Edit"), std::string::npos);
    EXPECT_NE(found[0].find("12 ComboBox"), std::string::npos);

    const hv::DialogTemplate clipped{2,
                                     "t",
                                     WS_CHILD,
                                     0,
                                     0,
                                     100,
                                     40,
                                     "ＭＳ Ｐゴシック",
                                     9,
                                     {{20, WC_STATIC, "フォームのパスワード：", 0, 5, 5, 30, 8},
                                      {21, WC_BUTTON, "セキュリティプリントをする", BS_AUTOCHECKBOX, 5, 20, 40, 10}}};
    found = Findings("test", clipped);
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("text"), std::string::npos);
    EXPECT_NE(found[1].find("text"), std::string::npos);
}

} // namespace
