// The SDL screen, through SDL's dummy video driver: scaled presenting of changed rectangles,
// the fit in a resized window, text input and the keys that stand in for the handheld's.

#include "platform/display/SdlScreen.h"
#include "platform/clock/Clock.h"
#include "platform/display/Keys.h"
#include "platform/display/SdlKeys.h"
#include "platform/display/WindowIcon.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

namespace platform::display {
namespace {

// A window on SDL's dummy driver at scale 2 (PACELOT_SCALE).
std::unique_ptr<SdlScreen> OpenDummy() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("PACELOT_SCALE", "2", 1);
    std::string error;
    SdlScreen::Failure failure{};
    auto screen = SdlScreen::Open("test", SdlScreen::Drivers::Any, error, failure);
    unsetenv("PACELOT_SCALE");
    EXPECT_NE(screen, nullptr) << error;
    return screen;
}

void FillScreen(SdlScreen& screen, std::uint32_t colour) {
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            screen.Pixels().SetPixel(x, y, colour);
        }
    }
}

// Handles the events SDL has queued, returning what they became.
std::vector<InputEvent> Drain(SdlScreen& screen) {
    std::vector<InputEvent> events;
    while (std::optional<InputEvent> event = screen.NextInput()) {
        events.push_back(*event);
    }
    return events;
}

void PushEvent(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(SdlScreen, PresentsOnlyTheChangedRectanglesScaledWithoutSmoothing) {
    auto screen = OpenDummy();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Placement().scale, 2);

    FillScreen(*screen, 0x00FF0000);
    screen->Pixels().SetPixel(11, 10, 0x000000FF);
    screen->Present(gdi::Region(RECT{10, 10, 12, 11}));
    EXPECT_EQ(screen->WindowPixel(20, 20), 0x00FF0000u);
    EXPECT_EQ(screen->WindowPixel(22, 21), 0x000000FFu);
    EXPECT_EQ(screen->WindowPixel(23, 21), 0x000000FFu); // a hard edge: 2 x 2 copies
    EXPECT_EQ(screen->WindowPixel(24, 20), 0u);          // outside: not presented
    EXPECT_EQ(screen->WindowPixel(20, 22), 0u);
}

// Until the first frame the window shows nothing the screen holds, so its first exposure
// draws nothing; after it, an exposure draws the screen whole again.
TEST(SdlScreen, AnExposureBeforeTheFirstFrameWaitsForItAndOneAfterItDrawsAgain) {
    auto screen = OpenDummy();
    ASSERT_NE(screen, nullptr);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    FillScreen(*screen, 0x00FFFFFF);
    PushEvent(exposed);
    Drain(*screen);
    EXPECT_EQ(screen->WindowPixel(100, 100), 0u) << "drawn before the first frame";
    screen->Present(gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
    EXPECT_EQ(screen->WindowPixel(100, 100), 0x00FFFFFFu);
    FillScreen(*screen, 0x00FF0000);
    PushEvent(exposed);
    Drain(*screen);
    EXPECT_EQ(screen->WindowPixel(100, 100), 0x00FF0000u) << "not drawn again when exposed";
}

// The screen's window (the only one open).
SDL_Window* ScreenWindow() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 100 && window == nullptr; ++id) {
        window = SDL_GetWindowFromID(id);
    }
    return window;
}

std::uint32_t Pattern(int x, int y, std::uint32_t seed) {
    return ((static_cast<std::uint32_t>(x) * 2654435761u) ^
            (static_cast<std::uint32_t>(y) * 40503u) ^ seed) &
           0x00FFFFFFu;
}

// At every scale, with the screen off the window's corner, rectangles narrow and wide, on
// the screen's edges and past them, are presented as blocks of exactly their pixels and
// nothing else changes: every window pixel is checked against the screen it shows.
TEST(SdlScreen, PresentedRectanglesAreExactBlocksAtEveryScaleAndEdge) {
    auto screen = OpenDummy();
    ASSERT_NE(screen, nullptr);
    SDL_Window* window = ScreenWindow();
    ASSERT_NE(window, nullptr);
    const std::vector<RECT> changes{
        {0, 0, 3, 5}, // narrow, top left corner
        {kScreenWidth - 13, kScreenHeight - 28, kScreenWidth, kScreenHeight}, // a digit, corner
        {-4, 100, 5, 130},                                                    // past the left edge
        {0, 162, kScreenWidth, 180},                                          // a whole-width strip
        {150, 40, kScreenWidth + 9, 41}, // one row, past the right edge
        {60, 60, 77, 61},                // just wider than a narrow one at 3
    };
    for (int scale = 1; scale <= 5; ++scale) {
        SCOPED_TRACE(scale);
        SDL_SetWindowSize(window, kScreenWidth * scale + 7, kScreenHeight * scale + 5);
        Drain(*screen);
        ASSERT_EQ(screen->Placement().scale, scale);
        const POINT offset = screen->Placement().offset;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                screen->Pixels().SetPixel(x, y, Pattern(x, y, 0));
            }
        }
        screen->Present(gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
        gdi::Region changed;
        for (const RECT& rect : changes) {
            changed.Union(rect);
        }
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                screen->Pixels().SetPixel(x, y, Pattern(x, y, 0x5A5A5A));
            }
        }
        screen->Present(changed);
        int wrong = 0;
        for (int y = 0; y < kScreenHeight * scale; ++y) {
            for (int x = 0; x < kScreenWidth * scale; ++x) {
                int sx = x / scale;
                int sy = y / scale;
                std::uint32_t expected = Pattern(sx, sy, changed.Contains(sx, sy) ? 0x5A5A5A : 0);
                wrong += screen->WindowPixel(offset.x + x, offset.y + y) != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(screen->WindowPixel(offset.x - 1, offset.y), 0x00101E26u) << "the margin";
        EXPECT_EQ(screen->WindowPixel(offset.x + kScreenWidth * scale, offset.y), 0x00101E26u);
    }
}

// Another thread's wake-up ends SDL's wait, and the event it leaves becomes no input.
TEST(SdlScreen, AWakeUpFromAnotherThreadEndsTheWaitAndIsNoInput) {
    auto screen = OpenDummy();
    ASSERT_NE(screen, nullptr);
    while (screen->NextInput()) {
    }
    ULONGLONG deadline = GetTickCount64() + 60000;
    auto waker = std::async(std::launch::async, [&screen] { screen->Wake(); });
    EXPECT_EQ(screen->Wait(deadline), WaitResult::Woken);
    waker.get();
    EXPECT_LT(GetTickCount64(), deadline);
    EXPECT_EQ(screen->NextInput(), std::nullopt);
}

// A window opening while the program starts: what is drawn and an edit's focus before it is
// there are taken up with the first frame, a wake-up meanwhile ends the first wait, and no
// input comes before it.
TEST(SdlScreen, AWindowOpeningMeanwhileTakesUpWhatCameBeforeIt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("PACELOT_SCALE", "2", 1);
    std::string error;
    SdlScreen::Failure failure{};
    bool failed = false;
    auto screen = SdlScreen::StartOpening(
        "test", SdlScreen::Drivers::Any,
        [&failed](const std::string&, SdlScreen::Failure) { failed = true; }, error, failure);
    ASSERT_NE(screen, nullptr) << error;
    EXPECT_EQ(screen->NextInput(), std::nullopt);
    screen->AcceptText(true);
    std::async(std::launch::async, [&screen] { screen->Wake(); }).get();
    FillScreen(*screen, 0x0000FF00);
    screen->Present(gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
    unsetenv("PACELOT_SCALE");
    EXPECT_FALSE(failed);
    EXPECT_EQ(screen->Placement().scale, 2);
    EXPECT_EQ(screen->WindowPixel(100, 100), 0x0000FF00u);
    int width = 0;
    int height = 0;
    SDL_GetWindowMinimumSize(ScreenWindow(), &width, &height);
    EXPECT_EQ(width, kScreenWidth);
    EXPECT_EQ(height, kScreenHeight);
    EXPECT_TRUE(SDL_IsTextInputActive());
    const ULONGLONG deadline = GetTickCount64() + 60000;
    EXPECT_EQ(screen->Wait(deadline), WaitResult::Woken);
    EXPECT_LT(GetTickCount64(), deadline) << "the wake-up was lost";
    EXPECT_EQ(screen->NextInput(), std::nullopt);
}

// Where the window cannot open after all, the screen says so where it first needs it, once,
// and is harmless after.
TEST(SdlScreen, AWindowThatCannotOpenIsReportedWhereItIsFirstNeeded) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("DISPLAY", ":none", 1);
    std::string error;
    SdlScreen::Failure failure{};
    std::vector<std::pair<std::string, SdlScreen::Failure>> told;
    auto screen = SdlScreen::StartOpening(
        "test", SdlScreen::Drivers::Real,
        [&told](const std::string& why, SdlScreen::Failure kind) { told.emplace_back(why, kind); },
        error, failure);
    unsetenv("DISPLAY");
    ASSERT_NE(screen, nullptr) << error;
    screen->AcceptText(true);
    EXPECT_EQ(screen->NextInput(), std::nullopt);
    EXPECT_TRUE(told.empty()) << "told before the window was needed";
    screen->Present(gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].first.find("dummy"), std::string::npos) << told[0].first;
    EXPECT_EQ(told[0].second, SdlScreen::Failure::NoDisplay);
    EXPECT_EQ(screen->Wait(std::nullopt), WaitResult::Stuck);
    screen->Beep();
    screen->BringToForeground();
    EXPECT_EQ(screen->WindowPixel(0, 0), 0u);
    EXPECT_EQ(told.size(), 1u);
}

TEST(SdlScreen, OnlyARealVideoDriverOpensAWindowForPeople) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    SdlScreen::Failure failure{};
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(SdlScreen::Open("test", SdlScreen::Drivers::Real, error, failure), nullptr);
    EXPECT_EQ(failure, SdlScreen::Failure::NoDisplay);
    EXPECT_EQ(error, "neither is set");
    // A display is named, but SDL is told to use its dummy driver.
    setenv("DISPLAY", ":none", 1);
    EXPECT_EQ(SdlScreen::Open("test", SdlScreen::Drivers::Real, error, failure), nullptr);
    EXPECT_EQ(failure, SdlScreen::Failure::NoDisplay);
    EXPECT_NE(error.find("dummy"), std::string::npos) << error;
    unsetenv("DISPLAY");
}

// A larger window draws the screen at the largest whole scale that fits, centred on the
// dark panel colour, and the mouse maps through the same scale and offset.
TEST(SdlScreen, AResizedWindowCentresTheScreenAtTheLargestScaleAndMapsThePen) {
    auto screen = OpenDummy();
    ASSERT_NE(screen, nullptr);
    FillScreen(*screen, 0x00FFFFFF);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 100 && window == nullptr; ++id) {
        window = SDL_GetWindowFromID(id); // the screen's window: the only one open
    }
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 600, 700); // scale 3 (528 x 660), offset (36, 20)
    Drain(*screen);
    EXPECT_EQ(screen->Placement().scale, 3);
    EXPECT_EQ(screen->Placement().offset.x, 36);
    EXPECT_EQ(screen->Placement().offset.y, 20);
    EXPECT_EQ(screen->WindowPixel(35, 20), 0x00101E26u) << "the margin";
    EXPECT_EQ(screen->WindowPixel(36, 20), 0x00FFFFFFu);
    EXPECT_EQ(screen->WindowPixel(36 + 527, 20 + 659), 0x00FFFFFFu);
    EXPECT_EQ(screen->WindowPixel(36 + 528, 20 + 659), 0x00101E26u);

    auto button = [](Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    };
    PushEvent(button(SDL_MOUSEBUTTONDOWN, 10, 10)); // in the margin: no pen
    PushEvent(button(SDL_MOUSEBUTTONUP, 10, 10));
    PushEvent(button(SDL_MOUSEBUTTONDOWN, 36 + 3 * 100 + 2, 20 + 3 * 50));
    PushEvent(button(SDL_MOUSEBUTTONUP, 599, 0)); // released beyond the screen's corner
    std::vector<InputEvent> pen = Drain(*screen);
    ASSERT_EQ(pen.size(), 2u);
    EXPECT_EQ(pen[0].kind, InputEvent::Kind::PenDown);
    EXPECT_EQ(pen[0].point.x, 100);
    EXPECT_EQ(pen[0].point.y, 50);
    EXPECT_EQ(pen[1].kind, InputEvent::Kind::PenUp);
    EXPECT_EQ(pen[1].point.x, kScreenWidth - 1);
    EXPECT_EQ(pen[1].point.y, 0);
}

// While the focus edits text, SDL's text input types: every UTF-16 unit of its UTF-8 text
// is a character, and the key that typed it types nothing more.
TEST(SdlScreen, TextInputTypesWhatTheLayoutProducesUnitByUnit) {
    auto screen = OpenDummy();
    ASSERT_NE(screen, nullptr);
    auto keyDown = [](SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        return event;
    };
    auto text = [](const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
        return event;
    };
    PushEvent(keyDown(SDLK_e));
    std::vector<InputEvent> plain = Drain(*screen);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].character, u'e') << "without an edit the key types itself";

    screen->AcceptText(true);
    PushEvent(keyDown(SDLK_e));
    PushEvent(text("\xC3\xA9\xC3\x9F\xF0\x9F\x8F\x83")); // é ß and a runner outside the BMP
    PushEvent(keyDown(SDLK_RETURN));
    std::vector<InputEvent> typed = Drain(*screen);
    ASSERT_EQ(typed.size(), 6u);
    EXPECT_EQ(typed[0].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(typed[0].character, InputEvent::kTypedApart);
    const char16_t expected[] = {u'\u00E9', u'\u00DF', 0xD83C, 0xDFC3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(typed[i + 1].kind, InputEvent::Kind::Character);
        EXPECT_EQ(typed[i + 1].character, expected[i]) << i;
    }
    EXPECT_EQ(typed[5].key, static_cast<UINT>(VK_RETURN));
    EXPECT_EQ(typed[5].character, 0) << "Enter keeps its own character";
}

TEST(SdlScreen, TheScaleComesFromTheSettingOrFromTheDesktop) {
    struct Case {
        const char* value;
        std::optional<int> scale;
        bool refused;
    };
    for (const Case& c :
         {Case{nullptr, {}, false}, Case{"", {}, false}, Case{"1", 1, false}, Case{"4", 4, false},
          Case{"8", 8, false}, Case{"0", {}, true}, Case{"9", {}, true}, Case{"-2", {}, true},
          Case{"2x", {}, true}, Case{" 3", {}, true}, Case{"big", {}, true}}) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        ScaleSetting setting = ReadScaleSetting(c.value);
        EXPECT_EQ(setting.scale, c.scale);
        EXPECT_EQ(!setting.refusal.empty(), c.refused);
        if (c.refused) {
            EXPECT_NE(setting.refusal.find("from 1 to 8"), std::string::npos) << setting.refusal;
        }
    }
    // 90 % of the usable height: 4K, full HD, 768 lines, a tiny or a narrow desktop.
    EXPECT_EQ(FirstScale(3840, 2120), 8);
    EXPECT_EQ(FirstScale(1920, 1050), 4);
    EXPECT_EQ(FirstScale(1366, 740), 3);
    EXPECT_EQ(FirstScale(1024, 728), 2);
    EXPECT_EQ(FirstScale(300, 200), 1);
    EXPECT_EQ(FirstScale(400, 2000), 2);
    EXPECT_EQ(ScaleFitting(175, 1000), 1);
}

TEST(SdlScreen, DesktopKeysBecomeTheHandheldsKeys) {
    // SDL key codes: printable keys are their ASCII codes, the others scan codes | 1 << 30.
    constexpr std::int32_t kScancodeKey = 1 << 30;
    struct Case {
        std::int32_t sdl;
        UINT key;
        WCHAR typed;
    };
    for (const Case& c : {
             Case{'1', '1', u'1'}, Case{'a', 'A', u'a'}, Case{27, VK_DESKTOP_ESCAPE, 0},
             Case{8, VK_BACK, 0}, Case{13, VK_RETURN, 0}, Case{' ', VK_SPACE, u' '},
             Case{kScancodeKey | 58, VK_F1, 0}, Case{kScancodeKey | 59, VK_F2, 0},
             Case{kScancodeKey | 65, VK_F8, 0}, Case{kScancodeKey | 66, VK_F9, 0},
             Case{kScancodeKey | 79, VK_RIGHT, 0}, Case{kScancodeKey | 82, VK_UP, 0},
             Case{kScancodeKey | 88, VK_RETURN, 0}, // keypad Enter
             Case{kScancodeKey | 89, '1', u'1'},    // keypad 1
             Case{kScancodeKey | 85, VK_STAR, 0},   // keypad *
             Case{'*', VK_STAR, 0}, Case{'#', VK_POUND, 0},
             Case{kScancodeKey | 57, 0, 0}, // Caps Lock: no such key
         }) {
        EXPECT_EQ(VirtualKeyOf(c.sdl), c.key) << c.sdl;
        EXPECT_EQ(CharacterOf(c.sdl, 0), c.typed) << c.sdl;
    }
    constexpr std::uint16_t kShift = 0x0001;
    EXPECT_EQ(CharacterOf('a', kShift), u'A');
}

TEST(SdlScreen, TheEmbeddedIconIsAWholeSquareBitmap) {
    std::span<const std::uint8_t> icon = WindowIconBitmap();
    auto word = [&](std::size_t at) { return icon[at] | icon[at + 1] << 8; };
    auto dword = [&](std::size_t at) { return word(at) | word(at + 2) << 16; };
    ASSERT_GT(icon.size(), 54u);
    EXPECT_EQ(icon[0], 'B');
    EXPECT_EQ(icon[1], 'M');
    EXPECT_EQ(dword(2), icon.size()) << "the file is embedded whole";
    EXPECT_EQ(dword(18), 48);
    EXPECT_EQ(dword(22), 48);
    EXPECT_EQ(word(28), 24);
}

} // namespace
} // namespace platform::display
