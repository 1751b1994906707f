// The system's one sound for the SDL screen: a short tone, queued on the default audio
// device behind any tone still playing, so that tones asked for one after another are heard
// one after another. The device opens at the first tone; without one (no audio driver, no
// device listed) the tones are silent and nothing is tried again.
#pragma once

#include <cstdint>

namespace platform::display {

class SdlTone {
public:
    SdlTone() = default;
    ~SdlTone();
    SdlTone(const SdlTone&) = delete;
    SdlTone& operator=(const SdlTone&) = delete;

    void Play();

private:
    bool Open();

    std::uint32_t device_ = 0;
    bool tried_ = false;
};

} // namespace platform::display
