/*
 * Supplies the ready-made actions. Those that take time go through tween, which reads the node's
 * state when the action begins and then turns elapsed seconds into progress. The "By" actions for
 * moving and turning add to what else changes the node, while the "To" actions set the value
 * outright and overwrite it. Changes without duration go through instant.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

template <class T>
T between(T from, T to, float progress) {
    // At the end the target is returned as it is, because the sum could miss it by a rounding
    // error.
    return progress == 1 ? to : from + (to - from) * progress;
}

int channelBetween(int from, int to, float progress) {
    // Rounds to the nearest: halfway from 0 to 255 is 127.5 and gives 128, not 127.
    return static_cast<int>(std::lround(between<float>(from, to, progress)));
}

/// Moves the node along `path`, a function of the progress, on top of whatever else moves it.
template <class Path>
Apply displace(Node& node, Path path) {
    // The difference between where the node is and where it was put last is somebody else's move,
    // and it is added to the origin. On a way of 50 from x = 100 the node is put at 125 halfway;
    // if another action shifts it to 135, the origin becomes 110 and the way ends at 160.
    return [&node, path, origin = node.getPosition(),
            expected = node.getPosition()](float progress) mutable {
        // Counting from the origin, and not step by step, keeps endless bobbing from drifting.
        origin += node.getPosition() - expected;
        expected = origin + path(progress);
        node.setPosition(expected);
    };
}

float jumpHeight(float progress, float height, int jumps) {
    // Each jump is a parabola with its top in the middle. With 2 jumps, progress 0.25 gives 0.5
    // within the jump and 4 * 0.5 * 0.5 = 1, the full height. At the end fmod gives 0, so the node
    // lands; with 0 jumps it stays down throughout.
    const float withinJump = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return height * 4 * withinJump * (1 - withinJump);
}

Apply rescale(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float progress) {
        const Vec2 scale = between(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

Action instant(std::function<void(Node&)> change, Action::Reverse reverse = {}) {
    const auto start = [change = std::move(change)](Action::Playing& playing) {
        return [change, &node = playing.node, done = false](double) mutable {
            // Seek may be called again for later times, but the change must happen once per
            // playing. The flag is raised before the change runs.
            if (!std::exchange(done, true)) change(node);
        };
    };
    return {0, start, std::move(reverse)};
}

}  // namespace

Action tween(float seconds, std::function<Apply(Node&)> begin, Action::Reverse reverse) {
    const auto start = [seconds, begin = std::move(begin)](Action::Playing& playing) {
        return [seconds, apply = begin(playing.node)](double elapsed) {
            // With no duration the end state is applied at once, which also avoids a division by
            // zero.
            apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1);
        };
    };
    return {seconds, start, std::move(reverse)};
}

Action moveBy(float seconds, Vec2 distance) {
    return jumpBy(seconds, distance, 0, 0);
}

Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action jumpBy(float seconds, Vec2 distance, float height, int jumps) {
    const auto path = [=](float progress) {
        return distance * progress + Vec2(0, jumpHeight(progress, height, jumps));
    };
    // The reverse turns the distance round but keeps the height, so it jumps upwards as well.
    return tween(
        seconds, [path](Node& node) { return displace(node, path); },
        [=] { return jumpBy(seconds, -distance, height, jumps); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    // Given no reverse: where the node came from is known only while it plays.
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float progress) {
            node.setPosition(between(from, position, progress) +
                             Vec2(0, jumpHeight(progress, height, jumps)));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    const auto begin = [degrees](Node& node) {
        return [degrees, &node, origin = node.getRotation(),
                expected = node.getRotation()](float progress) mutable {
            // Works as in displace: turns made by others since the last step move the origin, so
            // several rotations add up.
            origin += node.getRotation() - expected;
            expected = origin + degrees * progress;
            node.setRotation(expected);
        };
    };
    return tween(seconds, begin, [=] { return rotateBy(seconds, -degrees); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Takes the shorter way round. From 350 to 10 the difference is -340, whose remainder is
        // 20, so the turn starts at -10, the same angle as 350, and goes 20 degrees forward.
        const float from = degrees - std::remainder(degrees - node.getRotation(), 360.0f);
        return [=, &node](float progress) { node.setRotation(between(from, degrees, progress)); };
    });
}

Action scaleBy(float seconds, float factor) {
    const auto begin = [factor](Node& node) {
        return rescale(node, Vec2(node.getScaleX(), node.getScaleY()) * factor);
    };
    // The factor must not be 0 if the action is to be reversed.
    return tween(seconds, begin, [=] { return scaleBy(seconds, 1 / factor); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action fadeTo(float seconds, int opacity) {
    const auto begin = [opacity](Node& node) {
        return [opacity, &node, from = node.getOpacity()](float progress) {
            node.setOpacity(channelBetween(from, opacity, progress));
        };
    };
    Action::Reverse reverse;
    // Only full fades have a counterpart: 0 and 255 undo each other. The reverse of a fade to 128
    // would depend on the opacity it started from.
    if (opacity == 0 || opacity == 255) reverse = [=] { return fadeTo(seconds, 255 - opacity); };
    return tween(seconds, begin, reverse);
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node& node) {
        return [color, &node, from = node.getColor()](float progress) {
            const auto channel = [&](uint8_t Color::*which) {
                const int value = channelBetween(from.*which, color.*which, progress);
                // Progress outside 0 to 1 can carry a channel past its range, and the cast would
                // wrap it: 260 would become 4.
                return static_cast<uint8_t>(std::clamp(value, 0, 255));
            };
            node.setColor({channel(&Color::r), channel(&Color::g), channel(&Color::b)});
        };
    });
}

Action blink(float seconds, int times) {
    const auto begin = [times](Node& node) {
        return [times, &node, wasVisible = node.isVisible()](float progress) {
            // Each blink is dark in its first half and lit in its second: with 2 blinks, progress
            // 0.1 gives 0.2 and is dark, 0.3 gives 0.6 and is lit.
            const bool lit = std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f;
            // The end restores the visibility from the start, so a hidden node is hidden again.
            node.setVisible(progress >= 1 ? wasVisible : lit);
        };
    };
    return tween(seconds, begin, [=] { return blink(seconds, times); });
}

Action delay(float seconds) {
    return tween(
        seconds, [](Node&) { return [](float) {}; }, [seconds] { return delay(seconds); });
}

Action call(std::function<void()> callback) {
    // Calling an empty function would throw, so it becomes an action that does nothing. The
    // reverse of a call is the same call.
    if (!callback) return {};
    return instant([callback](Node&) { callback(); }, [callback] { return call(callback); });
}

Action show() {
    // The reverse is passed as a function and not called here; otherwise show and hide would build
    // each other without end.
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action removeSelf() {
    // Has no reverse, as the former parent isn't remembered.
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
