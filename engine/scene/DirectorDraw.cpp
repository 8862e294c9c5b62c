/*
 * Draws the running scene, or during a fade the old scene and then the new one, beneath a black
 * cover.
 */
#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

float Director::getPixelsPerPoint() const {
    return _view ? _view->getShownPixelsPerPoint() : 1;
}

void Director::draw(Renderer& renderer) {
    const double progress = _fade ? std::clamp(_fade->elapsed / _fade->seconds, 0.0, 1.0) : 1;
    Scene* shown = progress < 0.5 ? _fade->from : _running;
    if (shown) shown->visit(renderer, {});

    // Darkness peaks at half time: a progress of 0.25 gives 128, 0.5 gives 255, and no fade gives
    // 0.
    const auto darkness = static_cast<uint8_t>(std::lround(255 * (1 - std::abs(2 * progress - 1))));
    renderer.fillRect(renderer.getView(), {.color = {0, 0, 0, darkness}});
}

}  // namespace engine
