// SHCreateMenuBar: a bar from a menu-bar resource, its captions from the same module.
#include "platform/kernel/LastError.h"
#include "platform/menu/Menu.h"
#include "platform/module/MenuBarTemplate.h"
#include "platform/module/Module.h"
#include "platform/shelllib/MenuBar.h"
#include "platform/shelllib/ShellLib.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace {

using platform::module::MenuBarButton;
using platform::shelllib::SoftKey;
using platform::shelllib::SoftKeys;

// The size the handheld's callers give.
constexpr DWORD kHandheldInfoSize = 36;
constexpr WORD TBSTATE_ENABLED = 0x04;
constexpr int kCaptionCapacity = 128;

std::u16string Caption(HINSTANCE module, WORD stringId) {
    WCHAR text[kCaptionCapacity];
    int length = LoadStringW(module, stringId, text, kCaptionCapacity);
    // A string that cannot be loaded gives length 0 and so an empty caption; the clamp keeps a
    // negative length from turning into a huge size.
    return std::u16string(text, static_cast<std::size_t>(std::max(length, 0)));
}

SoftKey KeyOf(const MenuBarButton& button, HINSTANCE module, HMENU menu) {
    SoftKey key;
    key.present = true;
    key.enabled = (button.state & TBSTATE_ENABLED) != 0;
    key.text = Caption(module, button.stringId);
    key.command = button.command;
    // A popup the menu lacks leaves the key sending its command.
    key.popup = button.HasPopup() && menu != nullptr ? GetSubMenu(menu, button.popup) : nullptr;
    return key;
}

} // namespace

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
    if (info == nullptr ||
        (info->cbSize != kHandheldInfoSize && info->cbSize != sizeof(SHMENUBARINFO)) ||
        !IsWindow(info->hwndParent) || info->nToolBarId > 0xFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Cleared before anything is loaded, so a caller that gets FALSE from a later step finds null
    // here and not an old handle.
    info->hwndMB = nullptr;
    HINSTANCE module = info->hInstRes;
    // The cast loses nothing, as ids above 0xFFFF were refused above.
    auto bar = platform::module::LoadMenuBarTemplate(module, static_cast<WORD>(info->nToolBarId));
    if (!bar) {
        return FALSE;
    }
    HMENU menu = nullptr;
    if (bar->menuId != 0) {
        menu = LoadMenuW(module, MAKEINTRESOURCEW(bar->menuId));
        if (menu == nullptr) {
            return FALSE;
        }
    }
    SoftKeys keys;
    // Buttons after the second are ignored; with a single button the right key keeps its default
    // of not present.
    std::size_t count = std::min(keys.size(), bar->buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = KeyOf(bar->buttons[i], module, menu);
    }
    // The menu passes to the bar here, even on failure: CreateMenuBar destroys it when the window
    // cannot be made, so it must not be destroyed again in this function.
    info->hwndMB = platform::shelllib::CreateMenuBar(info->hwndParent, keys, menu);
    return info->hwndMB != nullptr ? TRUE : FALSE;
}
