// The message a skinned dialog sends itself at the end of WM_INITDIALOG, for the dialog
// class's own initialisation.
#pragma once

#include "platform/Windows.h"

#define WM_SKINDIALOGINIT 1124
