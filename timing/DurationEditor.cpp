/*
 * Edits a duration as six separate digits, one of them marked by the cursor. Begin has to come
 * first, because it fills the digits and places the mark; Key then changes digits or moves the
 * mark, and Finish turns the digits back into milliseconds.
 */
#include "timing/DurationEditor.h"

namespace {

constexpr LONG secondsUnits = 2;
constexpr LONG tensOfSeconds = 3;
constexpr LONG lastPosition = 5; // tens of minutes

} // namespace

void DurationEditor::Begin(Time duration) {
    digits_ = MinutesSecondsHundredths(duration);
    cursor_ = secondsUnits;
    digits_[cursor_] |= cursorBit;
}

void DurationEditor::Key(LONG code) {
    if (code >= 0 && code <= 9) {
        // A digit above the limit of its position is ignored, such as 7 on the tens of seconds.
        // Typing a digit leaves the cursor where it is.
        if (code <= Highest()) {
            SetDigit(code);
        }
    } else if (code == EditKey::CursorLeft) {
        if (cursor_ < lastPosition) {
            MoveCursor(cursor_ + 1);
        }
    } else if (code == EditKey::Increment) {
        if (Digit() < Highest()) {
            SetDigit(Digit() + 1);
        }
    } else if (code == EditKey::CursorRight) {
        if (cursor_ > 0) {
            MoveCursor(cursor_ - 1);
        }
    } else if (code == EditKey::Decrement) {
        if (Digit() > 0) {
            SetDigit(Digit() - 1);
        }
    } else if (code >= EditKey::FirstPosition && code <= EditKey::FirstPosition + lastPosition) {
        MoveCursor(code - EditKey::FirstPosition);
    }
}

Time DurationEditor::Finish() {
    // A mark left in place would add 128 to its digit in the sum below.
    for (BYTE& digit : digits_) {
        digit &= ~cursorBit;
    }
    LONG hundredths = 0;
    // The digits of 12:34.56 build up as 1, 12, 75, 754, 7545 and 75456 hundredths, which makes
    // 754560 ms.
    for (LONG position = lastPosition; position >= 0; --position) {
        // A minute holds six tens of seconds.
        hundredths = hundredths * (position == tensOfSeconds ? 6 : 10) + digits_[position];
    }
    return Time(static_cast<LONGLONG>(hundredths) * 10);
}

BYTE DurationEditor::Digit() const noexcept {
    return digits_[cursor_] & ~cursorBit;
}

void DurationEditor::SetDigit(LONG value) {
    digits_[cursor_] = static_cast<BYTE>(value) | cursorBit;
}

void DurationEditor::MoveCursor(LONG position) {
    digits_[cursor_] &= ~cursorBit;
    cursor_ = position;
    digits_[cursor_] |= cursorBit;
}

LONG DurationEditor::Highest() const noexcept {
    return cursor_ == lastPosition || cursor_ == tensOfSeconds ? 5 : 9;
}
