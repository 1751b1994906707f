/*
 * Turns SDL keycodes into virtual-key codes, and from those into the characters they type. The
 * character lookup goes through the key lookup first, so a key that maps to 0 there types nothing
 * either. No state is kept between calls: modifiers come in with each one.
 */
#include "platform/display/SdlKeys.h"

#include "platform/display/Keys.h"

#include <SDL.h>

namespace platform::display {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    UINT virtualKey;
};

// Several SDL keys may share one virtual key, as Enter and keypad Enter do, but each SDL key
// appears once, so the order is free.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_F1, VK_F1},
    {SDLK_F2, VK_F2},
    {SDLK_F3, VK_F3},
    {SDLK_F4, VK_F4},
    {SDLK_F5, VK_F5},
    {SDLK_F6, VK_F6},
    {SDLK_F7, VK_F7},
    {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},
    {SDLK_F10, VK_F10},
    {SDLK_F11, VK_F11},
    {SDLK_F12, VK_F12},
    {SDLK_ESCAPE, VK_DESKTOP_ESCAPE},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_TAB, VK_TAB},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_KP_MULTIPLY, VK_STAR},
    {SDLK_ASTERISK, VK_STAR},
    {SDLK_KP_HASH, VK_POUND},
    {SDLK_HASH, VK_POUND},
};

// The index is the digit. A table is needed because SDL numbers keypad 0 after keypad 9, so
// subtracting SDLK_KP_0 would not give the digit.
constexpr SDL_Keycode kKeypadDigits[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                         SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};

int KeypadDigit(SDL_Keycode key) {
    for (int digit = 0; digit < 10; ++digit) {
        if (kKeypadDigits[digit] == key) {
            return digit;
        }
    }
    return -1;
}

} // namespace

UINT VirtualKeyOf(std::int32_t sdlKeycode) {
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
        return static_cast<UINT>('0' + (sdlKeycode - SDLK_0));
    }
    if (int digit = KeypadDigit(sdlKeycode); digit >= 0) {
        return static_cast<UINT>('0' + digit);
    }
    // SDL names letter keys by their lower-case character, virtual keys by the capital: SDLK_c is
    // 'a' + 2 and gives 'C', whatever the modifiers.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
        return static_cast<UINT>('A' + (sdlKeycode - SDLK_a));
    }
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.sdl == sdlKeycode) {
            return pair.virtualKey;
        }
    }
    return 0;
}

WCHAR CharacterOf(std::int32_t sdlKeycode, std::uint16_t sdlModifiers) {
    UINT key = VirtualKeyOf(sdlKeycode);
    if (key >= '0' && key <= '9') {
        return static_cast<WCHAR>(key);
    }
    if (key >= 'A' && key <= 'Z') {
        // Shift and Caps Lock cancel out: with both, 'C' (67) becomes 67 - 65 + 97 = 99, 'c'.
        bool upper = ((sdlModifiers & KMOD_SHIFT) != 0) != ((sdlModifiers & KMOD_CAPS) != 0);
        return static_cast<WCHAR>(upper ? key : key - 'A' + 'a');
    }
    return key == VK_SPACE ? u' ' : 0;
}

} // namespace platform::display
