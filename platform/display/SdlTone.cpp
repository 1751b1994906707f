#include "platform/display/SdlTone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::display {

namespace {

constexpr int kRate = 22050;
constexpr double kPitch = 880.0; // Hz
constexpr int kToneMs = 150;
constexpr int kGapMs = 100;               // silence after the tone, so that tones stay apart
constexpr int kFadeSamples = kRate / 200; // 5 ms at each end: no click
constexpr double kVolume = 0.4 * 32767;

// One tone and its gap, made once.
const std::vector<Sint16>& ToneSamples() {
    static const std::vector<Sint16> samples = [] {
        int tone = kRate * kToneMs / 1000;
        std::vector<Sint16> made(static_cast<std::size_t>(tone + kRate * kGapMs / 1000), 0);
        for (int i = 0; i < tone; ++i) {
            double fade = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                    static_cast<double>(tone - i) / kFadeSamples});
            double wave = std::sin(2 * std::numbers::pi * kPitch * i / kRate);
            made[static_cast<std::size_t>(i)] = static_cast<Sint16>(kVolume * fade * wave);
        }
        return made;
    }();
    return samples;
}

} // namespace

SdlTone::~SdlTone() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlTone::Open() {
    if (tried_) {
        return device_ != 0;
    }
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Opening the default device of a system without one makes ALSA write its failure to
    // standard error at length; a system without devices lists none, quietly.
    if (SDL_GetNumAudioDevices(0) <= 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlTone::Play() {
    if (!Open()) {
        return;
    }
    const std::vector<Sint16>& samples = ToneSamples();
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

} // namespace platform::display
