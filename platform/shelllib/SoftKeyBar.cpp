/*
 * Draws and drives the one soft-key window at the bottom of the screen. The window keeps no key
 * data: painting, taps and key presses each ask for the menu bar visible at that moment. Keys
 * arrive through a hook and taps through the window procedure, and both lead to PressSoftKey,
 * which sends a command or runs a popup. SoftKeysAdded must come first, as it makes the window and
 * installs the hooks.
 */
#include "platform/shelllib/SoftKeyBar.h"

#include "platform/display/Screen.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/menu/ClassRegistration.h"
#include "platform/menu/PopupMenu.h"
#include "platform/shelllib/MenuBar.h"
#include "platform/shelllib/ShellFont.h"
#include "platform/window/ShellHooks.h"
#include "platform/window/Window.h"

namespace platform::shelllib {

namespace {

constexpr const char16_t* kClassName = u"SoftKeyBar";
// wParam: the key (0 or 1), lParam: the menu bar.
constexpr UINT WM_PRESSSOFTKEY = WM_USER + 1;
constexpr int kKeyWidth = display::kScreenWidth / 2;

// Null until EnsureSoftKeyBar runs and again after WM_DESTROY, so the next SoftKeysAdded makes a
// new window.
HWND softKeyBar = nullptr;

RECT KeyRect(int key) {
    return RECT{key * kKeyWidth, 0, (key + 1) * kKeyWidth, display::kSoftKeyBarHeight};
}

void PaintKey(HDC dc, const SoftKey& key, const RECT& rect, bool open) {
    // Filled even for an absent key: the window is invalidated without erasing, so this is what
    // removes the old text.
    FillRect(dc, &rect, GetSysColorBrush(open ? COLOR_HIGHLIGHT : COLOR_ACTIVECAPTION));
    if (!key.present) {
        return;
    }
    // Disabled wins over open: such a key has gray text either way.
    int colour = !key.enabled ? COLOR_GRAYTEXT : open ? COLOR_HIGHLIGHTTEXT : COLOR_CAPTIONTEXT;
    SetTextColor(dc, GetSysColor(colour));
    RECT text = rect;
    DrawTextW(dc, key.text.c_str(), static_cast<int>(key.text.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const MenuBar* bar = VisibleMenuBar();
    static const SoftKeys kNoKeys;
    const SoftKeys& keys = bar == nullptr ? kNoKeys : bar->keys;
    HGDIOBJ previous = SelectObject(dc, ShellFont(FontWeight::Bold));
    SetBkMode(dc, TRANSPARENT);
    for (int key = 0; key < 2; ++key) {
        // openKey is -1 while no popup is open, which matches neither key.
        PaintKey(dc, keys[static_cast<std::size_t>(key)], KeyRect(key),
                 bar != nullptr && bar->openKey == key);
    }
    SelectObject(dc, previous);
    EndPaint(window, &paint);
}

LRESULT CALLBACK SoftKeyBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_LBUTTONDOWN:
        if (const MenuBar* bar = VisibleMenuBar()) {
            // The split is at kKeyWidth: a tap at kKeyWidth - 1 is the left key, at kKeyWidth the
            // right one.
            PressSoftKey(bar->window, GET_X_LPARAM(lParam) < kKeyWidth ? 0 : 1);
        }
        return 0;
    case WM_PRESSSOFTKEY:
        // The bar may have gone while this message was queued; PressSoftKey looks it up again and
        // then does nothing.
        PressSoftKey(reinterpret_cast<HWND>(lParam), static_cast<int>(wParam));
        return 0;
    case WM_DESTROY:
        softKeyBar = nullptr;
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LPCWSTR SoftKeyBarClass() {
    return platform::menu::RegisteredClass(kClassName, SoftKeyBarProc);
}

// The Back key, or another key a bar overrode, as its parent asked.
bool Overridden(const MenuBar& bar, UINT key, bool down) {
    auto found = bar.overrides.find(key);
    if (found == bar.overrides.end()) {
        return false;
    }
    if (found->second.notify) {
        PostMessageW(bar.parent, WM_HOTKEY, key, MAKELPARAM(down ? 0 : MOD_KEYUP, key));
    }
    // An override that only notifies posts its message and still reports the key as not taken.
    return found->second.noDefault;
}

// Returns whether the key was taken. The order matters: an open popup comes first, then the bar's
// overrides, then F1 and F2, so a bar can override the soft keys but cannot take a key from an
// open popup.
bool TakeKey(UINT key, bool down) {
    // The desktop's Escape closes an open popup as Back does; anything else is not ours.
    if (key == VK_DESKTOP_ESCAPE) {
        return menu::PopupTakesKey(VK_ESCAPE, down);
    }
    if (menu::PopupTakesKey(key, down)) {
        return true;
    }
    const MenuBar* bar = VisibleMenuBar();
    if (bar == nullptr) {
        return false;
    }
    if (bar->overrides.contains(key)) {
        return Overridden(*bar, key, down);
    }
    if (key != VK_F1 && key != VK_F2) {
        return false;
    }
    // Posted, not called, so the hook returns before a popup starts to run. Only the press acts,
    // but the release is taken as well.
    if (down && softKeyBar != nullptr) {
        PostMessageW(softKeyBar, WM_PRESSSOFTKEY, key == VK_F1 ? 0 : 1,
                     reinterpret_cast<LPARAM>(bar->window));
    }
    return true;
}

void ForegroundChanged() {
    if (softKeyBar != nullptr) {
        InvalidateRect(softKeyBar, nullptr, FALSE);
    }
}

void EnsureSoftKeyBar() {
    if (softKeyBar != nullptr) {
        return;
    }
    window::SetKeyHook(TakeKey);
    window::SetForegroundHook(ForegroundChanged);
    softKeyBar = CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_NOACTIVATE, SoftKeyBarClass(), nullptr, WS_POPUP | WS_VISIBLE, 0,
        display::kScreenHeight - display::kSoftKeyBarHeight, display::kScreenWidth,
        display::kSoftKeyBarHeight, nullptr, nullptr, nullptr, nullptr);
    window::MarkAsDesktopBar(softKeyBar);
}

// Opens a key's popup; Left and Right, or the other soft key, turn to the other key.
void OpenKeyPopup(HWND barWindow, int key) {
    for (;;) {
        // Looked up afresh on each turn, because the bar can be destroyed while a popup is open.
        MenuBar* bar = FindMenuBar(barWindow);
        if (bar == nullptr) {
            return;
        }
        int other = 1 - key;
        const SoftKey& otherKey = bar->keys[static_cast<std::size_t>(other)];
        // The last option says whether there is another popup to turn to: the other key must have
        // one and be enabled.
        menu::PopupOptions options{key == 0 ? menu::PopupSide::Left : menu::PopupSide::Right,
                                   otherKey.popup != nullptr && otherKey.enabled};
        // Copied now, since the bar pointer may no longer be valid once TrackPopup returns.
        HWND parent = bar->parent;
        bar->openKey = key;
        ForegroundChanged();
        menu::PopupOutcome outcome =
            menu::TrackPopup(bar->keys[static_cast<std::size_t>(key)].popup, parent, options);
        // Marks the key closed before the outcome is handled, so the command below does not run
        // with the key still shown as open.
        if (MenuBar* still = FindMenuBar(barWindow)) {
            still->openKey = -1;
            ForegroundChanged();
        }
        switch (outcome.kind) {
        case menu::PopupOutcome::Kind::Chosen:
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(outcome.command, 0), 0);
            return;
        case menu::PopupOutcome::Kind::OtherSide:
            // From key 0 the next turn opens key 1, with the side and the options worked out anew.
            key = other;
            continue;
        case menu::PopupOutcome::Kind::SoftKey:
            // The same soft key again just closes the popup; the other one is pressed as usual,
            // which may open its popup or send its command.
            if (outcome.softKey != key) {
                PressSoftKey(barWindow, outcome.softKey);
            }
            return;
        default:
            return;
        }
    }
}

} // namespace

void SoftKeysAdded() {
    EnsureSoftKeyBar();
    ForegroundChanged();
}

void SoftKeysChanged() {
    ForegroundChanged();
}

void PressSoftKey(HWND barWindow, int key) {
    const MenuBar* bar = FindMenuBar(barWindow);
    // Key numbers arrive through messages and popup outcomes, so the range is checked before it
    // indexes the two keys.
    if (bar == nullptr || key < 0 || key > 1) {
        return;
    }
    const SoftKey& pressed = bar->keys[static_cast<std::size_t>(key)];
    if (!pressed.present || !pressed.enabled) {
        return;
    }
    if (pressed.popup != nullptr) {
        OpenKeyPopup(barWindow, key);
    } else {
        SendMessageW(bar->parent, WM_COMMAND, MAKEWPARAM(pressed.command, 0), 0);
    }
}

} // namespace platform::shelllib
