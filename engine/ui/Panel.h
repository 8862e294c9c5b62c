#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A rectangle that holds other widgets, anchored at its lower left corner. Clear at first.
class Panel : public Widget {
public:
    static Panel* create();
    Panel();

    void setBackgroundColor(Color color) { _background = color; }
    void setClipping(bool clipping) { _clipping = clipping; }

protected:
    bool clipsChildren() const override { return _clipping; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color _background = Color::CLEAR;
    bool _clipping = false;
};

}  // namespace engine
