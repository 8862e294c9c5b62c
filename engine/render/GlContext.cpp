#include "engine/render/GlContext.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/View.h"

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer guesses where the thread-local storage of a loaded library, such as the GL driver,
/// begins. At some addresses it guesses wrong, and its leak check then crashes at exit.
extern "C" [[gnu::weak]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

SDL_GLContext context = nullptr;

bool openOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl-C into an event, which nobody reads without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    GlContext::requestAttributes({});
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && GlContext::open(window);
}

}  // namespace

void GlContext::requestAttributes(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // X11 refuses SDL's default of 1.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

bool GlContext::open(SDL_Window* window) {
    context = SDL_GL_CreateContext(window);
    // The driver may be gone before our own statics are; their textures must not call it then.
    std::atexit([] { context = nullptr; });
    return isOpen();
}

bool GlContext::require() {
    if (isOpen() || openOffscreen()) return true;
    logError("Cannot draw: there is no OpenGL ES 2 context: %s", SDL_GetError());
    return false;
}

bool GlContext::isOpen() {
    return context != nullptr;
}

void GlContext::close() {
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
}

}  // namespace engine
