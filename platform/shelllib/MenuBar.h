// The menu bars: one window per bar (the handle SHCreateMenuBar gives out, never shown)
// and what its two soft keys do. The visible bar is the newest one whose parent belongs
// to the foreground window; the soft-key bar window (SoftKeyBar.h) shows it.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <string>
#include <unordered_map>

namespace platform::shelllib {

struct SoftKey {
    bool present = false;
    bool enabled = false;
    std::u16string text;
    UINT command = 0;
    HMENU popup = nullptr; // when set the key opens it instead of sending its command
};

using SoftKeys = std::array<SoftKey, 2>; // left, right

struct KeyOverride {
    bool noDefault = false;
    bool notify = false;
};

struct MenuBar {
    HWND window = nullptr;
    HWND parent = nullptr;
    HMENU menu = nullptr; // destroyed with the bar
    SoftKeys keys;
    std::unordered_map<UINT, KeyOverride> overrides;
    int openKey = -1; // the key whose popup is open
};

// Makes a bar for `parent`, which takes `menu` (may be null). Null when the window cannot
// be made; the menu is then destroyed.
HWND CreateMenuBar(HWND parent, const SoftKeys& keys, HMENU menu);
MenuBar* FindMenuBar(HWND window);
// The bar shown now, or null.
MenuBar* VisibleMenuBar();

} // namespace platform::shelllib
