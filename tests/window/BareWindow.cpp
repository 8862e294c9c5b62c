// The yardstick of measure.sh: an SDL window that shows one picture, and nothing of the engine.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

// Opens a window, stretches the picture named by its only argument over it and redraws about every
// 16 milliseconds until asked to quit. The first frame is announced on stderr after it has been
// presented. A wrong argument count or a failing SDL call ends it with EXIT_FAILURE.
int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(640, 960, 0, &window, &renderer) != 0 ||
        !(picture = IMG_LoadTexture(renderer, argv[1]))) {
        std::fprintf(stderr, "bare_window PICTURE: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    for (bool first = true; !SDL_QuitRequested(); first = false) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (first) std::fputs("the first frame is shown\n", stderr);
        SDL_Delay(16);
    }
    SDL_Quit();
}
