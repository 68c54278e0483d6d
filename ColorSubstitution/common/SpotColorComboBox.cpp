/*
 * Fills an owner-drawn combo box from a CSpotColor and paints each item as a swatch of the
 * colour's RGB value followed by its name. Initialize adds the names in GetList order, so an
 * item's index is its spot-colour index, and DrawItem looks the colour up by itemID. The
 * CSpotColor is only pointed to, so it must outlive the box.
 */
#include "ColorSubstitution/common/SpotColorComboBox.h"

#include "ColorSubstitution/common/SampleColor.h"

#include <algorithm>

namespace {

// Pixels added to the drop-down beyond the widest name's text extent.
constexpr int kDroppedWidthMargin = 10;
constexpr int kFieldLimit = 254;
constexpr UINT kItemHeight = 14;
constexpr int kSwatchWidth = 30;
constexpr int kTextOffset = 36;

} // namespace

void CSpotColorComboBox::Initialize(CSpotColor* spotColors) {
    m_pSpotColors = spotColors;
    int widest = 0;
    if (spotColors) {
        CDC* dc = GetDC();
        for (const CSpotColorInformation* color : spotColors->GetList()) {
            const CString name = color->GetName();
            AddString(name);
            // The extent is measured with the DC's current font. Without a DC the width stays 0,
            // and the drop-down gets the margin alone.
            if (dc)
                widest = std::max(widest, int(dc->GetTextExtent(name).cx));
        }
        if (dc)
            ReleaseDC(dc);
    }
    SetDroppedWidth(UINT(widest + kDroppedWidthMargin));
    LimitText(kFieldLimit);
    SetCurSel(0);
}

// Draws only the item it is asked for: invalidating the box from here would ask for the item to
// be drawn again, without end.
void CSpotColorComboBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item)
        return;
    // itemID is -1 when the empty field is drawn. The cast gives -1, which fails both range
    // checks, so only the background is filled.
    const int index = int(item->itemID);
    CString text;
    if (index >= 0 && index < GetCount())
        GetLBText(index, text);
    const CSpotColorInformation* color = m_pSpotColors && index >= 0 && index < m_pSpotColors->GetCount()
                                             ? m_pSpotColors->GetInformation(index)
                                             : nullptr;

    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // Without a colour (no list, or an index past its end), only the background is painted and the
    // name is not drawn either.
    if (!color)
        return;

    CBrush swatch(colorsubst::ToColorRef(color->GetR(), color->GetG(), color->GetB()));
    CBrush* oldBrush = dc->SelectObject(&swatch);
    // The swatch is 30 pixels wide and inset by one pixel. The name starts at 36, which leaves a
    // gap after the swatch.
    dc->RoundRect(rect.left + 1, rect.top + 1, rect.left + 1 + kSwatchWidth, rect.bottom - 1, 1, 1);
    dc->SelectObject(oldBrush);

    CRect textRect = rect;
    textRect.left += kTextOffset;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    // The background mode is transparent so the highlight filled above shows behind the text.
    dc->DrawText(text, &textRect, DT_WORDBREAK);
    dc->SetBkMode(oldMode);
}

void CSpotColorComboBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (item)
        item->itemHeight = kItemHeight;
}
