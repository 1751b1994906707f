#include "tests/desktop/XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace desktoptest {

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
    Window child = 0;
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y,
                              &child) == 0) {
        throw std::runtime_error("the window is gone");
    }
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
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

WindowId XClient::Cover(const Area& area, std::uint32_t colour) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = colour;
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

void XClient::WatchNewWindows() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
    created_ = 0;
}

int XClient::NewWindowsSinceWatching() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        created_ += event.type == CreateNotify ? 1 : 0;
    }
    return created_;
}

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
        bool about = event.type == ClientMessage && message.message_type == state &&
                     (static_cast<Atom>(message.data.l[1]) == fullScreen ||
                      static_cast<Atom>(message.data.l[2]) == fullScreen);
        if (about) {
            fullScreenRequests_.push_back(message.data.l[0] == 1);
        }
    }
    return fullScreenRequests_;
}

} // namespace desktoptest
