#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace engine {

class Renderer;

/// A surface with colour and stencil that is drawn on out of sight.
class Framebuffer {
public:
    /// Null, and an error line, when there is no context or it refuses the size.
    static std::unique_ptr<Framebuffer> create(int width, int height);

    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Submits the renderer's frame over the whole surface, and waits until it is drawn.
    void draw(Renderer& renderer, Color background);
    Image read() const;

private:
    Framebuffer(int width, int height);

    int _width;
    int _height;
    unsigned _handle = 0;
    unsigned _color = 0;
    unsigned _stencil = 0;
    bool _complete = false;
};

}  // namespace engine
