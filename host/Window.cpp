/*
 * Owns an SDL window with its GL context, and converts between mouse positions, fractions of the
 * window, drawable pixels and world points. The picture's box is worked out afresh from the
 * current drawable size at each use, so drawing and pointing agree after a resize. The window
 * stays hidden until its context is open and the view has been measured.
 */
#include "host/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"
#include "host/Letterbox.h"

using namespace engine;

namespace {

constexpr int SMALLEST_WIDTH = 160, SMALLEST_HEIGHT = 240;

Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    query(window, &width, &height);
    // Callers divide by these sizes, so a side reported as 0 counts as 1.
    return Size(std::max(width, 1), std::max(height, 1));
}

SDL_Window* createWindow(const std::string& title) {
    SDL_Rect desktop{};
    const Size size = SDL_GetDisplayUsableBounds(0, &desktop) == 0
                          ? fitToDesktop(Size(desktop.w, desktop.h))
                          : View::DEFAULT_SIZE;
    // SDL reads the GL attributes while it creates the window, so they must be set first.
    GlContext::requestAttributes(View::getContextAttributes());
    return SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title) {
    SDL_Window* window = createWindow(title);
    if (!window || !GlContext::open(window)) {
        // The error is read before the window is destroyed, as a further SDL call may replace it.
        logError("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(title, window));
}

// The frame is measured while the window is hidden, before a tiling desktop can reshape it.
Window::Window(const std::string& title, SDL_Window* window)
    : View(title, sizeFrom(SDL_GL_GetDrawableSize, window)), _window(window) {
    // SDL keeps its own copy of the icon, so the image and its surface may go at once.
    if (const auto icon = Image::load(ICON)) SDL_SetWindowIcon(window, viewAsSurface(*icon).get());
    SDL_SetWindowMinimumSize(window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window);
}

Window::~Window() {
    // The context goes before the window it draws to.
    GlContext::close();
    SDL_DestroyWindow(_window);
}

Rect Window::getPictureBox() const {
    return letterbox(getFrameSize(), sizeFrom(SDL_GL_GetDrawableSize, _window));
}

float Window::getShownPixelsPerPoint() const {
    return getPictureBox().size.height / getVisibleRect().size.height;
}

void Window::present() {
    _renderer.begin(getVisibleRect(), getShownPixelsPerPoint());
    Director::get().draw(_renderer);
    const auto [origin, size] = getPictureBox();
    _renderer.submit({static_cast<int>(origin.x), static_cast<int>(origin.y),
                      static_cast<int>(size.width), static_cast<int>(size.height)},
                     Color::BLACK);
    SDL_GL_SwapWindow(_window);
}

Vec2 Window::worldPointAt(Vec2 fraction) const {
    const Rect box = getPictureBox();
    // Fractions count from the top and pixels here from the bottom, hence 1 - y. If a 640×960
    // picture stands in a drawable of 1000×960, its box starts at x = 180: the middle gives (500 -
    // 180) / 640 = 0.5, and the left edge -0.28, which is outside the picture.
    const Vec2 pixel =
        sizeFrom(SDL_GL_GetDrawableSize, _window).at({fraction.x, 1 - fraction.y}) - box.origin;
    return getVisibleRect().at({pixel.x / box.size.width, pixel.y / box.size.height});
}

Vec2 Window::fractionAt(int x, int y) const {
    // The mouse is reported in window units, which can differ from drawable pixels on a dense
    // display. The half aims at the middle of a unit: x = 0 of 640 gives 0.5 / 640.
    const Size size = sizeFrom(SDL_GetWindowSize, _window);
    return {(x + 0.5f) / size.width, (y + 0.5f) / size.height};
}
