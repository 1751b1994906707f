// The five pictures of the digit displays (small and large digits, each also highlighted, and
// the background), decoded once and shared by every display of the same resource module
// while one of them holds them; each picture stays selected into a memory DC of its own.
// The highlighted digits show only while a time is being set, so they are decoded when first
// drawn (about 50 KB that a running stopwatch never needs).
#pragma once

#include "platform/Windows.h"

#include <array>
#include <memory>

class DigitPictures {
public:
    enum Picture { SmallDigits, LargeDigits, LargeHighlighted, SmallHighlighted, Background };
    static constexpr int kCount = 5;

    // The pictures of the current resource module, decoded now unless a display holds them
    // already; null when the plain digits or the background are missing or do not decode.
    static std::shared_ptr<DigitPictures> Get();
    ~DigitPictures();
    DigitPictures(const DigitPictures&) = delete;
    DigitPictures& operator=(const DigitPictures&) = delete;

    HBITMAP Bitmap(Picture picture) const { return bitmaps_[picture]; }
    // A memory DC compatible with paintDC holding the picture; null when none can be made. A
    // highlighted picture that does not decode gives the plain digits.
    HDC Dc(Picture picture, HDC paintDC);

private:
    explicit DigitPictures(HINSTANCE module) : module_(module) {}
    bool Load();
    HBITMAP Decode(Picture picture);

    HINSTANCE module_;
    std::array<HBITMAP, kCount> bitmaps_{};
    std::array<HDC, kCount> dcs_{};
    std::array<HGDIOBJ, kCount> previous_{};
    std::array<bool, kCount> undecodable_{};
};
