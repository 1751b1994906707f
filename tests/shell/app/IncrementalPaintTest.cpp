// What the screen shows after the program repainted only what changed must be what it shows
// after everything is painted again: a seeded random run of a coach's actions (runs, splits,
// units, tabs, the list, menus, the overview, time), with the screen compared against a full
// repaint every few actions.
#include "ProgramFixture.h"

#include <random>
#include <sstream>

namespace {

class IncrementalPaintTest : public ProgramFixture, public testing::WithParamInterface<unsigned> {
protected:
    // The screen as it stands, then repainted whole: the first pixel that differs, if any.
    static std::string CompareWithFullRepaint(platform::harness::Harness& harness) {
        const platform::gdi::Surface& pixels = harness.Screen().Pixels();
        std::vector<std::uint32_t> incremental;
        for (int y = 0; y < pixels.Height(); ++y) {
            incremental.insert(incremental.end(), pixels.Row(y), pixels.Row(y) + pixels.Width());
        }
        RedrawWindow(nullptr, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        harness.PumpUntilIdle();
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                std::uint32_t before = incremental[static_cast<size_t>(y * pixels.Width() + x)];
                if (before != pixels.Pixel(x, y)) {
                    std::ostringstream text;
                    text << std::hex << "pixel (" << std::dec << x << ", " << y << ") was 0x"
                         << std::hex << before << ", a full repaint makes it 0x"
                         << pixels.Pixel(x, y);
                    return text.str();
                }
            }
        }
        return {};
    }
};

TEST_P(IncrementalPaintTest, ShowsWhatAFullRepaintShows) {
    std::mt19937 random(GetParam());
    // Each action is a step of the script; the tabs are capped so that the run stays short.
    int pages = 1;
    std::vector<std::function<void()>> actions = {
        [&] { script.Press('1'); },
        [&] { script.Press('2'); },
        [&] { script.Press('3'); },
        [&] { script.Press('3').Press('3'); },
        [&] { script.Press(VK_F8); },
        [&] { script.Press(VK_LEFT); },
        [&] { script.Press(VK_RIGHT); },
        [&] { script.Press(VK_UP); },
        [&] { script.Press(VK_DOWN); },
        [&] { script.Press(VK_F2).Press(VK_BACK); },
        [&] { script.Press('0'); },
        [&] { script.Press(VK_ESCAPE); },
        [&] {
            if (pages < 4) {
                ++pages;
                script.Call([] { Frame().AddPage(Silent::Yes); });
            }
        },
    };
    std::uniform_int_distribution<size_t> pick(0, actions.size() - 1);
    std::uniform_int_distribution<ULONGLONG> pause(0, 1500);
    for (int step = 1; step <= 120; ++step) {
        actions[pick(random)]();
        script.Advance(pause(random));
        if (step % 6 == 0) {
            script.Call([this, step] {
                EXPECT_EQ(CompareWithFullRepaint(harness), "") << "after action " << step;
            });
        }
    }
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, IncrementalPaintTest, testing::Values(1u, 2u, 3u, 4u, 5u));

} // namespace
