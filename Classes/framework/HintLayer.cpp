/*
 * Puts bouncing arrows beside the things a player should touch. The overloads end in the `pointAt`
 * that takes a direction, which looks up the pose for one shared picture; the others choose the
 * point and direction or adjust the anchor afterwards.
 */
#include "Classes/framework/HintLayer.h"

#include <algorithm>

#include "Classes/VisibleRect.h"

namespace {

using enum HintLayer::Direction;

/// How the picture, which points right, is placed.
struct Pose {
    HintLayer::Direction direction;
    float rotation;
    bool flipped;
    Vec2 anchor;
    Vec2 bounce;
};

// Positive angles turn clockwise: 90 points down, and 150 goes on towards the left. `Left` mirrors
// the picture instead, which leaves the anchor where it was, so the tip is then at the left edge.
constexpr Pose POSES[] = {
    {Up, -90, false, anchor::TOP, {0, -10}},         {Down, 90, false, anchor::BOTTOM, {0, -10}},
    {Left, 0, true, anchor::LEFT, {-10, 0}},         {Right, 0, false, anchor::RIGHT, {10, 0}},
    {DownLeft, 150, false, anchor::LEFT, {-10, 10}}, {UpLeft, -150, false, anchor::LEFT, {-10, 10}},
};
constexpr float BOUNCE_SECONDS = 0.25f;
constexpr Vec2 HEAD{0.75f, 0.5f};
constexpr Vec2 GAP_TO_TARGET{10, 0};

}  // namespace

Sprite* HintLayer::pointAt(Vec2 point, Direction direction, const std::string& name) {
    auto* arrow = Sprite::createWithSpriteFrameName("arrow.png");
    if (!arrow) return nullptr;
    arrow->setName(name);
    addChild(arrow);

    const auto* pose = std::ranges::find(POSES, direction, &Pose::direction);
    if (pose == std::end(POSES)) return arrow;
    arrow->setRotation(pose->rotation);
    arrow->setFlippedX(pose->flipped);
    arrow->setAnchorPoint(pose->anchor);
    arrow->setPosition(point);
    arrow->runAction(act::forever(act::thereAndBack(act::moveBy(BOUNCE_SECONDS, pose->bounce))));
    return arrow;
}

Sprite* HintLayer::pointDownAt(Vec2 point, const std::string& name) {
    Sprite* arrow = pointAt(point, Down, name);
    // Moves the picture along its own length, so that the point lies within the head. The bounce
    // goes on unchanged, as it shifts only the position.
    if (arrow) arrow->setAnchorPoint(HEAD);
    return arrow;
}

Sprite* HintLayer::pointAt(const Rect& target, const std::string& name) {
    // The target's left edge decides, not its middle. With the screen's centre at 480, a target
    // from 300 to 400 gets an arrow at 290 pointing right, and one from 500 to 600 an arrow at 610
    // pointing left.
    if (target.origin.x < VisibleRect::center().x) {
        return pointAt(target.at(anchor::LEFT) - GAP_TO_TARGET, Right, name);
    }
    return pointAt(target.at(anchor::RIGHT) + GAP_TO_TARGET, Left, name);
}
