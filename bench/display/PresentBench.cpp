// Presenting painted screen pixels in an SDL window at scale 3: the two digits a running
// stopwatch changes at every refresh (13 x 18 and 13 x 28), the counter strip (176 x 18) and
// the whole screen. SDL's offscreen driver keeps
// the window surface in memory, so this measures the scaling into the surface, not the
// window system.
#include "platform/display/SdlScreen.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace {

void Present(benchmark::State& state, const platform::gdi::Region& area) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("PACELOT_SCALE", "3", 1);
    std::string error;
    platform::display::SdlScreen::Failure failure{};
    auto screen = platform::display::SdlScreen::Open(
        "bench", platform::display::SdlScreen::Drivers::Any, error, failure);
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::gdi::Surface& pixels = screen->Pixels();
    const RECT first = area.Rects().front();
    std::uint32_t tick = 0;
    for (auto _ : state) {
        pixels.SetPixel(first.left, first.top, ++tick);
        screen->Present(area);
    }
    state.counters["scale"] = screen->Placement().scale;
    benchmark::DoNotOptimize(screen->WindowPixel(0, 0));
}

void PresentTwoDigits(benchmark::State& state) {
    platform::gdi::Region digits(RECT{120, 60, 133, 88});
    digits.Union(RECT{150, 162, 163, 180});
    Present(state, digits);
}
BENCHMARK(PresentTwoDigits)->Unit(benchmark::kMicrosecond);

void PresentCounterStrip(benchmark::State& state) {
    Present(state, platform::gdi::Region(RECT{0, 162, 176, 180}));
}
BENCHMARK(PresentCounterStrip)->Unit(benchmark::kMicrosecond);

void PresentWholeScreen(benchmark::State& state) {
    Present(state, platform::gdi::Region(RECT{0, 0, 176, 220}));
}
BENCHMARK(PresentWholeScreen)->Unit(benchmark::kMicrosecond);

} // namespace
