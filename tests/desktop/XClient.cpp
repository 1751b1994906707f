/*
 * Wraps one Xlib connection, opened in the constructor and closed in the destructor, for what a
 * test asks of the X server directly. Placing, closing and covering act at once and end in a round
 * trip to the server, so the request has been processed when the call returns. The two watches
 * work in pairs: the first call selects events on the root window and clears the result, the
 * second drains the event queue and returns what has gathered so far. Both pairs share that one
 * queue, and draining it for one drops the events of the other, so use one watch at a time.
 */
#include "tests/desktop/XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace {

// The code points of UTF-8 text, which the tests write correctly.
std::vector<char32_t> CodePoints(const std::string& utf8) {
    // The first byte gives the sequence length and the mask for its payload bits; six bits follow
    // from each later byte. For "é", C3 A9: length 2, C3 & 1F = 3, then 3 << 6 | 29 gives E9.
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        // The second condition stops at the end of the string, so a sequence cut short there is
        // not read past.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// X's keysym for a character: Latin-1 as it stands, the rest in the Unicode range.
KeySym KeySymOf(char32_t point) {
    // "é" stays 0xE9, while the euro sign, U+20AC, becomes 0x010020AC.
    return point < 0x100 ? point : 0x01000000 | point;
}

} // namespace

namespace desktoptest {

// A throw here means the destructor does not run, so XCloseDisplay never gets a null display.
XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display " + display);
    }
}

XClient::~XClient() {
    XCloseDisplay(display_);
}

Area XClient::Placement(WindowId window) {
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    // The attributes give a position relative to the parent window, which may be a window
    // manager's frame. Translating the window's own (0, 0) to the root gives the place on the
    // display.
    Window child = 0;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y,
                              &child) == 0) {
        throw std::runtime_error("the window is gone");
    }
    // Right and bottom lie just past the window: x 10 and width 100 give right 110.
    return Area{x, y, x + attributes.width, y + attributes.height};
}

void XClient::RequestClose(WindowId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window,
    // which then closes in its own time: the sync below waits for the server, not for that
    // program.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

WindowId XClient::Cover(const Area& area, std::uint32_t colour) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = colour;
    // Override-redirect keeps a window manager from framing, moving or holding back the window, so
    // it lies exactly on the area.
    attributes.override_redirect = True;
    Window cover =
        XCreateWindow(display_, DefaultRootWindow(display_), area.left, area.top,
                      static_cast<unsigned>(area.right - area.left),
                      static_cast<unsigned>(area.bottom - area.top), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(display_, cover);
    XSync(display_, False);
    return cover;
}

// The root's substructure events report the creation of its direct children, hence of top-level
// windows. The sync makes sure the selection is in force before the test starts anything. A window
// from Cover() made afterwards counts too.
void XClient::WatchNewWindows() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
    created_ = 0;
}

int XClient::NewWindowsSinceWatching() {
    // The sync brings events the server has already sent into the local queue, so the loop below
    // sees them. The same mask also delivers map, move and destroy events, which are taken out
    // without being counted.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        created_ += event.type == CreateNotify ? 1 : 0;
    }
    return created_;
}

// A program sends its state requests to the root window as client messages addressed to holders of
// the substructure masks, so this selection receives them without being a window manager.
void XClient::WatchFullScreenRequests() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
    fullScreenRequests_.clear();
}

// _NET_WM_STATE requests: data 0 is the action (0 remove, 1 add, 2 toggle), 1 and 2 the
// states.
std::vector<bool> XClient::FullScreenRequestsSinceWatching() {
    const Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
    const Atom fullScreen = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        const XClientMessageEvent& message = event.xclient;
        // The type is tested first because the event is a union: the client message fields mean
        // nothing for another type. One request may name two states, so full screen may stand in
        // either place.
        bool about = event.type == ClientMessage && message.message_type == state &&
                     (static_cast<Atom>(message.data.l[1]) == fullScreen ||
                      static_cast<Atom>(message.data.l[2]) == fullScreen);
        if (about) {
            fullScreenRequests_.push_back(message.data.l[0] == 1);
        }
    }
    return fullScreenRequests_;
}

void XClient::MapKeysFor(const std::string& utf8) {
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display_, &first, &last);
    int perKey = 0;
    KeySym* map =
        XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &perKey);
    int spare = first;
    // The map holds perKey keysyms for each keycode, one row after another from the first keycode.
    // A key is spare when its whole row is empty.
    auto isSpare = [&](int code) {
        for (int level = 0; level < perKey; ++level) {
            if (map[(code - first) * perKey + level] != NoSymbol) {
                return false;
            }
        }
        return true;
    };
    for (char32_t point : CodePoints(utf8)) {
        KeySym sym = KeySymOf(point);
        if (XKeysymToKeycode(display_, sym) != 0) {
            continue;
        }
        // The search goes on from the last key used and never turns back; when no spare key is
        // left, the remaining characters are passed over without an error.
        while (spare <= last && !isSpare(spare)) {
            ++spare;
        }
        if (spare > last) {
            break;
        }
        // The same character with and without shift, so that no modifier is needed.
        KeySym both[] = {sym, sym};
        XChangeKeyboardMapping(display_, spare, 2, both, 1);
        XSync(display_, False);
        // Marks the key as taken in the local copy, which the server's change does not touch;
        // without this the next character would get the same key and replace this one.
        map[(spare - first) * perKey] = sym;
    }
    XFree(map);
}

} // namespace desktoptest
