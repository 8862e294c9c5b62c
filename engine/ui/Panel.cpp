/*
 * Fills its content rectangle with the background, tinted by the colour of the draw state, and
 * leaves the clipping to `Widget`.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Panel* Panel::create() {
    return makeRef<Panel>();
}

Panel::Panel() {
    setAnchorPoint(anchor::BOTTOM_LEFT);
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (_background.a == 0) return;
    renderer.fillRect({{}, getContentSize()}, {state.toWorld, state.color * _background});
}

}  // namespace engine
