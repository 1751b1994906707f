// The screen at the bottom of the platform: the handheld's 176 x 220 pixels, the input that
// reaches them (keys and the pen) and the waiting for that input. The window manager paints
// into Pixels() and presents what it painted; nothing else reads the input.
#pragma once

#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

#include <optional>

namespace platform::display {

constexpr int kScreenWidth = 176;
constexpr int kScreenHeight = 220;
// The status bar (top) shows the caption of the foreground window; the soft-key bar
// (bottom) belongs to the menu-bar window of the shell library. The rest is the work area.
constexpr int kStatusBarHeight = 20;
constexpr int kSoftKeyBarHeight = 20;
constexpr RECT kWorkArea{0, kStatusBarHeight, kScreenWidth, kScreenHeight - kSoftKeyBarHeight};
constexpr RECT kSoftKeyBarArea{0, kScreenHeight - kSoftKeyBarHeight, kScreenWidth, kScreenHeight};

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, Character, PenDown, PenMove, PenUp, Quit };
    Kind kind = Kind::Quit;
    // A key whose text comes apart from it, as Character events of its own.
    static constexpr WCHAR kTypedApart = 0xFFFF;

    UINT key = 0; // virtual-key code of key events
    // What a key types (0: the key's usual character; kTypedApart: nothing), or the
    // character of Character.
    WCHAR character = 0;
    POINT point{0, 0}; // screen pixel of pen events
};

enum class WaitResult {
    Woken, // input arrived, the deadline passed, or a hook did something
    Stuck, // nothing can ever arrive: no input source and nothing to wait for
};

class Screen {
public:
    Screen();
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    gdi::Surface& Pixels() { return pixels_; }
    // Shows the changed part of Pixels() to the user.
    virtual void Present(const gdi::Region& changed) = 0;
    // The next input event without waiting.
    virtual std::optional<InputEvent> NextInput() = 0;
    // Waits until input is available or, when given, until the tick counter reaches deadline.
    virtual WaitResult Wait(std::optional<ULONGLONG> deadline) = 0;
    // The program steps aside for the desktop's other programs (the Back key), or comes
    // back in front of them (a second start of the program). A screen that shares no
    // desktop has nothing to do.
    virtual void SendToBackground() {}
    virtual void BringToForeground() {}
    // Whether the focus edits text. While it does, a screen with a keyboard layout of its
    // own reports what the layout types as Character events (each UTF-16 unit), and the
    // keys that typed it as kTypedApart.
    virtual void AcceptText(bool) {}
    // Safe from any thread: ends a Wait that is under way, or the next one, if the screen's
    // wait can be ended (a screen whose waits all end by themselves needs nothing).
    virtual void Wake() {}
    // Plays the system's short tone; a screen without sound has nothing to do.
    virtual void Beep() {}
    // Whether programs asked to open a file really run; a test screen may only record them.
    virtual bool RunsPrograms() const { return true; }

private:
    gdi::Surface pixels_;
};

// The screen of the process. Without one installed, a headless screen serves.
void Install(Screen* screen);
Screen& Current();
// From any thread: wakes the installed screen (see Screen::Wake); nothing when none is.
void WakeCurrent();

} // namespace platform::display
