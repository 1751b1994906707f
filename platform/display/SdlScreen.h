// The screen as a window on the desktop, through SDL2: the handheld's pixels scaled by a
// whole factor without smoothing, drawn into the window's own surface (no renderer; the
// framebuffer is not accelerated, so X11 shared memory carries it) and updated only where
// something was painted. Keyboard and mouse stand in for the handheld's keys and pen.
//
// Keys: F1 and F2 are the soft keys, Enter the action key, Escape the Back key; Backspace
// arrives as VK_BACK and the window manager makes it the Back key unless the focus edits
// text. Digits (also on the keypad), letters, arrows, F8 and F9 are themselves.
#pragma once

#include "platform/display/Screen.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform::display {

class SdlScreen : public Screen {
public:
    // Opens the window with the title and the program's icon; nullptr (with the reason in
    // `error`) when SDL cannot.
    static std::unique_ptr<SdlScreen> Open(const std::string& title, std::string& error);
    ~SdlScreen() override;

    void Present(const gdi::Region& changed) override;
    std::optional<InputEvent> NextInput() override;
    // Sleeps in SDL until an event arrives or the deadline of the tick counter passes.
    WaitResult Wait(std::optional<ULONGLONG> deadline) override;
    // Minimises the window; coming forward restores and raises it.
    void SendToBackground() override;
    void BringToForeground() override;

    int Scale() const { return scale_; }
    // The colour (0x00RRGGBB) of a pixel of the window, for checking what was presented.
    std::uint32_t WindowPixel(int x, int y) const;

private:
    SdlScreen(SDL_Window* window, int scale);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    void PresentAll();

    SDL_Window* window_;
    int scale_;
    bool penDown_ = false;
};

// The scale factor of a PACELOT_SCALE value: a whole number from 1 to 8, else 3.
int ScaleFromSetting(const char* value);

} // namespace platform::display
