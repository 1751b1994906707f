// What the desktop tests do on the X display that the command-line tools cannot: where a
// window lies, closing it as a window manager's close button does, covering it with another
// window, noticing windows that a program creates, and keys for the characters a test types.
#pragma once

#include "tests/desktop/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

namespace desktoptest {

using WindowId = unsigned long;

class XClient {
public:
    // Throws std::runtime_error when the display cannot be reached.
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The window's area on the root window (the whole display).
    Area Placement(WindowId window);
    // The WM_DELETE_WINDOW request of the window's protocols.
    void RequestClose(WindowId window);
    // A window of one colour over the area, on top of every other one.
    WindowId Cover(const Area& area, std::uint32_t colour);
    // Counts the top-level windows created from now on.
    void WatchNewWindows();
    int NewWindowsSinceWatching();
    // The requests a window sends the window manager to enter (true) or leave (false) full
    // screen, from now on; there need not be a window manager to carry them out.
    void WatchFullScreenRequests();
    std::vector<bool> FullScreenRequestsSinceWatching();
    // Gives each character of the UTF-8 text that no key produces a spare key of its own, so
    // that xdotool types it without changing the keyboard map for that one character: a
    // program that reads the key press after the next change (a busy machine) looks it up in
    // the changed map, and the character is lost.
    void MapKeysFor(const std::string& utf8);

private:
    _XDisplay* display_;
    int created_ = 0;
    std::vector<bool> fullScreenRequests_;
};

} // namespace desktoptest
