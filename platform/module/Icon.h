// Icons loaded from icon-group resources: the first image of the group, its colours as a
// bitmap. The process owns each until DestroyIcon.
#pragma once

#include "platform/WinTypes.h"

namespace platform::module {

// Loads the icon `name` of `instance`, scaled to width x height unless those are 0.
HICON LoadGroupIcon(HINSTANCE instance, LPCWSTR name, int width, int height);
// The colour image of an icon (owned by the icon), or null for a bad handle.
HBITMAP IconColourBitmap(HICON icon);

} // namespace platform::module
