// The SDL screen's sleep on a real X server's connection, in this process: another thread's
// wake-up ends it long before its deadline, and so does a key pressed on its window, which
// then comes as input; with nothing to end it early, it sleeps until its deadline (a wait
// that came back early again and again would spin).
#include "platform/clock/Clock.h"
#include "platform/display/Keys.h"
#include "platform/display/SdlScreen.h"
#include "tests/desktop/DesktopFixture.h"

#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktoptest {
namespace {

using platform::display::InputEvent;
using platform::display::SdlScreen;
using platform::display::WaitResult;

constexpr const char* kTitle = "Pacelot screen wait";

class ScreenWaitTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        for (const auto& [name, value] : ProgramEnvironment(*display, folder)) {
            if (const char* old = std::getenv(name.c_str())) {
                saved_[name] = old;
            } else {
                saved_[name] = std::nullopt;
            }
            setenv(name.c_str(), value.c_str(), 1);
        }
        std::string error;
        SdlScreen::Failure failure{};
        screen = SdlScreen::Open(kTitle, SdlScreen::Drivers::Real, error, failure);
        ASSERT_NE(screen, nullptr) << error;
        screen->Present(platform::gdi::Region(RECT{0, 0, 1, 1}));
        while (screen->NextInput()) {
        }
    }

    void TearDown() override {
        screen.reset();
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
        DesktopFixture::TearDown();
    }

    std::string WindowId() {
        std::string found = RunTool(display->Name(), {"xdotool", "search", "--name", kTitle});
        return found.substr(0, found.find('\n'));
    }

    std::unique_ptr<SdlScreen> screen;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(ScreenWaitTest, AWakeUpFromAnotherThreadEndsTheWaitOnTheConnection) {
    ULONGLONG deadline = GetTickCount64() + 10000;
    auto waker = std::async(std::launch::async, [this] { screen->Wake(); });
    EXPECT_EQ(screen->Wait(deadline), WaitResult::Woken);
    waker.get();
    EXPECT_LT(GetTickCount64(), deadline);
    EXPECT_EQ(screen->NextInput(), std::nullopt);
    // A wake-up that came before the wait ends the next one.
    screen->Wake();
    EXPECT_EQ(screen->Wait(GetTickCount64() + 10000), WaitResult::Woken);
    EXPECT_LT(GetTickCount64(), deadline);
}

TEST_F(ScreenWaitTest, AKeyOnTheWindowEndsTheWaitAndComesAsInput) {
    std::string window = WindowId();
    RunTool(display->Name(), {"xdotool", "windowfocus", "--sync", window});
    while (screen->NextInput()) { // the focus's own events
    }
    RunTool(display->Name(), {"xdotool", "key", "--window", window, "1"});
    ULONGLONG deadline = GetTickCount64() + 10000;
    std::vector<InputEvent> keys;
    while (keys.empty() && GetTickCount64() < deadline) {
        screen->Wait(deadline);
        while (std::optional<InputEvent> input = screen->NextInput()) {
            if (input->kind == InputEvent::Kind::KeyDown) {
                keys.push_back(*input);
            }
        }
    }
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, static_cast<UINT>('1'));
}

TEST_F(ScreenWaitTest, AWaitThatNothingEndsSleepsUntilItsDeadline) {
    ULONGLONG deadline = GetTickCount64() + 300;
    int waits = 0;
    for (; GetTickCount64() < deadline && waits < 100; ++waits) {
        EXPECT_EQ(screen->Wait(deadline), WaitResult::Woken);
    }
    EXPECT_LE(waits, 3);
    EXPECT_EQ(screen->NextInput(), std::nullopt);
}

} // namespace
} // namespace desktoptest
