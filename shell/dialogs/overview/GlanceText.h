// The short time of the overview: "m:ss.cc" under an hour, "h:mm:ss.c" from an hour on,
// truncated as the digits are; a negative time reads as zero. The text is held without the
// heap and written without the composite formatter (which reads the locale each time): the
// overview makes two of them per athlete on every refresh.
#pragma once

#include "text/String.h"
#include "timing/Time.h"

#include <array>
#include <string_view>

class GlanceText {
public:
    // No text: an athlete without a split.
    GlanceText() = default;
    explicit GlanceText(Time time);

    std::u16string_view View() const { return {text_.data(), static_cast<std::size_t>(length_)}; }
    String ToString() const { return String(text_.data(), 0, length_); }
    int Length() const { return length_; }
    WCHAR operator[](int index) const { return text_[static_cast<std::size_t>(index)]; }

    friend bool operator==(const GlanceText& a, const GlanceText& b) {
        return a.View() == b.View();
    }

private:
    void Number(LONGLONG value);
    void TwoDigits(LONGLONG value);
    void Mark(WCHAR mark) { text_[static_cast<std::size_t>(length_++)] = mark; }

    std::array<WCHAR, 32> text_{};
    int length_ = 0;
};
