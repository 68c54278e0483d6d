#pragma once
// The base layer in one include: Win32 types and constants, CString and the collections over
// CP932 bytes, the CP932 helpers, string and image resources, files and paths, INI profiles,
// known folders and system information, modules and dynamic loading, threads, events and locks,
// time. Each header also compiles alone; see its top comment for the choices it makes.

#include "platform/base/wintypes.h"
#include "platform/base/cp932.h"
#include "platform/base/CString.h"
#include "platform/base/collections.h"
#include "platform/base/resources.h"
#include "platform/base/images.h"
#include "platform/base/report.h"
#include "platform/base/timeutil.h"
#include "platform/base/files.h"
#include "platform/base/profile.h"
#include "platform/base/system.h"
#include "platform/base/module.h"
#include "platform/base/sync.h"
