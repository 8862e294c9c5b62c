/*
 * Turns the pressed state into a squash that is drawn but not stored in the node. A change of that
 * state records the time and the depth reached. Each draw then works out the present depth from
 * those two and the clock, and scales the whole subtree.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/actions/Easing.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr Vec2 FULL_SQUASH{0.96f, 0.86f};
constexpr double PRESS_SECONDS = 0.06;
constexpr double SPRING_BACK_SECONDS = 0.45;

}  // namespace

Control::Control() {
    setTouchEnabled(true);
}

Vec2 Control::getSquash() const {
    const Vec2 whole{1, 1};
    // At depth 0.5 this gives {0.98, 0.93}.
    return whole + (FULL_SQUASH - whole) * getDepth(isPressed());
}

/// From 0 at rest to 1 fully pressed. It follows from the clock, so it needs no action that the
/// game could stop or pause halfway.
float Control::getDepth(bool pressed) const {
    const double seconds = pressed ? PRESS_SECONDS : SPRING_BACK_SECONDS;
    const auto progress =
        static_cast<float>(std::min((Clock::seconds() - _changedAt) / seconds, 1.0));
    const float target = pressed ? 1 : 0;
    return _depthAtChange + (target - _depthAtChange) *
                                applyEase(pressed ? Ease::QuadOut : Ease::ElasticOut, progress);
}

void Control::onPressedChanged() {
    // `isPressed()` already holds the new state, so its negation asks how far the old movement had
    // got. `_changedAt` must still be the old time here, or a quick release would jump.
    _depthAtChange = getDepth(!isPressed());
    _changedAt = Clock::seconds();
}

void Control::drawTree(Renderer& renderer, const DrawState& state) {
    const Vec2 squash = getSquash();
    const Vec2 center = getContentSize().center();
    // The translation keeps the centre in place: at width 100 and squash 0.96, tx is 2 and x = 50
    // maps to 48 + 2.
    const Affine aroundCenter{.a = squash.x,
                              .d = squash.y,
                              .tx = center.x * (1 - squash.x),
                              .ty = center.y * (1 - squash.y)};
    ImageView::drawTree(renderer, {state.toWorld * aroundCenter, state.color});
}

}  // namespace engine
