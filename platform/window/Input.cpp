#include "platform/window/Input.h"

#include "platform/clock/Clock.h"
#include "platform/display/Screen.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Dispatch.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/ShellHooks.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>
#include <cstdlib>

namespace platform::window {

namespace {

using display::InputEvent;

constexpr ULONGLONG kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 4;

// lParam of key messages: repeat count 1, the previous state in bit 30, release in bit 31.
constexpr LPARAM kKeyDownFlags = 1;
constexpr LPARAM kKeyRepeatFlags = 0x40000001;
constexpr LPARAM kKeyUpFlags = 0xC0000001;

struct PenState {
    HWND lastDownWindow = nullptr;
    ULONGLONG lastDownTime = 0;
    POINT lastDownPoint{0, 0};
    bool down = false;
};

PenState& Pen() {
    static PenState pen;
    return pen;
}

void Queue(HWND window, UINT message, WPARAM wParam, LPARAM lParam, POINT point) {
    Post(window, message, wParam, lParam);
    Manager().posted.back().pt = point;
}

Window* KeyTarget() {
    WindowManager& manager = Manager();
    return manager.focus != nullptr ? manager.focus : manager.active;
}

bool EditsText(Window* target) {
    return target != nullptr && (Send(*target, WM_GETDLGCODE, VK_BACK, 0) & DLGC_WANTCHARS) != 0;
}

// The input poll asks several times a frame; the focus's answer is kept while the same window
// keeps the focus with the same procedure, as a control's answer depends on nothing else.
bool FocusEditsText() {
    WindowManager& manager = Manager();
    Window* focus = manager.focus;
    if (focus == nullptr) {
        return false;
    }
    WindowManager::TextFocus& known = manager.textFocus;
    if (known.window != focus->handle || known.procedure != focus->procedure) {
        known = WindowManager::TextFocus{focus->handle, focus->procedure, EditsText(focus)};
    }
    return known.edits;
}

// The desktop's Backspace is the handheld's Back key, unless the focus edits text.
UINT HandheldKey(UINT key, Window* target) {
    if (key != VK_BACK) {
        return key;
    }
    return EditsText(target) ? VK_BACK : VK_ESCAPE;
}

// Records whether the key is down; true when it already was (a repeat).
bool NoteKeyState(UINT key, bool down) {
    bool repeated = Manager().keysDown.test(key & 0xFF);
    Manager().keysDown.set(key & 0xFF, down);
    return repeated;
}

void QueueKey(Window* target, UINT key, bool down, bool repeated) {
    if (target != nullptr) {
        LPARAM flags = !down ? kKeyUpFlags : (repeated ? kKeyRepeatFlags : kKeyDownFlags);
        Queue(target->handle, down ? WM_KEYDOWN : WM_KEYUP, key, flags, {});
    }
}

const HotKey* FindHotKey(UINT key) {
    const auto& hotKeys = Manager().hotKeys;
    auto found = std::find_if(hotKeys.begin(), hotKeys.end(),
                              [&](const HotKey& hotKey) { return hotKey.key == key; });
    return found == hotKeys.end() ? nullptr : &*found;
}

// The desktop's Escape cancels whatever has the focus: an open menu closes as the Back key
// would close it; otherwise the focus gets a plain Escape, which a dialog takes as its
// Cancel. It never is the Back key, so the main screen, which has no Cancel, ignores it.
void CancelMessage(bool down) {
    if (OfferKeyToShell(VK_DESKTOP_ESCAPE, down)) {
        return;
    }
    bool repeated = NoteKeyState(VK_ESCAPE, down);
    if (down) {
        Manager().keyCharacters[VK_ESCAPE] = 0;
    }
    QueueKey(KeyTarget(), VK_ESCAPE, down, repeated);
}

void KeyMessage(const InputEvent& event, bool down) {
    if (event.key == VK_DESKTOP_ESCAPE) {
        CancelMessage(down);
        return;
    }
    Window* target = KeyTarget();
    UINT key = HandheldKey(event.key, target);
    bool repeated = NoteKeyState(key, down);
    if (down) {
        Manager().keyCharacters[key & 0xFF] = key == event.key ? event.character : 0;
    }
    if (OfferKeyToShell(key, down)) {
        return;
    }
    if (const HotKey* hotKey = FindHotKey(key)) {
        if (down || (hotKey->modifiers & MOD_KEYUP) != 0) {
            UINT modifiers = (hotKey->modifiers & ~MOD_KEYUP) | (down ? 0 : MOD_KEYUP);
            Queue(hotKey->window, WM_HOTKEY, hotKey->id, MAKELPARAM(modifiers, key), {});
        }
        return;
    }
    QueueKey(target, key, down, repeated);
}

bool IsDoubleClick(HWND window, POINT point, ULONGLONG now) {
    const PenState& pen = Pen();
    Window* target = Manager().Find(window);
    bool classWants = target != nullptr && target->windowClass != nullptr &&
                      (target->windowClass->description.style & CS_DBLCLKS) != 0;
    return classWants && pen.lastDownWindow == window &&
           now - pen.lastDownTime <= kDoubleClickTime &&
           std::abs(point.x - pen.lastDownPoint.x) <= kDoubleClickDistance &&
           std::abs(point.y - pen.lastDownPoint.y) <= kDoubleClickDistance;
}

void ActivateUnderPen(HWND window) {
    Window* target = Manager().Find(window);
    Window* topLevel = target == nullptr ? nullptr : target->TopLevel();
    if (topLevel != nullptr && topLevel != Manager().active &&
        (topLevel->exStyle & WS_EX_NOACTIVATE) == 0) {
        SetActiveWindow(topLevel->handle);
    }
}

POINT PointOnScreen(POINT point) {
    return POINT{std::clamp<LONG>(point.x, 0, display::kScreenWidth - 1),
                 std::clamp<LONG>(point.y, 0, display::kScreenHeight - 1)};
}

bool InClientArea(const Window& window, POINT screen) {
    POINT origin = window.ScreenOrigin();
    return screen.x >= origin.x && screen.y >= origin.y &&
           screen.x < gdi::AddCoordinates(origin.x, window.ClientWidth()) &&
           screen.y < gdi::AddCoordinates(origin.y, window.ClientHeight());
}

// A scroll bar that follows the pen gets it; else true when the pen is on a window's frame
// (and then a scroll bar there may start following it).
bool PenOnFrame(const InputEvent& event, Window* target) {
    if (FollowingPen()) {
        if (event.kind == InputEvent::Kind::PenMove) {
            PenMovedOnBar(event.point);
        } else if (event.kind == InputEvent::Kind::PenUp) {
            PenUpOnBar(event.point);
        }
        return true;
    }
    if (target == nullptr || InClientArea(*target, event.point)) {
        return false;
    }
    if (event.kind == InputEvent::Kind::PenDown) {
        ActivateUnderPen(target->handle);
        POINT origin = target->FrameOrigin();
        PenDownOnFrame(*target, POINT{event.point.x - origin.x, event.point.y - origin.y});
    }
    return true;
}

void PenMessage(const InputEvent& event) {
    HWND window = GetCapture();
    if (window == nullptr || FollowingPen()) {
        window = WindowFromPoint(event.point);
        Window* target = Manager().Find(window);
        if (target == nullptr || !target->IsEnabled() || target == &Manager().Desktop()) {
            target = nullptr;
        }
        if (PenOnFrame(event, target) || target == nullptr) {
            return;
        }
    }
    POINT client = event.point;
    ScreenToClient(window, &client);
    LPARAM position = MAKELPARAM(client.x, client.y);
    PenState& pen = Pen();
    switch (event.kind) {
    case InputEvent::Kind::PenDown: {
        ActivateUnderPen(window);
        ULONGLONG now = GetTickCount64();
        bool doubleClick = IsDoubleClick(window, event.point, now);
        Queue(window, doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, position,
              event.point);
        pen = PenState{doubleClick ? nullptr : window, now, event.point, true};
        break;
    }
    case InputEvent::Kind::PenMove:
        Queue(window, WM_MOUSEMOVE, pen.down ? MK_LBUTTON : 0, position, event.point);
        break;
    default:
        pen.down = false;
        Queue(window, WM_LBUTTONUP, 0, position, event.point);
        break;
    }
}

WCHAR DefaultCharacter(UINT key) {
    if ((key >= '0' && key <= '9') || key == VK_SPACE) {
        return static_cast<WCHAR>(key);
    }
    if (key >= 'A' && key <= 'Z') {
        return static_cast<WCHAR>(key - 'A' + 'a');
    }
    switch (key) {
    case VK_RETURN:
        return u'\r';
    case VK_BACK:
        return 0x08;
    case VK_TAB:
        return u'\t';
    case VK_ESCAPE:
        return 0x1B;
    default:
        return 0;
    }
}

} // namespace

bool PullInput() {
    // What the keyboard layout types (accents, dead keys, compose) reaches a focus that
    // edits text; elsewhere the keys go on typing their plain characters.
    display::Current().AcceptText(FocusEditsText());
    std::optional<InputEvent> event = display::Current().NextInput();
    if (!event) {
        return false;
    }
    // The pen never leaves the screen, whatever the screen reports (a drag that went past the
    // window's edge, a scripted tap far outside), so no pen position can overflow on its way
    // through the windows' coordinates.
    event->point = PointOnScreen(event->point);
    switch (event->kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        KeyMessage(*event, event->kind == InputEvent::Kind::KeyDown);
        break;
    case InputEvent::Kind::Character:
        if (Window* target = KeyTarget()) {
            Queue(target->handle, WM_CHAR, event->character, kKeyDownFlags, {});
        }
        break;
    case InputEvent::Kind::PenDown:
    case InputEvent::Kind::PenMove:
    case InputEvent::Kind::PenUp:
        PenMessage(*event);
        break;
    case InputEvent::Kind::Quit:
        PostQuitMessage(0);
        break;
    }
    return true;
}

WCHAR CharacterOfKey(UINT key) {
    WCHAR typed = Manager().keyCharacters[key & 0xFF];
    if (typed == InputEvent::kTypedApart) {
        return 0;
    }
    return typed != 0 ? typed : DefaultCharacter(key);
}

} // namespace platform::window

BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr || msg->message != WM_KEYDOWN) {
        return FALSE;
    }
    WCHAR character = platform::window::CharacterOfKey(static_cast<UINT>(msg->wParam));
    if (character == 0) {
        return FALSE;
    }
    // The character goes before anything already queued, so it arrives before the key's
    // release.
    auto& posted = platform::window::Manager().posted;
    posted.push_front(MSG{msg->hwnd, WM_CHAR, character, msg->lParam, msg->time, msg->pt});
    return TRUE;
}

SHORT GetKeyState(int key) {
    bool down = key >= 0 && key < 256 && platform::window::Manager().keysDown.test(key);
    return down ? static_cast<SHORT>(0x8000) : 0;
}

BOOL RegisterHotKey(HWND window, int id, UINT modifiers, UINT key) {
    auto& hotKeys = platform::window::Manager().hotKeys;
    bool taken = std::any_of(hotKeys.begin(), hotKeys.end(), [&](const auto& hotKey) {
        return hotKey.key == key || (hotKey.window == window && hotKey.id == id);
    });
    if ((window != nullptr && platform::window::Lookup(window) == nullptr)) {
        return FALSE;
    }
    if (taken) {
        SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
        return FALSE;
    }
    hotKeys.push_back(platform::window::HotKey{window, id, modifiers, key});
    return TRUE;
}

BOOL UnregisterHotKey(HWND window, int id) {
    return std::erase_if(platform::window::Manager().hotKeys, [&](const auto& hotKey) {
               return hotKey.window == window && hotKey.id == id;
           }) > 0;
}
