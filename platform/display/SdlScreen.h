// The screen as a window on the desktop, through SDL2: the handheld's pixels drawn at the
// largest whole scale that fits the window, centred on the dark panel colour, without
// smoothing, into the window's own surface (no renderer; the framebuffer is not
// accelerated, so X11 shared memory carries it) and updated only where something was
// painted. Keyboard and mouse stand in for the handheld's keys and pen; the mouse maps
// through the same scale and offset.
//
// Keys: F1 and F2 are the soft keys, Enter the action key; Backspace arrives as VK_BACK and
// the window manager makes it the Back key unless the focus edits text; Escape arrives as
// VK_DESKTOP_ESCAPE, "cancel". F11 toggles full screen here and reaches nobody else. Digits
// (also on the keypad), letters, arrows, F8 and F9 are themselves. While the focus edits
// text, what the keyboard layout types comes from SDL's text input.
#pragma once

#include "platform/display/ConnectionWait.h"
#include "platform/display/Screen.h"
#include "platform/display/SdlTone.h"
#include "platform/display/WindowFit.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace platform::display {

class SdlScreen : public Screen {
public:
    // Why a window could not be opened.
    enum class Failure {
        NoDisplay, // no real video driver could reach a display
        NoWindow,  // a display, but no window on it
    };
    // Which video drivers serve: the real ones only, or also SDL's fall-back ones (for tests
    // that need no display).
    enum class Drivers { Real, Any };

    // What the program does where the window it started to open cannot be opened after all:
    // says why and ends.
    using OpenFailed = std::function<void(const std::string& error, Failure failure)>;

    // Opens the window with the title and the program's icon; nullptr (with the reason in
    // `error` and its kind in `failure`) when SDL cannot.
    static std::unique_ptr<SdlScreen> Open(const std::string& title, Drivers drivers,
                                           std::string& error, Failure& failure);
    // Starts opening the window on a thread of its own, so that the program's own start goes
    // on meanwhile (SDL's start is half of the time to the first frame). The screen waits
    // for the window where it first needs it (the first frame, a wait for input, a beep, the
    // desktop) and calls `failed` there when there is none; until then it takes what is
    // drawn and an edit's focus, and has no input. nullptr (with the reason) when no display
    // is named at all.
    static std::unique_ptr<SdlScreen> StartOpening(const std::string& title, Drivers drivers,
                                                   OpenFailed failed, std::string& error,
                                                   Failure& failure);
    ~SdlScreen() override;

    void Present(const gdi::Region& changed) override;
    std::optional<InputEvent> NextInput() override;
    // Sleeps until input arrives, Wake is called or the deadline of the tick counter passes:
    // on the X server's connection where there is one, else in SDL.
    WaitResult Wait(std::optional<ULONGLONG> deadline) override;
    // Minimises the window; coming forward restores and raises it.
    void SendToBackground() override;
    void BringToForeground() override;
    void AcceptText(bool accept) override;
    // Ends the sleep on the connection, or pushes an event of no meaning into SDL's wait.
    void Wake() override;
    // A short tone on the default audio device, after those still playing.
    void Beep() override;

    const Fit& Placement();
    // The colour (0x00RRGGBB) of a pixel of the window, for checking what was presented.
    std::uint32_t WindowPixel(int x, int y);

private:
    struct Opening;

    SdlScreen(std::unique_ptr<Opening> opening, OpenFailed failed);
    // Waits for the window being opened; false, with the reason, when there is none.
    bool FinishOpening(std::string& error, Failure& failure);
    // Whether the window is open, waiting for it first; `failed_` is told when it is not.
    bool Ready();
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateKey(const SDL_Event& event);
    std::optional<InputEvent> TranslatePen(InputEvent::Kind kind, int x, int y);
    void QueueText(const char* utf8);
    void PumpIfBusy();
    void Pump();
    void Sleep(int timeoutMs);
    void Refit();
    void Dress();
    void FillMargin(SDL_Surface& surface) const;
    void Draw(SDL_Surface& surface, const gdi::Region& changed);

    std::unique_ptr<Opening> opening_; // the window on its way, until the screen waits for it
    OpenFailed failed_;
    SDL_Window* window_ = nullptr;
    std::atomic<bool> opened_{false};  // whether SDL serves, for wake-ups from other threads
    std::atomic<bool> wakeDue_{false}; // a wake-up that came while the window was opening
    Fit fit_;
    bool wholeWindowDue_ = false; // the next Present shows the whole window
    bool dressDue_ = false;       // the least size and the icon wait for the first push
    bool penDown_ = false;
    bool acceptsText_ = false;
    std::deque<InputEvent> typed_;               // characters of text input not yet taken
    std::uint32_t lastPump_ = 0;                 // SDL's milliseconds when events were last read
    std::uint32_t lastSdlPump_ = 0;              // and when SDL last pumped them
    std::unique_ptr<ConnectionWait> connection_; // null: SDL's own wait serves
    std::vector<SDL_Rect> drawn_;                // kept, so that a present allocates nothing
    SdlTone tone_;
};

} // namespace platform::display
