#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The vocabulary of actions:
///
///     arrow->runAction(act::forever(act::thereAndBack(act::moveBy(0.25f, {0, -10}))));
///
/// Moves and rotations *by* an amount add to whatever else moves or turns the node meanwhile. Those
/// *to* a target end exactly there. Frame animations are in render/Animation.h.
namespace engine::act {

Action moveBy(float seconds, Vec2 distance);
Action moveTo(float seconds, Vec2 position);
/// A negative height jumps downward.
Action jumpBy(float seconds, Vec2 distance, float height, int jumps);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action scaleBy(float seconds, float factor);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Fades start from the node's opacity at that moment.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Any other change over time. `begin` runs when the action starts, and answers the function that
/// applies a progress from 0 to 1.
using Apply = std::function<void(float progress)>;
Action tween(float seconds, std::function<Apply(Node&)> begin, Action::Reverse reverse = {});

/// One after the other.
Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(const Action& action, int times);
Action forever(const Action& action);
/// The action, then its reverse.
Action thereAndBack(const Action& action);

template <class... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}
template <class... More>
Action together(const Action& first, const More&... more) {
    return together(std::vector<Action>{first, more...});
}

}  // namespace engine::act
