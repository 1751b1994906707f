/*
 * Takes two keys from a window by replacing its window procedure, and gives them back later. A map
 * keyed by the buddy holds the previous procedure, the keys and the handler, and BuddyProcedure
 * consults it for each message.
 */
#include "platform/controls/BuddyKeys.h"

#include <algorithm>
#include <unordered_map>

namespace platform::controls {

namespace {

struct Subclass {
    HWND upDown = nullptr; // null once released
    WNDPROC previous = nullptr;
    UINT firstKey = 0;
    UINT secondKey = 0;
    BuddyKeyHandler handler = nullptr;
};

std::unordered_map<HWND, Subclass>& Subclasses() {
    static std::unordered_map<HWND, Subclass> subclasses;
    return subclasses;
}

LRESULT CALLBACK BuddyProcedure(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = Subclasses().find(buddy);
    if (found == Subclasses().end()) {
        return DefWindowProcW(buddy, message, wParam, lParam);
    }
    // A copy, because the handler or the erase below may remove the entry while previous is still
    // needed.
    Subclass subclass = found->second;
    bool stepKey = message == WM_KEYDOWN && subclass.upDown != nullptr &&
                   (wParam == subclass.firstKey || wParam == subclass.secondKey);
    if (stepKey) {
        subclass.handler(subclass.upDown, static_cast<UINT>(wParam));
        return 0;
    }
    if (message == WM_NCDESTROY) {
        Subclasses().erase(found);
    }
    return CallWindowProcW(subclass.previous, buddy, message, wParam, lParam);
}

} // namespace

void TakeBuddyKeys(HWND upDown, HWND buddy, UINT firstKey, UINT secondKey,
                   BuddyKeyHandler handler) {
    auto found = Subclasses().find(buddy);
    if (found != Subclasses().end()) {
        // The stored procedure is kept: reading it from the window again could yield
        // BuddyProcedure, which would then call itself without end.
        found->second = Subclass{upDown, found->second.previous, firstKey, secondKey, handler};
        return;
    }
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(buddy, GWLP_WNDPROC));
    // The entry comes before the swap; without it a message would go to DefWindowProcW and miss
    // the buddy's own procedure.
    Subclasses()[buddy] = Subclass{upDown, previous, firstKey, secondKey, handler};
    SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BuddyProcedure));
}

void ReleaseBuddyKeys(HWND upDown) {
    auto& subclasses = Subclasses();
    auto found = std::find_if(subclasses.begin(), subclasses.end(),
                              [&](const auto& entry) { return entry.second.upDown == upDown; });
    if (found == subclasses.end()) {
        return;
    }
    HWND buddy = found->first;
    auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(buddy, GWLP_WNDPROC));
    if (current == BuddyProcedure) {
        SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
        subclasses.erase(found);
    } else {
        // A later subclass may still call BuddyProcedure, which needs previous from this entry.
        found->second.upDown = nullptr;
    }
}

} // namespace platform::controls
