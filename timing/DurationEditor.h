// Keying in a count-down's duration digit by digit, in the display-digit form: position 0 is
// the hundredths units, position 5 the tens of minutes; bit 7 marks the cursor digit.
#pragma once

#include "timing/DisplayDigits.h"

namespace EditKey {

// Codes 0 to 9 set the cursor digit to that value.
inline constexpr LONG CursorLeft = 16; // towards position 5
inline constexpr LONG Increment = 17;
inline constexpr LONG CursorRight = 18; // towards position 0
inline constexpr LONG Decrement = 19;
inline constexpr LONG Confirm = 32;
// Codes 48 to 53 put the cursor on position code - 48.
inline constexpr LONG FirstPosition = 48;

} // namespace EditKey

class DurationEditor {
public:
    // Starts from duration (its hours dropped) with the cursor on the seconds units.
    void Begin(Time duration);
    // Every code but Confirm; codes outside the table are ignored.
    void Key(LONG code);
    // Clears the cursor mark and returns the duration keyed in, at most 59 min 59.99 s.
    Time Finish();

    const DisplayDigits& Digits() const noexcept { return digits_; }

private:
    BYTE Digit() const noexcept;
    void SetDigit(LONG value);
    void MoveCursor(LONG position);
    // Tens of minutes and tens of seconds go up to 5, the other positions up to 9.
    LONG Highest() const noexcept;

    DisplayDigits digits_{};
    LONG cursor_ = 0;
};
