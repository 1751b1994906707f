/*
 * Offers the window-class calls of the Windows API on top of the manager's class table. The table
 * finds, checks and stores the classes, while these functions turn its null results into a last
 * error and a failure value. The instance arguments are ignored, so the classes form one set for
 * the whole program.
 */
#include "platform/kernel/LastError.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>

using platform::window::Manager;

namespace {

// Searches the window and everything below it, comparing entries by address and not by name.
bool ClassInUse(const platform::window::Window& window, const platform::window::ClassEntry* entry) {
    return window.windowClass.get() == entry ||
           std::any_of(window.children.begin(), window.children.end(),
                       [&](const auto* child) { return ClassInUse(*child, entry); });
}

} // namespace

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
    if (windowClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Register refuses a duplicate too, but with the same null as any other bad description;
    // asking first gives it its own error. An integer name is kept out of Find, which would take
    // it for an atom.
    if (windowClass->lpszClassName != nullptr && !IS_INTRESOURCE(windowClass->lpszClassName) &&
        Manager().classes.Find(windowClass->lpszClassName) != nullptr) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto entry = Manager().classes.Register(*windowClass);
    if (entry == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return entry->atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    auto entry = Manager().classes.Find(className);
    if (entry == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class still used by a window under the desktop stays registered.
    if (ClassInUse(Manager().Desktop(), entry.get())) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    return Manager().classes.Unregister(className) ? TRUE : FALSE;
}

// The copied structure still points into the table's entry for its name, and for its menu name
// when that is a string, so those pointers last only as long as the entry.
BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, LPWNDCLASSW windowClass) {
    auto entry = Manager().classes.Find(className);
    if (entry == nullptr || windowClass == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *windowClass = entry->description;
    return TRUE;
}

int GetClassNameW(HWND handle, LPWSTR name, int capacity) {
    platform::window::Window* window = platform::window::Lookup(handle);
    if (window == nullptr || name == nullptr || capacity <= 0) {
        return 0;
    }
    const std::u16string& className = window->windowClass->name;
    // One place is kept for the null: with capacity 5, "Button" is cut to "Butt" and 4 is
    // returned.
    std::size_t count = std::min(className.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(className.begin(), count, name);
    name[count] = 0;
    return static_cast<int>(count);
}
