// The SDL screen, through SDL's dummy video driver: scaled presenting of changed rectangles
// and the keys that stand in for the handheld's.

#include "platform/display/SdlScreen.h"
#include "platform/display/Keys.h"
#include "platform/display/SdlKeys.h"
#include "platform/display/WindowIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::display {
namespace {

TEST(SdlScreen, PresentsOnlyTheChangedRectanglesScaledWithoutSmoothing) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("PACELOT_SCALE", "2", 1);
    std::string error;
    auto screen = SdlScreen::Open("test", error);
    ASSERT_NE(screen, nullptr) << error;
    EXPECT_EQ(screen->Scale(), 2);

    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            screen->Pixels().SetPixel(x, y, 0x00FF0000);
        }
    }
    screen->Pixels().SetPixel(11, 10, 0x000000FF);
    screen->Present(gdi::Region(RECT{10, 10, 12, 11}));
    EXPECT_EQ(screen->WindowPixel(20, 20), 0x00FF0000u);
    EXPECT_EQ(screen->WindowPixel(22, 21), 0x000000FFu);
    EXPECT_EQ(screen->WindowPixel(23, 21), 0x000000FFu); // a hard edge: 2 x 2 copies
    EXPECT_EQ(screen->WindowPixel(24, 20), 0u);          // outside: not presented
    EXPECT_EQ(screen->WindowPixel(20, 22), 0u);
    unsetenv("PACELOT_SCALE");
}

TEST(SdlScreen, ScaleComesFromTheSettingOrDefaultsToThree) {
    struct Case {
        const char* value;
        int scale;
    };
    for (const Case& c :
         {Case{nullptr, 3}, Case{"", 3}, Case{"1", 1}, Case{"4", 4}, Case{"8", 8}, Case{"0", 3},
          Case{"9", 3}, Case{"-2", 3}, Case{"2x", 3}, Case{"big", 3}}) {
        EXPECT_EQ(ScaleFromSetting(c.value), c.scale) << (c.value ? c.value : "(unset)");
    }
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
             Case{'1', '1', u'1'}, Case{'a', 'A', u'a'}, Case{27, VK_ESCAPE, 0},
             Case{8, VK_BACK, 0}, Case{13, VK_RETURN, 0}, Case{' ', VK_SPACE, u' '},
             Case{kScancodeKey | 58, VK_F1, 0}, Case{kScancodeKey | 59, VK_F2, 0},
             Case{kScancodeKey | 65, VK_F8, 0}, Case{kScancodeKey | 66, VK_F9, 0},
             Case{kScancodeKey | 79, VK_RIGHT, 0}, Case{kScancodeKey | 82, VK_UP, 0},
             Case{kScancodeKey | 88, VK_RETURN, 0}, // keypad Enter
             Case{kScancodeKey | 89, '1', u'1'},    // keypad 1
             Case{kScancodeKey | 57, 0, 0},         // Caps Lock: no such key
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
