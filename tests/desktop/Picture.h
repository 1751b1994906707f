// Pixels the desktop tests read off the X display or out of the simulator's screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktoptest {

struct Area {
    int left, top, right, bottom;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0x00RRGGBB; throws std::out_of_range outside the picture.
    std::uint32_t At(int x, int y) const;
    void Set(int x, int y, std::uint32_t pixel);

    // The area as a picture of its own; throws std::out_of_range when it does not fit.
    Picture Cut(const Area& area) const;
    // Every scale x scale block to the pixel at its top left: a window that shows the
    // handheld's screen scaled back to the screen's own pixels.
    Picture ScaledDown(int scale) const;
    // Pixels darker than half brightness: text and lines on a light background.
    int CountDark() const;

    bool operator==(const Picture& other) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// "WxH, N pixels differ, first at (x, y)", for a failure message.
std::string DescribeDifference(const Picture& a, const Picture& b);

} // namespace desktoptest
