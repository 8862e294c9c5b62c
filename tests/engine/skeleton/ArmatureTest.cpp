/*
 * Checks the pose and look of an armature: eased tracks, size and anchor, visibility, opacity,
 * drawing order and tint. Most tests write a small skeleton, play a movement, advance it by one
 * frame for each step and then compare world positions or pixels. Swatches are 40 by 40, with
 * a.png red, b.png green and c.png blue. A recurring theme is how values set from outside combine
 * with those of the movement.
 */
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "tests/engine/skeleton/SkeletonTest.h"

using namespace engine;

namespace {

using ArmatureTest = SkeletonTest;

// Track values build on the pose at rest: x is added to the hand's 100 and scale multiplies its
// (2, 1). The easing named in a key shapes the stretch that leads up to that key.
constexpr const char* ARM = R"(
    "bones": [
        {"name": "arm", "displays": [{"frame": "a.png"}]},
        {"name": "hand", "parent": "arm", "x": 100, "scaleX": 2,
         "displays": [{"frame": "b.png"}, {"frame": "c.png", "anchor": [0, 0]}]}],
    "movements": [
        {"name": "swing", "frames": 20, "tracks": {
            "arm": {"rotation": [[0, 0], [10, 90, "linear"]]},
            "hand": {"x": [[10, 0], [20, 100, "quadIn"]], "scale": [[10, 1], [20, 0.5, "step"]]}}},
        {"name": "switch", "frames": 20, "tracks": {
            "hand": {"y": [[0, 60]], "display": [[0, 0], [5, 1], [10, -1], [15, 0]]}}}])";

// Goes through the content's middle, so the result does not depend on the display's anchor.
Vec2 centerOf(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

TEST_F(ArmatureTest, DisplaysFollowTheBonesThroughEasedKeys) {
    Armature* toy = addSkeleton(ARM);
    const Sprite* hand = toy->getDisplay("hand");
    EXPECT_TRUE(isNear(centerOf(hand), HOME + Vec2(100, 0)));

    toy->getAnimation().play("swing");
    step(5);
    // At frame 5 the arm has turned 45 degrees, and 100 * 0.7071 is 70.71 right and down.
    EXPECT_TRUE(isNear(centerOf(hand), HOME + Vec2(70.71f, -70.71f)));
    step(10);
    // Frame 15 is halfway from key 10 to key 20, and eased that gives 0.5 * 0.5 * 100 = 25 on top
    // of 100. The scale keeps its old value until frame 20, where its key steps.
    EXPECT_TRUE(isNear(centerOf(hand), HOME + Vec2(0, -125)));
    EXPECT_EQ(toy->getBone("hand")->getPose().scale, Vec2(2, 1));
    step(5);
    EXPECT_EQ(toy->getBone("hand")->getPose().scale, Vec2(1, 0.5f));
    EXPECT_EQ(seenAt(HOME + Vec2(0, -200)), GREEN);

    // Without a step: the new pose is there, and what has no track is back at rest.
    toy->getAnimation().play(1);
    EXPECT_TRUE(isNear(centerOf(hand), HOME + Vec2(100, 60)));
    EXPECT_EQ(toy->getBone("foot"), nullptr);
}

TEST_F(ArmatureTest, BoundsGiveTheSizeAndLeaveTheOriginAtThePositionUntilItIsAnchored) {
    Armature* toy = addSkeleton(ARM);
    // Without given bounds the size is that of the displays: the arm covers x -20 to 20 and the
    // hand, twice as wide, 60 to 140.
    EXPECT_EQ(toy->getContentSize(), Size(160, 40));
    toy->getAnimation().play("switch");
    // The movement lifts the hand by 60, so the box now reaches from y -20 to 80.
    EXPECT_EQ(toy->getContentSize(), Size(160, 100));
    EXPECT_TRUE(isNear(centerOf(toy->getDisplay("arm")), HOME));

    toy->setAnchorPoint(anchor::BOTTOM);
    toy->getAnimation().play("swing");
    // Once anchored, the bottom middle of the box, (60, -20) from the origin, lies at the
    // position, which shifts the arm by (-60, 20).
    EXPECT_TRUE(isNear(centerOf(toy->getDisplay("arm")), HOME + Vec2(-60, 20)));

    toy = addSkeleton(std::string(R"("bounds": [-50, 0, 200, 300], )") + ARM);
    toy->getAnimation().play("switch");
    // Given bounds hold in any movement. They start 50 left of the origin, hence x 300 - 50 = 250.
    EXPECT_EQ(toy->getBoundingBox(), Rect(250, 400, 200, 300));
}

TEST_F(ArmatureTest, WhatTheGameSetsSurvivesTheMovementAndItsSwitches) {
    Armature* toy = addSkeleton(ARM);
    Sprite* hand = toy->getDisplay("hand");
    toy->getAnimation().play("switch");
    toy->getBone("arm")->runAction(act::moveBy(0.05f, {0, 200}));
    hand->setPosition(10, 0);
    hand->setScale(2);
    hand->setOpacity(128);

    step(5);
    // The hand's bone is at (100, 260): 200 from the action on the arm and 60 from the track. The
    // game's x of 10 is doubled by the bone to 20. Widths multiply as 40 * 2 * 2 = 160, and frame
    // 5 has switched to the display anchored at its corner.
    EXPECT_EQ(hand->getWorldBox(), Rect(HOME + Vec2(120, 260), {160, 80}));
    EXPECT_EQ(seenAt(centerOf(hand)), (Color{0, 0, 128}));
    step(5);
    EXPECT_EQ(seenAt(centerOf(hand)), BLACK);

    hand->setVisible(false);
    step(5);
    // Frame 15 brings a display back, but the game has hidden it and that outlasts the switch.
    EXPECT_EQ(seenAt(centerOf(hand)), BLACK);
    hand->setVisible(true);
    toy->getDisplay("arm")->setVisible(false);
    // Hiding a display leaves the bones below it visible, whereas hiding the bone takes them
    // along.
    EXPECT_EQ(seenAt(centerOf(hand)), (Color{0, 128, 0}));
    toy->getBone("arm")->setVisible(false);
    EXPECT_EQ(seenAt(centerOf(hand)), BLACK);
}

TEST_F(ArmatureTest, RestOpacityTrackAndTheGamesOpacityCombineAsDocumented) {
    struct Case {
        int rest;
        const char* movement;
        std::optional<int> onBone, thenOnDisplay;
        int read, drawn;
    };
    // Bone and display share one opacity, and the later call wins. Once set, it replaces the
    // opacity at rest and multiplies with the track: 100 * 128 / 255 gives 50. Left unset, the
    // track alone decides, so 128 is drawn although 0 is read.
    for (const Case& c : std::vector<Case>{{0, "still", {}, {}, 0, 0},
                                           {0, "still", 255, {}, 255, 255},
                                           {0, "still", {}, 4, 4, 4},
                                           {255, "still", 0, 255, 255, 255},
                                           {0, "half", {}, {}, 0, 128},
                                           {255, "half", {}, 100, 100, 50},
                                           {255, "half", 0, {}, 0, 0}}) {
        // The toy of the case before stands at the same place and would show through a translucent
        // one.
        scene()->removeAllChildren();
        Armature* toy = addSkeleton(format(R"(
            "bones": [{"name": "patch", "opacity": %d, "displays": [{"frame": "a.png"}]}],
            "movements": [{"name": "still", "frames": 9},
                {"name": "half", "frames": 9, "tracks": {"patch": {"opacity": [[0, 128]]}}}])",
                                           c.rest));
        if (c.onBone) toy->getBone("patch")->setOpacity(*c.onBone);
        if (c.thenOnDisplay) toy->getDisplay("patch")->setOpacity(*c.thenOnDisplay);
        toy->getAnimation().play(c.movement);
        step(3);
        EXPECT_EQ(toy->getDisplay("patch")->getOpacity(), c.read);
        EXPECT_EQ(toy->getBone("patch")->getOpacity(), c.read);
        EXPECT_EQ(seenAt(HOME).r, c.drawn);
    }
}

TEST_F(ArmatureTest, DrawsByZAcrossTheTreeWithItsOwnTintAndItsChildren) {
    Armature* toy = addSkeleton(R"(
        "bones": [{"name": "back", "opacity": 0, "displays": [{"frame": "a.png"}]},
                  {"name": "front", "parent": "back", "z": 2, "displays": [{"frame": "b.png"}]},
                  {"name": "middle", "z": 1, "displays": [{"frame": "c.png"}]}],
        "movements": [{"name": "duck", "frames": 9, "tracks": {"front": {"z": [[0, 2], [4, 0]]}}}])");
    toy->getAnimation().play("duck");
    step(3);
    // The front bone shows although its parent has opacity 0, which child bones do not take over.
    // Its z stays 2 until the key at frame 4 and then drops below the middle's 1.
    EXPECT_EQ(seenAt(HOME), GREEN);
    step();
    EXPECT_EQ(seenAt(HOME), BLUE);

    toy->addChild(LayerColor::create(RED, {10, 10}));
    toy->getBone("middle")->addChild(LayerColor::create(GREEN, {10, 10}));
    // A child of the toy starts at the corner of its box, 20 left of and below the origin, while a
    // child of a bone starts at the bone itself.
    EXPECT_EQ(seenAt(HOME + Vec2(-15, -15)), RED);
    EXPECT_EQ(seenAt(HOME + Vec2(5, 5)), GREEN);

    // The toy is about to become translucent, and this display would show green through the one
    // above it.
    toy->getDisplay("front")->setVisible(false);
    toy->setColor({255, 255, 128});
    toy->setOpacity(100);
    // Blue is scaled twice: 255 to 128 by the tint, then by 100 / 255 to 50.
    EXPECT_EQ(seenAt(HOME + Vec2(15, -15)), (Color{0, 0, 50}));
}

}  // namespace
