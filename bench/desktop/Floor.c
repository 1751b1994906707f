/* The floor of the running program's cost: a window of the program's size at scale 3 whose
   528 x 210 top area (the digits and the counter strip, scaled) is written and pushed 25
   times a second through the path the program uses: SDL's window surface, unaccelerated,
   so X11 shared memory carries it. Nothing else happens; it ends on SDL_QUIT. */
#include <SDL.h>

enum { kWidth = 528, kHeight = 660, kAreaHeight = 210, kPeriodMs = 40 };

static void Paint(SDL_Surface* surface, Uint32 frame) {
    SDL_LockSurface(surface);
    for (int y = 0; y < kAreaHeight; ++y) {
        Uint32* row = (Uint32*)((Uint8*)surface->pixels + y * surface->pitch);
        for (int x = 0; x < kWidth; ++x) {
            row[x] = SDL_MapRGB(surface->format, (Uint8)(x + frame), (Uint8)y, 0x80);
        }
    }
    SDL_UnlockSurface(surface);
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("floor: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window != NULL ? SDL_GetWindowSurface(window) : NULL;
    if (surface == NULL) {
        SDL_Log("floor: %s", SDL_GetError());
        return 1;
    }
    SDL_Rect area = {0, 0, kWidth, kAreaHeight};
    Uint32 next = SDL_GetTicks();
    for (Uint32 frame = 0;; ++frame) {
        Paint(surface, frame);
        SDL_UpdateWindowSurfaceRects(window, &area, 1);
        next += kPeriodMs;
        SDL_Event event;
        for (Sint32 left = (Sint32)(next - SDL_GetTicks()); left > 0;
             left = (Sint32)(next - SDL_GetTicks())) {
            if (SDL_WaitEventTimeout(&event, left) && event.type == SDL_QUIT) {
                SDL_Quit();
                return 0;
            }
        }
    }
}
