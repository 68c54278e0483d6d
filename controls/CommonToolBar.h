#pragma once
// A flat toolbar of large icon buttons with text labels, built from a table.

#include "platform/ui/toolbar.h"

#include <vector>

class CCommonToolBar : public CToolBar {
public:
    struct Button {
        int command = 0;
        int iconId = 0;
        int textId = 0; // a string without resource gives an empty label
    };

    BOOL CreateButtons(CWnd* parent, UINT id, int buttonWidth, int buttonHeight, int imageWidth, int imageHeight,
                       const std::vector<Button>& table);
    // FALSE (and nothing changes) when no button has the command.
    BOOL EnableButton(int command, BOOL enable);

    CImageList m_imageList;
};
