/*
 * Clips a colour layer and its children by setting a scissor rectangle around the inherited
 * drawing.
 */
#include "Classes/libs/ClipLayer.h"

#include "engine/render/Renderer.h"

namespace {

constexpr Color SHADE{0, 0, 0, 160};

}  // namespace

ClipLayer* ClipLayer::create(Size cutSize, Vec2 cutOrigin) {
    auto* layer = makeRef<ClipLayer>(cutSize, cutOrigin);
    return layer->init() ? layer : nullptr;
}

bool ClipLayer::init() {
    return initWithColor(SHADE);
}

void ClipLayer::setCutOriginByAnchor(Vec2 position, Vec2 anchorPoint) {
    // With a cut of 200 by 100, the anchor (0.5, 0.5) and the position (300, 300), the origin
    // becomes (200, 250).
    _cutOrigin = position - _cutSize.at(anchorPoint);
}

void ClipLayer::drawTree(Renderer& renderer, const DrawState& state) {
    if (_clipEnabled) renderer.pushScissor(getCutRect());
    LayerColor::drawTree(renderer, state);
    if (_clipEnabled) renderer.popScissor();
}
