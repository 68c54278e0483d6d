#pragma once
// The base layer in one include: Win32 types and constants, CString and the collections over
// CP932 bytes, the CP932 helpers, string and image resources.

#include "platform/base/wintypes.h"
#include "platform/base/cp932.h"
#include "platform/base/CString.h"
#include "platform/base/collections.h"
#include "platform/base/resources.h"
#include "platform/base/images.h"
