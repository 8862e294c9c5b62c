/*
 * Draws a frame into a texture with a stencil buffer beside it and reads it back as an image. Each
 * operation binds the framebuffer only for its own scope, after which drawing goes to the window
 * again. The image comes out with its top row first and its colours no longer premultiplied.
 */
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Draws and reads go to this framebuffer for a while, then to the window's again.
class Binding {
public:
    explicit Binding(GLuint handle) { glBindFramebuffer(GL_FRAMEBUFFER, handle); }
    ~Binding() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
};

// OpenGL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3; row 2 stays.
void turnUpsideDown(Image& image) {
    const auto row = [&image](int index) {
        return image.pixels().subspan(index * image.getWidth(), image.getWidth());
    };
    for (int top = 0, bottom = image.getHeight() - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(row(top), row(bottom));
    }
}

}  // namespace

std::unique_ptr<Framebuffer> Framebuffer::create(int width, int height) {
    if (!GlContext::require()) return nullptr;
    std::unique_ptr<Framebuffer> framebuffer(new Framebuffer(width, height));
    if (framebuffer->_complete) return framebuffer;
    logError("Cannot draw into a picture of %d by %d pixels", width, height);
    return nullptr;
}

Framebuffer::Framebuffer(int width, int height) : _width(width), _height(height) {
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    // The default filter expects mipmaps, which this texture doesn't have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    glGenFramebuffers(1, &_handle);
    const Binding binding(_handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    // The check is about the bound framebuffer, so it must come before the binding ends.
    _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Framebuffer::~Framebuffer() {
    // Without a context there is nothing left to delete, and GL must not be called.
    if (!GlContext::isOpen()) return;
    glDeleteFramebuffers(1, &_handle);
    glDeleteRenderbuffers(1, &_stencil);
    glDeleteTextures(1, &_color);
}

void Framebuffer::draw(Renderer& renderer, Color background) {
    const Binding binding(_handle);
    renderer.submit({0, 0, _width, _height}, background);
    glFinish();
}

Image Framebuffer::read() const {
    const Binding binding(_handle);
    Image image(_width, _height);
    // Rows of 4-byte pixels fit OpenGL's default alignment of 4 at any width, so they arrive
    // without padding.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    turnUpsideDown(image);
    image.unpremultiply();
    return image;
}

}  // namespace engine
