// Sections: opening the window; presenting; input; the window on the desktop.
#include "platform/display/SdlScreen.h"

#include "platform/clock/Clock.h"
#include "platform/display/ComposeCache.h"
#include "platform/display/Keys.h"
#include "platform/display/SdlKeys.h"
#include "platform/display/SessionBusScope.h"
#include "platform/display/WindowIcon.h"
#include "platform/display/X11Errors.h"
#include "platform/kernel/Conversion.h"
#include "platform/kernel/ThreadLocale.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <utility>
#include <vector>

namespace platform::display {

namespace {

// The dark panel behind the digits, around the screen when the window is larger.
constexpr std::uint8_t kMargin[] = {16, 30, 38};

// SDL's fall-back drivers show nothing to anyone: a program on them would run unseen.
bool IsRealDriver(const char* name) {
    std::string driver = name != nullptr ? name : "";
    return driver == "x11" || driver == "wayland";
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != 0;
}

SDL_Rect UsableArea() {
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    return usable;
}

// PACELOT_SCALE if it is good and the window then fits the desktop, else the automatic
// choice; a bad value is said on standard error.
int ChooseScale(const SDL_Rect& usable) {
    ScaleSetting setting = ReadScaleSetting(std::getenv("PACELOT_SCALE"));
    if (!setting.refusal.empty()) {
        std::fprintf(stderr, "%s\n", setting.refusal.c_str());
    }
    if (setting.scale) {
        return std::min(*setting.scale, ScaleFitting(usable.w, usable.h));
    }
    return FirstScale(usable.w, usable.h);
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

// The screen pixels of the rectangle whose scaled blocks lie wholly in the surface.
RECT VisiblePart(const RECT& rect, const SDL_Surface& surface, const Fit& fit) {
    auto firstWhole = [&](int offset) {
        return offset >= 0 ? 0 : (fit.scale - 1 - offset) / fit.scale;
    };
    RECT visible{firstWhole(fit.offset.x), firstWhole(fit.offset.y),
                 (surface.w - fit.offset.x) / fit.scale, (surface.h - fit.offset.y) / fit.scale};
    return gdi::IntersectRects(gdi::IntersectRects(rect, visible),
                               RECT{0, 0, kScreenWidth, kScreenHeight});
}

// Four screen pixels as one vector of the compiler's: shuffles spread them over Scale such
// vectors of window pixels, one store for four window pixels instead of one for each.
using Quad = std::uint32_t __attribute__((vector_size(16)));

// Window pixels Part * 4 to Part * 4 + 3 of four screen pixels drawn Scale wide.
template <int Scale, int Part, std::size_t... Lane>
Quad Spread(Quad pixels, std::index_sequence<Lane...>) {
    return __builtin_shufflevector(pixels, pixels, static_cast<int>((Part * 4 + Lane) / Scale)...);
}

// Writes groups of four screen pixels Scale wide into Rows window rows pitch bytes apart.
template <int Scale, int Rows, std::size_t... Part>
void WriteGroups(const std::uint32_t* source, int groups, std::uint8_t* target,
                 std::ptrdiff_t pitch, std::index_sequence<Part...>) {
    for (int group = 0; group < groups; ++group) {
        Quad pixels;
        std::memcpy(&pixels, source + group * 4, sizeof pixels);
        const Quad parts[] = {Spread<Scale, Part>(pixels, std::make_index_sequence<4>())...};
#pragma GCC unroll 4
        for (int row = 0; row < Rows; ++row) {
            std::memcpy(target + row * pitch + group * sizeof parts, parts, sizeof parts);
        }
    }
}

// Writes count screen pixels as blocks Scale wide (Scale 0: any scale, given at run time)
// into the first window row, or into all the scale rows pitch bytes apart. The usual scales
// go four screen pixels at a time.
template <int Scale, bool AllRows>
void WriteBlocks(const std::uint32_t* source, int count, int scale, std::uint8_t* target,
                 std::ptrdiff_t pitch) {
    const int width = Scale != 0 ? Scale : scale;
    const int rows = AllRows ? width : 1;
    int x = 0;
    if constexpr (Scale != 0) {
        x = count / 4 * 4;
        WriteGroups<Scale, AllRows ? Scale : 1>(source, count / 4, target, pitch,
                                                std::make_index_sequence<Scale>());
    }
    for (; x < count; ++x) {
        const std::uint32_t pixel = source[x];
#pragma GCC unroll 4
        for (int row = 0; row < rows; ++row) {
            auto* block = reinterpret_cast<std::uint32_t*>(target + row * pitch) + x * width;
#pragma GCC unroll 4
            for (int column = 0; column < width; ++column) {
                block[column] = pixel;
            }
        }
    }
}

using BlockWriter = void (*)(const std::uint32_t*, int, int, std::uint8_t*, std::ptrdiff_t);

template <bool AllRows> BlockWriter BlockWriterFor(int scale) {
    switch (scale) {
    case 1:
        return WriteBlocks<1, AllRows>;
    case 2:
        return WriteBlocks<2, AllRows>;
    case 3:
        return WriteBlocks<3, AllRows>;
    case 4:
        return WriteBlocks<4, AllRows>;
    default:
        return WriteBlocks<0, AllRows>;
    }
}

// Up to this many window pixels wide, a screen row is written into all its window rows at
// once: for the few digits a running stopwatch changes, a copy call per window row costs
// more than the pixels. A wider row is scaled once and copied to the rows below.
constexpr int kNarrowWidth = 48;

// Writes the rectangle's screen rows scaled into the surface; a surface in another format
// than the screen's has each row's colours mapped before it is copied.
void WriteScaled(SDL_Surface* surface, const gdi::Surface& pixels, const RECT& rect,
                 const Fit& fit) {
    bool sameFormat = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                      surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    const int scale = fit.scale;
    const int count = rect.right - rect.left;
    const int width = count * scale;
    const std::ptrdiff_t pitch = surface->pitch;
    const bool allRows = sameFormat && width <= kNarrowWidth;
    const BlockWriter write = allRows ? BlockWriterFor<true>(scale) : BlockWriterFor<false>(scale);
    auto* origin = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(fit.offset.x + rect.left * scale) * 4;
    for (int y = rect.top; y < rect.bottom; ++y) {
        std::uint8_t* first = origin + (fit.offset.y + y * scale) * pitch;
        write(pixels.Row(y) + rect.left, count, scale, first, pitch);
        if (allRows) {
            continue;
        }
        auto* target = reinterpret_cast<std::uint32_t*>(first);
        for (int x = 0; !sameFormat && x < width; ++x) {
            std::uint32_t pixel = target[x];
            target[x] = SDL_MapRGB(surface->format, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF,
                                   pixel & 0xFF);
        }
        for (int row = 1; row < scale; ++row) {
            std::memcpy(first + row * pitch, first,
                        static_cast<std::size_t>(width) * sizeof(std::uint32_t));
        }
    }
}

} // namespace

// ---- Opening the window

namespace {

// The window opened with the title and the program's icon, on the opening thread; nullptr
// with the reason when there is none.
SDL_Window* OpenWindow(const std::string& title, SdlScreen::Drivers drivers, std::string& error,
                       SdlScreen::Failure& failure) {
    failure = SdlScreen::Failure::NoDisplay;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (drivers == SdlScreen::Drivers::Real && !IsRealDriver(SDL_GetCurrentVideoDriver())) {
        error =
            std::string("only SDL's \"") + SDL_GetCurrentVideoDriver() + "\" video driver started";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    failure = SdlScreen::Failure::NoWindow;
    SDL_Rect usable = UsableArea();
    int scale = ChooseScale(usable);
    int width = kScreenWidth * scale;
    int height = kScreenHeight * scale;
    // Centred in the desktop's usable area, which it fits: never partly off-screen.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), usable.x + std::max(0, (usable.w - width) / 2),
                         usable.y + std::max(0, (usable.h - height) / 2), width, height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
        error = SDL_GetError();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Until an edit has the focus, characters come from the keys themselves.
    SDL_StopTextInput();
    return window;
}

} // namespace

// The window on its way. The X driver opens the input method as it starts, with the compose
// table kept parsed; SDL asks for the session bus first, without autolaunching one where none
// can be. Both read the environment, and SDL sets the process's locale for a moment around
// the input method: the variables are named before the thread starts and taken out after it
// ends, by the program's thread, and that thread keeps a C locale of its own meanwhile (the
// process's one, which is what it reads otherwise), so no two threads change either at once.
struct SdlScreen::Opening {
    Opening(std::string windowTitle, Drivers windowDrivers)
        : title(std::move(windowTitle)), drivers(windowDrivers) {
        // An SDL thread, so that SDL frees what it keeps for the thread when it ends; where
        // none can be made, the window opens here and now.
        thread = SDL_CreateThread(Run, "pacelot-window", this);
        if (thread == nullptr) {
            Run(this);
        }
    }
    ~Opening() { Join(); }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    static int Run(void* opening) {
        auto* self = static_cast<Opening*>(opening);
        self->window = OpenWindow(self->title, self->drivers, self->error, self->failure);
        return 0;
    }
    void Join() {
        if (thread != nullptr) {
            SDL_WaitThread(thread, nullptr);
            thread = nullptr;
        }
    }

    ComposeCacheScope composeCache;
    SessionBusScope sessionBus;
    kernel::ThreadLocale cLocale{LC_ALL_MASK, "C"};
    const std::string title;
    const Drivers drivers;
    SDL_Window* window = nullptr;
    std::string error;
    Failure failure = Failure::NoDisplay;
    SDL_Thread* thread = nullptr;
};

std::unique_ptr<SdlScreen> SdlScreen::StartOpening(const std::string& title, Drivers drivers,
                                                   OpenFailed failed, std::string& error,
                                                   Failure& failure) {
    // Without acceleration SDL keeps the window surface in X11 shared memory; a renderer or
    // an accelerated surface would go through software OpenGL and cost far more per frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    IgnoreLateWakeUpErrors();
    failure = Failure::NoDisplay;
    // Without either, SDL would only try its drivers in vain, and some say so at length.
    if (drivers == Drivers::Real && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        error = "neither is set";
        return nullptr;
    }
    // Without a Wayland display only X11 can serve; trying Wayland too would only make its
    // library complain on standard error. SDL_VIDEODRIVER, when set, still has its say.
    if (drivers == Drivers::Real && !IsSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    return std::unique_ptr<SdlScreen>(
        new SdlScreen(std::make_unique<Opening>(title, drivers), std::move(failed)));
}

std::unique_ptr<SdlScreen> SdlScreen::Open(const std::string& title, Drivers drivers,
                                           std::string& error, Failure& failure) {
    std::unique_ptr<SdlScreen> screen = StartOpening(title, drivers, nullptr, error, failure);
    if (screen != nullptr && !screen->FinishOpening(error, failure)) {
        return nullptr;
    }
    return screen;
}

SdlScreen::SdlScreen(std::unique_ptr<Opening> opening, OpenFailed failed)
    : opening_(std::move(opening)), failed_(std::move(failed)) {}

// Nothing is shown yet: the margin is filled but shown with the first frame, so that a
// start pushes one whole window to the X server and waits for it once, not also before it
// for the window's first exposure.
bool SdlScreen::FinishOpening(std::string& error, Failure& failure) {
    if (opening_ == nullptr) {
        return window_ != nullptr;
    }
    opening_->Join();
    window_ = opening_->window;
    error = opening_->error;
    failure = opening_->failure;
    opening_.reset();
    if (window_ == nullptr) {
        return false;
    }
    connection_ = ConnectionWait::ForWindow(window_);
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        fit_ = Fit::InWindow(surface->w, surface->h);
        FillMargin(*surface);
        wholeWindowDue_ = true;
    }
    dressDue_ = true;
    if (acceptsText_) {
        SDL_StartTextInput();
    }
    // A wake-up that came meanwhile is pushed now, by whichever thread sees it last.
    opened_ = true;
    if (wakeDue_.exchange(false)) {
        Wake();
    }
    return true;
}

bool SdlScreen::Ready() {
    if (opening_ != nullptr) {
        std::string error;
        Failure failure{};
        if (!FinishOpening(error, failure) && failed_) {
            failed_(error, failure);
        }
    }
    return window_ != nullptr;
}

SdlScreen::~SdlScreen() {
    std::string error;
    Failure failure{};
    FinishOpening(error, failure);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

const Fit& SdlScreen::Placement() {
    Ready();
    return fit_;
}

// ---- Presenting

// The window's size decides the scale and the offset; the margin takes the panel colour
// and the whole screen is drawn again.
void SdlScreen::Refit() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    fit_ = Fit::InWindow(surface->w, surface->h);
    FillMargin(*surface);
    Draw(*surface, gdi::Region(RECT{0, 0, kScreenWidth, kScreenHeight}));
    SDL_UpdateWindowSurface(window_);
    wholeWindowDue_ = false;
    Dress();
}

// The window manager needs the least size and the icon only once the window shows: set after
// the first push, they do not hold up the first frame.
void SdlScreen::Dress() {
    if (dressDue_) {
        dressDue_ = false;
        SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
        SetProgramIcon(window_);
    }
}

// The bands of the window around the screen's scaled area.
void SdlScreen::FillMargin(SDL_Surface& surface) const {
    const int left = fit_.offset.x;
    const int top = fit_.offset.y;
    const int right = left + kScreenWidth * fit_.scale;
    const int bottom = top + kScreenHeight * fit_.scale;
    const SDL_Rect bands[] = {{0, 0, surface.w, top},
                              {0, bottom, surface.w, surface.h - bottom},
                              {0, top, left, bottom - top},
                              {right, top, surface.w - right, bottom - top}};
    const Uint32 colour = SDL_MapRGB(surface.format, kMargin[0], kMargin[1], kMargin[2]);
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) {
            SDL_FillRect(&surface, &band, colour);
        }
    }
}

void SdlScreen::Present(const gdi::Region& changed) {
    if (!Ready()) {
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || changed.IsEmpty()) {
        return;
    }
    Draw(*surface, changed);
    if (wholeWindowDue_) {
        SDL_UpdateWindowSurface(window_);
        wholeWindowDue_ = false;
        Dress();
        return;
    }
    SDL_UpdateWindowSurfaceRects(window_, drawn_.data(), static_cast<int>(drawn_.size()));
}

// Writes the changed screen pixels into the surface; drawn_ becomes the window rectangles
// they cover.
void SdlScreen::Draw(SDL_Surface& surface, const gdi::Region& changed) {
    drawn_.clear();
    SDL_LockSurface(&surface);
    for (const RECT& rect : changed.Rects()) {
        RECT visible = VisiblePart(rect, surface, fit_);
        if (gdi::IsEmptyRect(visible)) {
            continue;
        }
        WriteScaled(&surface, Pixels(), visible, fit_);
        drawn_.push_back(SDL_Rect{fit_.offset.x + visible.left * fit_.scale,
                                  fit_.offset.y + visible.top * fit_.scale,
                                  (visible.right - visible.left) * fit_.scale,
                                  (visible.bottom - visible.top) * fit_.scale});
    }
    SDL_UnlockSurface(&surface);
}

std::uint32_t SdlScreen::WindowPixel(int x, int y) {
    if (!Ready()) {
        return 0;
    }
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

// ---- Input

// No input can come before the window is there.
std::optional<InputEvent> SdlScreen::NextInput() {
    if (window_ == nullptr) {
        return std::nullopt;
    }
    PumpIfBusy();
    SDL_Event event;
    while (typed_.empty() &&
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        if (auto input = Translate(event)) {
            return input;
        }
    }
    if (typed_.empty()) {
        return std::nullopt;
    }
    InputEvent next = typed_.front();
    typed_.pop_front();
    return next;
}

// The window system's connection is read once per wake-up, by the wait; a program that has
// not waited for a while reads it here, so that input still comes while it is busy.
void SdlScreen::PumpIfBusy() {
    constexpr std::uint32_t kBusyMs = 10;
    std::uint32_t now = SDL_GetTicks();
    if (now - lastPump_ >= kBusyMs) {
        Pump();
    }
}

void SdlScreen::AcceptText(bool accept) {
    if (accept == acceptsText_) {
        return;
    }
    acceptsText_ = accept;
    if (window_ == nullptr) {
        return; // the window takes it up once it is open
    }
    if (accept) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlScreen::Beep() {
    if (Ready()) {
        tone_.Play();
    }
}

void SdlScreen::Wake() {
    if (!opened_) {
        wakeDue_ = true;
        if (!opened_ || !wakeDue_.exchange(false)) {
            return;
        }
    }
    if (connection_) {
        connection_->Wake();
        return;
    }
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

// Text input arrives as UTF-8 and goes on as one Character per UTF-16 unit.
void SdlScreen::QueueText(const char* utf8) {
    for (char16_t unit : kernel::FromUtf8(utf8)) {
        typed_.push_back(InputEvent{InputEvent::Kind::Character, 0, unit, {}});
    }
}

std::optional<InputEvent> SdlScreen::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return InputEvent{InputEvent::Kind::Quit, 0, 0, {}};
    case SDL_WINDOWEVENT:
        // Exposed before the first frame, the window waits for it: that shows it whole.
        if ((event.window.event == SDL_WINDOWEVENT_EXPOSED && !wholeWindowDue_) ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Refit();
        }
        return std::nullopt;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event);
    case SDL_TEXTINPUT:
        if (acceptsText_) {
            QueueText(event.text.text);
        }
        return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return TranslatePen(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PenDown
                                                              : InputEvent::Kind::PenUp,
                            event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return TranslatePen(InputEvent::Kind::PenMove, event.motion.x, event.motion.y);
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> SdlScreen::TranslateKey(const SDL_Event& event) {
    bool down = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_F11) {
        if (down && event.key.repeat == 0) {
            bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            // The window's surface is made anew, blank, and the size may not change at all
            // (no window manager): draw it whole now rather than wait for an event.
            Refit();
        }
        return std::nullopt;
    }
    UINT key = VirtualKeyOf(event.key.keysym.sym);
    if (key == 0) {
        return std::nullopt;
    }
    WCHAR typed = down ? CharacterOf(event.key.keysym.sym, event.key.keysym.mod) : 0;
    // Text input types this key's character; the key itself must not type it again.
    if (acceptsText_ && typed != 0) {
        typed = InputEvent::kTypedApart;
    }
    return InputEvent{down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key, typed, {}};
}

// The pen touches the screen only where the screen is drawn; once down, it stays on the
// screen's nearest pixel when the mouse leaves it.
std::optional<InputEvent> SdlScreen::TranslatePen(InputEvent::Kind kind, int x, int y) {
    if (kind == InputEvent::Kind::PenDown) {
        std::optional<POINT> point = fit_.ScreenPoint(x, y);
        penDown_ = point.has_value();
        return point ? std::optional(InputEvent{kind, 0, 0, *point}) : std::nullopt;
    }
    if (!penDown_) {
        return std::nullopt;
    }
    penDown_ = kind != InputEvent::Kind::PenUp;
    return InputEvent{kind, 0, 0, fit_.NearestScreenPoint(x, y)};
}

WaitResult SdlScreen::Wait(std::optional<ULONGLONG> deadline) {
    if (!Ready()) {
        return WaitResult::Stuck;
    }
    if (!typed_.empty()) {
        return WaitResult::Woken;
    }
    int timeoutMs = -1;
    if (deadline && !clock::IsVirtual()) {
        ULONGLONG now = GetTickCount64();
        if (*deadline <= now) {
            return WaitResult::Woken;
        }
        timeoutMs = static_cast<int>(std::min<ULONGLONG>(*deadline - now, INT_MAX));
    }
    Sleep(timeoutMs);
    lastPump_ = SDL_GetTicks();
    return WaitResult::Woken;
}

void SdlScreen::Pump() {
    SDL_PumpEvents();
    lastPump_ = SDL_GetTicks();
    lastSdlPump_ = lastPump_;
}

// On the connection SDL pumps what the server sent; a wake-up or the deadline leaves the
// connection known quiet, and SDL pumps only when it has not for a while: its pump also turns
// a quit asked by a signal into an event (the signal may have reached another thread, which
// ends no poll) and keeps the screen saver away. Events SDL already holds (another thread
// may push some) end the wait at once, as SDL's own wait would.
void SdlScreen::Sleep(int timeoutMs) {
    constexpr std::uint32_t kSdlPumpPeriodMs = 250;
    if (connection_ && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) {
        switch (connection_->Sleep(timeoutMs)) {
        case ConnectionWait::Outcome::Input:
            Pump();
            return;
        case ConnectionWait::Outcome::Woken:
        case ConnectionWait::Outcome::TimedOut:
            if (SDL_GetTicks() - lastSdlPump_ >= kSdlPumpPeriodMs) {
                Pump();
            }
            return;
        case ConnectionWait::Outcome::Failed:
            break;
        }
    }
    if (timeoutMs < 0) {
        SDL_WaitEvent(nullptr);
    } else {
        SDL_WaitEventTimeout(nullptr, timeoutMs);
    }
    lastSdlPump_ = SDL_GetTicks();
}

// ---- The window on the desktop

void SdlScreen::SendToBackground() {
    if (Ready()) {
        SDL_MinimizeWindow(window_);
    }
}

void SdlScreen::BringToForeground() {
    if (!Ready()) {
        return;
    }
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
    // The window system may keep what covered the window until the window draws again, and
    // its exposure event can come late or not at all: draw at once, after the raise.
    Refit();
}

} // namespace platform::display
