#pragma once

#include "Classes/Engine.h"
#include "engine/render/LayerColor.h"

/// A colour layer that shows itself and its children only inside a rectangle of the screen. The
/// rectangle grows with the layer's own scale, but doesn't move with the layer.
class ClipLayer : public LayerColor {
public:
    /// The origin is the rectangle's lower left corner, in world points.
    static ClipLayer* create(Size cutSize, Vec2 cutOrigin);
    ClipLayer(Size cutSize, Vec2 cutOrigin) : _cutSize(cutSize), _cutOrigin(cutOrigin) {}
    bool init() override;

    void setCutOrigin(Vec2 origin) { _cutOrigin = origin; }
    void setCutMove(Vec2 delta) { _cutOrigin += delta; }
    /// Places the rectangle so that this anchor point of it lies at the position.
    void setCutOriginByAnchor(Vec2 position, Vec2 anchorPoint);
    Rect getCutRect() const { return {_cutOrigin, _cutSize * getScale()}; }
    void setClipEnable(bool enabled) { _clipEnabled = enabled; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Size _cutSize;
    Vec2 _cutOrigin;
    bool _clipEnabled = true;
};
