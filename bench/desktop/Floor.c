/* The floor of the running program's cost: a window of the program's size at scale 3 whose
   528 x 210 top area (the digits and the counter strip, scaled) is written and pushed 25
   times a second through the path the program uses: SDL's window surface, unaccelerated,
   so X11 shared memory carries it. Nothing else happens; it ends on SDL_QUIT.
     floor [WIDTHxHEIGHT]
   With an area, only that much of the top left corner is written and pushed after the first
   frame (which is whole, for the start-up probe): the path's own cost, with hardly any
   pixels on it. */
#include <SDL.h>

#include <stdio.h>

enum { kWidth = 528, kHeight = 660, kAreaHeight = 210, kPeriodMs = 40 };

static void Paint(SDL_Surface* surface, const SDL_Rect* area, Uint32 frame) {
    SDL_LockSurface(surface);
    for (int y = area->y; y < area->y + area->h; ++y) {
        Uint32* row = (Uint32*)((Uint8*)surface->pixels + y * surface->pitch);
        for (int x = area->x; x < area->x + area->w; ++x) {
            row[x] = SDL_MapRGB(surface->format, (Uint8)(x + frame), (Uint8)y, 0x80);
        }
    }
    SDL_UnlockSurface(surface);
}

/* The area pushed at every frame after the first: the argument, or the whole running area. */
static int ReadArea(int argc, char** argv, SDL_Rect* area) {
    *area = (SDL_Rect){0, 0, kWidth, kAreaHeight};
    if (argc < 2) {
        return 1;
    }
    char rest = 0;
    return sscanf(argv[1], "%dx%d%c", &area->w, &area->h, &rest) == 2 && area->w > 0 &&
           area->h > 0 && area->w <= kWidth && area->h <= kAreaHeight;
}

int main(int argc, char** argv) {
    SDL_Rect area;
    if (!ReadArea(argc, argv, &area)) {
        fprintf(stderr, "usage: floor [WIDTHxHEIGHT], at most %dx%d\n", kWidth, kAreaHeight);
        return 2;
    }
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
    SDL_Rect whole = {0, 0, kWidth, kAreaHeight};
    Uint32 next = SDL_GetTicks();
    for (Uint32 frame = 0;; ++frame) {
        const SDL_Rect* pushed = frame == 0 ? &whole : &area;
        Paint(surface, pushed, frame);
        SDL_UpdateWindowSurfaceRects(window, pushed, 1);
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
