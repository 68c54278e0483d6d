/*
 * Fills and paints an owner-drawn, two-column report list of colour substitutions. Initialize
 * keeps the entry list, the language and the spot colours, makes the Source and Destination
 * columns from that language's strings, and adds one row per entry. The two cell texts are built
 * by CreateSourceColorString and CreateDestinationColorString: a prefix string followed by the
 * name, or the CMYK values, in parentheses. DrawItem repaints a row by looking up entry index in
 * the kept list, then drawing a swatch for each side from GetSourceColor and GetDestinationColor
 * with the cell texts beside them. Rows must therefore stay in the same order as the entries.
 */
#include "ColorSubstitution/HV_SpotColorSubstUI/SubstitutionList.h"

#include "ColorSubstitution/common/HvLog.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "ColorSubstitution/common/SampleColor.h"

namespace {

// String ids from the library's tables: the two column headings and the prefixes of the cell
// texts.
enum : UINT {
    IDS_COLUMN_SOURCE = 1002,
    IDS_COLUMN_DESTINATION = 1004,
    IDS_PREFIX_CMYK = 1006,
    IDS_PREFIX_SPOT = 1008,
};

constexpr int kColumnWidth = 236;
constexpr int kSwatchWidth = 30;
constexpr int kSwatchHeight = 10;
// Text begins 36 pixels into a column. The swatch covers pixels 1 to 31, which leaves a 5-pixel
// gap before the text.
constexpr int kTextOffset = 36;
constexpr int kTextRightMargin = 5;

CHvLog* Log() {
    return CHvLog::GetInstance();
}

// The swatch of one side: 30 pixels wide from left + 1, narrower when the column ends first.
CRect SwatchRect(int left, int top, int limit) {
    // Example: left 0, top 20 and limit 236 give the rectangle (1,21,31,31). With limit 20, the
    // space 20-1=19 is under 30, so right becomes 19.
    CRect rect(left + 1, top + 1, left + 1 + kSwatchWidth, top + 1 + kSwatchHeight);
    if (limit - (left + 1) < kSwatchWidth)
        rect.right = limit - 1;
    return rect;
}

} // namespace

// Stops with FALSE at the first null entry and keeps the rows already added. A null entry list
// gives the two columns and no rows.
BOOL CSubstitutionList::Initialize(CParameterInformation* entries, LANGID language, CSpotColor* spotColors) {
    Log()->Write(HVLOG_NOTICE, ">> CSubstitutionList::Initialize() Start");
    m_pEntries = entries;
    m_language = language;
    m_pSpotColors = spotColors;
    SetExtendedStyle(LVS_EX_FULLROWSELECT);

    const UINT headings[] = {IDS_COLUMN_SOURCE, IDS_COLUMN_DESTINATION};
    for (int column = 0; column < 2; ++column) {
        CString heading = colorsubst::LoadSubstString(headings[column], language);
        LVCOLUMN info;
        info.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        info.cx = kColumnWidth;
        // The control reads the heading during LVM_INSERTCOLUMN, so the buffer is released only
        // after the message has been sent.
        info.pszText = heading.GetBuffer();
        info.iSubItem = column;
        ::SendMessage(m_hWnd, LVM_INSERTCOLUMN, WPARAM(column), LPARAM(&info));
        heading.ReleaseBuffer();
    }

    const int count = entries ? entries->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CSubstitutionInformation* entry = entries->GetAt(i);
        if (!entry) {
            Log()->Write(HVLOG_ERROR,
                         "<< CSubstitutionList::Initialize() GetSubstitutionInformation Failed (itemID = %d)", i);
            return FALSE;
        }
        AddSubstitution(entry);
    }
    Log()->Write(HVLOG_NOTICE, "<< CSubstitutionList::Initialize() End");
    return TRUE;
}

void CSubstitutionList::AddSubstitution(const CSubstitutionInformation* entry) {
    CString source, destination;
    // If either text cannot be built, its CString stays empty and the cell is shown empty.
    CreateSourceColorString(entry, source);
    CreateDestinationColorString(entry, destination);
    // Appending at the end keeps row i matched to entry i, which DrawItem relies on when it calls
    // GetAt(index).
    const int row = InsertItem(GetItemCount(), source);
    SetItemText(row, 1, destination);
    // Invalidates the whole control, so the swatches are repainted together with the new texts.
    Invalidate(TRUE);
}

void CSubstitutionList::UpdateSubstitution(int row, const CSubstitutionInformation* entry) {
    CString source, destination;
    CreateSourceColorString(entry, source);
    CreateDestinationColorString(entry, destination);
    SetItemText(row, 0, source);
    SetItemText(row, 1, destination);
    Invalidate(TRUE);
}

BOOL CSubstitutionList::CreateSourceColorString(const CSubstitutionInformation* entry, CString& text) const {
    if (!entry) {
        Log()->Write(HVLOG_ERROR, "CSubstitutionList::CreateSourceColorString() SubstitutionInfo is NULL");
        return FALSE;
    }
    CString name;
    // Example: source Gold with the English set gives "(Spot color) = (Gold)".
    name.Format("(%s)", entry->GetSourceName().GetString());
    text = colorsubst::LoadSubstString(IDS_PREFIX_SPOT, m_language) + name;
    return TRUE;
}

BOOL CSubstitutionList::CreateDestinationColorString(const CSubstitutionInformation* entry, CString& text) const {
    if (!entry) {
        Log()->Write(HVLOG_ERROR, "CSubstitutionList::CreateDestinationColorString() SubstitutionInfo is NULL");
        return FALSE;
    }
    CString value;
    // Only the spot and CMYK kinds give a text. Any other kind is logged, returns FALSE and leaves
    // text unchanged.
    switch (entry->GetKind()) {
    case SUBST_KIND_SPOT:
        value.Format("(%s)", entry->GetDestinationName().GetString());
        text = colorsubst::LoadSubstString(IDS_PREFIX_SPOT, m_language) + value;
        return TRUE;
    case SUBST_KIND_CMYK: {
        CString c, m, y, k;
        entry->GetCMYKStrings(c, m, y, k);
        // The values are shown exactly as GetCMYKStrings gives them. For example
        // "0","100","50","0" becomes "(C,M,Y,K) = (0,100,50,0)".
        value.Format("(%s,%s,%s,%s)", c.GetString(), m.GetString(), y.GetString(), k.GetString());
        text = colorsubst::LoadSubstString(IDS_PREFIX_CMYK, m_language) + value;
        return TRUE;
    }
    default:
        Log()->Write(HVLOG_ERROR, "CSubstitutionList::CreateDestinationColorString() ColorSpace is wrong.");
        return FALSE;
    }
}

// Returns 0 and leaves r, g and b unchanged when the entry, the spot colour set or the information
// for the name is missing.
int CSubstitutionList::GetSourceColor(const CSubstitutionInformation* entry, double& r, double& g, double& b) const {
    const CSpotColorInformation* color =
        entry && m_pSpotColors ? m_pSpotColors->GetInformation(entry->GetSourceName()) : nullptr;
    if (!color)
        return 0;
    r = color->GetR();
    g = color->GetG();
    b = color->GetB();
    return 1;
}

int CSubstitutionList::GetDestinationColor(const CSubstitutionInformation* entry, double& r, double& g,
                                           double& b) const {
    if (!entry)
        return 0;
    // A CMYK destination is converted directly to RGB, so it gets a swatch even when there are no
    // spot colours.
    if (entry->GetKind() == SUBST_KIND_CMYK) {
        CColorConvert().CMYKToRGB(entry->GetC(), entry->GetM(), entry->GetY(), entry->GetK(), r, g, b);
        return 1;
    }
    if (entry->GetKind() != SUBST_KIND_SPOT || !m_pSpotColors)
        return 0;
    const CSpotColorInformation* color = m_pSpotColors->GetInformation(entry->GetDestinationName());
    if (!color)
        return 0;
    r = color->GetR();
    g = color->GetG();
    b = color->GetB();
    return 1;
}

void CSubstitutionList::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item)
        return;
    const int index = int(item->itemID);
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect row;
    // The row's bounds span both columns, so the fill and the separator cover the whole row.
    GetItemRect(index, &row, LVIR_BOUNDS);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&row, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (item->itemState & ODS_FOCUS) {
        CRect focus = row;
        focus.bottom -= 1;
        dc->DrawFocusRect(&focus);
    }

    // A null pen makes RoundRect paint only the brush, with no outline. Every return after this
    // point puts the old pen back.
    CPen noPen(PS_NULL, 0, ::GetSysColor(COLOR_BTNFACE));
    CPen* oldPen = dc->SelectObject(&noPen);
    CRect column1;
    // Column 1's left edge limits the source swatch and text, and its bounds place the destination
    // side.
    GetSubItemRect(index, 1, LVIR_BOUNDS, column1);

    const CSubstitutionInformation* entry = m_pEntries ? m_pEntries->GetAt(index) : nullptr;
    if (!entry) {
        Log()->Write(HVLOG_WARN, "CSubstitutionList::DrawItem() SubstInformation Not Foud.(itemID = %d)", index);
        dc->SelectObject(oldPen);
        return;
    }

    auto swatch = [&](const CRect& rect, double r, double g, double b) {
        CBrush brush(colorsubst::ToColorRef(r, g, b));
        CBrush* oldBrush = dc->SelectObject(&brush);
        dc->RoundRect(rect.left, rect.top, rect.right, rect.bottom, 1, 1);
        dc->SelectObject(oldBrush);
    };
    double r = 0, g = 0, b = 0;
    // A swatch is drawn only when a lookup returns 1, so r, g and b left over from the source call
    // are never painted as the destination colour.
    if (GetSourceColor(entry, r, g, b))
        swatch(SwatchRect(row.left, row.top, column1.left), r, g, b);
    else
        Log()->Write(HVLOG_WARN, "SourceColor Not Draw(itemID = %d)", index);
    if (GetDestinationColor(entry, r, g, b))
        swatch(SwatchRect(column1.left, row.top, column1.right), r, g, b);
    else
        Log()->Write(HVLOG_WARN, "SourceColor Not Draw(itemID = %d)", index);

    // Transparent text keeps the row's fill, including the highlight colour, showing behind the
    // letters.
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    // Example: with row.left 0 and column1.left 236, the source text runs from x 36 to x 231.
    CRect text0(row.left + kTextOffset, row.top, column1.left - kTextRightMargin, row.bottom);
    dc->DrawText(GetItemText(index, 0), &text0, 0);
    CRect text1(column1.left + kTextOffset, column1.top, column1.right - kTextRightMargin, column1.bottom);
    dc->DrawText(GetItemText(index, 1), &text1, 0);
    dc->SetBkMode(oldMode);

    // Draws a one-pixel line in the button-face colour along the bottom pixel row of the row.
    CPen separator(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    dc->SelectObject(&separator);
    dc->MoveTo(row.left, row.bottom - 1);
    dc->LineTo(row.right, row.bottom - 1);
    // Puts the original pen back before the local pens go out of scope.
    dc->SelectObject(oldPen);
}
