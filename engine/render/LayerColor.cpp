/*
 * Fills a layer's content rectangle with one colour, which is split into the node's colour and
 * opacity.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color color) {
    auto* layer = makeRef<LayerColor>();
    layer->initWithColor(color);
    return layer;
}

LayerColor* LayerColor::create(Color color, Size size) {
    LayerColor* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

LayerColor::LayerColor() {
    initWithColor(Color::CLEAR);
}

bool LayerColor::initWithColor(Color color) {
    setColor(color);
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    // No colour is passed: the renderer takes it from the state, and draws nothing when its alpha
    // is zero.
    renderer.fillRect({{}, getContentSize()}, state);
}

}  // namespace engine
