#pragma once

struct SDL_Window;

namespace engine {

struct ContextAttributes;

/// The process's one OpenGL ES 2 context.
class GlContext {
public:
    /// To be called before the window is created.
    static void requestAttributes(const ContextAttributes& attributes);
    /// Makes the context for the host's window. False when that fails; SDL has the reason.
    static bool open(SDL_Window* window);
    /// Makes sure that there is a context: without a window, one that needs no display. False, and
    /// an error line, when there is none to be had.
    static bool require();
    static bool isOpen();
    /// For the end of the program: what was uploaded is lost with the context.
    static void close();
};

}  // namespace engine
