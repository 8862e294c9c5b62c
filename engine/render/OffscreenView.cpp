/*
 * Records the director's scene with its own renderer, and draws that recording into a framebuffer
 * when pixels are wanted.
 */
#include "engine/render/OffscreenView.h"

#include "engine/render/Framebuffer.h"
#include "engine/scene/Director.h"

namespace engine {

OffscreenView::OffscreenView(std::string name, Size frameSize) : View(std::move(name), frameSize) {}

// Defined here, where Framebuffer is a complete type, as the unique_ptr needs for deleting it.
OffscreenView::~OffscreenView() = default;

const Renderer& OffscreenView::record() {
    _renderer.begin(getVisibleRect(), getPixelsPerPoint());
    Director::get().draw(_renderer);
    return _renderer;
}

bool OffscreenView::render() {
    // Made on first use and then kept; after a failure the next call tries again.
    if (!_framebuffer) {
        _framebuffer = Framebuffer::create(static_cast<int>(getFrameSize().width),
                                           static_cast<int>(getFrameSize().height));
    }
    if (!_framebuffer) return false;
    record();
    _framebuffer->draw(_renderer, Color::BLACK);
    return true;
}

std::optional<Image> OffscreenView::capture() {
    if (!render()) return std::nullopt;
    return _framebuffer->read();
}

}  // namespace engine
