/*
 * Keeps the list of menu bars and the hidden window that stands for each. CreateMenuBar makes the
 * window first and lists the bar afterwards; from then on messages to the window find their bar
 * through FindMenuBar and read or change its keys and overrides. WM_DESTROY takes the bar off the
 * list and destroys its menu. The soft-key bar is told when a bar is added or removed and when a
 * key's enabled state changes.
 */
#include "platform/shelllib/MenuBar.h"

#include "platform/kernel/LastError.h"
#include "platform/menu/ClassRegistration.h"
#include "platform/menu/Menu.h"
#include "platform/shelllib/ShellLib.h"
#include "platform/shelllib/SoftKeyBar.h"
#include "platform/shelllib/TopLevel.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform::shelllib {

namespace {

constexpr const char16_t* kClassName = u"MenuBar";

std::vector<std::unique_ptr<MenuBar>>& Bars() {
    // In order of creation, newest last, which VisibleMenuBar relies on. Each bar is held by
    // pointer, so its address stays the same while the list grows or shrinks, until Forget drops
    // the bar.
    static std::vector<std::unique_ptr<MenuBar>> bars;
    return bars;
}

// Gives 0 both for an unknown command and for a key without a popup.
LRESULT SubMenuOf(const MenuBar& bar, UINT command) {
    for (const SoftKey& key : bar.keys) {
        if (key.present && key.command == command) {
            return reinterpret_cast<LRESULT>(key.popup);
        }
    }
    return 0;
}

// TRUE means that the command was found, even when its state was already the wanted one; only a
// real change is announced.
BOOL EnableKey(MenuBar& bar, UINT command, bool enabled) {
    for (SoftKey& key : bar.keys) {
        if (key.present && key.command == command) {
            if (key.enabled != enabled) {
                key.enabled = enabled;
                SoftKeysChanged();
            }
            return TRUE;
        }
    }
    return FALSE;
}

// The low word selects which settings to touch and the high word gives their new values. With both
// bits in the mask but only SHMBOF_NOTIFY in the values, notify is set and noDefault is cleared; a
// bit outside the mask leaves its setting alone.
void Override(MenuBar& bar, UINT key, LPARAM flags) {
    WORD mask = LOWORD(flags);
    WORD values = HIWORD(flags);
    KeyOverride& entry = bar.overrides[key];
    if ((mask & SHMBOF_NODEFAULT) != 0) {
        entry.noDefault = (values & SHMBOF_NODEFAULT) != 0;
    }
    if ((mask & SHMBOF_NOTIFY) != 0) {
        entry.notify = (values & SHMBOF_NOTIFY) != 0;
    }
}

void Forget(HWND window) {
    auto& bars = Bars();
    auto found = std::find_if(bars.begin(), bars.end(),
                              [&](const auto& bar) { return bar->window == window; });
    if (found != bars.end()) {
        // The bar leaves the list before its menu is destroyed and the change is announced, so no
        // lookup made from there on can find it.
        std::unique_ptr<MenuBar> bar = std::move(*found);
        bars.erase(found);
        if (bar->menu != nullptr) {
            DestroyMenu(bar->menu);
        }
        SoftKeysChanged();
    }
}

LRESULT CALLBACK MenuBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null while CreateWindowExW is still running, since the bar is listed only after it returns,
    // and again once WM_DESTROY has been handled.
    MenuBar* bar = FindMenuBar(window);
    switch (message) {
    case SHCMBM_GETSUBMENU:
        return bar == nullptr ? 0 : SubMenuOf(*bar, static_cast<UINT>(lParam));
    case SHCMBM_OVERRIDEKEY:
        if (bar == nullptr) {
            return FALSE;
        }
        Override(*bar, static_cast<UINT>(wParam), lParam);
        return TRUE;
    case TB_ENABLEBUTTON:
        return bar == nullptr ? FALSE
                              : EnableKey(*bar, static_cast<UINT>(wParam), LOWORD(lParam) != 0);
    case WM_DESTROY:
        Forget(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LPCWSTR MenuBarClass() {
    return platform::menu::RegisteredClass(kClassName, MenuBarProc);
}

} // namespace

HWND CreateMenuBar(HWND parent, const SoftKeys& keys, HMENU menu) {
    // Owned by its parent's top-level window, so it goes when that window goes.
    HWND window = CreateWindowExW(WS_EX_NOACTIVATE, MenuBarClass(), nullptr, WS_POPUP, 0, 0, 0, 0,
                                  TopLevelOf(parent), nullptr, nullptr, nullptr);
    if (window == nullptr) {
        if (menu != nullptr) {
            DestroyMenu(menu);
        }
        return nullptr;
    }
    auto bar = std::make_unique<MenuBar>();
    bar->window = window;
    bar->parent = parent;
    bar->menu = menu;
    bar->keys = keys;
    Bars().push_back(std::move(bar));
    SoftKeysAdded();
    return window;
}

MenuBar* FindMenuBar(HWND window) {
    for (const auto& bar : Bars()) {
        if (bar->window == window) {
            return bar.get();
        }
    }
    return nullptr;
}

MenuBar* VisibleMenuBar() {
    HWND foreground = GetForegroundWindow();
    if (foreground == nullptr) {
        return nullptr;
    }
    const auto& bars = Bars();
    // Walks from the newest bar back; a bar whose parent window is gone is passed over.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        if (IsWindow((*it)->parent) && TopLevelOf((*it)->parent) == foreground) {
            return it->get();
        }
    }
    return nullptr;
}

} // namespace platform::shelllib
