/*
 * Runs one popup at a time from measuring to its outcome. TrackPopup keeps the PopupState on its
 * own stack and publishes it through openPopup while the modal loop runs. The window procedure
 * reaches it there and reports the result through Finish, which the loop's test then sees. Keys
 * from elsewhere are posted to the popup's window by PopupTakesKey.
 */
#include "platform/menu/PopupMenu.h"

#include "platform/display/Screen.h"
#include "platform/gdi/Gdi.h"
#include "platform/menu/ModalLoop.h"
#include "platform/menu/PopupState.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::menu {

namespace {

PopupState* openPopup = nullptr;

PopupLayout Measure(const Menu& menu) {
    HDC dc = CreateCompatibleDC(nullptr);
    // The font must be the one Paint selects, or the measured widths would not fit the drawn
    // captions.
    SelectObject(dc, PopupFont());
    PopupLayout layout = MeasurePopup(menu, dc, display::kScreenWidth);
    DeleteDC(dc);
    return layout;
}

// The popup stands on the soft-key bar, at the edge of its soft key.
RECT Placement(const PopupLayout& layout, PopupSide side) {
    int bottom = display::kScreenHeight - display::kSoftKeyBarHeight;
    // A popup taller than the room above the bar starts at the top of the screen and is cut off at
    // the bar.
    int top = std::max(0, bottom - static_cast<int>(layout.size.cy));
    int left = side == PopupSide::Left ? 0 : display::kScreenWidth - layout.size.cx;
    return RECT{left, top, left + layout.size.cx, bottom};
}

HWND CreatePopupWindow(const RECT& rect) {
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, PopupClass(), nullptr,
                           WS_POPUP | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

const Menu* PopupState::LiveMenu() {
    Menu* found = FindMenu(menu);
    // The layout is indexed by item number, so a changed item count would pair rows with the wrong
    // items or run past the end.
    if (found == nullptr || found->items.size() != layout.rows.size()) {
        Finish(PopupOutcome{});
        return nullptr;
    }
    return found;
}

void PopupState::Finish(const PopupOutcome& result) {
    // The first result stands; later calls, such as one caused by losing the capture, change
    // nothing.
    if (!done) {
        outcome = result;
        done = true;
    }
}

void PopupState::Choose(int item) {
    const Menu* live = LiveMenu();
    // A negative item means no highlight or a digit beyond the last item, and the popup stays
    // open.
    if (live == nullptr || item < 0) {
        return;
    }
    const MenuItem& chosen = live->items[static_cast<std::size_t>(item)];
    if (chosen.IsEnabled() && !chosen.IsSeparator() && chosen.submenu == nullptr) {
        Finish(PopupOutcome{PopupOutcome::Kind::Chosen, chosen.id, 0});
    }
}

void PopupState::Highlight(int item) {
    if (item == highlight) {
        return;
    }
    // Both the old and the new row need repainting; -1 on either side stands for no row and is
    // passed over.
    for (int changed : {highlight, item}) {
        if (changed >= 0) {
            RECT row = layout.RowRect(changed);
            InvalidateRect(window, &row, FALSE);
        }
    }
    highlight = item;
}

PopupState* OpenPopup() {
    return openPopup;
}

PopupOutcome TrackPopup(HMENU menu, HWND owner, const PopupOptions& options) {
    const Menu* shown = FindMenu(menu);
    // A second popup while one is open is refused and reported as Cancelled, the default outcome.
    if (shown == nullptr || openPopup != nullptr) {
        return PopupOutcome{};
    }
    PopupState state;
    state.menu = menu;
    state.owner = owner;
    state.options = options;
    state.layout = Measure(*shown);
    state.highlight = FirstItem(*shown);
    state.window = CreatePopupWindow(Placement(state.layout, options.side));
    if (state.window == nullptr) {
        return PopupOutcome{};
    }
    // Published only once the window exists, so messages sent during its creation do not find a
    // half-filled state.
    openPopup = &state;
    // With the capture, pen messages from outside the popup reach its window too, which is how a
    // tap beside it can close it.
    SetCapture(state.window);
    bool ended = RunModalLoop([&] {
        // If the window or the owner goes away without a Finish, the outcome keeps its default,
        // Cancelled.
        return state.done || !IsWindow(state.window) || (owner != nullptr && !IsWindow(owner));
    });
    if (!ended) {
        state.Finish(PopupOutcome{PopupOutcome::Kind::Quit, 0, 0});
    }
    // Cleared before the capture is released and the window destroyed, so messages from those
    // steps no longer reach the state. It also must not outlive this function, since it points to
    // a local.
    openPopup = nullptr;
    // Another window may have taken the capture meanwhile, and then it keeps it.
    if (GetCapture() == state.window) {
        ReleaseCapture();
    }
    DestroyWindow(state.window);
    return state.outcome;
}

bool PopupTakesKey(UINT key, bool down) {
    if (openPopup == nullptr) {
        return false;
    }
    // Posting sends the key through the modal loop, which wakes GetMessageW and tests for the end
    // afterwards. The key counts as taken even if the popup has no use for it.
    PostMessageW(openPopup->window, down ? WM_KEYDOWN : WM_KEYUP, key, 0);
    return true;
}

std::vector<PopupItemState> OpenPopupItems() {
    std::vector<PopupItemState> items;
    Menu* menu = openPopup == nullptr ? nullptr : FindMenu(openPopup->menu);
    if (menu == nullptr) {
        return items;
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        items.push_back(PopupItemState{item.text, item.IsSeparator(), item.IsEnabled(),
                                       item.IsChecked(),
                                       static_cast<int>(i) == openPopup->highlight});
    }
    return items;
}

HWND OpenPopupWindow() {
    return openPopup == nullptr ? nullptr : openPopup->window;
}

} // namespace platform::menu
