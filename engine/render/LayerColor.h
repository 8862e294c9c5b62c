#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. The colour's alpha becomes its opacity.
class LayerColor : public Layer {
public:
    /// As large as the window.
    static LayerColor* create(Color color);
    static LayerColor* create(Color color, Size size);

    /// Clear until it is given a colour.
    LayerColor();
    bool initWithColor(Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
