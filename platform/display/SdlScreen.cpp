#include "platform/display/SdlScreen.h"

#include "platform/clock/Clock.h"
#include "platform/display/SdlKeys.h"
#include "platform/display/WindowIcon.h"
#include "platform/display/X11Errors.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace platform::display {

namespace {

constexpr int kDefaultScale = 3;
constexpr int kMaximumScale = 8;

void WriteScaled(SDL_Surface* surface, const gdi::Surface& pixels, const RECT& rect, int scale) {
    bool sameFormat = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                      surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int row = 0; row < scale; ++row) {
            auto* target =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 (y * scale + row) * surface->pitch) +
                rect.left * scale;
            for (int x = rect.left; x < rect.right; ++x) {
                std::uint32_t pixel = pixels.Pixel(x, y);
                std::uint32_t mapped = sameFormat
                                           ? pixel
                                           : SDL_MapRGB(surface->format, (pixel >> 16) & 0xFF,
                                                        (pixel >> 8) & 0xFF, pixel & 0xFF);
                std::fill_n(target, scale, mapped);
                target += scale;
            }
        }
    }
}

void SetProgramIcon(SDL_Window* window) {
    std::span<const std::uint8_t> bitmap = WindowIconBitmap();
    SDL_RWops* bytes = SDL_RWFromConstMem(bitmap.data(), static_cast<int>(bitmap.size()));
    // A window without an icon is still usable: a bitmap SDL cannot read is passed over.
    if (SDL_Surface* icon = SDL_LoadBMP_RW(bytes, 1)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace

int ScaleFromSetting(const char* value) {
    if (value == nullptr || *value == 0) {
        return kDefaultScale;
    }
    char* end = nullptr;
    long scale = std::strtol(value, &end, 10);
    bool whole = end != nullptr && *end == 0;
    return whole && scale >= 1 && scale <= kMaximumScale ? static_cast<int>(scale) : kDefaultScale;
}

std::unique_ptr<SdlScreen> SdlScreen::Open(const std::string& title, std::string& error) {
    // Without acceleration SDL keeps the window surface in X11 shared memory; a renderer or
    // an accelerated surface would go through software OpenGL and cost far more per frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    IgnoreLateWakeUpErrors();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    int scale = ScaleFromSetting(std::getenv("PACELOT_SCALE"));
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_SHOWN);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
        error = SDL_GetError();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SetProgramIcon(window);
    // Characters come from the keys themselves (TranslateMessage); text input would send
    // them twice.
    SDL_StopTextInput();
    return std::unique_ptr<SdlScreen>(new SdlScreen(window, scale));
}

SdlScreen::SdlScreen(SDL_Window* window, int scale) : window_(window), scale_(scale) {
    PresentAll();
}

SdlScreen::~SdlScreen() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlScreen::PresentAll() {
    Present(gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
}

void SdlScreen::Present(const gdi::Region& changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || changed.IsEmpty()) {
        return;
    }
    std::vector<SDL_Rect> rects;
    SDL_LockSurface(surface);
    for (const RECT& rect : changed.Rects()) {
        RECT clipped = gdi::IntersectRects(rect, RECT{0, 0, kScreenWidth, kScreenHeight});
        if (gdi::IsEmptyRect(clipped)) {
            continue;
        }
        WriteScaled(surface, Pixels(), clipped, scale_);
        rects.push_back(SDL_Rect{clipped.left * scale_, clipped.top * scale_,
                                 (clipped.right - clipped.left) * scale_,
                                 (clipped.bottom - clipped.top) * scale_});
    }
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

std::optional<InputEvent> SdlScreen::NextInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (auto input = Translate(event)) {
            return input;
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlScreen::Translate(const SDL_Event& event) {
    auto pen = [&](InputEvent::Kind kind, int x, int y) {
        return InputEvent{kind, 0, 0, POINT{x / scale_, y / scale_}};
    };
    switch (event.type) {
    case SDL_QUIT:
        return InputEvent{InputEvent::Kind::Quit, 0, 0, {}};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            PresentAll();
        }
        return std::nullopt;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        UINT key = VirtualKeyOf(event.key.keysym.sym);
        if (key == 0) {
            return std::nullopt;
        }
        bool down = event.type == SDL_KEYDOWN;
        WCHAR typed = down ? CharacterOf(event.key.keysym.sym, event.key.keysym.mod) : 0;
        return InputEvent{
            down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key, typed, {}};
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        penDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        return pen(penDown_ ? InputEvent::Kind::PenDown : InputEvent::Kind::PenUp, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION:
        // The pen only moves while it touches the screen.
        if (!penDown_) {
            return std::nullopt;
        }
        return pen(InputEvent::Kind::PenMove, event.motion.x, event.motion.y);
    default:
        return std::nullopt;
    }
}

WaitResult SdlScreen::Wait(std::optional<ULONGLONG> deadline) {
    if (!deadline || clock::IsVirtual()) {
        SDL_WaitEvent(nullptr);
        return WaitResult::Woken;
    }
    ULONGLONG now = GetTickCount64();
    if (*deadline > now) {
        ULONGLONG timeout = std::min<ULONGLONG>(*deadline - now, INT_MAX);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout));
    }
    return WaitResult::Woken;
}

void SdlScreen::SendToBackground() {
    SDL_MinimizeWindow(window_);
}

void SdlScreen::BringToForeground() {
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
    // The window system may keep what covered the window until the window draws again, and
    // its exposure event can come late or not at all: draw at once, after the raise.
    PresentAll();
}

std::uint32_t SdlScreen::WindowPixel(int x, int y) const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return 0;
    }
    SDL_LockSurface(surface);
    auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    std::uint32_t raw = row[x];
    SDL_UnlockSurface(surface);
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

} // namespace platform::display
