#pragma once
// PNG resources of a module as GDI+ images, for the pictures and icons of dialogs and pages.

#include "platform/ui/gdiplus.h"

#include <string_view>

// The "PNG" resource id of module; nullptr when it is missing, empty or cannot be decoded. The
// caller owns the answer.
Gdiplus::Image* LoadPngImage(std::string_view module, UINT id);
Gdiplus::Bitmap* LoadPngBitmap(std::string_view module, UINT id);
