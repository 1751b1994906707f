// The second instance's side of the hand-over (see Instance.h).
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <string_view>

namespace platform::instance {

// Asks the instance listening under name to deliver message (both parameters 0) and waits
// up to timeoutMs for its answer: SendMessageW's result there, or nothing when no instance
// listens, the listener is not this user's, refuses the message, or does not answer in
// time. While the listener says it is busy, it is asked again until the time is up.
std::optional<LRESULT> SendToRunningInstance(std::u16string_view name, UINT message,
                                             DWORD timeoutMs);

} // namespace platform::instance
