#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws nodes into a picture, at any moment and whether or not there is a window:
///
///     RenderTexture photo(Director::get().getWinSize());
///     photo.draw(background);
///     photo.draw(content);
///     if (auto image = photo.readImage()) image->save(path);
class RenderTexture {
public:
    /// It starts clear, shows the world from (0, 0) to `size`, and has one pixel to a point. The
    /// size is cut to whole pixels.
    explicit RenderTexture(Size size);

    /// Draws the node and its descendants as they are now, placed as if the node had no parent.
    void draw(Node* node);
    /// What was drawn since the last reading. Nothing, and an error line, when there is no way to
    /// draw or the size is empty.
    std::optional<Image> readImage();

private:
    Renderer _renderer;
};

}  // namespace engine
