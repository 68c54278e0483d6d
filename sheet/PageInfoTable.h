#pragma once
// The page-information table lies with the window-free helpers, so that the page list and the
// settings tree read it as the sheet does.

#include "helpers/PageInfoTable.h"
