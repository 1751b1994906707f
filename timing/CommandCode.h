// The command codes that the engine sends to IGuiMenu: 0x02 in the top byte, a group, an item
// bit and a variant in the low byte. The host maps the codes it knows to its commands.
#pragma once

#include "platform/WinTypes.h"

namespace CommandCode {

// The kind choice: marked while the current timer is of that kind.
inline constexpr DWORD ChooseChronometer = 0x02010101;
inline constexpr DWORD ChooseCountDown = 0x02010201;
inline constexpr DWORD ChooseClock = 0x02010401;

// The first button and its captions "Start", "Pause" and "Resume".
inline constexpr DWORD Start = 0x02020101;
inline constexpr DWORD Pause = 0x02020102;
inline constexpr DWORD Resume = 0x02020103;
// The second button and its captions "Stop" and "Reset".
inline constexpr DWORD Stop = 0x02020201;
inline constexpr DWORD Reset = 0x02020202;
inline constexpr DWORD Split = 0x02020401;
// Enabled for a count-down, marked while its duration is edited.
inline constexpr DWORD EditDuration = 0x02020801;
// Enabled for a count-down that is not being edited and for a clock.
inline constexpr DWORD FifthItem = 0x02021001;

// Start all: enabled while it can start or resume any timer. A group of its own, which the
// tests of the other groups never match.
inline constexpr DWORD StartAll = 0x02040101;

} // namespace CommandCode
