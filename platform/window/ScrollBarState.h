// The state of a window's standard scroll bar.
#pragma once

#include "platform/WinTypes.h"

namespace platform::window {

struct ScrollBarState {
    int min = 0;
    int max = 100;
    unsigned page = 0;
    int pos = 0;
    int trackPos = 0;
    // Where the bar and its thumb were when the bar was last drawn (a thumb length of 0: no
    // thumb), so that a change that moves nothing on the screen draws nothing.
    RECT drawnBar{};
    int drawnThumbStart = -1;
    int drawnThumbLength = -1;

    // The highest position the page allows.
    int MaxPos() const {
        int last = max - (page > 0 ? static_cast<int>(page) - 1 : 0);
        return last < min ? min : last;
    }
    // True when the range is larger than a page, so there is something to scroll.
    bool IsNeeded() const {
        return max > min && (page == 0 || static_cast<long long>(max) - min + 1 > page);
    }
};

} // namespace platform::window
