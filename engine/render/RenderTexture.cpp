/*
 * Collects visited nodes in a renderer that needs no GL until the picture is read.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Framebuffer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) {
    _renderer.begin({0, 0, std::floor(size.width), std::floor(size.height)});
}

void RenderTexture::draw(Node* node) {
    if (node) node->visit(_renderer, {});
}

std::optional<Image> RenderTexture::readImage() {
    const Rect view = _renderer.getView();
    const auto framebuffer =
        Framebuffer::create(static_cast<int>(view.size.width), static_cast<int>(view.size.height));
    if (!framebuffer) return std::nullopt;
    framebuffer->draw(_renderer, Color::CLEAR);
    // Empties the recording, which has been drawn by now, so the next picture starts clear with
    // the same view.
    _renderer.begin(view);
    return framebuffer->read();
}

}  // namespace engine
