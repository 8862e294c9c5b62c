#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The widths of a picture's borders.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Stretches a frame to `size`, from the origin, keeping its corners as they are. Borders that do
/// not fit shrink.
void drawNinePatch(Renderer& renderer, const DrawState& state, const SpriteFrame& frame,
                   const Insets& insets, Size size);

/// A picture that fills its content size by stretching its middle. It is anchored at its centre.
class NinePatch : public Node {
public:
    /// Null for a null frame.
    static NinePatch* create(SpriteFrame* frame, const Insets& insets);
    /// `middle` is the part that stretches, from the picture's top left corner. Null, and an error
    /// line, for a missing picture.
    static NinePatch* create(const std::string& path, const Rect& middle);

    NinePatch(SpriteFrame& frame, const Insets& insets);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ptr<SpriteFrame> _frame;
    Insets _insets;
};

}  // namespace engine
