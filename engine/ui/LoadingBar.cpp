/*
 * Draws the whole picture behind a scissor that lets its left share through, so the picture is cut
 * off and not squeezed.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

LoadingBar* LoadingBar::create() {
    return makeRef<LoadingBar>();
}

void LoadingBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    if (_percent <= 0) return;
    const Size size = getContentSize();
    // At 25 percent, a bar 200 wide shows its first 50 points.
    renderer.pushScissor(state.toWorld.apply(Rect(0, 0, size.width * _percent / 100, size.height)));
    ImageView::draw(renderer, state);
    renderer.popScissor();
}

}  // namespace engine
