#pragma once
// A combo box that lists the spot colours of a CSpotColor, a swatch of its colour before each
// name (owner-drawn, variable, with strings). Item i is spot colour i.

#include "ColorSubstitution/common/SpotColor.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/paint.h"

class CSpotColorComboBox : public CComboBox {
public:
    CSpotColorComboBox() = default;
    ~CSpotColorComboBox() override = default;

    // Lists every spot colour (kept, not owned), widens the drop-down to the widest name, limits
    // the field to 254 characters and selects the first item.
    void Initialize(CSpotColor* spotColors);

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

protected:
    CSpotColor* m_pSpotColors = nullptr;
};
