#pragma once

#include <memory>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace engine {

class Framebuffer;

/// A view of any size that needs no display. It costs nothing until it is first drawn on.
class OffscreenView : public View {
public:
    OffscreenView(std::string name, Size frameSize);
    ~OffscreenView() override;

    /// Records what the director shows, without GL.
    const Renderer& record();
    const Renderer& getRenderer() const { return _renderer; }
    /// Records it, draws it and waits for the end of that. False, and an error line, when there is
    /// no way to draw.
    bool render();
    /// Renders, and reads the frame back.
    std::optional<Image> capture();

private:
    Renderer _renderer;
    std::unique_ptr<Framebuffer> _framebuffer;
};

}  // namespace engine
