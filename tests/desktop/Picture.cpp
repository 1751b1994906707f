/*
 * Keeps a picture as one array of pixels, row after row, and offers the cutting, shrinking and
 * comparing that screen tests need. At and Set check every position, and Cut and ScaledDown build
 * their new pictures through them, leaving the source as it was.
 */
#include "tests/desktop/Picture.h"

#include <stdexcept>

namespace desktoptest {

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// The check on x matters even inside the array: x equal to the width would otherwise read the
// first pixel of the next row.
std::uint32_t Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel outside the picture");
    }
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::Set(int x, int y, std::uint32_t pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel outside the picture");
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel;
}

// Right and bottom lie just outside the area, so {56, 35, 584, 695} gives 528 x 660. Equal edges
// are allowed and give an empty picture.
Picture Picture::Cut(const Area& area) const {
    if (area.left < 0 || area.top < 0 || area.right > width_ || area.bottom > height_ ||
        area.left > area.right || area.top > area.bottom) {
        throw std::out_of_range("area outside the picture");
    }
    Picture cut(area.right - area.left, area.bottom - area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            cut.Set(x - area.left, y - area.top, At(x, y));
        }
    }
    return cut;
}

// Keeps the top left pixel of each block and does not look at the others. Rows and columns that
// fill no whole block are dropped. The scale must be at least 1.
Picture Picture::ScaledDown(int scale) const {
    Picture small(width_ / scale, height_ / scale);
    for (int y = 0; y < small.height_; ++y) {
        for (int x = 0; x < small.width_; ++x) {
            small.Set(x, y, At(x * scale, y * scale));
        }
    }
    return small;
}

int Picture::CountDark() const {
    int dark = 0;
    for (std::uint32_t pixel : pixels_) {
        int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        // Brightness weighted by colour, from 0 to 255: pure red gives 76 and is dark, pure green
        // gives 149 and is not.
        dark += (r * 299 + g * 587 + b * 114) / 1000 < 128 ? 1 : 0;
    }
    return dark;
}

std::string DescribeDifference(const Picture& a, const Picture& b) {
    // Different sizes are reported straight away, as the loop below would read outside the smaller
    // picture.
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + " against " +
               std::to_string(b.Width()) + "x" + std::to_string(b.Height());
    }
    int differing = 0;
    std::string first;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            // The count goes up only where the pixels differ, and it is still 0 at the first such
            // place, so that position alone is noted.
            if (a.At(x, y) != b.At(x, y) && differing++ == 0) {
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + ", " +
           std::to_string(differing) + " pixels differ" + first;
}

} // namespace desktoptest
