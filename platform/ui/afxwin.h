#pragma once
// The window layer in one include: windows and messages, CWnd and message maps, dialogs and
// templates, controls, data exchange, message boxes and the driver interface.

#include "platform/base/afx.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/ddx.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dragdrop.h"
#include "platform/ui/driver.h"
#include "platform/ui/gdi.h"
#include "platform/ui/paint.h"
#include "platform/ui/listview.h"
#include "platform/ui/geometry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/msgmap.h"
#include "platform/ui/propsheet.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/treeview.h"
#include "platform/ui/window.h"
#include "platform/ui/winuser.h"
#include "platform/ui/wnd.h"
