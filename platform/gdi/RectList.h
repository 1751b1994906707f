// The rectangles of a region. Nearly every region the window manager makes (an update
// region, a paint clip, a DC's clip) holds one rectangle or a few, and is made and dropped
// at every paint, so the first few rectangles live inside the list itself; only a list that
// grows past them moves to the heap.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace platform::gdi {

class RectList {
public:
    // How many rectangles fit without a heap block.
    static constexpr std::size_t kInline = 4;

    RectList() = default;
    RectList(const RectList& other) { Append(other); }
    RectList(RectList&& other) noexcept { Take(other); }
    RectList& operator=(const RectList& other) {
        if (this != &other) {
            clear();
            Append(other);
        }
        return *this;
    }
    RectList& operator=(RectList&& other) noexcept {
        if (this != &other) {
            clear();
            Take(other);
        }
        return *this;
    }

    std::size_t size() const { return spilled_ ? heap_.size() : count_; }
    bool empty() const { return size() == 0; }
    // True once the rectangles live in a heap block (for tests of the growth).
    bool OnHeap() const { return spilled_; }

    RECT* begin() { return spilled_ ? heap_.data() : inline_.data(); }
    RECT* end() { return begin() + size(); }
    const RECT* begin() const { return spilled_ ? heap_.data() : inline_.data(); }
    const RECT* end() const { return begin() + size(); }
    RECT& operator[](std::size_t index) { return begin()[index]; }
    const RECT& operator[](std::size_t index) const { return begin()[index]; }
    std::span<const RECT> View() const { return {begin(), size()}; }

    void push_back(const RECT& rect) {
        if (!spilled_ && count_ < kInline) {
            inline_[count_++] = rect;
            return;
        }
        if (!spilled_) {
            heap_.assign(inline_.begin(), inline_.begin() + count_);
            spilled_ = true;
            count_ = 0;
        }
        heap_.push_back(rect);
    }
    // Keeps the first `count` rectangles.
    void resize_down(std::size_t count) {
        if (spilled_) {
            heap_.resize(count);
        } else {
            count_ = count;
        }
    }
    void erase_at(std::size_t index) {
        RECT* first = begin();
        const std::size_t last = size() - 1;
        for (std::size_t i = index; i < last; ++i) {
            first[i] = first[i + 1];
        }
        resize_down(last);
    }
    // Back to the in-place form; a heap block already made is kept for the next growth.
    void clear() {
        heap_.clear();
        spilled_ = false;
        count_ = 0;
    }

private:
    void Append(const RectList& other) {
        for (const RECT& rect : other) {
            push_back(rect);
        }
    }
    void Take(RectList& other) {
        if (other.spilled_) {
            heap_.swap(other.heap_);
            spilled_ = true;
            other.clear();
        } else {
            Append(other);
            other.count_ = 0;
        }
    }

    std::array<RECT, kInline> inline_{};
    std::vector<RECT> heap_;
    std::size_t count_ = 0; // rectangles in inline_ while not spilled
    bool spilled_ = false;
};

} // namespace platform::gdi
