// The four run-state marks (idle, running, paused, stopped) as one image list, which the tab
// strip and the overview draw from, and which mark stands for which state.
#pragma once

#include "platform/Windows.h"
#include "timing/ChronoState.h"

#include <string_view>

class StateMarks {
public:
    static constexpr int kSize = 9; // each mark is kSize x kSize pixels

    StateMarks() = default;
    ~StateMarks();
    StateMarks(const StateMarks&) = delete;
    StateMarks& operator=(const StateMarks&) = delete;

    // Loads the marks from the resource manager's modules; without them the list stays null
    // and nothing shows a mark.
    void Load();
    void Release();
    HIMAGELIST List() const { return list_; }

    // The image of a state in the list.
    static int ImageOf(ChronoState state);
    // "idle", "running", "paused" or "stopped" for an image of the list; "" for any other.
    static std::string_view NameOfImage(int image);

private:
    HIMAGELIST list_ = nullptr;
};
