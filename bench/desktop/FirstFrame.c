/* Starts a program and says how long it took to map its first window and to show its first
   painted frame, in milliseconds from the fork: "PID MAPPED_MS PAINTED_MS" on standard
   output. The frame counts as painted once the window's row ROW holds a pixel that is not
   black (a window's surface starts black). The program is left running.
     first-frame ROW PROGRAM [ARGUMENT...] */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

enum { kLimitMs = 10000 };

static double NowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/* Whether the row shows anything but black; a window not yet drawable counts as black. */
static int RowPainted(Display* display, Window window, int row) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || row >= attributes.height) {
        return 0;
    }
    XImage* image = XGetImage(display, window, 0, row, (unsigned)attributes.width, 1, AllPlanes,
                              ZPixmap);
    if (image == NULL) {
        return 0;
    }
    int painted = 0;
    for (int x = 0; x < attributes.width && !painted; ++x) {
        painted = (XGetPixel(image, x, 0) & 0xFFFFFF) != 0;
    }
    XDestroyImage(image);
    return painted;
}

static int IgnoreErrors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: first-frame ROW PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int row = atoi(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "first-frame: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    double start = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        perror("first-frame: exec");
        _exit(127);
    }
    Window window = 0;
    double mapped = -1;
    while (window == 0 && NowMs() - start < kLimitMs) {
        struct pollfd wait = {ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0 && poll(&wait, 1, 100) <= 0) {
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            window = event.xmap.window;
            mapped = NowMs() - start;
        }
    }
    double painted = -1;
    while (window != 0 && painted < 0 && NowMs() - start < kLimitMs) {
        if (RowPainted(display, window, row)) {
            painted = NowMs() - start;
        } else {
            nanosleep(&(struct timespec){0, 500000}, NULL);
        }
    }
    printf("%d %.1f %.1f\n", (int)pid, mapped, painted);
    XCloseDisplay(display);
    return painted < 0 ? 1 : 0;
}
